#pragma once

// Shared pieces of the signalling codec tests: images, byte slices and
// text normalisation for round trips.

#include "core/image/Codecs.h"
#include "core/text/FixedText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace sigtest {

using Bytes = std::vector<int>;

inline Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Repeat(int value, int n)
{
    return Bytes(static_cast<std::size_t>(n), value);
}

inline std::unique_ptr<CommImage> NewImage(std::uint8_t fill = 0xFF)
{
    auto img = std::make_unique<CommImage>();
    img->fill(fill);
    return img;
}

inline std::unique_ptr<CommImage> RandomImage(unsigned seed)
{
    auto img = std::make_unique<CommImage>();
    std::mt19937 rng(seed);
    for (auto &b : *img)
        b = static_cast<std::uint8_t>(rng());
    return img;
}

// Random bytes with many erased, zero and small values, as decoders meet them.
inline std::unique_ptr<CommImage> MixedImage(unsigned seed)
{
    auto img = std::make_unique<CommImage>();
    std::mt19937 rng(seed);
    for (auto &b : *img) {
        unsigned r = rng();
        switch (r % 4) {
        case 0: b = 0xFF; break;
        case 1: b = 0x00; break;
        case 2: b = static_cast<std::uint8_t>((r >> 8) % 16); break;
        default: b = static_cast<std::uint8_t>(r >> 8); break;
        }
    }
    return img;
}

inline Bytes BytesAt(const CommImage &img, std::size_t address, std::size_t n)
{
    Bytes out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(img[address + i]);
    return out;
}

// Every byte outside first..last is as it was.
inline void ExpectOnlyRegionChanged(const CommImage &before, const CommImage &after, std::size_t first,
                                    std::size_t last)
{
    for (std::size_t a = 0; a < kCommDataSize; ++a) {
        if (a >= first && a <= last)
            continue;
        ASSERT_EQ(before[a], after[a]) << "address 0x" << std::hex << a;
    }
}

// The text as the pages compare it: cut with GetTrimStr, blank-padded.
template <std::size_t N>
void Normalize(FixedText<N> &t)
{
    t.setBytes(t.trimmedBytes(), ' ');
}

inline ImageProblem Problem(const char *page, int entry, const char *field, const char *value)
{
    return ImageProblem{page, entry, field, value};
}

} // namespace sigtest

static inline void PrintTo(const ImageProblem &p, std::ostream *os)
{
    *os << "{" << p.page << ", " << p.entry << ", " << p.field << ", \"" << p.value << "\"}";
}
