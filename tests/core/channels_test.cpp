/*
 * Tests for the channel editing calls (UpdateCHData, DeleteCHData and the clipboard calls
 * GetChannelToBuf, CutChannelToBuf, PasteChannelFromBuf and ClearChannel), checked against the
 * global document in gFreData and gDocHead. A page row maps to a channel as (zone - 1) * 64 + row,
 * so zone 2 row 3 is channel 67, and rows 1 and 2 of kVfoZone are records 641 and 642. Every test
 * starts from the fixture's channel 67, which is in use on 145.5 MHz and is the only channel
 * counted in ChCount and in zone 2. The fixture's ui.messages, pages.rows, pages.notices and
 * pages.editReloads are read to see which warnings and page refreshes each call caused.
 */
#include "document_fixture.h"

#include "core/document/Channels.h"

#include <gtest/gtest.h>

#include <functional>

using namespace docfix;

namespace {

class ChannelTest : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // The clipboard buffer is global, so it is emptied here; otherwise a paste could carry a
        // channel left behind by another test.
        gChannelBuf = FreDataRecord{};
        // Channel 67 (zone 2, row 3) in use on 145.5 MHz, created where no
        // record carries its number.
        gFreData[67] = FreDataRecord{};
        // The value goes in by non-const reference because UpdateCHData can rewrite it: an
        // out-of-range entry comes back as the lower limit, "430.00000".
        std::string v = "145.5";
        // Field id 1 is the RX frequency. The last argument decides whether the notice asks for
        // the row to be redrawn (true gives redrawRow, false does not).
        UpdateCHData(2, 3, 1, v, true);
        // Creating channel 67 may warn or redraw, so both logs are cleared so that each test sees
        // only its own effects.
        ui.messages.clear();
        pages.rows.clear();
    }
    // Zone numbers are 1-based, while gDocHead.Zone is indexed from 0.
    static int countOf(int zone) { return gDocHead.Zone[zone - 1].Count; }
    static int usedOf(int zone) { return gDocHead.Zone[zone - 1].Used; }
};

// One field edit on channel 67 and the check of the record afterwards. The cases run in order on
// the same record, so a case can depend on what an earlier case left.
struct FieldCase {
    int id;
    std::string value;
    std::function<bool(const FreDataRecord &)> check;
    const char *what;
};

} // namespace

TEST_F(ChannelTest, TypingARxFrequencyCreatesTheChannel)
{
    const FreDataRecord &c = gFreData[67];
    EXPECT_EQ(c.Number, 67);
    EXPECT_EQ(c.InUse, 1);
    // The frequency is stored in a fixed five-decimal text form.
    EXPECT_EQ(c.RxFre.text(), "145.50000");
    // A new channel with no TX gets its TX copied from the RX.
    EXPECT_EQ(c.TxFre.text(), "145.50000");
    EXPECT_EQ(c.RxTone, 0);
    EXPECT_EQ(c.TxTone, 0);
    EXPECT_EQ(c.Power, 1);
    EXPECT_EQ(c.ScanAdd, 1);
    EXPECT_EQ(c.Spacing, 1);
    EXPECT_EQ(gDocHead.ChCount, 1);
    EXPECT_EQ(countOf(2), 1);
    EXPECT_EQ(usedOf(2), 1);
    // An unnamed zone is given the default name "Zone N" when a channel is stored in it.
    EXPECT_EQ(gDocHead.Zone[1].Name.trimmed(), "Zone 2");

    // A record without the number (a file from elsewhere): NewChannel.
    gFreData[70].Number = 0;
    std::string v = "470";
    // Row 6 of zone 2 is channel 70, whose Number was set to 0 above; the RX entry still creates
    // it and gives it number 70.
    UpdateCHData(2, 6, 1, v, false);
    EXPECT_EQ(v, "430.00000"); // outside HAM 1: the lower limit, no message
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gFreData[70].Number, 70);
    EXPECT_EQ(gFreData[70].InUse, 1);
    EXPECT_EQ(gDocHead.ChCount, 2);
    EXPECT_EQ(countOf(2), 2);

    // An empty record with its number comes back with its own settings.
    gFreData[71].Power = 2;
    // Row 7 of zone 2 is channel 71, an empty record that still carries its number.
    gFreData[71].ScrambleFreq = 1500;
    v = "145.25";
    UpdateCHData(2, 7, 1, v, false);
    EXPECT_EQ(gFreData[71].InUse, 1);
    EXPECT_EQ(gFreData[71].Power, 2);
    // The record's own ScanAdd of 0 stays, so the defaults given to the created channel 67 (Power
    // 1, ScanAdd 1) are not applied to a reused record.
    EXPECT_EQ(gFreData[71].ScanAdd, 0);
    EXPECT_EQ(gFreData[71].TxFre.text(), "145.25000"); // TX was "FFFFFFFF"
    EXPECT_EQ(gDocHead.ChCount, 3);
}

