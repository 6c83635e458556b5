/*
 * Turns alert records into grid cell texts and turns list choices back into record fields, without
 * any window. Fixed lists come from FixedItems; the zone, channel and entry lists come from an
 * AlertDoc, which CurrentAlertDoc builds over gDocHead and gFreData. DisplayRow fills a row when
 * the page opens. On a click, CanOpen decides whether a list opens, ListFor gives its items and
 * selection, and StoreChoice writes the choice and returns only the cells to redraw. Enabled and
 * Mode decide which cells carry text: mode 0 leaves only the alarm time, and other modes fill the
 * identification, times, channel mode, zone and channel.
 */
#include "pages/signalling/AlertRules.h"

#include "core/lang/LangText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>

namespace AlertGrid {

namespace {

constexpr int kMaxSeconds = 255;
constexpr int kDtmfMemories = 16;
constexpr int kFiveToneRows = 100;
constexpr int kZones = 10;
constexpr int kZoneChannels = 64;

// The on/off list is the page's own: the same texts in both languages.
const Items kOffOn{"Off", "On"};
const std::string kEntryOff = "Off";

Items Numbers(int first, int last)
{
    Items items;
    for (int i = first; i <= last; ++i)
        items.push_back(IntToStr(i));
    return items;
}

Items LangItems(std::initializer_list<int> keys)
{
    Items items;
    for (int k : keys)
        items.push_back(GetLangText(k));
    return items;
}

// The number written after an optional prefix, or nullopt.
std::optional<int> NumberAfter(const std::string &text, const std::string &prefix)
{
    // The text must be longer than the prefix and start with it: with prefix "M", "M12" gives 12
    // and "M" alone gives nothing; with an empty prefix, an empty text gives nothing.
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    int v = 0;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        // Any non-digit gives nothing, and so does a further digit once v is above 1000, which
        // keeps v far from int overflow.
        if (text[i] < '0' || text[i] > '9' || v > 1000)
            return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

std::string ListedOrEmpty(const Items &items, const std::string &text)
{
    // A negative FindListItem result means the text is not listed, and the cell then shows empty
    // text.
    return FindListItem(items, text) >= 0 ? text : std::string();
}

std::string EntryCell(const AlertRec &rec, const AlertDoc &doc)
{
    const std::string text = EntryText(rec.IdType, rec.IdEntry);
    // An entry that is no longer in use shows "Off": memory M3 whose Len is 0 is not among
    // EntryItems.
    return FindListItem(EntryItems(doc, rec.IdType), text) >= 0 ? text : kEntryOff;
}

std::string ZoneCell(const AlertRec &rec, const AlertDoc &doc)
{
    // Zones are shown as 1-based numbers: zone index 2 shows "3", and only while zone 3 is in use.
    return ListedOrEmpty(ZoneItems(doc), IntToStr(rec.Zone + 1));
}

std::string ChannelCell(const AlertRec &rec, const AlertDoc &doc)
{
    return ListedOrEmpty(ChannelItems(doc, rec.Zone), IntToStr(rec.Channel + 1));
}

// Columns 3, 4 and 6..11 of a row whose mode uses them. The entry cell
// keeps its text for an identification kind without entries.
void FillModeColumns(RowCells &cells, const AlertRec &rec, const AlertDoc &doc)
{
    cells[ColIdType] = ListItemAt(FixedItems(ColIdType), rec.IdType);
    if (rec.IdType == 1 || rec.IdType == 2)
        cells[ColIdEntry] = EntryCell(rec, doc);
    cells[ColTxTime] = ListItemAt(FixedItems(ColTxTime), rec.TxTime);
    cells[ColRxTime] = ListItemAt(FixedItems(ColRxTime), rec.RxTime);
    cells[ColChannelMode] = ListItemAt(FixedItems(ColChannelMode), rec.ChannelMode);
    cells[ColCycle] = ListItemAt(FixedItems(ColCycle), rec.Cycle);
    cells[ColZone] = ZoneCell(rec, doc);
    cells[ColChannel] = ChannelCell(rec, doc);
}

void Empty(RowCells &cells, std::initializer_list<int> cols)
{
    for (int c : cols)
        cells[static_cast<std::size_t>(c)] = std::string();
}

} // namespace

int ColumnWidthTwips(int col)
{
    switch (col) {
    case ColNo: return 500;
    case ColEnabled: return 1000;
    case ColMode: return 2500;
    default: return 1200;
    }
}

std::string HeaderText(int col)
{
    if (col == ColNo)
        return "No";
    if (col == ColEnabled)
        return GetLangText(2616);
    if (col >= ColMode && col < kCols)
        return GetLangText(2602 + col - ColMode);
    return {};
}

Items FixedItems(int col)
{
    switch (col) {
    case ColEnabled: return kOffOn;
    case ColMode: return LangItems({2630, 2631, 2632, 2633});
    case ColIdType: return {GetLangText(2436), "DTMF", "5Tone"};
    // StoreChoice stores the list position, so in these time lists item "1" is stored as 0 and
    // "255" as 254; in the cycle list the first text is stored as 0 and "5" as 5.
    case ColAlarmTime:
    case ColTxTime:
    case ColRxTime: return Numbers(1, kMaxSeconds);
    case ColChannelMode: return LangItems({2634, 2635});
    case ColCycle: {
        Items items{GetLangText(2636)};
        const Items counts = Numbers(1, kMaxSeconds);
        items.insert(items.end(), counts.begin(), counts.end());
        return items;
    }
    default: return {};
    }
}

AlertDoc CurrentAlertDoc()
{
    // AlertDoc holds references, so lists built from it read the document as it is at each call.
    return {gDocHead.Signal, gDocHead.Zone, gFreData};
}

Items ZoneItems(const AlertDoc &doc)
{
    Items items;
    for (int z = 0; z < kZones; ++z)
        if (doc.zones[z].Used == 1)
            items.push_back(IntToStr(z + 1));
    return items;
}

Items ChannelItems(const AlertDoc &doc, int zone)
{
    Items items;
    // kNoZone and any other index outside 0..9 give an empty list.
    if (zone < 0 || zone >= kZones)
        return items;
    // Channels sit at zone * 64 + c with c counted from 1, so the first channel of zone 1 is entry
    // 65.
    for (int c = 1; c <= kZoneChannels; ++c)
        if (doc.channels[zone * kZoneChannels + c].InUse == 1)
            items.push_back(IntToStr(c));
    return items;
}

Items EntryItems(const AlertDoc &doc, int idType)
{
    Items items{kEntryOff};
    if (idType == 1) {
        // A DTMF memory is listed when its Len is positive; memory index k is named "M" followed
        // by k + 1.
        for (int k = 0; k < kDtmfMemories; ++k)
            if (doc.signal.Dtmf.Codes[k].Len > 0)
                items.push_back(EntryText(1, k + 1));
    } else if (idType == 2) {
        for (int r = 1; r <= kFiveToneRows; ++r)
            if (doc.signal.FiveTone.List[r].InUse == 1)
                items.push_back(EntryText(2, r));
    }
    return items;
}

std::string EntryText(int idType, int idEntry)
{
    if (idType == 1)
        return "M" + IntToStr(idEntry);
    if (idType == 2)
        return IntToStr(idEntry);
    return {};
}

RowCells DisplayRow(const AlertRec &rec, const AlertDoc &doc)
{
    RowCells cells;
    cells[ColEnabled] = ListItemAt(FixedItems(ColEnabled), rec.Enabled);
    // The cycle cell is not in this list, so a disabled row keeps the cycle cell's current text.
    if (rec.Enabled == 0) {
        Empty(cells, {ColMode, ColIdType, ColIdEntry, ColAlarmTime, ColTxTime, ColRxTime,
                      ColChannelMode, ColZone, ColChannel});
        return cells;
    }
    cells[ColMode] = ListItemAt(FixedItems(ColMode), rec.Mode);
    // Mode 0 shows only the alarm time; other modes blank the alarm time and fill the other
    // columns.
    if (rec.Mode == 0) {
        Empty(cells, {ColIdType, ColIdEntry, ColTxTime, ColRxTime, ColChannelMode, ColZone,
                      ColChannel, ColCycle});
        cells[ColAlarmTime] = ListItemAt(FixedItems(ColAlarmTime), rec.AlarmTime);
    } else {
        FillModeColumns(cells, rec, doc);
        cells[ColAlarmTime] = std::string();
    }
    return cells;
}

bool CanOpen(int col, const AlertRec &rec)
{
    // The on/off cell always opens; every other cell needs Enabled to be set.
    if (col == ColEnabled)
        return true;
    if (rec.Enabled == 0)
        return false;
    switch (col) {
    case ColMode: return true;
    case ColAlarmTime: return rec.Mode == 0;
    case ColIdType:
    case ColIdEntry:
    case ColTxTime:
    case ColRxTime:
    case ColChannelMode:
    case ColCycle: return rec.Mode != 0;
    case ColZone:
    // Zone and channel open only when the channel mode is not 1, the mode in which StoreChoice
    // leaves Zone and Channel unchanged.
    case ColChannel: return rec.Mode != 0 && rec.ChannelMode != 1;
    default: return false;
    }
}

OpenList ListFor(int col, const AlertRec &rec, const AlertDoc &doc)
{
    OpenList list;
    auto byPosition = [&](int value) {
        list.items = FixedItems(col);
        list.selected = ListPosition(value, list.items.size());
    };
    switch (col) {
    case ColEnabled: byPosition(rec.Enabled); break;
    case ColMode: byPosition(rec.Mode); break;
    case ColIdType: byPosition(rec.IdType); break;
    case ColAlarmTime: byPosition(rec.AlarmTime); break;
    case ColTxTime: byPosition(rec.TxTime); break;
    case ColRxTime: byPosition(rec.RxTime); break;
    case ColChannelMode: byPosition(rec.ChannelMode); break;
    case ColCycle: byPosition(rec.Cycle); break;
    case ColIdEntry:
        list.items = EntryItems(doc, rec.IdType);
        // An entry that is not in the list selects item 0, "Off".
        list.selected = std::max(0, FindListItem(list.items, EntryText(rec.IdType, rec.IdEntry)));
        break;
    case ColZone:
        list.items = ZoneItems(doc);
        // Zone and channel stay at -1, meaning no selection, when the stored value is not listed.
        list.selected = FindListItem(list.items, IntToStr(rec.Zone + 1));
        break;
    case ColChannel:
        list.items = ChannelItems(doc, rec.Zone);
        list.selected = FindListItem(list.items, IntToStr(rec.Channel + 1));
        break;
    default: break;
    }
    return list;
}

RowCells StoreChoice(AlertRec &rec, int col, int position, const std::string &text,
                     const AlertDoc &doc)
{
    RowCells cells;
    // Columns outside 1..11 and positions outside 0..255, including -1 for no item, return all
    // nullopt, so nothing is stored or redrawn.
    if (col < ColEnabled || col >= kCols || position < 0 || position > 255)
        return cells;
    const Byte value = static_cast<Byte>(position);
    cells[static_cast<std::size_t>(col)] = text;
    switch (col) {
    case ColEnabled:
        cells[ColEnabled] = GetTrimStr(text);
        // Choosing the current state again stores nothing and redraws only this cell.
        if (value == rec.Enabled)
            break;
        rec.Enabled = value;
        rec.Zone = 0;
        if (rec.Enabled == 0) {
            Empty(cells, {ColMode, ColIdType, ColIdEntry, ColAlarmTime, ColTxTime, ColRxTime,
                          ColChannelMode, ColZone, ColChannel, ColCycle});
        } else {
            cells[ColMode] = ListItemAt(FixedItems(ColMode), rec.Mode);
            FillModeColumns(cells, rec, doc);
            cells[ColAlarmTime] = ListItemAt(FixedItems(ColAlarmTime), rec.AlarmTime);
        }
        break;
    case ColMode:
        rec.Mode = value;
        if (rec.Mode == 0) {
            Empty(cells, {ColIdType, ColIdEntry, ColTxTime, ColRxTime, ColChannelMode, ColZone,
                          ColChannel});
            cells[ColAlarmTime] = ListItemAt(FixedItems(ColAlarmTime), rec.AlarmTime);
        } else {
            FillModeColumns(cells, rec, doc);
            cells[ColAlarmTime] = std::string();
        }
        break;
    case ColIdType: rec.IdType = value; break;
    case ColIdEntry:
        // Kind 0 has no entries; a kind other than 0..2 leaves IdEntry as it is.
        if (rec.IdType == 0) {
            rec.IdEntry = 0;
        } else if (rec.IdType == 1 || rec.IdType == 2) {
            // The entry is read from the chosen text, not from its position: "M7" gives 7 for DTMF
            // and "37" gives 37 for 5-tone, while "Off" or a number above 255 stores 0.
            const auto n = NumberAfter(text, rec.IdType == 1 ? "M" : "");
            rec.IdEntry = static_cast<Byte>(n && *n <= 255 ? *n : 0);
        }
        break;
    case ColAlarmTime: rec.AlarmTime = value; break;
    case ColTxTime: rec.TxTime = value; break;
    case ColRxTime: rec.RxTime = value; break;
    case ColChannelMode:
        rec.ChannelMode = value;
        // Channel mode 1 blanks only the zone cell. Any other mode redraws zone and channel from
        // the stored Zone and Channel, leaving them blank when they are no longer listed.
        if (rec.ChannelMode == 1) {
            cells[ColZone] = std::string();
        } else {
            cells[ColZone] = ZoneCell(rec, doc);
            cells[ColChannel] = ChannelCell(rec, doc);
        }
        break;
    case ColZone:
        if (rec.ChannelMode == 1)
            break;
        // Text "3" stores Zone 2 and redraws the channel cell for the new zone, blank if the
        // stored channel is unused there; text outside 1..10 stores nothing.
        if (const auto n = NumberAfter(text, ""); n && *n >= 1 && *n <= kZones) {
            rec.Zone = static_cast<Byte>(*n - 1);
            cells[ColChannel] = ChannelCell(rec, doc);
        }
        break;
    case ColChannel:
        if (rec.ChannelMode == 1)
            break;
        // For example, text "64" stores Channel 63.
        if (const auto n = NumberAfter(text, ""); n && *n >= 1 && *n <= kZoneChannels)
            rec.Channel = static_cast<Byte>(*n - 1);
        break;
    case ColCycle: rec.Cycle = value; break;
    default: break;
    }
    return cells;
}

} // namespace AlertGrid
