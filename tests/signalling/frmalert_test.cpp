/*
 * Tests the alert grid rules: header texts, column widths and fixed lists, and the lists built
 * from the document (zones, channels, DTMF memories and five-tone rows). They also cover which
 * cells a row shows and lets open for its enabled, mode and channel-mode state, and how
 * StoreChoice writes a chosen item back and returns the cells to redraw. The fixture points the
 * program directory at the source tree before loading language 1, fills a small document, and
 * restores the directory afterwards. In a RowCells result an empty optional means the cell is left
 * as it is.
 */
#include "pages/signalling/AlertRules.h"

#include "core/lang/LangText.h"
#include "core/platform/AppPaths.h"

#include <gtest/gtest.h>

using namespace AlertGrid;

namespace {

// A document with DTMF memories 1 and 3, 5-tone rows 2 and 37, zones 1 and 3
// in use, and channels 5 and 64 of zone 3 (index 2).
class AlertRulesTest : public ::testing::Test {
protected:
    // The directory is switched before InitLanguage(1), so the language texts load against the
    // source tree. TearDown restores the saved directory.
    void SetUp() override
    {
        savedDir_ = AppPaths::instance().programDir();
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
        InitLanguage(1);
        // Only Len is set: a memory with a nonzero length is listed, and DocumentLists shows the
        // list shrinking to "Off" once both lengths return to 0.
        signal.Dtmf.Codes[0].Len = 3;
        signal.Dtmf.Codes[2].Len = 1;
        signal.FiveTone.List[2].InUse = 1;
        signal.FiveTone.List[37].InUse = 1;
        zones[0].Used = 1;
        zones[2].Used = 1;
        // The channel table is indexed zone*64 + channel number. A stored Channel is zero-based,
        // so stored 4 in zone index 2 is slot 2*64+5 and shows "5", and stored 63 shows "64".
        channels[2 * 64 + 5].InUse = 1;
        channels[2 * 64 + 64].InUse = 1;
        channels[0 * 64 + 1].InUse = 1;
    }
    void TearDown() override
    {
        AppPaths::instance().setProgramDir(savedDir_);
        InitLanguage(1);
    }
    AlertDoc doc() const { return {signal, zones, channels}; }

    SignalRec signal;
    VbArray<ZoneRec, 0, 9> zones;
    ChannelTable channels;
    std::filesystem::path savedDir_;
};

// The times are list positions in lists that start at 1, so AlarmTime 9 shows "10", TxTime 4 shows
// "5" and RxTime 254 shows "255". Cycle 0 is the first cycle text.
AlertRec Row(Byte enabled, Byte mode, Byte idType, Byte idEntry, Byte zone = 0, Byte channel = 0,
             Byte channelMode = 0)
{
    AlertRec r;
    r.Enabled = enabled;
    r.Mode = mode;
    r.IdType = idType;
    r.IdEntry = idEntry;
    r.AlarmTime = 9;
    r.TxTime = 4;
    r.RxTime = 254;
    r.Cycle = 0;
    r.ChannelMode = channelMode;
    r.Zone = zone;
    r.Channel = channel;
    return r;
}

// Collects columns 1 to kCols-1 and writes "<keep>" for a cell the row leaves unchanged.
std::vector<std::string> Shown(const RowCells &cells)
{
    std::vector<std::string> out;
    for (int c = 1; c < kCols; ++c)
        out.push_back(cells[static_cast<std::size_t>(c)].value_or("<keep>"));
    return out;
}

} // namespace

