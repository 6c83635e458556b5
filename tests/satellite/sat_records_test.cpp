// The satellite records: tone texts, octal digits, reset, grid cell rules
// and the orbital element source choice.

#include "pages/satellite/SatGridRules.h"
#include "pages/satellite/SatRecords.h"
#include "pages/satellite/SatSource.h"

#include <gtest/gtest.h>

using namespace SatGrid;

// MulOct writes the value in octal with the given digit count, keeping the low digits. 19 is 023
// in three digits, and 8 is octal 10, so one digit gives 0.
TEST(SatRecords, ToneTextsAndOctal)
{
    EXPECT_EQ(MulOct(19, 3), "023");
    EXPECT_EQ(MulOct(8, 1), "0");
    EXPECT_EQ(MulOct(511, 3), "777");
    EXPECT_EQ(MulOct(0, 3), "000");
    // Index i below 512 is D, then i in three octal digits, then N. Index 512 + i is the same code
    // ending in I.
    const auto &dcs = SatDcsTexts();
    ASSERT_EQ(dcs.size(), 1024u);
    EXPECT_EQ(dcs[0], "D000N");
    EXPECT_EQ(dcs[19], "D023N");
    EXPECT_EQ(dcs[511], "D777N");
    EXPECT_EQ(dcs[512], "D000I");
    EXPECT_EQ(dcs[1023], "D777I");
    const auto &ctcss = SatCtcssTexts();
    ASSERT_EQ(ctcss.size(), 51u);
    EXPECT_EQ(ctcss[0], "62.5");
    EXPECT_EQ(ctcss[50], "254.1");
    // ListItemAt gives the first item for an index past the end (60 in a list of 51) and empty
    // text for an empty list.
    EXPECT_EQ(ListItemAt(ctcss, 60), "62.5");
    EXPECT_EQ(ListItemAt({}, 0), "");
    EXPECT_EQ(GetTrimStr2("  a b  "), "a b");
    // Trimming comes before the cut at the zero byte. The text trims to "ab", blank, zero, blank,
    // "c", and cutting at the zero then leaves "ab" with its trailing blank.
    EXPECT_EQ(GetTrimStr2(std::string_view(" ab \0 c ", 8)), "ab ");
}

TEST(SatRecords, ResetLeavesZerosAndBlanks)
{
    SatTable table{};
    table[199].isOk = 1;
    table[199].TLE_Name = "X";
    table[199].ArmDcs = 5;
    // Every row is cleared, the last included: numbers become 0, the RX frequency becomes 0 padded
    // with blanks to 8 bytes, and the name becomes 50 blanks.
    ResetSatList(table);
    for (const SatRecord &r : table) {
        ASSERT_EQ(r.isOk, 0);
        ASSERT_EQ(r.ArmDcs, 0);
        ASSERT_EQ(r.rxFreq1.bytes(), "0       ");
        ASSERT_EQ(r.TLE_Name.bytes(), std::string(50, ' '));
    }
}

// Each value cell follows its type: the CTCSS cell has text only under CTCSS, and the DCS cell
// only under DCS. An index outside its list shows the list's first item (DeCtc 60 shows 62.5). An
// Arm type outside the list shows Off and leaves the Arm value cells with no text (nullopt), where
// other hidden value cells give empty text.
TEST(SatGridRules, CellTextsAndEditors)
{
    SatRecord r;
    r.isOk = 1;
    r.TLE_Name = "AO-91   ";
    r.rxFreq1 = "14585000";
    r.RxCdt = 1;
    r.DeCtc = 60;  // outside the list: item 0
    r.DeDcs = 19;
    r.TxCdt = 2;
    r.EnDcs = 1023;
    r.ArmTxCdt = 5; // a type outside the list
    EXPECT_EQ(CellText(r, ColWrite), "Yes");
    EXPECT_EQ(CellText(r, ColName), "AO-91");
    EXPECT_EQ(CellText(r, ColRx), "14585000");
    EXPECT_EQ(CellText(r, ColTx), "");
    EXPECT_EQ(CellText(r, ColRxType), "CTCSS");
    EXPECT_EQ(CellText(r, ColRxCtcss), "62.5");
    EXPECT_EQ(CellText(r, ColRxDcs), "");
    EXPECT_EQ(CellText(r, ColTxType), "DCS");
    EXPECT_EQ(CellText(r, ColTxCtcss), "");
    EXPECT_EQ(CellText(r, ColTxDcs), "D777I");
    EXPECT_EQ(CellText(r, ColArmType), "Off");
    EXPECT_EQ(CellText(r, ColArmCtcss), std::nullopt);
    EXPECT_EQ(CellText(r, ColArmDcs), std::nullopt);

    // A value cell gets an editor only while its type shows it; the name cell has none, and the
    // APRS cell has a number editor.
    EXPECT_EQ(EditorAt(r, ColName), Editor::None);
    EXPECT_EQ(EditorAt(r, ColRxCtcss), Editor::Ctcss);
    EXPECT_EQ(EditorAt(r, ColRxDcs), Editor::None);
    EXPECT_EQ(EditorAt(r, ColTxDcs), Editor::Dcs);
    EXPECT_EQ(EditorAt(r, ColTxCtcss), Editor::None);
    EXPECT_EQ(EditorAt(r, ColArmCtcss), Editor::None);
    EXPECT_EQ(EditorAt(r, ColAprs), Editor::Number);
    EXPECT_EQ(EditorIndex(r, ColRxCtcss), 0);
    EXPECT_EQ(EditorIndex(r, ColArmType), 0);
    EXPECT_EQ(EditorIndex(r, ColTxDcs), 1023);
    EXPECT_EQ(EditorText(r, ColRx), "14585000");
}

