/*
 * Checks the data files written for new documents: six area templates, a header-only fallback,
 * dec.tbl and the version list. TemplatesTest writes the full set into a fresh folder before each
 * test. The tests decode each template against the defaults of a clean header, build a new
 * document for each area, use the fallback once the templates are removed, and compare the fresh
 * files with the copies placed beside the program.
 */
#include "document_fixture.h"

#include "core/document/Channels.h"
#include "core/document/Defaults.h"
#include "core/document/Templates.h"

#include <gtest/gtest.h>

using namespace docfix;

namespace {

class TemplatesTest : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // The templates, fallback and table are written into dir/prog before each test. The
        // assertion stops the test if that fails, since every check reads these files.
        ASSERT_TRUE(WriteDataFiles(dir / "prog", dir));
    }
};

// Expected band edges (receive low, receive high) of bands 0 and 3.
struct Edges { const char *band0Low, *band0High, *band3Low, *band3High, *band1Low; };
// One row per area, in template order. Each edge is an eight-digit text, all zeros for an unused
// band. Only area 5 has a non-zero low edge on band 1.
const Edges kEdges[kTemplateCount] = {
    {"14400000", "14600000", "43000000", "44000000", "00000000"},
    {"14400000", "14800000", "42000000", "45000000", "00000000"},
    {"13600000", "17400000", "40000000", "48000000", "00000000"},
    {"13600000", "17400000", "40000000", "48000000", "00000000"},
    {"00000000", "00000000", "40000000", "48000000", "00000000"},
    {"13600000", "17400000", "40000000", "48000000", "22000000"},
};

} // namespace

TEST_F(TemplatesTest, GeneratedTemplatesDecodeBackToTheDefaults)
{
    // The default writers on a clean header are the reference.
    gDocHead = DocHeadRecord{};
    // InitAllData followed by InitDataDefine on an empty header produces the reference that every
    // template header must match.
    InitAllData();
    InitDataDefine();
    const DocHeadRecord defaults = gDocHead;

    for (int area = 0; area < kTemplateCount; ++area) {
        SCOPED_TRACE(area);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(dir / "prog/Init" / ("KEL7_" + std::to_string(area) + ".dat"), bytes));
        // Every template has this exact size, so a different length fails before decoding.
        ASSERT_EQ(bytes.size(), 6508684u);
        DocHeadRecord head;
        ChannelTable channels;
        ASSERT_TRUE(DecodeDocument(bytes, head, channels));

        EXPECT_EQ(head.Option.Opt, defaults.Option.Opt);
        EXPECT_EQ(head.Option.Keys, defaults.Option.Keys);
        EXPECT_EQ(head.Option.Scan, defaults.Option.Scan);
        EXPECT_EQ(head.Option.FleetList, defaults.Option.FleetList);
        EXPECT_EQ(head.Option.FleetSet, defaults.Option.FleetSet);
        EXPECT_EQ(head.Option.EmbMsg, defaults.Option.EmbMsg);
        EXPECT_EQ(head.Signal.Dtmf, defaults.Signal.Dtmf);
        EXPECT_EQ(head.Signal.TwoTone.Tone, defaults.Signal.TwoTone.Tone);
        EXPECT_EQ(head.Signal.FiveTone.Info, defaults.Signal.FiveTone.Info);
        EXPECT_EQ(head.Mdc, defaults.Mdc);
        EXPECT_EQ(head.Aprs, defaults.Aprs);
        // Checked by value as well as against the defaults, so a change made to both would still
        // be caught.
        EXPECT_EQ(head.Signal.Dtmf.Separator, 14);
        EXPECT_EQ(head.Option.Opt.PowerOnText.trimmed(), "Welcome");
        EXPECT_EQ(head.ChCount, 0);
        EXPECT_EQ(GetTrimStr(head.Model.Name.bytes()), "KEL7");
        EXPECT_EQ(head.Model.Area, area);
        EXPECT_EQ(head.Band.AreaCode, area);
        for (const ZoneRec &z : head.Zone)
            EXPECT_EQ(z.Used + z.Count, 0);

        const Edges &e = kEdges[area];
        EXPECT_EQ(head.Band.Edge(0, 0).text(), e.band0Low);
        EXPECT_EQ(head.Band.Edge(0, 1).text(), e.band0High);
        // Column 3 of band 0 holds the same text as the receive high edge.
        EXPECT_EQ(head.Band.Edge(0, 3).text(), e.band0High); // transmit edge
        EXPECT_EQ(head.Band.Edge(3, 0).text(), e.band3Low);
        EXPECT_EQ(head.Band.Edge(3, 1).text(), e.band3High);
        EXPECT_EQ(head.Band.Edge(1, 0).text(), e.band1Low);
        EXPECT_EQ(head.Band.Edge(2, 3).text(), "00000000");

        // Channels 1..kChannelCount are unused but carry their own numbers. The VFO slots are
        // checked separately, after the band mode is applied.
        for (int k = 1; k <= kChannelCount; ++k) {
            ASSERT_EQ(channels[k].InUse, 0) << k;
            ASSERT_EQ(channels[k].Number, k);
        }
        gAreaCode = static_cast<Integer>(area);
        // The area's band limits must be in force before CheckRxFreRange can judge the VFO
        // frequencies.
        ApplyBandMode();
        for (int k : {kVfoA, kVfoB}) {
            const FreDataRecord &v = channels[k];
            EXPECT_EQ(v.InUse, 1) << k;
            EXPECT_EQ(v.Number, k);
            auto units = FreqTextTo10Hz(v.RxFre.text());
            ASSERT_TRUE(units) << v.RxFre.text();
            // FreqTextTo10Hz gives units of 10 Hz, so 100000 units make 1 MHz. A frequency inside
            // the range comes back from CheckRxFreRange unchanged.
            const double mhz = static_cast<double>(*units) / 100000.0;
            EXPECT_GT(mhz, 0.0);
            EXPECT_EQ(CheckRxFreRange(mhz), mhz) << k << " " << v.RxFre.text();
            EXPECT_EQ(v.TxFre, v.RxFre);
        }
    }
}

