/*
 * Checks the layout and text rules behind the channel grid, with no window involved. The rules
 * cover column headers, hidden columns and widths, the mapping from grid rows to channel numbers,
 * the tone, GMRS, power and other choice lists, the text each cell shows for a channel record,
 * which editor a cell opens, and where a double click ends up. It also checks how typed tones and
 * names are accepted or cut. Most rules take the language as an argument, but CellTexts reads the
 * global gLanguage, so tests that touch it set the language through LanguageScope, which restores
 * it afterwards.
 */
#include "pages/channels/ChannelGridRules.h"

#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "core/text/CodePage.h"
#include "core/ui/UiServices.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace ChannelGrid;

namespace {

// Sets gLanguage for one scope and puts the saved value back in the destructor, so an ASSERT that
// leaves a test early still restores the language.
struct LanguageScope {
    explicit LanguageScope(int l) : saved(gLanguage) { gLanguage = l; }
    ~LanguageScope() { gLanguage = saved; }
    int saved;
};

} // namespace

TEST(ChannelGridLayout, HeadersWidthsAndRowLabels)
{
    EXPECT_EQ(HeaderText(0, 1), "CH");
    EXPECT_EQ(HeaderText(2, 1), "TX FreQuency");
    EXPECT_EQ(HeaderText(7, 1), "Scan Add");
    EXPECT_EQ(HeaderText(8, 1), "Opt Signal");
    EXPECT_EQ(HeaderText(9, 1), "PTT ID");
    // Header texts are chosen by the language argument (1 and 2 here); column 9 reads the same in
    // both.
    EXPECT_EQ(HeaderText(9, 2), "PTT ID");
    EXPECT_EQ(HeaderText(10, 2), "宽/窄带");
    EXPECT_EQ(HeaderText(11, 2), "更多");
    for (int c : {7, 8, 9})
        EXPECT_TRUE(ColumnHidden(c)) << c;
    for (int c : {0, 1, 2, 3, 4, 5, 6, 10, 11})
        EXPECT_FALSE(ColumnHidden(c)) << c;
    EXPECT_EQ(ColumnWidthTwips(3), 2000);
    // RowCount(10) yields 3: the header row plus the two rows RowLabel names VFOA and VFOB.
    // RowCount(0) yields 65: the header plus the 64 rows numbered up to 64.
    EXPECT_EQ(RowCount(10), 3);
    EXPECT_EQ(RowCount(0), 65);
    EXPECT_EQ(RowLabel(1, true), "VFOA");
    EXPECT_EQ(RowLabel(2, true), "VFOB");
    EXPECT_EQ(RowLabel(64, false), "64");
}

TEST(ChannelGridLayout, RowsAndChannels)
{
    // Each zone holds 64 rows. Zone 3 starts after 2 × 64 = 128 channels, so row 1 is channel 129
    // and row 64 is channel 192; any channel outside that span gives row 0.
    EXPECT_EQ(ChannelOfRow(3, 1), 129);
    EXPECT_EQ(ChannelOfRow(3, 64), 192);
    EXPECT_EQ(RowOfChannel(3, 129), 1);
    EXPECT_EQ(RowOfChannel(3, 192), 64);
    EXPECT_EQ(RowOfChannel(3, 193), 0);
    EXPECT_EQ(RowOfChannel(3, 128), 0);
    // Zone 11 starts at channel 641, and zone 10 ends at 640 (10 × 64), so 641 gives row 0 there.
    EXPECT_EQ(RowOfChannel(11, 641), 1);
    EXPECT_EQ(RowOfChannel(11, 642), 2);
    EXPECT_EQ(RowOfChannel(10, 641), 0);
}

TEST(ChannelGridLists, FullToneList)
{
    for (int lang : {1, 2}) {
        auto l = FullToneList(lang);
        // The list has 266 entries: the no-tone text, then 51 CTCSS values (1 to 51), 107 normal
        // DCS codes (52 to 158) and the same 107 inverted (159 to 265). Only entry 0 depends on
        // the language.
        ASSERT_EQ(l.size(), 266u);
        EXPECT_EQ(l[0], lang == 1 ? "None" : "无");
        EXPECT_EQ(l[1], "62.5");
        EXPECT_EQ(l[51], "254.1");
        EXPECT_EQ(l[52], "D017N");
        EXPECT_EQ(l[158], "D754N");
        EXPECT_EQ(l[159], "D017I");
        EXPECT_EQ(l[265], "D754I");
    }
}

