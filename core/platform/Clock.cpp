/*
 * Now gives the test clock's time when one is set, otherwise the system's local time, turning tm's
 * years since 1900 and months from 0 into calendar numbers; the date texts are joined from
 * zero-padded fields.
 */
#include "core/platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace {
std::function<LocalTime()> &testClock()
{
    static std::function<LocalTime()> clock;
    return clock;
}

// Left-pads with zeros up to width only; pad(7, 2) gives "07", and a longer number is left whole.
std::string pad(int v, int width)
{
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}
} // namespace

LocalTime Now()
{
    if (testClock())
        return testClock()();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetClockForTests(std::function<LocalTime()> clock)
{
    testClock() = std::move(clock);
}

std::string DateStamp(const LocalTime &t)
{
    return pad(t.year, 4) + pad(t.month, 2) + pad(t.day, 2);
}

std::string ShortDate(const LocalTime &t)
{
    return pad(t.year, 4) + "-" + pad(t.month, 2) + "-" + pad(t.day, 2);
}

std::string GeneralDate(const LocalTime &t)
{
    return ShortDate(t) + " " + pad(t.hour, 2) + ":" + pad(t.minute, 2) + ":" + pad(t.second, 2);
}
