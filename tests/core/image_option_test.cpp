/*
 * Checks the option and scan codecs against fixed byte layouts. SetCommDataByOpt packs an
 * OptionRec and an FM channel array indexed 0 to 17 into the block from 0xC980. SetCommDataByScan
 * packs ScanInfo and the channel scan flags into the block from 0xE000. Each appends an
 * ImageProblem for a value that does not fit its bytes. The Get functions decode those bytes back,
 * and the tests check round trips, what 0xFF and 0x00 bytes decode to, and that a field with a
 * problem leaves its bytes untouched.
 */
#include "core/image/Codecs.h"
#include "core/image/ImageLayout.h"
#include "image_codec_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every integer feature is zeroed through value(i) first, so features not set below still have a
// known value in the round trip. Keys[0] to Keys[4] become 10 to 14, and Keys[5] is then
// overwritten with 255.
OptionRec sampleOptions()
{
    OptionRec o;
    for (int i = 0; i < OptFeatures::IntegerCount; ++i)
        o.Opt.value(i) = 0;
    OptFeatures &f = o.Opt;
    f.WorkModeA = 1;
    f.WorkModeB = 2;
    f.ZoneA = 3;
    f.ZoneB = 9;
    f.VoxLevel = 0;
    f.VoxDelay = 5;
    f.DisplayModeA = 1;
    f.DisplayModeB = 15;
    f.DualWatch = 1;
    f.MainBand = 1;
    f.Squelch = 4;
    f.BacklightTime = 6;
    f.BacklightLevel = 7;
    f.AutoPowerOff = 8;
    f.PowerSave = 9;
    f.PowerSaveDelay = 10;
    f.LoneWorkerResponse = 11;
    f.LoneWorkerPreAlert = 12;
    f.TotTime = 13;
    f.TotPreAlert = 14;
    f.GpsTimeZone = 15;
    f.GpsId = 16;
    f.Tone1750 = 1;
    f.VoxOn = 1;
    f.AprsOn = 0;
    f.LoneWorkerOn = 1;
    f.ManDown = 1;
    f.VoicePrompt = 2;
    f.KeyLock = 1;
    f.AutoKeyLock = 0;
    f.Beep = 1;
    f.EndTone = 3;
    f.GpsOn = 1;
    f.WeatherAlertOn = 1;
    f.Language = 1;
    f.PowerOnDisplay = 2;
    f.TailElimination = 5;
    f.NoaaChannelSet = 1;
    f.NoaaChannel = 5;
    f.DisplayDirection = 1;
    f.FmOn = 1;
    f.PowerOnPassword = "";
    f.ProgramPassword = "";
    f.PowerOnText = "HELLO";
    for (int k = 0; k <= 5; ++k)
        o.Keys[k] = static_cast<Integer>(10 + k);
    o.Keys[5] = 255;
    return o;
}

// Channel 2 has its second value 0 and is written as unused.
std::unique_ptr<VbArray<FMChannel, 0, 17>> sampleFm()
{
    auto fm = std::make_unique<VbArray<FMChannel, 0, 17>>();
    (*fm)[0] = {0, 1, 87.5};
    (*fm)[1] = {1, 1, 98.1};
    (*fm)[2] = {2, 0, 100.0};
    (*fm)[17] = {17, 1, 108.0};
    return fm;
}

} // namespace

