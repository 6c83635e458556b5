#pragma once

// What the FM broadcast page shows and stores, without windows: grid row r
// (1..17) is FM(r - 1); frequencies 76.00 to 108.00 MHz, two decimals.

#include "core/model/Records.h"

#include <string>

namespace FmRules {

constexpr int kRows = 17; // "VFO" and memories 1..16
constexpr double kMinFreq = 76.0;
constexpr double kMaxFreq = 108.0;

// Row header: "VFO" for row 1, else the memory number.
std::string RowHeader(int row);

// The cell of an entry: its frequency as "#0.00" while in use, else empty.
std::string CellText(const FMChannel &entry);

// The editor's text: the frequency in its shortest form while in use.
std::string EditorText(const FMChannel &entry);

struct Commit {
    bool outOfRange = false; // the range warning is due
};

// Stores an editor's text into the entry: empty takes it out of use (the
// frequency stays); a number is held to the range and kept to two
// decimals; any other text leaves the entry as it was.
Commit StoreEntry(const std::string &text, FMChannel &entry);

} // namespace FmRules