TEST_F(TemplatesTest, NewDocumentFromEachTemplate)
{
    for (int area = 0; area < kTemplateCount; ++area) {
        gAreaCode = static_cast<Integer>(area);
        ApplyBandMode();
        NewDocData();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(gAreaCode, area);
        EXPECT_EQ(gFreData[kVfoA].InUse, 1);
        EXPECT_EQ(gFreData[kVfoB].InUse, 1);
        EXPECT_EQ(gFreData[1].InUse, 0);
        EXPECT_EQ(gDocHead.Band.Edge(3, 1).text(), kEdges[area].band3High);
        EXPECT_FALSE(IsDocModified());

        // A channel typed into the new document gets the new-channel settings.
        std::string rx = "435";
        // Typing 435 into channel 1 creates it with power, scan-add and spacing set to 1 and marks
        // the document modified.
        UpdateCHData(1, 1, 1, rx, true);
        EXPECT_EQ(gFreData[1].InUse, 1);
        EXPECT_EQ(gFreData[1].Power, 1);
        EXPECT_EQ(gFreData[1].ScanAdd, 1);
        EXPECT_EQ(gFreData[1].Spacing, 1);
        EXPECT_TRUE(IsDocModified());
    }
}

TEST_F(TemplatesTest, FallbackDecTableAndVersionList)
{
    // These sizes are fixed, so any change to the fallback template or table layout shows up here
    // first.
    EXPECT_EQ(fs::file_size(dir / "prog/Init/TZ03_2.dat"), 10138u);
    EXPECT_EQ(fs::file_size(dir / "prog/dec.tbl"), 107u);
    EXPECT_TRUE(LoadDecTable());
    EXPECT_EQ(gDecCodes[2], 023 & 0xFF); // second DCS code of the list: 023

    // Without the full templates the header-only fallback is used, silently.
    for (int area = 0; area < kTemplateCount; ++area)
        fs::remove(dir / "prog/Init" / ("KEL7_" + std::to_string(area) + ".dat"));
    gAreaCode = 2;
    ApplyBandMode();
    NewDocData();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gAreaCode, 2);
    EXPECT_EQ(gDocHead.Signal.Dtmf.PauseTime, 10);
    EXPECT_FALSE(IsDocModified());

    LoadVersionIni();
    EXPECT_TRUE(IsVersionPairListed(kProgramVersion, kDocFirmVersion));
    EXPECT_EQ(GetVersionFolder(kDocFirmVersion), std::string(kProgramVersion));
}

TEST_F(TemplatesTest, BuildPlacesTheSameFilesBesideTheProgram)
{
    const fs::path bin = KEL7_BIN_DIR;
    for (const char *name : {"Init/KEL7_0.dat", "Init/KEL7_1.dat", "Init/KEL7_2.dat", "Init/KEL7_3.dat",
                             "Init/KEL7_4.dat", "Init/KEL7_5.dat", "Init/TZ03_2.dat", "dec.tbl"}) {
        std::string built, fresh;
        ASSERT_TRUE(ReadWholeFile(bin / name, built)) << name;
        ASSERT_TRUE(ReadWholeFile(dir / "prog" / name, fresh));
        // The copies beside the program must match, byte for byte, what WriteDataFiles produces
        // now.
        EXPECT_TRUE(built == fresh) << name;
    }
    std::string version;
    ASSERT_TRUE(ReadWholeFile(bin.parent_path() / "Version.ini", version));
    // Version.ini is read from one level above the program folder and must equal VersionIniText.
    EXPECT_EQ(version, VersionIniText());
}
