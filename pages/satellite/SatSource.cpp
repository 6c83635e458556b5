#include "pages/satellite/SatSource.h"

#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/platform/VbNumber.h"

#include <cmath>

const std::array<const char *, 3> kSatSourceItems = {
    "https://www.amsat.org/tle/dailytle.txt",
    "https://celestrak.org/NORAD/elements/gp.php?{QUERY}=VALUE[&FORMAT=VALUE]",
    "Other",
};

namespace {

constexpr const char *kSection = "language";
constexpr const char *kKey = "curSateLlite";

std::filesystem::path setupFile()
{
    return AppPaths::instance().writableFile("language/mysetup.ini");
}

} // namespace

std::optional<int> SatSourceFromText(std::string_view stored)
{
    const auto v = ParseNumber(stored);
    if (!v || *v != std::floor(*v) || *v < 0 || *v >= static_cast<double>(kSatSourceItems.size()))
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
