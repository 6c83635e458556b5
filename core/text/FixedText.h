#pragma once

#include "core/text/CodePage.h"
#include "core/text/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A Text*N field: exactly N bytes in the text code page, the same bytes the
// .dat file and the radio image hold. Assigning a text converts it from
// UTF-8, cuts it at N bytes without splitting a character and pads it with
// blanks; a new field holds N NULs.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t size = N;

    FixedText() { bytes_.fill('\0'); }
    FixedText(std::string_view utf8) { assign(utf8); }           // NOLINT: as VB assignment
    FixedText(const char *utf8) { assign(std::string_view(utf8)); } // NOLINT

    FixedText &operator=(std::string_view utf8)
    {
        assign(utf8);
        return *this;
    }
    FixedText &operator=(const char *utf8) { return *this = std::string_view(utf8); }
    FixedText &operator=(const std::string &utf8) { return *this = std::string_view(utf8); }

    void assign(std::string_view utf8) { setBytes(encodeCut(utf8, N), ' '); }

    // Raw code-page bytes, cut at N and padded with pad.
    void setBytes(std::string_view bytes, char pad = ' ')
    {
        std::size_t n = std::min(bytes.size(), N);
        std::copy_n(bytes.data(), n, bytes_.data());
        std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(n), bytes_.end(), pad);
    }
    void fill(char c) { bytes_.fill(c); }

    std::string_view bytes() const { return {bytes_.data(), N}; }
    char *data() { return bytes_.data(); }
    const char *data() const { return bytes_.data(); }

    // All N characters as UTF-8, NULs and blanks included.
    std::string text() const { return decodeText(bytes()); }
    // GetTrimStr of the field, as UTF-8.
    std::string trimmed() const { return decodeText(GetTrimStr(bytes())); }
    // GetTrimStr of the field, in code-page bytes.
    std::string trimmedBytes() const { return GetTrimStr(bytes()); }
    bool isEmpty() const { return trimmedBytes().empty(); }

    bool operator==(const FixedText &) const = default;

private:
    std::array<char, N> bytes_;
};
