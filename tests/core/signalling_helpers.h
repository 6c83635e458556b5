/*
 * Helpers shared by the signalling codec tests. They build byte lists, fill CommImage buffers with
 * a constant, pseudo-random or decoder-like content from a seed, read byte slices, check that a
 * write touched only one address range, and build expected problem records. The generators are
 * seeded, so the same seed gives the same image and a failing case can be run again.
 */
#pragma once

// Shared pieces of the signalling codec tests: images, byte slices and
// text normalisation for round trips.

#include "core/image/Codecs.h"
#include "core/text/FixedText.h"
#include "image_codec_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace sigtest {

using Bytes = std::vector<int>;

// The left operand is taken by value, so concatenation builds a new list and leaves the caller's
// alone. Tests use it to write expected slices as sums of pieces.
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

// A fast generator; the sanitizer build fills many whole images.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t operator()()
    {
        // Each call adds a fixed increment to the state and scrambles the result with xor-shift
        // and multiply rounds. The same seed gives the same sequence.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

inline std::unique_ptr<CommImage> RandomImage(unsigned seed)
{
    auto img = std::make_unique<CommImage>();
    SplitMix rng(seed);
    std::uint64_t r = 0;
    for (std::size_t i = 0; i < img->size(); ++i) {
        // One 64-bit draw supplies eight bytes, lowest byte first, so the generator is called once
        // per eight image bytes.
        if (i % 8 == 0)
            r = rng();
        (*img)[i] = static_cast<std::uint8_t>(r >> (8 * (i % 8)));
    }
    return img;
}

// Random bytes with many erased, zero and small values, as decoders meet them.
inline std::unique_ptr<CommImage> MixedImage(unsigned seed)
{
    auto img = std::make_unique<CommImage>();
    SplitMix rng(seed);
    for (auto &b : *img) {
        auto r = static_cast<unsigned>(rng());
        // The low two bits pick one of four kinds: erased 0xFF, zero, a value below 16, or any
        // byte taken from bits 8..15.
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
    return imageBytes(img, address, n);
}

// Every byte outside first..last is as it was.
inline void ExpectOnlyRegionChanged(const CommImage &before, const CommImage &after, std::size_t first,
                                    std::size_t last)
{
    // Returns the index of the first differing byte in [from, to), or to when none differ. An
    // unchanged range therefore makes each check equal its upper bound.
    auto firstDiff = [&](std::size_t from, std::size_t to) {
        auto m = std::mismatch(before.begin() + static_cast<std::ptrdiff_t>(from),
                               before.begin() + static_cast<std::ptrdiff_t>(to),
                               after.begin() + static_cast<std::ptrdiff_t>(from));
        return static_cast<std::size_t>(m.first - before.begin());
    };
    std::size_t below = firstDiff(0, first);
    EXPECT_EQ(below, first) << "changed below the region at 0x" << std::hex << below;
    // The upper scan starts after last, so last is inclusive. A last of kCommDataSize - 1 leaves
    // an empty range that passes.
    std::size_t above = firstDiff(last + 1, kCommDataSize);
    EXPECT_EQ(above, kCommDataSize) << "changed above the region at 0x" << std::hex << above;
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
