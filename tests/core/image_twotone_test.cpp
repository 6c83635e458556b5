/*
 * Tests the two-tone codec. SetCommDataBy2Tone writes TwoToneSettings to 0xE400 through 0xE51B:
 * five settings bytes, sixteen 16-byte entries from 0xE410 (two big-endian tones and a twelve-byte
 * name), and from 0xE510 more settings followed by the four tones. GetCommDataBy2Tone reads them
 * back, keeping tones only from 2880 to 31160. A zero tone is written as 0xFF 0xFF, and an
 * out-of-range value becomes a problem whose bytes read 0xFF. Random images check that the write
 * changes only this region and that a decode, encode, decode cycle gives the same settings.
 */
#include "core/image/Codecs.h"
#include "signalling_helpers.h"

#include <gtest/gtest.h>

using namespace sigtest;

namespace {

// These bound the bytes the codec may change, from the settings at 0xE400 to the last tone byte.
constexpr std::size_t kFirst = 0xE400;
constexpr std::size_t kLast = 0xE51B;

TwoToneSettings defaults()
{
    TwoToneSettings t;
    // These tones appear from 0xE514 as the big-endian words 0x0C91, 0x2441, 0x1879 and 0x4FD6.
    t.Tone[0] = 3217;
    t.Tone[1] = 9281;
    t.Tone[2] = 6265;
    t.Tone[3] = 20438;
    t.EncodeSetting1 = 5;
    t.EncodeSetting2 = 5;
    t.EncodeSetting3 = 10;
    // Every entry starts empty, which writes 0xFF 0xFF for both tones and a zeroed name.
    for (auto &e : t.Entries)
        e.Empty = 1;
    return t;
}

TwoToneSettings sampleTwoTone()
{
    TwoToneSettings t = defaults();
    t.Sequence = 14;
    t.EncodeSetting1 = 7;
    t.EncodeSetting4 = 2;
    t.EncodeSetting5 = 3;
    t.DecodeSetting = 1;
    t.SideTone = 1;
    // Entry k is at 0xE410 + 16 x (k - 1), so entry 3 is at 0xE430. Entry 5 is empty with ToneA 0
    // but keeps ToneB. Entry 16's name fills all twelve bytes with no terminator.
    t.Entries[3] = {0, 10000, 15000, "FIRE"};
    t.Entries[5] = {1, 0, 15000, "ONLY B"};
    t.Entries[16] = {0, 31160, 2880, "TWELVE CHARS"};
    return t;
}

TwoToneSettings normalized(TwoToneSettings t)
{
    for (auto &e : t.Entries)
        Normalize(e.Name);
    return t;
}

} // namespace

TEST(TwoToneCodec, GoldenBytesOfTheDefaults)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy2Tone(*img, defaults(), problems);
    EXPECT_TRUE(problems.empty());
    // EncodeSetting1 to 3 are written as 5, 5 and 10, the next two bytes are 0, and the rest of
    // the row is 0xFF.
    EXPECT_EQ(BytesAt(*img, 0xE400, 16), (Bytes{5, 5, 10, 0, 0} + Repeat(0xFF, 11)));
    // 0xE511 holds EncodeSetting5 plus ten, so the default 0 reads 10.
    EXPECT_EQ(BytesAt(*img, 0xE510, 12),
              (Bytes{0, 10, 0, 0xFF, 0x0C, 0x91, 0x24, 0x41, 0x18, 0x79, 0x4F, 0xD6}));
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(BytesAt(*img, 0xE410 + 16 * (k - 1), 16), (Repeat(0xFF, 4) + Repeat(0, 12))) << k;
}

