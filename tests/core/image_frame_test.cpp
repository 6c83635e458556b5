/*
 * Tests the whole-image frame over the global document. SetAllCommData writes gDocHead, gFreData
 * and the area and GPS state into gCommData and returns problems. GetAllCommData decodes gCommData
 * back into those globals and posts one whole-document notice. DecodeImage and the four-argument
 * ValidateForWrite do the same work on records passed in. The fixture saves and restores every
 * global it touches, and ownProblems keeps only the pages this frame owns, so problems from the
 * signalling pages are not counted here.
 */
#include "core/platform/VbNumber.h"
#include "core/document/DocNotices.h"
#include "core/freq/Freq.h"
#include "core/image/CommFrame.h"
#include "core/image/ImageLayout.h"
#include "core/image/Validate.h"
#include "core/model/Globals.h"
#include "image_codec_helpers.h"

#include "tests/common/SampleDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

namespace {

// Saves and restores the global document around each test, and starts
// each with the area flag and GPS option clear whatever ran before.
class ImageFrame : public ::testing::Test {
protected:
    // Copies each global before the test, then clears gAreaFlag and gGpsOption so no earlier
    // test's state leaks in.
    void SetUp() override
    {
        savedHead_ = std::make_unique<DocHeadRecord>(gDocHead);
        savedChannels_ = std::make_unique<ChannelTable>(gFreData);
        savedImage_ = std::make_unique<CommImage>(gCommData);
        savedFlag_ = gAreaFlag;
        savedGps_ = gGpsOption;
        savedBand_ = gBandText;
        gAreaFlag = 0;
        gGpsOption = 0;
    }
    // Puts back the same set of globals, calling ApplyBandMode only after all of them are
    // restored.
    void TearDown() override
    {
        gDocHead = *savedHead_;
        gFreData = *savedChannels_;
        gCommData = *savedImage_;
        gAreaFlag = savedFlag_;
        gGpsOption = savedGps_;
        gBandText = savedBand_;
        ApplyBandMode();
    }

private:
    std::unique_ptr<DocHeadRecord> savedHead_;
    std::unique_ptr<ChannelTable> savedChannels_;
    std::unique_ptr<CommImage> savedImage_;
    int savedFlag_ = 0, savedGps_ = 0;
    std::string savedBand_;
};

// Problem pages the frame itself checks; ownProblems drops any other page.
const std::set<std::string> kOwnPages = {"Channel", "Zone", "Option", "Key", "FM", "Scan", "Band"};

ImageProblems ownProblems(const ImageProblems &all)
{
    ImageProblems own;
    std::copy_if(all.begin(), all.end(), std::back_inserter(own),
                 [](const ImageProblem &p) { return kOwnPages.count(p.page) > 0; });
    return own;
}

// A document touching every region of the frame.
void fillDocument(DocHeadRecord &head, ChannelTable &channels)
{
    FillSampleDocument(head, channels, 2);
}

// Inclusive address ranges SetAllCommData may write. The DTMF, 5-tone and MDC ranges match the
// regions their own codec tests enforce.
std::vector<bool> writableMap()
{
    std::vector<bool> allowed(kCommDataSize, false);
    auto allow = [&](std::size_t from, std::size_t to) {
        for (std::size_t a = from; a <= to; ++a)
            allowed[a] = true;
    };
    allow(0x00000, 0x0004F);
    allow(0x00070, 0x00070);
    allow(0x00080, 0x0787F);
    allow(0x0C900, 0x0C95F);
    allow(0x0C980, 0x0CA13);
    allow(0x0CA20, 0x0CA70);
    allow(0x0CB00, 0x0CB00);
    allow(0x0CB10, 0x0D0FF);
    allow(0x0E000, 0x0E007);
    allow(0x0E080, 0x0E08B);
    allow(0x0E0A0, 0x0E0F0);
    allow(0x0E200, 0x0E35F);
    allow(0x0E400, 0x0E51B);
    allow(0x0E680, 0x0F4FF);
    allow(0x0F580, 0x0FC88);
    allow(0x0FD00, 0x0FDA7);
    allow(0x0FE00, 0x0FE55);
    return allowed;
}

} // namespace

// Bytes outside the map must not be written. Below 0x80 they keep the 0x5A fill, and from 0x80 up
// they must read 0xFF. The scan starts at 0x10.
TEST_F(ImageFrame, WriteTouchesOnlyTheRegionsOfTheMap)
{
    fillDocument(gDocHead, gFreData);
    gCommData.fill(0x5A);
    ClearCommData();
    ImageProblems problems = SetAllCommData();
    EXPECT_EQ(ownProblems(problems), ImageProblems{});
    auto allowed = writableMap();
    for (std::size_t a = 0x10; a < kCommDataSize; ++a) {
        if (allowed[a])
            continue;
        std::uint8_t expected = a < 0x80 ? 0x5A : 0xFF;
        ASSERT_EQ(gCommData[a], expected) << std::hex << a;
    }
    EXPECT_EQ(gCommData[0x70], 0x02);
    EXPECT_EQ(gCommData[0x10], 0x00);
    EXPECT_EQ(gCommData[0x12], 0x60) << "area 2 edge table";
}

