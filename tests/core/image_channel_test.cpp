/*
 * Tests the channel and zone codecs. Channel slots are 48 bytes each from 0x80, the two VFO slots
 * sit at 0xC900 and 0xC930, and the in-use bitmap is at 0xCA20. There are ten 152-byte zone
 * records from 0xCB10, with the count of used zones at 0xCB00. The tests encode with
 * SetCommDataByChannel and SetCommDataByZone and compare literal bytes, decode hand-built slots
 * with GetCommDataByChannel and GetCommDataByZone, and round-trip every field. A last table checks
 * that a rejected field leaves its whole byte untouched while SetCommDataOneChannel still writes
 * the rest of the slot.
 */
#include "core/freq/Freq.h"
#include "core/platform/VbNumber.h"
#include "core/text/CodePage.h"
#include "core/image/Codecs.h"
#include "core/image/ImageLayout.h"
#include "image_codec_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives every channel its number and "FFFFFFFF" for both frequencies, the text the codec uses for
// a missing frequency.
std::unique_ptr<ChannelTable> blankChannels()
{
    auto t = std::make_unique<ChannelTable>();
    for (int i = 1; i <= kRecordCount; ++i) {
        (*t)[i].Number = static_cast<Integer>(i);
        (*t)[i].RxFre = "FFFFFFFF";
        (*t)[i].TxFre = "FFFFFFFF";
    }
    return t;
}

FreDataRecord sampleChannel()
{
    FreDataRecord r;
    r.InUse = 1;
    r.RxFre = "145.50000";
    r.TxFre = "145.00000";
    r.RxTone = 0x0885;
    r.TxTone = 0x8023;
    r.Spacing = 1;
    r.Power = 2;
    r.Reverse = 1;
    r.OptSignal = 2;
    r.NR = 1;
    r.DtmfPttId = 1;
    r.FiveTonePttId = 2;
    r.SquelchMode = 3;
    r.TxDisable = 1;
    r.BusyLock = 2;
    r.Compander = 1;
    r.Scramble = 5;
    r.ScrambleFreq = 3000;
    r.VfoStep = 4;
    r.SigCode[0] = 1;
    r.SigCode[1] = 2;
    r.SigCode[2] = 3;
    r.SigCode[3] = 4;
    r.Emergency = 7;
    r.Name = "CH ONE";
    return r;
}

// Frequencies are BCD in 10 Hz units, low byte first: 145.50000 MHz is 14550000, stored as 00 00
// 55 14. Tones are two bytes, high byte first. Bytes 21–22 hold ScrambleFreq 3000 as 0x0BB8. Bits
// 3–2 of byte 16 (0xAA) hold the offset direction, which is 2 here because transmit is below
// receive.
const std::vector<int> kSampleSlot = {
    0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x50, 0x14, // receive, transmit
    0x08, 0x85, 0x80, 0x23,                         // tones
    0x00, 0x00, 0x05, 0x00,                         // offset 0.5 MHz
    0xAA, 0x41, 0x93, 0xC0, 0x2A, 0x0B, 0xB8, 0xFF, // flags, scramble frequency
    0x04, 0x01, 0x02, 0x03, 0x04, 0x07, 0xFF, 0xFF, // VfoStep, SigCode, Emergency
    'C',  'H',  ' ',  'O',  'N',  'E',  0,    0,    0, 0, 0, 0, 0, 0, 0, 0};

// Strips padding from each name so that only its text counts in comparisons.
void normaliseNames(ChannelTable &t)
{
    for (auto &r : t)
        r.Name.setBytes(r.Name.trimmedBytes());
}

} // namespace

