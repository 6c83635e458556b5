#pragma once

// What the 5-tone page shows of the document's FiveToneSet and how it
// stores it back, without windows: list items, list positions of the
// settings, call-list rows, PTT-ID codes, info codes and the own-ID rewrite.
// Codes are stored with the repeat tone "E" (see CodeText.h).

#include "core/model/Records.h"

#include <string>
#include <string_view>
#include <vector>

// Items of the page's number lists.
namespace FiveToneItems {
std::vector<std::string> Periods();                       // "30".."100" step 10
std::vector<std::string> Steps10To2550();                  // "10".."2550" step 10
std::vector<std::string> AutoResetTimes();                 // "10".."25"
std::vector<std::string> AutoRepeatTimes(const std::string &off); // off, "5".."75"
std::vector<std::string> FirstDigitDelays();               // "70".."2550" step 10
std::vector<std::string> Steps0To2000();                   // "0".."2000" step 10
std::vector<std::string> PauseCodes(const std::string &off); // off, "B", "C", "D", "F"
std::vector<std::string> InfoNumbers();                    // "1".."8"
} // namespace FiveToneItems

// List position of a tone period in ms (30..100); -1 when there is none.
int PeriodIndexOfMs(int ms);
// Tone period (10 ms units) stored for a period list position.
int PeriodOfIndex(int index);

// The general settings as list positions of the page's controls.
struct FiveToneChoices {
    std::string ownId;
    int standard = 0;       // Combo1(1)
    int decodeResponse = 0; // Combo1(2)
    int period = 4;         // Combo1(3), "70"
    int setting4 = 0;       // Combo1(4)
    int setting5 = 0;       // Combo1(5)
    int setting6 = 0;       // Combo1(6)
    int setting7 = 0;       // Combo1(7)
    int firstDelay = 0;     // Combo1(8)
    int pauseTime = 0;      // Combo1(9)
    int pauseCode = 0;      // Combo1(10)
    int decodeTime = 0;     // Combo1(11)
    bool sideTone = false;  // Check1
    bool pauseTimeEnabled() const { return pauseCode != 0; }
};

// Reads the settings; a period of 0 becomes 7 and a Setting7 below 5
// becomes 0 in the record itself. A value without an item shows item 0
// (a page period without an item shows "70").
FiveToneChoices ShowFiveToneSettings(const FiveToneSet &stored);
// Own ID, its length and the settings from the list positions.
void StoreFiveToneSettings(FiveToneSet &f, const FiveToneChoices &c);

// A piece of a stored code with its repeat tones resolved one step: an "E"
// becomes the stored character before it (an "E" at the very start stays).
std::string Mid5ToneNoE(std::string_view code, int start, int length);

// The code cut with GetTrimStr, then cut to or filled with "E" up to len.
std::string FitCodeToLength(std::string_view code, int len);

// Grid columns 1..5 of a call-list row.
struct CallRowCells {
    std::string mark;     // "", "ANI", "PTTID" or the text-call mark
    std::string code;
    std::string standard; // the standard's name
    std::string period;   // ms
    std::string name;
    bool operator==(const CallRowCells &) const = default;
};

// Language texts of the call list.
struct CallListTexts {
    std::string textCallMark; // OPTION 60073
    std::string textLabel;    // OPTION 60084
};

// A call-list entry as its row shows it; length, standard and period are
// first put right in the record.
CallRowCells ShowCallEntry(const ToneCodeRec &stored, std::string_view ownId, const CallListTexts &texts);

// Stores entry e from its row: the code (already in the entry) with the own
// ID resolved and in stored form, its length and in-use flag, and the
// standard, period and name cells.
void StoreCallEntry(ToneCodeRec &e, std::string_view ownId, const CallRowCells &row);

// The code of a call-list cell editor as it is stored (Text3 committed).
void StoreCallCode(ToneCodeRec &e, std::string_view typed, std::string_view ownId);

// A code rewritten for a new own ID, in stored form: "E2" and "E6" codes
// carry the new ID; a call code carrying the previous own ID (or "SelfID")
// keeps its call tones and function tone and carries the new ID; any other
// code is only trimmed.
std::string RewriteOwnIdCode(std::string_view code, std::string_view previousId, std::string_view newId);

// A PTT-ID code as its frame shows it (length and standard put right in the
// record first).
struct PttIdChoices {
    std::string code;
    int standard = 0; // list position
    int period = 4;   // list position; "70" when the record's has none
};
PttIdChoices ShowPttIdCode(const ToneCodeRec &stored);
void StorePttIdCode(ToneCodeRec &r, const PttIdChoices &c, std::string_view ownId);

// Info codes.
struct InfoChoices {
    int function = 0;
    int response = 0;
    std::string code;
    std::string name;
};

// The response list and its state for a decode function: the number of
// items (3 or 2), whether it can be changed, and the position it takes
// (keep: the position it had, when it is still in the list).
struct ResponseRule {
    int items = 3;
    bool enabled = true;
    int position = 0;
};
ResponseRule ResponseRuleFor(int function, int previousPosition);

// An info code as the frame shows it (a function or response without an
// item shows item 0).
InfoChoices ShowInfoCode(const InfoCodeRec &r);
void StoreInfoCode(InfoCodeRec &r, const InfoChoices &c);

// The check of the eight functions: a kill or stun code needs a revive code
// (OPTION 60300); a revive or reset code must not share its code with the
// same or a later entry of another function (OPTION 60301).
struct InfoCheck {
    bool needsRevive = false;
    bool codeClash = false;
    bool ok() const { return !needsRevive && !codeClash; }
};
InfoCheck CheckInfoCodes(const VbArray<InfoCodeRec, 1, 8> &info);
