/*
 * Checks the encoder and decoder of two image blocks against literal bytes: the ten alert records
 * at 0xFD00 and the APRS settings at 0xFE00. Each block has a golden-bytes test and a round trip.
 * Each also decodes erased and random images, then re-encodes them, and the re-encode may change
 * only that block's own address range. Last come single-field errors, each of which must raise
 * exactly one problem and leave that field's bytes unwritten.
 */
#include "core/image/Codecs.h"
#include "signalling_helpers.h"

#include <gtest/gtest.h>

using namespace sigtest;

namespace {

using AlertTable = VbArray<AlertRec, 0, 9>;

AlertTable sampleAlerts()
{
    AlertTable t;
    // Enabled, Mode, IdType, IdEntry, AlarmTime, TxTime, RxTime, Cycle, ChannelMode, Zone, Channel
    t[0] = {1, 1, 2, 12, 0, 2, 4, 3, 1, 9, 63};
    // Record 4 is disabled and holds the largest times the encoder accepts, 254, since a time of
    // 255 is reported as a problem below.
    t[4] = {0, 2, 0, 100, 254, 254, 254, 255, 0, 0, 0};
    // Zone 255 is written as 0xFF but decodes back as 0.
    t[9] = {1, 0, 3, 0, 9, 8, 7, 0, 1, 255, 0};
    return t;
}

AprsInfo sampleAprs()
{
    AprsInfo a;
    a.MyCall = "AB12";
    a.MySsid = 9;
    a.DestCall = "APRS";
    a.DestSsid = 0;
    a.PreCarrier = 3;
    a.PostDelay = 4;
    a.Path[0] = {"WIDE1", 1};
    a.Path[5] = {"WIDE2", 2};
    a.Path[7] = {"", 15};
    return a;
}

AprsInfo normalized(AprsInfo a)
{
    Normalize(a.MyCall);
    Normalize(a.DestCall);
    for (auto &p : a.Path)
        Normalize(p.Call);
    return a;
}

} // namespace

TEST(AlertCodec, GoldenBytes)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByAlert(*img, sampleAlerts(), problems);
    EXPECT_TRUE(problems.empty());
    // The enable bitmap holds one bit per record, set when the record is disabled: records 0 and 9
    // clear bit 0 of the first byte (0xFE) and bit 1 of the second (0xFD).
    EXPECT_EQ(BytesAt(*img, 0xFD00, 8), (Bytes{0xFE, 0xFD} + Repeat(0xFF, 6)));
    // Records are 16 bytes each from 0xFD08, in this order: Cycle, ChannelMode, RxTime+1,
    // TxTime+1, AlarmTime+1, IdEntry, IdType, Mode, six 0xFF bytes, then Channel and Zone.
    EXPECT_EQ(BytesAt(*img, 0xFD08, 16),
              (Bytes{3, 1, 5, 3, 1, 12, 2, 1} + Repeat(0xFF, 6) + Bytes{63, 9}));
    EXPECT_EQ(BytesAt(*img, 0xFD18, 16), (Bytes{0, 0, 1, 1, 1, 0, 0, 0} + Repeat(0xFF, 6) + Bytes{0, 0}));
    // Record 4 at 0xFD48: times of 254 are stored as 255, and Cycle 255 is stored as is.
    EXPECT_EQ(BytesAt(*img, 0xFD48, 16),
              (Bytes{255, 0, 255, 255, 255, 100, 0, 2} + Repeat(0xFF, 6) + Bytes{0, 0}));
    // Record 9: times 7, 8 and 9 are stored as 8, 9 and 10, and zone 255 becomes 0xFF.
    EXPECT_EQ(BytesAt(*img, 0xFD98, 16), (Bytes{0, 1, 8, 9, 10, 0, 3, 0} + Repeat(0xFF, 6) + Bytes{0, 0xFF}));
    // The bytes just past record 9 stay 0xFF.
    EXPECT_EQ(BytesAt(*img, 0xFDA8, 8), Repeat(0xFF, 8));
}

TEST(AlertCodec, RoundTripReadsANoneZoneAsZero)
{
    AlertTable doc = sampleAlerts();
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByAlert(*img, doc, problems);
    ASSERT_TRUE(problems.empty());
    AlertTable back = doc;
    back[2].IdEntry = 5; // replaced as a whole
    GetCommDataByAlert(*img, back);
    // The decoder maps a stored 0xFF zone to 0, so the expectation is adjusted before comparing.
    doc[9].Zone = 0;
    EXPECT_EQ(back, doc);
}

