/*
 * The code comes from a stored override when that is not empty, otherwise from the first non-empty
 * variable of the three, matched by name prefix.
 */
#include "core/platform/Locale.h"

#include <cstdlib>

namespace {
std::string &overrideCode()
{
    static std::string code;
    return code;
}
} // namespace

std::string SystemLocaleCode()
{
    if (!overrideCode().empty())
        return overrideCode();
    const char *name = nullptr;
    for (const char *var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = std::getenv(var);
        if (v && *v) {
            name = v;
            break;
        }
    }
    std::string n = name ? name : "";
    auto starts = [&](const char *p) { return n.rfind(p, 0) == 0; };
    // Prefixes also match names with an encoding: "zh_CN.UTF-8" gives "804"; no variable set gives
    // "409".
    if (starts("zh_CN") || starts("zh_SG") || n == "zh")
        return "804";
    if (starts("zh_TW") || starts("zh_HK"))
        return "404";
    if (starts("de"))
        return "407";
    if (starts("ru"))
        return "419";
    return "409";
}

void SetLocaleCodeOverride(const std::string &code)
{
    overrideCode() = code;
}
