#pragma once

// Small helpers for encoders that check their values while they write.

#include "core/image/Codecs.h"
#include "core/platform/VbNumber.h"

#include <cstdint>
#include <string>
#include <string_view>

// Collects the problems of one page; entry names the channel or list entry.
class ProblemSink {
public:
    ProblemSink(ImageProblems &out, std::string page, int entry = 0)
        : out_(out), page_(std::move(page)), entry_(entry) {}

    void setEntry(int entry) { entry_ = entry; }

    void add(std::string_view field, std::string value)
    {
        out_.push_back({page_, entry_, std::string(field), std::move(value)});
    }

    // value + offset as an unsigned field of `width` bits. A value that does
    // not fit is reported and written masked, so nothing reaches the bits of
    // the next field.
    std::uint8_t bits(std::string_view field, long long value, int width, long long offset = 0)
    {
        long long v = value + offset;
        long long max = (1LL << width) - 1;
        if (v < 0 || v > max) {
            add(field, IntToStr(value));
            v &= max;
        }
        return static_cast<std::uint8_t>(v);
    }
    std::uint8_t byte(std::string_view field, long long value, long long offset = 0)
    {
        return bits(field, value, 8, offset);
    }
    // A 16-bit value 0..65535.
    std::uint16_t word(std::string_view field, long long value)
    {
        if (value < 0 || value > 0xFFFF) {
            add(field, IntToStr(value));
            value &= 0xFFFF;
        }
        return static_cast<std::uint16_t>(value);
    }

private:
    ImageProblems &out_;
    std::string page_;
    int entry_;
};
