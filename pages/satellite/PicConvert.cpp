#include "pages/satellite/PicConvert.h"

#include <algorithm>
#include <cmath>

PixelBuffer PixelBuffer::blank(int width, int height, int bytesPerPixel)
{
    PixelBuffer b;
    b.width = width;
    b.height = height;
    b.bytesPerPixel = bytesPerPixel;
    b.bytesPerRow = width * bytesPerPixel;
    b.bytes.assign(static_cast<std::size_t>(b.bytesPerRow) * height, 0);
    return b;
}

double GetOverlapArea(double cx, double cy, double left, double right, double top, double bottom)
{
    double xl = cx - 0.5, xr = cx + 0.5, yt = cy - 0.5, yb = cy + 0.5;
    if (xl >= right || xr <= left || yt >= bottom || yb <= top)
        return 0.0;
    xl = std::max(xl, left);
    xr = std::min(xr, right);
    yt = std::max(yt, top);
    yb = std::min(yb, bottom);
    return (xr - xl) * (yb - yt);
}

namespace {

// Halves to the even neighbour.
std::uint8_t roundByte(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

int nearest(double centre, int size)
{
    return std::clamp(static_cast<int>(std::lround(centre)), 0, size - 1);
}

void boxPixel(const PixelBuffer &src, double sx, double sy, int i, int j, std::uint8_t *out)
{
    const int channels = src.bytesPerPixel;
    const double x0 = (i - 0.5) * sx, x1 = (i + 0.5) * sx;
    const double y0 = (j - 0.5) * sy, y1 = (j + 0.5) * sy;
    double sums[8] = {};
    double total = 0.0;
    for (int x = static_cast<int>(x0); x <= static_cast<int>(x1) + 1; ++x) {
        if (x < 0 || x >= src.width)
            continue;
        for (int y = static_cast<int>(y0); y <= static_cast<int>(y1) + 1; ++y) {
            if (y < 0 || y >= src.height)
                continue;
            const double w = GetOverlapArea(x, y, x0, x1, y0, y1);
            if (w == 0.0)
                continue;
            total += w;
            const std::uint8_t *p = src.pixel(x, y);
            for (int k = 0; k < channels; ++k)
                sums[k] += p[k] * w;
        }
    }
    if (total == 0.0) {
        const std::uint8_t *p = src.pixel(nearest(i * sx, src.width), nearest(j * sy, src.height));
        std::copy(p, p + channels, out);
        return;
    }
    for (int k = 0; k < channels; ++k)
        out[k] = roundByte(sums[k] / total);
}

} // namespace

PixelBuffer PicToBin(const PixelBuffer &source)
{
    PixelBuffer preview = PixelBuffer::blank(kPicWidth, kPicHeight, source.bytesPerPixel);
    const double sx = static_cast<double>(source.width) / kPicWidth;
    const double sy = static_cast<double>(source.height) / kPicHeight;
    for (int i = 0; i < kPicWidth; ++i)
        for (int j = 0; j < kPicHeight; ++j)
            boxPixel(source, sx, sy, i, j, preview.pixel(i, j));
    return preview;
}

std::uint16_t Rgb565(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    return static_cast<std::uint16_t>((red / 8) * 2048 + (green / 4) * 32 + blue / 8);
}

std::vector<std::uint8_t> PackPicData(const PixelBuffer &preview)
{
    std::vector<std::uint8_t> data(kPicDataSize, 0);
    std::size_t at = 0;
    for (int y = 0; y < kPicHeight; ++y)
        for (int x = 0; x < kPicWidth; ++x) {
            const std::uint8_t *p = preview.pixel(x, y);
            const std::uint16_t v = Rgb565(p[0], p[1], p[2]);
            data[at++] = static_cast<std::uint8_t>(v >> 8);
            data[at++] = static_cast<std::uint8_t>(v & 0xFF);
        }
    return data;
}
