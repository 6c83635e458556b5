#pragma once

// The user-defined tone set: 16 tone frequencies in tenths of Hz, shown and
// typed in Hz with one decimal ("#.0"), kept within 288.5 to 3106.0 Hz.

#include <optional>
#include <string>
#include <string_view>

constexpr int kUserToneMin = 2885;  // tenths of Hz
constexpr int kUserToneMax = 31060;

// "#.0": 2885 -> "288.5", 10000 -> "1000.0", 0 -> ".0".
std::string FormatUserTone(int tenths);

// A box's text when it is left: not a number -> "288.5"; below or above
// the limits -> the limit; otherwise as typed.
std::string LimitUserToneText(std::string_view text);

// The value stored for a box's text (x 10, halves to even); none when the
// text is not a number.
std::optional<int> UserToneValue(std::string_view text);
