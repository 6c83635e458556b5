#pragma once

// The radio's boot picture: 128 x 160 pixels in RGB565, 40,960 bytes, the
// top row first, each pixel high byte first. A chosen picture is scaled
// onto the 128 x 160 preview by a box filter, then packed.

#include <cstdint>
#include <string>
#include <vector>

constexpr int kPicWidth = 128;
constexpr int kPicHeight = 160;
constexpr int kPicDataSize = kPicWidth * kPicHeight * 2; // 40,960

// Pixel bytes of a bitmap: rows from top to bottom, bytesPerRow each,
// pixel x at byte x * bytesPerPixel, channels blue, green, red (and for
// four bytes a fourth that carries no colour).
struct PixelBuffer {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 4;
    int bytesPerRow = 0;
    std::vector<std::uint8_t> bytes;

    static PixelBuffer blank(int width, int height, int bytesPerPixel = 4);
    std::uint8_t *pixel(int x, int y) { return bytes.data() + y * bytesPerRow + x * bytesPerPixel; }
    const std::uint8_t *pixel(int x, int y) const { return bytes.data() + y * bytesPerRow + x * bytesPerPixel; }
};

// Area the unit square centred on (cx, cy) shares with the rectangle.
double GetOverlapArea(double cx, double cy, double left, double right, double top, double bottom);

// Scales source onto the 128 x 160 preview (same pixel format). Every
// preview pixel is the overlap-weighted average of the source pixels its
// box covers; a box that covers none takes the nearest source pixel.
// source must not be empty.
PixelBuffer PicToBin(const PixelBuffer &source);

// RGB565 of one blue, green, red triple.
std::uint16_t Rgb565(std::uint8_t blue, std::uint8_t green, std::uint8_t red);

// The 40,960 bytes the radio receives, from a 128 x 160 preview.
std::vector<std::uint8_t> PackPicData(const PixelBuffer &preview);

// Checks a BMP file's headers against its length before any pixel is
// read: the pixel offset inside the file, sensible dimensions and bit
// count, and (uncompressed) every row present. Empty when it holds.
std::string CheckBmpHeader(const std::uint8_t *bytes, std::size_t size);
