/*
 * Tests the low-level image helpers. It covers clearing, fixed-length text fields (padding,
 * terminators and cutting double-byte text at whole characters), and frequency conversions between
 * floating point, eight-digit strings and BCD. It also covers hex and nibble checks, 16-bit words
 * in both byte orders, the 1-based bitmap, and std::out_of_range on spans that leave the image.
 * Tests that change gTfmFormOpen or gLocaleCode set them back at the end so other tests see the
 * usual values.
 */
#include "core/image/ImageText.h"
#include "core/image/TfmBlocks.h"
#include "core/model/Globals.h"
#include "core/text/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace std::string_literals;

namespace {

// Every byte starts as fill, so tests can tell written bytes from untouched ones.
std::unique_ptr<CommImage> newImage(std::uint8_t fill)
{
    auto img = std::make_unique<CommImage>();
    img->fill(fill);
    return img;
}

std::string bytesAt(const CommImage &img, std::size_t address, std::size_t n)
{
    // Copies n raw bytes, zeros and 0xFF included, so byte strings compare exactly.
    return {reinterpret_cast<const char *>(img.data() + address), n};
}

} // namespace

TEST(ImageText, ClearImageKeepsRadioInformationBytes)
{
    auto img = newImage(0x5A);
    ClearImage(*img);
    // ClearImage zeroes the first 16 bytes, keeps 0x10 to 0x7F and sets the rest to 0xFF.
    for (std::size_t a = 0; a < 0x10; ++a)
        ASSERT_EQ((*img)[a], 0x00) << a;
    for (std::size_t a = 0x10; a < 0x80; ++a)
        ASSERT_EQ((*img)[a], 0x5A) << a;
    for (std::size_t a = 0x80; a < kCommDataSize; ++a)
        ASSERT_EQ((*img)[a], 0xFF) << a;
}

TEST(ImageText, ClearCommDataClearsExportFlagsOnlyWhileExportIsOpen)
{
    // All flags are 1 and the form is closed: ClearCommData still resets gCommData but must leave
    // the flags alone.
    gTfmBlocks.fill(1);
    gTfmFormOpen = 0;
    ClearCommData();
    EXPECT_EQ(gTfmBlocks[0], 1);
    EXPECT_EQ(gCommData[0x80], 0xFF);
    gTfmFormOpen = 1;
    ClearCommData();
    gTfmFormOpen = 0;
    for (auto f : gTfmBlocks)
        ASSERT_EQ(f, 0);
}

TEST(ImageText, TextsArePaddedAndReadBackUpToTheFirstTerminator)
{
    auto img = newImage(0x33);
    // StrToCommBytes pads with 0x00 and SetNameBytes pads with 0xFF. Neither touches the byte
    // after the field.
    StrToCommBytes(*img, 0x100, "", 16);
    EXPECT_EQ(bytesAt(*img, 0x100, 16), std::string(16, '\0'));
    EXPECT_EQ((*img)[0x110], 0x33);
    SetNameBytes(*img, 0x200, "", 16);
    EXPECT_EQ(bytesAt(*img, 0x200, 16), std::string(16, '\xFF'));
    // The reader stops at the first 0x00 or 0xFF and returns the text followed by one '\0'.
    EXPECT_EQ(CommBytesToStr(*img, 0x200, 16), "\0"s);

    StrToCommBytes(*img, 0x300, "ABC", 8);
    EXPECT_EQ(bytesAt(*img, 0x300, 8), "ABC\0\0\0\0\0"s);
    EXPECT_EQ(CommBytesToStr(*img, 0x300, 8), "ABC\0"s);

    SetNameBytes(*img, 0x400, "AB  ", 6);
    EXPECT_EQ(bytesAt(*img, 0x400, 6), "AB  \xFF\xFF"s);
    // Trailing spaces before the padding are dropped as well.
    EXPECT_EQ(CommBytesToStr(*img, 0x400, 6), "AB\0"s);

    // A text longer than its field is cut; reading stops at count.
    StrToCommBytes(*img, 0x500, "ABCDEFGHIJ", 4);
    EXPECT_EQ(bytesAt(*img, 0x500, 5), "ABCD\x33"s);
    EXPECT_EQ(CommBytesToStr(*img, 0x500, 4), "ABCD\0"s);
    EXPECT_EQ(CommBytesToStr(*img, 0x500, 2), "AB\0"s);
}

TEST(ImageText, LongTextsAreCutAtAWholeCharacter)
{
    // Locale 804 selects code page 936, where each of these characters takes two bytes.
    gLocaleCode = "804";
    auto img = newImage(0x33);
    // Nine Chinese characters: 18 bytes in code page 936.
    std::string nine = encodeText("一二三四五六七八九", CodePage::Cp936);
    ASSERT_EQ(nine.size(), 18u);
    // 16 of the 18 bytes hold exactly eight characters, so the cut falls between characters.
    StrToCommBytes(*img, 0x100, nine, 16);
    EXPECT_EQ(bytesAt(*img, 0x100, 16), nine.substr(0, 16));
    // An odd field length keeps only whole characters and pads the rest.
    SetNameBytes(*img, 0x200, nine, 7);
    EXPECT_EQ(bytesAt(*img, 0x200, 7), nine.substr(0, 6) + "\xFF");
    // After the one-byte A, the remaining three bytes fit one character. The half character is
    // replaced by 0x00 padding.
    StrToCommBytes(*img, 0x300, "A" + nine, 4);
    EXPECT_EQ(bytesAt(*img, 0x300, 4), "A" + nine.substr(0, 2) + '\0');

    FixedText<5> field;
    // SetTextField pads with spaces and keeps the terminator as a byte. Six bytes plus '\0' do not
    // fit five, so two whole characters and one space remain.
    SetTextField(field, nine.substr(0, 6) + '\0');
    EXPECT_EQ(field.bytes(), nine.substr(0, 4) + " ");
    SetTextField(field, "AB\0"s);
    EXPECT_EQ(field.bytes(), "AB\0  "s);
    gLocaleCode = "409";
}

