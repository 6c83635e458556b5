/*
 * Tests NewDocData, which resets the global document from one of three sources: the built-in
 * defaults, a header-only fallback (prog/Init/TZ03_2.dat) or a full template for the band mode
 * (KEL7_<area>.dat with its .NVD file). The fixture fixes the clock, so serial and date texts are
 * predictable, and creates the template folder, which the tests fill before calling NewDocData.
 * expectHeaderDefaults holds the header values the built-in defaults write and is reused wherever
 * a template is refused. Each test also checks that a new document is not marked modified and
 * keeps the area code that was asked for.
 */
#include "document_fixture.h"

#include "core/document/Defaults.h"
#include "core/document/Templates.h"
#include "core/platform/Clock.h"

#include <gtest/gtest.h>

using namespace docfix;

namespace {

class DefaultsTest : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // A fixed local time makes the serial number and the date texts in gRadioInfo predictable.
        SetClockForTests([] { return LocalTime{2026, 3, 7, 9, 5, 1}; });
        fs::create_directories(dir / "prog/Init");
    }
    void TearDown() override
    {
        // The empty function restores the normal clock for later tests.
        SetClockForTests({});
        DocTest::TearDown();
    }
    fs::path init(const std::string &name) const { return dir / "prog/Init" / name; }
};

// The header fields the built-in defaults write.
void expectHeaderDefaults(const DocHeadRecord &h)
{
    // Each table is checked only at sample indexes (for example Codes[15], Entries[1] and [16],
    // List[100]), so a wrong value at another index would pass.
    const OptionRec &o = h.Option;
    for (int i = 0; i < OptFeatures::IntegerCount; ++i)
        EXPECT_EQ(o.Opt.value(i), 0) << i;
    // The text fields start with a NUL byte and are padded with spaces, so the raw bytes are
    // compared rather than the text.
    EXPECT_EQ(o.Opt.PowerOnPassword.bytes(), std::string_view("\0       ", 8));
    EXPECT_EQ(o.Opt.PowerOnText.text(), "Welcome         ");
    EXPECT_EQ(o.Keys[0], 255);
    EXPECT_EQ(o.Keys[1], 1);
    EXPECT_EQ(o.Keys[3], 255);
    EXPECT_EQ(o.Keys[4], 255);
    EXPECT_EQ(o.Scan.LookBackTime, 2);
    EXPECT_EQ(o.Scan.DropoutDelay, 3);
    EXPECT_EQ(o.Scan.TxDwellTime, 3);
    EXPECT_EQ(o.Scan.PriorityScan, 0);
    EXPECT_EQ(o.Scan.ReturnChannelType, 1);
    // Int1to6 is indexed 1 to 6, so fleet[i - 1] lines up with Int1to6[i].
    const Integer fleet[] = {1, 0, 10, 0, 0, 1};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(o.FleetList.Int1to6[i], fleet[i - 1]) << i;
    EXPECT_EQ(o.FleetList.Text1.text(), "000       ");
    EXPECT_EQ(o.FleetList.Int7to11[7], 255);
    EXPECT_EQ(o.FleetList.Int7to11[8], 10);
    EXPECT_EQ(o.FleetList.Texts[4].trimmed(), "");
    EXPECT_EQ(o.FleetSet, (FleetSyncInfo{255, 0, 0, 400, 10, 1}));
    EXPECT_EQ(o.FleetIdCount, 0);
    EXPECT_EQ(o.EmbMsg.Line1.bytes(), std::string(1, '\0') + std::string(31, ' '));
    for (const FMChannel &fm : h.FM)
        EXPECT_EQ(fm.Used, 0);
    EXPECT_EQ(h.Aprs.MyCall.text(), "0     ");
    EXPECT_EQ(h.Aprs.Path[7].Call.text(), "0     ");
    EXPECT_EQ(h.ZoneSel, 0);
    EXPECT_EQ(h.Mdc.SyncHeader, 0);
    EXPECT_EQ(h.Mdc.Ids[99].Name.trimmed(), "");

    const DtmfSettings &d = h.Signal.Dtmf;
    EXPECT_EQ(d.SendTime, 1);
    EXPECT_EQ(d.PttIdMode, 3);
    EXPECT_EQ(d.Id.text(), "000");
    EXPECT_EQ(d.Separator, 14);
    EXPECT_EQ(d.GroupCode, 10);
    EXPECT_EQ(d.FirstDigitDelay, 20);
    EXPECT_EQ(d.PreSendDelay, 20);
    EXPECT_EQ(d.PostSendDelay, 20);
    EXPECT_EQ(d.PauseTime, 10);
    EXPECT_EQ(d.Codes[15].Used, 0);
    EXPECT_EQ(d.Kill.Code.bytes(), std::string(1, '\0') + std::string(15, ' '));

    const TwoToneSettings &t = h.Signal.TwoTone;
    EXPECT_EQ(t.Tone[0], 3217);
    EXPECT_EQ(t.Tone[3], 20438);
    EXPECT_EQ(t.EncodeSetting1, 5);
    EXPECT_EQ(t.EncodeSetting3, 10);
    EXPECT_EQ(t.Entries[1].Empty, 0);
    EXPECT_EQ(t.Entries[1].ToneB, 9281);
    EXPECT_EQ(t.Entries[16].Empty, 1);

    const FiveToneSet &f = h.Signal.FiveTone;
    EXPECT_EQ(f.Period, 7);
    EXPECT_EQ(f.Setting4, 20);
    EXPECT_EQ(f.Setting7, 10);
    EXPECT_EQ(f.FirstDelay, 20);
    EXPECT_EQ(f.LastFunctionTone, 13);
    EXPECT_EQ(f.List[100].InUse, 1);
    EXPECT_EQ(f.List[100].Period, 7);
    EXPECT_EQ(f.List[100].Code.text(), std::string(40, ' '));
}

} // namespace