// SetAllCommData writes back into gDocHead: band edges come out as 8-character texts for area 4,
// and a zone name is cut at its first NUL and space-padded to 16.
TEST_F(ImageFrame, WriteStoresItsSideEffectsInTheEditCopy)
{
    fillDocument(gDocHead, gFreData);
    gDocHead.Zone[0].Name.setBytes(std::string("First\0zz", 8), '\0');
    gDocHead.Band.AreaCode = 4;
    ClearCommData();
    SetAllCommData();
    EXPECT_EQ(gDocHead.Band.Edge(0, 0).trimmed(), "00000000");
    EXPECT_EQ(gDocHead.Band.Edge(3, 1).trimmed(), "48000000");
    EXPECT_EQ(gDocHead.Zone[0].Name.bytes(), "First" + std::string(11, ' '));
}

// Builds the image from a separate sample, then clears the globals (with ChCount 99 as a marker)
// so every value checked must come from the image. Bytes 0x70 and 0x73 are patched after the write
// to set the area state that decoding must commit.
TEST_F(ImageFrame, ReadCommitsTheWholeDocumentAndTheAreaState)
{
    auto head = std::make_unique<DocHeadRecord>();
    auto channels = std::make_unique<ChannelTable>();
    fillDocument(*head, *channels);
    gDocHead = *head;
    gFreData = *channels;
    gAreaFlag = 0;
    gGpsOption = 1;
    ClearCommData();
    SetAllCommData();
    gCommData[0x70] = 0x85;
    gCommData[0x73] = 0x80;

    gDocHead = DocHeadRecord{};
    gDocHead.ChCount = 99;
    gFreData = ChannelTable{};
    // Counts Whole notices while GetAllCommData runs; exactly one is expected.
    int whole = 0;
    NoticeSubscription pages = SubscribeDocNotices([&whole](const DocNotice &n) {
        whole += n.change == DocChange::Whole;
    });
    GetAllCommData();
    EXPECT_EQ(whole, 1); // the open pages reload

    EXPECT_EQ(gDocHead.ChCount, 0);
    EXPECT_EQ(gAreaCode, 5);
    EXPECT_EQ(gAreaFlag, 1);
    EXPECT_EQ(gGpsOption, 1);
    EXPECT_EQ(gBandText, "ALL");
    EXPECT_EQ(gRxFreMin[2], 136.0);
    // Only channels in use in the source are compared, with the decoded name trimmed first.
    for (int i = 1; i <= kRecordCount; ++i) {
        FreDataRecord a = gFreData[i], b = (*channels)[i];
        if (b.InUse == 0)
            continue;
        a.Name.setBytes(a.Name.trimmedBytes());
        ASSERT_EQ(a, b) << i;
    }
    EXPECT_EQ(gFreData[3].InUse, 0);
    EXPECT_EQ(gDocHead.Zone[0].Name.trimmed(), "First");
    EXPECT_EQ(gDocHead.Zone[0].Count, 43);
    EXPECT_EQ(gDocHead.Zone[9].Name.trimmed(), "Zone 10");
    EXPECT_EQ(gDocHead.Option.Opt.PowerOnText.trimmed(), "WELCOME");
    EXPECT_EQ(gDocHead.Option.Keys, head->Option.Keys);
    EXPECT_EQ(gDocHead.Option.Scan.LookBackTime, head->Option.Scan.LookBackTime);
    EXPECT_EQ(gDocHead.Option.Scan.MaxFreq.trimmed(), "480");
    EXPECT_EQ(gDocHead.FM[0].Freq, 101.7);
}

// An all-0xFF image decodes without throwing: no channel is in use except the VFO, whose frequency
// text is the raw FFFFFFFF, and the area code is 127.
TEST_F(ImageFrame, ErasedImageDecodesAndWritesBack)
{
    gCommData.fill(0xFF);
    ClearCommData();
    EXPECT_NO_THROW(GetAllCommData());
    EXPECT_EQ(gFreData[1].InUse, 0);
    EXPECT_EQ(gFreData[kVfoA].InUse, 1);
    EXPECT_EQ(gFreData[kVfoA].RxFre.trimmed(), "FFFFFFFF");
    EXPECT_EQ(gDocHead.Zone[0].Used, 0);
    EXPECT_EQ(gAreaCode, 127);
    EXPECT_EQ(gAreaFlag, 1);
    EXPECT_EQ(gBandText, "");
    EXPECT_EQ(gDocHead.GpsPos.Set[0], 255);

    // What was read writes back: the erased VFO frequencies as four 0xFF.
    EXPECT_EQ(ValidateForWrite(), ImageProblems{});
    ClearCommData();
    SetAllCommData();
    EXPECT_EQ(imageBytes(gCommData, 0xC900, 8), std::vector<int>(8, 0xFF));
    EXPECT_EQ(gCommData[0x70], 0xFF);
}

