#pragma once

// The 14 5-tone standards: their names in list order (the position is what
// the document stores), the tone frequency of each digit, the tone period,
// and the reference text the 5-tone page shows for a standard.

#include <array>
#include <string>
#include <string_view>

constexpr int kToneStandardCount = 14;

// "ZVEI1" .. "CCITT"; the list items of every standard list.
extern const std::array<std::string_view, kToneStandardCount> ToneStandardList;

struct ToneStandardColumn {
    std::array<std::string_view, 16> frequency; // Hz as shown, digits 0..9, A..F; "" none
    std::string_view period;                    // ms as shown
};

// Column of the standard at position 0..13.
const ToneStandardColumn &ToneStandardTable(int position);

// Position of a name (exact, case-sensitive); -1 when none matches.
int ToneStandardIndex(std::string_view name);

// Tone period in ms of the standard at a position (70, 100 or 40); 70 for
// a position outside the list.
int StandardPeriodMs(int position);

// Language texts of the reference text: the frequency heading, the period
// label and the two note labels.
struct ToneTableLabels {
    std::string frequency;  // OPTION 60085
    std::string period;     // OPTION 60086
    std::string groupTone;  // OPTION 60087
    std::string repeatTone; // OPTION 60088
};

// Name line, heading, 16 digit lines, period line and two note lines, each
// ending in CR LF; a name outside the list gives the first two lines only.
std::string ToneTableText(std::string_view name, const ToneTableLabels &labels);
