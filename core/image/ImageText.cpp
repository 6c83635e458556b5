/*
 * Reads and writes the byte image: texts, BCD frequencies, hexadecimal digits, 16-bit words and
 * inverted flag bitmaps at absolute addresses. Every function here that takes an address checks it
 * with CheckImageRange first, so a bad range throws before any byte changes. ClearCommData resets
 * the global gCommData, and while gTfmFormOpen is nonzero it also clears the gTfmBlocks flags.
 */
#include "core/image/ImageText.h"

#include "core/image/TfmBlocks.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "core/text/CodePage.h"
#include "core/text/TextUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

std::array<std::uint8_t, 256> gTfmBlocks{};

void ClearTfmBlocks()
{
    gTfmBlocks.fill(0);
}

void CheckImageRange(std::size_t address, std::size_t count)
{
    // Compares count with the room left after address instead of adding the two, so a huge count
    // cannot wrap the sum around.
    if (address > kCommDataSize || count > kCommDataSize - address)
        throw std::out_of_range("image address out of range");
}

namespace {

void putText(CommImage &image, std::size_t address, std::string_view text, std::size_t count,
             std::uint8_t pad)
{
    CheckImageRange(address, count);
    // wholeCharPrefix gives how many leading bytes fit in count without splitting a character:
    // "ABC" with count 8 copies 3 bytes and then writes 5 pad bytes.
    std::size_t n = wholeCharPrefix(text, count, textCodePage());
    auto *dst = image.data() + address;
    std::copy_n(reinterpret_cast<const std::uint8_t *>(text.data()), n, dst);
    std::fill(dst + n, dst + count, pad);
}

} // namespace

void StrToCommBytes(CommImage &image, std::size_t address, std::string_view text, std::size_t count)
{
    putText(image, address, text, count, 0x00);
}

void SetNameBytes(CommImage &image, std::size_t address, std::string_view text, std::size_t count)
{
    putText(image, address, text, count, 0xFF);
}

