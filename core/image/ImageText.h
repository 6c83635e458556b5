#pragma once

// Helpers shared by every image codec: texts, frequencies, hexadecimal,
// 16-bit values and flag bitmaps at absolute radio addresses. An address
// range outside the image throws std::out_of_range.

#include "core/image/CommData.h"
#include "core/text/FixedText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Throws std::out_of_range unless address .. address + count - 1 lie in the image.
void CheckImageRange(std::size_t address, std::size_t count);

// Texts. Document texts are code-page bytes (FixedText), so no conversion
// happens here; a text longer than count is cut at a whole character.

// Writes exactly count bytes: the text, then 0x00.
void StrToCommBytes(CommImage &image, std::size_t address, std::string_view text, std::size_t count);
// The same, padded with 0xFF.
void SetNameBytes(CommImage &image, std::size_t address, std::string_view text, std::size_t count);
// The bytes up to the first 0x00 or 0xFF, at most count, as they are.
std::string RawCommBytes(const CommImage &image, std::size_t address, std::size_t count);
// RawCommBytes cut with GetTrimStr, with one NUL appended.
std::string CommBytesToStr(const CommImage &image, std::size_t address, std::size_t count);

// Stores a text read by CommBytesToStr into a field: cut at a whole
// character, padded with blanks (as a fixed-length string assignment).
template <std::size_t N>
void SetTextField(FixedText<N> &field, std::string_view bytes)
{
    field.setBytes(bytes.substr(0, wholeCharPrefix(bytes, N, textCodePage())));
}

// Frequencies. A frequency in the image is eight BCD digits of its value in
// 10 Hz units, least significant byte first.

// MHz x 100000 rounded halves to even, eight digits with leading zeros.
std::string FreqToStr8(double mhz);
// The packed BCD form of MHz x 100000 (145.5 gives 0x14550000).
std::uint32_t FreqToBcd(double mhz);
// Packed BCD of a value below 100000000; larger values keep their low eight digits.
std::uint32_t ValueToBcd(std::uint32_t value);
// The value of packed BCD digits, false when a nibble is above 9.
bool BcdToValue(std::uint32_t bcd, std::uint32_t &value);

// Four bytes, least significant first.
void PutBcd32(CommImage &image, std::size_t address, std::uint32_t bcd);
std::uint32_t GetBcd32(const CommImage &image, std::size_t address);
// Eight digit text of four BCD bytes (most significant first): 0x00 0x00
// 0x55 0x14 gives "14550000", four 0xFF give "FFFFFFFF".
std::string BcdBytesToHex8(const CommImage &image, std::size_t address);

// Two upper-case hexadecimal digits.
std::string ByteToHex2(std::uint8_t value);
// True for 0..15.
bool IsValidNibble(std::uint8_t value);
// Value of a hexadecimal digit character, -1 when it is none.
int HexDigitValue(char c);
// Upper-case digit character of the low four bits.
char HexDigitChar(unsigned value);

// 16-bit values, high byte first.
void PutWord16(CommImage &image, std::size_t address, std::uint16_t value);
std::uint16_t GetWord16(const CommImage &image, std::size_t address);
// 16-bit values, low byte first (FM channels).
void PutWord16Le(CommImage &image, std::size_t address, std::uint16_t value);
std::uint16_t GetWord16Le(const CommImage &image, std::size_t address);

// Flag bitmaps: item n (1-based) is bit (n-1) mod 8 of byte (n-1) / 8; a
// cleared bit means the item is set.
void SetBitmapItem(CommImage &image, std::size_t base, int item, bool set);
bool IsBitmapItemSet(const CommImage &image, std::size_t base, int item);

// An erased byte (0xFF) reads as 0.
inline std::uint8_t ByteOrZero(std::uint8_t value)
{
    return value == 0xFF ? 0 : value;
}

// Fills count bytes from address with value.
void FillImage(CommImage &image, std::size_t address, std::size_t count, std::uint8_t value);

// Sets 0x00..0x0F to 0x00 and 0x80..0x51000 to 0xFF; 0x10..0x7F keep their bytes.
void ClearImage(CommImage &image);
// ClearImage of gCommData; clears the export block flags while the export window is open.
void ClearCommData();
