/*
 * Converts the user tone set between stored tenths of Hz and the Hz text of its boxes, and holds a
 * box's text to 288.5..3106.0 Hz when the box is left.
 */
#include "pages/signalling/FiveToneUserToneSet.h"

#include "core/platform/VbNumber.h"

#include <algorithm>
#include <optional>

std::string FormatUserTone(int tenths)
{
    std::string text = Format(tenths / 10.0, "0.0");
    // Drops the zero before the point, so 0.5 Hz shows ".5" and -0.5 shows "-.5".
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

std::string LimitUserToneText(std::string_view text)
{
    std::optional<double> value = ParseNumber(text);
    if (!value || *value < kUserToneMin / 10.0)
        return "288.5";
    if (*value > kUserToneMax / 10.0)
        return "3106.0";
    // Returns the typed text itself, not a reformatted number.
    return std::string(text);
}

std::optional<int> UserToneValue(std::string_view text)
{
    std::optional<double> value = ParseNumber(text);
    if (!value)
        return std::nullopt;
    return static_cast<int>(VbRoundToInt(*value * 10));
}