TEST_F(ChannelTest, RxEntryCopiesIntoAnEmptyTx)
{
    std::string tx = "146";
    // The TX is entered first, so it already holds a real frequency when the RX is rewritten.
    UpdateCHData(2, 3, 2, tx, true);
    std::string rx = "144.5";
    UpdateCHData(2, 3, 1, rx, true);
    EXPECT_EQ(gFreData[67].TxFre.text(), "146.00000"); // TX holds a frequency: kept
    EXPECT_EQ(countOf(2), 1);                           // rewriting RX does not count twice

    // "FFFFFFFF" marks an empty frequency, so the next RX entry fills the TX again.
    gFreData[67].TxFre = "FFFFFFFF";
    rx = "145";
    UpdateCHData(2, 3, 1, rx, true);
    EXPECT_EQ(gFreData[67].TxFre.text(), "145.00000");
}

TEST_F(ChannelTest, NonNumericFrequencyWarnsAndTakesTheLowerLimit)
{
    std::string v = "abc";
    UpdateCHData(1, 1, 1, v, true);
    // A non-numeric entry is handled like an out-of-range one: the value becomes the lower limit
    // and the channel is still put in use.
    EXPECT_EQ(v, "430.00000");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Frequency is out of range."});
    EXPECT_EQ(gFreData[1].InUse, 1);
    // With gNoRangeMsg set, the warning is not shown; the message count stays at 1. The flag is
    // global, so it is reset at the end of the test.
    gNoRangeMsg = 1;
    v = "x";
    UpdateCHData(1, 2, 1, v, true);
    EXPECT_EQ(ui.messages.size(), 1u);
    gNoRangeMsg = 0;
}

