#pragma once

// The satellite table: 200 satellites with the variable parts of their
// orbital elements, frequencies and tone settings. It lives for the whole
// run, is not part of the document and is never read from the radio.

#include "core/model/Records.h"
#include "core/text/FixedText.h"
#include "core/text/TextUtil.h" // ListItemAt, FindListItem

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct SatRecord {
    Integer isOk = 0;            // Write: 1 marked, anything else not
    FixedText<50> TLE_Name;
    FixedText<25> TLE_Line1;     // columns 19..43 of element line 1
    FixedText<60> TLE_Line2;     // columns 9..68 of element line 2
    FixedText<8> rxFreq1;        // decimal digits, 10 Hz units
    FixedText<8> txFreq1;
    Integer TxCdt = 0;           // tone types: 0 none, 1 CTCSS, 2 DCS
    Integer RxCdt = 0;
    Integer EnCtc = 0;           // CTCSS indexes 0..50
    Integer DeCtc = 0;
    Integer EnDcs = 0;           // DCS indexes 0..1023
    Integer DeDcs = 0;
    FixedText<8> AprsTxFreq;
    Integer ArmTxCdt = 0;
    Integer ArmCtc = 0;
    Integer ArmDcs = 0;
    bool operator==(const SatRecord &) const = default;
};

constexpr int kSatCount = 200;
using SatTable = std::array<SatRecord, kSatCount>;

extern SatTable gSatList;

// Tone types.
constexpr int kToneOff = 0;
constexpr int kToneCtcss = 1;
constexpr int kToneDcs = 2;

// What the page's opening leaves in every record: numbers 0, frequencies
// "0", texts blank.
void ResetSatList(SatTable &table);

// The octal digits of value: only the last width digits when there are
// more, left-padded with "0" to width when fewer.
std::string MulOct(long value, int width);

// Blanks removed at both ends, then the text cut at its first NUL.
std::string GetTrimStr2(std::string_view text);

// The CTCSS texts (index 0..50) and the DCS texts (index 0..1023: D000N to
// D777N, then D000I to D777I) that the grid shows and the CSV file carries.
const std::vector<std::string> &SatCtcssTexts();
const std::vector<std::string> &SatDcsTexts();

