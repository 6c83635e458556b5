/*
 * Exercises the MDC grid rules: the items of each ListKind, the layouts of the four grids, the row
 * texts drawn from an MdcSet, which editor each cell gets and when it may open, and how SetField,
 * StoreName and the BIIS list helpers write values back. The tests also cover record values that
 * fall outside a list and the hex and decimal number boxes. Texts that depend on the language read
 * the global gLanguage.
 */
#include "pages/signalling/MdcRules.h"

#include "core/model/Globals.h"
#include "core/text/TextUtil.h"

#include <gtest/gtest.h>

using namespace MdcGrid;

namespace {

// Saves gLanguage when built and restores it when destroyed, so a failed ASSERT still leaves the
// language as it was for later tests.
struct LanguageScope {
    explicit LanguageScope(int l) : saved(gLanguage) { gLanguage = l; }
    ~LanguageScope() { gLanguage = saved; }
    int saved;
};

using Texts = std::vector<std::string>;

} // namespace

TEST(MdcRules, ListsAndWhatTheirItemsStandFor)
{
    // TenSteps item i reads i*10, so item 255 is "2550". Numbers holds 0 to 255 as they are.
    const Items ten = ListItems(ListKind::TenSteps);
    ASSERT_EQ(ten.size(), 256u);
    EXPECT_EQ(ten[1], "10");
    EXPECT_EQ(ten[255], "2550");
    const Items num = ListItems(ListKind::Numbers);
    EXPECT_EQ(num.size(), 256u);
    EXPECT_EQ(num[255], "255");
    EXPECT_EQ(ListItems(ListKind::Levels).front(), "29");
    EXPECT_EQ(ListItems(ListKind::Levels).back(), "40");
    EXPECT_EQ(ListItems(ListKind::Levels).size(), 12u);
    // HundredSteps has 601 items of i*100, from 0 up to 60000.
    const Items hundred = ListItems(ListKind::HundredSteps);
    EXPECT_EQ(hundred.size(), 601u);
    EXPECT_EQ(hundred[600], "60000");
    EXPECT_EQ(ListItems(ListKind::AlertTones)[6], "PiRo2");
    EXPECT_EQ(ListItems(ListKind::ListNos)[4], "List 5");
    EXPECT_EQ(ListItems(ListKind::PttIds)[0], "PTT ID 1");
    const Items countries = ListItems(ListKind::Countries);
    ASSERT_EQ(countries.size(), 32u);
    EXPECT_EQ(countries[19], "（-）");
    EXPECT_EQ(countries[31], "MC");
    {
        LanguageScope en(1);
        EXPECT_EQ(ListItems(ListKind::OffOn), (Items{"Off", "On"}));
    }
    LanguageScope zh(2);
    EXPECT_EQ(ListItems(ListKind::OffOn), (Items{"关", "开"}));
}

TEST(MdcRules, GridLayouts)
{
    EXPECT_EQ(Layout(GridParams).rows, 6);
    EXPECT_EQ(Layout(GridParams).cols, 7);
    EXPECT_EQ(Layout(GridParams).widthsTwips.back(), 2000);
    EXPECT_EQ(Layout(GridPttId).cols, 9);
    EXPECT_EQ(Layout(GridPttId).headerHeightTwips, 400);
    EXPECT_EQ(Layout(GridIds).rows, 101);
    EXPECT_EQ(Layout(GridIds).widthsTwips.back(), 3000);
    EXPECT_EQ(Layout(GridMap).headerKey, 5050);
    // Every layout has one width per column, including the row-number column.
    for (int g = GridParams; g <= GridMap; ++g)
        EXPECT_EQ(static_cast<int>(Layout(g).widthsTwips.size()), Layout(g).cols) << g;
}

TEST(MdcRules, ANewDocumentShows)
{
    LanguageScope en(1);
    const MdcSet m;
    for (int r = 1; r <= 5; ++r) {
        // RowTexts starts at column 1, so the seven-column params grid gives six texts. A default
        // record shows zeros and the first level, "29".
        EXPECT_EQ(RowTexts(m, GridParams, r), (Texts{"0", "0", "0", "0", "0", "29"}));
        EXPECT_EQ(RowTexts(m, GridPttId, r), (Texts{"Off", "Off", "Off", "Off", "Off", "Off", "0", "0"}));
        EXPECT_EQ(RowTexts(m, GridMap, r), (Texts{"List 1", "PTT ID 1"}));
    }
    EXPECT_EQ(RowTexts(m, GridIds, 100), (Texts{"Off", "", "", ""}));
}

