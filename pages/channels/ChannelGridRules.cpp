/*
 * Turns channel records and grid positions into what the channel list grid shows, and decides
 * which editor a cell opens and what text that editor may keep. The fixed tables give column
 * widths and headers, row and channel numbers map both ways through 64 channels per zone, and
 * CellTexts fills one row from a record. The tone lists are built from the shared CTCSS list,
 * which is filled on first use, and the DCS code table. EditorFor, PlanDoubleClick and
 * TxStartsFromRx decide where the cursor ends and what opens, and AcceptTone and the two cut
 * functions police typed text.
 */
#include "pages/channels/ChannelGridRules.h"

#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "core/platform/VbNumber.h"
#include "core/text/CodePage.h"

#include <algorithm>

namespace ChannelGrid {

namespace {

// Widths in twips by column; columns 7, 8 and 9 are 0, which is what ColumnHidden tests.
constexpr std::array<int, kColumnCount> kWidths{800, 1500, 1500, 2000, 1500, 1500,
                                                1000, 0,    0,    0,    1000, 1000};

// Entry 9 is null, so HeaderText must answer ColPttId before it dereferences this table.
const Caption *const kHeaders[kColumnCount] = {
    &StrCH,     &StrRxFreq, &StrTxFreq,  &StrCHName,    &StrDecode,         &StrEncode,
    &StrTxPower, &StrScanAdd, &StrOptSignal, nullptr, &StrChannelSpacing, &StrMore,
};

// Copies entries first..last inclusive of a caption list in the given language, so PowerList's
// 1..3 yields three texts.
template <std::size_t N>
std::vector<std::string> items(const CaptionList<N> &list, int first, int last, int language)
{
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i)
        out.emplace_back(list(i, language));
    return out;
}

// Fills the global CTCSS list on first use, judged by whether its first entry is still empty.
const std::array<std::string, kCTCSSCount> &ctcss()
{
    if (gCTCSSList[0].empty())
        InitCTCSSList();
    return gCTCSSList;
}

// Appends "D" + code + suffix for each DCS code; the reduced form leaves out "017" and "050".
void appendDcs(std::vector<std::string> &out, char suffix, bool reduced)
{
    for (std::string_view code : kDCSCodes) {
        if (reduced && (code == "017" || code == "050"))
            continue;
        out.push_back("D" + std::string(code) + suffix);
    }
}

} // namespace

// Out-of-range columns read as width 0 and so also count as hidden.
int ColumnWidthTwips(int col)
{
    return col >= 0 && col < kColumnCount ? kWidths[static_cast<std::size_t>(col)] : 0;
}

bool ColumnHidden(int col) { return ColumnWidthTwips(col) == 0; }

std::string HeaderText(int col, int language)
{
    if (col == ColPttId)
        return "PTT ID";
    if (col < 0 || col >= kColumnCount)
        return {};
    return std::string((*kHeaders[col])(language));
}

int RowCount(int zoneIndex) { return zoneIndex == kVfoZoneIndex ? kVfoRows : kZoneRows; }

// Row 1 gives 64 + 1 = 'A', so "VFOA"; row 2 gives "VFOB".
std::string RowLabel(int row, bool vfoPage)
{
    if (vfoPage)
        return std::string("VFO") + static_cast<char>(64 + row);
    return IntToStr(row);
}

// Zone 3, row 5 gives 128 + 5 = 133; the VFO page (zone 11) gives 641 and 642.
int ChannelOfRow(int zone, int row) { return (zone - 1) * 64 + row; }

// Rows counts the header, so one is taken off: 64 channel rows on a zone page, 2 on the VFO page.
// Zone 3, number 133 gives row 5; number 200 gives 72, outside 1..64, so 0.
int RowOfChannel(int zone, int number)
{
    int r = number - (zone - 1) * 64;
    int rows = (zone == kVfoZoneIndex + 1 ? kVfoRows : kZoneRows) - 1;
    return r >= 1 && r <= rows ? r : 0;
}

