// What the 2-tone page shows and stores.

#include "core/document/Defaults.h"
#include "core/model/Globals.h"
#include "pages/signalling/TwoToneRules.h"

#include <gtest/gtest.h>

namespace {

using namespace TwoToneRules;

// The 2-tone record of a new document, as the defaults write it.
TwoToneSettings NewDocumentTwoTone()
{
    // Clearing the shared record first stops edits that another test left in gDocHead from
    // surviving. The two Init calls then write the defaults a new document gets, and the copy
    // returned is what the tests compare against.
    gDocHead.Signal.TwoTone = TwoToneSettings{};
    Init2ToneData();
    InitSignalData();
    return gDocHead.Signal.TwoTone;
}

TEST(TwoToneRules, Lists)
{
    // List 0 runs from "0.5" to "10.0" in steps of 0.1, so it holds 96 items and item 5 is "1.0"
    // (0.5 + 5 × 0.1).
    const auto times = EncodeItems(0);
    ASSERT_EQ(times.size(), 96u);
    EXPECT_EQ(times.front(), "0.5");
    EXPECT_EQ(times[5], "1.0");
    EXPECT_EQ(times.back(), "10.0");
    EXPECT_EQ(EncodeItems(3).size(), 21u);
    EXPECT_EQ(EncodeItems(3).back(), "2000");
    // List 4 starts at "10" and ends at "25"; list 3 ends at "2000" after 21 items.
    EXPECT_EQ(EncodeItems(4).front(), "10");
    EXPECT_EQ(EncodeItems(4).back(), "25");
    EXPECT_EQ(SequenceItems().size(), 15u);
    EXPECT_EQ(SequenceItems()[14], "Long C");
}

TEST(TwoToneRules, SequenceBoxes)
{
    // Each case gives the A, B, C, D boxes a sequence enables; 15 and -1 lie outside the 15-item
    // list and enable none.
    const struct {
        int sequence;
        std::array<bool, 4> boxes;
    } cases[] = {
        {0, {true, true, false, false}},   // A-B
        {8, {false, false, true, true}},   // C-D
        {9, {true, false, false, true}},   // D-A
        {12, {true, false, false, false}}, // Long A
        {14, {false, false, true, false}}, // Long C
        {15, {false, false, false, false}},
        {-1, {false, false, false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SequenceBoxes(c.sequence), c.boxes) << c.sequence;
}

TEST(TwoToneRules, ToneTexts)
{
    // Tones are held in tenths, so 3217 is shown as "321.7". A whole tone such as 2880 drops its
    // ".0" here, while CellToneText keeps it.
    EXPECT_EQ(ToneText(3217), "321.7");
    EXPECT_EQ(ToneText(20438), "2043.8");
    EXPECT_EQ(ToneText(2880), "288");
    EXPECT_EQ(ToneText(0), "0");
    EXPECT_EQ(CellToneText(2880), "288.0");
    EXPECT_EQ(CellToneText(31160), "3116.0");
}

TEST(TwoToneRules, ParseTone)
{
    // Text is read as tenths rounded half to even and held between 2880 and 31160. "250" and "0"
    // rise to 2880 and "5000" falls to 31160. "321.75" gives 3217.5, then 3218; "321.85" gives
    // 3218.5, also 3218. Empty or malformed text gives 0.
    const struct {
        const char *text;
        Long tenths;
    } cases[] = {
        {"250", 2880}, {"0", 2880}, {"5000", 31160}, {"321.75", 3218}, {"321.85", 3218},
        {"300.04", 3000}, {"1000", 10000}, {"", 0}, {".", 0}, {"1.2.3", 0}, {"3116", 31160},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseTone(c.text), c.tenths) << c.text;

}

// A decode tone box left: the text it shows then and the tone stored.
TEST(TwoToneRules, ToneBoxLeft)
{
    // Each case is left with 5000 already stored. A typed number is clamped and rounded as in
    // ParseTone, and its text loses a leading zero or a trailing point. A clamped number shows the
    // limit instead, while text with no number keeps 5000 and shows it as "500".
    const struct {
        const char *typed;
        const char *shown;
        Long tone;
    } cases[] = {
        {"300.25", "300.25", 3002}, // the tone rounded, halves to even
        {"300.04", "300.04", 3000},
        {"321.7", "321.7", 3217},
        {"5000", "3116", 31160},
        {"3116.5", "3116", 31160},
        {"250", "288", 2880},
        {"0", "288", 2880},
        {"", "288", 2880},
        {"0300.5", "300.5", 3005},
        {"300.", "300", 3000},
        {"..", "500", 5000},       // no number: the stored tone stays
        {"1.2.3", "500", 5000},
    };
    for (const auto &c : cases) {
        const ToneBox box = LeaveToneBox(c.typed, 5000);
        EXPECT_EQ(box.text, c.shown) << c.typed;
        EXPECT_EQ(box.tone, c.tone) << c.typed;
    }
}

TEST(TwoToneRules, NewDocumentShowsAndStoresUnchanged)
{
    // Opening the page must not touch the settings, and OK without a change must store exactly
    // what was there.
    TwoToneSettings t = NewDocumentTwoTone();
    const TwoToneSettings before = t;
    const Shown s = ShowTwoToneData(t);
    EXPECT_EQ(t, before);
    EXPECT_EQ(s.sequence, 0);
    EXPECT_EQ(s.decodeOption, 0);
    EXPECT_EQ(EncodeItems(0)[s.encode[0]], "0.5");
    EXPECT_EQ(EncodeItems(2)[s.encode[2]], "1.0");
    EXPECT_EQ(s.tones, (std::array<std::string, 4>{"321.7", "928.1", "626.5", "2043.8"}));
    SaveTwoToneData(s, t);
    EXPECT_EQ(t, before);
}

// The settings of the page's lists and box, by the control that shows them.
enum Field { Encode0, Encode1, Encode2, Encode3, Encode4, DecodeOption, Sequence, SideTone };

int FieldValue(const TwoToneSettings &t, Field f)
{
    // Encode0 to Encode4 are enum values 0 to 4, so the default branch indexes this table
    // directly; reordering the enum would break that.
    const Integer *encode[] = {&t.EncodeSetting1, &t.EncodeSetting2, &t.EncodeSetting3, &t.EncodeSetting4,
                               &t.EncodeSetting5};
    switch (f) {
    case DecodeOption: return t.DecodeSetting;
    case Sequence: return t.Sequence;
    case SideTone: return t.SideTone;
    default: return *encode[f];
    }
}

void SetField(TwoToneSettings &t, Field f, int v)
{
    // Same table as in FieldValue; Sequence goes through Byte, so 255 is kept as stored.
    Integer *encode[] = {&t.EncodeSetting1, &t.EncodeSetting2, &t.EncodeSetting3, &t.EncodeSetting4,
                         &t.EncodeSetting5};
    switch (f) {
    case DecodeOption: t.DecodeSetting = static_cast<Integer>(v); break;
    case Sequence: t.Sequence = static_cast<Byte>(v); break;
    case SideTone: t.SideTone = static_cast<Integer>(v); break;
    default: *encode[f] = static_cast<Integer>(v); break;
    }
}

// The text the control of a field shows ("" for no item).
std::string ShownText(const Shown &s, Field f)
{
    // An index outside the list gives "", so a control showing no item is told apart from one
    // showing the first item.
    auto at = [](const std::vector<std::string> &items, int i) {
        return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)] : std::string();
    };
    switch (f) {
    case DecodeOption: return at(DecodeOptionItems(), s.decodeOption);
    case Sequence: return at(SequenceItems(), s.sequence);
    case SideTone: return s.sideTone ? "ticked" : "clear";
    default: return at(EncodeItems(f), s.encode[static_cast<std::size_t>(f)]);
    }
}

// A stored value outside a list: what the page shows, what OK stores, and
// that opening and Cancel leave it.
TEST(TwoToneRules, ValuesWithoutAnItemShownAndStoredByOk)
{
    // Each case stores a value, opens the page and checks the item shown, that the value stays
    // until OK, and what OK writes back. Encode 0 holds 5..100, so 4 or 101 shows the first item
    // "0.5" and OK stores 5. Encode 4 holds the index, so 16 or -7 shows "10" and OK stores 0.
    const std::string firstOption = DecodeOptionItems()[0];
    const struct {
        const char *what;
        Field field;
        int stored;
        std::string shown;
        int afterOk;
    } cases[] = {
        {"EncodeValue0 4", Encode0, 4, "0.5", 5},
        {"EncodeValue0 101", Encode0, 101, "0.5", 5},
        {"EncodeValue0 in the list", Encode0, 100, "10.0", 100},
        {"EncodeValue1 0", Encode1, 0, "0.5", 5},
        {"EncodeValue2 -7", Encode2, -7, "0.5", 5},
        {"EncodeValue3 21", Encode3, 21, "0", 0},
        {"EncodeValue4 16", Encode4, 16, "10", 0},
        {"EncodeValue4 -7", Encode4, -7, "10", 0},
        {"DecodeOption 3", DecodeOption, 3, firstOption, 0},
        {"DecodeOption -1", DecodeOption, -1, firstOption, 0},
        {"Sequence 15", Sequence, 15, "A-B", 0},
        {"Sequence 255", Sequence, 255, "A-B", 0},
        {"Sequence in the list", Sequence, 14, "Long C", 14},
        {"SideTone 2", SideTone, 2, "clear", 0},
    };
    for (const auto &c : cases) {
        TwoToneSettings t = NewDocumentTwoTone();
        SetField(t, c.field, c.stored);
        const Shown s = ShowTwoToneData(t);
        EXPECT_EQ(ShownText(s, c.field), c.shown) << c.what;
        EXPECT_EQ(FieldValue(t, c.field), c.stored) << c.what; // opening, then Cancel: as it was
        SaveTwoToneData(s, t);                                   // OK without a change
        EXPECT_EQ(FieldValue(t, c.field), c.afterOk) << c.what;
    }
}

TEST(TwoToneRules, SequenceWithoutAnItemEnablesNoToneBox)
{
    TwoToneSettings t = NewDocumentTwoTone();
    // 20 lies outside the sequence list, so no tone box is enabled; 12 is "Long A", which enables
    // box A only.
    t.Sequence = 20;
    EXPECT_EQ(ShowTwoToneData(t).toneBoxes, (std::array<bool, 4>{}));
    t.Sequence = 12;
    EXPECT_EQ(ShowTwoToneData(t).toneBoxes, (std::array<bool, 4>{true, false, false, false}));
}

TEST(TwoToneRules, ChosenItemsAreStored)
{
    TwoToneSettings t = NewDocumentTwoTone();
    t.EncodeSetting1 = 4;
    Shown s = ShowTwoToneData(t);
    // Item 95 of list 0 is "10.0", stored as 100; list 4 stores the index itself, so 15 stays 15.
    s.encode[0] = 95;
    s.encode[4] = 15;
    s.sequence = 14;
    s.sideTone = true;
    SaveTwoToneData(s, t);
    EXPECT_EQ(t.EncodeSetting1, 100);
    EXPECT_EQ(t.EncodeSetting5, 15);
    EXPECT_EQ(t.Sequence, 14);
    EXPECT_EQ(t.SideTone, 1);
}

TEST(TwoToneRules, EntryTexts)
{
    // A row shows texts only for an entry in use with a nonzero A tone; a B tone of 0 shows as an
    // empty cell.
    TwoToneEntry e;
    e.Empty = 0;
    e.ToneA = 10000;
    e.ToneB = 0;
    e.Name = "FIRE";
    EXPECT_EQ(EntryTexts(e), (RowTexts{"1000.0", "", "FIRE"}));
    e.ToneA = 0;  // in use but without an A tone: shown empty
    e.ToneB = 15000;
    EXPECT_EQ(EntryTexts(e), RowTexts{});
    e.ToneA = 3000;
    e.Empty = 1;
    EXPECT_EQ(EntryTexts(e), RowTexts{});
}

TEST(TwoToneRules, CellCommits)
{
    TwoToneEntry e;
    e.Empty = 1;
    // Committing a tone to an empty entry puts it in use; "250" is clamped to 2880 and shown as
    // "288.0".
    EXPECT_EQ(SaveToneCell(e, ColToneA, "250"), (RowTexts{"288.0", "", ""}));
    EXPECT_EQ(e.Empty, 0);
    EXPECT_EQ(e.ToneA, 2880);

    EXPECT_EQ(SaveToneCell(e, ColToneB, "321.75"), (RowTexts{"288.0", "321.8", ""}));
    EXPECT_EQ(e.ToneB, 3218);
    // The cell shows the stored tone: committing it again changes nothing.
    EXPECT_EQ(SaveToneCell(e, ColToneB, "321.85").toneB, "321.8");
    // "321.85" just before also rounded to 3218, so the cell kept "321.8" and the stored tone did
    // not move.
    EXPECT_EQ(SaveToneCell(e, ColToneB, "321.8").toneB, "321.8");
    EXPECT_EQ(e.ToneB, 3218);

    // Names are stored padded with spaces to 12 bytes and shown trimmed; longer text is cut to 12.
    EXPECT_EQ(SaveToneCell(e, ColName, "Fire  ").name, "Fire");
    EXPECT_EQ(e.Name.bytes(), "Fire        ");
    SaveToneCell(e, ColName, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(e.Name.bytes(), "ABCDEFGHIJKL");

    // Clearing the B tone keeps the entry in use with its A tone and name.
    EXPECT_EQ(SaveToneCell(e, ColToneB, ""), (RowTexts{"288.0", "", "ABCDEFGHIJKL"}));
    EXPECT_EQ(e.ToneB, 0);
    EXPECT_EQ(e.ToneA, 2880);

    SaveToneCell(e, ColToneB, "5000");
    EXPECT_EQ(e.ToneB, 31160);
    // Clearing the A tone empties the entry: both tones go to 0 and the name to 12 spaces, so the
    // row shows nothing.
    EXPECT_EQ(SaveToneCell(e, ColToneA, ""), RowTexts{});
    EXPECT_EQ(e.Empty, 1);
    EXPECT_EQ(e.ToneA, 0);
    EXPECT_EQ(e.ToneB, 0);
    EXPECT_EQ(e.Name.bytes(), "            ");
}

} // namespace
