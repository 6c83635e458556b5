// Channels, VFOs, the in-use bitmap and the zone area.

#include "core/freq/Freq.h"
#include "core/image/Codecs.h"
#include "core/image/FieldWriter.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageText.h"
#include "core/text/TextUtil.h"

#include <cstdlib>
#include <optional>

namespace {

// Records 1..kChannelCount map through ChannelAddress; any higher record is a VFO, placed 48 bytes
// per record from kVfoAAddress, so kVfoA lands at kVfoAAddress and the record after it 48 bytes
// later.
std::size_t slotAddress(int record)
{
    return record <= kChannelCount ? ChannelAddress(record) : kVfoAAddress + 48 * static_cast<std::size_t>(record - kVfoA);
}

// "000.00000" of four BCD bytes, nullopt when they are not decimal digits.
std::optional<std::string> readFreq(const CommImage &image, std::size_t address)
{
    std::uint32_t value = 0;
    // BcdToValue fails on bytes that are not decimal digits, such as erased 0xFF, giving nullopt;
    // the value counts 10 Hz units, which FreqTextFrom10Hz formats.
    if (!BcdToValue(GetBcd32(image, address), value))
        return std::nullopt;
    return FreqTextFrom10Hz(static_cast<long>(value));
}

} // namespace

// A field the FieldWriter rejects is reported and its bytes keep whatever the image held.
// Direction and offset come from the two frequencies: rx 14600000 and tx 14540000 units give
// direction 2 (rx above tx) and offset 60000, stored as BCD at +12; rx below tx gives 1, equal
// gives 0, and a missing frequency leaves both 0.
void SetCommDataOneChannel(CommImage &image, const FreDataRecord &r, std::size_t address, int entry,
                           ImageProblems &problems)
{
    CheckImageRange(address, kChannelSlotSize);
    FieldWriter w(image, problems, "Channel", entry);
    // Nullopt both for no frequency and for a text FreqTextTo10Hz rejects (already reported), and
    // PutFreqUnits then writes four 0xFF.
    auto rx = w.freqUnits(r.RxFre.trimmedBytes(), "RxFre");
    auto tx = w.freqUnits(r.TxFre.trimmedBytes(), "TxFre");

    int direction = 0;
    long offset = 0;
    if (rx && tx) {
        direction = *rx > *tx ? 2 : *rx != *tx ? 1 : 0;
        offset = std::labs(*rx - *tx);
    }
    PutFreqUnits(image, address + 0, rx);
    PutFreqUnits(image, address + 4, tx);
    w.word(address + 8, r.RxTone, "RxTone");
    w.word(address + 10, r.TxTone, "TxTone");
    PutBcd32(image, address + 12, ValueToBcd(static_cast<std::uint32_t>(offset)));

    // Byte 16 packs bit 0 talk-around, bit 1 reverse, bits 2-3 direction, bits 4-5 power and bits
    // 6-7 spacing; any nonzero Spacing is stored as 2, which the decoder maps back to 1. One
    // out-of-range field leaves the whole byte unwritten.
    w.bits(address + 16, {{r.TalkAround, 0, 1, "TalkAround"},
                          {r.Reverse, 1, 1, "Reverse"},
                          {direction, 2, 2, "Direction"},
                          {r.Power, 4, 2, "Power"},
                          {r.Spacing != 0 ? 2 : 0, 6, 2, "Spacing"}});
    w.bits(address + 17, {{r.OptSignal, 5, 3, "OptSignal"}, {r.NR, 0, 5, "NR"}});
    w.bits(address + 18, {{r.FiveTonePttId, 6, 2, "FiveTonePttId"},
                          {r.DtmfPttId, 4, 2, "DtmfPttId"},
                          {r.SquelchMode, 0, 4, "SquelchMode"}});
    w.bits(address + 19, {{r.TxDisable, 7, 1, "TxDisable"}, {r.BusyLock, 5, 2, "BusyLock"}});
    w.bits(address + 20, {{r.Compander, 5, 3, "Compander"}, {r.Scramble, 1, 4, "Scramble"}});
    // A 16-bit field: its bit pattern, so every value read back writes again.
    PutWord16(image, address + 21, static_cast<std::uint16_t>(r.ScrambleFreq));
    w.byte(address + 24, r.VfoStep, "VfoStep");
    // Four SigCode bytes at +25..+28.
    for (int i = 0; i <= 3; ++i)
        w.byte(address + 25 + static_cast<std::size_t>(i), r.SigCode[i], "SigCode");
    w.byte(address + 29, r.Emergency, "Emergency");
    // The name fills the last 16 bytes of the slot, +32..+47.
    StrToCommBytes(image, address + 32, r.Name.trimmedBytes(), 16);
}

