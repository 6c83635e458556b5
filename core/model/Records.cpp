/*
 * Maps OptFeatures' 45 Integer members to positions 0..44 through a table of member pointers. Code
 * can then walk the options by number, as the .dat layout loop does, and still reach each named
 * field.
 */
#include "core/model/Records.h"

#include <array>
#include <cassert>

namespace {
using OptMember = Integer OptFeatures::*;
// Entries must follow the declaration order, as value(i) promises. A list shorter than
// IntegerCount still compiles, with the missing positions left as null member pointers, so a new
// Integer needs both a higher count and an entry here.
constexpr std::array<OptMember, OptFeatures::IntegerCount> kOptIntegers = {
    &OptFeatures::WorkModeA, &OptFeatures::WorkModeB, &OptFeatures::Unused2,
    &OptFeatures::Unused3, &OptFeatures::ZoneA, &OptFeatures::ZoneB,
    &OptFeatures::VoxOn, &OptFeatures::VoxLevel, &OptFeatures::VoxDelay,
    &OptFeatures::DisplayModeA, &OptFeatures::DisplayModeB, &OptFeatures::DualWatch,
    &OptFeatures::MainBand, &OptFeatures::Squelch, &OptFeatures::BacklightTime,
    &OptFeatures::BacklightLevel, &OptFeatures::AutoPowerOff, &OptFeatures::PowerSave,
    &OptFeatures::PowerSaveDelay, &OptFeatures::LoneWorkerOn, &OptFeatures::LoneWorkerResponse,
    &OptFeatures::LoneWorkerPreAlert, &OptFeatures::TotTime, &OptFeatures::TotPreAlert,
    &OptFeatures::GpsOn, &OptFeatures::GpsId, &OptFeatures::AprsOn,
    &OptFeatures::GpsTimeZone, &OptFeatures::RemoteControl, &OptFeatures::Tone1750,
    &OptFeatures::WeatherAlertOn, &OptFeatures::ManDown, &OptFeatures::VoicePrompt,
    &OptFeatures::BusyLockout, &OptFeatures::KeyLock, &OptFeatures::AutoKeyLock,
    &OptFeatures::Beep, &OptFeatures::EndTone, &OptFeatures::Language,
    &OptFeatures::PowerOnDisplay, &OptFeatures::TailElimination, &OptFeatures::NoaaChannelSet,
    &OptFeatures::NoaaChannel, &OptFeatures::DisplayDirection, &OptFeatures::FmOn,
};
} // namespace

// Example: value(13) reaches Squelch; the range is checked only by assert.
Integer &OptFeatures::value(int i)
{
    assert(i >= 0 && i < IntegerCount);
    return this->*kOptIntegers[static_cast<std::size_t>(i)];
}

// The const overload returns the Integer by value.
Integer OptFeatures::value(int i) const
{
    assert(i >= 0 && i < IntegerCount);
    return this->*kOptIntegers[static_cast<std::size_t>(i)];
}
