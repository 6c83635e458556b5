#pragma once

// The satellite grid: one row per record of gSatList, one column per
// edited field, the cell texts and the editor of each cell.

#include "pages/satellite/SatRecords.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SatGrid {

constexpr int kRows = kSatCount + 1; // header row + 200 records
constexpr int kCols = 15;

enum Col {
    ColId = 0,
    ColWrite,
    ColName,
    ColRx,
    ColTx,
    ColRxType,
    ColRxCtcss,
    ColRxDcs,
    ColTxType,
    ColTxCtcss,
    ColTxDcs,
    ColAprs,
    ColArmType,
    ColArmCtcss,
    ColArmDcs,
};

enum class Editor { None, Write, Type, Ctcss, Dcs, Number };

struct Column {
    const char *header;
    int widthTwips;
    Editor editor;
};
extern const std::array<Column, kCols> kColumns;

// Items of the Write and tone type editors.
const std::vector<std::string> &WriteItems(); // "No", "Yes"
const std::vector<std::string> &TypeItems();  // "Off", "CTCSS", "DCS"
// Items the type editor offers on a type column: the types whose value
// column the grid shows ("Off", "CTCSS" where the DCS column is hidden).
std::vector<std::string> TypeEditorItems(int col);

// Text of cell (row, col) for a record; nullopt: a tone value cell of a
// type outside the list keeps its text. Column 0 has no text here.
std::optional<std::string> CellText(const SatRecord &r, int col);

// The editor that opens on a column for a record: the CTCSS editors only
// when the group's type is CTCSS, the DCS editors only when it is DCS.
Editor EditorAt(const SatRecord &r, int col);

// What a list editor opens on: the stored index (item 0 when outside the
// list the editor offers); what the number editor opens on: the trimmed
// field text.
int EditorIndex(const SatRecord &r, int col);
std::string EditorText(const SatRecord &r, int col);

// Stores an editor's value: a list's item index and text, or the number
// editor's text. Returns the cells to write, (column, text).
using CellChanges = std::vector<std::pair<int, std::string>>;
CellChanges StoreEditor(SatRecord &r, int col, int index, const std::string &text);

// The Write ALL box: every record's isOk and its Write cell text.
std::string SetWriteAll(SatTable &table, bool checked);

} // namespace SatGrid