// InUse must be 0 or 1; any other value is reported, yet a positive one is still encoded as in
// use.
void SetCommDataByChannel(CommImage &image, const ChannelTable &channels, ImageProblems &problems)
{
    FieldWriter w(image, problems, "Channel");
    for (int i = 1; i <= kRecordCount; ++i) {
        const FreDataRecord &r = channels[i];
        w.setEntry(i);
        w.flag(r.InUse, "InUse");
        bool inUse = r.InUse > 0;
        // Only channels have an in-use bit; VFO records skip the bitmap.
        if (i <= kChannelCount)
            SetBitmapItem(image, kInUseBitmapAddress, i, inUse);
        // A record not in use gets no slot write, so its 48 bytes keep what the image held.
        if (inUse)
            SetCommDataOneChannel(image, r, slotAddress(i), i, problems);
    }
}

bool GetCommDataOneChannel(const CommImage &image, FreDataRecord &record, std::size_t address)
{
    CheckImageRange(address, kChannelSlotSize);
    auto rx = readFreq(image, address);
    auto tx = readFreq(image, address + 4);
    if (!rx && !tx)
        return false;
    // One frequency erased (a channel without a transmit frequency): the
    // rest of the slot still holds the channel.
    FreDataRecord &r = record;
    r.RxFre = rx.value_or("FFFFFFFF");
    r.TxFre = tx.value_or("FFFFFFFF");
    r.RxTone = GetWord16(image, address + 8);
    r.TxTone = GetWord16(image, address + 10);
    std::uint8_t b = image[address + 16];
    // Spacing 2 reads as 1 to undo the encoder; 0, 1 and 3 pass through. The direction bits 2-3
    // are not read.
    int spacing = b >> 6;
    r.Spacing = static_cast<Integer>(spacing == 2 ? 1 : spacing);
    r.Power = static_cast<Integer>(b >> 4 & 3);
    r.Reverse = static_cast<Integer>(b >> 1 & 1);
    r.TalkAround = static_cast<Integer>(b & 1);
    b = image[address + 17];
    r.OptSignal = static_cast<Integer>(b >> 5);
    r.NR = static_cast<Integer>(b & 1);
    b = image[address + 18];
    r.SquelchMode = static_cast<Integer>(b & 7);
    r.DtmfPttId = static_cast<Integer>(b >> 4 & 3);
    r.FiveTonePttId = static_cast<Integer>(b >> 6);
    b = image[address + 19];
    r.BusyLock = static_cast<Integer>(b >> 5 & 3);
    r.TxDisable = static_cast<Integer>(b >> 7);
    b = image[address + 20];
    r.Scramble = static_cast<Integer>(b >> 1 & 15);
    r.Compander = static_cast<Integer>(b >> 5 & 1);
    // An erased high byte 0xFF reads as 4100 instead of the stored word.
    r.ScrambleFreq = image[address + 21] == 0xFF ? Integer{4100}
                                                 : static_cast<Integer>(GetWord16(image, address + 21));
    r.VfoStep = image[address + 24];
    for (int i = 0; i <= 3; ++i)
        r.SigCode[i] = image[address + 25 + static_cast<std::size_t>(i)];
    r.Emergency = image[address + 29];
    SetTextField(r.Name, CommBytesToStr(image, address + 32, 16));
    return true;
}

