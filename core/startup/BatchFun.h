#pragma once

// The 20 batch field flags (gBatchFun) and their file BatchFun.ini: 20 raw
// bytes, not an INI text, beside the program.

#include <array>
#include <cstdint>

inline constexpr std::array<std::uint8_t, 20> kBatchFunDefaults = {
    1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0,
};

void SetBatchFunDefault();

// Reads the flags from BatchFun.ini, or sets the defaults and creates the
// file when it is missing; flag 15 is then 0. A file error ends it quietly
// with the flags as they were at that moment (flag 15 not forced).
void LoadBatchFun();

// Writes the 20 flags at the start of BatchFun.ini, keeping any bytes after
// them. False when the file could not be written.
bool SaveBatchFun();

// 1 when the flag byte is not 0, else 0.
int IsBatchFunOn(std::uint8_t flag);
