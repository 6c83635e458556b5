#pragma once

// The codes of the special-call dialog: a text call (five call tones and a
// short text), an ANI call (call tones, an optional function tone and the
// own ID) or the PTT-ID mark, for a call-list entry or a PTT-ID code.

#include <string>
#include <string_view>

enum class SpecialCallType { Off = 0, TextCall = 1, Ani = 2, PttIdMark = 3 };

// gSpecialCallMode: where the code goes.
enum SpecialCallMode { kSpecialToCallList = 0, kSpecialToPttIdBegin = 1, kSpecialToPttIdEnd = 2 };

// A PTT-ID code has room for this many tones.
constexpr int kPttIdMaxTones = 24;

struct SpecialCallInput {
    SpecialCallType type = SpecialCallType::Off;
    std::string textCallTones; // ID0
    std::string text;          // D: "0".."9", "A".."Z"
    std::string aniCallTones;  // ID1
    std::string functionTone;  // F: "" or "A".."F"
    std::string ownId;         // OWN: the page's own-ID box
};

// Each character's code as two upper-case hexadecimal digits.
std::string SpecialTextHex(std::string_view text);

// A call-list entry: the stored code and the grid's mark and code cells.
struct SpecialListCode {
    std::string code;
    std::string mark;
    std::string cell;
};
// textCallMark: OPTION 60073; textLabel: OPTION 60084.
SpecialListCode BuildSpecialListCode(const SpecialCallInput &in, const std::string &textCallMark,
                                     const std::string &textLabel);

// The PTT-ID code box text, in stored form.
std::string BuildSpecialPttIdCode(const SpecialCallInput &in);

// Function tone value 10..15 of "A".."F"; 0 for anything else.
int FunctionToneValue(std::string_view tone);
// "A".."F" of 10..15; "" for anything else.
std::string FunctionToneText(int value);
