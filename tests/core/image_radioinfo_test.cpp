/*
 * Checks the radio information codec. SetCommDataByRadioInfo writes sixteen four-byte BCD band
 * edges from 0x10 and an area byte at 0x70, taken from a RadioBandRec. When the flag argument is
 * 0, the area code can first replace edges in the record. GetCommDataByRadioInfo decodes the area
 * code, the flag and the GPS option bit. A separate block at 0x50000 holds GPS positions, one byte
 * per field; GetCommDataByGps reads it and SetGpsPosHead writes it to a buffer.
 */
#include "core/image/Codecs.h"
#include "core/image/ImageLayout.h"
#include "image_codec_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ImageRadioInfo, AreaThreeWritesItsEdgeTable)
{
    auto img = erasedImage();
    // Filling 0x10 to 0x7F with 0x5A shows which bytes the write touches.
    FillImage(*img, 0x10, 0x70, 0x5A);
    RadioBandRec band;
    band.AreaCode = 3;
    ImageProblems problems;
    SetCommDataByRadioInfo(*img, band, 0, problems);
    EXPECT_TRUE(problems.empty());
    // Flag 0 leaves bit 7 clear, so the area byte holds the code alone.
    EXPECT_EQ((*img)[0x70], 0x03);
    // Area 3 rewrites the record's edges, and those texts are what reach the image.
    EXPECT_EQ(band.Edge(0, 0).trimmed(), "13600000");
    EXPECT_EQ(band.Edge(3, 3).trimmed(), "48000000");
    // Edge m is stored at 0x10 + 4m as little-endian BCD. The receive edges of band b are m = 2b
    // and 2b + 1, and its transmit edges are m = 8 + 2b and 9 + 2b. For example, Edge(0,0)
    // 13600000 becomes 0x00 0x00 0x60 0x13.
    EXPECT_EQ(imageBytes(*img, 0x10, 8), bytesOf({0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x40, 0x17}));
    // m = 6, 7: band 3 receive edges; m = 8: band 0 transmit lower edge.
    EXPECT_EQ(imageBytes(*img, 0x10 + 24, 12),
              bytesOf({0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x60, 0x13}));
    // Edge(3,3), the band 3 upper transmit edge, is m = 15, the last slot at 0x4C.
    EXPECT_EQ(imageBytes(*img, 0x4C, 4), bytesOf({0x00, 0x00, 0x00, 0x48}));
    // The radio's own bytes stay.
    EXPECT_EQ((*img)[0x50], 0x5A);
    EXPECT_EQ((*img)[0x71], 0x5A);
    EXPECT_EQ((*img)[0x73], 0x5A);
}

TEST(ImageRadioInfo, AreaZeroKeepsTheTransmitEdgesOfTheMiddleBands)
{
    auto img = erasedImage();
    RadioBandRec band;
    band.Edge(1, 2) = "22000000";
    band.Edge(2, 3) = "1234";
    ImageProblems problems;
    SetCommDataByRadioInfo(*img, band, 0, problems);
    // Area 0 sets Edge(1,0) to zeros, but Edge(1,2) at m = 10 keeps its text.
    EXPECT_EQ(band.Edge(1, 0).trimmed(), "00000000");
    EXPECT_EQ(band.Edge(1, 2).trimmed(), "22000000");
    EXPECT_EQ(imageBytes(*img, 0x10 + 4 * 10, 4), bytesOf({0x00, 0x00, 0x00, 0x22}));
    // Edge(2,3) is m = 13. Its text is too short for eight digits, so it is written as 0xFF bytes,
    // and no problem is raised.
    EXPECT_EQ(imageBytes(*img, 0x10 + 4 * 13, 4), bytesOf({0xFF, 0xFF, 0xFF, 0xFF})) << "short edge text";
    EXPECT_TRUE(problems.empty());
}

