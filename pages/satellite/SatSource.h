#pragma once

// The orbital element sources of the satellite page and the choice kept
// in language/mysetup.ini (section "language", key curSateLlite). The
// addresses are settings of the same section: SatDailyUrl, the daily
// element file, and SatServiceUrl, the element service.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int kSatSourceDaily = 0;
constexpr int kSatSourceService = 1;
constexpr int kSatSourceOther = 2;
constexpr int kSatSourceCount = 3;

std::string SatDailyAddress();
std::string SatServiceBase();
// The items of the source list: the daily file, the service's query
// address, "Other".
std::vector<std::string> SatSourceItems();

// The stored choice when it is a whole number naming an item (0..2).
std::optional<int> SatSourceFromText(std::string_view stored);

std::optional<int> LoadSatSource();
// False when the settings file could not be written.
bool SaveSatSource(int index);
