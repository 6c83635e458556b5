/*
 * Checks the 5-tone codec. SetCommDataBy5Tone packs a FiveToneSet into 0xE680..0xF4FF and reports
 * rejected fields into ImageProblems; GetCommDataBy5Tone unpacks it. The region holds 32-byte
 * call-list entries, an in-use bitmap at 0xF380, 16-byte PTT-ID codes at 0xF400, settings with the
 * own ID at 0xF440, and 16-byte info codes from 0xF480, with tones packed two per byte. The code
 * and info helpers build records, sampleFiveTone gives the shared fixture, and normalized lets
 * decoded and source sets be compared.
 */
#include "core/image/Codecs.h"
#include "signalling_helpers.h"

#include <gtest/gtest.h>

using namespace sigtest;

namespace {

// Inclusive region bounds; kLast is the last byte of the final info slot.
constexpr std::size_t kFirst = 0xE680;
constexpr std::size_t kLast = 0xF4FF;

// Builds a call-list or PTT-ID record; name and Aux default to empty and 0 for entries that need
// neither.
ToneCodeRec code(Integer inUse, Byte standard, Byte period, Byte len, const char *tones, const char *name = "",
                 Byte aux = 0)
{
    ToneCodeRec c;
    c.InUse = inUse;
    c.Standard = standard;
    c.Period = period;
    c.CodeLen = len;
    c.Code = tones;
    c.Name = name;
    c.Aux = aux;
    return c;
}

// Builds an info code; sub goes into Response.
InfoCodeRec info(Byte func, Byte sub, Byte len, const char *tones, const char *text)
{
    InfoCodeRec i;
    i.Function = func;
    i.Response = sub;
    i.CodeLen = len;
    i.Code = tones;
    i.Name = text;
    return i;
}

FiveToneSet sampleFiveTone()
{
    FiveToneSet f;
    // Every Period starts at 7, the value decoding falls back to, so untouched entries read back
    // as they were set.
    for (auto &e : f.List)
        e.Period = 7;
    f.List[1] = code(1, 6, 7, 5, "123E5", "AB", 0x33);
    f.List[9] = code(1, 0, 7, 2, "9A");
    // Entry 50 uses the most tones (40) and the longest name (8) a call-list slot takes; entry 100
    // is explicitly unused.
    f.List[50] = code(1, 13, 10, 40, "0123456789ABCDEF0123456789ABCDEF01234567", "EIGHTCHR", 1);
    f.List[100] = code(0, 0, 7, 0, "", "", 0);
    // PttId[1] holds the 24-tone maximum of a PTT-ID slot. Info[3] below holds the 12-tone maximum
    // and the 6-character name of an info slot.
    f.PttId[1] = code(0, 2, 5, 24, "0123456789AB0123456789AB");
    f.PttId[2] = code(0, 1, 7, 3, "12E");
    f.DecodeResponse = 1;
    f.Standard = 3;
    f.Period = 8;
    f.OwnId = "12345";
    f.OwnIdLen = 5;
    f.Setting4 = 2;
    f.Setting6 = 3;
    f.Setting7 = 4;
    f.Setting5 = 5;
    f.FirstDelay = 6;
    f.SideTone = 1;
    f.PauseCode = 0xC;
    f.PauseTime = 7;
    f.DecodeTime = 8;
    f.Info[1] = info(1, 2, 3, "123", "HELLO");
    f.Info[2] = info(2, 0, 4, "1234", "");
    f.Info[3] = info(5, 3, 12, "ABCDEF012345", "SIXCHR");
    return f;
}

// Normalizes the own ID and every code and name text, so EXPECT_EQ compares sets after their texts
// are brought to one form.
FiveToneSet normalized(FiveToneSet f)
{
    Normalize(f.OwnId);
    for (auto &e : f.List) {
        Normalize(e.Code);
        Normalize(e.Name);
    }
    for (auto &p : f.PttId) {
        Normalize(p.Code);
        Normalize(p.Name);
    }
    for (auto &i : f.Info) {
        Normalize(i.Code);
        Normalize(i.Name);
    }
    return f;
}

} // namespace

