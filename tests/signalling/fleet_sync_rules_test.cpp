// What the FleetSync page shows and stores in its fleet list.

#include "pages/signalling/FleetSyncRules.h"

#include <gtest/gtest.h>

namespace {

using namespace FleetSyncRules;

struct FleetList : ::testing::Test {
    OptionRec o;
    Grid grid{};

    void commit(int row, int col, const std::string &text, int language = 1)
    {
        SaveFleetCell(grid, o, row, col, text, language);
    }
    std::string text(int row, int col, int language = 1) const
    {
        return CellText(grid[row][col - 1], col, language);
    }
};

TEST_F(FleetList, NumbersAreHeldToTheirRanges)
{
    const struct {
        int col;
        const char *typed;
        const char *shown;
        int stored;
    } cases[] = {
        {ColFleet, "50", "100", 1},   {ColFleet, "400", "349", 250}, {ColFleet, "150", "150", 51},
        {ColId, "999", "1000", 1},    {ColId, "9999", "4999", 4000}, {ColId, "1234", "1234", 235},
        {ColFleet, "A", "All", 0},    {ColId, "All", "All", 0},      {ColId, "所有", "All", 0},
    };
    for (const auto &c : cases) {
        o = {};
        grid = {};
        commit(3, c.col, c.typed);
        EXPECT_EQ(text(3, c.col), c.shown) << c.typed;
        ASSERT_EQ(o.FleetIdCount, 1) << c.typed;
        EXPECT_EQ(o.FleetIds[1].Row, 3);
        EXPECT_EQ(c.col == ColFleet ? o.FleetIds[1].Fleet : o.FleetIds[1].Id, c.stored) << c.typed;
        // The other cell of the row is completed with All.
        const int other = c.col == ColFleet ? ColId : ColFleet;
        EXPECT_EQ(text(3, other), "All");
        EXPECT_EQ(c.col == ColFleet ? o.FleetIds[1].Id : o.FleetIds[1].Fleet, 0);
    }
}

TEST_F(FleetList, RowsComeAndGo)
{
    commit(3, ColFleet, "120");
    commit(5, ColId, "2000");
    commit(1, ColFleet, "349");
    commit(1, ColId, "4999");
    ASSERT_EQ(o.FleetIdCount, 3);
    EXPECT_EQ(o.FleetIds[3].Row, 1);
    EXPECT_EQ(o.FleetIds[3].Fleet, 250);
    EXPECT_EQ(o.FleetIds[3].Id, 4000);

    // Emptying either cell empties the row and removes its entry; later ones move down.
    commit(3, ColId, "");
    EXPECT_EQ(text(3, ColFleet), "");
    EXPECT_EQ(text(3, ColId), "");
    ASSERT_EQ(o.FleetIdCount, 2);
    EXPECT_EQ(o.FleetIds[1].Row, 5);
    EXPECT_EQ(o.FleetIds[1].Id, 1001);
    EXPECT_EQ(o.FleetIds[2].Row, 1);
    EXPECT_EQ(o.FleetIds[3], FleetSyncIDEntry{});

    // Shown again from the record, in both languages.
    const Grid again = ShowFleetList(o);
    EXPECT_EQ(again, grid);
    EXPECT_EQ(CellText(again[5][0], ColFleet, 2), "所有");
    EXPECT_EQ(CellText(again[5][1], ColId, 2), "2000");
}

TEST_F(FleetList, UntouchedCellsChangeNothing)
{
    commit(2, ColFleet, "");   // first click into an empty grid
    EXPECT_EQ(o.FleetIdCount, 0);
    EXPECT_EQ(grid, Grid{});

    // A damaged entry outside the ranges shows its number and is kept until edited.
    o.FleetIdCount = 1;
    o.FleetIds[1] = {4, 300, 0};
    grid = ShowFleetList(o);
    EXPECT_EQ(text(4, ColFleet), "399");
    commit(4, ColFleet, "399");
    EXPECT_EQ(o.FleetIds[1].Fleet, 300);
    // The All text of the other language counts as All.
    commit(4, ColId, "所有", 2);
    EXPECT_EQ(o.FleetIds[1].Id, 0);
    commit(4, ColFleet, "100");
    EXPECT_EQ(o.FleetIds[1].Fleet, 1);

    // Counts and rows from a damaged file never reach outside the list.
    o.FleetIdCount = 40;
    o.FleetIds[2] = {9, 1, 1};
    const Grid shown = ShowFleetList(o);
    EXPECT_FALSE(shown[1][0].filled);
}

TEST(FleetSyncKeys, EditorKeyRule)
{
    const struct {
        int key;
        const char *text;
        int selected;
        int col;
        int result;
    } cases[] = {
        {'5', "", 0, ColFleet, '5'},
        {'a', "", 0, ColFleet, 'A'},
        {'x', "", 0, ColFleet, 0},
        {22, "", 0, ColFleet, 0},          // Ctrl+V
        {200, "", 0, ColFleet, 0},
        {'A', "12", 0, ColFleet, 0},       // no "A" after digits
        {'A', "12", 2, ColFleet, 0},       // not even over all of them
        {'3', "12", 0, ColFleet, '3'},
        {'4', "123", 0, ColFleet, 0},      // three fleet digits
        {8, "123", 0, ColFleet, 0},        // Backspace too
        {'4', "123", 1, ColFleet, '4'},
        {'4', "123", 0, ColId, '4'},
        {'5', "1234", 0, ColId, 0},
        {'5', "A", 0, ColFleet, 0},        // All takes keys only over its whole text
        {'5', "A", 1, ColFleet, '5'},
        {8, "All", 1, ColId, 0},
        {8, "All", 3, ColId, 8},
        {13, "123", 0, ColFleet, 13},
    };
    for (const auto &c : cases) {
        const std::string text = c.text;
        EXPECT_EQ(FleetKey(c.key, text, static_cast<int>(text.size()), c.selected, c.col), c.result)
            << c.key << " in " << c.text;
    }
    EXPECT_TRUE(CellTextAccepted("", ColFleet));
    EXPECT_TRUE(CellTextAccepted("A", ColFleet));
    EXPECT_TRUE(CellTextAccepted("所有", ColId));
    EXPECT_TRUE(CellTextAccepted("4999", ColId));
    EXPECT_FALSE(CellTextAccepted("4999", ColFleet));
    EXPECT_FALSE(CellTextAccepted("12A", ColId));
    EXPECT_FALSE(CellTextAccepted("Al", ColId));
    EXPECT_FALSE(CellTextAccepted(" 12", ColId));
}

TEST(FleetSyncLists, Items)
{
    EXPECT_EQ(ListItems(ListOwnFleet, 1).size(), 251u);
    EXPECT_EQ(ListItems(ListOwnFleet, 1)[0], " ");
    EXPECT_EQ(ListItems(ListOwnFleet, 1)[250], "349");
    EXPECT_EQ(ListItems(ListOwnId, 1).size(), 4001u);
    EXPECT_EQ(ListItems(ListOwnId, 1)[1], "1000");
    EXPECT_EQ(ListItems(ListTxModDelay, 1).size(), 6001u);
    EXPECT_EQ(ListItems(ListMessageTimer, 2)[0], "关");
    EXPECT_EQ(ListItems(ListMessageTimer, 1)[300], "300");
}

} // namespace