TEST(ChannelGridLists, ReducedToneList)
{
    auto l = ReducedToneList();
    // 261 is 266 minus 62.5 and the normal and inverted D017 and D050, with OFF in place of the
    // no-tone text.
    ASSERT_EQ(l.size(), 261u);
    EXPECT_EQ(l[0], "OFF");
    EXPECT_EQ(l[1], "67.0");
    for (const char *absent : {"62.5", "D017N", "D050N", "D017I", "D050I"})
        EXPECT_EQ(std::find(l.begin(), l.end(), absent), l.end()) << absent;
    EXPECT_EQ(l.back(), "D754I");
}

TEST(ChannelGridLists, EveryToneTextRoundTrips)
{
    LanguageScope en(1);
    // Starts at index 1 because the two lists write no tone differently (None and OFF), while code
    // 0 can come back as only one text.
    for (const auto &list : {FullToneList(1), ReducedToneList()})
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_EQ(ToneCodeToText(3, ToneTextToCode(list[i])), list[i]);
}

TEST(ChannelGridLists, FixedLists)
{
    auto g = GmrsFreqList();
    ASSERT_EQ(g.size(), 31u);
    // Entry 0 is empty so the list can show no frequency; the 30 fixed GMRS frequencies follow it.
    EXPECT_EQ(g[0], "");
    EXPECT_EQ(g[1], "462.56250");
    EXPECT_EQ(g[30], "467.72500");
    EXPECT_EQ(PowerList(2), (std::vector<std::string>{"低", "中", "高"}));
    EXPECT_EQ(ScanAddList(1), (std::vector<std::string>{"Add", "Del"}));
    EXPECT_EQ(PttIdList(2), (std::vector<std::string>{"关", "开"}));
    EXPECT_EQ(SpacingList(1), (std::vector<std::string>{"12.5K(Narrow)", "25K(Wide)"}));
    EXPECT_EQ(SpacingList(2), (std::vector<std::string>{"12.5K(窄带)", "25K(宽带)"}));
    EXPECT_EQ(OptSignalList().size(), 3u);
    EXPECT_EQ(DcsModeList().size(), 4u);
    EXPECT_EQ(ZoneSelectorList().back(), "VFO");
}

TEST(ChannelGridCells, FillRule)
{
    LanguageScope en(1);
    FreDataRecord ch;
    ch.Number = 1;
    ch.InUse = 1;
    ch.RxFre = "145.5";
    // FFFFFFFF is the no-frequency marker; the TX cell shows it as an empty text.
    ch.TxFre = "FFFFFFFF";
    ch.Name = "Repeater";
    ch.RxTone = 0;
    // The tone pairs here show the stored codes: 0 for no tone, DCS 023 normal as 0x8023, and
    // later CTCSS 88.5 as 0x0885.
    ch.TxTone = 0x8023;
    ch.Power = 2;
    ch.ScanAdd = 0;
    ch.Spacing = 0;
    RowTexts t = CellTexts(ch);
    // Frequencies are shown with five decimals, so 145.5 becomes 145.50000.
    EXPECT_EQ(t[1], "145.50000");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[3], "Repeater");
    EXPECT_EQ(t[4], "None");
    EXPECT_EQ(t[5], "D023N");
    EXPECT_EQ(t[6], "High");
    // ScanAdd 0 shows Del, Spacing 0 shows the first spacing text, and the hidden columns 8 and 9
    // stay empty.
    EXPECT_EQ(t[7], "Del");
    EXPECT_EQ(t[8], "");
    EXPECT_EQ(t[9], "");
    EXPECT_EQ(t[10], "12.5K(Narrow)");

    // CellTexts reads the global language directly, so switching gLanguage turns the power text
    // into 高 while the DCS text stays the same; LanguageScope still restores English at the end.
    gLanguage = 2;
    // TX is written again through setBytes with a '\0' argument; it must still read as no TX.
    ch.TxFre.setBytes("FFFFFFFF", '\0');
    ch.RxTone = 0x0885;
    t = CellTexts(ch);
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[4], "88.5");
    EXPECT_EQ(t[5], "D023N");
    EXPECT_EQ(t[6], "高");
}

TEST(ChannelGridCells, NonNumericFrequencyShowsMessageAndLowerLimit)
{
    RecordingUi ui;
    // Messages from CellTexts go to the recording UI. The UI is unregistered again before ui goes
    // out of scope.
    SetUiServices(&ui);
    // The HAM 2 band limits give the lower limit 420, which is shown for a frequency that is not a
    // number.
    SetBandModeLimits("HAM 2");
    FreDataRecord ch;
    ch.RxFre = "12x";
    RowTexts t = CellTexts(ch);
    SetUiServices(nullptr);
    EXPECT_EQ(t[1], "420");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Not IsNumeric");
}