TEST_F(ChannelTest, EveryFieldId)
{
    // A nonzero 5-tone PTT-ID lets cases 25, 206 and 207 show which ids clear it and which leave
    // it alone.
    gFreData[67].FiveTonePttId = 3;
    // Cases depend on their order. For example, id 9 expects Power 2 because "High" set it and the
    // foreign and unknown power texts left it alone. Names are cut or padded to 16 characters.
    // Numeric fields round half to even (NR "2.5" gives 2, ScrambleFreq "1301.5" gives 1302),
    // refuse values they cannot hold, and ScrambleFreq is clamped to 1300..4100.
    const FieldCase cases[] = {
        {2, "144.2", [](auto &r) { return r.TxFre.text() == "144.20000"; }, "TX"},
        {2, "999", [](auto &r) { return r.TxFre.text() == "430.00000"; }, "TX out of range"},
        {3, "A very long channel name", [](auto &r) { return r.Name.text() == "A very long chan"; }, "name cut"},
        {3, "Rpt", [](auto &r) { return r.Name.text() == "Rpt             "; }, "name padded"},
        {4, "88.5", [](auto &r) { return r.RxTone == 0x0885; }, "RX tone"},
        {5, "D023I", [](auto &r) { return r.TxTone == 0xC023; }, "TX tone"},
        {5, "None", [](auto &r) { return r.TxTone == 0; }, "no TX tone"},
        {6, "Low", [](auto &r) { return r.Power == 0; }, "power Low"},
        {6, "High", [](auto &r) { return r.Power == 2; }, "power High"},
        {6, "高", [](auto &r) { return r.Power == 2; }, "other language: unchanged"},
        {6, "Medium", [](auto &r) { return r.Power == 2; }, "unknown text: unchanged"},
        {7, "Del", [](auto &r) { return r.ScanAdd == 0; }, "scan Del"},
        {7, "Add", [](auto &r) { return r.ScanAdd == 1; }, "scan Add"},
        {8, "3", [](auto &r) { return r.OptSignal == 3; }, "opt signal (grid)"},
        {9, "5", [](auto &r) { return r.OptSignal == 3 && r.Power == 2; }, "id 9: nothing"},
        {10, "12.5K(Narrow)", [](auto &r) { return r.Spacing == 0; }, "narrow"},
        {10, "25K(Wide)", [](auto &r) { return r.Spacing == 1; }, "wide"},
        {11, "1", [](auto &r) { return r.Spacing == 1; }, "id 11: nothing"},
        {12, "1", [](auto &r) { return r.InUse == 1; }, "id 12: nothing"},
        {13, "1", [](auto &r) { return r.InUse == 1; }, "id 13: nothing"},
        {14, "1", [](auto &r) { return r.Compander == 1; }, "compander"},
        {15, "0", [](auto &r) { return r.ScanAdd == 0; }, "scan add (dialog)"},
        {16, "1", [](auto &r) { return r.Reverse == 1; }, "reverse"},
        {17, "1", [](auto &r) { return r.TalkAround == 1; }, "talk around"},
        {18, "1", [](auto &r) { return r.TalkAround == 1; }, "id 18: nothing"},
        {19, "7", [](auto &r) { return r.Emergency == 7; }, "Emergency"},
        {20, "2", [](auto &r) { return r.BusyLock == 2; }, "BusyLock"},
        {21, "10", [](auto &r) { return r.VfoStep == 10; }, "VfoStep"},
        {22, "12", [](auto &r) { return r.Scramble == 12; }, "scramble: the dialog list position"},
        {23, "0", [](auto &r) { return r.Compander == 0; }, "compander (23)"},
        {24, "1", [](auto &r) { return r.TxDisable == 1; }, "TX disable"},
        {25, "2", [](auto &r) { return r.DtmfPttId == 2 && r.FiveTonePttId == 3; }, "DTMF PTT-ID plain"},
        {26, "1", [](auto &r) { return r.NR == 1; }, "NR"},
        {26, "abc", [](auto &r) { return r.NR == 1; }, "not a number: unchanged"},
        {26, "2.5", [](auto &r) { return r.NR == 2; }, "halves to even"},
        {26, "99999", [](auto &r) { return r.NR == 2; }, "beyond an Integer: unchanged"},
        {26, "99999999999999999999", [](auto &r) { return r.NR == 2; }, "beyond 64 bits: unchanged"},
        {27, "1000", [](auto &r) { return r.ScrambleFreq == 1300; }, "scramble freq low"},
        {27, "5000", [](auto &r) { return r.ScrambleFreq == 4100; }, "scramble freq high"},
        {27, "1300.5", [](auto &r) { return r.ScrambleFreq == 1300; }, "1300.5"},
        {27, "1301.5", [](auto &r) { return r.ScrambleFreq == 1302; }, "1301.5"},
        {27, "letters", [](auto &r) { return r.ScrambleFreq == 1302; }, "letters: unchanged"},
        {200, "4", [](auto &r) { return r.OptSignal == 4; }, "opt signal: the dialog list position"},
        {201, "1", [](auto &r) { return r.SigCode[0] == 1; }, "SigCode 0"},
        {202, "2", [](auto &r) { return r.SigCode[1] == 2; }, "SigCode 1"},
        {203, "3", [](auto &r) { return r.SigCode[2] == 3; }, "SigCode 2"},
        {204, "4", [](auto &r) { return r.SigCode[3] == 4; }, "SigCode 3"},
        {205, "4", [](auto &r) { return r.SquelchMode == 4; }, "squelch mode"},
        {206, "0", [](auto &r) { return r.DtmfPttId == 0 && r.FiveTonePttId == 3; }, "206 with 0"},
        {206, "2", [](auto &r) { return r.DtmfPttId == 2 && r.FiveTonePttId == 0; }, "206 clears 5-tone"},
        {207, "1", [](auto &r) { return r.FiveTonePttId == 1 && r.DtmfPttId == 0; }, "207 clears DTMF"},
        {999, "1", [](auto &r) { return r.InUse == 1; }, "unknown id: nothing"},
    };
    for (const FieldCase &c : cases) {
        std::string v = c.value;
        // No channel page is open, so no field id may add a redrawn row.
        const int before = static_cast<int>(pages.rows.size());
        UpdateCHData(2, 3, c.id, v, true);
        EXPECT_TRUE(c.check(gFreData[67])) << c.id << ": " << c.what;
        EXPECT_EQ(static_cast<int>(pages.rows.size()), before) << "page not open: no redraw";
    }
    // No field edit here creates a channel, so ChCount stays at the fixture's single channel.
    EXPECT_EQ(gDocHead.ChCount, 1);
}