TEST(TwoToneCodec, GoldenBytesOfTheList)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy2Tone(*img, sampleTwoTone(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(BytesAt(*img, 0xE400, 5), (Bytes{7, 5, 10, 2, 1}));
    // 10000 is 0x2710 and 15000 is 0x3A98. The name follows, padded with 0x00.
    EXPECT_EQ(BytesAt(*img, 0xE430, 16), (Bytes{0x27, 0x10, 0x3A, 0x98, 'F', 'I', 'R', 'E'} + Repeat(0, 8)));
    EXPECT_EQ(BytesAt(*img, 0xE450, 16),
              (Bytes{0xFF, 0xFF, 0x3A, 0x98, 'O', 'N', 'L', 'Y', ' ', 'B'} + Repeat(0, 6)));
    EXPECT_EQ(BytesAt(*img, 0xE500, 16),
              (Bytes{0x79, 0xB8, 0x0B, 0x40, 'T', 'W', 'E', 'L', 'V', 'E', ' ', 'C', 'H', 'A', 'R', 'S'}));
    // EncodeSetting5 3 is stored as 13, and Sequence 14 follows it.
    EXPECT_EQ(BytesAt(*img, 0xE510, 4), (Bytes{1, 13, 14, 0xFF}));
}

TEST(TwoToneCodec, RoundTrip)
{
    TwoToneSettings doc = sampleTwoTone();
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy2Tone(*img, doc, problems);
    ASSERT_TRUE(problems.empty());
    TwoToneSettings back = doc; // the decoder starts from zero, not from this
    back.Entries[3].Empty = 1;
    back.EncodeSetting2 = 99;
    GetCommDataBy2Tone(*img, back);
    EXPECT_EQ(normalized(back), normalized(doc));
    // Entry 5 decodes as empty, yet its ToneB of 15000 is still read back.
    EXPECT_EQ(back.Entries[5].Empty, 1);
    EXPECT_EQ(back.Entries[5].ToneA, 0);
    EXPECT_EQ(back.Entries[5].ToneB, 15000);
}

TEST(TwoToneCodec, DecodesTonesOnlyInsideTheirRange)
{
    struct Case { int hi, lo; Long tone; };
    // The cases straddle both ends of the range. 0x0B3F is 2879 and 0x79B9 is 31161, and both read
    // as 0, like 0xFFFF and 0x0000.
    const Case cases[] = {
        {0x0B, 0x3F, 0}, {0x0B, 0x40, 2880}, {0x79, 0xB8, 31160}, {0x79, 0xB9, 0}, {0xFF, 0xFF, 0}, {0, 0, 0},
    };
    for (const auto &c : cases) {
        auto img = NewImage();
        (*img)[0xE514] = static_cast<std::uint8_t>(c.hi);
        (*img)[0xE515] = static_cast<std::uint8_t>(c.lo);
        (*img)[0xE410] = static_cast<std::uint8_t>(c.hi);
        (*img)[0xE411] = static_cast<std::uint8_t>(c.lo);
        (*img)[0xE412] = static_cast<std::uint8_t>(c.hi);
        (*img)[0xE413] = static_cast<std::uint8_t>(c.lo);
        // The same word goes into Tone[0] at 0xE514 and into both tones of entry 1 at 0xE410.
        TwoToneSettings t;
        GetCommDataBy2Tone(*img, t);
        EXPECT_EQ(t.Tone[0], c.tone) << c.hi << " " << c.lo;
        EXPECT_EQ(t.Entries[1].ToneA, c.tone);
        EXPECT_EQ(t.Entries[1].ToneB, c.tone);
        // Both tones share the word here, so the entry is empty exactly when that word decodes to
        // 0.
        EXPECT_EQ(t.Entries[1].Empty, c.tone == 0 ? 1 : 0);
    }
}

TEST(TwoToneCodec, ErasedAndRandomImages)
{
    auto erased = NewImage(0xFF);
    TwoToneSettings t = sampleTwoTone();
    // t starts from the sample, so each emptied entry and name shows that decoding overwrites
    // values rather than keeping them.
    GetCommDataBy2Tone(*erased, t);
    for (const auto &e : t.Entries) {
        EXPECT_EQ(e.Empty, 1);
        EXPECT_EQ(e.ToneA, 0);
        EXPECT_TRUE(e.Name.isEmpty());
    }
    EXPECT_EQ(t.Tone[2], 0);
    // EncodeSetting1 is read raw, so 0xFF gives 255.
    EXPECT_EQ(t.EncodeSetting1, 255);

    // A byte below 10 at 0xE511 gives a negative setting, which is written back as it was.
    auto low = NewImage(0xFF);
    (*low)[0xE511] = 0x03;
    GetCommDataBy2Tone(*low, t);
    EXPECT_EQ(t.EncodeSetting5, -7);

    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Odd seeds use fully random images and even seeds mixed ones. Any decoded record must
        // encode with no problems.
        auto img = seed % 2 ? RandomImage(seed) : MixedImage(seed);
        TwoToneSettings d;
        GetCommDataBy2Tone(*img, d);
        auto out = RandomImage(seed + 100);
        auto before = std::make_unique<CommImage>(*out);
        ImageProblems problems;
        SetCommDataBy2Tone(*out, d, problems);
        EXPECT_TRUE(problems.empty()) << seed;
        // Only kFirst to kLast may differ from the copy taken before the write.
        ExpectOnlyRegionChanged(*before, *out, kFirst, kLast);
        TwoToneSettings again;
        GetCommDataBy2Tone(*out, again);
        EXPECT_EQ(normalized(again), normalized(d)) << seed;
    }
}

