/*
 * Checks the DTMF codec. SetCommDataByDTMF packs a DtmfSettings record into the comm image at
 * 0xE200..0xE35F and reports rejected fields into ImageProblems. GetCommDataByDTMF reads that
 * region back into a record. sampleDtmf supplies the fixture most tests start from, and normalized
 * lets a decoded record be compared with its source. The tests cover golden bytes, silent
 * replacement of out-of-range separator and group, round trips, odd, erased and random images, and
 * problems that leave their field erased.
 */
#include "core/image/Codecs.h"
#include "signalling_helpers.h"

#include <gtest/gtest.h>

using namespace sigtest;

namespace {

// Inclusive bounds of the DTMF region, 0x160 bytes in all. The round-trip test compares this span
// whole, and the random test requires every write to stay inside it.
constexpr std::size_t kFirst = 0xE200;
constexpr std::size_t kLast = 0xE35F;

// Gives every scalar a distinct small value so each golden byte can be traced to one field. Eot
// stays empty, Stun fills all 16 tones, and Codes[15] carries a code while its Used flag is 0.
DtmfSettings sampleDtmf()
{
    DtmfSettings d;
    d.Ani = 1;
    d.SendTime = 2;
    d.FirstDigitDelay = 3;
    d.PreSendDelay = 4;
    d.PostSendDelay = 5;
    d.PauseTime = 6;
    d.SideTone = 1;
    d.ResetTime = 7;
    d.Separator = 11;
    d.GroupCode = 15;
    d.DecodeResponse = 2;
    d.PttIdMode = 3;
    d.Id = "12";
    d.Bot = {"12E", 3, 1};
    d.Eot = {"", 0, 0};
    d.Kill = {"ABCD", 4};
    d.Stun = {"0123456789ABCDEF", 16};
    d.Codes[0] = {"123", 3, 1};
    d.Codes[9] = {"F", 1, 1};
    d.Codes[15] = {"9", 1, 0};
    return d;
}

// Runs Normalize over the Id and every code text, so record comparisons ignore whatever text
// differences Normalize evens out; numbers and flags are compared as they stand.
DtmfSettings normalized(DtmfSettings d)
{
    Normalize(d.Id);
    Normalize(d.Bot.Code);
    Normalize(d.Eot.Code);
    Normalize(d.Kill.Code);
    Normalize(d.Stun.Code);
    for (auto &c : d.Codes)
        Normalize(c.Code);
    return d;
}

} // namespace