TEST(MdcRules, CellTextsFromTheRecord)
{
    LanguageScope en(1);
    MdcSet m;
    // The first two fields are flags and are not shown. 1205 is shown as it is, and 1, 2 and 255
    // become the TenSteps items "10", "20" and "2550". 77 is a plain number, and level position 11
    // is "40", the last of the 12 levels.
    m.ParamRows[0] = {1, 0, 1205, 1, 2, 255, 77, 11};
    // The first field (600) feeds column 7 as HundredSteps "60000", and the second (3) feeds
    // column 8 as "300". The six flags 1,0,1,0,0,1 fill columns 1 to 6.
    m.PttIdRows[4] = {600, 3, 1, 0, 1, 0, 0, 1};
    // The name stops at its first NUL, so "UNIT\0\0\0\0" shows "UNIT". A disabled entry shows Off
    // and blanks its other cells even when they hold data.
    m.Ids[9] = {1, 12, 3, "UNIT\0\0\0\0"};
    m.Ids[10] = {0, 7, 2, "HIDDEN"};
    // Map values are zero-based list positions: 4 shows "List 5" and 3 shows "PTT ID 4".
    m.PttIdMap[2] = {4, 3};
    EXPECT_EQ(RowTexts(m, GridParams, 1), (Texts{"1205", "10", "20", "2550", "77", "40"}));
    EXPECT_EQ(RowTexts(m, GridPttId, 5), (Texts{"On", "Off", "On", "Off", "Off", "On", "60000", "300"}));
    EXPECT_EQ(RowTexts(m, GridIds, 10), (Texts{"On", "12", "Pi-", "UNIT"}));
    EXPECT_EQ(RowTexts(m, GridIds, 11), (Texts{"Off", "", "", ""}));
    EXPECT_EQ(RowTexts(m, GridMap, 3), (Texts{"List 5", "PTT ID 4"}));
    // Values outside a list (as a radio image may give) show its first item.
    m.ParamRows[1].Param5 = -13;
    m.PttIdMap[0] = {9, 15};
    m.PttIdRows[0].Value1 = 1000;
    EXPECT_EQ(RowTexts(m, GridParams, 2)[5], "29");
    EXPECT_EQ(RowTexts(m, GridMap, 1), (Texts{"List 1", "PTT ID 1"}));
    EXPECT_EQ(RowTexts(m, GridPttId, 1)[6], "0");
}

TEST(MdcRules, EditorsAndWhenTheyOpen)
{
    // Column 0 is the row-number column and has no editor in any grid. The map grid's column 3 has
    // none either.
    EXPECT_EQ(EditorOf(GridParams, 1).kind, EditorKind::IdBox);
    EXPECT_EQ(EditorOf(GridParams, 5).list, ListKind::Numbers);
    EXPECT_EQ(EditorOf(GridParams, 6).list, ListKind::Levels);
    EXPECT_EQ(EditorOf(GridPttId, 8).list, ListKind::HundredSteps);
    EXPECT_EQ(EditorOf(GridIds, 4).kind, EditorKind::NameBox);
    EXPECT_EQ(EditorOf(GridMap, 3).kind, EditorKind::None);
    for (int g = GridParams; g <= GridMap; ++g)
        EXPECT_EQ(EditorOf(g, 0).kind, EditorKind::None);

    MdcSet m;
    m.Ids[4].Enabled = 1;
    // Ids[4] is grid row 5. An enabled ID row opens every cell, and a disabled row opens only its
    // Enabled cell. Row 0, row 6 past the five params rows and column 0 never open, while row 100,
    // the last ID row, does.
    EXPECT_TRUE(CanOpen(m, GridIds, 5, 2));
    EXPECT_TRUE(CanOpen(m, GridIds, 6, 1));
    for (int c = 2; c <= 4; ++c)
        EXPECT_FALSE(CanOpen(m, GridIds, 6, c)) << c;
    EXPECT_FALSE(CanOpen(m, GridParams, 0, 1));
    EXPECT_FALSE(CanOpen(m, GridParams, 6, 1));
    EXPECT_TRUE(CanOpen(m, GridParams, 5, 6));
    EXPECT_FALSE(CanOpen(m, GridParams, 5, 0));
    EXPECT_TRUE(CanOpen(m, GridIds, 100, 1));
}

