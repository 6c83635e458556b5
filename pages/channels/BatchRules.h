#pragma once

// The rules of the batch channel setup, free of any window: the frequency
// raster, the input rules of its boxes, its lists, and Apply, which writes
// the chosen fields over a range of channels.

#include "core/model/Records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Batch {

// The batch field flags (gBatchFun index).
enum Flag : int {
    FlagRx = 0, FlagTx = 1, FlagDecode = 2, FlagEncode = 3, FlagName = 4, FlagStep = 5,
    FlagSpacing = 6, FlagPower = 7, FlagOptSignal = 8, FlagSquelch = 9, FlagDtmfPttId = 10,
    FlagFiveTonePttId = 11, FlagScramble = 12, FlagBusyLock = 13, FlagTxDisable = 14,
    FlagCompander = 15, FlagScanAdd = 16, FlagReverse = 17, FlagTalkAround = 18, FlagCustomCtcss = 19,
};
constexpr int kFlagCount = 20;
constexpr int kNameNumberLimit = 8; // digits of numbered names (the start box's length)

// ---- Raster and default texts ----

// text when it is numeric, else def.
std::string DefaultData(std::string_view text, std::string_view def);
// A frequency (MHz) on the 2.5 / 6.25 kHz raster counted from the lower
// limit of its band (RX table when rx).
double StepDataFre(double mhz, bool rx);
// A MHz text on the absolute raster, "#0.00000"; non-numeric counts as 0.
std::string StepDataFree(std::string_view mhz);
// A kHz text on the raster, as the shortest number text.
std::string StepData(std::string_view khz);

// ---- Input rules ----

// A range box after each change: 1..640, integer part, no leading zeros.
std::string RangeRule(std::string_view text);
// An RX or TX step box after each change: a number above 1000 becomes 1000.
std::string StepLimit(std::string_view text);
// A frequency value checked against the used bands of the area (RX table
// when rx): inside one it stays, else the lower limit of band 0.
double BandCheck(double mhz, bool rx);
// A start frequency box when left: band check, raster, "#0.00000".
std::string StartFrequencyRule(std::string_view text);
// A name number step box when left: a number or "0", no longer than the
// start number's text.
std::string NumberStepRule(std::string_view text, std::string_view startNumber);

// ---- Lists (entries from index 0) ----

std::vector<std::string> StepItems();
std::vector<std::string> SpacingItems();
std::vector<std::string> PowerItems();      // low, middle, high (language texts)
std::vector<std::string> OptSignalItems();  // none, DTMF
std::vector<std::string> SquelchItems();    // carrier, CTCSS/DCS
std::vector<std::string> PttIdItems();
std::vector<std::string> ScramblerItems();
std::vector<std::string> BusyLockItems();
// The code lists of the document: DTMF memories with digits ("M1".."M16"),
// 2-tone and 5-tone entries in use by 0-based index.
std::vector<std::string> DtmfCodeItems(const SignalRec &signal);
std::vector<std::string> TwoToneCodeItems(const SignalRec &signal);
std::vector<std::string> FiveToneCodeItems(const SignalRec &signal);

// ---- Apply ----

enum Direction : int { Up = 0, Down = 1 };

struct Stepped {
    std::string start;   // start value text
    std::string step;    // step text (kHz for frequencies, list positions for tones)
    Direction direction = Up;
};

struct BatchInput {
    std::array<std::uint8_t, kFlagCount> flags{};
    bool allChannels = true;
    std::string first = "1", last = "640"; // the from-to range
    bool clearOutside = false;

    Stepped rx;
    bool txOwnStart = false;   // false: TX as RX
    Stepped tx;

    std::vector<std::string> tones;  // the tone list of both tone columns
    int decodeStart = 0;             // list position
    Stepped decode;                  // step text, direction
    bool decodeRandom = false;
    int encodeStart = 0;
    Stepped encode;
    bool encodeRandom = false;
    bool encodeAsDecode = true;      // encode tone = the channel's decode tone

    bool numberedName = false;
    std::string name;                // the fixed name or the prefix
    Stepped nameNumber;              // start number, number step, direction

    int spacing = 0, power = 0, optSignal = 0, squelch = 0, dtmfPttId = 0, busyLock = 0;
    std::string dtmfCode, twoToneCode, fiveToneCode; // list texts
    int txDisable = 0, scanAdd = 0, reverse = 0, talkAround = 0; // check values
};

// A number in [0, 1).
using RandomSource = std::function<double()>;

// The channel range of an input: first and last channel number, in order.
std::pair<int, int> RangeOf(const BatchInput &in);

// Writes the chosen fields over the range into gFreData, removes the
// channels outside it when asked, and recounts the zones and ChCount.
void ApplyBatch(const BatchInput &in, const RandomSource &random);

} // namespace Batch