TEST_F(ChannelTest, FieldsOfAMissingChannelAreDropped)
{
    // An empty record keeps its number and takes fields.
    std::string v = "Empty";
    // Channel 1 carries its number but is not in use; it takes the name yet stays unused.
    UpdateCHData(1, 1, 3, v, true);
    EXPECT_EQ(gFreData[1].Name.trimmed(), "Empty");
    EXPECT_EQ(gFreData[1].InUse, 0);

    // A record without its number is not found: only field 1 creates it.
    gFreData[1] = FreDataRecord{};
    // With Number 0 the record is not found, so TX, name, power and scramble-frequency edits are
    // dropped; only an RX entry (field 1) would create the channel.
    for (int id : {2, 3, 6, 27}) {
        v = id == 2 ? "145" : "1";
        UpdateCHData(1, 1, id, v, true);
    }
    EXPECT_EQ(gFreData[1], FreDataRecord{});
    EXPECT_EQ(gDocHead.ChCount, 1);
}

TEST_F(ChannelTest, EmptiedFrequencyDeletesInPlace)
{
    std::string v = "145.1";
    // Row 4 of zone 2 is channel 68; it is created and named, so zone 2 counts 2 before the
    // delete.
    UpdateCHData(2, 4, 1, v, true); // channel 68
    v = "Keep";
    UpdateCHData(2, 4, 3, v, true);
    ASSERT_EQ(countOf(2), 2);
    v = "";
    // An emptied RX deletes the channel where it stands: the RX becomes the empty marker and the
    // number stays.
    UpdateCHData(2, 3, 1, v, true);
    EXPECT_EQ(gFreData[67].InUse, 0);
    EXPECT_EQ(gFreData[67].Number, 67);
    EXPECT_EQ(gFreData[67].RxFre.text(), "FFFFFFFF ");
    // The channel after it is not moved up to fill the gap.
    EXPECT_EQ(gFreData[68].InUse, 1); // nothing moves
    EXPECT_EQ(gFreData[68].Number, 68);
    EXPECT_EQ(gFreData[68].Name.trimmed(), "Keep");
    EXPECT_EQ(gDocHead.ChCount, 1);
    EXPECT_EQ(countOf(2), 1);

    // Deleting again, or an empty record, never lets the counts drift.
    DeleteCHData(67);
    DeleteCHData(67);
    v = "";
    // Emptying the TX of an unused record is not a delete, so the counts stay.
    UpdateCHData(2, 3, 2, v, true);
    EXPECT_EQ(gDocHead.ChCount, 1);
    EXPECT_EQ(countOf(2), 1);
    DeleteCHData(68);
    EXPECT_EQ(gDocHead.ChCount, 0);
    EXPECT_EQ(usedOf(2), 0);
    // 0 and 643 lie outside the channel numbers used in these tests (1 to 642); the calls only
    // have to return.
    DeleteCHData(0);
    DeleteCHData(643);
}

