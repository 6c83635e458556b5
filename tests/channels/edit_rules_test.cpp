/*
 * Tests the channel edit rules: the fixed lists in both languages and the squelch modes a channel
 * offers. They also cover the tone text check, the conversion between code items and stored
 * SigCode values, and MakeView. MakeView turns one channel record, or nullptr for an empty row,
 * into an EditView of control states (text, index, enabled, visible), given a ViewContext of area,
 * language and signalling record. The fixture sets up language 1, the CTCSS list and area 1.
 * channel() builds an in-use record at 145.5 that tests then alter, and view() passes the
 * fixture's signal record by address, so changes to signal show in later views.
 */
#include "pages/channels/ChannelEditRules.h"

#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"

#include <gtest/gtest.h>

using namespace ChannelEdit;

namespace {

class ChannelEditView : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
        InitLanguage(1);
        InitCTCSSList();
        gAreaCode = 1;
        ApplyBandMode();
    }

    static FreDataRecord channel(int number)
    {
        FreDataRecord r;
        r.Number = static_cast<Integer>(number);
        r.InUse = 1;
        r.RxFre = "145.50000";
        r.TxFre = "145.50000";
        r.Power = 2;
        r.Spacing = 1;
        r.ScanAdd = 1;
        return r;
    }

    EditView view(const FreDataRecord *ch, int areaCode = 1, int language = 1)
    {
        ViewContext ctx;
        ctx.areaCode = areaCode;
        ctx.language = language;
        ctx.signal = &signal;
        return MakeView(ch, ctx);
    }

    SignalRec signal;
};

} // namespace