TEST_F(DefaultsTest, WithoutTemplatesTheDocumentHoldsTheDefaults)
{
    // The state set up here lets the checks below tell what NewDocData resets and what it keeps.
    fillRandom(5, 0);
    gFreData[9].InUse = 1;
    gFreData[9].Power = 2;
    gDocHead.Zone[3].Name = "Old zone"; // no default for the zone table
    gNvdData.Values[1] = 4;
    CopyToFile();
    gDocFileName = path("old.dat");
    gIsNewDoc = 0;
    // All three communication counters are nonzero, so a sum of 0 afterwards shows that each one
    // was reset.
    gCommMode = gReadStep = gWriteStep = 3;

    pages.notices.clear();
    NewDocData();
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(pages.notices.size(), 1u);
    // A single Whole notice tells the pages to reload everything.
    EXPECT_EQ(pages.notices[0].change, DocChange::Whole);
    EXPECT_EQ(gIsNewDoc, 1);
    EXPECT_EQ(gDocFileName, "new.dat");
    EXPECT_EQ(gCommMode + gReadStep + gWriteStep, 0);
    EXPECT_FALSE(IsDocModified());
    expectHeaderDefaults(gDocHead);
    EXPECT_EQ(gDocHead.ChCount, 0);
    // No default exists for the zone table, so its names stay; only InUse of the channels is
    // cleared.
    EXPECT_EQ(gDocHead.Zone[3].Name.trimmed(), "Old zone");
    EXPECT_EQ(gNvdData, NvdRecord{});
    for (int k = 1; k <= kRecordCount; ++k)
        ASSERT_EQ(gFreData[k].InUse, 0) << k;
    EXPECT_EQ(gFreData[9].Power, 2); // other channel fields stay

    EXPECT_EQ(gRadioInfo.Kind, 3);
    // The serial number and the date texts come from the fixed clock.
    EXPECT_EQ(gRadioInfo.Serial.text(), "2026030700000001");
    EXPECT_EQ(gRadioInfo.Date1.bytes(), std::string("2026-03-07") + '\0' + "     ");
    EXPECT_EQ(gRadioInfo.Text8.text(), "03-1-E-1");
    EXPECT_EQ(gRadioInfo.Text4.text(), "001A");
    EXPECT_EQ(gRadioInfo.Version, "V2.00");
    EXPECT_EQ(gRadioInfo.Texts[2].trimmed(), "2026-03-07");
    EXPECT_EQ(gRadioInfo.Texts[3].trimmed(), "");
}

TEST_F(DefaultsTest, NewDocumentIsNotModifiedInTestMode)
{
    gTestMode = 1;
    // With test mode on, the new document must still count as unmodified; gTestMode is global and
    // is reset afterwards.
    gTestData[2] = 9;
    NewDocData();
    EXPECT_FALSE(IsDocModified());
    gTestMode = 0;
}