TEST(ImageOption, GoldenBytes)
{
    auto img = erasedImage();
    OptionRec o = sampleOptions();
    auto fm = sampleFm();
    ImageProblems problems;
    SetCommDataByOpt(*img, o, *fm, 1, problems);
    EXPECT_TRUE(problems.empty());
    // Traced values: VoxLevel 0 is stored plus one as 1 at 0xC988. DisplayModeA 1 and DisplayModeB
    // 15 share 0xC98A as high and low nibble (0x1F). NoaaChannel 5 is stored minus one as 4 at
    // 0xC99E. EndTone 3 sits in bits 5 and 6 of 0xC9A2 (0x60). Bytes that no field covers stay
    // 0xFF.
    EXPECT_EQ(imageBytes(*img, 0xC980, 0x28),
              bytesOf({1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 3, 9, 1, 5, 0x1F, 1, 1, 4, 6, 7,                  // C980
                       9, 10, 11, 12, 8, 13, 14, 0xFF, 15, 0xFF, 1, 0xFF, 0xFF, 0xFF, 0x04, 16,         // C990
                       0x80 | 0x20 | 0x10 | 0x08, 0x80, 0x80 | 0x60, 0x80, 0x08 | 0x04 | 0x02,        // C9A0
                       0xA0 | 0x10 | 0x08 | 0x04, 0xFF, 0xFF}));
    // Keys are not stored in index order: Keys[2] (12) lands at 0xC9B4, after Keys[3] and Keys[4].
    EXPECT_EQ(imageBytes(*img, 0xC9B0, 7), bytesOf({10, 11, 13, 14, 12, 255, 0xFF}));
    EXPECT_EQ(imageBytes(*img, 0xC9C0, 8), std::vector<int>(8, 0xFF)) << "empty power-on password";
    EXPECT_EQ(imageBytes(*img, 0xC9C8, 8), std::vector<int>(8, 0x00)) << "empty programming password";
    EXPECT_EQ(imageBytes(*img, 0xC9D0, 6), bytesOf({'H', 'E', 'L', 'L', 'O', 0}));
    // Each FM channel takes two bytes, holding the frequency times 100 little-endian. For example,
    // 87.5 gives 8750 = 0x222E, stored as 0x2E 0x22. Unused channel 2 is 0xFF 0xFF.
    EXPECT_EQ(imageBytes(*img, 0xC9F0, 6), bytesOf({0x2E, 0x22, 0x52, 0x26, 0xFF, 0xFF}));
    // Channel 17 is the last pair, at 0xC9F0 + 2 x 17. 108.0 gives 10800 = 0x2A30, and the byte
    // after it is not written.
    EXPECT_EQ(imageBytes(*img, 0xCA12, 3), bytesOf({0x30, 0x2A, 0xFF}));
    // The option codec does not write this byte.
    EXPECT_EQ((*img)[0xC9E0], 0xFF);
}

TEST(ImageOption, GpsSwitchNeedsTheGpsOptionAndNoaaZero)
{
    auto img = erasedImage();
    OptionRec o = sampleOptions();
    o.Opt.NoaaChannelSet = 0;
    o.Opt.NoaaChannel = 0;
    auto fm = sampleFm();
    ImageProblems problems;
    // With the fourth argument 0, byte 0xC9A3 is written as 0x00 although GpsOn is 1. NoaaChannel
    // 0 is written as 0x00 rather than its value minus one, and it decodes back to 0.
    SetCommDataByOpt(*img, o, *fm, 0, problems);
    EXPECT_EQ((*img)[0xC9A3], 0x00);
    EXPECT_EQ((*img)[0xC99E], 0x00);
    OptionRec back;
    GetCommDataByOpt(*img, back, *fm);
    EXPECT_EQ(back.Opt.NoaaChannel, 0);
}

TEST(ImageOption, RoundTripAndFieldsOutsideTheImageKeepTheirValues)
{
    auto img = erasedImage();
    OptionRec o = sampleOptions();
    o.Opt.PowerOnPassword = "1234";
    o.Opt.ProgramPassword = "98765432";
    // These three fields are not in the image. Giving back the same values lets the loop over
    // every integer feature compare equal.
    o.Opt.Unused2 = 7;
    o.Opt.RemoteControl = 1;
    o.Opt.BusyLockout = 1;
    auto fm = sampleFm();
    ImageProblems problems;
    SetCommDataByOpt(*img, o, *fm, 1, problems);
    EXPECT_TRUE(problems.empty());
    // A password shorter than eight characters is padded with 0x00.
    EXPECT_EQ(imageBytes(*img, 0xC9C0, 8), bytesOf({'1', '2', '3', '4', 0, 0, 0, 0}));

    OptionRec back;
    back.Opt.Unused2 = 7;
    back.Opt.RemoteControl = 1;
    back.Opt.BusyLockout = 1;
    // fmBack is fresh, so only the decoder fills Used and Freq. The 99.9 in channel 2 shows that
    // an unused channel's frequency is not overwritten.
    auto fmBack = std::make_unique<VbArray<FMChannel, 0, 17>>();
    (*fmBack)[2].Freq = 99.9;
    GetCommDataByOpt(*img, back, *fmBack);
    for (int i = 0; i < OptFeatures::IntegerCount; ++i)
        EXPECT_EQ(back.Opt.value(i), o.Opt.value(i)) << i;
    EXPECT_EQ(back.Keys, o.Keys);
    EXPECT_EQ(back.Opt.PowerOnPassword.trimmed(), "1234");
    EXPECT_EQ(back.Opt.ProgramPassword.trimmed(), "98765432");
    EXPECT_EQ(back.Opt.PowerOnText.trimmed(), "HELLO");
    EXPECT_EQ((*fmBack)[0].Used, 1);
    EXPECT_EQ((*fmBack)[0].Freq, 87.5);
    EXPECT_EQ((*fmBack)[1].Freq, 98.1);
    EXPECT_EQ((*fmBack)[2].Used, 0);
    EXPECT_EQ((*fmBack)[2].Freq, 99.9) << "an unused channel keeps its frequency";
    EXPECT_EQ((*fmBack)[17].Freq, 108.0);
}

