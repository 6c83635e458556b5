/*
 * Checks the MDC codec. SetCommDataByMDC writes an MdcSet into 0xF580..0xFC88 and reports rejected
 * fields; GetCommDataByMDC replaces a whole MdcSet from those bytes. The region holds
 * nibble-packed PTT-ID maps, 8-byte parameter rows from 0xF588, 8-byte PTT-ID rows from 0xF5B0, an
 * ID bitmap at 0xF5D8, 16-byte ID entries from 0xF5F0 and settings at 0xFC80. IDs are stored as
 * BCD, while LocalId, GroupId and the other 16-bit words are binary.
 */
#include "core/image/Codecs.h"
#include "signalling_helpers.h"

#include <gtest/gtest.h>

using namespace sigtest;

namespace {

constexpr std::size_t kFirst = 0xF580;
constexpr std::size_t kLast = 0xFC88;

// Sets boundary values: ParamRows[4] uses Id 9999 and Param5 226, PttIdRows[1] uses Value2 65534,
// and Ids[99] is the last entry, with Enabled 0. Every ID name starts as eight spaces.
MdcSet sampleMdc()
{
    MdcSet m;
    m.PttIdMap[0] = {3, 4};
    m.PttIdMap[1] = {0, 1};
    m.PttIdMap[4] = {4, 4};
    m.ParamRows[0] = {1, 0, 1205, 1, 2, 3, 4, 0};
    m.ParamRows[1] = {0, 1, 7, 0, 0, 0, 0, 11};
    m.ParamRows[4] = {1, 1, 9999, 255, 0, 0, 255, 226};
    MdcPttIdRow all{1000, 600, 1, 1, 1, 1, 1, 1};
    m.PttIdRows[0] = all;
    m.PttIdRows[1] = {0, 65534, 1, 0, 0, 0, 0, 0}; // Switch1 only
    m.PttIdRows[2] = {0, 0, 0, 0, 1, 0, 0, 0};     // Switch3 only
    for (auto &e : m.Ids)
        e.Name = "        ";
    m.Ids[0] = {1, 1234, 3, "UNIT1"};
    m.Ids[9] = {1, 7, 0, "ABCDEFGH"};
    m.Ids[99] = {0, 9999, 6, "LAST"};
    m.LocalId = 1234;
    m.GroupId = 300;
    m.SyncHeader = 0xF000;
    m.CountryCode = 31;
    m.CarrierTime = 5;
    m.SideTone = 1;
    return m;
}

MdcSet normalized(MdcSet m)
{
    for (auto &e : m.Ids)
        Normalize(e.Name);
    return m;
}

} // namespace