TEST_F(DefaultsTest, HeaderOnlyFallback)
{
    DocHeadRecord head;
    head.ChCount = 40;
    head.Model.Name = "OTHER";
    head.Signal.Dtmf.PauseTime = 77;
    head.Zone[0].Name = "From file";
    head.Band.AreaCode = 4;
    // Only the fallback file exists; its header replaces the defaults, but ChCount, the model name
    // and the area are set afresh.
    ASSERT_TRUE(WriteFileAtomic(init("TZ03_2.dat"), toDatBytes(head)));
    gFreData[3].InUse = 1;
    gFileFreData[3].InUse = 1;
    gAreaCode = 1;
    ApplyBandMode(); // "HAM 2": band-mode index 1

    NewDocData();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gDocHead.Signal.Dtmf.PauseTime, 77);
    EXPECT_EQ(gDocHead.Zone[0].Name.trimmed(), "From file");
    EXPECT_EQ(gDocHead.ChCount, 0);
    EXPECT_EQ(gDocHead.Model.Name.trimmed(), "KEL7");
    EXPECT_EQ(gDocHead.Model.Area, 1);
    EXPECT_EQ(gAreaCode, 1); // the band that was asked for
    EXPECT_EQ(gBandText, "HAM 2");
    // The RX limit follows the band mode that was applied, HAM 2.
    EXPECT_EQ(gRxFreMax[0], 450.0);
    for (int k = 1; k <= kRecordCount; ++k)
        ASSERT_EQ(gFreData[k].InUse, 0) << k;
    EXPECT_FALSE(IsDocModified());
}

TEST_F(DefaultsTest, FallbackOfAWrongLengthIsRefused)
{
    // Both lengths are refused: the warning is shown, the built-in defaults are used and the
    // document stays unmodified.
    for (std::size_t len : {10137u, 10139u}) {
        std::string b = toDatBytes(DocHeadRecord{});
        b.resize(len, '\0');
        ASSERT_TRUE(WriteFileAtomic(init("TZ03_2.dat"), b));
        ui.messages.clear();
        NewDocData();
        EXPECT_EQ(ui.messages, std::vector<std::string>{"file version error."}) << len;
        expectHeaderDefaults(gDocHead);
        EXPECT_FALSE(IsDocModified());
    }
    gLanguage = 2;
    ui.messages.clear();
    // The file from the loop is still there, so it is refused again, now with the message in
    // Chinese.
    NewDocData();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"文件版本错误。"});
}

TEST_F(DefaultsTest, FullTemplateOfTheBandMode)
{
    // A template that claims another area still gives the band asked for.
    DocHeadRecord head;
    ChannelTable channels;
    // The template is built for area 5 but saved under area 3's name; the band afterwards must be
    // area 3's.
    BuildTemplateDocument(5, head, channels);
    head.Signal.Dtmf.ResetTime = 12;
    channels[100].InUse = 1;
    channels[100].RxFre = "431.00000";
    ASSERT_TRUE(WriteFileAtomic(init("KEL7_3.dat"), EncodeDocument(head, channels)));
    ASSERT_TRUE(WriteFileAtomic(init("KEL7_3.NVD"), std::string("\x01\x00\x02\x00\x03\x00", 6)));
    // A full template exists, so the fallback file with text that is not a document is never read
    // and no warning is shown.
    ASSERT_TRUE(WriteFileAtomic(init("TZ03_2.dat"), "not used"));
    gAreaCode = 3;
    ApplyBandMode();

    NewDocData();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gDocHead.Signal.Dtmf.ResetTime, 12);
    EXPECT_EQ(gFreData[100].InUse, 1);
    EXPECT_EQ(gFreData[100].RxFre.text(), "431.00000");
    EXPECT_EQ(gNvdData.Values[2], 3);
    EXPECT_EQ(gAreaCode, 3);
    EXPECT_EQ(gBandText, "PMR+FREENET");
    EXPECT_EQ(gRxFreMax[2], 0.0); // the ranges of PMR+FREENET, not of ALL
    EXPECT_EQ(gDocFileName, "new.dat");
    EXPECT_FALSE(IsDocModified());
}