TEST(ImageChannel, GoldenBytesOfOneChannelInUse)
{
    auto img = erasedImage();
    auto channels = blankChannels();
    FreDataRecord r = sampleChannel();
    r.Number = 1;
    (*channels)[1] = r;
    ImageProblems problems;
    SetCommDataByChannel(*img, *channels, problems);
    auto zones = std::make_unique<VbArray<ZoneRec, 0, 9>>();
    SetCommDataByZone(*img, *zones, *channels, problems);
    EXPECT_TRUE(problems.empty());

    // Channel 1 occupies the slot at 0x80, so channel n starts at 0x80 + 48 × (n − 1).
    EXPECT_EQ(imageBytes(*img, 0x80, 48), kSampleSlot);
    EXPECT_EQ((*img)[0xB0], 0xFF) << "channel 2 stays erased";
    // The in-use bitmap clears one bit per channel in use: channel 1 clears bit 0 of 0xCA20,
    // giving 0xFE.
    EXPECT_EQ((*img)[0xCA20], 0xFE);
    for (std::size_t a = 0xCA21; a <= 0xCA70; ++a)
        ASSERT_EQ((*img)[a], 0xFF) << a;
    // Zone 0: count 1, member 1 is channel index 0, the rest empty; one zone used.
    EXPECT_EQ(imageBytes(*img, 0xCB10, 4), bytesOf({0x01, 0xFF, 0x00, 0x00}));
    // Members are two bytes each, high byte first, from offset 2 of the zone; unused slots hold
    // 0xFF, and the loop covers all 64 member slots up to offset 129.
    for (std::size_t a = 0xCB14; a < 0xCB10 + 130; ++a)
        ASSERT_EQ((*img)[a], 0xFF) << a;
    // An empty zone name is written as sixteen zero bytes at offset 136, and the next zone starts
    // 152 bytes on.
    EXPECT_EQ(imageBytes(*img, 0xCB10 + 136, 16), std::vector<int>(16, 0x00));
    EXPECT_EQ((*img)[0xCB10 + 152], 0x00) << "zone 1 count";
    // 0xCB00 counts the zones that received members, here only zone 0.
    EXPECT_EQ((*img)[0xCB00], 1);
}

TEST(ImageChannel, LastChannelAndVfosSitAtTheirSlots)
{
    auto img = erasedImage();
    auto channels = blankChannels();
    FreDataRecord r = sampleChannel();
    (*channels)[640] = r;
    (*channels)[kVfoA] = r;
    (*channels)[kVfoB] = r;
    (*channels)[kVfoB].RxFre = "145.00000";
    (*channels)[kVfoB].TxFre = "145.50000";
    ImageProblems problems;
    SetCommDataByChannel(*img, *channels, problems);
    EXPECT_TRUE(problems.empty());
    // Channel 640 lands at 0x80 + 639 × 48 = 0x7850, and the byte after its slot stays erased.
    EXPECT_EQ(imageBytes(*img, 0x7850, 48), kSampleSlot);
    EXPECT_EQ((*img)[0x7880], 0xFF);
    // VFO A uses the same slot layout at 0xC900, and VFO B follows it at 0xC930.
    EXPECT_EQ(imageBytes(*img, 0xC900, 48), kSampleSlot);
    // Transmit above receive: direction 1, the same offset.
    EXPECT_EQ(imageBytes(*img, 0xC930, 17),
              bytesOf({0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x55, 0x14, 0x08, 0x85, 0x80, 0x23, 0x00, 0x00, 0x05,
                       0x00, 0xA6}));
    // Channel 640 clears bit 7 of 0xCA6F, the 80th and last byte of the bitmap.
    EXPECT_EQ((*img)[0xCA6F], 0x7F);
    EXPECT_EQ((*img)[0xCA70], 0xFF) << "the VFOs have no in-use bit";
}

