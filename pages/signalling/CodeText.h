#pragma once

// Text rules shared by the DTMF and 5-tone pages: the shown and stored
// forms of a DTMF code, the stored 5-tone form with its repeat tone "E",
// own-ID call codes, a lookup among list item texts, and the rule that
// keeps the own DTMF ID, the kill code and the stun code apart.
// Plain functions of their arguments; comparisons are exact (case counts).

#include <string>
#include <string_view>
#include <vector>

// Stored DTMF code to the code as shown: "E" -> "*", "F" -> "#".
std::string DtmfCodeToText(std::string_view code);
// DTMF code as typed to its stored form: "*" -> "E", "#" -> "F".
std::string DtmfTextToCode(std::string_view text);

// "X" as the tone before means none.
inline constexpr std::string_view kNoToneBefore = "X";

// The stored 5-tone string: every tone equal to the tone just written
// becomes the repeat tone "E" (111 -> 1E1). The text is cut with GetTrimStr
// first. `before` is the tone in front of the string ("X" or empty for
// none; of a longer text only its last character counts). A string that
// begins with "E1" keeps its characters 9 onwards as they are.
std::string AddRepeatTone(std::string_view tones, std::string_view before = kNoToneBefore);

// The repeat-tone rule for an own-ID call code: no cut, no tone before,
// no "E1" exception; an 11-character code keeps characters 6 and 7.
std::string AddRepeatToneCall(std::string_view code);

// A 5-tone call code ending in the own ID (10 characters, or 11 with a
// function tone "A".."F" as character 6; the ID plain or in a repeat-tone
// form) or in "SelfID" (11 characters, or 12 with a function tone).
bool IsOwnIdCallCode(std::string_view code, std::string_view ownId);

// The stored form of a 5-tone code as entered.
std::string ToStoredToneCode(std::string_view code, std::string_view ownId);

// Index of the first item equal to text; 0 when none is; defaultIndex when
// the list is empty or the text is empty.
int FindComboText(const std::vector<std::string> &items, std::string_view text, int defaultIndex);

// When check equals settled (both non-empty), its last character is
// raised by one as a hexadecimal digit ("9" -> "A", "F" -> "0"); a last
// character that is no hexadecimal digit becomes "0".
void MakeCodeDiffer(std::string_view settled, std::string &check);

// Kill and stun cut with GetTrimStr; the kill code made to differ from the
// own ID, then the stun code from the ID and from the kill code, one pass.
void MakeKillStunDiffer(std::string_view ownId, std::string &kill, std::string &stun);