// The type editor offers only types whose value column is shown: the RX and
// TX DCS columns are hidden, the Arm DCS column is not. A DCS type from a
// file opens the RX and TX editors on their first item.
TEST(SatGridRules, TypeEditorOffersShownTypesOnly)
{
    // RX and TX types offer only Off and CTCSS, the Arm type offers every type, and a non-type
    // cell offers nothing.
    const std::vector<std::string> offOrCtcss{"Off", "CTCSS"};
    EXPECT_EQ(TypeEditorItems(ColRxType), offOrCtcss);
    EXPECT_EQ(TypeEditorItems(ColTxType), offOrCtcss);
    EXPECT_EQ(TypeEditorItems(ColArmType), TypeItems());
    EXPECT_EQ(TypeEditorItems(ColRxCtcss), std::vector<std::string>{});

    SatRecord r;
    r.RxCdt = kToneDcs;
    r.TxCdt = kToneCtcss;
    r.ArmTxCdt = kToneDcs;
    // An RX type of DCS is not in the RX list, so the editor opens on item 0 while the cell still
    // shows DCS.
    EXPECT_EQ(EditorIndex(r, ColRxType), 0);
    EXPECT_EQ(EditorIndex(r, ColTxType), 1);
    EXPECT_EQ(EditorIndex(r, ColArmType), 2);
    EXPECT_EQ(CellText(r, ColRxType), "DCS");
}

TEST(SatGridRules, StoringAnEditor)
{
    SatRecord r;
    r.RxCdt = 1;
    r.DeCtc = 9;
    r.DeDcs = 19;
    // A type of "Off" empties both value cells; the indexes stay.
    EXPECT_EQ(StoreEditor(r, ColRxType, 0, "Off"),
              (CellChanges{{ColRxType, "Off"}, {ColRxCtcss, ""}, {ColRxDcs, ""}}));
    // StoreEditor writes the chosen index into the record and returns the cells to redraw.
    EXPECT_EQ(r.RxCdt, 0);
    EXPECT_EQ(r.DeCtc, 9);
    EXPECT_EQ(r.DeDcs, 19);
    // "CTCSS" empties the DCS cell only, "DCS" the CTCSS cell only.
    EXPECT_EQ(StoreEditor(r, ColTxType, 1, "CTCSS"), (CellChanges{{ColTxType, "CTCSS"}, {ColTxDcs, ""}}));
    EXPECT_EQ(StoreEditor(r, ColArmType, 2, "DCS"), (CellChanges{{ColArmType, "DCS"}, {ColArmCtcss, ""}}));
    EXPECT_EQ(r.ArmTxCdt, 2);
    EXPECT_EQ(StoreEditor(r, ColArmDcs, 512, "D000I"), (CellChanges{{ColArmDcs, "D000I"}}));
    EXPECT_EQ(r.ArmDcs, 512);
    EXPECT_EQ(StoreEditor(r, ColTxCtcss, 50, "254.1"), (CellChanges{{ColTxCtcss, "254.1"}}));
    EXPECT_EQ(r.EnCtc, 50);
    EXPECT_EQ(StoreEditor(r, ColWrite, 1, "Yes"), (CellChanges{{ColWrite, "Yes"}}));
    EXPECT_EQ(r.isOk, 1);
    EXPECT_EQ(StoreEditor(r, ColAprs, -1, "1458"), (CellChanges{{ColAprs, "1458"}}));
    // Text cells are stored padded with blanks to their 8 bytes, so empty text becomes eight
    // blanks.
    EXPECT_EQ(r.AprsTxFreq.bytes(), "1458    ");
    EXPECT_EQ(StoreEditor(r, ColTx, -1, ""), (CellChanges{{ColTx, ""}}));
    EXPECT_EQ(r.txFreq1.bytes(), "        ");
    // The name cell is not stored by StoreEditor and yields no changes.
    EXPECT_EQ(StoreEditor(r, ColName, -1, "X"), CellChanges{});
}

TEST(SatGridRules, WriteAllMarksEveryRecord)
{
    SatTable table{};
    // SetWriteAll sets or clears isOk on every row and returns the text to show.
    EXPECT_EQ(SetWriteAll(table, true), "Yes");
    EXPECT_EQ(table[0].isOk, 1);
    EXPECT_EQ(table[199].isOk, 1);
    EXPECT_EQ(SetWriteAll(table, false), "No");
    EXPECT_EQ(table[199].isOk, 0);
}

TEST(SatSource, StoredChoice)
{
    // Trimmed whole numbers such as 0, 2 and " 1 " are accepted. 7, a negative, a fraction,
    // letters and empty text give nullopt.
    EXPECT_EQ(SatSourceFromText("0"), 0);
    EXPECT_EQ(SatSourceFromText("2"), 2);
    EXPECT_EQ(SatSourceFromText(" 1 "), 1);
    for (const char *bad : {"7", "x", "", "-1", "1.5"})
        EXPECT_EQ(SatSourceFromText(bad), std::nullopt) << bad;
}
