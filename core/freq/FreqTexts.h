/*
 * Picks English or Chinese texts for the value rules. pick selects by language number, and the
 * list helpers range-check a 1-based item before picking. The returned views point at string
 * literals, so they stay valid after the call.
 */
#pragma once

// The few language texts the value rules show. Kept apart so they can follow
// the shared caption arrays.

#include <array>
#include <string_view>

namespace FreqTexts {

inline std::string_view pick(std::string_view english, std::string_view chinese, int language)
{
    // Language 1 is English and 2 is Chinese; any other number, including 0, gives an empty view.
    return language == 1 ? english : language == 2 ? chinese : std::string_view{};
}

inline std::string_view none(int language) { return pick("None", "无", language); }

inline std::string_view freqOutOfRange(int language)
{
    return pick("Frequency is out of range.", "频率超出范围。", language);
}

// Items count from 1; empty outside the list.
inline std::string_view power(int item, int language)
{
    static constexpr std::array<std::string_view, 3> en{"Low", "Middle", "High"};
    static constexpr std::array<std::string_view, 3> zh{"低", "中", "高"};
    // Example: power(3, 1) is "High"; power(0, 1) and power(4, 2) are empty.
    if (item < 1 || item > 3)
        return {};
    return pick(en[static_cast<std::size_t>(item - 1)], zh[static_cast<std::size_t>(item - 1)], language);
}

inline std::string_view scanAdd(int item, int language)
{
    static constexpr std::array<std::string_view, 2> en{"Add", "Del"};
    static constexpr std::array<std::string_view, 2> zh{"添加", "删除"};
    if (item < 1 || item > 2)
        return {};
    return pick(en[static_cast<std::size_t>(item - 1)], zh[static_cast<std::size_t>(item - 1)], language);
}

inline std::string_view spacing(int item, int language)
{
    // Same bounds as scanAdd: items 1 and 2 only.
    static constexpr std::array<std::string_view, 2> en{"12.5K(Narrow)", "25K(Wide)"};
    static constexpr std::array<std::string_view, 2> zh{"12.5K(窄带)", "25K(宽带)"};
    if (item < 1 || item > 2)
        return {};
    return pick(en[static_cast<std::size_t>(item - 1)], zh[static_cast<std::size_t>(item - 1)], language);
}

} // namespace FreqTexts