TEST(MdcRules, StoringKeepsTheFlagsAndOtherFields)
{
    MdcSet m;
    m.ParamRows[2] = {1, 1, 5, 6, 7, 8, 9, 10};
    // Column 1 writes the third field and column 6 the eighth. The two leading flags stay 1,1.
    SetField(m, GridParams, 3, 1, 12);
    SetField(m, GridParams, 3, 6, 11);
    EXPECT_EQ(m.ParamRows[2], (MdcParamRow{1, 1, 12, 6, 7, 8, 9, 11}));
    SetField(m, GridPttId, 1, 3, 1);
    SetField(m, GridPttId, 1, 8, 600);
    EXPECT_EQ(m.PttIdRows[0], (MdcPttIdRow{0, 600, 0, 0, 1, 0, 0, 0}));
    SetField(m, GridIds, 100, 3, 6);
    EXPECT_EQ(m.Ids[99].AlertTone, 6);
    SetField(m, GridMap, 5, 2, 4);
    EXPECT_EQ(m.PttIdMap[4].PttId, 4);
    EXPECT_EQ(FieldValue(m, GridMap, 5, 2), 4);
    // SetField ignores a row past the grid and the row-number column, so the record stays equal to
    // its copy.
    const MdcSet before = m;
    SetField(m, GridMap, 6, 1, 3);  // past the last row
    SetField(m, GridParams, 1, 0, 3); // row-number column
    EXPECT_EQ(m, before);

    MdcIdEntry e;
    // StoreName keeps the first 8 characters and pads shorter names with spaces up to 8.
    StoreName(e, "ABCDEFGHIJ");
    EXPECT_EQ(e.Name.text(), "ABCDEFGH");
    StoreName(e, "AB  ");
    EXPECT_EQ(e.Name.text(), "AB      ");
}

// A stored position outside a BIIS list: what the page shows, what OK
// stores, and that opening and Cancel leave it.
TEST(MdcRules, BiisValuesWithoutAnItemShownAndStoredByOk)
{
    // Both lists put "-" at position 0. A carrier time or country code outside its list shows item
    // 0, and OK then stores 0 in its place.
    const struct {
        const char *what;
        Long carrierTime;
        Integer countryCode;
        const char *carrierText;
        const char *countryText;
        BiisLists afterOk;
    } cases[] = {
        {"country 32", 7, 32, "70", "-", {7, 0}},
        {"country 40", 0, 40, "0", "-", {0, 0}},
        {"country negative", 0, -1, "0", "-", {0, 0}},
        {"country 31", 0, 31, "0", "MC", {0, 31}},
        {"carrier time 256", 256, 5, "0", "CH", {0, 5}},
        {"carrier time negative", -1, 0, "0", "-", {0, 0}},
        {"carrier time 255", 255, 0, "2550", "-", {255, 0}},
    };
    for (const auto &c : cases) {
        MdcSet m;
        m.LocalId = 321;
        m.CarrierTime = c.carrierTime;
        m.CountryCode = c.countryCode;
        const MdcSet before = m;
        const BiisLists shown = ShowBiisLists(m);
        EXPECT_EQ(ListItemAt(ListItems(ListKind::TenSteps), shown.carrierTime), c.carrierText) << c.what;
        EXPECT_EQ(ListItemAt(ListItems(ListKind::Countries), shown.countryCode), c.countryText) << c.what;
        EXPECT_EQ(m, before) << c.what; // opening, then Cancel: as it was
        // OK without a change stores the shown positions back. An out-of-list value becomes 0,
        // while in-range values and the LocalId stay.
        StoreBiisLists(shown, m);         // OK without a change
        EXPECT_EQ((BiisLists{static_cast<int>(m.CarrierTime), m.CountryCode}), c.afterOk) << c.what;
        EXPECT_EQ(m.LocalId, 321) << c.what;
    }
}

TEST(MdcRules, NumberBoxes)
{
    // Up to four decimal digits are accepted, with leading zeros allowed. Empty text, a non-digit
    // or a fifth digit gives nullopt.
    EXPECT_EQ(ParseId("0012"), Integer{12});
    EXPECT_EQ(ParseId("9999"), Integer{9999});
    EXPECT_EQ(ParseId(""), std::nullopt);
    EXPECT_EQ(ParseId("1a"), std::nullopt);
    EXPECT_EQ(ParseId("10000"), std::nullopt);

    // Reads hex in either case and caps anything above F000 at F000, so "FFFF" and "F001" both
    // give 0xF000.
    EXPECT_EQ(ParseSyncHeader("0A"), Long{10});
    EXPECT_EQ(ParseSyncHeader("f000"), Long{0xF000});
    EXPECT_EQ(ParseSyncHeader("FFFF"), Long{0xF000});
    EXPECT_EQ(ParseSyncHeader("F001"), Long{0xF000});
    EXPECT_EQ(ParseSyncHeader(""), std::nullopt);
    EXPECT_EQ(ParseSyncHeader("G1"), std::nullopt);
    // Writes uppercase hex without leading zeros.
    EXPECT_EQ(SyncHeaderText(0), "0");
    EXPECT_EQ(SyncHeaderText(10), "A");
    EXPECT_EQ(SyncHeaderText(0xF000), "F000");
    // Applies the same F000 cap to the text itself and leaves empty text empty.
    EXPECT_EQ(LimitSyncHeaderText("FFFF"), "F000");
    EXPECT_EQ(LimitSyncHeaderText("F000"), "F000");
    EXPECT_EQ(LimitSyncHeaderText("EFFF"), "EFFF");
    EXPECT_EQ(LimitSyncHeaderText(""), "");
}