TEST(ImageChannel, EqualFrequenciesAndMissingFrequencies)
{
    auto img = erasedImage();
    auto channels = blankChannels();
    FreDataRecord r = sampleChannel();
    r.TxFre = "145.5";
    (*channels)[1] = r;
    r = sampleChannel();
    r.RxFre = "FFFFFFFF";
    r.TxFre = "";
    (*channels)[2] = r;
    ImageProblems problems;
    SetCommDataByChannel(*img, *channels, problems);
    EXPECT_TRUE(problems.empty());
    // "145.5" parses to the receive value, so the transmit bytes match, the offset is 0 and the
    // direction bits are 00: byte 16 is 0xA2 instead of 0xAA.
    EXPECT_EQ(imageBytes(*img, 0x80, 17), bytesOf({0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14, 0x08, 0x85,
                                                   0x80, 0x23, 0x00, 0x00, 0x00, 0x00, 0xA2}));
    // An empty transmit text is stored like "FFFFFFFF", so both frequencies stay erased although
    // the channel is in use.
    EXPECT_EQ(imageBytes(*img, 0xB0, 17), bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x85,
                                                   0x80, 0x23, 0x00, 0x00, 0x00, 0x00, 0xA2}));
}

TEST(ImageChannel, DecodesTheSampleSlot)
{
    auto img = erasedImage();
    // Builds the slot at channel 5 by hand and sets its in-use and scan bits, so the record comes
    // from decoding alone.
    std::size_t a = ChannelAddress(5);
    for (std::size_t i = 0; i < kSampleSlot.size(); ++i)
        (*img)[a + i] = static_cast<std::uint8_t>(kSampleSlot[i]);
    SetBitmapItem(*img, kInUseBitmapAddress, 5, true);
    SetBitmapItem(*img, kScanBitmapAddress, 5, true);
    auto channels = blankChannels();
    (*channels)[7].InUse = 1; // not in the image: cleared
    (*channels)[7].Power = 2;
    (*channels)[7].ScrambleFreq = 1234;
    // Channel 7 has no in-use bit in the image, so decoding clears InUse and Power and resets its
    // frequency, but leaves ScrambleFreq as it was.
    GetCommDataByChannel(*img, *channels);

    FreDataRecord expected = sampleChannel();
    expected.Number = 5;
    // The scan bitmap bit decodes into ScanAdd, which the sample record leaves at its default.
    expected.ScanAdd = 1;
    expected.Name = std::string("CH ONE") + '\0';
    EXPECT_EQ((*channels)[5], expected);
    EXPECT_EQ((*channels)[7].InUse, 0);
    EXPECT_EQ((*channels)[7].Power, 0);
    EXPECT_EQ((*channels)[7].RxFre.trimmed(), "FFFFFFFF");
    EXPECT_EQ((*channels)[7].ScrambleFreq, 1234);
}