struct EditorCase {
    int col, row, area, zoneIndex;
    Editor expected;
};

class EditorForTest : public testing::TestWithParam<EditorCase> {};

TEST_P(EditorForTest, OpensTheRightEditor)
{
    const EditorCase &c = GetParam();
    EXPECT_EQ(EditorFor(c.col, c.row, c.area, c.zoneIndex), c.expected)
        << "col " << c.col << " row " << c.row << " area " << c.area << " zone " << c.zoneIndex;
}

// The GMRS cases differ by zone index 0 versus 1. In zone index 0 the fixed rows refuse the
// frequency and power editors; in zone index 1, row 1 takes both.
INSTANTIATE_TEST_SUITE_P(
    Areas, EditorForTest,
    testing::Values(
        // HAM: every column has its editor
        EditorCase{1, 1, 1, 0, Editor::Freq}, EditorCase{2, 64, 0, 3, Editor::Freq},
        EditorCase{3, 5, 1, 0, Editor::Name}, EditorCase{4, 5, 1, 0, Editor::Tone},
        EditorCase{5, 5, 1, 0, Editor::Tone}, EditorCase{6, 5, 1, 0, Editor::Power},
        EditorCase{7, 5, 1, 0, Editor::ScanAdd}, EditorCase{8, 5, 1, 0, Editor::OptSignal},
        EditorCase{9, 5, 1, 0, Editor::PttId}, EditorCase{10, 5, 1, 0, Editor::Spacing},
        EditorCase{11, 5, 1, 0, Editor::More}, EditorCase{0, 5, 1, 0, Editor::None},
        // GMRS zone 01: fixed rows 1..30, fixed power rows 1..7
        EditorCase{1, 1, 2, 0, Editor::None}, EditorCase{2, 30, 2, 0, Editor::None},
        EditorCase{1, 31, 2, 0, Editor::GmrsFreq}, EditorCase{2, 31, 2, 0, Editor::GmrsFreq},
        EditorCase{6, 7, 2, 0, Editor::None}, EditorCase{6, 8, 2, 0, Editor::Power},
        EditorCase{1, 1, 2, 1, Editor::GmrsFreq}, EditorCase{6, 1, 2, 1, Editor::Power},
        EditorCase{7, 1, 2, 0, Editor::ScanAdd}, EditorCase{3, 1, 2, 0, Editor::Name},
        // PMR: frequencies, power and scan add are fixed
        EditorCase{1, 40, 3, 5, Editor::None}, EditorCase{2, 40, 4, 5, Editor::None},
        EditorCase{6, 40, 3, 5, Editor::None}, EditorCase{7, 40, 4, 5, Editor::None},
        EditorCase{3, 40, 4, 5, Editor::Name}, EditorCase{4, 40, 3, 5, Editor::Tone},
        EditorCase{8, 40, 4, 5, Editor::OptSignal}, EditorCase{9, 40, 3, 5, Editor::PttId},
        EditorCase{10, 40, 4, 5, Editor::Spacing}));

struct PlanCase {
    int col;
    const char *rx, *tx, *name;
    int endCol;
    bool open, reduced;
};

class DoubleClickTest : public testing::TestWithParam<PlanCase> {};

TEST_P(DoubleClickTest, Plans)
{
    const PlanCase &c = GetParam();
    // PlanDoubleClick returns the column the edit ends in, whether an editor opens there, and
    // whether the reduced tone list is used.
    DoubleClickPlan p = PlanDoubleClick(c.col, c.rx, c.tx, c.name);
    EXPECT_EQ(p.col, c.endCol);
    EXPECT_EQ(p.open, c.open);
    EXPECT_EQ(p.reducedTones, c.reduced);
}

// Reading the rows: with no RX, most columns send the cursor to RX without opening, but spacing
// and More still open. With RX but no TX, the decode column moves to TX. Hidden column 7 moves to
// 9. Of the names tried, only DCS1 picks the reduced tone list.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    testing::Values(PlanCase{1, "", "", "", 1, true, false},           // RX of an empty row opens
                    PlanCase{3, "", "", "", 1, false, false},          // name without RX: to RX
                    PlanCase{10, "", "", "", 10, true, false},         // spacing opens anyway
                    PlanCase{11, "", "", "", 11, true, false},         // More
                    PlanCase{4, "145.00000", "", "", 2, true, false},  // decode without TX: TX
                    PlanCase{5, "145.00000", "", "", 5, true, false},
                    PlanCase{7, "145.00000", "1", "", 9, true, false}, // hidden columns to 9
                    PlanCase{8, "", "", "", 1, false, false},
                    PlanCase{4, "1", "1", "DCS1", 4, true, true},
                    PlanCase{4, "1", "1", "DCS2", 4, true, false}));

