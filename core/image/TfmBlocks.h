#pragma once

// Block flags of the setting-group export: one flag per 16-byte block.

#include <array>
#include <cstdint>

extern std::array<std::uint8_t, 256> gTfmBlocks;

// Sets every export block flag to 0.
void ClearTfmBlocks();
