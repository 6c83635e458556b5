/*
 * Character-set key rules built on one filter function. The named rules wrap it with fixed sets
 * that are built once on first call.
 */
#include "forms/KeyRules.h"

namespace KeyRules {

int filter(const CharSet &set, int k)
{
    // Clipboard codes are checked first, because they are control codes and the control-code step
    // would otherwise let them pass.
    if (k == kCtrlC || k == kCtrlV || k == kCtrlX)
        return set.clipboardPasses ? k : 0;
    if (k < 0 || k > 127)
        return 0;
    if (k < 32 || k == 127)
        return k;
    // Upper-casing comes before the set lookup, which is why hex accepts 'a' as 'A'.
    if (set.upper && k >= 'a' && k <= 'z')
        k = k - 'a' + 'A';
    const char c = static_cast<char>(k);
    // An empty printable set admits every printable code; except is applied after it.
    if (!set.printable.empty() && set.printable.find(c) == std::string::npos)
        return 0;
    if (set.except.find(c) != std::string::npos)
        return 0;
    return k;
}

KeyRule rule(CharSet set)
{
    // The lambda holds its own copy of the set.
    return [set = std::move(set)](int k) { return filter(set, k); };
}

int ascii(int k)
{
    return filter({"", "", false, true}, k);
}

int any(int k)
{
    return k;
}

int numeric(int k)
{
    static const CharSet set{"0123456789.", "", false, false};
    return filter(set, k);
}

int digits(int k)
{
    static const CharSet set{"0123456789", "", false, false};
    return filter(set, k);
}

int hex(int k)
{
    static const CharSet set{"0123456789ABCDEF", "", true, false};
    return filter(set, k);
}

int dtmf(int k)
{
    static const CharSet set{"0123456789*#ABCD", "", true, false};
    return filter(set, k);
}

int name(int k)
{
    static const CharSet set{"", "~\\", false, false};
    return filter(set, k);
}

} // namespace KeyRules
