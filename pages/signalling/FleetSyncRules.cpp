/*
 * Holds the FleetSync page's rules with no window involved: the items of its five lists, the fleet
 * grid rebuilt from the stored ID entries, and the commit of an edited cell back into those
 * entries. A committed cell keeps its row whole: filling one half fills the other with All, and
 * emptying it empties the row. The ID entries stay packed in 1..FleetIdCount. The key filter and
 * the accepted-text check both bound the text by the same per-column digit limits.
 */
#include "pages/signalling/FleetSyncRules.h"

#include "core/lang/Captions.h"
#include "core/platform/VbNumber.h"

#include <algorithm>

namespace FleetSyncRules {

namespace {

bool AllDigits(std::string_view s)
{
    // Empty text counts as not digits, so "" never reaches std::stoi.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsAllText(std::string_view text)
{
    // "A" and the All text of language 1 or 2 all mean All, whatever language the page is shown
    // in.
    return text == "A" || text == StrAll(1) || text == StrAll(2);
}

std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(to - from + 1));
    for (int v = from; v <= to; ++v)
        items.push_back(IntToStr(v));
    return items;
}

int Offset(int col)
{
    return col == ColFleet ? kFleetOffset : kIdOffset;
}

int MaxDigits(int col)
{
    return col == ColFleet ? 3 : 4;
}

int Count(const OptionRec &o)
{
    // The count is clamped so that a stored count outside 0..8 never indexes past the eight
    // entries.
    return std::clamp<int>(o.FleetIdCount, 0, kRows);
}

} // namespace

std::vector<std::string> ListItems(int list, int language)
{
    std::vector<std::string> items;
    switch (list) {
    case ListOwnFleet:
    case ListOwnId:
        items.push_back(kBlankItem);
        // The own fleet list's position 0 is the blank item, so position 1 is fleet 100 and
        // position 250 is fleet 349.
        for (auto &n : list == ListOwnFleet ? Numbers(kFleetFirst, kFleetLast) : Numbers(kIdFirst, kIdLast))
            items.push_back(std::move(n));
        return items;
    case ListBaudRate:
        return {"1200", "2400"};
    case ListTxModDelay:
        return Numbers(0, 6000);
    case ListMessageTimer:
        items.push_back(std::string(StrOff(language)));
        for (auto &n : Numbers(1, 300))
            items.push_back(std::move(n));
        return items;
    default:
        return {};
    }
}

Grid ShowFleetList(const OptionRec &o)
{
    Grid grid{};
    for (int i = 1; i <= Count(o); ++i) {
        const FleetSyncIDEntry &e = o.FleetIds[i];
        if (e.Row < 1 || e.Row > kRows)
            continue;
        grid[e.Row][0] = {true, e.Fleet};
        grid[e.Row][1] = {true, static_cast<int>(e.Id)};
    }
    return grid;
}

std::string CellText(const Cell &cell, int col, int language)
{
    if (!cell.filled)
        return {};
    if (cell.value == 0)
        return std::string(StrAll(language));
    // For example, a fleet cell holding 1 shows "100" and an ID cell holding 1 shows "1000".
    return IntToStr(cell.value + Offset(col));
}

void SaveFleetCell(Grid &grid, OptionRec &o, int row, int col, const std::string &text, int language)
{
    if (row < 1 || row > kRows || (col != ColFleet && col != ColId))
        return;
    Cell &cell = grid[row][col - 1];
    // The index 2 - col picks the other half of the row: col 1 (fleet) gives [1], col 2 (ID) gives
    // [0].
    Cell &other = grid[row][2 - col];
    if (text == CellText(cell, col, language))
        return;

    if (IsAllText(text)) {
        cell = {true, 0};
    } else if (AllDigits(text) && text.size() <= 9) {
        const int first = col == ColFleet ? kFleetFirst : kIdFirst;
        const int last = col == ColFleet ? kFleetLast : kIdLast;
        // At most nine digits are passed to std::stoi, which keeps the value within int.
        // Out-of-range numbers take the nearest limit: fleet "50" becomes 100 and is stored as 1;
        // ID "5000" becomes 4999 and is stored as 4000.
        cell = {true, std::clamp(std::stoi(text), first, last) - Offset(col)};
    } else {
        cell = {};
    }

    int count = Count(o);
    int found = 0;
    for (int i = 1; i <= count && !found; ++i)
        if (o.FleetIds[i].Row == row)
            found = i;

    if (cell.filled) {
        if (!other.filled)
            other = {true, 0};
        if (!found) {
            // With all eight entries in use and none on this row, the grid keeps the edit but no
            // entry is added.
            if (count == kRows)
                return;
            found = ++count;
            o.FleetIdCount = static_cast<Integer>(count);
            o.FleetIds[found] = {};
            o.FleetIds[found].Row = static_cast<Integer>(row);
        }
        o.FleetIds[found].Fleet = static_cast<Integer>(grid[row][0].value);
        o.FleetIds[found].Id = grid[row][1].value;
    } else {
        other = {};
        if (found) {
            // Later entries shift down one place, which keeps the entries in use packed at
            // 1..count.
            for (int i = found; i < count; ++i)
                o.FleetIds[i] = o.FleetIds[i + 1];
            o.FleetIds[count] = {};
            o.FleetIdCount = static_cast<Integer>(count - 1);
        }
    }
}

int FleetKey(int key, const std::string &text, int textChars, int selectedChars, int col)
{
    // Keys 3, 22 and 24 are always dropped, and 13 passes before any other test.
    if (key == 3 || key == 22 || key == 24)
        return 0;
    if (key == 13)
        return key;
    if (key < 0 || key > 127)
        return 0;
    // Of the printable keys only digits and "A" pass; control keys below 32 and 127 go on to the
    // text tests.
    if (key >= 32 && key <= 126) {
        if (key == 'a')
            key = 'A';
        if (key != 'A' && (key < '0' || key > '9'))
            return 0;
    }
    if (IsAllText(text))
        return selectedChars == textChars ? key : 0;
    if (AllDigits(text)) {
        // The remaining characters are those not selected. A fleet box holding "123" with nothing
        // selected has 3 > 2, so the key is dropped; with one digit selected it has 2, and the key
        // passes.
        if (textChars - selectedChars > MaxDigits(col) - 1)
            return 0;
        if (key == 'A')
            return 0;
    }
    return key;
}

bool CellTextAccepted(const std::string &text, int col)
{
    // Text that is neither empty, All nor digits is refused, and so are digit strings longer than
    // the column allows.
    if (text.empty() || IsAllText(text))
        return true;
    return AllDigits(text) && static_cast<int>(text.size()) <= MaxDigits(col);
}

} // namespace FleetSyncRules