TEST(TwoToneCodec, ProblemsAreReportedAndTheirFieldsLeftEmpty)
{
    struct Case { void (*change)(TwoToneSettings &); ImageProblem expected; std::size_t address; Bytes bytes; };
    // Each case pushes one field just past its range. 300 overflows a byte, and EncodeSetting5
    // plus ten gives 256 for 246 and -1 for -11. Tones must fit 16 bits, so 70000, -5 and 65536
    // fail. The Tone index is reported 1-based, so Tone[2] gives 3.
    const Case cases[] = {
        {[](TwoToneSettings &t) { t.EncodeSetting1 = 300; }, Problem("2Tone", 0, "EncodeSetting1", "300"),
         0xE400, {0xFF, 5}},
        {[](TwoToneSettings &t) { t.EncodeSetting5 = 246; }, Problem("2Tone", 0, "EncodeSetting5", "246"),
         0xE510, {1, 0xFF, 14}},
        {[](TwoToneSettings &t) { t.EncodeSetting5 = -11; }, Problem("2Tone", 0, "EncodeSetting5", "-11"),
         0xE511, {0xFF}},
        {[](TwoToneSettings &t) { t.Tone[2] = 70000; }, Problem("2Tone", 3, "Tone", "70000"), 0xE516,
         {0x24, 0x41, 0xFF, 0xFF, 0x4F, 0xD6}},
        {[](TwoToneSettings &t) { t.Entries[4].ToneA = -5; }, Problem("2Tone", 4, "Entries.ToneA", "-5"),
         0xE440, {0xFF, 0xFF, 0xFF, 0xFF}},
        {[](TwoToneSettings &t) { t.Entries[3].ToneB = 65536; }, Problem("2Tone", 3, "Entries.ToneB", "65536"),
         0xE430, {0x27, 0x10, 0xFF, 0xFF, 'F'}},
    };
    for (const auto &c : cases) {
        TwoToneSettings t = sampleTwoTone();
        c.change(t);
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataBy2Tone(*img, t, problems);
        ASSERT_EQ(problems.size(), 1u) << c.expected.field;
        EXPECT_EQ(problems[0], c.expected);
        // The broken field reads 0xFF while its neighbours keep their bytes, such as Tone[1]
        // 0x2441 before the failed Tone[2] at 0xE518.
        EXPECT_EQ(BytesAt(*img, c.address, c.bytes.size()), c.bytes) << c.expected.field;
    }
}