TEST_F(AlertRulesTest, HeadersListsAndWidths)
{
    EXPECT_EQ(HeaderText(0), "No");
    EXPECT_EQ(HeaderText(1), GetLangText(2616));
    EXPECT_EQ(HeaderText(2), GetLangText(2602));
    EXPECT_EQ(HeaderText(11), GetLangText(2611));
    EXPECT_FALSE(HeaderText(11).empty());
    EXPECT_EQ(ColumnWidthTwips(0), 500);
    EXPECT_EQ(ColumnWidthTwips(1), 1000);
    EXPECT_EQ(ColumnWidthTwips(2), 2500);
    EXPECT_EQ(ColumnWidthTwips(11), 1200);

    EXPECT_EQ(FixedItems(ColEnabled), (Items{"Off", "On"}));
    EXPECT_EQ(FixedItems(ColMode).size(), 4u);
    EXPECT_EQ(FixedItems(ColMode)[3], GetLangText(2633));
    EXPECT_EQ(FixedItems(ColIdType), (Items{GetLangText(2436), "DTMF", "5Tone"}));
    // The three time lists hold 1 to 255, so position p reads p+1. The cycle list has a text at 0
    // followed by 1 to 255.
    for (int c : {ColAlarmTime, ColTxTime, ColRxTime}) {
        const Items t = FixedItems(c);
        ASSERT_EQ(t.size(), 255u);
        EXPECT_EQ(t.front(), "1");
        EXPECT_EQ(t.back(), "255");
    }
    EXPECT_EQ(FixedItems(ColChannelMode), (Items{GetLangText(2634), GetLangText(2635)}));
    const Items cycle = FixedItems(ColCycle);
    ASSERT_EQ(cycle.size(), 256u);
    EXPECT_EQ(cycle[0], GetLangText(2636));
    EXPECT_EQ(cycle[255], "255");
    EXPECT_TRUE(FixedItems(ColZone).empty());
}

TEST_F(AlertRulesTest, DocumentLists)
{
    // Only zones and channels in use are listed, numbered from 1, and kNoZone lists no channels.
    // Identification type 1 lists DTMF memories as "M" plus a number, type 2 lists five-tone rows,
    // and type 0 lists only "Off".
    EXPECT_EQ(ZoneItems(doc()), (Items{"1", "3"}));
    EXPECT_EQ(ChannelItems(doc(), 2), (Items{"5", "64"}));
    EXPECT_EQ(ChannelItems(doc(), 0), (Items{"1"}));
    EXPECT_TRUE(ChannelItems(doc(), kNoZone).empty());
    EXPECT_EQ(EntryItems(doc(), 1), (Items{"Off", "M1", "M3"}));
    EXPECT_EQ(EntryItems(doc(), 2), (Items{"Off", "2", "37"}));
    EXPECT_EQ(EntryItems(doc(), 0), (Items{"Off"}));
    signal.Dtmf.Codes[0].Len = 0;
    signal.Dtmf.Codes[2].Len = 0;
    EXPECT_EQ(EntryItems(doc(), 1), (Items{"Off"}));
}