TEST(ImageOption, DecodesErasedAndZeroBytes)
{
    auto img = erasedImage();
    OptionRec o;
    VbArray<FMChannel, 0, 17> fm;
    GetCommDataByOpt(*img, o, fm);
    // 0xFF bytes decode through the same offsets in reverse: minus one gives VoxLevel 254, the
    // high nibble gives DisplayModeA 15, and plus one gives NoaaChannel 256.
    EXPECT_EQ(o.Opt.VoxLevel, 254);
    EXPECT_EQ(o.Opt.DisplayModeA, 15);
    EXPECT_EQ(o.Opt.NoaaChannel, 256);
    EXPECT_EQ(o.Opt.PowerOnPassword.trimmed(), "");
    EXPECT_EQ(o.Opt.PowerOnText.trimmed(), "");
    EXPECT_EQ(fm[0].Used, 0);
    // 36 bytes cover all 18 two-byte FM channels.
    FillImage(*img, 0xC9F0, 36, 0x00);
    GetCommDataByOpt(*img, o, fm);
    EXPECT_EQ(fm[5].Used, 0) << "0x00 0x00 reads as unused";
}

TEST(ImageScan, GoldenBytesAndDecode)
{
    auto img = erasedImage();
    ScanInfo s;
    s.MaxFreq = "174";
    s.MinFreq = "136.0000";
    s.ScanMode = 1;
    s.LookBackTime = 0;
    s.DropoutDelay = 3;
    s.TxDwellTime = 4;
    s.PriorityScan = 5;
    s.ReturnChannelType = 6;
    s.PriorityChannel = 63;
    s.ScanRange = 8;
    s.StartChannel = 9;
    s.EndChannel = 10;
    s.DcsScanType = 11;
    auto channels = std::make_unique<ChannelTable>();
    (*channels)[1].ScanAdd = 1;
    (*channels)[9].ScanAdd = 1;
    (*channels)[kVfoA].ScanAdd = 1;
    (*channels)[kVfoB].ScanAdd = 1;
    ImageProblems problems;
    SetCommDataByScan(*img, s, *channels, problems);
    EXPECT_TRUE(problems.empty());
    // Scan limits are eight BCD digits, five of them decimals, stored little-endian. "174" is
    // 0x17400000, written as 0x00 0x00 0x40 0x17, and MinFreq follows at 0xE004.
    EXPECT_EQ(imageBytes(*img, 0xE000, 9), bytesOf({0x00, 0x00, 0x40, 0x17, 0x00, 0x00, 0x60, 0x13, 0xFF}));
    // LookBackTime is stored plus five (0 becomes 5), and DropoutDelay and TxDwellTime plus one.
    // PriorityChannel is the big-endian word 0x00 63 at 0xE086.
    EXPECT_EQ(imageBytes(*img, 0xE080, 13), bytesOf({1, 5, 4, 5, 6, 5, 0x00, 63, 8, 9, 10, 11, 0xFF}));
    // In the scan bitmap, a cleared bit marks an added channel: channels 1 and 9 clear bit 0 of
    // 0xE0A0 and of 0xE0A1.
    EXPECT_EQ(imageBytes(*img, 0xE0A0, 2), bytesOf({0xFE, 0xFE}));
    EXPECT_EQ((*img)[0xE0F0], 0xFC) << "VFO A and B";
    EXPECT_EQ((*img)[0xE0F1], 0xFF);

    ScanInfo back;
    GetCommDataByScan(*img, back);
    EXPECT_EQ(back.MaxFreq.trimmed(), "174");
    EXPECT_EQ(back.MinFreq.trimmed(), "136");
    ScanInfo expected = s;
    // MinFreq "136.0000" reads back in its shortest form "136", so only that field is copied from
    // the decode before the whole record is compared.
    expected.MinFreq = back.MinFreq;
    EXPECT_EQ(back, expected);

    // Erased: LookBackTime 250, the priority word 0xFFFF is 0, limits keep their texts.
    FillImage(*img, 0xE000, 12 + 0x80, 0xFF);
    // The 12 + 0x80 bytes from 0xE000 cover the limits and the settings up to 0xE08B. putBytes
    // then rewrites only the priority word.
    putBytes(*img, 0xE086, {0x00, 0xFF});
    // A MaxFreq text set beforehand shows that 0xFF limit bytes leave the text unchanged.
    back.MaxFreq = "150.1234";
    GetCommDataByScan(*img, back);
    EXPECT_EQ(back.LookBackTime, 250);
    EXPECT_EQ(back.DropoutDelay, 254);
    EXPECT_EQ(back.PriorityChannel, 0);
    EXPECT_EQ(back.MaxFreq.trimmed(), "150.1234");
}