TEST(AlertCodec, ErasedZeroAndRandomImages)
{
    // The time bytes zeroed below also cover a stored 0, which the expectations show decoding to a
    // time of 0 rather than -1.
    auto img = NewImage(0xFF);
    for (std::size_t a = 0xFD08; a < 0xFDA8; a += 16)
        for (std::size_t b = 2; b <= 4; ++b)
            (*img)[a + b] = 0x00; // value - 1 of a stored 0
    // Starting from the sample table shows that decoding overwrites its nonzero values.
    AlertTable t = sampleAlerts();
    GetCommDataByAlert(*img, t);
    // Erased bitmap bits read as disabled, and the 0xFF zone and channel bytes read as 0, while
    // Mode keeps the raw 0xFF as 255.
    for (const auto &r : t) {
        EXPECT_EQ(r.Enabled, 0);
        EXPECT_EQ(r.AlarmTime, 0);
        EXPECT_EQ(r.TxTime, 0);
        EXPECT_EQ(r.RxTime, 0);
        EXPECT_EQ(r.Zone, 0);
        EXPECT_EQ(r.Channel, 0);
        EXPECT_EQ(r.Mode, 255);
    }

    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Odd seeds decode a fully random image and even seeds a mixed one; whatever the decoder
        // yields must re-encode without problems.
        auto src = seed % 2 ? RandomImage(seed) : MixedImage(seed);
        AlertTable d;
        GetCommDataByAlert(*src, d);
        auto out = RandomImage(seed + 100);
        auto before = std::make_unique<CommImage>(*out);
        ImageProblems problems;
        SetCommDataByAlert(*out, d, problems);
        EXPECT_TRUE(problems.empty()) << seed;
        // 0xFDA7 is the last byte of record 9 (0xFD98 + 15), so the bitmap and all ten records may
        // change but nothing past them.
        ExpectOnlyRegionChanged(*before, *out, 0xFD00, 0xFDA7);
    }
}

TEST(AlertCodec, ProblemsAreReportedAndNothingSpills)
{
    // Each case changes one field and names the expected problem, with entries counted from 1
    // (t[1] is entry 2), plus the bytes around that field.
    struct Case { void (*change)(AlertTable &); ImageProblem expected; std::size_t address; Bytes bytes; };
    // In the time cases the rejected byte keeps the 0xFF of the fresh image while its neighbours
    // are written; an Enabled of 2 leaves the bitmap as in the golden test.
    const Case cases[] = {
        {[](AlertTable &t) { t[1].AlarmTime = 255; }, Problem("Alert", 2, "AlarmTime", "255"), 0xFD1B,
         {1, 0xFF, 0}},
        {[](AlertTable &t) { t[3].RxTime = 255; }, Problem("Alert", 4, "RxTime", "255"), 0xFD39,
         {0, 0xFF, 1}},
        {[](AlertTable &t) { t[8].Enabled = 2; }, Problem("Alert", 9, "Enabled", "2"), 0xFD00, {0xFE, 0xFD}},
    };
    for (const auto &c : cases) {
        AlertTable t = sampleAlerts();
        c.change(t);
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataByAlert(*img, t, problems);
        ASSERT_EQ(problems.size(), 1u) << c.expected.field;
        EXPECT_EQ(problems[0], c.expected);
        EXPECT_EQ(BytesAt(*img, c.address, c.bytes.size()), c.bytes) << c.expected.field;
    }
}

TEST(AprsCodec, GoldenBytes)
{
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByAprs(*img, sampleAprs(), problems);
    EXPECT_TRUE(problems.empty());
    // Calls are padded with spaces to six bytes.
    Bytes blanks = Repeat(0x20, 6);
    // MyCall starts at 0xFE00, MySsid at 0xFE06, DestCall at 0xFE07, DestSsid at 0xFE0D,
    // PreCarrier at 0xFE0F and PostDelay at 0xFE10.
    EXPECT_EQ(BytesAt(*img, 0xFE00, 0x17),
              (Bytes{'A', 'B', '1', '2', ' ', ' ', 9, 'A', 'P', 'R', 'S', ' ', ' ', 0, 0xFF, 3, 4} +
               Repeat(0xFF, 5) + Bytes{2}));
    // Path entries are eight bytes each from 0xFE17: six call bytes, the SSID, then a 0xFF byte.
    EXPECT_EQ(BytesAt(*img, 0xFE17, 8), (Bytes{'W', 'I', 'D', 'E', '1', ' ', 1, 0xFF}));
    // Unset entries 1–4 and 6 are written as six blanks with SSID 0.
    for (int k : {1, 2, 3, 4, 6})
        EXPECT_EQ(BytesAt(*img, 0xFE17 + 8 * static_cast<std::size_t>(k), 8), (blanks + Bytes{0, 0xFF})) << k;
    EXPECT_EQ(BytesAt(*img, 0xFE17 + 40, 8), (Bytes{'W', 'I', 'D', 'E', '2', ' ', 2, 0xFF}));
    // Entry 7 at 0xFE4F has an empty call, which is still written as blanks, and keeps its SSID of
    // 15.
    EXPECT_EQ(BytesAt(*img, 0xFE4F, 8), (blanks + Bytes{15, 0xFF}));
}

