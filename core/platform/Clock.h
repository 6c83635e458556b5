#pragma once

#include <chrono>
#include <functional>
#include <string>

// Local date and time, from the system clock unless a test fixes it.
struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime Now();
void SetClockForTests(std::function<LocalTime()> clock); // empty: system clock

// "YYYYMMDD".
std::string DateStamp(const LocalTime &t);
// The general date form "YYYY-MM-DD HH:MM:SS".
std::string GeneralDate(const LocalTime &t);
// The short date form "YYYY-MM-DD".
std::string ShortDate(const LocalTime &t);