TEST_F(ChannelTest, PagesAreRefreshedWhenOpen)
{
    // Both page flags are global, so the test clears them at its end.
    gCHPageOpen = 1;
    gCHEditOpen = 1;
    std::string v = "Name";
    pages.notices.clear();
    UpdateCHData(2, 3, 3, v, true);
    UpdateCHData(2, 3, 3, v, false);
    EXPECT_EQ(pages.rows, std::vector<int>{3});
    EXPECT_EQ(pages.editReloads, 2);
    ASSERT_EQ(pages.notices.size(), 2u);
    for (const DocNotice &n : pages.notices) {
        EXPECT_EQ(n.change, DocChange::Channel);
        EXPECT_EQ(n.record, 67);
    }
    EXPECT_TRUE(pages.notices[0].redrawRow);
    EXPECT_FALSE(pages.notices[1].redrawRow);
    // An empty channel is announced as well.
    UpdateCHData(2, 9, 3, v, true);
    EXPECT_EQ(pages.notices.back().record, 73);
    EXPECT_EQ(pages.editReloads, 3);
    // The VFO page's rows.
    UpdateCHData(kVfoZone, 2, 3, v, true);
    EXPECT_EQ(pages.notices.back().record, kVfoB);
    EXPECT_EQ(pages.rows, (std::vector<int>{3, 9, 2}));
    gCHPageOpen = 0;
    gCHEditOpen = 0;
}

TEST_F(ChannelTest, ZoneBoundaries)
{
    struct Case { int zone, row, channel, zoneIndex; };
    // Each case is the first and last row of a zone: (1-1)*64+64 = 64, (2-1)*64+1 = 65 and
    // (10-1)*64+64 = 640, with zone indexes 0, 1 and 9.
    const Case cases[] = {{1, 64, 64, 0}, {2, 1, 65, 1}, {10, 64, 640, 9}};
    for (const Case &c : cases) {
        std::string v = "145";
        UpdateCHData(c.zone, c.row, 1, v, true);
        EXPECT_EQ(gFreData[c.channel].InUse, 1) << c.channel;
        EXPECT_EQ(gDocHead.Zone[c.zoneIndex].Used, 1) << c.channel;
    }
    const Integer chCount = gDocHead.ChCount;
    // Copy of the whole zone table, so any change that a VFO edit makes to it would show.
    const auto zones = gDocHead.Zone;
    // The VFOs (page 11) touch no zone and no channel count.
    std::string v = "435";
    UpdateCHData(kVfoZone, 1, 1, v, true);
    UpdateCHData(kVfoZone, 2, 1, v, true);
    EXPECT_EQ(gFreData[641].InUse, 1);
    EXPECT_EQ(gFreData[642].RxFre.text(), "435.00000");
    EXPECT_EQ(gDocHead.ChCount, chCount);
    EXPECT_EQ(gDocHead.Zone, zones);
    // Rows beyond the page name no channel.
    UpdateCHData(kVfoZone, 3, 1, v, true);
    UpdateCHData(1, 65, 1, v, true);
    UpdateCHData(12, 1, 1, v, true);
    EXPECT_EQ(gFreData[65].RxFre.text(), "145.00000");
}

TEST_F(ChannelTest, NamedZoneKeepsItsName)
{
    // Zone 3 gets a name of its own before its first channel, so no default name is written over
    // it.
    gDocHead.Zone[2].Name = "Mine";
    std::string v = "145";
    UpdateCHData(3, 1, 1, v, true);
    EXPECT_EQ(gDocHead.Zone[2].Name.trimmed(), "Mine");
    UpdateCHData(4, 1, 1, v, true);
    EXPECT_EQ(gDocHead.Zone[3].Name.trimmed(), "Zone 4");
}