// Only the columns in kFilledColumns are set; the option-signal and PTT ID cells stay empty.
RowTexts CellTexts(const FreDataRecord &ch)
{
    RowTexts t;
    t[ColRx] = CheckFreText(ch.RxFre.trimmed());
    t[ColTx] = CheckFreText(ch.TxFre.trimmed());
    t[ColName] = ch.Name.trimmed();
    t[ColDecode] = ToneCodeToText(3, ch.RxTone);
    t[ColEncode] = ToneCodeToText(3, ch.TxTone);
    t[ColPower] = ToneCodeToText(5, ch.Power);
    t[ColScanAdd] = ToneCodeToText(6, ch.ScanAdd);
    t[ColSpacing] = ToneCodeToText(9, ch.Spacing);
    return t;
}

// The no-tone text, then every CTCSS entry, then every DCS code as N and then as I.
std::vector<std::string> FullToneList(int language)
{
    std::vector<std::string> out;
    out.reserve(266);
    out.emplace_back(StrNone(language));
    for (const std::string &t : ctcss())
        out.push_back(t);
    appendDcs(out, 'N', false);
    appendDcs(out, 'I', false);
    return out;
}

// Five entries shorter than the full list: CTCSS entry 0 gives way to "OFF", and two DCS codes
// drop from each polarity.
std::vector<std::string> ReducedToneList()
{
    std::vector<std::string> out;
    out.reserve(261);
    out.emplace_back("OFF");
    for (std::size_t i = 1; i < ctcss().size(); ++i)
        out.push_back(ctcss()[i]);
    appendDcs(out, 'N', true);
    appendDcs(out, 'I', true);
    return out;
}

std::vector<std::string> GmrsFreqList()
{
    return {"",          "462.56250", "462.58750", "462.61250", "462.63750", "462.66250",
            "462.68750", "462.71250", "467.56250", "467.58750", "467.61250", "467.63750",
            "467.66250", "467.68750", "467.71250", "462.55000", "462.57500", "462.60000",
            "462.62500", "462.65000", "462.67500", "462.70000", "462.72500", "467.55000",
            "467.57500", "467.60000", "467.62500", "467.65000", "467.67500", "467.70000",
            "467.72500"};
}

std::vector<std::string> ZoneSelectorList()
{
    return {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "VFO"};
}

std::vector<std::string> PowerList(int language) { return items(StrPowerList, 1, 3, language); }
std::vector<std::string> ScanAddList(int language) { return items(StrScanAddList, 1, 2, language); }
std::vector<std::string> OptSignalList() { return {"None", "DTMF", "2TONE"}; }
std::vector<std::string> PttIdList(int language) { return items(StrChOffOnList, 1, 2, language); }
std::vector<std::string> SpacingList(int language) { return items(StrSpacingList, 1, 2, language); }
std::vector<std::string> DcsModeList() { return {"UNDCS", "DCS0", "DCS1", "DCS2"}; }

// Only the columns edited from a fixed list answer; frequency, name and tone columns return none.
std::vector<std::string> ColumnListTexts(int col, int language)
{
    switch (col) {
    case ColPower: return PowerList(language);
    case ColScanAdd: return ScanAddList(language);
    case ColOptSignal: return OptSignalList();
    case ColPttId: return PttIdList(language);
    case ColSpacing: return SpacingList(language);
    default: return {};
    }
}

Editor EditorOfColumn(int col, int areaCode)
{
    switch (col) {
    case ColRx:
    case ColTx: return areaCode == kAreaGmrs ? Editor::GmrsFreq : Editor::Freq;
    case ColName: return Editor::Name;
    case ColDecode:
    case ColEncode: return Editor::Tone;
    case ColPower: return Editor::Power;
    case ColScanAdd: return Editor::ScanAdd;
    case ColOptSignal: return Editor::OptSignal;
    case ColPttId: return Editor::PttId;
    case ColSpacing: return Editor::Spacing;
    case ColMore: return Editor::More;
    default: return Editor::None;
    }
}

Editor EditorFor(int col, int row, int areaCode, int zoneIndex)
{
    const bool pmr = areaCode == kAreaPmrFreenet || areaCode == kAreaPmr;
    const bool gmrsZone1 = areaCode == kAreaGmrs && zoneIndex == 0;
    switch (col) {
    case ColRx:
    case ColTx:
        if (pmr || (gmrsZone1 && row <= 30))
            return Editor::None;
        break;
    case ColPower:
        if (pmr || (gmrsZone1 && row < 8))
            return Editor::None;
        break;
    case ColScanAdd:
        if (pmr)
            return Editor::None;
        break;
    default: break;
    }
    return EditorOfColumn(col, areaCode);
}

