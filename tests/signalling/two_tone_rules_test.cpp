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
    gDocHead.Signal.TwoTone = TwoToneSettings{};
    Init2ToneData();
    InitSignalData();
    return gDocHead.Signal.TwoTone;
}

TEST(TwoToneRules, Lists)
{
    const auto times = EncodeItems(0);
    ASSERT_EQ(times.size(), 96u);
    EXPECT_EQ(times.front(), "0.5");
    EXPECT_EQ(times[5], "1.0");
    EXPECT_EQ(times.back(), "10.0");
    EXPECT_EQ(EncodeItems(3).size(), 21u);
    EXPECT_EQ(EncodeItems(3).back(), "2000");
    EXPECT_EQ(EncodeItems(4).front(), "10");
    EXPECT_EQ(EncodeItems(4).back(), "25");
    EXPECT_EQ(SequenceItems().size(), 15u);
    EXPECT_EQ(SequenceItems()[14], "Long C");
}

TEST(TwoToneRules, SequenceBoxes)
{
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
    EXPECT_EQ(ToneText(3217), "321.7");
    EXPECT_EQ(ToneText(20438), "2043.8");
    EXPECT_EQ(ToneText(2880), "288");
    EXPECT_EQ(ToneText(0), "0");
    EXPECT_EQ(CellToneText(2880), "288.0");
    EXPECT_EQ(CellToneText(31160), "3116.0");
}

TEST(TwoToneRules, ParseTone)
{
    const struct {
        const char *text;
        Long tenths;
    } cases[] = {
        {"250", 2880}, {"0", 2880}, {"5000", 31160}, {"321.75", 3218}, {"321.85", 3218},
        {"300.04", 3000}, {"1000", 10000}, {"", 0}, {".", 0}, {"1.2.3", 0}, {"3116", 31160},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseTone(c.text), c.tenths) << c.text;

    EXPECT_EQ(DecodeToneFromText("", 5000), 2880);
    EXPECT_EQ(DecodeToneFromText("5000", 5000), 31160);
    EXPECT_EQ(DecodeToneFromText("..", 5000), 5000);
}

TEST(TwoToneRules, NewDocumentShowsAndStoresUnchanged)
{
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

TEST(TwoToneRules, OutOfListValuesAreKeptUntilChosen)
{
    TwoToneSettings t = NewDocumentTwoTone();
    t.Sequence = 20;
    t.EncodeSetting1 = 4;
    t.EncodeSetting2 = 101;
    t.EncodeSetting4 = 21;
    t.EncodeSetting5 = -7;   // a radio byte below 10
    t.DecodeSetting = 3;
    t.SideTone = 2;
    Shown s = ShowTwoToneData(t);
    EXPECT_EQ(s.sequence, -1);
    EXPECT_EQ(s.encode, (std::array<int, 5>{-1, -1, 5, -1, -1}));
    EXPECT_EQ(s.decodeOption, -1);
    EXPECT_EQ(t.SideTone, 2);     // looking changes nothing
    EXPECT_FALSE(s.sideTone);

    // OK stores the box as shown (clear) and keeps the values without items.
    TwoToneSettings saved = t;
    SaveTwoToneData(s, saved);
    t.SideTone = 0;
    EXPECT_EQ(saved, t);

    s.encode[0] = 0;
    s.encode[4] = 15;
    s.sequence = 14;
    SaveTwoToneData(s, saved);
    EXPECT_EQ(saved.EncodeSetting1, 5);
    EXPECT_EQ(saved.EncodeSetting5, 15);
    EXPECT_EQ(saved.Sequence, 14);
}

TEST(TwoToneRules, EntryTexts)
{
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
    EXPECT_EQ(SaveToneCell(e, ColToneA, "250"), (RowTexts{"288.0", "", ""}));
    EXPECT_EQ(e.Empty, 0);
    EXPECT_EQ(e.ToneA, 2880);

    EXPECT_EQ(SaveToneCell(e, ColToneB, "321.75"), (RowTexts{"288.0", "321.8", ""}));
    EXPECT_EQ(e.ToneB, 3218);
    // The cell shows the stored tone: committing it again changes nothing.
    EXPECT_EQ(SaveToneCell(e, ColToneB, "321.85").toneB, "321.8");
    EXPECT_EQ(SaveToneCell(e, ColToneB, "321.8").toneB, "321.8");
    EXPECT_EQ(e.ToneB, 3218);

    EXPECT_EQ(SaveToneCell(e, ColName, "Fire  ").name, "Fire");
    EXPECT_EQ(e.Name.bytes(), "Fire        ");
    SaveToneCell(e, ColName, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(e.Name.bytes(), "ABCDEFGHIJKL");

    EXPECT_EQ(SaveToneCell(e, ColToneB, ""), (RowTexts{"288.0", "", "ABCDEFGHIJKL"}));
    EXPECT_EQ(e.ToneB, 0);
    EXPECT_EQ(e.ToneA, 2880);

    SaveToneCell(e, ColToneB, "5000");
    EXPECT_EQ(e.ToneB, 31160);
    EXPECT_EQ(SaveToneCell(e, ColToneA, ""), RowTexts{});
    EXPECT_EQ(e.Empty, 1);
    EXPECT_EQ(e.ToneA, 0);
    EXPECT_EQ(e.ToneB, 0);
    EXPECT_EQ(e.Name.bytes(), "            ");
}

} // namespace