TEST(ImageRadioInfo, FlagSetKeepsTheEdgesButWritesThem)
{
    auto img = erasedImage();
    RadioBandRec band;
    band.AreaCode = 2;
    for (int m = 0; m < 16; ++m)
        band.EdgeStore[m] = "12345678";
    band.Edge(0, 0) = "14400000 ";
    ImageProblems problems;
    SetCommDataByRadioInfo(*img, band, 1, problems);
    // Flag 1 sets bit 7, giving 0x80 | 2 = 0x82. The record's own edges are written instead of
    // table values.
    EXPECT_EQ((*img)[0x70], 0x82);
    EXPECT_EQ(band.Edge(0, 1).trimmed(), "12345678");
    // The trailing space of "14400000 " is ignored, and "12345678" is stored low byte first as
    // 0x78 0x56 0x34 0x12.
    EXPECT_EQ(imageBytes(*img, 0x10, 8), bytesOf({0x00, 0x00, 0x40, 0x14, 0x78, 0x56, 0x34, 0x12}));
}

TEST(ImageRadioInfo, DecodesAreaFlagAndGpsOption)
{
    auto img = erasedImage();
    struct Case { int area; int gps; Integer code; int flag; int option; };
    // The area code is the low seven bits of 0x70 and the flag is its bit 7. The GPS option is bit
    // 7 of 0x73, so 0x7F gives 0 and 0x80 gives 1.
    const Case cases[] = {{0x85, 0x80, 5, 1, 1}, {0x03, 0x7F, 3, 0, 0}, {0xFF, 0xFF, 127, 1, 1}, {0, 0, 0, 0, 0}};
    for (const Case &c : cases) {
        (*img)[0x70] = static_cast<std::uint8_t>(c.area);
        (*img)[0x73] = static_cast<std::uint8_t>(c.gps);
        Integer code = -1;
        int flag = -1, option = -1;
        GetCommDataByRadioInfo(*img, code, flag, option);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(option, c.option);
    }
}

TEST(ImageRadioInfo, PositionBlockOneBytePerField)
{
    auto img = erasedImage();
    GpsPosRec gps;
    GetCommDataByGps(*img, gps);
    // 0xFF GPS bytes decode as 255.
    EXPECT_EQ(gps.Set[0], 255);
    EXPECT_EQ(gps.EastWest[7], 255);

    // Writing each offset as its own value makes every decoded value its field's offset. Set uses
    // 0 to 2, LatDegree 3 to 10, LatMinute starts at 11, NorthSouth at 27 and LonDegree at 35, and
    // EastWest ends at 66.
    for (std::size_t k = 0; k < kGpsPosBytes; ++k)
        (*img)[0x50000 + k] = static_cast<std::uint8_t>(k);
    (*img)[0x50043] = 0x11;
    GetCommDataByGps(*img, gps);
    // The settings, then each array of eight (Fix 1 to Fix 8) in turn.
    EXPECT_EQ(gps.Set[2], 2);
    EXPECT_EQ(gps.LatDegree[0], 3);
    EXPECT_EQ(gps.LatDegree[7], 10);
    EXPECT_EQ(gps.LatMinute[0], 11);
    EXPECT_EQ(gps.NorthSouth[1], 28);
    EXPECT_EQ(gps.LonDegree[0], 35);
    EXPECT_EQ(gps.EastWest[7], 66);

    // The satellite write sends the same bytes back.
    std::uint8_t out[kGpsPosBytes + 1] = {};
    // The byte past the block is a sentinel: SetGpsPosHead must write exactly kGpsPosBytes bytes.
    out[kGpsPosBytes] = 0xAA;
    SetGpsPosHead(gps, out);
    EXPECT_TRUE(std::equal(out, out + kGpsPosBytes, img->begin() + 0x50000));
    EXPECT_EQ(out[kGpsPosBytes], 0xAA);
}

TEST(ImageRadioInfo, AreaThatDoesNotFitLeavesTheAreaByte)
{
    struct Case { Integer code; int flag; const char *value; };
    // The area byte holds code + 128 x flag. 200 and -1 do not fit seven bits, and code 3 with
    // flag 2 gives 259, which exceeds a byte and is the reported value.
    const Case cases[] = {{200, 0, "200"}, {-1, 0, "-1"}, {3, 2, "259"}};
    for (const Case &c : cases) {
        auto img = erasedImage();
        FillImage(*img, 0x10, 0x70, 0x5A);
        RadioBandRec band;
        band.AreaCode = c.code;
        ImageProblems problems;
        SetCommDataByRadioInfo(*img, band, c.flag, problems);
        EXPECT_EQ(problems, (ImageProblems{{"Band", 0, "AreaCode", c.value}}));
        EXPECT_EQ((*img)[0x70], 0x5A) << c.value;
    }
}
