/*
 * Tests the batch channel rules: the normalisers for typed text (raster, range, step, start
 * frequency, name number), the item lists built from the signalling record and the language, and
 * ApplyBatch, which writes into the shared records gFreData and the header gDocHead. Because every
 * test shares these globals, the BatchApply fixture rebuilds them before each test. That means
 * language, tone list, area 5, empty channel records and in-use records past kChannelCount. A test
 * picks its fields with only(), its channels with range(), fills in the input and calls apply().
 * The plain TESTs set the area and call ApplyBandMode themselves.
 */
#include "pages/channels/BatchRules.h"

#include "core/document/Channels.h"
#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "pages/channels/ChannelGridRules.h"

#include <gtest/gtest.h>

using namespace Batch;

namespace {

class BatchApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
        InitLanguage(1);
        InitCTCSSList();
        setArea(5); // ALL: 400-480, 220-225, 136-174
        gDocHead = DocHeadRecord{};
        // Records 1..kChannelCount start empty with FFFFFFFF frequencies; the records after them
        // (641 and 642 in the last test) start in use.
        for (int k = 1; k <= kRecordCount; ++k) {
            FreDataRecord r;
            r.Number = static_cast<Integer>(k);
            r.InUse = k > kChannelCount ? 1 : 0;
            r.RxFre = "FFFFFFFF";
            r.TxFre = "FFFFFFFF";
            gFreData[k] = r;
        }
        in.flags.fill(0);
        // The tone list the decode and encode settings index into; tests that step past its end
        // rely on its first item being no tone.
        in.tones = ChannelGrid::FullToneList(1);
    }

    // ApplyBandMode must follow each change of gAreaCode so that the band limits used by the
    // stepping match the area.
    static void setArea(int code)
    {
        gAreaCode = static_cast<Integer>(code);
        ApplyBandMode();
    }
    static void putChannel(int n, const char *rx)
    {
        gFreData[n].InUse = 1;
        gFreData[n].RxFre = rx;
        gFreData[n].TxFre = rx;
    }
    // Clears every flag first, so each call replaces the previous selection instead of adding to
    // it.
    void only(std::initializer_list<Flag> flags)
    {
        in.flags.fill(0);
        for (Flag f : flags)
            in.flags[static_cast<std::size_t>(f)] = 1;
    }
    // Numbers are passed as text, as typed into the boxes; first may exceed last.
    void range(int first, int last)
    {
        in.allChannels = false;
        in.first = std::to_string(first);
        in.last = std::to_string(last);
    }
    // The default random source always returns 0.0, which picks the first item wherever a random
    // choice is made.
    void apply(RandomSource random = [] { return 0.0; }) { ApplyBatch(in, random); }

    BatchInput in;
};

std::string rx(int n) { return gFreData[n].RxFre.trimmed(); }
std::string tx(int n) { return gFreData[n].TxFre.trimmed(); }

} // namespace

TEST(BatchRaster, RoutinesAndDefaults)
{
    gAreaCode = 1;
    ApplyBandMode();
    // Off-raster frequencies are brought down: 145.0070 gives 145.00500 and 145.0010 gives
    // 145.00000, while 145.00625 and 145.0125 stay; text that is no number gives 0.00000.
    EXPECT_EQ(StepDataFree("145.0125"), "145.01250");
    EXPECT_EQ(StepDataFree("145.00625"), "145.00625");
    EXPECT_EQ(StepDataFree("145.0010"), "145.00000");
    EXPECT_EQ(StepDataFree("145.0070"), "145.00500");
    EXPECT_EQ(StepDataFree("abc"), "0.00000");
    EXPECT_EQ(StepData("12.5"), "12.5");
    EXPECT_EQ(StepData("6.25"), "6.25");
    EXPECT_EQ(StepData("7"), "5");
    EXPECT_EQ(StepData("0.3"), "0");
    EXPECT_DOUBLE_EQ(StepDataFre(145.0070, true), 145.005);
    // The default is returned when the text is not all digits.
    EXPECT_EQ(DefaultData("12a", "000"), "000");
    EXPECT_EQ(DefaultData("12", "000"), "12");
}