TEST_F(ChannelTest, ClearedZoneNameIsNotFilledInByEditsElsewhere)
{
    // Zone 2 holds channel 67; the operator clears its name.
    gDocHead.Zone[1].Name = "";
    CopyToFile();
    struct Edit {
        int zone, row, field;
        const char *value;
    };
    const Edit elsewhere[] = {
        {3, 1, 1, "145.1"},  // a new channel in zone 3
        {3, 1, 1, "145.2"},  // its RX again
        {3, 1, 3, "Name"},
        {3, 1, 1, ""},       // and removed
        {kVfoZone, 1, 1, "435"},
    };
    for (const Edit &e : elsewhere) {
        std::string v = e.value;
        UpdateCHData(e.zone, e.row, e.field, v, true);
        // Edits in other zones, including a create and a delete in zone 3, leave the cleared name
        // of zone 2 empty.
        EXPECT_TRUE(gDocHead.Zone[1].Name.isEmpty()) << e.zone << "," << e.row << "," << e.field;
    }
    EXPECT_EQ(gDocHead.Zone[2].Name.trimmed(), "Zone 3"); // named when its channel was stored
    // Clipboard commands elsewhere leave it empty too.
    GetChannelToBuf(67);
    PasteChannelFromBuf(4, 200);
    ClearChannel(4, 200);
    EXPECT_TRUE(gDocHead.Zone[1].Name.isEmpty());
    // Storing a RX in zone 2 itself names it again, as a first entry does.
    std::string v = "145.3";
    // Only storing an RX in zone 2 itself gives the empty name its default again.
    UpdateCHData(2, 3, 1, v, true);
    EXPECT_EQ(gDocHead.Zone[1].Name.trimmed(), "Zone 2");
}

TEST_F(ChannelTest, EmptyingAnUnusedRowChangesNothing)
{
    // Row 9 of zone 1: no channel, hidden settings from a file.
    gFreData[9].InUse = 0;
    gFreData[9].Power = 2;
    gFreData[9].Spacing = 1;
    gFreData[9].ScanAdd = 1;
    gFreData[9].Name = "OLD";
    // Calling CopyToFile before the snapshot means that IsDocModified reports false unless an edit
    // below changes the document.
    CopyToFile();
    const FreDataRecord before = gFreData[9];
    const DocHeadRecord head = gDocHead;
    // Emptying the RX and TX of an unused row is not a delete, so the hidden settings read from
    // the file must survive.
    for (int field : {1, 2}) {
        std::string v;
        UpdateCHData(1, 9, field, v, true);
    }
    DeleteCHData(9);
    EXPECT_EQ(gFreData[9], before);
    EXPECT_TRUE(gDocHead == head);
    EXPECT_FALSE(IsDocModified());
}