TEST(ChannelGridEditing, TxStartsFromRx)
{
    // The first call is the only true one. Each following call changes one argument from it, and
    // that alone turns the answer false.
    EXPECT_TRUE(TxStartsFromRx(2, 5, "", 5, 1));
    EXPECT_FALSE(TxStartsFromRx(2, 5, "145.00000", 5, 1));
    EXPECT_FALSE(TxStartsFromRx(2, 5, "", 4, 1));
    EXPECT_FALSE(TxStartsFromRx(2, 5, "", 5, 3));
    EXPECT_FALSE(TxStartsFromRx(1, 5, "", 5, 1));
}

TEST(ChannelGridEditing, AcceptTone)
{
    LanguageScope en(1);
    auto full = FullToneList(1);
    auto reduced = ReducedToneList();
    // Each typed text is checked against a list. The result is the list's own spelling (67 becomes
    // 67.0, 88.50 becomes 88.5), or no value when the text is not in that list, so 62.5 passes the
    // full list but not the reduced one. Under English, OFF, off and an empty text all become
    // None.
    struct Case {
        const char *typed;
        const std::vector<std::string> *list;
        std::optional<std::string> expected;
    } cases[] = {
        {"67", &full, "67.0"},     {"67.0", &full, "67.0"},  {"88.50", &full, "88.5"},
        {"None", &full, "None"},   {"OFF", &reduced, "None"}, {"OFF", &full, "None"},
        {"off", &full, "None"},    {"", &reduced, "None"},   {"None", &reduced, "None"},
        {"62.5", &full, "62.5"},   {"62.5", &reduced, std::nullopt},
        {"D017N", &reduced, std::nullopt},                   {"D023N", &reduced, "D023N"},
        {"67.1", &full, std::nullopt},                       {"abc", &full, std::nullopt},
        {"", &full, "None"},       {"D999N", &full, std::nullopt},
        {"0", &full, std::nullopt}, {"D023X", &full, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AcceptTone(c.typed, *c.list), c.expected) << c.typed;
    // Every no-tone text stores tone code 0.
    for (const char *none : {"", "OFF", "None", "无"})
        EXPECT_EQ(ToneTextToCode(*AcceptTone(none, full)), 0) << none;
    // Under Chinese the no-tone text is 无, and OFF maps to it as well.
    LanguageScope zh(2);
    const auto fullZh = FullToneList(2);
    EXPECT_EQ(AcceptTone("OFF", fullZh), std::optional<std::string>("无"));
}

TEST(ChannelGridEditing, TypingCuts)
{
    // Tone typing keeps five characters, counted as characters rather than bytes, so six 无 keep
    // five.
    EXPECT_EQ(CutToneTyping("123.45"), "123.4");
    EXPECT_EQ(CutToneTyping("67.0"), "67.0");
    EXPECT_EQ(CutToneTyping("无无无无无无"), "无无无无无");
    // CutToEncodedLength counts bytes in the text code page. ASCII letters are one byte each, so
    // 17 letters lose the last one.
    EXPECT_EQ(CutToEncodedLength("abcdefghijklmnopq", 16), "abcdefghijklmnop");
    // Sixteen bytes hold eight two-byte characters, never half of a ninth.
    if (textCodePage() == CodePage::Cp936) {
        EXPECT_EQ(CutToEncodedLength("一二三四五六七八九", 16), "一二三四五六七八");
        // The letter a plus seven two-byte characters is 15 bytes; the eighth would make 17, so it
        // is dropped.
        EXPECT_EQ(CutToEncodedLength("a一二三四五六七八", 16), "a一二三四五六七");
    }
}

TEST(ChannelGridCaption, Format)
{
    // The caption is the text and zone, three dashes, then the same text and the channel, ending
    // with ].
    EXPECT_EQ(PageCaption("Channel", 3, 17), "Channel 3 --- Channel 17]");
    EXPECT_EQ(PageCaption("信道", 11, 1), "信道 11 --- 信道 1]");
}