TEST(BatchInputs, RangeStepAndStartRules)
{
    gAreaCode = 0; // HAM 1: 430-440, 144-146
    ApplyBandMode();
    // Pairs of typed text and the shown result: empty, 0, 000 and abc give 1, 700 is cut to 640,
    // 007 loses its zeros, and 12.7 keeps its whole part.
    const std::pair<const char *, const char *> ranges[] = {
        {"", "1"}, {"700", "640"}, {"0", "1"}, {"000", "1"}, {"007", "7"}, {"12.7", "12"}, {"abc", "1"},
    };
    for (auto [typed, shown] : ranges)
        EXPECT_EQ(RangeRule(typed), shown) << typed;
    // Steps above 1000 are cut to 1000; text that is no number passes unchanged.
    EXPECT_EQ(StepLimit("1500"), "1000");
    EXPECT_EQ(StepLimit("1000"), "1000");
    EXPECT_EQ(StepLimit("x1"), "x1");
    EXPECT_EQ(StartFrequencyRule("145.0070"), "145.00500");
    EXPECT_EQ(StartFrequencyRule("145.0125"), "145.01250");
    // A start outside every band, empty text included, becomes the lower edge of the first HAM 1
    // band, 430.
    EXPECT_EQ(StartFrequencyRule("500"), "430.00000");
    EXPECT_EQ(StartFrequencyRule(""), "430.00000");
    // An unused band (0 to 0) holds nothing.
    EXPECT_EQ(StartFrequencyRule("0"), "430.00000");
    // The result keeps no more digits than the second argument has: 12345 with 0099 gives 1234 and
    // 57 with 0 gives 5; 1x gives 0.
    EXPECT_EQ(NumberStepRule("12345", "0099"), "1234");
    EXPECT_EQ(NumberStepRule("57", "0"), "5");
    EXPECT_EQ(NumberStepRule("1x", "00"), "0");
}

TEST(BatchLists, ItemsFromTheDocumentAndTheLanguage)
{
    AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
    InitLanguage(1);
    SignalRec s;
    // Only codes with a nonzero length are listed, named M plus their index plus one: Codes[0] and
    // Codes[2] give M1 and M3.
    s.Dtmf.Codes[0].Len = 3;
    s.Dtmf.Codes[2].Len = 1;
    EXPECT_EQ(DtmfCodeItems(s), (std::vector<std::string>{"M1", "M3"}));
    // Only entry 2 is in use and it is listed as 1, and five-tone records 1 and 100 as 0 and 99:
    // items count from 0.
    for (int e = 1; e <= 16; ++e)
        s.TwoTone.Entries[e].Empty = e == 2 ? 0 : 1;
    EXPECT_EQ(TwoToneCodeItems(s), (std::vector<std::string>{"1"}));
    s.FiveTone.List[1].InUse = 1;
    s.FiveTone.List[100].InUse = 1;
    EXPECT_EQ(FiveToneCodeItems(s), (std::vector<std::string>{"0", "99"}));
    EXPECT_EQ(PowerItems(), (std::vector<std::string>{"Low", "Middle", "High"}));
    EXPECT_EQ(BusyLockItems().size(), 3u);
    EXPECT_EQ(StepItems().size(), 9u);
}

TEST_F(BatchApply, FrequenciesStepAcrossBandEdges)
{
    only({FlagRx, FlagTx});
    range(1, 6);
    // The step is in kHz. 470 plus 5000 kHz gives 475 and then 480 for channels 1 to 3; 485 lies
    // outside every band of area 5 and falls back to 400.
    in.rx = {"470", "5000", Up};
    apply();
    EXPECT_EQ(rx(1), "470.00000");
    EXPECT_EQ(rx(3), "480.00000");
    EXPECT_EQ(rx(4), "400.00000"); // 485 lies in no band
    EXPECT_EQ(tx(3), "480.00000");
    // Only the six channels in the range become in use, and the header counts them all in the
    // first zone.
    EXPECT_EQ(gFreData[6].InUse, 1);
    EXPECT_EQ(gFreData[7].InUse, 0);
    EXPECT_EQ(gDocHead.ChCount, 6);
    EXPECT_EQ(gDocHead.Zone[0].Count, 6);
    EXPECT_EQ(gDocHead.Zone[0].Name.trimmed(), "Zone 1");

    // Down, with the TX's own start and a 12.5 kHz step; the range reversed.
    only({FlagRx, FlagTx});
    range(12, 10);
    in.rx = {"145.5", "12.5", Down};
    in.txOwnStart = true;
    in.tx = {"146", "25", Up};
    apply();
    EXPECT_EQ(rx(10), "145.50000");
    // The reversed range is walked from the lower number: channel 10 gets 145.5, 11 gets 145.4875
    // and 12 gets 145.475. The TX goes 146, 146.025 and 146.05.
    EXPECT_EQ(rx(12), "145.47500");
    EXPECT_EQ(tx(12), "146.05000");
    // Stepping below every band never stores 000.00000.
    range(20, 22);
    in.rx = {"0.5", "250", Down};
    apply();
    EXPECT_EQ(rx(22), "400.00000");
}

