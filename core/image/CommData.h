#pragma once

// The radio memory image: one byte per radio address, 0x00000..0x51000.

#include <array>
#include <cstdint>

constexpr std::size_t kCommDataSize = 0x51001;
constexpr std::size_t kBlockSize = 4096;

using CommImage = std::array<std::uint8_t, kCommDataSize>;

extern CommImage gCommData;
