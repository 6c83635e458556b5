/*
 * Reads and writes the satellite page's settings in language/mysetup.ini among the application's
 * writable files. These are the two source addresses, each falling back to a built-in default, and
 * the chosen source's index, kept as decimal text that SatSourceFromText reads back.
 */
#include "pages/satellite/SatSource.h"

#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <cmath>

namespace {

constexpr const char *kSection = "language";
constexpr const char *kKey = "curSateLlite";
constexpr const char *kDefaultDaily = "https://www.amsat.org/tle/dailytle.txt";
constexpr const char *kDefaultService = "https://celestrak.org";

std::filesystem::path setupFile()
{
    return AppPaths::instance().writableFile("language/mysetup.ini");
}

std::string setting(const char *key, const char *def)
{
    // A missing key, or one holding only blanks, gives the default.
    const std::string v = Trim(ReadIniString(setupFile(), kSection, key));
    return v.empty() ? std::string(def) : v;
}

} // namespace

std::string SatDailyAddress() { return setting("SatDailyUrl", kDefaultDaily); }
std::string SatServiceBase() { return setting("SatServiceUrl", kDefaultService); }

std::vector<std::string> SatSourceItems()
{
    return {SatDailyAddress(), SatServiceBase() + "/NORAD/elements/gp.php?{QUERY}=VALUE[&FORMAT=VALUE]", "Other"};
}

std::optional<int> SatSourceFromText(std::string_view stored)
{
    const auto v = ParseNumber(stored);
    // "1" gives 1; "1.5", "-1", "3" and text that is not a number give nullopt.
    if (!v || *v != std::floor(*v) || *v < 0 || *v >= kSatSourceCount)
        return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<int> LoadSatSource()
{
    return SatSourceFromText(ReadIniString(setupFile(), kSection, kKey));
}

bool SaveSatSource(int index)
{
    return WriteIniString(setupFile(), kSection, kKey, IntToStr(index));
}