TEST_F(BatchApply, OnlyAnRxFrequencyMakesAChannel)
{
    putChannel(2, "145.00000");
    gFreData[2].TxFre = "145.60000";
    // Without FlagRx no empty record gains a frequency, so only channel 2, which already has one,
    // is changed and counted.
    only({FlagPower, FlagTx});
    in.power = 2;
    range(1, 3);
    apply();
    EXPECT_EQ(gFreData[1].InUse, 0);
    EXPECT_EQ(gFreData[3].InUse, 0);
    EXPECT_EQ(gFreData[2].Power, 2);
    EXPECT_EQ(tx(2), "145.60000"); // TX default without RX: as it was
    EXPECT_EQ(gDocHead.ChCount, 1);
}

TEST_F(BatchApply, TonesStepWrapAndRandom)
{
    only({FlagRx, FlagDecode, FlagEncode});
    range(1, 3);
    in.rx = {"145", "0", Up};
    const int n = static_cast<int>(in.tones.size());
    // Decode starts two from the end with step 2: channel 1 gets n-2, channel 2 gets n (wrapped to
    // 0) and channel 3 gets 2. Encode starts at 1 with step -3, so channel 2 gets 1-3, which wraps
    // to n-2.
    in.decodeStart = n - 2;
    in.decode = {"", "2", Up};
    in.encodeAsDecode = false;
    in.encodeStart = 1;
    in.encode = {"", "-3", Up}; // a negative step wraps downwards
    apply();
    EXPECT_EQ(gFreData[1].RxTone, ToneTextToCode(in.tones[static_cast<std::size_t>(n - 2)]));
    EXPECT_EQ(gFreData[2].RxTone, 0); // wrapped to the first item, no tone
    EXPECT_EQ(gFreData[3].RxTone, ToneTextToCode(in.tones[2]));
    EXPECT_EQ(gFreData[2].TxTone, ToneTextToCode(in.tones[static_cast<std::size_t>(n - 2)]));

    in.decodeRandom = true;
    in.encodeAsDecode = true;
    // A random value v picks index v times the list size, rounded down: 0.0 gives 0, 0.5 gives
    // n/2, and 0.999999 gives the last item.
    double values[] = {0.0, 0.5, 0.999999};
    int call = 0;
    apply([&] { return values[call++ % 3]; });
    EXPECT_EQ(gFreData[1].RxTone, ToneTextToCode(in.tones[0]));
    EXPECT_EQ(gFreData[2].RxTone, ToneTextToCode(in.tones[static_cast<std::size_t>(n / 2)]));
    EXPECT_EQ(gFreData[3].RxTone, ToneTextToCode(in.tones.back()));
    EXPECT_EQ(gFreData[3].TxTone, gFreData[3].RxTone);

    // An empty tone list leaves the tones; a non-numeric step counts as 0.
    gFreData[1].RxTone = 0x885;
    in.tones.clear();
    apply();
    EXPECT_EQ(gFreData[1].RxTone, 0x885);
}

TEST_F(BatchApply, NumberedNamesWrap)
{
    // Each case lists the prefix, the start, the step, the direction and the four names expected.
    struct Case {
        const char *prefix, *start, *step;
        Direction dir;
        std::vector<std::string> names;
    } cases[] = {
        {"CH", "98", "1", Up, {"CH98", "CH99", "CH00", "CH01"}},
        {"CH", "01", "1", Down, {"CH01", "CH00", "CH99", "CH98"}},
        {"ABCDEFGH", "123", "1", Up, {"ABCDE123", "ABCDE124", "ABCDE125", "ABCDE126"}},
        {"ABCDEFGH", "12345678", "1", Up, {"12345678", "12345679", "12345680", "12345681"}},
        {"R", "5", "-7", Up, {"R5", "R8", "R1", "R4"}},
    };
    // The number keeps the start's digit count and wraps within it, and the prefix is cut so that
    // the name fits eight characters. ABCDEFGH with 123 gives ABCDE123, and an eight-digit number
    // leaves no prefix. In the last case R5 with step -7 gives 5-7=-2, which wraps to 8, then 1
    // and 4.
    for (const Case &c : cases) {
        only({FlagRx, FlagName});
        range(1, 4);
        in.rx = {"145", "0", Up};
        in.numberedName = true;
        in.name = c.prefix;
        in.nameNumber = {c.start, c.step, c.dir};
        apply();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(gFreData[i + 1].Name.trimmed(), c.names[static_cast<std::size_t>(i)]) << c.start;
    }
    in.numberedName = false;
    in.name = "A fixed name longer than 16";
    apply();
    // A fixed name is cut to 16 characters.
    EXPECT_EQ(gFreData[4].Name.trimmed(), "A fixed name lon");
}