TEST(MdcCodec, GoldenBytes)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByMDC(*img, sampleMdc(), problems);
    EXPECT_TRUE(problems.empty());

    // Each map is one byte, ListNo in the high nibble and PttId in the low, so {3,4} gives 0x34.
    // Unset maps are 0, and the three bytes after the fifth map stay erased.
    EXPECT_EQ(BytesAt(*img, 0xF580, 8), (Bytes{0x34, 0x01, 0x00, 0x00, 0x44, 0xFF, 0xFF, 0xFF}));
    // FlagA is bit 7 and FlagB bit 6 of byte 0, then the ID as BCD (1205 gives 0x12 0x05), then
    // Param1..Param4. Param5 is stored plus 29 (0 gives 0x1D, 11 gives 40).
    EXPECT_EQ(BytesAt(*img, 0xF588, 8), (Bytes{0x80, 0x12, 0x05, 1, 2, 3, 4, 0x1D}));
    EXPECT_EQ(BytesAt(*img, 0xF590, 8), (Bytes{0x40, 0x00, 0x07, 0, 0, 0, 0, 40}));
    EXPECT_EQ(BytesAt(*img, 0xF598, 8), (Bytes{0, 0, 0, 0, 0, 0, 0, 29}));
    // Row 4 shows the limits: ID 9999 gives 0x99 0x99 and Param5 226 gives 255.
    EXPECT_EQ(BytesAt(*img, 0xF5A8, 8), (Bytes{0xC0, 0x99, 0x99, 255, 0, 0, 255, 255}));

    // Value1 and Value2 are big-endian (1000 gives 0x03E8, 600 gives 0x0258). The six switches sit
    // in bits 7..2 of byte 4, followed by 0x0A 0x00 0x20 in every row.
    EXPECT_EQ(BytesAt(*img, 0xF5B0, 8), (Bytes{0x03, 0xE8, 0x02, 0x58, 0xFC, 0x0A, 0x00, 0x20}));
    // Switch1 alone sets bit 3 (0x08); Switch3 alone, in the next row, sets bit 7 (0x80).
    EXPECT_EQ(BytesAt(*img, 0xF5B8, 8), (Bytes{0x00, 0x00, 0xFF, 0xFE, 0x08, 0x0A, 0x00, 0x20}));
    EXPECT_EQ(BytesAt(*img, 0xF5C0, 8), (Bytes{0x00, 0x00, 0x00, 0x00, 0x80, 0x0A, 0x00, 0x20}));

    // In-use bitmap of the ID list: entries 0 and 9.
    EXPECT_EQ(BytesAt(*img, 0xF5D8, 24), (Bytes{0xFE, 0xFD} + Repeat(0xFF, 22)));

    // An ID entry holds the BCD ID, AlertTone, 0xFF, the name zero-padded to 8, and four erased
    // bytes.
    EXPECT_EQ(BytesAt(*img, 0xF5F0, 16),
              (Bytes{0x12, 0x34, 3, 0xFF, 'U', 'N', 'I', 'T', '1', 0, 0, 0} + Repeat(0xFF, 4)));
    EXPECT_EQ(BytesAt(*img, 0xF5F0 + 16 * 9, 16),
              (Bytes{0x00, 0x07, 0, 0xFF, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'} + Repeat(0xFF, 4)));
    // Ids[1] was never set; its eight-space name is stored as eight zero bytes.
    EXPECT_EQ(BytesAt(*img, 0xF600, 16), (Bytes{0, 0, 0, 0xFF} + Repeat(0, 8) + Repeat(0xFF, 4)));
    // Ids[99] is written though disabled. The 100 entries end at 0xFC2F, and the bytes up to the
    // settings stay erased.
    EXPECT_EQ(BytesAt(*img, 0xFC20, 16), (Bytes{0x99, 0x99, 6, 0xFF, 'L', 'A', 'S', 'T', 0, 0, 0, 0} +
                                         Repeat(0xFF, 4)));
    EXPECT_EQ(BytesAt(*img, 0xFC30, 0x50), Repeat(0xFF, 0x50));

    // LocalId 1234 and GroupId 300 are binary big-endian (0x04D2, 0x012C), unlike the BCD IDs.
    // SyncHeader, CountryCode, CarrierTime and SideTone follow.
    EXPECT_EQ(BytesAt(*img, 0xFC80, 10), (Bytes{0x04, 0xD2, 0x01, 0x2C, 0xF0, 0x00, 31, 5, 1, 0xFF}));
}

TEST(MdcCodec, RoundTrip)
{
    MdcSet doc = sampleMdc();
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByMDC(*img, doc, problems);
    ASSERT_TRUE(problems.empty());
    MdcSet back = doc; // replaced as a whole
    // These stale values in back must be overwritten by the decode.
    back.ParamRows[3].Param2 = 77;
    back.Ids[50].Name = "STALE";
    GetCommDataByMDC(*img, back);
    EXPECT_EQ(normalized(back), normalized(doc));
}

// The same two bytes go to five places. IDs decode as BCD and give 0 on any nibble above 9. Value1
// and SyncHeader take the raw word, except that 0xFFFF reads as 0. LocalId becomes 0 above 32767.
TEST(MdcCodec, DecodesIdsAndWords)
{
    struct Case { int b0, b1; Integer id; Long word; Integer signedWord; };
    const Case cases[] = {
        {0x00, 0x07, 7, 7, 7},
        {0x12, 0x05, 1205, 0x1205, 0x1205},
        {0xFF, 0xFF, 0, 0, 0},         // erased
        {0x1A, 0x05, 0, 0x1A05, 0x1A05}, // not decimal
        {0x12, 0xFF, 0, 0x12FF, 0x12FF},
        {0xF0, 0x00, 0, 61440, 0},     // above 32767 in a 16-bit Integer
        {0x80, 0x00, 8000, 32768, 0},
        {0x7F, 0xFF, 0, 32767, 32767},
    };
    for (const auto &c : cases) {
        auto img = NewImage();
        auto put = [&](std::size_t a) {
            (*img)[a] = static_cast<std::uint8_t>(c.b0);
            (*img)[a + 1] = static_cast<std::uint8_t>(c.b1);
        };
        put(0xF589);          // parameter row 0 ID
        put(0xF5F0);          // ID entry 0
        put(0xF5B0);          // PTT-ID row 0 Value1
        put(0xFC80);          // LocalId
        put(0xFC84);          // SyncHeader
        MdcSet m;
        GetCommDataByMDC(*img, m);
        EXPECT_EQ(m.ParamRows[0].Id, c.id) << c.b0 << " " << c.b1;
        EXPECT_EQ(m.Ids[0].Id, c.id);
        EXPECT_EQ(m.PttIdRows[0].Value1, c.word);
        EXPECT_EQ(m.SyncHeader, c.word);
        EXPECT_EQ(m.LocalId, c.signedWord);
    }
}

TEST(MdcCodec, DecodesNibblesFlagsAndOffsets)
{
    auto img = NewImage();
    (*img)[0xF580] = 0x34;
    (*img)[0xF588] = 0x7F; // FlagA clear, FlagB set
    (*img)[0xF58F] = 0x10; // below the offset of 29
    (*img)[0xF5B4] = 0xA7; // bits 7, 5 and 2 (bits 1, 0 ignored)
    (*img)[0xF5D9] = 0xFB; // entry 10 in use
    MdcSet m;
    // The 0x10 in Param5's byte decodes as 16 - 29 = -13.
    GetCommDataByMDC(*img, m);
    EXPECT_EQ(m.PttIdMap[0].ListNo, 3);
    EXPECT_EQ(m.PttIdMap[0].PttId, 4);
    EXPECT_EQ(m.ParamRows[0].FlagA, 0);
    EXPECT_EQ(m.ParamRows[0].FlagB, 1);
    EXPECT_EQ(m.ParamRows[0].Param5, -13);
    const MdcPttIdRow &r = m.PttIdRows[0];
    // 0xA7 is 10100111: Switch3..Switch6 are bits 7..4, and Switch1 and Switch2 are bits 3 and 2.
    EXPECT_EQ((std::vector<int>{r.Switch3, r.Switch4, r.Switch5, r.Switch6, r.Switch1, r.Switch2}),
              (std::vector<int>{1, 0, 1, 0, 0, 1}));
    // 0xFB clears only bit 2 of the second bitmap byte, so entry 10 is the only one enabled.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(m.Ids[i].Enabled, i == 10 ? 1 : 0) << i;
}

// The erased image resets the sample to zeros and empty names, and the result writes back with no
// problem. Random decodes must re-encode inside the region only and decode again unchanged.
TEST(MdcCodec, ErasedAndRandomImages)
{
    auto erased = NewImage(0xFF);
    MdcSet m = sampleMdc();
    GetCommDataByMDC(*erased, m);
    EXPECT_EQ(m.LocalId, 0);
    EXPECT_EQ(m.GroupId, 0);
    EXPECT_EQ(m.SyncHeader, 0);
    EXPECT_EQ(m.ParamRows[0].Id, 0);
    EXPECT_EQ(m.PttIdRows[0].Value1, 0);
    for (const auto &e : m.Ids) {
        EXPECT_EQ(e.Enabled, 0);
        EXPECT_EQ(e.Id, 0);
        EXPECT_TRUE(e.Name.isEmpty());
    }
    auto out = NewImage();
    ImageProblems problems;
    SetCommDataByMDC(*out, m, problems);
    EXPECT_TRUE(problems.empty());

    for (unsigned seed = 1; seed <= 10; ++seed) {
        auto img = seed % 2 ? RandomImage(seed) : MixedImage(seed);
        MdcSet d;
        GetCommDataByMDC(*img, d);
        auto target = RandomImage(seed + 100);
        auto before = std::make_unique<CommImage>(*target);
        // problems is reused from the erased write and across seeds, so it stays empty only while
        // no write reports anything.
        SetCommDataByMDC(*target, d, problems);
        EXPECT_TRUE(problems.empty()) << seed;
        ExpectOnlyRegionChanged(*before, *target, kFirst, kLast);
        MdcSet again;
        GetCommDataByMDC(*target, again);
        EXPECT_EQ(normalized(again), normalized(d)) << seed;
    }
}

// Each case breaks one field. One problem names it with the 1-based index, and the field's bytes
// are erased while neighbours keep their values. ListNo 16 erases map 2 between 0x01 and 0x00. A
// bad flag erases the whole flag byte, Id 10000 its two BCD bytes, and Param5 outside -29..226 its
// one byte. Switch5 -1 erases the whole switch byte, and Enabled 2 leaves entry 8's bit set.
TEST(MdcCodec, ProblemsAreReportedAndNothingSpills)
{
    struct Case { void (*change)(MdcSet &); ImageProblem expected; std::size_t address; Bytes bytes; };
    const Case cases[] = {
        {[](MdcSet &m) { m.PttIdMap[2] = {16, 0}; }, Problem("MDC", 3, "PttIdMap.ListNo", "16"), 0xF581,
         {0x01, 0xFF, 0x00}},
        {[](MdcSet &m) { m.PttIdMap[3] = {1, 20}; }, Problem("MDC", 4, "PttIdMap.PttId", "20"), 0xF583,
         {0xFF, 0x44}},
        {[](MdcSet &m) { m.ParamRows[2].FlagA = 2; }, Problem("MDC", 3, "ParamRows.FlagA", "2"), 0xF598, {0xFF, 0, 0}},
        {[](MdcSet &m) { m.ParamRows[2].Id = 10000; }, Problem("MDC", 3, "ParamRows.Id", "10000"), 0xF598,
         {0, 0xFF, 0xFF, 0}},
        {[](MdcSet &m) { m.ParamRows[3].Param1 = 256; }, Problem("MDC", 4, "ParamRows.Param1", "256"), 0xF5A3, {0xFF, 0}},
        {[](MdcSet &m) { m.ParamRows[3].Param5 = 227; }, Problem("MDC", 4, "ParamRows.Param5", "227"), 0xF5A7, {0xFF}},
        {[](MdcSet &m) { m.ParamRows[3].Param5 = -30; }, Problem("MDC", 4, "ParamRows.Param5", "-30"), 0xF5A7, {0xFF}},
        {[](MdcSet &m) { m.PttIdRows[3].Value1 = 65536; }, Problem("MDC", 4, "PttIdRows.Value1", "65536"), 0xF5C8,
         {0xFF, 0xFF, 0, 0}},
        {[](MdcSet &m) { m.PttIdRows[3].Switch5 = -1; }, Problem("MDC", 4, "PttIdRows.Switch5", "-1"), 0xF5CC,
         {0xFF, 0x0A}},
        {[](MdcSet &m) { m.Ids[5].Id = -1; }, Problem("MDC", 6, "Ids.Id", "-1"), 0xF640, {0xFF, 0xFF, 0}},
        {[](MdcSet &m) { m.Ids[5].AlertTone = 300; }, Problem("MDC", 6, "Ids.AlertTone", "300"), 0xF640, {0, 0, 0xFF}},
        {[](MdcSet &m) { m.Ids[8].Enabled = 2; }, Problem("MDC", 9, "Ids.Enabled", "2"), 0xF5D9, {0xFD}},
        {[](MdcSet &m) { m.LocalId = -1; }, Problem("MDC", 0, "LocalId", "-1"), 0xFC80,
         {0xFF, 0xFF, 0x01, 0x2C}},
        {[](MdcSet &m) { m.SyncHeader = 70000; }, Problem("MDC", 0, "SyncHeader", "70000"), 0xFC84, {0xFF, 0xFF, 31}},
        {[](MdcSet &m) { m.CarrierTime = 256; }, Problem("MDC", 0, "CarrierTime", "256"), 0xFC86,
         {31, 0xFF, 1}},
    };
    for (const auto &c : cases) {
        MdcSet m = sampleMdc();
        c.change(m);
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataByMDC(*img, m, problems);
        ASSERT_EQ(problems.size(), 1u) << c.expected.field;
        EXPECT_EQ(problems[0], c.expected);
        EXPECT_EQ(BytesAt(*img, c.address, c.bytes.size()), c.bytes) << c.expected.field;
    }
}
