#pragma once

// What the alert table page shows and stores, free of any window: the grid
// layout, the texts of every list, the cell texts of an alert record, which
// cell opens a list and what a choice stores into the record.

#include "core/model/Globals.h"
#include "core/model/Records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace AlertGrid {

enum Column : int {
    ColNo = 0, ColEnabled = 1, ColMode = 2, ColIdType = 3, ColIdEntry = 4, ColAlarmTime = 5,
    ColTxTime = 6, ColRxTime = 7, ColChannelMode = 8, ColZone = 9, ColChannel = 10, ColCycle = 11,
};
constexpr int kRows = 11;               // header and records 0..9
constexpr int kCols = 12;
constexpr int kHeaderHeightTwips = 500;
constexpr Byte kNoZone = 0xFF;

int ColumnWidthTwips(int col);
// Header texts in the current language ("No", then keys 2616 and 2602..2611).
std::string HeaderText(int col);

using Items = std::vector<std::string>;

// The fixed list of a column (1, 2, 3, 5, 6, 7, 8, 11) in the current
// language; empty for the columns whose list depends on the document.
Items FixedItems(int col);

// What the lists that depend on the document hold.
struct AlertDoc {
    const SignalRec &signal;
    const VbArray<ZoneRec, 0, 9> &zones;
    const ChannelTable &channels;
};
AlertDoc CurrentAlertDoc();             // gDocHead and gFreData

// Zone numbers "1".."10" of the zones in use.
Items ZoneItems(const AlertDoc &doc);
// Channel numbers "1".."64" in use in zone index zone; empty for no zone.
Items ChannelItems(const AlertDoc &doc, int zone);
// "Off", then the DTMF memories ("M1".."M16") or 5-tone rows ("1".."100")
// in use; "Off" alone for another kind.
Items EntryItems(const AlertDoc &doc, int idType);
// The item text naming an entry: "M3" (DTMF), "37" (5-tone), else "".
std::string EntryText(int idType, int idEntry);

// Cell texts of a row, by column 1..11; nullopt keeps the cell's text.
using RowCells = std::array<std::optional<std::string>, kCols>;

// The row as the page shows it when it opens.
RowCells DisplayRow(const AlertRec &rec, const AlertDoc &doc);

// Whether a click on column col of the record's row opens its list.
bool CanOpen(int col, const AlertRec &rec);

// The list of a column as it opens over the record's row: its items and
// the item selected (-1: none).
struct OpenList {
    Items items;
    int selected = -1;
};
OpenList ListFor(int col, const AlertRec &rec, const AlertDoc &doc);

// Stores the item chosen in column col's list (position in the list, -1 for
// none, and its text) into the record. Returns the cells to redraw, the
// chosen cell included. The on/off column stores only a changed state.
RowCells StoreChoice(AlertRec &rec, int col, int position, const std::string &text,
                     const AlertDoc &doc);

} // namespace AlertGrid
