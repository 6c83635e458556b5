#pragma once

// The factory test values page's rules: the sixteen values shown as
// hexadecimal texts in fourteen boxes, each limited to its range.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace TestDataRules {

struct TestBox {
    const char *label; // the same in both languages
    int maxLength;     // typing limit
    int limit;         // largest value the box keeps
    bool hidden = false;
};

constexpr int kBoxCount = 14;

inline constexpr std::array<TestBox, kBoxCount> kBoxes{{
    {"FREQ/MIC", 3, 0xFF},
    {"POWERH", 3, 0xFF},
    {"POWERL", 3, 0xFF},
    {"VDV/WIDE DV", 3, 0xFFF},
    {"CDV/CTCSS", 3, 0xFF},
    {"DDV/DCS", 3, 0xFF},
    {"SQH", 3, 0xFF},
    {"SQL", 3, 0xFF},
    {"DTX/NARROW DV", 4, 0xFFF},
    {"DCX/DTMF", 3, 0xFF},
    {"DDX/POWERM", 3, 0xFF},
    {"PGA GAIN", 3, 0xFF},
    {"FREQ", 3, 0xFF},
    {"VOICE GAIN TX", 3, 0xFF, true},
}};

// A box text read as at most four hexadecimal digits in 16-bit two's
// complement ("FFFF" is -1); nothing for an empty or other text.
std::optional<int> ReadHex(std::string_view text);

// Upper-case digits without leading zeros; a negative value as its four
// 16-bit digits (-1 gives "FFFF").
std::string HexText(int value);

// The text box i settles on after any change: "0" for no number or a
// negative one, the box's limit above it ("FF", or "FFF" for the wide
// boxes, which keep 0x100..0xFFF as typed), else the plain hex form.
std::string Normalise(int box, const std::string &text);

// The value box i stores for its text.
int StoredValue(int box, const std::string &text);

} // namespace TestDataRules
