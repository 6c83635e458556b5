#pragma once

// Key rules: pure functions from a typed key code to the code to use, 0 to
// drop the key. Key codes are the character codes a typed key produces:
// 13 Enter, 8 Backspace, 27 Escape, 3/22/24 Ctrl+C/V/X, 32..126 printable
// ASCII, above 127 any other character. A rule may change a code (a letter
// to its capital). KeyFilter feeds rules from Qt key events.
//
// Printable codes must be mapped without side effects: the validator that
// backs a filtered box runs the rule over every character of a new text.

#include <functional>
#include <string>

using KeyRule = std::function<int(int keyCode)>;

namespace KeyRules {

constexpr int kCtrlC = 3;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;

// A character-set rule, applied in this order: clipboard keys (3, 22, 24)
// dropped unless they pass; codes below 0 or above 127 dropped; control
// codes (below 32) and 127 pass; printable codes are upper-cased when asked,
// then pass when in `printable` (empty: every printable code) and not in
// `except`.
struct CharSet {
    std::string printable;
    std::string except;
    bool upper = false;
    bool clipboardPasses = false;
};

int filter(const CharSet &set, int keyCode);
KeyRule rule(CharSet set);

// Every key of 0..127; clipboard keys pass.
int ascii(int keyCode);
// Any key at all (a box without a character filter).
int any(int keyCode);
// "0".."9" and "."; clipboard keys dropped.
int numeric(int keyCode);
// "0".."9"; clipboard keys dropped.
int digits(int keyCode);
// "0".."9", "A".."F" ("a".."f" become capitals); clipboard keys dropped.
int hex(int keyCode);
// "0".."9", "*", "#", "A".."D" ("a".."d" become capitals); clipboard keys dropped.
int dtmf(int keyCode);
// Printable codes except "~" and "\"; clipboard keys dropped.
int name(int keyCode);

} // namespace KeyRules