TEST(ImageScan, LimitsWithDecimalsReadBackShortest)
{
    auto img = erasedImage();
    ScanInfo s;
    s.MaxFreq = "145.1234";
    // An all-F text is written as 0xFF bytes. On decode, those bytes leave the preset MinFreq
    // "136" in place.
    s.MinFreq = "FFFFFFFF";
    auto channels = std::make_unique<ChannelTable>();
    ImageProblems problems;
    SetCommDataByScan(*img, s, *channels, problems);
    EXPECT_TRUE(problems.empty());
    // 145.1234 becomes 0x14512340, written low byte first.
    EXPECT_EQ(imageBytes(*img, 0xE000, 8), bytesOf({0x40, 0x23, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF}));
    ScanInfo back;
    back.MinFreq = "136";
    GetCommDataByScan(*img, back);
    EXPECT_EQ(back.MaxFreq.trimmed(), "145.1234");
    EXPECT_EQ(back.MinFreq.trimmed(), "136");
}

TEST(ImageOption, ProblemsLeaveTheirBytesAsTheyWere)
{
    auto img = erasedImage();
    // The 0x5A prefill makes untouched bytes visible: every field with a problem must still read
    // 0x5A.
    FillImage(*img, 0xC980, 0x40, 0x5A);
    OptionRec o = sampleOptions();
    // Each value just passes its stored range. VoxLevel 255 plus one is 256, DisplayModeB 16 is
    // not a nibble, EndTone 4 does not fit two bits, NoaaChannel 300 minus one exceeds a byte, and
    // the key -1 is negative.
    o.Opt.VoxLevel = 255;
    o.Opt.DisplayModeB = 16;
    o.Opt.EndTone = 4;
    o.Opt.NoaaChannel = 300;
    o.Keys[2] = -1;
    auto fm = sampleFm();
    ImageProblems problems;
    SetCommDataByOpt(*img, o, *fm, 1, problems);
    // Problems come in the order of their addresses (0xC988, 0xC98A, 0xC99E, 0xC9A2, 0xC9B4), not
    // the order the fields were changed. A key problem carries its key index.
    const ImageProblems expected = {{"Option", 0, "VoxLevel", "255"},
                                    {"Option", 0, "DisplayModeB", "16"},
                                    {"Option", 0, "NoaaChannel", "300"},
                                    {"Option", 0, "EndTone", "4"},
                                    {"Key", 2, "Keys", "-1"}};
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(imageBytes(*img, 0xC987, 5), bytesOf({9, 0x5A, 5, 0x5A, 1}));
    EXPECT_EQ(imageBytes(*img, 0xC99D, 3), bytesOf({0x5A, 0x5A, 16}));
    // 0xC9A2 keeps 0x5A whole, so the other flag bits that share that byte are not written either.
    EXPECT_EQ(imageBytes(*img, 0xC9A1, 3), bytesOf({0x80, 0x5A, 0x80}));
    EXPECT_EQ(imageBytes(*img, 0xC9B3, 3), bytesOf({14, 0x5A, 255}));
}

TEST(ImageScan, ProblemsLeaveTheirBytesAsTheyWere)
{
    auto img = erasedImage();
    FillImage(*img, 0xE080, 12, 0x5A);
    // Zeroing all 81 bitmap bytes marks every channel and both VFOs as added, so the write must
    // set the bits of channels that are not added.
    FillImage(*img, 0xE0A0, 81, 0x00);
    ScanInfo s;
    s.MaxFreq = "174";
    s.MinFreq = "136";
    s.LookBackTime = 251;
    // LookBackTime 251 plus five is 256, and EndChannel 256 exceeds a byte. ScanAdd 3 on channel 6
    // is rejected.
    s.EndChannel = 256;
    auto channels = std::make_unique<ChannelTable>();
    (*channels)[6].ScanAdd = 3;
    ImageProblems problems;
    SetCommDataByScan(*img, s, *channels, problems);
    const ImageProblems expected = {{"Scan", 0, "LookBackTime", "251"},
                                    {"Scan", 0, "EndChannel", "256"},
                                    {"Channel", 6, "ScanAdd", "3"}};
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(imageBytes(*img, 0xE080, 3), bytesOf({0, 0x5A, 1}));
    EXPECT_EQ(imageBytes(*img, 0xE089, 3), bytesOf({0, 0x5A, 0}));
    // 0xDF leaves only bit 5 (channel 6) cleared. The rejected flag keeps its old bit, while
    // channels 1 to 5, 7 and 8 get set bits.
    EXPECT_EQ((*img)[0xE0A0], 0xDF) << "channel 6 keeps its cleared bit; the others are not added";
}
