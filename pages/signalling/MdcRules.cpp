/*
 * Holds the rules behind the MDC page's grids, without any widgets: each grid's layout, the editor
 * and item list of each column, which cells may open, and how a cell's text and value map to the
 * fields of an MdcSet. Rows are 1-based, with row r reading entry r - 1. List cells store the
 * chosen item's index, and ID and name cells store parsed or trimmed text. FieldOf is the single
 * mapping from (grid, row, column) to a record field, shared by FieldValue and SetField. ParseId
 * and the sync-header functions turn box text into numbers and return nullopt on bad input, so
 * callers keep the stored value.
 */
#include "pages/signalling/MdcRules.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <type_traits>

namespace MdcGrid {

namespace {

// Largest ID that ParseId accepts; its four digits match the boxes' typing limit.
constexpr int kMaxId = 9999;

// Returns count items as decimal text, starting at first and step apart. For example, Steps(12, 1,
// 29) gives 29 to 40, and Steps(601, 100) gives 0 to 60000.
Items Steps(int count, int step, int first = 0)
{
    Items items;
    for (int i = 0; i < count; ++i)
        items.push_back(IntToStr(first + i * step));
    return items;
}

// Returns the prefix followed by each of 1 to 5.
Items Numbered(const std::string &prefix)
{
    Items items;
    for (int i = 1; i <= 5; ++i)
        items.push_back(prefix + IntToStr(i));
    return items;
}

// The field behind a list or ID cell; nullptr for other cells.
template <class Set>
auto FieldOf(Set &mdc, int grid, int row, int col)
{
    using Int = std::conditional_t<std::is_const_v<Set>, const Integer, Integer>;
    using Lng = std::conditional_t<std::is_const_v<Set>, const Long, Long>;
    using B = std::conditional_t<std::is_const_v<Set>, const Byte, Byte>;
    // For a cell backed by a field, exactly one pointer is set; otherwise none is. The field types
    // differ by grid, so each type has its own slot, and Set's constness lets the same mapping
    // serve both readers and writers.
    struct Ref {
        Int *i = nullptr;
        Lng *l = nullptr;
        B *b = nullptr;
    } ref;
    // Rows are 1-based. Entry e is row - 1, checked against each grid's entry count before
    // indexing.
    const int e = row - 1;
    switch (grid) {
    case GridParams:
        if (e < 0 || e > 4)
            break;
        {
            auto &p = mdc.ParamRows[e];
            // Columns 1 to 6 hold the ID and the five parameters, in this order.
            Int *fields[] = {&p.Id, &p.Param1, &p.Param2, &p.Param3, &p.Param4, &p.Param5};
            if (col >= 1 && col <= 6)
                ref.i = fields[col - 1];
        }
        break;
    case GridPttId:
        if (e < 0 || e > 4)
            break;
        {
            auto &p = mdc.PttIdRows[e];
            Int *fields[] = {&p.Switch1, &p.Switch2, &p.Switch3, &p.Switch4, &p.Switch5, &p.Switch6};
            if (col >= 1 && col <= 6)
                ref.i = fields[col - 1];
            else if (col == 7)
                ref.l = &p.Value1;
            else if (col == 8)
                ref.l = &p.Value2;
        }
        break;
    case GridIds:
        // There are 100 decode entries, on rows 1 to 100.
        if (e < 0 || e > 99)
            break;
        {
            auto &p = mdc.Ids[e];
            Int *fields[] = {&p.Enabled, &p.Id, &p.AlertTone};
            if (col >= 1 && col <= 3)
                ref.i = fields[col - 1];
        }
        break;
    case GridMap:
        if (e < 0 || e > 4)
            break;
        if (col == 1)
            ref.b = &mdc.PttIdMap[e].ListNo;
        else if (col == 2)
            ref.b = &mdc.PttIdMap[e].PttId;
        break;
    default: break;
    }
    return ref;
}

} // namespace

const GridLayout &Layout(int grid)
{
    // For each grid: the total rows including the header, the columns including the row-number
    // column, the header height in twips, the column widths in twips, and the language key of the
    // column 0 header.
    static const GridLayout layouts[] = {
        {6, 7, 500, {500, 1250, 1250, 1250, 1250, 1250, 2000}, 5010},
        {6, 9, 400, {500, 1150, 1150, 1150, 1150, 1150, 1150, 1150, 1150}, 5020},
        {101, 5, 500, {500, 1250, 1250, 1250, 3000}, 5030},
        {6, 3, 500, {500, 2000, 2000}, 5050},
    };
    // An unknown grid number falls back to the first layout.
    return layouts[grid >= GridParams && grid <= GridMap ? grid - 1 : 0];
}

Items ListItems(ListKind kind)
{
    switch (kind) {
    case ListKind::TenSteps: return Steps(256, 10);
    case ListKind::Numbers: return Steps(256, 1);
    case ListKind::Levels: return Steps(12, 1, 29);
    case ListKind::OffOn:
        // The off and on captions in the current language.
        return {std::string(StrOffOnList(1, gLanguage)), std::string(StrOffOnList(2, gLanguage))};
    case ListKind::HundredSteps: return Steps(601, 100);
    case ListKind::AlertTones: return {"NULL", "Pi", "PiPi", "Pi-", "PiPiPiPiPi", "PiRo1", "PiRo2"};
    case ListKind::ListNos: return Numbered("List ");
    case ListKind::PttIds: return Numbered("PTT ID ");
    case ListKind::Countries:
        return {"-", "SCV", "P", "CZ/SK", "CY", "CH", "BG/H/ROM", "GR", "DK", "GB", "I",
                "SF", "B", "N", "AND/FR", "D", "F", "NL", "S", "（-）", "YU", "PL",
                "SMR", "E", "IS", "A", "FL", "L", "TR", "M/SLO/CRO", "IRL", "MC"};
    case ListKind::None: break;
    }
    return {};
}

ColumnEditor EditorOf(int grid, int col)
{
    using E = EditorKind;
    using L = ListKind;
    switch (grid) {
    case GridParams:
        if (col == 1)
            return {E::IdBox};
        if (col >= 2 && col <= 4)
            return {E::List, L::TenSteps};
        if (col == 5)
            return {E::List, L::Numbers};
        if (col == 6)
            return {E::List, L::Levels};
        break;
    case GridPttId:
        if (col >= 1 && col <= 6)
            return {E::List, L::OffOn};
        if (col == 7 || col == 8)
            return {E::List, L::HundredSteps};
        break;
    case GridIds:
        if (col == 1)
            return {E::List, L::OffOn};
        if (col == 2)
            return {E::IdBox};
        if (col == 3)
            return {E::List, L::AlertTones};
        if (col == 4)
            return {E::NameBox};
        break;
    case GridMap:
        if (col == 1)
            return {E::List, L::ListNos};
        if (col == 2)
            return {E::List, L::PttIds};
        break;
    default: break;
    }
    // Any other column, including column 0, has no editor.
    return {};
}

bool CanOpen(const MdcSet &mdc, int grid, int row, int col)
{
    if (EditorOf(grid, col).kind == EditorKind::None || row < 1 || row >= Layout(grid).rows)
        return false;
    // The ID, tone and name of a decode entry open only while the entry is switched on.
    if (grid == GridIds && col >= 2)
        return mdc.Ids[row - 1].Enabled > 0;
    return true;
}

int FieldValue(const MdcSet &mdc, int grid, int row, int col)
{
    const auto f = FieldOf(mdc, grid, row, col);
    if (f.i)
        return *f.i;
    if (f.l)
        return *f.l;
    if (f.b)
        return *f.b;
    // Cells without a field, such as name cells, read as 0.
    return 0;
}

void SetField(MdcSet &mdc, int grid, int row, int col, int value)
{
    const auto f = FieldOf(mdc, grid, row, col);
    if (f.i)
        *f.i = static_cast<Integer>(value);
    else if (f.l)
        *f.l = value;
    else if (f.b)
        *f.b = static_cast<Byte>(value);
}

std::string EditorText(const MdcSet &mdc, int grid, int row, int col)
{
    const ColumnEditor ed = EditorOf(grid, col);
    if (row < 1 || row >= Layout(grid).rows)
        return {};
    switch (ed.kind) {
    case EditorKind::IdBox: return IntToStr(FieldValue(mdc, grid, row, col));
    case EditorKind::NameBox: return mdc.Ids[row - 1].Name.trimmed();
    // For example, a Levels cell holding 3 shows "32".
    case EditorKind::List: return ListItemAt(ListItems(ed.list), FieldValue(mdc, grid, row, col));
    case EditorKind::None: break;
    }
    return {};
}

std::vector<std::string> RowTexts(const MdcSet &mdc, int grid, int row)
{
    std::vector<std::string> texts;
    const int cols = Layout(grid).cols;
    // A decode entry whose switch is not 1 shows only its switch; columns 2 onwards are blank.
    const bool hidden = grid == GridIds && mdc.Ids[row - 1].Enabled != 1;
    for (int c = 1; c < cols; ++c)
        texts.push_back(hidden && c >= 2 ? std::string() : EditorText(mdc, grid, row, c));
    return texts;
}

std::optional<Integer> ParseId(const std::string &text)
{
    const std::string t = GetTrimStr(text);
    // At most eight characters, so the digit loop cannot overflow an int before the range check.
    // For example, "0042" gives 42, while "10000" gives nullopt.
    if (t.empty() || t.size() > 8)
        return std::nullopt;
    int v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    if (v > kMaxId)
        return std::nullopt;
    return static_cast<Integer>(v);
}

void StoreName(MdcIdEntry &entry, const std::string &text)
{
    // The name is stored trimmed.
    entry.Name = GetTrimStr(text);
}

BiisLists ShowBiisLists(const MdcSet &mdc)
{
    return {ListPosition(mdc.CarrierTime, ListItems(ListKind::TenSteps).size()),
            ListPosition(mdc.CountryCode, ListItems(ListKind::Countries).size())};
}

void StoreBiisLists(const BiisLists &shown, MdcSet &mdc)
{
    // The list positions are stored as the values themselves.
    mdc.CarrierTime = shown.carrierTime;
    mdc.CountryCode = static_cast<Integer>(shown.countryCode);
}

std::string SyncHeaderText(Long value)
{
    return Hex(value);
}

std::optional<Long> ParseSyncHeader(const std::string &text)
{
    const std::string t = GetTrimStr(text);
    // At most eight hex digits, so v fits in a long long.
    if (t.empty() || t.size() > 8)
        return std::nullopt;
    long long v = 0;
    for (char ch : t) {
        int d = -1;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        if (d < 0)
            return std::nullopt;
        v = v * 16 + d;
    }
    // Anything above kMaxSyncHeader is clamped to it rather than rejected.
    return static_cast<Long>(v > kMaxSyncHeader ? kMaxSyncHeader : v);
}

std::string LimitSyncHeaderText(const std::string &text)
{
    const auto v = ParseSyncHeader(text);
    // Only a value that parses to the maximum, whether clamped or typed exactly, is rewritten in
    // Hex form; any other text, including invalid text, comes back unchanged.
    return v && *v == kMaxSyncHeader ? SyncHeaderText(kMaxSyncHeader) : text;
}

} // namespace MdcGrid