TEST(ImageChannel, DecoderEdgeCases)
{
    auto img = erasedImage();
    struct Case { int byte16; Integer spacing; };
    // Each case puts one byte-16 value in its own slot: bits 7–6 of 10 or 01 give spacing 1, 11
    // gives 3 and 00 gives 0.
    const Case cases[] = {{0x80, 1}, {0x40, 1}, {0xC0, 3}, {0x00, 0}};
    int n = 1;
    for (const Case &c : cases) {
        std::size_t a = ChannelAddress(n);
        putBytes(*img, a, {0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14});
        (*img)[a + 16] = static_cast<std::uint8_t>(c.byte16);
        SetBitmapItem(*img, kInUseBitmapAddress, n, true);
        ++n;
    }
    // Channel 9: in use, slot erased.
    SetBitmapItem(*img, kInUseBitmapAddress, 9, true);
    // Channel 10: both frequencies with a non-decimal digit.
    putBytes(*img, ChannelAddress(10), {0x0A, 0x00, 0x55, 0x14, 0x00, 0xB0, 0x55, 0x14, 0x00, 0x01});
    SetBitmapItem(*img, kInUseBitmapAddress, 10, true);
    // Channel 12: receive frequency erased, the rest of the slot valid.
    putBytes(*img, ChannelAddress(12), {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x55, 0x14, 0x00, 0x01});
    SetBitmapItem(*img, kInUseBitmapAddress, 12, true);

    auto channels = blankChannels();
    GetCommDataByChannel(*img, *channels);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((*channels)[i + 1].Spacing, cases[i].spacing) << i;
    // Bytes 21–22 are erased in these slots, and that decodes to a ScrambleFreq of 4100.
    EXPECT_EQ((*channels)[1].ScrambleFreq, 4100) << "byte 21 erased";
    EXPECT_EQ((*channels)[1].RxFre.trimmed(), "145.50000");
    // An erased name reads as empty.
    EXPECT_EQ((*channels)[1].Name.trimmedBytes(), "");
    // A slot with neither frequency decodable reads like an erased one: channel 10's tone bytes 00
    // 01 still give RxTone 0.
    for (int i : {9, 10}) {
        EXPECT_EQ((*channels)[i].InUse, 1);
        EXPECT_EQ((*channels)[i].RxFre.trimmed(), "FFFFFFFF");
        EXPECT_EQ((*channels)[i].TxFre.trimmed(), "FFFFFFFF");
        EXPECT_EQ((*channels)[i].RxTone, 0);
    }
    // Channel 11 has no in-use bit, so InUse is 0.
    EXPECT_EQ((*channels)[11].InUse, 0);
    EXPECT_EQ((*channels)[12].RxFre.trimmed(), "FFFFFFFF");
    EXPECT_EQ((*channels)[12].TxFre.trimmed(), "145.50000");
    // With only the receive frequency erased the rest decodes, so the same tone bytes 00 01 give
    // 1.
    EXPECT_EQ((*channels)[12].RxTone, 1);
    // The VFOs read as in use without any bitmap bit.
    EXPECT_EQ((*channels)[kVfoA].InUse, 1);
    EXPECT_EQ((*channels)[kVfoB].InUse, 1);
    EXPECT_EQ((*channels)[kVfoB].Number, kVfoB);
}

TEST(ImageChannel, ChineseNameFillsTheFieldAndReadsBackWhole)
{
    // Eight CP936 characters take two bytes each, exactly filling the 16-byte name field at offset
    // 32 of the slot.
    std::string eight = encodeText("一二三四五六七八", CodePage::Cp936);
    auto img = erasedImage();
    auto channels = blankChannels();
    FreDataRecord r = sampleChannel();
    r.Name.setBytes(eight);
    (*channels)[1] = r;
    ImageProblems problems;
    SetCommDataByChannel(*img, *channels, problems);
    std::vector<int> expected(eight.begin(), eight.end());
    // Masks each value, since char may be signed and the high bytes of CP936 text would otherwise
    // turn negative.
    for (int &b : expected)
        b &= 0xFF;
    EXPECT_EQ(imageBytes(*img, 0x80 + 32, 16), expected);
    auto back = blankChannels();
    GetCommDataByChannel(*img, *back);
    // Reading back returns all 16 bytes, with no character cut off.
    EXPECT_EQ((*back)[1].Name.bytes(), eight);
}