TEST_F(BatchApply, FieldsSwitchesAndCodes)
{
    for (int n : {1, 2})
        putChannel(n, "145.00000");
    gFreData[1].FiveTonePttId = 2;
    gFreData[1].TalkAround = 1;
    only({FlagSpacing, FlagPower, FlagOptSignal, FlagSquelch, FlagDtmfPttId, FlagBusyLock,
          FlagTxDisable, FlagScanAdd, FlagReverse, FlagTalkAround, FlagScramble, FlagCompander});
    range(1, 2);
    in.spacing = 1;
    in.power = 2;
    in.optSignal = 1;
    in.dtmfCode = "M3";
    in.twoToneCode = "";
    in.fiveToneCode = "99";
    in.squelch = 1;
    in.dtmfPttId = 1;
    in.busyLock = 2;
    in.txDisable = 1;
    in.scanAdd = 0;
    in.reverse = 1;
    in.talkAround = 1;
    gFreData[1].Scramble = 3;
    gFreData[1].Compander = 1;
    apply();
    const FreDataRecord &r = gFreData[1];
    EXPECT_EQ(r.Spacing, 1);
    EXPECT_EQ(r.Power, 2);
    EXPECT_EQ(r.OptSignal, 1);
    // SigCode holds one slot for each code list: M3 is stored as 2, the empty two-tone text as 0,
    // and five-tone 99 as 99.
    EXPECT_EQ(r.SigCode[0], 2);
    EXPECT_EQ(r.SigCode[1], 0);
    EXPECT_EQ(r.SigCode[2], 99);
    EXPECT_EQ(r.SquelchMode, 1);
    EXPECT_EQ(r.DtmfPttId, 1);
    // Setting the DTMF PTT ID clears the five-tone PTT ID, which was 2.
    EXPECT_EQ(r.FiveTonePttId, 0);
    EXPECT_EQ(r.BusyLock, 2);
    EXPECT_EQ(r.TxDisable, 1);
    EXPECT_EQ(r.ScanAdd, 0);
    EXPECT_EQ(r.Reverse, 0); // talk around wins
    EXPECT_EQ(r.TalkAround, 1);
    EXPECT_EQ(r.Scramble, 3); // flags that are never applied
    EXPECT_EQ(r.Compander, 1);
}

TEST_F(BatchApply, ClearOutsideTheRangeAndVfoRecords)
{
    for (int n : {1, 5, 64, 65, 640})
        putChannel(n, "145.00000");
    only({FlagPower});
    in.power = 0;
    in.clearOutside = true;
    range(60, 70);
    // Channels outside 60..70 are emptied; 64 and 65 stay. They land in zones 0 and 1, so a zone
    // holds 64 channels, and zone 9 keeps nothing.
    apply();
    for (int n : {1, 5, 640})
        EXPECT_EQ(gFreData[n].InUse, 0) << n;
    EXPECT_EQ(gFreData[64].InUse, 1);
    EXPECT_EQ(gFreData[65].Number, 65); // record k stays channel k
    EXPECT_EQ(gDocHead.ChCount, 2);
    EXPECT_EQ(gDocHead.Zone[0].Count, 1);
    EXPECT_EQ(gDocHead.Zone[1].Count, 1);
    EXPECT_EQ(gDocHead.Zone[9].Used, 0);

    // All channels: the VFO records too, but not counted in zones.
    only({FlagRx});
    // With all channels selected and FlagRx set, every record is given the RX start with step 0,
    // the records past kChannelCount included. The channel count stops at kChannelCount.
    in.allChannels = true;
    in.clearOutside = false;
    in.rx = {"400", "0", Up};
    apply();
    EXPECT_EQ(rx(641), "400.00000");
    EXPECT_EQ(rx(642), "400.00000");
    EXPECT_EQ(gDocHead.ChCount, kChannelCount);
}