TEST(FiveToneCodec, GoldenBytes)
{
    auto img = NewImage();
    ImageProblems problems;
    FiveToneSet f = sampleFiveTone();
    f.PttId[2].Code = "12"; // filled up with the repeat tone
    f.PttId[2].Period = 11; // outside 3..10: sent as 7
    SetCommDataBy5Tone(*img, f, problems);
    EXPECT_TRUE(problems.empty());

    // Call list: entry k at 0xE680 + 32 (k - 1).
    EXPECT_EQ(BytesAt(*img, 0xE680, 32),
              (Bytes{6, 7, 5, 0x12, 0x3E, 0x5E} + Repeat(0xFF, 17) + Bytes{0x33, 'A', 'B'} + Repeat(0, 6)));
    EXPECT_EQ(BytesAt(*img, 0xE680 + 32 * 8, 32),
              (Bytes{0, 7, 2, 0x9A} + Repeat(0xFF, 19) + Bytes{0} + Repeat(0, 8)));
    EXPECT_EQ(BytesAt(*img, 0xE680 + 32 * 49, 32),
              (Bytes{13, 10, 40, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB,
                     0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 1, 'E', 'I', 'G', 'H', 'T', 'C', 'H', 'R'}));
    // Entry 100 at 0xF2E0 is written though unused: period 7, no length, no tones, blank name.
    EXPECT_EQ(BytesAt(*img, 0xF2E0, 32), (Bytes{0, 7, 0} + Repeat(0xFF, 20) + Repeat(0, 9)));
    // The 0x80 bytes between the list's end at 0xF2FF and the bitmap stay erased.
    EXPECT_EQ(BytesAt(*img, 0xF300, 0x80), Repeat(0xFF, 0x80));

    // Bitmap: entries 1, 9 and 50 in use.
    EXPECT_EQ(BytesAt(*img, 0xF380, 16),
              (Bytes{0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD} + Repeat(0xFF, 9)));

    // PTT-ID codes: 24 tones fill bytes 3..14.
    EXPECT_EQ(BytesAt(*img, 0xF400, 16),
              (Bytes{2, 5, 24, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xFF}));
    // The code "12" is extended to its CodeLen of 3 with 0x0E, and the free nibble also takes
    // 0x0E, giving 0x12, 0xEE.
    EXPECT_EQ(BytesAt(*img, 0xF410, 16), (Bytes{1, 7, 3, 0x12, 0xEE} + Repeat(0xFF, 11)));

    // Settings and own ID.
    EXPECT_EQ(BytesAt(*img, 0xF440, 0x15),
              (Bytes{1, 3, 8, 1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF, 2, 3, 4, 15, 6, 1, 0xFF, 0x0C, 7, 8}));

    // Info codes: an odd last tone alone in the low nibble, the text from byte 10.
    EXPECT_EQ(BytesAt(*img, 0xF480, 16),
              (Bytes{1, 2, 3, 0x12, 0x03} + Repeat(0xFF, 5) + Bytes{'H', 'E', 'L', 'L', 'O', 0}));
    EXPECT_EQ(BytesAt(*img, 0xF490, 16), (Bytes{2, 0, 4, 0x12, 0x34} + Repeat(0xFF, 5) + Repeat(0, 6)));
    EXPECT_EQ(BytesAt(*img, 0xF4A0, 16),
              (Bytes{5, 3, 12, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0xFF, 'S', 'I', 'X', 'C', 'H', 'R'}));
    // The last info slot, never set, ends at kLast: zero function, response and length, erased
    // tones, blank text.
    EXPECT_EQ(BytesAt(*img, 0xF4F0, 16), (Bytes{0, 0, 0} + Repeat(0xFF, 7) + Repeat(0, 6)));
}

