/*
 * Absolute byte addresses of the regions of the radio image, with two helpers that turn a channel
 * number or a zone number into the start address of its record.
 */
#pragma once

// Addresses of the image regions.

#include <cstddef>

// Channel records are 48 (0x30) bytes each, and the two VFO records at 0xC900 and 0xC930 are also
// 48 bytes apart.
constexpr std::size_t kChannelSlotSize = 48;
constexpr std::size_t kChannelBase = 0x00080;
constexpr std::size_t kVfoAAddress = 0x0C900;
constexpr std::size_t kVfoBAddress = 0x0C930;
constexpr std::size_t kOptionsAddress = 0x0C980;
constexpr std::size_t kOptionsEnd = 0x0CA13;
constexpr std::size_t kInUseBitmapAddress = 0x0CA20;
constexpr std::size_t kZoneCountAddress = 0x0CB00;
constexpr std::size_t kZoneBase = 0x0CB10;
constexpr std::size_t kZoneSizeBytes = 152;
constexpr std::size_t kScanLimitsAddress = 0x0E000;
constexpr std::size_t kScanSettingsAddress = 0x0E080;
constexpr std::size_t kScanBitmapAddress = 0x0E0A0;
constexpr std::size_t kDtmfBitmapAddress = 0x0E258;
constexpr std::size_t kFiveToneBitmapAddress = 0x0F380;
constexpr std::size_t kMdcAddress = 0x0F580;
constexpr std::size_t kMdcBitmapAddress = 0x0F5D8;
constexpr std::size_t kAlertBitmapAddress = 0x0FD00;
constexpr std::size_t kBandEdgeAddress = 0x00010;
constexpr std::size_t kAreaByteAddress = 0x00070;
constexpr std::size_t kGpsOptionAddress = 0x00073;
constexpr std::size_t kPositionAddress = 0x50000;

// Channel n (1..640).
constexpr std::size_t ChannelAddress(int n)
{
    // Channel 1 starts at 0x80, channel 2 at 0xB0 and channel 640 at 0x7850.
    return kChannelBase + kChannelSlotSize * static_cast<std::size_t>(n - 1);
}

// Zone z (0..9).
constexpr std::size_t ZoneAddress(int z)
{
    return kZoneBase + kZoneSizeBytes * static_cast<std::size_t>(z);
}