// The fixed seed makes the twelve rounds repeatable, and every third round from round 1 is mostly
// 0xFF. Each decoded document must pass validation on the frame's pages; signalling pages may
// still complain, as the 5-tone test allows for random images.
TEST_F(ImageFrame, RandomImagesDecodeAndEncode)
{
    std::mt19937 rng(20261212);
    auto doc = std::make_unique<DecodedDocument>();
    auto img = std::make_unique<CommImage>();
    for (int round = 0; round < 12; ++round) {
        for (auto &b : *img)
            b = static_cast<std::uint8_t>(rng());
        if (round % 3 == 1) // mostly erased, a few odd bytes
            for (auto &b : *img)
                b = rng() % 50 == 0 ? static_cast<std::uint8_t>(rng()) : 0xFF;
        doc->head = DocHeadRecord{};
        doc->channels = ChannelTable{};
        ASSERT_NO_THROW(DecodeImage(*img, *doc)) << round;
        ImageProblems problems;
        ASSERT_NO_THROW(problems = ValidateForWrite(doc->head, doc->channels, doc->areaFlag, doc->gpsOption));
        EXPECT_EQ(ownProblems(problems), ImageProblems{}) << round;
    }
}

// Plants one bad value per field and checks that ValidateForWrite reports each one once, in the
// order listed, without touching the image or the document. The zone name with a NUL raises no
// problem.
TEST_F(ImageFrame, ValidateForWriteNamesEachProblemAndTouchesNothing)
{
    fillDocument(gDocHead, gFreData);
    gFreData[2].RxFre = "14A.5";
    gFreData[3].InUse = 1;
    gFreData[3].TxFre = "1234.50000";
    gFreData[4].Power = 4;
    gFreData[5].InUse = 2;
    gFreData[6].ScanAdd = 3;
    gFreData[kVfoB].SigCode[1] = 256;
    gFreData[7].RxTone = 70000;
    gDocHead.Option.Opt.VoxLevel = 255;
    gDocHead.Option.Opt.DisplayModeB = 16;
    gDocHead.Option.Keys[2] = -1;
    gDocHead.FM[3] = {3, 1, 700.0};
    gDocHead.Option.Scan.MinFreq = "abc";
    gDocHead.Option.Scan.LookBackTime = 251;
    gDocHead.Band.AreaCode = 200;
    gDocHead.Band.Edge(2, 2) = "1440000G";
    gDocHead.Zone[4].Name.setBytes("Zone  \0x", '\0');
    gCommData.fill(0x77);
    auto headBefore = std::make_unique<DocHeadRecord>(gDocHead);
    auto channelsBefore = std::make_unique<ChannelTable>(gFreData);

    ImageProblems problems = ownProblems(ValidateForWrite());
    // TxFre is reported as "1234.5000", one digit shorter than entered, and VFO B's SigCode is
    // reported under index 642.
    const ImageProblems expected = {
        {"Band", 0, "AreaCode", "200"},
        {"Band", 13, "Edge", "1440000G"},
        {"Channel", 2, "RxFre", "14A.5"},
        {"Channel", 3, "TxFre", "1234.5000"},
        {"Channel", 4, "Power", "4"},
        {"Channel", 5, "InUse", "2"},
        {"Channel", 7, "RxTone", "70000"},
        {"Channel", 642, "SigCode", "256"},
        {"Option", 0, "VoxLevel", "255"},
        {"Option", 0, "DisplayModeB", "16"},
        {"Key", 2, "Keys", "-1"},
        {"FM", 3, "Freq", "700"},
        {"Scan", 0, "MinFreq", "abc"},
        {"Scan", 0, "LookBackTime", "251"},
        {"Channel", 6, "ScanAdd", "3"},
    };
    EXPECT_EQ(problems, expected);

    // The image keeps its 0x77 fill everywhere and both records equal their copies, so validation
    // wrote nothing.
    for (std::size_t a = 0; a < kCommDataSize; ++a)
        ASSERT_EQ(gCommData[a], 0x77) << a;
    EXPECT_EQ(gDocHead, *headBefore);
    EXPECT_EQ(gFreData, *channelsBefore);
}
