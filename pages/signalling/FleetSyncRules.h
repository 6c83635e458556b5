#pragma once

// What the FleetSync page shows and stores, free of any window: its lists,
// the fleet list's cells and their commit into the ID list, and the key
// rule and accepted texts of the cell editor.

#include "core/model/Records.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace FleetSyncRules {

constexpr int kRows = 8;
constexpr int kGridRows = kRows + 1;
constexpr int kGridCols = 3;
enum Column : int { ColNo = 0, ColFleet = 1, ColId = 2 };

constexpr int kFleetFirst = 100;
constexpr int kFleetLast = 349;
constexpr int kFleetOffset = 99;   // stored fleet = fleet - 99
constexpr int kIdFirst = 1000;
constexpr int kIdLast = 4999;
constexpr int kIdOffset = 999;     // stored ID = ID - 999
constexpr Integer kNoOwnFleet = 255;
constexpr int kEditorLength = 4;

// Combo1(0)..Combo1(4). The own fleet and ID lists start with a blank item.
enum List : int { ListOwnFleet = 0, ListOwnId = 1, ListBaudRate = 2, ListTxModDelay = 3, ListMessageTimer = 4 };
inline const std::string kBlankItem = " ";
std::vector<std::string> ListItems(int list, int language);

// A fleet list cell: empty, or a stored value (0 All, else the number less
// its offset). The value is kept apart from the text the cell shows.
struct Cell {
    bool filled = false;
    int value = 0;
    bool operator==(const Cell &) const = default;
};
// Rows 1..8 (row 0 unused); [0] the fleet, [1] the ID.
using Grid = std::array<std::array<Cell, 2>, kGridRows>;

// The entries in use (1..FleetIdCount) on their rows.
Grid ShowFleetList(const OptionRec &option);
// "All" in the language, the number, or nothing.
std::string CellText(const Cell &cell, int col, int language);

// The editor left on cell (row, col) with text: the cell takes it (numbers
// held to the column's range; "A" or the All text of either language is
// All), a half-filled row is completed with All, an emptied row is emptied
// whole and its entry removed; the ID list follows the row. Text equal to
// what the cell shows changes nothing.
void SaveFleetCell(Grid &grid, OptionRec &option, int row, int col, const std::string &text, int language);

// The key rule of the cell editor, given the box's text and how many of its
// characters are selected (0 drops the key; "a" becomes "A"). A box holding
// All takes a key only over its whole text; a box holding digits takes no
// "A" and no key once a fleet has 3 or an ID 4 digits left unselected.
int FleetKey(int key, const std::string &text, int textChars, int selectedChars, int col);
// Texts the cell editor accepts however they arrive: "", "A", the All text
// of either language, or up to 3 (fleet) or 4 (ID) digits.
bool CellTextAccepted(const std::string &text, int col);

} // namespace FleetSyncRules