TEST(DtmfCodec, GoldenBytes)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByDTMF(*img, sampleDtmf(), problems);
    EXPECT_TRUE(problems.empty());

    // Ani through DecodeResponse take one byte each at 0xE200..0xE20A in field order, with
    // Separator 11 and GroupCode 15 stored raw as 0x0B and 0x0F. The Id "12" follows at 0xE210 as
    // one digit per byte, zero-filled to three. PttIdMode has no byte here.
    EXPECT_EQ(BytesAt(*img, 0xE200, 0x18),
              (Bytes{1, 2, 3, 4, 5, 6, 1, 7, 0x0B, 0x0F, 2} + Repeat(0xFF, 5) + Bytes{1, 2, 0} +
               Repeat(0xFF, 5)));
    // Code texts are one tone per byte holding the hex digit's value, so "12E" becomes 1, 2, 0x0E
    // and the rest of the 16-byte slot stays 0xFF.
    EXPECT_EQ(BytesAt(*img, 0xE218, 16), (Bytes{1, 2, 0x0E} + Repeat(0xFF, 13)));
    EXPECT_EQ(BytesAt(*img, 0xE228, 16), Repeat(0xFF, 16));
    EXPECT_EQ(BytesAt(*img, 0xE238, 16), (Bytes{0x0A, 0x0B, 0x0C, 0x0D} + Repeat(0xFF, 12)));
    // Sixteen tones fill the Stun slot with no 0xFF left.
    EXPECT_EQ(BytesAt(*img, 0xE248, 16),
              (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
    // In the bitmap a clear bit marks a used code: Codes[0] clears bit 0 of the first byte (0xFE)
    // and Codes[9] bit 1 of the second (0xFD). Codes[15] has Used 0, so bit 7 of the second byte
    // stays set.
    EXPECT_EQ(BytesAt(*img, 0xE258, 8), (Bytes{0xFE, 0xFD} + Repeat(0xFF, 6)));
    // Codes[i] sits at 0xE260 + 16 i, so the sixteen slots end exactly at kLast.
    EXPECT_EQ(BytesAt(*img, 0xE260, 16), (Bytes{1, 2, 3} + Repeat(0xFF, 13)));
    EXPECT_EQ(BytesAt(*img, 0xE260 + 16 * 9, 16), (Bytes{0x0F} + Repeat(0xFF, 15)));
    // Codes[15] is written even though its bitmap bit says unused.
    EXPECT_EQ(BytesAt(*img, 0xE350, 16), (Bytes{9} + Repeat(0xFF, 15)));
    // Codes[1] was never set, so its slot stays erased.
    EXPECT_EQ(BytesAt(*img, 0xE270, 16), Repeat(0xFF, 16));
}

// Separator and GroupCode outside 10..15 are replaced without a problem: the separator by 14, the
// group by 0xFF. An Id that is not all digits is written as zeros, also without a problem. A
// default record leaves every code and the bitmap erased.
TEST(DtmfCodec, NewDocumentAndSettingsOutsideTheirRanges)
{
    struct Case { Integer separator, group; const char *id; Bytes expected; };
    const Case cases[] = {
        {14, 255, "000", {14, 0xFF}},
        {3, 9, "", {14, 0xFF}},   // outside 10..15: separator 14, group none
        {10, 10, "7", {10, 10}},
        {15, 16, "ABC", {15, 0xFF}},
    };
    for (const auto &c : cases) {
        DtmfSettings d;
        d.Separator = c.separator;
        d.GroupCode = c.group;
        d.Id = c.id;
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataByDTMF(*img, d, problems);
        EXPECT_TRUE(problems.empty()) << c.id;
        EXPECT_EQ(BytesAt(*img, 0xE208, 2), c.expected) << c.separator;
        // Only "7" is expected to produce digits; "000", "" and "ABC" all give 0, 0, 0.
        Bytes id = std::string(c.id) == "7" ? Bytes{7, 0, 0} : Bytes{0, 0, 0};
        EXPECT_EQ(BytesAt(*img, 0xE210, 3), id) << c.id;
        EXPECT_EQ(BytesAt(*img, 0xE218, 0xE360 - 0xE218), Repeat(0xFF, 0xE360 - 0xE218));
    }
}

TEST(DtmfCodec, RoundTripKeepsPttIdModeAndMemoryFlags)
{
    DtmfSettings doc = sampleDtmf();
    // Three digits, because "12" is stored as 1, 2, 0 (see the golden bytes) and would not read
    // back as "12".
    doc.Id = "120";
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByDTMF(*img, doc, problems);
    ASSERT_TRUE(problems.empty());

    // Start from a record that shares only the fields the image does not hold.
    DtmfSettings back;
    back.PttIdMode = doc.PttIdMode;
    back.Bot.Used = doc.Bot.Used;
    back.Eot.Used = doc.Eot.Used;
    back.Codes[3].Used = 1; // the bitmap decides
    // Decoding overwrites Used on every code from the bitmap, so the 1 preset on Codes[3] must
    // come back as 0.
    GetCommDataByDTMF(*img, back);
    EXPECT_EQ(normalized(back), normalized(doc));
    EXPECT_EQ(back.Codes[0].Used, 1);
    EXPECT_EQ(back.Codes[3].Used, 0);
    EXPECT_EQ(back.Codes[15].Used, 0);

    // Writing what was read leaves the radio's bitmap as it was.
    auto again = NewImage();
    // The problems vector is reused. It was asserted empty above, so any entry here comes from
    // this write.
    SetCommDataByDTMF(*again, back, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(BytesAt(*again, kFirst, 0x160), BytesAt(*img, kFirst, 0x160));
}

// Decoded code texts are 16 bytes: the tones, then one NUL if there are fewer than 16, then
// spaces. A full code has no NUL.
TEST(DtmfCodec, DecodedCodeTextsEndInNulUnlessFull)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByDTMF(*img, sampleDtmf(), problems);
    DtmfSettings d;
    GetCommDataByDTMF(*img, d);
    EXPECT_EQ(d.Bot.Code.bytes(), std::string_view("12E\0            ", 16));
    EXPECT_EQ(d.Bot.Len, 3);
    EXPECT_EQ(d.Stun.Code.bytes(), "0123456789ABCDEF");
    EXPECT_EQ(d.Eot.Len, 0);
    EXPECT_EQ(d.Eot.Code.trimmedBytes(), "");
}

// Decoding replaces Separator bytes outside 10..15 by 14 and GroupCode bytes outside 10..15 by
// 255. It turns the whole Id into "000" when any of its three bytes is above 9, as 0x0A and 0xFF
// show.
TEST(DtmfCodec, DecodesOddBytes)
{
    struct Case { Bytes at0xE208; Bytes id; Integer separator, group; const char *expectedId; };
    const Case cases[] = {
        {{0x03, 0xFF}, {1, 2, 0x0A}, 14, 255, "000"},
        {{0x0F, 0x0A}, {0, 4, 7}, 15, 10, "047"},
        {{0x10, 0x09}, {0xFF, 0, 0}, 14, 255, "000"},
    };
    for (const auto &c : cases) {
        auto img = NewImage();
        (*img)[0xE208] = static_cast<std::uint8_t>(c.at0xE208[0]);
        (*img)[0xE209] = static_cast<std::uint8_t>(c.at0xE208[1]);
        for (std::size_t i = 0; i < 3; ++i)
            (*img)[0xE210 + i] = static_cast<std::uint8_t>(c.id[i]);
        // A code stops at the first byte above 15.
        (*img)[0xE260] = 5;
        (*img)[0xE261] = 0x10;
        (*img)[0xE262] = 6;
        DtmfSettings d;
        GetCommDataByDTMF(*img, d);
        EXPECT_EQ(d.Separator, c.separator);
        EXPECT_EQ(d.GroupCode, c.group);
        EXPECT_EQ(d.Id.trimmedBytes(), c.expectedId);
        EXPECT_EQ(d.Codes[0].Len, 1);
        EXPECT_EQ(d.Codes[0].Code.trimmedBytes(), "5");
    }
}

// Starts from the sample so each field the image holds is seen to be overwritten: Ani keeps the
// raw 255, Separator and Id fall back as above, and every code is emptied and marked unused.
TEST(DtmfCodec, ErasedImageDecodesToEmptyCodes)
{
    auto img = NewImage(0xFF);
    DtmfSettings d = sampleDtmf();
    GetCommDataByDTMF(*img, d);
    EXPECT_EQ(d.Id.trimmedBytes(), "000");
    EXPECT_EQ(d.Separator, 14);
    EXPECT_EQ(d.GroupCode, 255);
    EXPECT_EQ(d.Ani, 255);
    for (const auto &c : d.Codes) {
        EXPECT_EQ(c.Len, 0);
        EXPECT_EQ(c.Used, 0);
        EXPECT_TRUE(c.Code.isEmpty());
    }
    EXPECT_EQ(d.Kill.Len, 0);
    EXPECT_EQ(d.PttIdMode, 3); // not part of the image
}

// Odd seeds use RandomImage and even seeds MixedImage. Whatever is decoded must re-encode with no
// problems, change only the DTMF region of a different random target, and decode again to the same
// record.
TEST(DtmfCodec, RandomImagesDecodeAndEncodeInsideTheRegion)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        auto img = seed % 2 ? RandomImage(seed) : MixedImage(seed);
        DtmfSettings d;
        GetCommDataByDTMF(*img, d);
        for (const auto &c : d.Codes)
            ASSERT_TRUE(c.Len >= 0 && c.Len <= 16);
        // What was read can be written back, inside the region only.
        auto out = RandomImage(seed + 100);
        auto before = std::make_unique<CommImage>(*out);
        ImageProblems problems;
        SetCommDataByDTMF(*out, d, problems);
        EXPECT_TRUE(problems.empty()) << seed;
        ExpectOnlyRegionChanged(*before, *out, kFirst, kLast);
        // Copied from d so the fields the image does not hold already match before decoding.
        DtmfSettings again = d;
        GetCommDataByDTMF(*out, again);
        EXPECT_EQ(normalized(again), normalized(d)) << seed;
    }
}

