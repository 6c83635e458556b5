/*
 * Shared helpers for the image codec tests: they build an erased image, read and write runs of
 * bytes as ints so gtest compares them as lists, and print ImageProblem values in failure
 * messages.
 */
#pragma once

// Shared fixtures of the image codec tests.

#include "core/image/CommData.h"
#include "core/image/ImageText.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

inline std::unique_ptr<CommImage> erasedImage()
{
    auto img = std::make_unique<CommImage>();
    img->fill(0xFF);
    ClearImage(*img);
    return img;
}

inline std::vector<int> imageBytes(const CommImage &img, std::size_t address, std::size_t n)
{
    // Copies n bytes from address as ints, for comparison with bytesOf lists or kSampleSlot.
    return {img.begin() + static_cast<std::ptrdiff_t>(address),
            img.begin() + static_cast<std::ptrdiff_t>(address + n)};
}

inline std::vector<int> bytesOf(std::initializer_list<int> b)
{
    return b;
}

inline void putBytes(CommImage &img, std::size_t address, std::initializer_list<int> b)
{
    // Keeps only the low byte of each value.
    for (int v : b)
        img[address++] = static_cast<std::uint8_t>(v);
}

#include "core/image/Codecs.h"

#include <ostream>

// gtest picks up this overload to print an ImageProblem when an expectation on it fails.
inline void PrintTo(const ImageProblem &p, std::ostream *os)
{
    *os << "{" << p.page << ", " << p.entry << ", " << p.field << ", \"" << p.value << "\"}";
}
