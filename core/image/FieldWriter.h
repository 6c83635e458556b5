#pragma once

// Range-checked writes for the encoders: a value that does not fit its
// bytes is reported as a problem and its bytes are left as they were (a
// packed byte as a whole).

#include "core/freq/Freq.h"
#include "core/image/Codecs.h"
#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"
#include "core/text/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Readable form of code-page bytes for a problem report.
inline std::string ProblemText(std::string_view bytes)
{
    return decodeText(bytes);
}

class FieldWriter {
public:
    FieldWriter(CommImage &image, ImageProblems &problems, std::string page, int entry = 0)
        : image_(image), problems_(problems), page_(std::move(page)), entry_(entry)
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

    // A 0/1 flag as item of a bitmap (a cleared bit means set).
    bool bitmapFlag(std::size_t base, int item, long long value, std::string_view field)
    {
        if (!flag(value, field))
            return false;
        SetBitmapItem(image_, base, item, value == 1);
        return true;
    }

    // One field of a packed byte: width bits from bit shift up.
    struct Bits {
        long long value;
        int shift;
        int width;
        std::string_view field;
    };

    // A byte of packed fields (bits not named are 0). Every field that does
    // not fit is reported; the byte is written only when all fit.
    bool bits(std::size_t address, std::initializer_list<Bits> fields)
    {
        bool ok = true;
        unsigned packed = 0;
        for (const Bits &f : fields) {
            if (f.value < 0 || f.value >= (1LL << f.width)) {
                problem(f.field, IntToStr(f.value));
                ok = false;
            } else {
                packed |= static_cast<unsigned>(f.value) << f.shift;
            }
        }
        if (!ok)
            return false;
        CheckImageRange(address, 1);
        image_[address] = static_cast<std::uint8_t>(packed);
        return true;
    }

    // A frequency text in 10 Hz units; nullopt for none ("FFFFFFFF" or
    // empty) and for a text that is not a frequency, which is reported.
    std::optional<long> freqUnits(const std::string &text, std::string_view field)
    {
        if (text.empty() || text == "FFFFFFFF")
            return std::nullopt;
        auto units = FreqTextTo10Hz(text);
        if (!units || *units > 99999999) {
            problem(field, ProblemText(text));
            return std::nullopt;
        }
        return units;
    }

private:
    CommImage &image_;
    ImageProblems &problems_;
    std::string page_;
    int entry_ = 0;
};

// A frequency as eight BCD digits of its 10 Hz units; four 0xFF for none.
inline void PutFreqUnits(CommImage &image, std::size_t address, const std::optional<long> &units)
{
    PutBcd32(image, address, units ? ValueToBcd(static_cast<std::uint32_t>(*units)) : 0xFFFFFFFFu);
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
