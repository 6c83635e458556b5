// Radio information block (band edges, area byte, GPS option) and the
// fixed-position block.

#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageText.h"

namespace {

// Edge texts of areas 0..5, Edge(i, 0..3) for band i; nullptr keeps the edge.
using EdgeRow = const char *[4];
struct AreaEdges {
    EdgeRow band[4];
};

constexpr const char *Z = "00000000";
const AreaEdges kAreaEdges[6] = {
    {{{"14400000", "14600000", "14400000", "14600000"}, {Z, Z, nullptr, nullptr}, {Z, Z, nullptr, nullptr},
      {"43000000", "44000000", "43000000", "44000000"}}},
    {{{"14400000", "14800000", "14400000", "14800000"}, {Z, Z, Z, Z}, {Z, Z, Z, Z},
      {"42000000", "45000000", "42000000", "45000000"}}},
    {{{"13600000", "17400000", "13600000", "17400000"}, {Z, Z, Z, Z}, {Z, Z, Z, Z},
      {"40000000", "48000000", "40000000", "48000000"}}},
    {{{"13600000", "17400000", "13600000", "17400000"}, {Z, Z, Z, Z}, {Z, Z, Z, Z},
      {"40000000", "48000000", "40000000", "48000000"}}},
    {{{Z, Z, Z, Z}, {Z, Z, Z, Z}, {Z, Z, Z, Z}, {"40000000", "48000000", "40000000", "48000000"}}},
    {{{"13600000", "17400000", "13600000", "17400000"}, {"22000000", "22500000", "22000000", "22500000"},
      {Z, Z, Z, Z}, {"40000000", "48000000", "40000000", "48000000"}}},
};

} // namespace

void SetCommDataByRadioInfo(CommImage &image, RadioBandRec &band, int areaFlag, ImageProblems &problems)
{
    FieldWriter w(image, problems, "Band");
    long long value = 128LL * areaFlag + band.AreaCode;
    if (areaFlag < 0 || areaFlag > 1 || band.AreaCode < 0 || band.AreaCode > 127)
        w.problem("AreaCode", IntToStr(value));
    else
        image[kAreaByteAddress] = static_cast<std::uint8_t>(value);

    if (value >= 0 && value <= 5) {
        const AreaEdges &edges = kAreaEdges[value];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (edges.band[i][j])
                    band.Edge(i, j) = edges.band[i][j];
    }

    for (int m = 0; m < 16; ++m) {
        // Receive edges of the four bands first, then the transmit edges.
        int i = (m % 8) / 2;
        int j = (m / 8) * 2 + m % 2;
        FixedText<8> &edge = band.Edge(i, j);
        std::string text = edge.trimmedBytes();
        edge.setBytes(text);
        std::size_t at = kBandEdgeAddress + 4 * static_cast<std::size_t>(m);
        FillImage(image, at, 4, 0xFF);
        if (text.size() != 8)
            continue;
        std::uint8_t bytes[4];
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            int hi = HexDigitValue(text[2 * static_cast<std::size_t>(k)]);
            int lo = HexDigitValue(text[2 * static_cast<std::size_t>(k) + 1]);
            ok = ok && hi >= 0 && lo >= 0;
            bytes[3 - k] = static_cast<std::uint8_t>(hi << 4 | lo);
        }
        w.setEntry(m + 1);
        if (!ok)
            w.problem("Edge", ProblemText(text));
        else
            for (int k = 0; k < 4; ++k)
                image[at + static_cast<std::size_t>(k)] = bytes[k];
        w.setEntry(0);
    }
}

void GetCommDataByRadioInfo(const CommImage &image, Integer &areaCode, int &areaFlag, int &gpsOption)
{
    gpsOption = (image[kGpsOptionAddress] & 0x80) != 0 ? 1 : 0;
    areaCode = static_cast<Integer>(image[kAreaByteAddress] & 0x7F);
    areaFlag = image[kAreaByteAddress] >> 7;
}

namespace {

// The position block's fields in their byte order.
template <class Gps, class F>
void eachGpsPosField(Gps &gps, F &&f)
{
    for (auto &v : gps.Set)
        f(v);
    for (auto *values : {&gps.LatDegree, &gps.LatMinute, &gps.LatHundredth, &gps.NorthSouth, &gps.LonDegree,
                         &gps.LonMinute, &gps.LonHundredth, &gps.EastWest})
        for (auto &v : *values)
            f(v);
}

} // namespace

void GetCommDataByGps(const CommImage &image, GpsPosRec &gps)
{
    CheckImageRange(kPositionAddress, kGpsPosBytes);
    std::size_t at = kPositionAddress;
    eachGpsPosField(gps, [&](Integer &v) { v = image[at++]; });
}

void SetGpsPosHead(const GpsPosRec &gps, std::uint8_t *out)
{
    eachGpsPosField(gps, [&](const Integer &v) { *out++ = static_cast<std::uint8_t>(v & 0xFF); });
}
