/*
 * Maps each key row to the Keys() index it edits, and converts between stored function codes and
 * positions in a row's list. Both directions look names up by text, so a list that lacks the GPS
 * function still maps each name to its own code.
 */
#include "pages/settings/KeyAssignmRules.h"

#include "core/lang/Captions.h"
#include "core/lang/LangText.h"

#include <algorithm>

namespace KeyAssignmRules {
namespace {

struct Row {
    const char *caption;
    int key; // Keys() index
};

// Top to bottom as the page shows them.
constexpr Row kRows[kRowCount] = {
    {"PF1", 0}, {"PF2", 1}, {"PF3", 2}, {"PF1_1s", 3}, {"PF2_1s", 4}, {"PF3_1s", 5},
};

// The position of the first exact match, or -1 when no item matches.
int IndexOf(const std::vector<std::string> &items, const std::string &text)
{
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

} // namespace

const char *RowCaption(int row) { return kRows[row].caption; }
int RowKey(int row) { return kRows[row].key; }

std::vector<std::string> FunctionNames()
{
    std::vector<std::string> names;
    for (int c = 0; c < kFunctionCount; ++c)
        names.push_back(GetLangText(5300 + c));
    return names;
}

std::vector<std::string> VisibleFunctions(const std::vector<std::string> &names, bool gpsOption)
{
    std::vector<std::string> visible;
    // Without the GPS option, code 10 is left out, so each later name moves up one place: code 12
    // shows at position 11.
    for (int c = 0; c < static_cast<int>(names.size()); ++c)
        if (gpsOption || c != kGpsFunction)
            visible.push_back(names[static_cast<std::size_t>(c)]);
    return visible;
}

int ShownIndex(int row, int code, const std::vector<std::string> &names,
               const std::vector<std::string> &visible)
{
    if (visible.empty())
        return -1;
    std::string name;
    if (code == kNoFunction)
        name = RowKey(row) == 3 ? std::string(StrKeyFunctionList.cur(1)) : names.empty() ? "" : names[0];
    else if (code >= 0 && code < static_cast<int>(names.size()))
        name = names[static_cast<std::size_t>(code)];
    // A name not in the list, such as the GPS function without the option, falls back to the first
    // item.
    return std::max(IndexOf(visible, name), 0);
}

int CodeOf(const std::string &name, const std::vector<std::string> &names)
{
    // The lookup is in the full name list, which undoes the shift made by VisibleFunctions.
    return std::max(IndexOf(names, name), 0);
}

} // namespace KeyAssignmRules
