#pragma once

// Range-checked writes for the signalling encoders: a value that does not
// fit its bytes is reported as a problem and its bytes are left untouched.

#include "core/image/Codecs.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"
#include "core/text/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FieldWriter {
public:
    FieldWriter(CommImage &image, ImageProblems &problems, std::string page)
        : image_(image), problems_(problems), page_(std::move(page))
    {
    }

    CommImage &image() { return image_; }

    // The list entry the following problems belong to (0 for page-wide settings).
    void setEntry(int entry) { entry_ = entry; }

    void problem(std::string_view field, std::string value)
    {
        problems_.push_back({page_, entry_, std::string(field), std::move(value)});
    }

    // One byte holding value + offset, 0..255; a problem names the value.
    bool byte(std::size_t address, long long value, std::string_view field, long long offset = 0)
    {
        long long stored = value + offset;
        if (stored < 0 || stored > 0xFF) {
            problem(field, IntToStr(value));
            return false;
        }
        CheckImageRange(address, 1);
        image_[address] = static_cast<std::uint8_t>(stored);
        return true;
    }

    // Two bytes, high byte first, 0..65535.
    bool word(std::size_t address, long long value, std::string_view field)
    {
        if (value < 0 || value > 0xFFFF) {
            problem(field, IntToStr(value));
            return false;
        }
        PutWord16(image_, address, static_cast<std::uint16_t>(value));
        return true;
    }

    // A 0/1 flag.
    bool flag(long long value, std::string_view field)
    {
        if (value == 0 || value == 1)
            return true;
        problem(field, IntToStr(value));
        return false;
    }

private:
    CommImage &image_;
    ImageProblems &problems_;
    std::string page_;
    int entry_ = 0;
};

// Value of a hexadecimal digit character, -1 when it is none.
inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// True when every character of the code-page bytes takes one byte.
inline bool IsSingleByteText(std::string_view bytes)
{
    if (textCodePage() != CodePage::Cp936)
        return true;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x81 && c <= 0xFE)
            return false;
    }
    return true;
}

// Readable form of code-page bytes for a problem report.
inline std::string ProblemText(std::string_view bytes)
{
    return decodeText(bytes);
}
