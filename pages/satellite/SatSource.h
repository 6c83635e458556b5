#pragma once

// The orbital element sources of the satellite page and the choice kept
// in language/mysetup.ini (section "language", key curSateLlite).

#include <array>
#include <optional>
#include <string>
#include <string_view>

constexpr int kSatSourceOther = 2;
// The items of the source list: a daily element file, the element
// service's query address, "Other" (an address the operator types).
extern const std::array<const char *, 3> kSatSourceItems;

// The stored choice when it is a whole number naming an item (0..2).
std::optional<int> SatSourceFromText(std::string_view stored);

std::optional<int> LoadSatSource();
// False when the settings file could not be written.
bool SaveSatSource(int index);
