#pragma once

// What the channel edit dialog shows for a channel and what each of its
// controls stores, free of any window: the lists, the code lists of the
// optional signalling, the squelch modes a channel offers, the tone text
// check and the state of every control (texts, enabled, visible).

#include "core/model/Records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ChannelEdit {

// Indexes of the dialog's list array Combo2 (13 is not used).
enum List : int {
    ListDecode = 0, ListEncode = 1, ListPower = 4, ListSpacing = 5, ListEmergency = 9,
    ListBusyLock = 10, ListVfoStep = 11, ListScramble = 12, ListOptSignal = 14,
    ListSquelch = 15, ListDtmfPttId = 16, ListFiveTonePttId = 17,
};
constexpr int kListCount = 18;

// The check boxes Check1(0..5).
enum Check : int { CheckScanAdd, CheckReverse, CheckTalkAround, CheckTxDisable, CheckCompander, CheckJumpFreq };
constexpr int kCheckCount = 6;

// The code lists Combo4(0..3), one per optional signalling with codes.
enum CodeList : int { CodeDtmf, CodeTwoTone, CodeFiveTone, CodeMdc };
constexpr int kCodeListCount = 4;

constexpr int kScrambleDefine = 12;   // "Define": ScrambleFreq is used
constexpr int kNameChars = 16;
constexpr int kFreqChars = 9;
constexpr int kScrambleFreqChars = 6;
constexpr int kToneChars = 5;

// ---- Lists (entries from index 0) ----

std::vector<std::string> BusyLockList(int language);      // 3
std::vector<std::string> VfoStepList();                   // 11, kHz
std::vector<std::string> ScrambleList();                  // 13
std::vector<std::string> EmergencyList();                 // "None", "1".."10"
std::vector<std::string> OptSignalTypes(int language);    // None, DTMF, 2TONE, 5TONE, MDC, BIIS
std::vector<std::string> PttIdChoices(int language);      // 4
std::vector<std::string> PowerChoices(int language);      // 3
std::vector<std::string> SpacingChoices(int language);    // 2
// Language texts 1784..1788.
std::vector<std::string> SquelchModeNames();
// The channel numbers of a zone page or the VFO page: "1".."64" or "1", "2".
std::vector<std::string> RowList(bool vfoPage);

// The code list of an optional signalling type (list position of Combo2(14)):
// 1 DTMF, 2 2-tone, 3 5-tone, 4 MDC; nullopt for None, BIIS and others.
std::optional<CodeList> CodeListOf(int optSignal);

// The items of a code list for the document's signalling tables: DTMF
// "M1".."M16", the 2-tone entries in use by 0-based index, the 5-tone
// entries in use by 1-based number, MDC "1".."5".
std::vector<std::string> CodeItems(CodeList list, const SignalRec &signal);
// The stored SigCode of an item: the DTMF memory index, the 0-based entry
// index of a 2-tone or 5-tone entry, the MDC list position.
int SigCodeOfItem(CodeList list, const std::string &item);
// The item that shows a stored SigCode; nullopt when the list has none.
std::string ItemOfSigCode(CodeList list, int sigCode);

// The squelch modes (positions in SquelchModeNames) a channel offers.
std::vector<int> SquelchModes(long rxTone, int optSignal);

// A tone box's text passes when it is the no-tone text of the language, a
// CTCSS tone the radio can hold (0 < Hz x 10 <= 3999, whole tenths) or a
// DCS code "D" + three octal digits + "N" or "I".
bool TonePasses(const std::string &text, int language);

// The channel shown for zone page `zone` (1..10, 11 VFO) and `row`; nullptr
// when no record in use carries that number.
const FreDataRecord *FindChannel(int zone, int row);
int ChannelNumber(int zone, int row);

// ---- The state of every control for one channel ----

struct ControlState {
    std::string text;      // list: the item text; -1 position shows this as edit text
    int index = -1;        // list: position to select (-1 none)
    bool enabled = true;
    bool visible = true;
};

struct EditView {
    bool found = false;
    ControlState rx, tx;                        // Text1, Text2
    std::array<ControlState, 2> gmrs;           // Combo10(0), Combo10(1)
    std::array<ControlState, kListCount> lists; // Combo2
    std::array<ControlState, kCheckCount> checks; // index 0/1 = value
    std::array<ControlState, kCodeListCount> codes; // Combo4
    ControlState name, scrambleFreq;            // Text3, Text4
    std::vector<int> squelchModes;              // items of Combo2(15)
};

struct ViewContext {
    int zone = 1;        // gCurZone
    int row = 1;
    int areaCode = 0;
    int language = 1;
    const SignalRec *signal = nullptr; // the code lists; none: empty lists
};

// What the dialog shows for channel `channel` (nullptr: the row has no
// channel) at the row of ctx.
EditView MakeView(const FreDataRecord *channel, const ViewContext &ctx);

} // namespace ChannelEdit