TEST(AprsCodec, RoundTripKeepsTheBlanks)
{
    AprsInfo doc = sampleAprs();
    auto img = NewImage();
    ImageProblems problems;
    SetCommDataByAprs(*img, doc, problems);
    ASSERT_TRUE(problems.empty());
    AprsInfo back = doc;
    back.MySsid = 77; // replaced as a whole
    GetCommDataByAprs(*img, back);
    EXPECT_EQ(normalized(back), normalized(doc));
    // Decoding keeps the padding spaces, so the records are equal only after normalizing.
    EXPECT_EQ(back.MyCall.bytes(), "AB12  ");
}

TEST(AprsCodec, ErasedAndRandomImages)
{
    auto img = NewImage(0xFF);
    (*img)[0xFE07] = 'K';
    (*img)[0xFE08] = 0x00;
    (*img)[0xFE09] = 'X';
    // The DestCall bytes from 0xFE07 hold 'K', a NUL and 'X' before the erased bytes; decoding
    // stops at the NUL, so only "K" comes back.
    AprsInfo a = sampleAprs();
    GetCommDataByAprs(*img, a);
    // All-0xFF call bytes read as empty, and path SSIDs keep the raw 255.
    EXPECT_TRUE(a.MyCall.isEmpty());
    EXPECT_EQ(a.DestCall.trimmedBytes(), "K");
    for (const auto &p : a.Path) {
        EXPECT_TRUE(p.Call.isEmpty());
        EXPECT_EQ(p.Ssid, 255);
    }

    for (unsigned seed = 1; seed <= 10; ++seed) {
        auto src = seed % 2 ? RandomImage(seed) : MixedImage(seed);
        AprsInfo d;
        GetCommDataByAprs(*src, d);
        auto out = RandomImage(seed + 100);
        auto before = std::make_unique<CommImage>(*out);
        ImageProblems problems;
        SetCommDataByAprs(*out, d, problems);
        // The range ends at 0xFE55, below the last path entry's final byte 0xFE56, so that byte is
        // never written.
        ExpectOnlyRegionChanged(*before, *out, 0xFE00, 0xFE55);
        // Random bytes may form calls the encoder rejects, but every numeric field decoded from
        // them must be accepted.
        for (const auto &p : problems)
            EXPECT_TRUE(p.field == "MyCall" || p.field == "DestCall" || p.field == "Path.Call") << p.field;
    }
}

TEST(AprsCodec, ProblemsAreReportedAndNothingSpills)
{
    struct Case { void (*change)(AprsInfo &); ImageProblem expected; std::size_t address; Bytes bytes; };
    // Each rejected field's byte stays 0xFF while its neighbours are written: MySsid at 0xFE06,
    // PostDelay at 0xFE10, and the SSID of path entry 4 at 0xFE35. A rejected MyCall leaves all
    // six of its bytes erased, while MySsid 9 still follows them.
    const Case cases[] = {
        {[](AprsInfo &a) { a.MySsid = 256; }, Problem("APRS", 0, "MySsid", "256"), 0xFE05, {' ', 0xFF, 'A'}},
        {[](AprsInfo &a) { a.PostDelay = -1; }, Problem("APRS", 0, "PostDelay", "-1"), 0xFE0F, {3, 0xFF, 0xFF}},
        {[](AprsInfo &a) { a.Path[3].Ssid = 300; }, Problem("APRS", 4, "Path.Ssid", "300"), 0xFE34,
         {' ', 0xFF, 0xFF, ' '}},
        {[](AprsInfo &a) { a.MyCall = "中国"; }, Problem("APRS", 0, "MyCall", "中国"), 0xFE00,
         Repeat(0xFF, 6) + Bytes{9}},
    };
    for (const auto &c : cases) {
        AprsInfo a = sampleAprs();
        c.change(a);
        auto img = NewImage();
        ImageProblems problems;
        SetCommDataByAprs(*img, a, problems);
        ASSERT_EQ(problems.size(), 1u) << c.expected.field;
        EXPECT_EQ(problems[0], c.expected);
        EXPECT_EQ(BytesAt(*img, c.address, c.bytes.size()), c.bytes) << c.expected.field;
    }
}
