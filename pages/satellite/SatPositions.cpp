/*
 * Converts between the decimal degrees shown in the position boxes and the degrees, minutes and
 * hundredths of a minute that GpsPosRec holds. It also checks the boxes' input and decides which
 * Fix tab is in front and which are enabled from the beacon list.
 */
#include "pages/satellite/SatPositions.h"

#include "core/platform/VbNumber.h"
#include "forms/KeyRules.h"

#include <cmath>

double PositionValue(int degree, int minute, int hundredth)
{
    // 35, 41, 50 gives 35 + 41.5 / 60 = 35.691666..., shown as "35.69167".
    return degree + (minute + hundredth * 0.01) / 60.0;
}

std::string PositionText(int degree, int minute, int hundredth)
{
    return Format(PositionValue(degree, minute, hundredth), "0.00000");
}

DegMinHundredth SplitPosition(double value)
{
    DegMinHundredth p;
    p.degree = static_cast<int>(std::trunc(value));
    // For 35.69167, 0.69167 * 6000 rounds to 4150, giving minute 41 and hundredth 50. For
    // 12.999999 the total rounds to 6000 and carries into degree 13. Division truncates toward
    // zero, so a negative value keeps its sign in every part: -12.5 gives -12, -30, 0.
    long long total = VbRoundToInt((value - p.degree) * 6000.0);
    if (total >= 6000) {
        ++p.degree;
        total -= 6000;
    } else if (total <= -6000) {
        --p.degree;
        total += 6000;
    }
    p.minute = static_cast<int>(total / 100);
    p.hundredth = static_cast<int>(total % 100);
    return p;
}

void StoreFix(GpsPosRec &gps, int fix, double latitude, int northSouth, double longitude, int eastWest)
{
    const DegMinHundredth lat = SplitPosition(latitude);
    const DegMinHundredth lon = SplitPosition(longitude);
    gps.LatDegree[fix] = static_cast<Integer>(lat.degree);
    gps.LatMinute[fix] = static_cast<Integer>(lat.minute);
    gps.LatHundredth[fix] = static_cast<Integer>(lat.hundredth);
    gps.NorthSouth[fix] = static_cast<Integer>(northSouth);
    gps.LonDegree[fix] = static_cast<Integer>(lon.degree);
    gps.LonMinute[fix] = static_cast<Integer>(lon.minute);
    gps.LonHundredth[fix] = static_cast<Integer>(lon.hundredth);
    gps.EastWest[fix] = static_cast<Integer>(eastWest);
}

int PositionKey(int keyCode)
{
    static const KeyRules::CharSet set{"0123456789.", "", false, true};
    return KeyRules::filter(set, keyCode);
}

PositionCheck CheckPositionText(std::string_view text)
{
    PositionCheck c;
    const auto v = ParseNumber(text);
    // "abc" is refused with the message, "-12.5" is refused and replaced by the text of 12.5, and
    // zero or a positive number passes.
    if (!v) {
        c.cancel = true;
        c.showMessage = true;
    } else if (*v < 0) {
        c.cancel = true;
        c.replacement = DoubleToStr(-*v);
    }
    return c;
}

std::string PositionOnLeave(std::string_view text, bool latitude)
{
    const auto v = ParseNumber(text);
    if (!v)
        return "0.00000";
    const double limit = latitude ? 90.0 : 180.0;
    // Only the upper limit applies here; 95 as a latitude gives "90.00000".
    return Format(*v > limit ? limit : *v, "0.00000");
}

FixTabs ApplyFixTabRule(int beacon, bool beaconChanged, int currentTab)
{
    FixTabs t;
    // Beacon 2..8 brings tab beacon - 1 to the front; -1, 0 and 1 keep the current tab.
    t.current = beacon >= 2 && beacon <= kFixCount ? beacon - 1 : currentTab;
    // Beacon 3 enables only tab 2, and "Off" (0) disables every tab. A value outside 0..8 leaves
    // enabled unset.
    if (beaconChanged && beacon >= 0 && beacon <= kFixCount) {
        std::array<bool, kFixCount> on{};
        if (beacon >= 1)
            on[static_cast<std::size_t>(beacon - 1)] = true;
        t.enabled = on;
    }
    return t;
}