// Each case breaks one field of the sample. Exactly one problem must name it, with code indices
// counted from 1 (Codes[2] is index 3) and the rejected value as text. That field's bytes must
// stay erased while its neighbours are still written.
TEST(DtmfCodec, ProblemsAreReportedAndTheirFieldsLeftEmpty)
{
    struct Case { void (*change)(DtmfSettings &); ImageProblem expected; std::size_t address; Bytes bytes; };
    // Ani 256 leaves 0xE200 at 0xFF while SendTime 2 still lands in the next byte. A bad Id gives
    // zeros, not 0xFF. A Len outside 0..16 or a non-tone character erases the whole 16-byte slot.
    // Kill with Len 4 but two tones is reported as a Code problem. Used 2 leaves bit 1 of the
    // first bitmap byte set.
    const Case cases[] = {
        {[](DtmfSettings &d) { d.Ani = 256; }, Problem("DTMF", 0, "Ani", "256"), 0xE200, {0xFF, 2}},
        {[](DtmfSettings &d) { d.PauseTime = -1; }, Problem("DTMF", 0, "PauseTime", "-1"), 0xE205, {0xFF, 1}},
        {[](DtmfSettings &d) { d.Id = "1.5"; }, Problem("DTMF", 0, "Id", "1.5"), 0xE210, {0, 0, 0}},
        {[](DtmfSettings &d) { d.Codes[2] = {"1234", 17, 0}; }, Problem("DTMF", 3, "Codes.Len", "17"),
         0xE280, Repeat(0xFF, 16)},
        {[](DtmfSettings &d) { d.Codes[4] = {"12", -1, 0}; }, Problem("DTMF", 5, "Codes.Len", "-1"),
         0xE2A0, Repeat(0xFF, 16)},
        {[](DtmfSettings &d) { d.Bot = {"12G", 3, 0}; }, Problem("DTMF", 0, "Bot.Code", "12G"), 0xE218,
         Repeat(0xFF, 16)},
        {[](DtmfSettings &d) { d.Kill = {"12", 4}; }, Problem("DTMF", 0, "Kill.Code", "12"), 0xE238,
         Repeat(0xFF, 16)},
        {[](DtmfSettings &d) { d.Codes[1].Used = 2; }, Problem("DTMF", 2, "Codes.Used", "2"), 0xE258,
         {0xFE, 0xFD}},
    };
    for (const auto &c : cases) {
        DtmfSettings d = sampleDtmf();
        c.change(d);
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataByDTMF(*img, d, problems);
        ASSERT_EQ(problems.size(), 1u) << c.expected.field;
        EXPECT_EQ(problems[0], c.expected);
        EXPECT_EQ(BytesAt(*img, c.address, c.bytes.size()), c.bytes) << c.expected.field;
    }
}