TEST_F(ChannelEditView, ListsInBothLanguages)
{
    // Lists are indexed by the stored value: index kScrambleDefine is the Define entry.
    EXPECT_EQ(ScrambleList().size(), 13u);
    EXPECT_EQ(ScrambleList()[kScrambleDefine], "Define");
    EXPECT_EQ(VfoStepList().size(), 11u);
    EXPECT_EQ(EmergencyList().front(), "None");
    EXPECT_EQ(EmergencyList().back(), "10");
    EXPECT_EQ(OptSignalTypes(2).front(), "无");
    EXPECT_EQ(OptSignalTypes(1).back(), "BIIS");
    EXPECT_EQ(BusyLockList(1), (std::vector<std::string>{"0ff", "Repeater", "Carrier"}));
    EXPECT_EQ(PttIdChoices(2).back(), "开始和结束");
    EXPECT_EQ(RowList(false).size(), 64u);
    EXPECT_EQ(RowList(true), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(SquelchModeNames().size(), 5u);
    EXPECT_EQ(SquelchModeNames()[0], "Carrier");
}

TEST_F(ChannelEditView, SquelchModesFollowToneAndSignalling)
{
    // Examples of the offered modes: carrier only (0) without tone or signalling, a tone adds 1,
    // signalling type 1 adds 2, and a tone with type 3 offers all five.
    EXPECT_EQ(SquelchModes(0, 0), (std::vector<int>{0}));
    EXPECT_EQ(SquelchModes(0x885, 0), (std::vector<int>{0, 1}));
    EXPECT_EQ(SquelchModes(0, 1), (std::vector<int>{0, 2}));
    EXPECT_EQ(SquelchModes(0x885, 3), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ChannelEditView, ToneTextCheck)
{
    struct Case {
        const char *text;
        int language;
        bool passes;
    } cases[] = {
        {"D023N", 1, true},  {"D023I", 1, true},  {"88.5", 1, true},   {"100", 1, true},
        {"None", 1, true},   {"无", 2, true},     {"None", 2, false},  {"d023n", 1, false},
        {"D023", 1, false},  {"D023X", 1, false}, {"D093N", 1, false}, {"0", 1, false},
        {"400", 1, false},   {"399.9", 1, true},  {"88.55", 1, false}, {"", 1, false},
        {"-67", 1, false},   {"X023N", 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TonePasses(c.text, c.language), c.passes) << c.text;
}

TEST_F(ChannelEditView, CodeListsStoreEntryIndexes)
{
    // Entries 1 and 3 are empty, so 14 of the 16 two-tone entries are listed.
    signal.TwoTone.Entries[1].Empty = 1;
    signal.TwoTone.Entries[3].Empty = 1;
    for (int i = 1; i <= 16; ++i)
        if (i != 1 && i != 3)
            signal.TwoTone.Entries[i].Empty = 0;
    signal.FiveTone.List[2].InUse = 1;
    signal.FiveTone.List[100].InUse = 1;

    const auto two = CodeItems(CodeTwoTone, signal);
    ASSERT_EQ(two.size(), 14u);
    EXPECT_EQ(two.front(), "1"); // entries counted from 0; entry 0 is empty
    EXPECT_EQ(CodeItems(CodeFiveTone, signal), (std::vector<std::string>{"2", "100"}));
    EXPECT_EQ(CodeItems(CodeDtmf, signal).back(), "M16");
    EXPECT_EQ(CodeItems(CodeMdc, signal).size(), 5u);

    // Examples of item to SigCode: M3 is stored as 2, two-tone 5 as 5, five-tone 100 as 99 and MDC
    // 1 as 0.
    EXPECT_EQ(SigCodeOfItem(CodeDtmf, "M3"), 2);
    EXPECT_EQ(SigCodeOfItem(CodeTwoTone, "5"), 5);
    EXPECT_EQ(SigCodeOfItem(CodeFiveTone, "100"), 99);
    EXPECT_EQ(SigCodeOfItem(CodeMdc, "1"), 0);
    // Codes 0, 1 and 15 go to an item and back to the same code for every list.
    for (CodeList l : {CodeDtmf, CodeTwoTone, CodeFiveTone, CodeMdc})
        for (int code : {0, 1, 15})
            EXPECT_EQ(SigCodeOfItem(l, ItemOfSigCode(l, code)), code) << l << " " << code;

    // A stored entry that is not in use shows the first item.
    FreDataRecord ch = channel(1);
    // OptSignal 3 shows only the five-tone code list; stored 99 shows item 100.
    ch.OptSignal = 3;
    ch.SigCode[2] = 99;
    EXPECT_EQ(view(&ch).codes[CodeFiveTone].text, "100");
    ch.SigCode[2] = 50;
    EXPECT_EQ(view(&ch).codes[CodeFiveTone].index, 0);
    EXPECT_EQ(view(&ch).codes[CodeFiveTone].text, "2");
    EXPECT_TRUE(view(&ch).codes[CodeFiveTone].visible);
    EXPECT_FALSE(view(&ch).codes[CodeDtmf].visible);
    // With every five-tone entry unused the list has no items, and the view shows index -1.
    signal = SignalRec{};
    for (int i = 1; i <= 100; ++i)
        signal.FiveTone.List[i].InUse = 0;
    EXPECT_EQ(view(&ch).codes[CodeFiveTone].index, -1);
}

TEST_F(ChannelEditView, ChannelFieldsByFieldId)
{
    FreDataRecord ch = channel(133);
    // 0x885 shows as 88.5 and 0x8023 as D023N.
    ch.RxTone = 0x885;
    ch.TxTone = 0x8023;
    ch.Emergency = 4;  // emergency system (field 19)
    ch.BusyLock = 2;   // busy lock (field 20)
    ch.VfoStep = 7;    // VFO step (field 21)
    ch.Scramble = 12;
    ch.ScrambleFreq = 900;
    ch.OptSignal = 1;
    ch.SquelchMode = 3;
    ch.DtmfPttId = 2;
    ch.Name = "REPEATER";
    ch.NR = 1;
    const EditView v = view(&ch);
    EXPECT_TRUE(v.found);
    EXPECT_EQ(v.rx.text, "145.50000");
    EXPECT_EQ(v.tx.text, "145.50000");
    EXPECT_EQ(v.lists[ListDecode].text, "88.5");
    EXPECT_EQ(v.lists[ListEncode].text, "D023N");
    EXPECT_EQ(v.lists[ListPower].text, "High");
    EXPECT_EQ(v.lists[ListSpacing].text, "25K(Wide)");
    EXPECT_EQ(v.lists[ListEmergency].text, "4");
    EXPECT_EQ(v.lists[ListBusyLock].text, "Carrier");
    EXPECT_EQ(v.lists[ListVfoStep].text, "25");
    EXPECT_EQ(v.lists[ListScramble].text, "Define");
    // Scramble 12 selects Define, which enables the frequency box; the frequency shows as four
    // digits.
    EXPECT_EQ(v.scrambleFreq.text, "0900");
    EXPECT_TRUE(v.scrambleFreq.enabled);
    // Tone and signalling type 1 offer all five modes, so mode 3 sits at index 3.
    EXPECT_EQ(v.squelchModes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(v.lists[ListSquelch].index, 3);
    EXPECT_EQ(v.lists[ListDtmfPttId].text, "End");
    EXPECT_TRUE(v.lists[ListDtmfPttId].enabled);
    // With DTMF signalling the DTMF PTT ID is edited and the five-tone one is not.
    EXPECT_FALSE(v.lists[ListFiveTonePttId].enabled);
    EXPECT_EQ(v.name.text, "REPEATER");
    EXPECT_EQ(v.checks[CheckJumpFreq].index, 1);
    EXPECT_EQ(v.checks[CheckScanAdd].index, 1);
    EXPECT_TRUE(v.codes[CodeDtmf].visible);
    // Not a VFO: the name and busy lock are edited, the VFO step is not.
    EXPECT_TRUE(v.name.enabled);
    EXPECT_TRUE(v.lists[ListBusyLock].enabled);
    EXPECT_FALSE(v.lists[ListVfoStep].enabled);
}

TEST_F(ChannelEditView, StoredValuesOutsideTheListsShowTheFirstItem)
{
    FreDataRecord ch = channel(5);
    // Each value lies outside its list.
    ch.Power = 7;
    ch.Scramble = 40;
    ch.Emergency = -1;
    ch.OptSignal = 9;
    ch.DtmfPttId = 4;
    // A tone code with no text shows None.
    ch.RxTone = 0x5000; // no text
    const EditView v = view(&ch);
    EXPECT_EQ(v.lists[ListPower].index, 0);
    EXPECT_EQ(v.lists[ListScramble].index, 0);
    EXPECT_FALSE(v.scrambleFreq.enabled);
    EXPECT_EQ(v.lists[ListEmergency].index, 0);
    EXPECT_EQ(v.lists[ListOptSignal].index, 0);
    EXPECT_EQ(v.lists[ListDtmfPttId].index, 0);
    EXPECT_EQ(v.lists[ListDecode].text, "None");
    for (const ControlState &c : v.codes)
        EXPECT_FALSE(c.visible);
    // A squelch mode the channel does not offer: the first one.
    FreDataRecord plain = channel(6);
    plain.SquelchMode = 4;
    EXPECT_EQ(view(&plain).lists[ListSquelch].index, 0);
    EXPECT_EQ(view(&plain).squelchModes, (std::vector<int>{0}));
    // A CTCSS tone outside the list keeps its own text.
    ch.RxTone = 0x999;
    EXPECT_EQ(view(&ch).lists[ListDecode].text, "99.9");
    EXPECT_EQ(view(&ch).lists[ListDecode].index, -1);
}

TEST_F(ChannelEditView, TransmitFrequencyBlankOrNone)
{
    FreDataRecord ch = channel(1);
    // FFFFFFFF shows as an empty TX box that can still be edited; reverse is then disabled and
    // unchecked.
    ch.TxFre = "FFFFFFFF";
    ch.TxTone = 0x885;
    ch.Reverse = 1;
    EditView v = view(&ch);
    EXPECT_EQ(v.rx.text, "145.50000");
    EXPECT_EQ(v.tx.text, "");
    EXPECT_TRUE(v.tx.enabled);
    EXPECT_FALSE(v.checks[CheckReverse].enabled);
    EXPECT_EQ(v.checks[CheckReverse].index, 0);
    EXPECT_TRUE(v.lists[ListEncode].enabled);
    EXPECT_EQ(v.lists[ListEncode].text, "88.5");

    // A blank TX greys the encode list; the RX box still shows the channel's RX.
    ch.TxFre = "";
    v = view(&ch);
    EXPECT_EQ(v.rx.text, "145.50000");
    EXPECT_FALSE(v.lists[ListEncode].enabled);
    EXPECT_EQ(v.lists[ListEncode].text, " ");
}

TEST_F(ChannelEditView, VfoAndEmptyRows)
{
    // Record 641 is a VFO: its step is edited, its name and busy lock are not.
    FreDataRecord vfo = channel(641);
    EditView v = view(&vfo);
    EXPECT_TRUE(v.lists[ListVfoStep].enabled);
    EXPECT_FALSE(v.name.enabled);
    EXPECT_FALSE(v.lists[ListBusyLock].enabled);

    // An empty row only lets an RX frequency be typed; every other control is disabled and each
    // check shows index 0.
    v = view(nullptr);
    EXPECT_FALSE(v.found);
    EXPECT_TRUE(v.rx.enabled);
    EXPECT_EQ(v.rx.text, "");
    EXPECT_FALSE(v.tx.enabled);
    EXPECT_FALSE(v.name.enabled);
    EXPECT_FALSE(v.scrambleFreq.enabled);
    for (int i : {0, 1, 4, 5, 9, 10, 11, 12, 14, 15, 16, 17})
        EXPECT_FALSE(v.lists[static_cast<std::size_t>(i)].enabled) << i;
    for (const ControlState &c : v.checks) {
        EXPECT_FALSE(c.enabled);
        EXPECT_EQ(c.index, 0);
    }
}

TEST_F(ChannelEditView, GmrsAndPmrRules)
{
    struct Case {
        int area;
        // Each case holds the area, the channel number, whether the row is found, and the expected
        // visibility or enabled state of the frequency boxes, the GMRS lists, power, the RX box
        // and spacing.
        int number;
        bool found;
        bool freqBoxes;   // Text1/Text2 shown
        bool gmrsLists;   // Combo10 enabled
        bool power;
        bool freqEnabled; // Text1 enabled
        bool spacing;
    } cases[] = {
        {2, 5, true, false, false, false, true, true},
        {2, 7, true, false, false, false, true, true},
        {2, 8, true, false, false, true, true, true},
        {2, 31, true, false, true, true, true, true},
        {2, 0, false, false, true, false, true, false},
        {3, 5, true, true, true, false, false, false},
        {4, 40, true, true, true, false, false, false},
        {0, 5, true, true, true, true, true, true},
    };
    // In area 2 the frequency boxes are hidden and the GMRS lists shown, and power and spacing
    // depend on the channel number. Areas 3 and 4 show the boxes but disable them along with power
    // and spacing, while area 0 enables everything.
    for (const Case &c : cases) {
        FreDataRecord ch = channel(c.number);
        ch.RxFre = "462.56250";
        ch.TxFre = "467.56250";
        const EditView v = view(c.found ? &ch : nullptr, c.area);
        const std::string at = std::to_string(c.area) + "/" + std::to_string(c.number);
        EXPECT_EQ(v.rx.visible, c.freqBoxes) << at;
        EXPECT_EQ(v.gmrs[0].visible, !c.freqBoxes && c.area == 2) << at;
        if (c.area == 2) {
            EXPECT_EQ(v.gmrs[0].enabled, c.gmrsLists) << at;
        }
        EXPECT_EQ(v.lists[ListPower].enabled, c.power) << at;
        EXPECT_EQ(v.rx.enabled, c.freqEnabled) << at;
        EXPECT_EQ(v.lists[ListSpacing].enabled, c.spacing) << at;
        // The same frequency pair gives GMRS list indexes 1 and 8 for every area 2 channel that is
        // found.
        if (c.found && c.area == 2) {
            EXPECT_EQ(v.gmrs[0].index, 1) << at;
            EXPECT_EQ(v.gmrs[1].index, 8) << at;
        }
    }
}