std::string RawCommBytes(const CommImage &image, std::size_t address, std::size_t count)
{
    CheckImageRange(address, count);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t b = image[address + i];
        // Both 0x00 and 0xFF end the text, so a fully erased field reads as an empty string.
        if (b == 0x00 || b == 0xFF)
            break;
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

std::string CommBytesToStr(const CommImage &image, std::size_t address, std::size_t count)
{
    std::string out = GetTrimStr(RawCommBytes(image, address, count));
    out.push_back('\0');
    return out;
}

std::string FreqToStr8(double mhz)
{
    long long v = VbRoundToInt(mhz * 100000.0);
    return Format(static_cast<double>(v), "00000000");
}

std::uint32_t FreqToBcd(double mhz)
{
    double p = mhz * 100000.0;
    // NaN, infinity, zero and negative frequencies all encode as 0.
    if (!std::isfinite(p) || p <= 0)
        return 0;
    // A product just below a whole number within 15 significant digits is
    // that number; otherwise the fraction is dropped.
    double r = std::round(p);
    // For example, 14651999.9999999 lies within 1e-14 of 14652000 relative to its size and becomes
    // 14652000, while 14651999.6 is floored to 14651999.
    double v = std::fabs(p - r) <= std::fabs(p) * 1e-14 ? r : std::floor(p);
    // Cutting the value to its low eight digits keeps the cast to 32 bits defined, and ValueToBcd
    // would drop the higher digits anyway.
    if (v >= 4294967296.0)
        v = std::fmod(v, 100000000.0);
    return ValueToBcd(static_cast<std::uint32_t>(v));
}

std::uint32_t ValueToBcd(std::uint32_t value)
{
    std::uint32_t bcd = 0;
    for (int i = 0; i < 8; ++i) {
        // Digit i goes into nibble i, so 1205 becomes 0x00001205.
        bcd |= (value % 10) << (4 * i);
        value /= 10;
    }
    return bcd;
}

bool BcdToValue(std::uint32_t bcd, std::uint32_t &value)
{
    std::uint32_t v = 0;
    // Reads nibbles from the most significant one down. An erased 0xFF byte holds nibbles of 15,
    // so it fails and value is set to 0.
    for (int i = 7; i >= 0; --i) {
        std::uint32_t d = (bcd >> (4 * i)) & 0xF;
        if (d > 9) {
            value = 0;
            return false;
        }
        v = v * 10 + d;
    }
    value = v;
    return true;
}

void PutBcd32(CommImage &image, std::size_t address, std::uint32_t bcd)
{
    CheckImageRange(address, 4);
    for (int i = 0; i < 4; ++i)
        image[address + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bcd >> (8 * i));
}

std::uint32_t GetBcd32(const CommImage &image, std::size_t address)
{
    CheckImageRange(address, 4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(image[address + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

std::string BcdBytesToHex8(const CommImage &image, std::size_t address)
{
    CheckImageRange(address, 4);
    std::string s;
    // Walks from the highest address down so that the most significant byte comes first. The
    // digits are not checked to be decimal.
    for (int i = 3; i >= 0; --i)
        s += ByteToHex2(image[address + static_cast<std::size_t>(i)]);
    return s;
}

std::string ByteToHex2(std::uint8_t value)
{
    return {HexDigitChar(value >> 4), HexDigitChar(value)};
}

bool IsValidNibble(std::uint8_t value)
{
    return value <= 15;
}

char HexDigitChar(unsigned value)
{
    return "0123456789ABCDEF"[value & 0xF];
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void PutWord16(CommImage &image, std::size_t address, std::uint16_t value)
{
    CheckImageRange(address, 2);
    image[address] = static_cast<std::uint8_t>(value >> 8);
    image[address + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::uint16_t GetWord16(const CommImage &image, std::size_t address)
{
    CheckImageRange(address, 2);
    return static_cast<std::uint16_t>(image[address] << 8 | image[address + 1]);
}

void PutWord16Le(CommImage &image, std::size_t address, std::uint16_t value)
{
    CheckImageRange(address, 2);
    image[address] = static_cast<std::uint8_t>(value & 0xFF);
    image[address + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t GetWord16Le(const CommImage &image, std::size_t address)
{
    CheckImageRange(address, 2);
    return static_cast<std::uint16_t>(image[address] | image[address + 1] << 8);
}

void SetBitmapItem(CommImage &image, std::size_t base, int item, bool set)
{
    if (item < 1)
        throw std::out_of_range("bitmap item below 1");
    // Item 10 lives in byte base + 1 under mask 0x02.
    std::size_t address = base + static_cast<std::size_t>(item - 1) / 8;
    CheckImageRange(address, 1);
    auto mask = static_cast<std::uint8_t>(1u << ((item - 1) % 8));
    // Setting an item clears its bit and unsetting it raises the bit, so an erased 0xFF byte reads
    // as eight unset items.
    if (set)
        image[address] = static_cast<std::uint8_t>(image[address] & ~mask);
    else
        image[address] = static_cast<std::uint8_t>(image[address] | mask);
}

bool IsBitmapItemSet(const CommImage &image, std::size_t base, int item)
{
    if (item < 1)
        throw std::out_of_range("bitmap item below 1");
    std::size_t address = base + static_cast<std::size_t>(item - 1) / 8;
    CheckImageRange(address, 1);
    return (image[address] & (1u << ((item - 1) % 8))) == 0;
}

void FillImage(CommImage &image, std::size_t address, std::size_t count, std::uint8_t value)
{
    CheckImageRange(address, count);
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(address), count, value);
}

void ClearImage(CommImage &image)
{
    // Bytes 0x10..0x7F keep their contents, and that range holds the band edges at 0x10, the area
    // byte at 0x70 and the GPS option byte at 0x73.
    std::fill_n(image.begin(), 0x10, std::uint8_t{0x00});
    std::fill(image.begin() + 0x80, image.end(), std::uint8_t{0xFF});
}

void ClearCommData()
{
    ClearImage(gCommData);
    if (gTfmFormOpen != 0)
        ClearTfmBlocks();
}