// A shorter own ID is zero-filled to five digits on write, so it reads back as five digits with
// OwnIdLen 5 rather than as it was set.
TEST(FiveToneCodec, ShortOwnIdIsFilledWithZeros)
{
    FiveToneSet f;
    f.OwnId = "123";
    f.OwnIdLen = 3;
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy5Tone(*img, f, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(BytesAt(*img, 0xF443, 5), (Bytes{1, 2, 3, 0, 0}));
    FiveToneSet back;
    GetCommDataBy5Tone(*img, back);
    EXPECT_EQ(back.OwnId.trimmedBytes(), "12300");
    EXPECT_EQ(back.OwnIdLen, 5);
}

TEST(FiveToneCodec, RoundTrip)
{
    FiveToneSet doc = sampleFiveTone();
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy5Tone(*img, doc, problems);
    ASSERT_TRUE(problems.empty());

    // The image holds neither the unused fields nor the names and Aux of
    // PTT-ID codes; everything else comes from the image.
    FiveToneSet back;
    // Assigned to both sides so only fields taken from the image can differ.
    back.Unused1 = doc.Unused1 = 9;
    back.Unused2 = doc.Unused2 = 8;
    back.LastFunctionTone = doc.LastFunctionTone = 7;
    doc.PttId[1].Name = "KEPT";
    back.PttId[1].Name = doc.PttId[1].Name;
    GetCommDataBy5Tone(*img, back);
    EXPECT_EQ(normalized(back), normalized(doc));
    EXPECT_EQ(back.Info[1].Code.trimmedBytes(), "123");
    EXPECT_EQ(back.Info[3].Name.trimmedBytes(), "SIXCHR");
}

// Patches bytes after a valid write to check how decoding treats lengths, periods and the offset
// Setting5 byte.
TEST(FiveToneCodec, DecodesLengthPeriodAndSettingBytes)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy5Tone(*img, sampleFiveTone(), problems);
    (*img)[0xE680 + 32 * 8 + 2] = 0x00;  // entry 9: no tones
    (*img)[0xE680 + 32 * 49 + 2] = 0xFF; // entry 50: erased length
    (*img)[0xE681] = 2;                  // entry 1: period outside 3..10
    (*img)[0xF401] = 0xFF;
    (*img)[0xF44E] = 9; // below the offset of 10
    FiveToneSet f;
    // These are preset on entry 9 to show that an entry decoding with no tones keeps its Name and
    // Aux.
    f.List[9].Name = "OLDNAME";
    f.List[9].Aux = 4;
    GetCommDataBy5Tone(*img, f);
    EXPECT_EQ(f.List[1].Period, 7);
    EXPECT_EQ(f.List[1].Code.trimmedBytes(), "123E5");
    EXPECT_EQ(f.List[1].InUse, 1);
    // A zero length and an erased length both yield an unused, empty entry, although the bitmap
    // marks both entries in use.
    for (int k : {9, 50}) {
        EXPECT_EQ(f.List[k].InUse, 0) << k;
        EXPECT_EQ(f.List[k].CodeLen, 0) << k;
        EXPECT_TRUE(f.List[k].Code.isEmpty()) << k;
    }
    EXPECT_EQ(f.List[9].Name.trimmedBytes(), "OLDNAME");
    EXPECT_EQ(f.List[9].Aux, 4);
    // A PTT-ID period of 0xFF also falls back to 7.
    EXPECT_EQ(f.PttId[1].Period, 7);
    // Byte 9 minus the offset would be negative, so Setting5 decodes as 0.
    EXPECT_EQ(f.Setting5, 0);
}

// Starts from the sample so each field is seen replaced. An erased own ID gives length 0 and no
// text, unlike the zero-filled short ID above.
TEST(FiveToneCodec, ErasedImageDecodesToAnEmptyList)
{
    auto img = NewImage(0xFF);
    FiveToneSet f = sampleFiveTone();
    GetCommDataBy5Tone(*img, f);
    for (const auto &e : f.List) {
        EXPECT_EQ(e.InUse, 0);
        EXPECT_EQ(e.Period, 7);
        EXPECT_TRUE(e.Code.isEmpty());
    }
    for (const auto &p : f.PttId) {
        EXPECT_EQ(p.CodeLen, 0);
        EXPECT_TRUE(p.Code.isEmpty());
    }
    for (const auto &i : f.Info) {
        EXPECT_EQ(i.Function, 0);
        EXPECT_EQ(i.CodeLen, 0);
        EXPECT_TRUE(i.Code.isEmpty());
        EXPECT_TRUE(i.Name.isEmpty());
    }
    EXPECT_EQ(f.OwnIdLen, 0);
    EXPECT_TRUE(f.OwnId.isEmpty());

    // What an erased radio gives is written back without a problem.
    auto out = NewImage();
    ImageProblems problems;
    SetCommDataBy5Tone(*out, f, problems);
    EXPECT_TRUE(problems.empty());
}

// Random decodes must keep InUse in step with CodeLen. Writing onto another random image may
// report problems, but only for the listed fields.
TEST(FiveToneCodec, RandomImagesDecodeAndEncodeInsideTheRegion)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        auto img = seed % 2 ? RandomImage(seed) : MixedImage(seed);
        FiveToneSet f;
        GetCommDataBy5Tone(*img, f);
        for (const auto &e : f.List)
            ASSERT_EQ(e.InUse, e.CodeLen > 0 ? 1 : 0);
        auto out = RandomImage(seed + 100);
        auto before = std::make_unique<CommImage>(*out);
        ImageProblems problems;
        SetCommDataBy5Tone(*out, f, problems);
        ExpectOnlyRegionChanged(*before, *out, kFirst, kLast);
        // Codes longer than their slots are the only things a random image
        // can hold that cannot be written back.
        for (const auto &p : problems)
            EXPECT_TRUE(p.field == "List.CodeLen" || p.field == "PttId.CodeLen" || p.field == "Info.CodeLen" ||
                        p.field == "List.Name" || p.field == "Info.Name")
                << p.field;
    }
}

