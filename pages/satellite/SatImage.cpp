/*
 * Builds the satellite image sent to the radio. SetSatelliteData zero-fills the 6273 bytes and
 * lets SetGpsPosHead write the positions at the start. PackSatSlot then packs each record that
 * IsSatWritten accepts into the next 512-byte slot from byte 128. Within a slot, texts are
 * zero-padded and frequencies take four bytes from SatFreqBytes. Tone types and CTCSS indexes take
 * one byte; DCS indexes take two, low byte first.
 */
#include "pages/satellite/SatImage.h"

#include "core/image/Codecs.h"
#include "core/platform/VbNumber.h"

#include <algorithm>
#include <cmath>

namespace {

// Slot layout: offsets of the fields in a satellite slot.
constexpr std::size_t kName = 0, kNameLen = 8;
constexpr std::size_t kLine1 = 8, kLine1Len = 25;
constexpr std::size_t kLine2 = 33, kLine2Len = 60;
constexpr std::size_t kRxFreq = 96, kTxFreq = 100;
constexpr std::size_t kTxCdt = 104, kRxCdt = 105, kEnCtc = 106, kDeCtc = 107;
constexpr std::size_t kEnDcs = 108, kDeDcs = 110;
constexpr std::size_t kAprsTxFreq = 112;
constexpr std::size_t kArmTxCdt = 116, kArmCtc = 117, kArmDcs = 118;

// The trimmed text's first len bytes, then 0x00.
template <std::size_t N>
void putText(std::uint8_t *at, const FixedText<N> &text, std::size_t len)
{
    // A text of len bytes or more fills the field with no 0 after it; a 10-byte name, for example,
    // keeps its first 8 bytes.
    const std::string t = text.trimmedBytes();
    for (std::size_t p = 0; p < len; ++p)
        at[p] = p < t.size() ? static_cast<std::uint8_t>(t[p]) : 0;
}

void putFreq(std::uint8_t *at, const FixedText<8> &text)
{
    const auto b = SatFreqBytes(text);
    std::copy(b.begin(), b.end(), at);
}

// Only the low 8 bits are kept, so 300 is stored as 44.
void putByte(std::uint8_t *at, Integer v) { *at = static_cast<std::uint8_t>(v & 0xFF); }

void putWord(std::uint8_t *at, Integer v)
{
    // DCS index 1023, for example, gives 0xFF then 0x03.
    const auto u = static_cast<std::uint16_t>(v);
    at[0] = static_cast<std::uint8_t>(u & 0xFF);
    at[1] = static_cast<std::uint8_t>(u >> 8);
}

} // namespace

bool IsSatWritten(const SatRecord &r)
{
    return r.isOk == 1 && !r.TLE_Line1.isEmpty();
}

std::array<std::uint8_t, 4> SatFreqBytes(const FixedText<8> &text)
{
    std::array<std::uint8_t, 4> b{0xFF, 0xFF, 0xFF, 0xFF};
    const auto v = ParseNumber(text.trimmedBytes());
    if (!v)
        return b;
    // "14580000" gives 0x20, 0x79, 0xDE, 0x00. The range test keeps the conversion to 32 bits
    // defined by turning away negatives and values above 4294967295.
    const double r = VbRound(*v);
    if (r < 0 || r > 4294967295.0)
        return b;
    const auto u = static_cast<std::uint32_t>(r);
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
    return b;
}

void PackSatSlot(const SatRecord &r, std::uint8_t *slot)
{
    std::fill(slot, slot + kSatSlotSize, 0);
    putText(slot + kName, r.TLE_Name, kNameLen);
    putText(slot + kLine1, r.TLE_Line1, kLine1Len);
    putText(slot + kLine2, r.TLE_Line2, kLine2Len);
    putFreq(slot + kRxFreq, r.rxFreq1);
    putFreq(slot + kTxFreq, r.txFreq1);
    putByte(slot + kTxCdt, r.TxCdt);
    putByte(slot + kRxCdt, r.RxCdt);
    putByte(slot + kEnCtc, r.EnCtc);
    putByte(slot + kDeCtc, r.DeCtc);
    putWord(slot + kEnDcs, r.EnDcs);
    putWord(slot + kDeDcs, r.DeDcs);
    putFreq(slot + kAprsTxFreq, r.AprsTxFreq);
    putByte(slot + kArmTxCdt, r.ArmTxCdt);
    putByte(slot + kArmCtc, r.ArmCtc);
    putWord(slot + kArmDcs, r.ArmDcs);
}

std::vector<std::uint8_t> SetSatelliteData(const GpsPosRec &positions, const SatTable &table)
{
    std::vector<std::uint8_t> image(kSatImageSize, 0);
    SetGpsPosHead(positions, image.data());
    int count = 0;
    for (const SatRecord &r : table) {
        // Records that are not written take no slot. So slot n holds the n-th written record, and
        // written records after the twelfth are left out.
        if (count >= kSatSlotCount)
            break;
        if (!IsSatWritten(r))
            continue;
        PackSatSlot(r, image.data() + kSatSlotBase + kSatSlotSize * static_cast<std::size_t>(count));
        ++count;
    }
    return image;
}