TEST(ImageChannel, RoundTripOfEveryField)
{
    auto channels = blankChannels();
    // Every seventh channel gets distinct values; the others stay blank.
    for (int i = 1; i <= kRecordCount; i += 7) {
        FreDataRecord r = sampleChannel();
        r.Number = static_cast<Integer>(i);
        // Receive is 400.00000 MHz plus 12.5 kHz per channel number, so channel 8 gets 40010000,
        // which is 400.10000 MHz.
        r.RxFre = FreqTextFrom10Hz(40000000 + 1250L * i);
        // Transmit is 400 MHz plus 1.25 MHz × (i mod 13), so it falls above or below receive
        // depending on i; for i = 78 it is exactly 400.00000.
        r.TxFre = FreqTextFrom10Hz(40000000 + 1250L * (i % 13) * 100);
        r.RxTone = i * 37;
        r.Spacing = static_cast<Integer>(i % 2);
        r.Power = static_cast<Integer>(i % 4);
        r.SquelchMode = static_cast<Integer>(i % 8);
        r.ScanAdd = static_cast<Integer>(i % 3 == 0);
        // Channels 15, 50 and so on also check a record without a transmit frequency.
        if (i % 5 == 0)
            r.TxFre = "FFFFFFFF"; // no transmit frequency
        r.Name = "N" + IntToStr(i);
        (*channels)[i] = r;
    }
    (*channels)[kVfoA] = sampleChannel();
    (*channels)[kVfoA].Number = kVfoA;
    (*channels)[kVfoA].ScanAdd = 1;
    (*channels)[kVfoB] = sampleChannel();
    (*channels)[kVfoB].Number = kVfoB;
    auto img = erasedImage();
    ImageProblems problems;
    SetCommDataByChannel(*img, *channels, problems);
    // ScanAdd varies across channels and is compared too, and the scan encoder runs before the
    // read-back.
    SetCommDataByScan(*img, ScanInfo{"174", "136", {}}, *channels, problems);
    EXPECT_TRUE(problems.empty());

    auto back = blankChannels();
    GetCommDataByChannel(*img, *back);
    normaliseNames(*channels);
    normaliseNames(*back);
    for (int i = 1; i <= kRecordCount; ++i)
        ASSERT_EQ((*back)[i], (*channels)[i]) << i;
}

TEST(ImageZone, DecodesCountsAndNames)
{
    auto img = erasedImage();
    (*img)[ZoneAddress(0)] = 0;
    (*img)[ZoneAddress(1)] = 64;
    StrToCommBytes(*img, ZoneAddress(1) + 136, "Repeaters", 16);
    (*img)[ZoneAddress(2)] = 65;
    (*img)[ZoneAddress(3)] = 3;
    StrToCommBytes(*img, ZoneAddress(3) + 136, "", 16);
    VbArray<ZoneRec, 0, 9> zones;
    zones[9].Used = 1;
    zones[9].Name = "Old";
    // Counts of 1 to 64 mark a zone used, while 0 and 65 do not. An empty name on a used zone
    // reads as "Zone" plus its 1-based number. Erased zone 9 keeps the raw count 255, gets an
    // empty name and loses its old Used and Name.
    GetCommDataByZone(*img, zones);
    EXPECT_EQ(zones[0].Used, 0);
    EXPECT_EQ(zones[1].Used, 1);
    EXPECT_EQ(zones[1].Count, 64);
    EXPECT_EQ(zones[1].Name.trimmed(), "Repeaters");
    EXPECT_EQ(zones[2].Used, 0);
    EXPECT_EQ(zones[3].Name.trimmed(), "Zone 4");
    EXPECT_EQ(zones[9].Used, 0) << "erased count 255";
    EXPECT_EQ(zones[9].Count, 255);
    EXPECT_EQ(zones[9].Name.trimmed(), "");
}