TEST_F(ChannelTest, ClipboardAndZoneCounts)
{
    std::string v = "Src";
    UpdateCHData(2, 3, 3, v, true);

    // Copy of an empty channel leaves the buffer empty; paste does nothing.
    GetChannelToBuf(5);
    EXPECT_EQ(gChannelBuf.InUse, 0);
    PasteChannelFromBuf(1, 5);
    EXPECT_EQ(gFreData[5].InUse, 0);

    // Cut then paste into another zone moves and renumbers the channel.
    CutChannelToBuf(2, 67);
    EXPECT_EQ(gFreData[67].InUse, 0);
    EXPECT_EQ(gFreData[67].Name.trimmed(), "Src"); // the source keeps its data
    EXPECT_EQ(countOf(2), 0);
    EXPECT_EQ(usedOf(2), 0);
    EXPECT_EQ(gDocHead.ChCount, 0);
    // The pasted channel takes the number of the target record (5) and is counted in zone 1.
    PasteChannelFromBuf(1, 5);
    EXPECT_EQ(gFreData[5].InUse, 1);
    EXPECT_EQ(gFreData[5].Number, 5);
    EXPECT_EQ(gFreData[5].Name.trimmed(), "Src");
    EXPECT_EQ(countOf(1), 1);
    EXPECT_EQ(usedOf(1), 1);
    EXPECT_EQ(gDocHead.ChCount, 1);

    // The buffer stays: paste twice, also over a channel in use.
    PasteChannelFromBuf(1, 6);
    // A second paste over channel 6, which is now in use, must not count it twice.
    PasteChannelFromBuf(1, 6);
    EXPECT_EQ(countOf(1), 2);
    EXPECT_EQ(gDocHead.ChCount, 2);

    // Delete (clear) resets the settings but keeps number and scramble freq.
    gFreData[6].ScrambleFreq = 2000;
    gFreData[6].Power = 2;
    // A clear resets the settings to empty values, but it keeps the number and the scramble
    // frequency.
    ClearChannel(1, 6);
    EXPECT_EQ(gFreData[6].InUse, 0);
    EXPECT_EQ(gFreData[6].Number, 6);
    EXPECT_EQ(gFreData[6].ScrambleFreq, 2000);
    EXPECT_EQ(gFreData[6].Power, 0);
    EXPECT_EQ(gFreData[6].Name.text(), std::string(16, ' '));
    EXPECT_EQ(gFreData[6].RxFre.trimmed(), "FFFFFFFF");
    ClearChannel(1, 6); // twice: the count does not drift
    EXPECT_EQ(countOf(1), 1);
    ClearChannel(1, 5);
    EXPECT_EQ(countOf(1), 0);
    EXPECT_EQ(usedOf(1), 0);
    EXPECT_EQ(gDocHead.ChCount, 0);

    // Re-entry of a frequency in the cleared row brings the zone back.
    v = "144.8";
    // The cleared TX holds the empty marker, so the RX entry is copied into it and the zone is
    // counted again.
    UpdateCHData(1, 5, 1, v, true);
    EXPECT_EQ(gFreData[5].TxFre.text(), "144.80000");
    EXPECT_EQ(countOf(1), 1);
    EXPECT_EQ(usedOf(1), 1);
    EXPECT_EQ(gDocHead.ChCount, 1);
}

TEST_F(ChannelTest, VfoPageOnlyCopies)
{
    std::string v = "435";
    UpdateCHData(kVfoZone, 1, 1, v, true);
    const FreDataRecord vfoA = gFreData[641];
    const auto zones = gDocHead.Zone;
    // Cut, clear and delete do nothing to a VFO record.
    CutChannelToBuf(kVfoZone, 641);
    ClearChannel(kVfoZone, 641);
    DeleteCHData(641);
    EXPECT_EQ(gFreData[641], vfoA);
    GetChannelToBuf(641);
    EXPECT_EQ(gChannelBuf, vfoA);
    // Pasting onto VFO B leaves it different from VFO A, and the zone table is untouched.
    PasteChannelFromBuf(kVfoZone, 642);
    EXPECT_NE(gFreData[642], vfoA);
    EXPECT_EQ(gDocHead.Zone, zones);
    // A VFO copied onto a memory channel becomes that channel.
    PasteChannelFromBuf(1, 1);
    EXPECT_EQ(gFreData[1].Number, 1);
    EXPECT_EQ(gFreData[1].RxFre.text(), "435.00000");
    EXPECT_EQ(countOf(1), 1);
}

TEST_F(ChannelTest, ChineseTextsForTheListFields)
{
    // gLanguage 2 selects the Chinese list texts for power, scan and spacing; the global is set
    // back to 1 at the end.
    gLanguage = 2;
    std::string v = "高";
    UpdateCHData(2, 3, 6, v, true);
    EXPECT_EQ(gFreData[67].Power, 2);
    v = "删除";
    UpdateCHData(2, 3, 7, v, true);
    EXPECT_EQ(gFreData[67].ScanAdd, 0);
    v = "12.5K(窄带)";
    UpdateCHData(2, 3, 10, v, true);
    EXPECT_EQ(gFreData[67].Spacing, 0);
    v = "High"; // the English text while Chinese is shown
    UpdateCHData(2, 3, 6, v, true);
    EXPECT_EQ(gFreData[67].Power, 2);
    gLanguage = 1;
}