TEST(ImageText, FrequencyForms)
{
    EXPECT_EQ(FreqToStr8(0.0), "00000000");
    EXPECT_EQ(FreqToStr8(136.0), "13600000");
    // Frequencies are scaled by 100000 and rounded, so 439.999995 gives 44000000.
    EXPECT_EQ(FreqToStr8(145.525), "14552500");
    EXPECT_EQ(FreqToStr8(439.999995), "44000000");
    // FreqToBcd writes the same eight digits as BCD nibbles: 400.0 becomes 0x40000000.
    EXPECT_EQ(FreqToBcd(400.0), 0x40000000u);
    EXPECT_EQ(FreqToBcd(145.5), 0x14550000u);
    // 145.52 x 100000 is 14551999.999999998 in binary floating point.
    EXPECT_EQ(FreqToBcd(145.52), 0x14552000u);
    EXPECT_EQ(FreqToBcd(446.00625), 0x44600625u);
    EXPECT_EQ(FreqToBcd(0.0), 0u);

    EXPECT_EQ(ValueToBcd(14550000), 0x14550000u);
    std::uint32_t v = 1;
    // BcdToValue reads each nibble as a decimal digit. A nibble above 9 makes it return false, and
    // the 0xFFFFFFFF case leaves v at 0.
    EXPECT_TRUE(BcdToValue(0x43912500u, v));
    EXPECT_EQ(v, 43912500u);
    EXPECT_FALSE(BcdToValue(0xFFFFFFFFu, v));
    EXPECT_EQ(v, 0u);
    EXPECT_FALSE(BcdToValue(0x1455000Au, v));

    auto img = newImage(0xFF);
    // PutBcd32 stores the low byte first. BcdBytesToHex8 prints the four bytes as one
    // eight-hex-digit value, so 0xFF bytes give FFFFFFFF.
    PutBcd32(*img, 0x80, 0x14550000u);
    EXPECT_EQ(bytesAt(*img, 0x80, 4), "\x00\x00\x55\x14"s);
    EXPECT_EQ(GetBcd32(*img, 0x80), 0x14550000u);
    EXPECT_EQ(BcdBytesToHex8(*img, 0x80), "14550000");
    EXPECT_EQ(BcdBytesToHex8(*img, 0x84), "FFFFFFFF");
}

TEST(ImageText, HexAndNibbles)
{
    EXPECT_EQ(ByteToHex2(10), "0A");
    EXPECT_EQ(ByteToHex2(255), "FF");
    EXPECT_EQ(ByteToHex2(0), "00");
    EXPECT_TRUE(IsValidNibble(0));
    EXPECT_TRUE(IsValidNibble(15));
    EXPECT_FALSE(IsValidNibble(16));
    EXPECT_FALSE(IsValidNibble(255));
}

TEST(ImageText, WordsInBothByteOrders)
{
    auto img = newImage(0xFF);
    // PutWord16 is big-endian and PutWord16Le is little-endian. An all-0xFF word reads 0xFFFF.
    PutWord16(*img, 0x100, 0x1234);
    EXPECT_EQ(bytesAt(*img, 0x100, 2), "\x12\x34"s);
    EXPECT_EQ(GetWord16(*img, 0x100), 0x1234);
    PutWord16Le(*img, 0x200, 0x1234);
    EXPECT_EQ(bytesAt(*img, 0x200, 2), "\x34\x12"s);
    EXPECT_EQ(GetWord16Le(*img, 0x200), 0x1234);
    EXPECT_EQ(GetWord16(*img, 0x300), 0xFFFF);
}

TEST(ImageText, BitmapClearedBitMeansSet)
{
    auto img = newImage(0xFF);
    // Items are 1-based: item n is bit (n - 1) % 8 of byte (n - 1) / 8, cleared to mark it set.
    // Item 10 is bit 1 of byte 1 (0xFD), and item 640 is bit 7 of byte 79 (0x7F).
    SetBitmapItem(*img, 0x100, 1, true);
    SetBitmapItem(*img, 0x100, 10, true);
    SetBitmapItem(*img, 0x100, 640, true);
    EXPECT_EQ((*img)[0x100], 0xFE);
    EXPECT_EQ((*img)[0x101], 0xFD);
    EXPECT_EQ((*img)[0x100 + 79], 0x7F);
    EXPECT_TRUE(IsBitmapItemSet(*img, 0x100, 10));
    EXPECT_FALSE(IsBitmapItemSet(*img, 0x100, 9));
    SetBitmapItem(*img, 0x100, 10, false);
    EXPECT_EQ((*img)[0x101], 0xFF);
}

TEST(ImageText, AddressesOutsideTheImageThrow)
{
    auto img = newImage(0xFF);
    // A helper throws std::out_of_range when its span leaves the image. A 32-byte field at 0x50FF0
    // throws even for a one-character text, and bitmap item 0 throws as well.
    EXPECT_NO_THROW(PutWord16(*img, 0x50FFF, 1));
    EXPECT_THROW(PutWord16(*img, 0x51000, 1), std::out_of_range);
    EXPECT_THROW(StrToCommBytes(*img, 0x50FF0, "A", 32), std::out_of_range);
    EXPECT_THROW((void)CommBytesToStr(*img, 0x51001, 1), std::out_of_range);
    EXPECT_THROW(SetBitmapItem(*img, 0x100, 0, true), std::out_of_range);
    EXPECT_THROW(FillImage(*img, 0x51000, 2, 0), std::out_of_range);
}