TEST_F(AlertRulesTest, DisplayOfRows)
{
    const std::string local = GetLangText(2630), remote = GetLangText(2632);
    const std::string assigned = GetLangText(2634), cont = GetLangText(2636);
    struct Case {
        AlertRec rec;
        std::vector<std::string> cells; // columns 1..11
    } cases[] = {
        // Off: columns 2..10 empty, column 11 kept.
        {Row(0, 2, 1, 3), {"Off", "", "", "", "", "", "", "", "", "", "<keep>"}},
        // Mode 0: only columns 1, 2 and 5.
        {Row(1, 0, 1, 3), {"On", local, "", "", "10", "", "", "", "", "", ""}},
        // Mode 2: every column but 5; DTMF memory 3 in use.
        {Row(1, 2, 1, 3, 2, 63), {"On", remote, "DTMF", "M3", "", "5", "255", assigned, "3", "64", cont}},
        // A memory not in use shows "Off"; zone 2 not in use shows empty; channel 2 not in use.
        {Row(1, 2, 1, 2, 1, 1), {"On", remote, "DTMF", "Off", "", "5", "255", assigned, "", "", cont}},
        // 5-tone row 37; no zone: empty zone and channel.
        {Row(1, 1, 2, 37, kNoZone, 0), {"On", GetLangText(2631), "5Tone", "37", "", "5", "255", assigned, "", "", cont}},
        // Identification none keeps the entry cell; values outside the lists show item 0.
        {Row(1, 9, 7, 3), {"On", local, GetLangText(2436), "<keep>", "", "5", "255", assigned, "1", "1", cont}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shown(DisplayRow(c.rec, doc())), c.cells)
            << int(c.rec.Enabled) << " " << int(c.rec.Mode) << " " << int(c.rec.IdType);
    AlertRec cyc = Row(1, 3, 0, 0);
    cyc.Cycle = 255;
    // Mode 3 shows the cycle, here position 255 as "255".
    EXPECT_EQ(DisplayRow(cyc, doc())[ColCycle], "255");
}

TEST_F(AlertRulesTest, WhichCellsOpen)
{
    const AlertRec off = Row(0, 1, 1, 1);
    const AlertRec mode0 = Row(1, 0, 1, 1);
    const AlertRec mode2 = Row(1, 2, 1, 1);
    const AlertRec current = Row(1, 2, 1, 1, 0, 0, 1);
    for (int c = 1; c < kCols; ++c) {
        // An off row opens only Enabled. Mode 0 opens Enabled, Mode and AlarmTime. Mode 2 opens
        // all but AlarmTime, and channel mode 1 also closes Zone and Channel.
        EXPECT_EQ(CanOpen(c, off), c == ColEnabled) << c;
        EXPECT_EQ(CanOpen(c, mode0), c == ColEnabled || c == ColMode || c == ColAlarmTime) << c;
        EXPECT_EQ(CanOpen(c, mode2), c != ColAlarmTime) << c;
        EXPECT_EQ(CanOpen(c, current), c != ColAlarmTime && c != ColZone && c != ColChannel) << c;
    }
    // Columns outside 1 to 11 never open.
    EXPECT_FALSE(CanOpen(0, mode2));
    EXPECT_FALSE(CanOpen(12, mode2));
}

TEST_F(AlertRulesTest, ListsAsTheyOpen)
{
    AlertRec r = Row(1, 2, 1, 3, 2, 63);
    // Fixed lists select the stored value itself. Document lists select the place within the
    // filtered list: memory 3 is at 2 after "Off" and "M1", zone index 2 ("3") is at 1, and
    // channel 63 ("64") is at 1.
    EXPECT_EQ(ListFor(ColEnabled, r, doc()).selected, 1);
    EXPECT_EQ(ListFor(ColRxTime, r, doc()).selected, 254);
    OpenList entry = ListFor(ColIdEntry, r, doc());
    EXPECT_EQ(entry.items, (Items{"Off", "M1", "M3"}));
    EXPECT_EQ(entry.selected, 2);
    EXPECT_EQ(ListFor(ColZone, r, doc()).selected, 1);
    OpenList ch = ListFor(ColChannel, r, doc());
    EXPECT_EQ(ch.items, (Items{"5", "64"}));
    EXPECT_EQ(ch.selected, 1);

    // Not listed: entry "Off", zone and channel nothing; a position outside
    // the list selects item 0.
    r = Row(1, 7, 1, 2, 1, 1);
    EXPECT_EQ(ListFor(ColIdEntry, r, doc()).selected, 0);
    EXPECT_EQ(ListFor(ColZone, r, doc()).selected, -1);
    EXPECT_EQ(ListFor(ColChannel, r, doc()).selected, -1);
    EXPECT_EQ(ListFor(ColMode, r, doc()).selected, 0);
    r.Zone = kNoZone;
    EXPECT_TRUE(ListFor(ColChannel, r, doc()).items.empty());
}

TEST_F(AlertRulesTest, StoringChoices)
{
    struct Case {
        int col;
        int position;
        std::string text;
        AlertRec before;
        AlertRec after;
    };
    // Copies a row, applies one edit and returns it, to build the expected records.
    auto with = [](AlertRec r, auto f) { f(r); return r; };
    const AlertRec dtmf = Row(1, 2, 1, 3, 2, 4);
    const AlertRec tone5 = Row(1, 2, 2, 2, 2, 4);
    // Entry values come from the item text, not the position: "M12" at position 3 stores 12 and
    // "37" stores 37. A channel text "5" stores 4, one less. The time and cycle columns store the
    // position. With an identification type outside the list (5), choosing Off stores nothing.
    const Case cases[] = {
        {ColIdEntry, 3, "M12", dtmf, with(dtmf, [](AlertRec &r) { r.IdEntry = 12; })},
        {ColIdEntry, 0, "Off", dtmf, with(dtmf, [](AlertRec &r) { r.IdEntry = 0; })},
        {ColIdEntry, 2, "37", tone5, with(tone5, [](AlertRec &r) { r.IdEntry = 37; })},
        {ColIdEntry, 0, "Off", with(dtmf, [](AlertRec &r) { r.IdType = 0; }),
         with(dtmf, [](AlertRec &r) { r.IdType = 0; r.IdEntry = 0; })},
        {ColIdEntry, 0, "Off", with(dtmf, [](AlertRec &r) { r.IdType = 5; }),
         with(dtmf, [](AlertRec &r) { r.IdType = 5; })},
        {ColAlarmTime, 0, "1", dtmf, with(dtmf, [](AlertRec &r) { r.AlarmTime = 0; })},
        {ColTxTime, 254, "255", dtmf, with(dtmf, [](AlertRec &r) { r.TxTime = 254; })},
        {ColRxTime, 0, "1", dtmf, with(dtmf, [](AlertRec &r) { r.RxTime = 0; })},
        {ColCycle, 255, "255", dtmf, with(dtmf, [](AlertRec &r) { r.Cycle = 255; })},
        {ColIdType, 2, "5Tone", dtmf, with(dtmf, [](AlertRec &r) { r.IdType = 2; })},
        {ColZone, 0, "1", dtmf, with(dtmf, [](AlertRec &r) { r.Zone = 0; })},
        {ColChannel, 0, "5", dtmf, with(dtmf, [](AlertRec &r) { r.Channel = 4; })},
        // Zone and channel are not stored while the channel mode is 1.
        {ColZone, 0, "1", with(dtmf, [](AlertRec &r) { r.ChannelMode = 1; }),
         with(dtmf, [](AlertRec &r) { r.ChannelMode = 1; })},
        // Off to on stores zone 0 and keeps the channel.
        {ColEnabled, 1, "On", with(dtmf, [](AlertRec &r) { r.Enabled = 0; }),
         with(dtmf, [](AlertRec &r) { r.Zone = 0; })},
        // The same state stores nothing, not even the zone.
        {ColEnabled, 1, "On", dtmf, dtmf},
        {ColEnabled, 0, "Off", dtmf, with(dtmf, [](AlertRec &r) { r.Enabled = 0; r.Zone = 0; })},
        {ColChannelMode, 1, "x", dtmf, with(dtmf, [](AlertRec &r) { r.ChannelMode = 1; })},
        // Nothing chosen stores nothing.
        {ColZone, -1, "", dtmf, dtmf},
        {ColMode, -1, "", dtmf, dtmf},
    };
    for (const Case &c : cases) {
        AlertRec r = c.before;
        StoreChoice(r, c.col, c.position, c.text, doc());
        EXPECT_EQ(r, c.after) << "column " << c.col << " text " << c.text;
    }
}

TEST_F(AlertRulesTest, RedrawsAfterAStore)
{
    // Switching a row on shows every column from the record, column 5 too,
    // with zone 1 (index 0) now chosen.
    AlertRec r = Row(0, 2, 1, 3, 2, 0);
    EXPECT_EQ(Shown(StoreChoice(r, ColEnabled, 1, "On", doc())),
              (std::vector<std::string>{"On", GetLangText(2632), "DTMF", "M3", "10", "5", "255",
                                        GetLangText(2634), "1", "1", GetLangText(2636)}));
    // Switching it off empties columns 2..11.
    EXPECT_EQ(Shown(StoreChoice(r, ColEnabled, 0, "Off", doc())),
              (std::vector<std::string>{"Off", "", "", "", "", "", "", "", "", "", ""}));
    // Mode 0 empties the mode columns, shows the alarm time and keeps the cycle.
    r = Row(1, 2, 1, 3, 2, 4);
    EXPECT_EQ(Shown(StoreChoice(r, ColMode, 0, "m0", doc())),
              (std::vector<std::string>{"<keep>", "m0", "", "", "10", "", "", "", "", "", "<keep>"}));
    // Mode 1 blanks the alarm time and shows the stored zone index 2 as "3" and channel 4 as "5".
    const RowCells back = StoreChoice(r, ColMode, 1, "m1", doc());
    EXPECT_EQ(back[ColAlarmTime], "");
    EXPECT_EQ(back[ColZone], "3");
    EXPECT_EQ(back[ColChannel], "5");
    // The channel mode 1 empties the zone cell; 0 shows zone and channel again.
    EXPECT_EQ(StoreChoice(r, ColChannelMode, 1, "c", doc())[ColZone], "");
    const RowCells again = StoreChoice(r, ColChannelMode, 0, "c", doc());
    EXPECT_EQ(again[ColZone], "3");
    EXPECT_EQ(again[ColChannel], "5");
    // A new zone redraws the channel cell for that zone.
    EXPECT_EQ(StoreChoice(r, ColZone, 0, "1", doc())[ColChannel], "");
    EXPECT_EQ(r.Zone, 0);
}