// Every record is first reset to blank defaults, frequencies "FFFFFFFF", so a record not in use
// comes out blank; Number is not reset.
void GetCommDataByChannel(const CommImage &image, ChannelTable &channels)
{
    for (FreDataRecord &r : channels) {
        r.InUse = r.BusyLock = r.Compander = 0;
        r.RxTone = r.TxTone = 0;
        for (auto &c : r.SigCode)
            c = 0;
        r.Emergency = r.NR = r.FiveTonePttId = r.DtmfPttId = r.Reverse = r.OptSignal = 0;
        r.ScanAdd = r.Scramble = r.SquelchMode = r.TalkAround = r.Power = r.TxDisable = 0;
        r.VfoStep = r.Spacing = 0;
        r.Name = "";
        r.RxFre = "FFFFFFFF";
        r.TxFre = "FFFFFFFF";
    }
    for (int i = 1; i <= kRecordCount; ++i) {
        FreDataRecord copy = channels[i];
        copy.Number = static_cast<Integer>(i);
        // VFO records always count as in use; channels take their bitmap bit.
        copy.InUse = i > kChannelCount || IsBitmapItemSet(image, kInUseBitmapAddress, i) ? 1 : 0;
        // The VFOs' scan-add bits too: the scan encoder writes them.
        copy.ScanAdd = IsBitmapItemSet(image, kScanBitmapAddress, i) ? 1 : 0;
        // Only in-use records are stored back, so an unused channel drops the Number and ScanAdd
        // worked out here and keeps ScanAdd 0 from the reset. The decoder's result is ignored: a
        // slot with both frequencies erased is still stored as in use with the reset fields.
        if (copy.InUse > 0) {
            GetCommDataOneChannel(image, copy, slotAddress(i));
            channels[i] = copy;
        }
    }
}

// Zone z (0-based) lists channels z*kZoneSize+1..(z+1)*kZoneSize as 16-bit words from base+2, each
// the 0-based channel number when InUse is exactly 1, else 0xFFFF; for example zone 1's first
// member is channel kZoneSize+1, stored as kZoneSize. Byte base counts the members in use, and
// base+136 holds the 16-byte name. The problems list is not used.
void SetCommDataByZone(CommImage &image, VbArray<ZoneRec, 0, 9> &zones, const ChannelTable &channels,
                       ImageProblems &)
{
    int zonesUsed = 0;
    for (int z = 0; z < kZoneCount; ++z) {
        std::size_t base = ZoneAddress(z);
        int count = 0;
        for (int m = 1; m <= kZoneSize; ++m) {
            int c = z * kZoneSize + m;
            std::size_t at = base + 2 + 2 * static_cast<std::size_t>(m - 1);
            if (channels[c].InUse == 1) {
                PutWord16(image, at, static_cast<std::uint16_t>(c - 1));
                ++count;
            } else {
                PutWord16(image, at, 0xFFFF);
            }
        }
        image[base] = static_cast<std::uint8_t>(count);
        ZoneRec &zone = zones[z];
        // Trims the name in place, so the trimmed text stays in the caller's zones.
        zone.Name.setBytes(zone.Name.trimmedBytes());
        StrToCommBytes(image, base + 136, zone.Name.trimmedBytes(), 16);
        if (count >= 1)
            ++zonesUsed;
    }
    // Counts zones holding at least one in-use channel, not zones with names.
    image[kZoneCountAddress] = static_cast<std::uint8_t>(zonesUsed);
}

// Member words are not read; only the count, name and Used come from the image.
void GetCommDataByZone(const CommImage &image, VbArray<ZoneRec, 0, 9> &zones)
{
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneRec &zone = zones[z];
        std::size_t base = ZoneAddress(z);
        zone.Count = image[base];
        // Used only for counts 1..64, so an erased 0xFF count reads as unused while Count keeps
        // 255.
        zone.Used = zone.Count > 0 && zone.Count < 65 ? 1 : 0;
        SetTextField(zone.Name, CommBytesToStr(image, base + 136, 16));
        if (zone.Used == 1 && zone.Name.isEmpty())
            zone.Name = "Zone " + IntToStr(z + 1);
    }
}