TEST(FiveToneCodec, EntriesWithoutCodeAreNotSentAsInUse)
{
    // A new document marks every entry in use, codes empty: the radio must
    // read back what it was told.
    FiveToneSet f = sampleFiveTone();
    for (auto &e : f.List)
        e.InUse = 1;
    // Entry 100 is in use yet has no tones.
    f.List[100] = code(1, 0, 7, 0, "");
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataBy5Tone(*img, f, problems);
    ASSERT_TRUE(problems.empty());
    // Only entries 1, 9 and 50 have tones, so the 13 bytes covering all 100 entries show only
    // those, as in the golden test.
    EXPECT_EQ(BytesAt(*img, 0xF380, 13), (Bytes{0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD} + Repeat(0xFF, 6)));

    // Copied from f, so every InUse starts at 1 and the decode must clear it where there are no
    // tones.
    FiveToneSet back = f;
    GetCommDataBy5Tone(*img, back);
    for (int k = 1; k <= 100; ++k)
        EXPECT_EQ(back.List[k].InUse, (k == 1 || k == 9 || k == 50) ? 1 : 0) << k;
}

// Each case breaks one field. Exactly one problem names it, with the entry index as written and
// the rejected text, and the field's bytes stay erased while the rest of the record is written.
TEST(FiveToneCodec, ProblemsAreReportedAndNothingSpills)
{
    struct Case { void (*change)(FiveToneSet &); ImageProblem expected; std::size_t address; Bytes bytes; };
    // A call-list entry over 40 tones or with a non-tone keeps Standard and Period (0, 7) but gets
    // an erased length and tones. InUse 2 leaves entry 2's bitmap bit set beside entry 1's clear
    // one. A name containing "中" erases the 8 name bytes at offset 24.
    const Case cases[] = {
        {[](FiveToneSet &f) { f.List[3] = code(1, 0, 7, 41, "1"); }, Problem("5Tone", 3, "List.CodeLen", "41"),
         0xE680 + 64, {0, 7, 0xFF, 0xFF}},
        {[](FiveToneSet &f) { f.List[4] = code(1, 0, 7, 3, "12G"); }, Problem("5Tone", 4, "List.Code", "12G"),
         0xE680 + 96, {0, 7, 0xFF, 0xFF}},
        {[](FiveToneSet &f) { f.List[2].InUse = 2; }, Problem("5Tone", 2, "List.InUse", "2"), 0xF380, {0xFE}},
        // The own-ID word left in a code is not a tone.
        {[](FiveToneSet &f) { f.List[6] = code(1, 0, 7, 11, "12345SelfID"); },
         Problem("5Tone", 6, "List.Code", "12345SelfID"), 0xE680 + 160, {0, 7, 0xFF, 0xFF}},
        {[](FiveToneSet &f) { f.List[5].Name = "中A"; }, Problem("5Tone", 5, "List.Name", "中A"),
         0xE680 + 128 + 24, Repeat(0xFF, 8)},
        {[](FiveToneSet &f) { f.PttId[1].CodeLen = 25; }, Problem("5Tone", 1, "PttId.CodeLen", "25"), 0xF400,
         {2, 5, 0xFF, 0xFF, 0xFF}},
        {[](FiveToneSet &f) { f.PttId[2].Code = "1Z"; }, Problem("5Tone", 2, "PttId.Code", "1Z"), 0xF412,
         {0xFF, 0xFF}},
        {[](FiveToneSet &f) { f.Info[2].CodeLen = 13; }, Problem("5Tone", 2, "Info.CodeLen", "13"), 0xF492,
         Repeat(0xFF, 8)},
        {[](FiveToneSet &f) { f.Info[4].Name = "中"; }, Problem("5Tone", 4, "Info.Name", "中"), 0xF4BA,
         Repeat(0xFF, 6)},
        {[](FiveToneSet &f) { f.Setting5 = 246; }, Problem("5Tone", 0, "Setting5", "246"), 0xF44D, {4, 0xFF, 6}},
        {[](FiveToneSet &f) { f.FirstDelay = 300; }, Problem("5Tone", 0, "FirstDelay", "300"), 0xF44F, {0xFF, 1}},
        {[](FiveToneSet &f) { f.DecodeTime = -1; }, Problem("5Tone", 0, "DecodeTime", "-1"), 0xF454, {0xFF}},
        {[](FiveToneSet &f) { f.OwnId = "12a45"; }, Problem("5Tone", 0, "OwnId", "12a45"), 0xF443,
         {0, 0, 0, 0, 0}},
    };
    // In the later cases, a PTT-ID length over 24 erases the length and tones but keeps Standard
    // and Period. Info over 12 tones erases from its length byte through byte 9. An info name with
    // "中" erases its 6 text bytes. Setting5 246 would store 256, so 0xF44E is erased between
    // Setting7 and FirstDelay. A non-digit own ID writes five zeros.
    for (const auto &c : cases) {
        FiveToneSet f = sampleFiveTone();
        c.change(f);
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataBy5Tone(*img, f, problems);
        ASSERT_EQ(problems.size(), 1u) << c.expected.field;
        EXPECT_EQ(problems[0], c.expected);
        EXPECT_EQ(BytesAt(*img, c.address, c.bytes.size()), c.bytes) << c.expected.field;
    }
}
