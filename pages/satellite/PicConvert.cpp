/*
 * Scales a picture onto the 128 x 160 preview, packs the preview into the radio's RGB565 bytes,
 * and checks a BMP file's headers. PicToBin gets from spans, for each preview column and row, the
 * source pixels its box touches with their one-axis overlaps, multiplies them into weights and
 * averages. PackPicData then reads the preview row by row. CheckBmpHeader reads only header bytes.
 */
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
    // No row padding: bytesPerRow is width * bytesPerPixel, and all bytes start at zero.
    b.bytes.assign(static_cast<std::size_t>(b.bytesPerRow) * height, 0);
    return b;
}

double GetOverlapArea(double cx, double cy, double left, double right, double top, double bottom)
{
    double xl = cx - 0.5, xr = cx + 0.5, yt = cy - 0.5, yb = cy + 0.5;
    // Touching edges give 0. Example: cx 2 against left 1.7, right 2.3 clips the square's 1.5..2.5
    // to 0.6 wide.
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
    // lround sends halves away from zero; the clamp keeps the index inside the source.
    return std::clamp(static_cast<int>(std::lround(centre)), 0, size - 1);
}

// The source pixels one box covers along one axis, with their overlaps.
// The overlap of the unit square is the product of the two axes' overlaps.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Span> spans(int previewSize, int sourceSize, double scale)
{
    std::vector<Span> out(static_cast<std::size_t>(previewSize));
    for (int i = 0; i < previewSize; ++i) {
        // Example: scale 2, i 1 covers 1..3, giving first 1, last 4 and weights 0.5, 1, 0.5, and 0
        // for pixel 4, whose 3.5..4.5 only touches 3.
        const double lo = (i - 0.5) * scale, hi = (i + 0.5) * scale;
        Span &s = out[std::size_t(i)];
        // The cast truncates toward zero, so box 0's negative lo gives 0.
        s.first = std::max(0, static_cast<int>(lo));
        const int last = std::min(sourceSize - 1, static_cast<int>(hi) + 1);
        for (int x = s.first; x <= last; ++x)
            s.weights.push_back(GetOverlapArea(x, 0, lo, hi, -0.5, 0.5));
    }
    return out;
}

} // namespace

PixelBuffer PicToBin(const PixelBuffer &source)
{
    PixelBuffer preview = PixelBuffer::blank(kPicWidth, kPicHeight, source.bytesPerPixel);
    const double sx = static_cast<double>(source.width) / kPicWidth;
    const double sy = static_cast<double>(source.height) / kPicHeight;
    const std::vector<Span> columns = spans(kPicWidth, source.width, sx);
    const std::vector<Span> rows = spans(kPicHeight, source.height, sy);
    const int channels = source.bytesPerPixel;
    for (int i = 0; i < kPicWidth; ++i) {
        const Span &cs = columns[std::size_t(i)];
        for (int j = 0; j < kPicHeight; ++j) {
            const Span &rs = rows[std::size_t(j)];
            double sums[8] = {};
            double total = 0.0;
            for (std::size_t a = 0; a < cs.weights.size(); ++a) {
                const int x = cs.first + int(a);
                for (std::size_t b = 0; b < rs.weights.size(); ++b) {
                    const double w = cs.weights[a] * rs.weights[b];
                    // Skipped pairs add nothing to total, which picks the fallback below.
                    if (w == 0.0)
                        continue;
                    total += w;
                    const std::uint8_t *p = source.pixel(x, rs.first + int(b));
                    for (int k = 0; k < channels; ++k)
                        sums[k] += p[k] * w;
                }
            }
            std::uint8_t *out = preview.pixel(i, j);
            if (total == 0.0) {
                // No source pixel in the box: the nearest one.
                const std::uint8_t *p = source.pixel(nearest(i * sx, source.width), nearest(j * sy, source.height));
                std::copy(p, p + channels, out);
                continue;
            }
            for (int k = 0; k < channels; ++k)
                out[k] = roundByte(sums[k] / total);
        }
    }
    return preview;
}

std::uint16_t Rgb565(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    // Keeps the top 5 bits of red and blue and 6 of green. Example: red 255, green 128, blue 64
    // gives 31 * 2048 + 32 * 32 + 8 = 64520.
    return static_cast<std::uint16_t>((red / 8) * 2048 + (green / 4) * 32 + blue / 8);
}

std::vector<std::uint8_t> PackPicData(const PixelBuffer &preview)
{
    std::vector<std::uint8_t> data(kPicDataSize, 0);
    std::size_t at = 0;
    for (int y = 0; y < kPicHeight; ++y)
        for (int x = 0; x < kPicWidth; ++x) {
            const std::uint8_t *p = preview.pixel(x, y);
            // Bytes 0..2 are blue, green, red, as Rgb565 takes them; the preview must be 128 x 160
            // with three or more bytes per pixel.
            const std::uint16_t v = Rgb565(p[0], p[1], p[2]);
            data[at++] = static_cast<std::uint8_t>(v >> 8);
            data[at++] = static_cast<std::uint8_t>(v & 0xFF);
        }
    return data;
}

namespace {

std::uint32_t le32(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t *p) { return std::uint16_t(p[0] | p[1] << 8); }

} // namespace

std::string CheckBmpHeader(const std::uint8_t *bytes, std::size_t size)
{
    constexpr std::size_t kFileHeader = 14, kCoreHeader = 12;
    if (size < kFileHeader + kCoreHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return "not a BMP file";
    const std::uint32_t offset = le32(bytes + 10);
    const std::uint32_t infoSize = le32(bytes + 14);
    if (infoSize < kCoreHeader || kFileHeader + infoSize > size)
        return "BMP header longer than the file";
    std::int64_t width, height;
    unsigned bits, compression = 0;
    if (infoSize == kCoreHeader) {
        width = le16(bytes + 18);
        height = std::int16_t(le16(bytes + 20));
        bits = le16(bytes + 24);
    } else {
        // 16 bytes reach the bit count at 28, and compression at 30 is read only with 20, so no
        // read passes the length checked above.
        if (infoSize < 16)
            return "BMP header too short";
        width = std::int32_t(le32(bytes + 18));
        height = std::int32_t(le32(bytes + 22));
        bits = le16(bytes + 28);
        compression = infoSize >= 20 ? le32(bytes + 30) : 0;
    }
    // A negative height means rows stored top first; only the size is checked.
    if (height < 0)
        height = -height;
    constexpr std::int64_t kMaxSide = 32768;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return "BMP picture size out of range";
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "BMP bit count not supported";
    if (offset < kFileHeader + infoSize || offset > size)
        return "BMP pixel offset outside the file";
    const bool plain = compression == 0 || compression == 3 || compression == 6; // RGB, bit fields
    // Rows pad to 4 bytes. Example: width 101 at 24 bits gives (2424 + 31) / 32 * 4 = 304, one
    // byte past 303.
    const std::int64_t row = (width * bits + 31) / 32 * 4;
    // Compressed pixels have no fixed length, so they skip this check.
    if (plain && std::int64_t(offset) + row * height > std::int64_t(size))
        return "BMP file shorter than its pixels";
    return {};
}