bool IsListEditor(Editor e)
{
    switch (e) {
    case Editor::GmrsFreq:
    case Editor::Tone:
    case Editor::Power:
    case Editor::ScanAdd:
    case Editor::OptSignal:
    case Editor::PttId:
    case Editor::Spacing: return true;
    default: return false;
    }
}

// Scan add and option signal clicks land on the PTT ID column. Any column 2..9 with an empty RX
// cell sends the cursor to RX and opens nothing: column 7 becomes 9, then 1. A decode click with
// an empty TX cell moves to TX and opens there.
DoubleClickPlan PlanDoubleClick(int col, std::string_view rxCell, std::string_view txCell,
                                std::string_view nameCell)
{
    DoubleClickPlan p;
    p.reducedTones = nameCell == "DCS1";
    p.col = col;
    if (p.col == ColScanAdd || p.col == ColOptSignal)
        p.col = ColPttId;
    if (p.col > ColRx && p.col < ColSpacing && rxCell.empty()) {
        p.col = ColRx;
        return p;
    }
    if (p.col == ColDecode && txCell.empty())
        p.col = ColTx;
    p.open = true;
    return p;
}

bool TxStartsFromRx(int col, int row, std::string_view txCell, int prevRow, int prevCol)
{
    return col == ColTx && txCell.empty() && prevRow == row && prevCol == ColRx;
}

// Only ASCII letters are folded, so the first language's none text matches in any case, while the
// second's must match byte for byte.
bool IsNoToneText(std::string_view text)
{
    auto upper = [](std::string_view t) {
        std::string u(t);
        for (char &c : u)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
        return u;
    };
    const std::string t = upper(text);
    return t.empty() || t == "OFF" || t == upper(StrNone(1)) || text == StrNone(2);
}

// Order: a no-tone text becomes tone 0's text, an exact entry passes unchanged, and anything else
// must convert to a nonzero code whose canonical text is in the list.
std::optional<std::string> AcceptTone(std::string_view text, const std::vector<std::string> &list)
{
    auto has = [&](std::string_view t) { return std::find(list.begin(), list.end(), t) != list.end(); };
    // Every no-tone text is tone 0, shown as the language's no-tone text.
    if (IsNoToneText(text))
        return ToneCodeToText(3, 0);
    if (has(text))
        return std::string(text);
    long code = ToneTextToCode(text);
    if (code == 0)
        return std::nullopt;
    std::string canonical = ToneCodeToText(3, code);
    if (!canonical.empty() && has(canonical))
        return canonical;
    return std::nullopt;
}

// With a limit of five, "123.45" becomes "123.4"; a multi-byte character counts once.
std::string CutToneTyping(std::string_view utf8)
{
    // Counted in characters, as the box shows them.
    std::size_t chars = 0, i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Byte length of a UTF-8 character from its lead byte: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3,
        // otherwise 4.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (chars == kToneTypingLimit)
            return std::string(utf8.substr(0, i));
        ++chars;
        i += len;
    }
    return std::string(utf8);
}

std::string CutToEncodedLength(std::string_view utf8, std::size_t maxBytes)
{
    if (encodeText(utf8).size() <= maxBytes)
        return std::string(utf8);
    // Drop whole characters from the end until the rest fits.
    std::string s(utf8);
    while (!s.empty() && encodeText(s).size() > maxBytes) {
        std::size_t i = s.size() - 1;
        // Steps back over continuation bytes to the lead byte so the erase removes one whole
        // character; at index 0 the string empties.
        while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            --i;
        s.erase(i);
    }
    return s;
}

// Word "Zone", zone 2, row 5 gives "Zone 2 --- Zone 5]".
std::string PageCaption(std::string_view word, int zone, int row)
{
    return std::string(word) + " " + IntToStr(zone) + " --- " + std::string(word) + " " +
           IntToStr(row) + "]";
}

} // namespace ChannelGrid
