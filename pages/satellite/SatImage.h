#pragma once

// The satellite image the satellite write sends: radio 0x50000..0x51880.
// Bytes 0..66 hold the fixed positions, then twelve 512-byte slots from
// byte 128 hold the first twelve satellites marked Write that have element
// line 1; every other byte is 0.

#include "pages/satellite/SatRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kSatImageSize = 6273;
constexpr std::size_t kSatSlotBase = 128;
constexpr std::size_t kSatSlotSize = 512;
constexpr int kSatSlotCount = 12;

// Whether the write takes a record: marked, with element line 1.
bool IsSatWritten(const SatRecord &r);

// The four bytes of a frequency text: its value rounded, least significant
// byte first; four 0xFF for an empty text, one that is not a number or one
// that does not fit 32 bits.
std::array<std::uint8_t, 4> SatFreqBytes(const FixedText<8> &text);

// Packs one record into a 512-byte slot.
void PackSatSlot(const SatRecord &r, std::uint8_t *slot);

// The whole image (gGpsWriteBuf).
std::vector<std::uint8_t> SetSatelliteData(const GpsPosRec &positions, const SatTable &table);
