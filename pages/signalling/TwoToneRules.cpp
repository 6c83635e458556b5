/*
 * Builds the item lists of the 2-tone page's combo boxes and converts between the stored
 * TwoToneSettings and TwoToneEntry records and the texts and list positions the page shows. Tones
 * are kept in tenths of Hz and shown in Hz. The three encode-time settings are stored with an
 * offset of 5, so ShowTwoToneData subtracts it through IndexIn and SaveTwoToneData adds it back.
 * List cells go through SaveToneCell, which updates the entry and returns EntryTexts, so the grid
 * always shows what the record now holds.
 */
#include "pages/signalling/TwoToneRules.h"

#include "core/lang/LangText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>
#include <optional>

namespace TwoToneRules {

namespace {

// Tenths as "#0.0" or, without a fraction, as a whole number.
std::string Tenths(long long tenths, bool keepFraction)
{
    // The sign is split off so that the division and the remainder work on a non-negative value:
    // -5 gives "-0.5", not "0.-5".
    const bool negative = tenths < 0;
    const long long a = negative ? -tenths : tenths;
    std::string s = (negative ? "-" : "") + IntToStr(a / 10);
    // The fraction is dropped only when it is zero and keepFraction is false: 2880 gives "288",
    // while 3217 gives "321.7" either way.
    if (keepFraction || a % 10 != 0)
        s += "." + IntToStr(a % 10);
    return s;
}

// The list index of a stored value: value - first inside first..last, else
// the first item.
int IndexIn(int value, int first, int last)
{
    // The item count is last - first + 1; for the encode times first is 5 and last is 100, so a
    // stored 5 becomes position 0 of 96.
    return ListPosition(value - first, static_cast<std::size_t>(last - first + 1));
}

// Item i shows i + 5 tenths, so the 96 items run from "0.5" to "10.0" seconds.
constexpr int kEncodeTimeOffset = 5; // Combo1(0..2): index + 5 tenths of a second
constexpr int kEncodeTimeItems = 96;
constexpr int kIntervalItems = 21;
constexpr int kResetItems = 16;

} // namespace

std::vector<std::string> EncodeItems(int list)
{
    std::vector<std::string> items;
    if (list >= 0 && list <= 2) {
        for (int i = 0; i < kEncodeTimeItems; ++i)
            items.push_back(Tenths(i + kEncodeTimeOffset, true));
    } else if (list == 3) {
        // The interval list runs "0", "100" .. "2000", and its position is stored as is.
        for (int i = 0; i < kIntervalItems; ++i)
            items.push_back(IntToStr(i * 100));
    } else if (list == 4) {
        // The reset list runs "10" .. "25", and its position is stored as is.
        for (int i = 0; i < kResetItems; ++i)
            items.push_back(IntToStr(i + 10));
    }
    return items;
}

std::vector<std::string> SequenceItems()
{
    return {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
            "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};
}

std::vector<std::string> DecodeOptionItems()
{
    return {GetLangOption(60057), GetLangOption(60058), GetLangOption(60059)};
}

std::array<bool, kToneCount> SequenceBoxes(int sequence)
{
    std::array<bool, kToneCount> boxes{};
    const auto items = SequenceItems();
    // A stored sequence outside 0..14 shows no tone box.
    if (sequence < 0 || sequence >= static_cast<int>(items.size()))
        return boxes;
    for (char c : items[static_cast<std::size_t>(sequence)]) {
        // Only the upper-case letters A..D count, so "Long C" marks box C alone, while "A-B" marks
        // A and B.
        if (c >= 'A' && c <= 'D')
            boxes[static_cast<std::size_t>(c - 'A')] = true;
    }
    return boxes;
}

std::string ToneText(Long tenths)
{
    return Tenths(tenths, false);
}

std::string CellToneText(Long tenths)
{
    return Tenths(tenths, true);
}

namespace {

double HeldToRange(double hz)
{
    return std::clamp(hz, kToneMin / 10.0, kToneMax / 10.0);
}

Long TenthsOf(double hz)
{
    return static_cast<Long>(VbRoundToInt(hz * 10));
}

} // namespace

Long ParseTone(const std::string &text)
{
    const auto v = ParseNumber(text);
    // A number below 288 Hz is held up to 2880 tenths, so 0 comes back only for a text that is not
    // a number; SaveToneCell relies on this to tell a cleared cell from a low tone.
    return v ? TenthsOf(HeldToRange(*v)) : 0;
}

ToneBox LeaveToneBox(const std::string &text, Long stored)
{
    // An empty box is read as 0 Hz, which HeldToRange lifts to the lowest tone; a non-empty text
    // that is not a number leaves the stored tone and its text unchanged.
    const std::optional<double> v = TrimBlanks(text).empty() ? 0.0 : ParseNumber(text);
    if (!v)
        return {ToneText(stored), stored};
    const double hz = HeldToRange(*v);
    return {DoubleToStr(hz), TenthsOf(hz)};
}

Shown ShowTwoToneData(const TwoToneSettings &stored)
{
    // Shown repaired; the record keeps its bytes until the page stores.
    TwoToneSettings rec = stored;
    Shown s;
    s.sequence = IndexIn(rec.Sequence, 0, static_cast<int>(SequenceItems().size()) - 1);
    s.decodeOption = IndexIn(rec.DecodeSetting, 0, 2);
    s.encode[0] = IndexIn(rec.EncodeSetting1, kEncodeTimeOffset, kEncodeTimeOffset + kEncodeTimeItems - 1);
    s.encode[1] = IndexIn(rec.EncodeSetting2, kEncodeTimeOffset, kEncodeTimeOffset + kEncodeTimeItems - 1);
    s.encode[2] = IndexIn(rec.EncodeSetting3, kEncodeTimeOffset, kEncodeTimeOffset + kEncodeTimeItems - 1);
    s.encode[3] = IndexIn(rec.EncodeSetting4, 0, kIntervalItems - 1);
    s.encode[4] = IndexIn(rec.EncodeSetting5, 0, kResetItems - 1);
    if (rec.SideTone < 0 || rec.SideTone > 1)
        rec.SideTone = 0;
    s.sideTone = rec.SideTone == 1;
    for (int i = 0; i < kToneCount; ++i)
        s.tones[static_cast<std::size_t>(i)] = ToneText(rec.Tone[i]);
    // The boxes follow the raw stored sequence, so an out-of-range value shows no boxes even
    // though the sequence list shows its first item.
    s.toneBoxes = SequenceBoxes(rec.Sequence);
    return s;
}

void SaveTwoToneData(const Shown &s, TwoToneSettings &rec)
{
    rec.DecodeSetting = static_cast<Integer>(s.decodeOption);
    rec.EncodeSetting4 = static_cast<Integer>(s.encode[3]);
    // The three time lists get the offset of 5 back: position 0 is stored as 5 tenths.
    rec.EncodeSetting3 = static_cast<Integer>(s.encode[2] + kEncodeTimeOffset);
    rec.EncodeSetting1 = static_cast<Integer>(s.encode[0] + kEncodeTimeOffset);
    rec.EncodeSetting2 = static_cast<Integer>(s.encode[1] + kEncodeTimeOffset);
    rec.EncodeSetting5 = static_cast<Integer>(s.encode[4]);
    rec.SideTone = s.sideTone ? 1 : 0;
    // The tones and tone boxes of Shown are not written here.
    rec.Sequence = static_cast<Byte>(s.sequence);
}

RowTexts EntryTexts(const TwoToneEntry &e)
{
    // An entry marked empty, or one whose ToneA is 0, shows three blank cells.
    if (e.Empty != 0 || e.ToneA == 0)
        return {};
    return {CellToneText(e.ToneA), e.ToneB == 0 ? std::string() : CellToneText(e.ToneB), e.Name.trimmed()};
}

RowTexts SaveToneCell(TwoToneEntry &e, int col, const std::string &text)
{
    if (col == ColName) {
        // A name edit is stored even when the entry is empty, but EntryTexts then still returns
        // blank cells.
        e.Name = GetTrimStr(text);
    } else if (col == ColToneA) {
        const Long tone = ParseTone(text);
        // A ToneA text that is not a number clears the whole entry: both tones go to 0 and the
        // name becomes 12 blanks.
        if (tone == 0) {
            e.Empty = 1;
            e.ToneA = 0;
            e.ToneB = 0;
            e.Name = std::string(kNameLength, ' ');
        } else {
            e.Empty = 0;
            e.ToneA = tone;
        }
    } else if (col == ColToneB) {
        // A ToneB text that is not a number stores 0, which the cell then shows as blank.
        e.ToneB = ParseTone(text);
    }
    return EntryTexts(e);
}

} // namespace TwoToneRules
