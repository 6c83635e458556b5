/*
 * Converts FM broadcast entries between grid text and stored values, holding frequencies to the
 * range and to two decimals.
 */
#include "pages/settings/FmRules.h"

#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

namespace FmRules {

std::string RowHeader(int row)
{
    // Row 1 is "VFO"; row 2 is memory "1".
    return row == 1 ? std::string("VFO") : IntToStr(row - 1);
}

std::string CellText(const FMChannel &entry)
{
    return entry.Used > 0 ? Format(entry.Freq, "0.00") : std::string();
}

std::string EditorText(const FMChannel &entry)
{
    return entry.Used > 0 ? DoubleToStr(entry.Freq) : std::string();
}

Commit StoreEntry(const std::string &text, FMChannel &entry)
{
    Commit result;
    const std::string t = GetTrimStr(text);
    if (t.empty()) {
        entry.Used = 0;
        return result;
    }
    std::optional<double> value = ParseNumber(t);
    if (!value)
        return result;
    double f = *value;
    // An out-of-range value is clamped and flagged: 120 is stored as 108 with outOfRange set.
    if (f < kMinFreq || f > kMaxFreq) {
        result.outOfRange = true;
        f = f < kMinFreq ? kMinFreq : kMaxFreq;
    }
    // Read back from the two-decimal text, as the cell shows it.
    entry.Freq = ParseNumber(Format(f, "0.00")).value_or(f);
    entry.Used = 1;
    return result;
}

} // namespace FmRules