TEST(ImageZone, EncoderStoresTrimmedNamesBackAndRoundTrips)
{
    auto channels = blankChannels();
    // Channels 65, 66 and 128 have indices 64, 65 and 127, all in zone 1, and 577 has index 576,
    // which is in zone 9: each zone covers 64 channel indices.
    for (int c : {65, 66, 128, 577})
        (*channels)[c].InUse = 1;
    VbArray<ZoneRec, 0, 9> zones;
    zones[1].Name.setBytes(std::string("Work\0xx", 7), '\0');
    zones[9].Name = "Last";
    auto img = erasedImage();
    ImageProblems problems;
    SetCommDataByZone(*img, zones, *channels, problems);
    // The encoder writes the trimmed name back into the table, cut at the NUL and padded with
    // spaces to 16 bytes.
    EXPECT_EQ(zones[1].Name.bytes(), std::string("Work") + std::string(12, ' '));
    EXPECT_EQ((*img)[0xCB00], 2);
    std::size_t z1 = ZoneAddress(1);
    // Zone 1 holds count 3 and the 0xFF byte, then members by position: index 64 in slot 0 and
    // index 65 in slot 1.
    EXPECT_EQ(imageBytes(*img, z1, 6), bytesOf({3, 0xFF, 0x00, 0x40, 0x00, 0x41}));
    // Slot 63 holds index 127, because members keep their place at index mod 64 rather than being
    // packed.
    EXPECT_EQ(imageBytes(*img, z1 + 2 + 2 * 63, 2), bytesOf({0x00, 0x7F}));
    // Index 576 is stored as 0x0240 in zone 9's first slot.
    EXPECT_EQ(imageBytes(*img, ZoneAddress(9) + 2, 2), bytesOf({0x02, 0x40}));
    // In the image a name is followed by zero bytes; 0xD0FF is 0xCB10 + 9 × 152 + 136 + 15, the
    // last byte of zone 9's name.
    EXPECT_EQ(imageBytes(*img, z1 + 136, 5), bytesOf({'W', 'o', 'r', 'k', 0}));
    EXPECT_EQ((*img)[0xD0FF], 0x00) << "last name byte";

    VbArray<ZoneRec, 0, 9> back;
    GetCommDataByZone(*img, back);
    EXPECT_EQ(back[1].Count, 3);
    EXPECT_EQ(back[1].Name.trimmed(), "Work");
    EXPECT_EQ(back[9].Count, 1);
    EXPECT_EQ(back[9].Name.trimmed(), "Last");
    EXPECT_EQ(back[0].Used, 0);
}

TEST(ImageChannel, ProblemLeavesItsBytesAsTheyWere)
{
    // The slot starts as 0x5A, so bytes left alone differ from written ones.
    struct Case { void (*change)(FreDataRecord &); ImageProblem expected; std::size_t offset; std::vector<int> bytes; };
    // Power and Reverse share byte 16, NR uses byte 17 and BusyLock byte 19. RxTone uses bytes
    // 8–9, SigCode[1] byte 26 and Emergency byte 29. An invalid value leaves its whole byte at
    // 0x5A, while the bytes around it are written.
    const Case cases[] = {
        {[](FreDataRecord &r) { r.Power = 4; }, {"Channel", 3, "Power", "4"}, 15, {0x00, 0x5A, 0x41}},
        {[](FreDataRecord &r) { r.Reverse = -1; }, {"Channel", 3, "Reverse", "-1"}, 16, {0x5A, 0x41}},
        {[](FreDataRecord &r) { r.NR = 32; }, {"Channel", 3, "NR", "32"}, 16, {0xAA, 0x5A, 0x93}},
        {[](FreDataRecord &r) { r.BusyLock = 4; }, {"Channel", 3, "BusyLock", "4"}, 18, {0x93, 0x5A, 0x2A}},
        {[](FreDataRecord &r) { r.RxTone = 70000; }, {"Channel", 3, "RxTone", "70000"}, 8,
         {0x5A, 0x5A, 0x80, 0x23}},
        {[](FreDataRecord &r) { r.SigCode[1] = 256; }, {"Channel", 3, "SigCode", "256"}, 24,
         {0x04, 0x01, 0x5A, 0x03}},
        {[](FreDataRecord &r) { r.Emergency = -2; }, {"Channel", 3, "Emergency", "-2"}, 28, {0x04, 0x5A, 0xFF}},
    };
    for (const Case &c : cases) {
        auto img = erasedImage();
        FillImage(*img, 0x80, 48, 0x5A);
        // Bytes 30–31 are 0xFF in the golden slot, so presetting them makes the check read the
        // same whether or not they are written.
        FillImage(*img, 0x80 + 30, 2, 0xFF);
        FreDataRecord r = sampleChannel();
        c.change(r);
        ImageProblems problems;
        // The entry number 3 passed here is the one reported in each problem.
        SetCommDataOneChannel(*img, r, 0x80, 3, problems);
        EXPECT_EQ(problems, ImageProblems{c.expected});
        EXPECT_EQ(imageBytes(*img, 0x80 + c.offset, c.bytes.size()), c.bytes) << c.expected.field;
    }
}
