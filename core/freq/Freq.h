#pragma once

// Value rules of a channel: band limits per area code, frequency texts
// ("000.00000" MHz), tone codes and their texts, the DCS table file and the
// CTCSS list. The limits live in gRxFreMin/gRxFreMax/gTxFreMin/gTxFreMax.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---- Band modes and limits ----

constexpr int kBandModeCount = 6;

// The band-mode names of area codes 0..5.
extern const std::array<std::string_view, kBandModeCount> kBandModeNames;

// Receive and transmit ranges (MHz) of one band mode; the same in both
// directions. Unused ranges are 0 to 0.
struct BandModeLimits {
    std::string_view name;
    double min[3];
    double max[3];
};
extern const std::array<BandModeLimits, kBandModeCount> kBandModeTable;

// The name of codes 0..5, empty for any other; also stored in gBandText.
std::string GetBandModeName(int code);

// Sets the limit arrays for a band-mode name and returns its code. Range 2
// is always cleared; an unknown name keeps ranges 0 and 1 and returns 0.
int SetBandModeLimits(std::string_view name);

// SetBandModeLimits(GetBandModeName(gAreaCode)).
void ApplyBandMode();

// f when it lies in one of the four ranges (ends included), else Min(0).
double CheckRxFreRange(double f);
double CheckTxFreRange(double f);

// ---- Frequency texts ----

// The display form of a stored frequency text: empty for "", "0" (trimmed)
// and "FFFFFFFF"; "000.00000" for a number; otherwise "Not IsNumeric" is
// shown and the lower receive limit of range 0 is returned as a plain number.
std::string CheckFreText(std::string_view text);

// The text itself when empty or numeric, else gRxFreMin(0) as a plain number.
std::string GetFreTextOrMin(std::string_view text);

// The number of a numeric text checked against the receive ranges (kind 1)
// or the transmit ranges (any other kind), formatted "000.00000". A text
// that is not numeric gives Min(0) of the checked direction.
std::string FormatFreText(std::string_view text, int kind);

// A typed frequency: a number is range-checked (kind 1 receive, else
// transmit) and formatted; anything else goes through FreOutOfRangeMsg and
// gives gRxFreMin(0) formatted.
std::string AdjustFreData(std::string_view value, int kind, int showMsg);

// AdjustFreData(value, 0, showMsg) when isTx, else AdjustFreData(value, 1, showMsg).
std::string GetFreTextByFlag(std::string_view value, int isTx, int showMsg);

// Shows "Frequency is out of range." when showMsg and not gNoRangeMsg;
// returns gRxFreMin(0).
double FreOutOfRangeMsg(int showMsg);

// Exact decimal conversion between a frequency text in MHz and units of
// 10 Hz: "144.01125" is 14401125. Blanks around the text are allowed;
// decimals beyond the fifth round half up. Empty, "FFFFFFFF", negative or
// otherwise non-numeric texts give nullopt.
std::optional<long> FreqTextTo10Hz(std::string_view text);

// Units of 10 Hz as "000.00000" (at least three integer digits).
std::string FreqTextFrom10Hz(long units);

// ---- Tone codes ----

// Kind 3: the text of a tone code (low 16 bits of value): "None" text for 0,
// "88.5" for CTCSS 0x0885, "D023N" for 0x8023, "D023I" for 0xC023, empty for
// codes 0x4000..0x7FFF and for codes without a defined text. Kinds 5, 6 and
// 9: the power, scan-add and spacing texts in gLanguage. Other kinds: empty.
std::string ToneCodeToText(int kind, long value);

// The tone code of a text: a number is a CTCSS tone in Hz ("88.5" 0x0885);
// a text whose fifth character is "N" or "I" is a DCS code ("D023N"
// 0x8023, "D754I" 0xC754); anything else is 0.
long ToneTextToCode(std::string_view text);

// ---- DCS table file and CTCSS list ----

constexpr int kDecTableSize = 107;
constexpr int kDecCodeCount = 83;

// The bytes of dec.tbl and the 83 values derived from them (index 1..83;
// 1..50 byte i-1, 51..83 byte i-1 plus 256).
extern std::array<std::uint8_t, kDecTableSize> gDecTable;
extern std::array<int, kDecCodeCount + 1> gDecCodes;

// Reads dec.tbl from the program folder; on failure shows
// "Read dec.TBL File Error!" and keeps the tables. True when read.
bool LoadDecTable();
void InitDecTable();

// The 107 DCS codes of the tone lists, three octal digits each, in list order.
constexpr int kDCSCount = 107;
extern const std::array<std::string_view, kDCSCount> kDCSCodes;

constexpr int kCTCSSCount = 51;
extern std::array<std::string, kCTCSSCount> gCTCSSList; // index 0..50
void InitCTCSSList();

// ---- Test-frequency table ----

constexpr int kTestBandCount = 6;
constexpr int kTestFreCount = 16;

struct TestBand {
    double min;
    double max;
};
extern std::array<TestBand, kTestBandCount> gTestBands;
// Receive and transmit test frequencies per band, rows 1..16 (0 unused);
// rows 7..16 stay empty.
extern std::array<std::array<std::string, kTestFreCount + 1>, kTestBandCount> gTestRxFre;
extern std::array<std::array<std::string, kTestFreCount + 1>, kTestBandCount> gTestTxFre;
void InitBandTable();
void InitTestFreTable();
