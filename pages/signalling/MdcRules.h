#pragma once

// What the MDC page shows and stores, free of any window: the four grids'
// layout, the lists and what each item stands for, the cell texts of every
// entry, which editor a cell opens and what it stores, and the BIIS boxes.

#include "core/model/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace MdcGrid {

using Items = std::vector<std::string>;

enum Grid : int { GridParams = 1, GridPttId = 2, GridIds = 3, GridMap = 4 };

struct GridLayout {
    int rows;                   // header included
    int cols;                   // row-number column included
    int headerHeightTwips;
    std::vector<int> widthsTwips; // column 0 first
    int headerKey;              // language key of column 0; column c is headerKey + c
};
const GridLayout &Layout(int grid);

enum class ListKind {
    None,
    TenSteps,                   // "0", "10" .. "2550"
    Numbers,                    // "0" .. "255"
    Levels,                     // "29" .. "40"
    OffOn,                      // "Off"/"On" in the current language
    HundredSteps,               // "0", "100" .. "60000"
    AlertTones,
    ListNos,                    // "List 1" .. "List 5"
    PttIds,                     // "PTT ID 1" .. "PTT ID 5"
    Countries,
};
Items ListItems(ListKind kind);

enum class EditorKind { None, IdBox, NameBox, List };
struct ColumnEditor {
    EditorKind kind = EditorKind::None;
    ListKind list = ListKind::None;
};
// The editor of a grid column (none for column 0 and past the last one).
ColumnEditor EditorOf(int grid, int col);

// Whether a cell opens its editor: data rows only; the ID list's columns 2
// to 4 only while the entry is on.
bool CanOpen(const MdcSet &mdc, int grid, int row, int col);

// The stored value behind a list or ID cell of entry row - 1.
int FieldValue(const MdcSet &mdc, int grid, int row, int col);
// Stores a list position or an ID into entry row - 1.
void SetField(MdcSet &mdc, int grid, int row, int col, int value);

// The text an editor opens with: the ID as a decimal, the trimmed name, or
// the selected list item's text.
std::string EditorText(const MdcSet &mdc, int grid, int row, int col);

// The cell texts of entry row - 1, columns 1.. of its grid. The ID list
// shows columns 2 to 4 only while the entry is on.
std::vector<std::string> RowTexts(const MdcSet &mdc, int grid, int row);

// A decimal ID box's value: 0..9999; nullopt for an empty or invalid text.
std::optional<Integer> ParseId(const std::string &text);
// A name as stored: trimmed, then cut or blank-padded to 8 characters.
void StoreName(MdcIdEntry &entry, const std::string &text);

// The carrier time and country lists of the BIIS tab as the page shows
// them; OK stores the items shown, so a stored position outside its list
// becomes 0.
struct BiisLists {
    int carrierTime = 0;
    int countryCode = 0;
    bool operator==(const BiisLists &) const = default;
};
BiisLists ShowBiisLists(const MdcSet &mdc);
void StoreBiisLists(const BiisLists &shown, MdcSet &mdc);

constexpr Long kMaxSyncHeader = 0xF000;
// The sync header as shown: upper-case hexadecimal without leading zeros.
std::string SyncHeaderText(Long value);
// A sync header box's value, limited to 0xF000; nullopt for an empty or
// invalid text.
std::optional<Long> ParseSyncHeader(const std::string &text);
// The box's text after it loses the focus: "F000" for a value above it.
std::string LimitSyncHeaderText(const std::string &text);

} // namespace MdcGrid
