/*
 * Tests PicConvert. PicToBin resamples a source PixelBuffer to the kPicWidth x kPicHeight preview
 * by weighting each source pixel with its overlap of the preview pixel's box. PackPicData packs
 * the preview as big-endian RGB565. CheckBmpHeader validates BMP headers. Buffers keep blue, green
 * and red in bytes 0, 1 and 2 of each pixel.
 */
#include "pages/satellite/PicConvert.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// A source whose blue, green and red come from f(x, y).
PixelBuffer makeSource(int w, int h, const std::function<std::tuple<int, int, int>(int, int)> &f)
{
    // Every pixel is overwritten below, so the blank content never shows.
    PixelBuffer b = PixelBuffer::blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto [bl, g, r] = f(x, y);
            std::uint8_t *p = b.pixel(x, y);
            p[0] = std::uint8_t(bl);
            p[1] = std::uint8_t(g);
            p[2] = std::uint8_t(r);
        }
    return b;
}

int blueAt(const PixelBuffer &b, int x, int y) { return b.pixel(x, y)[0]; }

} // namespace

// Pixel (x, y) covers [x-0.5, x+0.5] by [y-0.5, y+0.5]. The result is the product of the clamped
// overlaps on each axis. For example, (1, 1) with the box y-range [-0.5, 1.0] overlaps [0.5, 1.0],
// which is 0.5.
TEST(PicConvert, OverlapAreaOfTheUnitSquare)
{
    EXPECT_DOUBLE_EQ(GetOverlapArea(0, 0, -0.5, 0.5, -0.5, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(GetOverlapArea(0, 0, -0.5, 1.5, -0.5, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(GetOverlapArea(1, 1, -0.5, 1.5, -0.5, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(GetOverlapArea(0, 0, 0.25, 0.75, 0.0, 0.5), 0.25 * 0.5);
    EXPECT_DOUBLE_EQ(GetOverlapArea(0, 0, 0.5, 1.5, -1, 1), 0.0); // touching edges share nothing
    EXPECT_DOUBLE_EQ(GetOverlapArea(0, 0, -1, 1, -2, -0.5), 0.0);
}

// The third argument's top 5 bits go to bits 15-11, the second's top 6 to bits 10-5 and the
// first's top 5 to bits 4-0. Example: (8, 4, 8) gives 0x0800 + 0x0020 + 0x0001 = 0x0821.
TEST(PicConvert, Rgb565TakesTheTopBitsOfEachChannel)
{
    EXPECT_EQ(Rgb565(0, 0, 255), 0xF800);
    EXPECT_EQ(Rgb565(0, 255, 0), 0x07E0);
    EXPECT_EQ(Rgb565(255, 0, 0), 0x001F);
    EXPECT_EQ(Rgb565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(Rgb565(7, 3, 7), 0x0000);
    EXPECT_EQ(Rgb565(8, 4, 8), 0x0821);
}

TEST(PicConvert, SourceOfPreviewSizeIsCopiedAndPackedTopRowFirst)
{
    PixelBuffer src = makeSource(kPicWidth, kPicHeight, [](int x, int y) {
        return std::tuple{(x * 2) & 0xFF, (y * 3) & 0xFF, (x + y) & 0xFF};
    });
    PixelBuffer preview = PicToBin(src);
    // A source already at preview size comes back byte for byte.
    EXPECT_EQ(preview.bytes, src.bytes);

    auto data = PackPicData(preview);
    ASSERT_EQ(data.size(), std::size_t(kPicDataSize));
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {127, 0}, {0, 1}, {5, 77}, {127, 159}}) {
        const std::uint8_t *p = src.pixel(x, y);
        const std::uint16_t v = Rgb565(p[0], p[1], p[2]);
        // Pixel (x, y) sits at byte (y*kPicWidth + x)*2, high byte first.
        const std::size_t at = std::size_t(y * kPicWidth + x) * 2;
        EXPECT_EQ(data[at], v >> 8) << x << "," << y;
        EXPECT_EQ(data[at + 1], v & 0xFF) << x << "," << y;
    }
}

TEST(PicConvert, HalvingWeighsTheColumnsTheBoxCovers)
{
    // Scale 2: preview column 0 takes source columns 0, 1 with weights 1, 0.5;
    // column 1 takes 1, 2, 3 with 0.5, 1, 0.5. Rows likewise, all equal here.
    const int values[] = {0, 90, 30, 60, 200};
    PixelBuffer src = makeSource(256, 320, [&](int x, int) {
        return std::tuple{x < 5 ? values[x] : 0, 17, 250};
    });
    PixelBuffer preview = PicToBin(src);
    // The part of the box left of source column 0 is dropped. The sum is divided by the covered
    // weight 1.5, not 2.
    EXPECT_EQ(blueAt(preview, 0, 0), 30);                 // (0 + 45) / 1.5
    EXPECT_EQ(blueAt(preview, 1, 7), 52);                 // (45 + 30 + 30) / 2 = 52.5, halves to even
    EXPECT_EQ(blueAt(preview, 1, 159), 52);
    // The weights are normalised, so a channel that is the same everywhere stays unchanged.
    EXPECT_EQ(preview.pixel(64, 80)[1], 17);              // one colour stays that colour
    EXPECT_EQ(preview.pixel(127, 159)[2], 250);
}

TEST(PicConvert, EnlargingMixesByTheShareOfTheBox)
{
    // Scale 0.5: even preview columns lie inside one source pixel, odd ones
    // straddle two with equal shares; halves go to the even neighbour.
    const int values[] = {10, 11, 13, 21};
    PixelBuffer src = makeSource(64, 80, [&](int x, int) { return std::tuple{x < 4 ? values[x] : 0, 0, 0}; });
    PixelBuffer preview = PicToBin(src);
    EXPECT_EQ(blueAt(preview, 0, 3), 10);
    EXPECT_EQ(blueAt(preview, 1, 3), 10); // 10.5
    EXPECT_EQ(blueAt(preview, 2, 3), 11);
    EXPECT_EQ(blueAt(preview, 3, 3), 12); // 11.5
    // Column 5 straddles source columns 2 and 3: (13 + 21) / 2 = 17.
    EXPECT_EQ(blueAt(preview, 5, 3), 17);
}

TEST(PicConvert, TinySourcesFillEveryPixelWithoutDividingByZero)
{
    // A 1x1 source and sizes thin in one direction make the boxes far larger or smaller than a
    // source pixel. Red is 50 everywhere, so any preview pixel left unfilled or divided by zero
    // weight shows up.
    for (auto [w, h] : {std::pair{1, 1}, {42, 53}, {3, 200}, {300, 2}}) {
        PixelBuffer src = makeSource(w, h, [&](int x, int y) {
            return std::tuple{x == w - 1 ? 200 : 100, y == h - 1 ? 220 : 120, 50};
        });
        PixelBuffer preview = PicToBin(src);
        ASSERT_EQ(preview.width, kPicWidth);
        ASSERT_EQ(preview.height, kPicHeight);
        for (int x = 0; x < kPicWidth; ++x)
            for (int y = 0; y < kPicHeight; ++y)
                ASSERT_EQ(preview.pixel(x, y)[2], 50) << w << "x" << h << " at " << x << "," << y;
        // Boxes past the last source pixel take the nearest one.
        if (w <= 42) {
            // x == w-1 marks the last source column. With w = 1 that is the only column, which is
            // blue 200.
            EXPECT_EQ(blueAt(preview, 127, 0), 200) << w;
        }
        if (h <= 53) {
            EXPECT_EQ(preview.pixel(0, 159)[1], 220) << h;
        }
    }
}

namespace {

// A 24-bit BMP of w x h with its pixels (rows padded to four bytes).
std::vector<std::uint8_t> bmp(int w, int h)
{
    // Rows are padded to four bytes: w = 3 gives 9 bytes, rounded up to 12. The size uses abs(h),
    // so a negative, top-down height gets the same pixel bytes.
    const int row = (w * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> b(54 + std::size_t(row * std::abs(h)), 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            b[at + k] = std::uint8_t(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    // Standard BMP fields: file size at 2, pixel offset 54 at 10, info header size 40 at 14,
    // width, height, 1 plane at 26 and 24 bits per pixel at 28.
    put32(2, std::uint32_t(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(w));
    put32(22, std::uint32_t(h));
    b[26] = 1;
    b[28] = 24;
    return b;
}

} // namespace

TEST(PicConvert, BmpHeaderIsCheckedAgainstTheFile)
{
    // An empty result from CheckBmpHeader means the header was accepted.
    auto ok = [](const std::vector<std::uint8_t> &b) { return CheckBmpHeader(b.data(), b.size()).empty(); };
    EXPECT_TRUE(ok(bmp(3, 2)));   // 3-pixel rows take 12 bytes
    EXPECT_TRUE(ok(bmp(128, -160))); // top-down
    auto cut = bmp(3, 2);
    // Removing one byte leaves the file shorter than its pixel rows need.
    cut.pop_back();
    EXPECT_FALSE(ok(cut));
    auto wide = bmp(3, 2);
    wide[20] = 0x10; // width 0x100003
    EXPECT_FALSE(ok(wide));
    auto offset = bmp(3, 2);
    offset[11] = 0x10; // pixels at 0x1036, past the end
    EXPECT_FALSE(ok(offset));
    auto bits = bmp(3, 2);
    bits[28] = 7;
    EXPECT_FALSE(ok(bits));
    EXPECT_FALSE(ok(bmp(0, 2)));
    // A 4-byte file is too short to hold the header at all.
    EXPECT_FALSE(ok(std::vector<std::uint8_t>{'B', 'M', 0, 0}));
    auto notBmp = bmp(3, 2);
    notBmp[0] = 'P';
    EXPECT_FALSE(ok(notBmp));
}
