#pragma once

// What the channel grid shows and which editor a cell opens: the layout,
// the cell texts of a channel, the editor lists and the opening rules of
// the channel list page, free of any window.

#include "core/model/Records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ChannelGrid {

enum Column : int {
    ColCH = 0, ColRx = 1, ColTx = 2, ColName = 3, ColDecode = 4, ColEncode = 5,
    ColPower = 6, ColScanAdd = 7, ColOptSignal = 8, ColPttId = 9, ColSpacing = 10,
    ColMore = 11,
};
constexpr int kColumnCount = 12;        // columns 0..11
constexpr int kZoneRows = 65;           // header and channels 1..64
constexpr int kVfoRows = 3;             // header, VFO A, VFO B
constexpr int kVfoZoneIndex = 10;       // zone selector entry "VFO"
constexpr int kHeaderHeightTwips = 500;

// Area codes with editing restrictions.
constexpr int kAreaGmrs = 2;
constexpr int kAreaPmrFreenet = 3;
constexpr int kAreaPmr = 4;

constexpr int kNameBytes = 16;          // channel and zone names, in code-page bytes
constexpr int kToneTypingLimit = 5;
constexpr int kFreqTypingLimit = 9;

int ColumnWidthTwips(int col);
bool ColumnHidden(int col);             // width 0
std::string HeaderText(int col, int language);
int RowCount(int zoneIndex);
// Column 0 of a channel row: "1".."64", or "VFOA"/"VFOB" on the VFO page.
std::string RowLabel(int row, bool vfoPage);
// The channel a grid row shows: (zone - 1) * 64 + row; 641/642 on the VFO page.
int ChannelOfRow(int zone, int row);
// The grid row of channel number on zone page zone (1..10, 11 VFO); 0 when
// the channel is not on that page.
int RowOfChannel(int zone, int number);

// Cell texts of columns 1..10 of a channel row (index = column; 0 unused).
// Columns 8 and 9 are never written and stay empty here.
using RowTexts = std::array<std::string, 11>;
RowTexts CellTexts(const FreDataRecord &channel);
// Columns the fill rule writes.
constexpr std::array<int, 8> kFilledColumns{1, 2, 3, 4, 5, 6, 7, 10};

// Editor lists, entries from index 0.
std::vector<std::string> FullToneList(int language);   // 266
std::vector<std::string> ReducedToneList();            // 261
std::vector<std::string> GmrsFreqList();               // 31, entry 0 empty
std::vector<std::string> ZoneSelectorList();           // "01".."10", "VFO"
std::vector<std::string> PowerList(int language);
std::vector<std::string> ScanAddList(int language);
std::vector<std::string> OptSignalList();
std::vector<std::string> PttIdList(int language);
std::vector<std::string> SpacingList(int language);
// The list texts a column's cells show (power, spacing); none for the
// columns of typed values.
std::vector<std::string> ColumnListTexts(int col, int language);
std::vector<std::string> DcsModeList();

// The editor controls of the page.
enum class Editor {
    None,
    Freq,       // Text1
    GmrsFreq,   // Combo10
    Name,       // Text2
    Tone,       // Combo1(0)
    Power,      // Combo2(0)
    ScanAdd,    // Combo4(0)
    OptSignal,  // Combo5(0)
    PttId,      // Combo4(1)
    Spacing,    // Combo3(0)
    More,       // the channel edit dialog
};

// The editor of a column, regardless of restrictions (the editor that
// loads or stores the cell).
Editor EditorOfColumn(int col, int areaCode);
// The editor a cell opens: None where the area code forbids it.
Editor EditorFor(int col, int row, int areaCode, int zoneIndex);
bool IsListEditor(Editor e);

// What a double-click on cell (row, col) does before an editor opens.
struct DoubleClickPlan {
    int col = 0;               // the column the cursor ends on
    bool reducedTones = false; // the tone editor gets the reduced list
    bool open = false;         // an editor opens on (row, col)
};
DoubleClickPlan PlanDoubleClick(int col, std::string_view rxCell, std::string_view txCell,
                                std::string_view nameCell);

// The TX editor starts with the row's RX text when the TX cell is empty and
// the previous edit cell was the RX cell of the same row.
bool TxStartsFromRx(int col, int row, std::string_view txCell, int prevRow, int prevCol);

// No tone: an empty text, "OFF" or the "None" text of either language.
bool IsNoToneText(std::string_view text);
// A typed or chosen tone text as the tone list holds it: an entry of list,
// a text that converts to one ("67" -> "67.0"), or for a no-tone text the
// list's no-tone entry ("OFF", "None", "无"). nullopt otherwise.
std::optional<std::string> AcceptTone(std::string_view text, const std::vector<std::string> &list);

// Typed tone text cut to its first five characters.
std::string CutToneTyping(std::string_view utf8);

// UTF-8 text cut so that it takes at most maxBytes in the text code page
// without splitting a character.
std::string CutToEncodedLength(std::string_view utf8, std::size_t maxBytes);

// The page caption: "<word> <zone> --- <word> <row>]".
std::string PageCaption(std::string_view word, int zone, int row);

} // namespace ChannelGrid
