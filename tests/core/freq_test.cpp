/*
 * Tests the frequency, band and tone helpers: the band-mode limit tables, the range checks that
 * fall back to the lower edge of range 0, the text forms of frequencies in 10 Hz units, the tone
 * code texts, and the dec.tbl and test frequency tables. The fixture installs a recording UI,
 * English and the HAM 1 limits, so a fallback in a case without its own SetBandModeLimits call is
 * 430. It zeroes all four ranges before and after each test so that no limits leak between tests.
 * The plain TEST cases need no fixture, except DecTable, which sets up and restores its own UI and
 * program folder.
 */
#include "core/freq/Freq.h"

#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/ui/UiServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Installs a recording UI and the "HAM 1" limits; restores both afterwards.
class FreqTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUiServices(&ui);
        savedLanguage = gLanguage;
        gLanguage = 1;
        gNoRangeMsg = 0;
        // All four ranges are cleared first because an unknown mode name leaves ranges 0 and 1 as
        // they were.
        for (int k = 0; k < 4; ++k)
            gRxFreMin[k] = gRxFreMax[k] = gTxFreMin[k] = gTxFreMax[k] = 0;
        SetBandModeLimits("HAM 1");
    }
    void TearDown() override
    {
        SetUiServices(nullptr);
        gLanguage = savedLanguage;
        gNoRangeMsg = 0;
        for (int k = 0; k < 4; ++k)
            gRxFreMin[k] = gRxFreMax[k] = gTxFreMin[k] = gTxFreMax[k] = 0;
    }
    RecordingUi ui;
    int savedLanguage = 1;
};

struct Range {
    double min, max;
};

// Compares the four min/max pairs of one direction with want; mode names the case in failure
// output.
void expectRanges(const double *mins, const double *maxs, const Range (&want)[4], const char *mode)
{
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(mins[k], want[k].min) << mode << " range " << k;
        EXPECT_EQ(maxs[k], want[k].max) << mode << " range " << k;
    }
}

} // namespace

// Area codes 0 to 5 name the band modes; ApplyBandMode sets gBandText and both directions' limits
// from gAreaCode, and SetBandModeLimits by name returns the same code.
TEST_F(FreqTest, BandLimitsPerArea)
{
    struct Case {
        int code;
        const char *name;
        Range ranges[4];
    };
    const Case cases[] = {
        {0, "HAM 1", {{430, 440}, {144, 146}, {0, 0}, {0, 0}}},
        {1, "HAM 2", {{420, 450}, {144, 148}, {0, 0}, {0, 0}}},
        {2, "GMRS Mode", {{400, 480}, {136, 174}, {0, 0}, {0, 0}}},
        {3, "PMR+FREENET", {{400, 480}, {136, 174}, {0, 0}, {0, 0}}},
        {4, "PMR Mode", {{400, 480}, {0, 0}, {0, 0}, {0, 0}}},
        {5, "ALL", {{400, 480}, {220, 225}, {136, 174}, {0, 0}}},
    };
    // Every order of application must give the same limits: start from "ALL"
    // so that a stale range 2 or range 1 would show.
    for (const auto &c : cases) {
        SetBandModeLimits("ALL");
        gAreaCode = static_cast<Integer>(c.code);
        ApplyBandMode();
        EXPECT_EQ(gBandText, c.name);
        expectRanges(gRxFreMin, gRxFreMax, c.ranges, c.name);
        expectRanges(gTxFreMin, gTxFreMax, c.ranges, c.name);
        EXPECT_EQ(SetBandModeLimits(c.name), c.code);
    }
    gAreaCode = 0;
}

// An unknown or empty name returns 0, clears ranges 2 and 3 and leaves ranges 0 and 1 as the
// previous mode set them: after ALL, 400..480 and 220..225 stay.
TEST_F(FreqTest, UnknownBandModeKeepsRangesZeroAndOne)
{
    SetBandModeLimits("ALL");
    EXPECT_EQ(SetBandModeLimits("all"), 0); // case-sensitive
    const Range want[4] = {{400, 480}, {220, 225}, {0, 0}, {0, 0}};
    expectRanges(gRxFreMin, gRxFreMax, want, "after unknown");
    EXPECT_EQ(SetBandModeLimits(""), 0);
    expectRanges(gTxFreMin, gTxFreMax, want, "after empty");

    // GetBandModeName accepts 0 to 5; outside that it gives an empty name and also stores it in
    // gBandText.
    EXPECT_EQ(GetBandModeName(6), "");
    EXPECT_EQ(gBandText, "");
    EXPECT_EQ(GetBandModeName(-1), "");
    EXPECT_EQ(GetBandModeName(3), "PMR+FREENET");
    EXPECT_EQ(gBandText, "PMR+FREENET");
}

// Both checks return the frequency when it lies in any range, edges included, and otherwise the
// lower edge of range 0; 0 is returned as it is, while -1 falls back.
TEST_F(FreqTest, RangeChecksSubstituteLowerEdgeOfRangeZero)
{
    struct Case {
        const char *mode;
        double f;
        double rx;
    };
    const Case cases[] = {
        {"HAM 1", 145, 145},        {"HAM 1", 470, 430},         {"HAM 1", 0, 0},
        {"HAM 1", 430, 430},        {"HAM 1", 440, 440},         {"HAM 1", 440.00001, 430},
        {"ALL", 220.5, 220.5},      {"PMR Mode", 220.5, 400},    {"GMRS Mode", 174, 174},
        {"GMRS Mode", 174.00001, 400}, {"ALL", 150, 150},        {"HAM 2", 147.5, 147.5},
        {"HAM 2", -1, 420},
    };
    for (const auto &c : cases) {
        SetBandModeLimits(c.mode);
        EXPECT_EQ(CheckRxFreRange(c.f), c.rx) << c.mode << " " << c.f;
        EXPECT_EQ(CheckTxFreRange(c.f), c.rx) << c.mode << " " << c.f;
    }
    // The two directions use their own arrays.
    SetBandModeLimits("HAM 1");
    gTxFreMin[0] = 431;
    gTxFreMax[0] = 432;
    EXPECT_EQ(CheckTxFreRange(435), 431);
    EXPECT_EQ(CheckRxFreRange(435), 435);
    // The checks themselves show no message.
    EXPECT_TRUE(ui.messages.empty());
}

// AdjustFreData parses the text, rounds it to 10 Hz half up, checks it for the direction kind
// gives and writes it with at least three integer digits and five decimals. Unreadable text
// becomes range 0's lower edge with a message, an out-of-range number the same without one;
// 144.011255 rounds to 144.01126 and 144.011254 to 144.01125.
TEST_F(FreqTest, AdjustFreDataOfTypedTexts)
{
    struct Case {
        const char *mode;
        const char *text;
        int kind;
        const char *result;
        bool message;
    };
    const Case cases[] = {
        {"HAM 1", "145", 1, "145.00000", false},
        {"HAM 1", "470", 1, "430.00000", false},
        {"HAM 1", "0", 1, "000.00000", false},
        {"HAM 1", "abc", 1, "430.00000", true},
        {"HAM 1", "abc", 0, "430.00000", true},
        {"HAM 1", "", 1, "430.00000", true},
        {"HAM 1", " 144.01125 ", 0, "144.01125", false},
        {"HAM 1", "144.011254", 1, "144.01125", false},
        {"HAM 1", "144.011255", 1, "144.01126", false},
        {"ALL", "220.5", 1, "220.50000", false},
        {"PMR Mode", "220.5", 0, "400.00000", false},
        {"GMRS Mode", "174", 1, "174.00000", false},
        {"GMRS Mode", "174.00001", 1, "400.00000", false},
        {"HAM 1", "1,5", 1, "430.00000", true},
    };
    for (const auto &c : cases) {
        SetBandModeLimits(c.mode);
        ui.messages.clear();
        EXPECT_EQ(AdjustFreData(c.text, c.kind, 1), c.result) << c.mode << " '" << c.text << "'";
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.text;
            EXPECT_EQ(ui.messages[0], "Frequency is out of range.");
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.text;
        }
    }
}

// The third argument of AdjustFreData and GetFreTextByFlag asks for the message, and gNoRangeMsg 1
// suppresses it even then; FreOutOfRangeMsg shows it in the current language and returns 430, the
// lower edge of range 0.
TEST_F(FreqTest, OutOfRangeMessageFollowsFlagsAndLanguage)
{
    EXPECT_EQ(AdjustFreData("x", 1, 0), "430.00000");
    EXPECT_TRUE(ui.messages.empty());

    gNoRangeMsg = 1;
    EXPECT_EQ(GetFreTextByFlag("x", 1, 1), "430.00000");
    EXPECT_TRUE(ui.messages.empty());
    gNoRangeMsg = 0;

    gLanguage = 2;
    EXPECT_EQ(FreOutOfRangeMsg(1), 430);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "频率超出范围。");
}

// Direction 1 of GetFreTextByFlag and 2 of FormatFreText use the Tx arrays, the only ones narrowed
// to 431..432 here; the other values use Rx.
TEST_F(FreqTest, GetFreTextByFlagPicksDirection)
{
    gTxFreMin[0] = 431;
    gTxFreMax[0] = 432;
    EXPECT_EQ(GetFreTextByFlag("435", 1, 0), "431.00000");
    EXPECT_EQ(GetFreTextByFlag("435", 0, 0), "435.00000");
    EXPECT_EQ(FormatFreText("435", 2), "431.00000");
    EXPECT_EQ(FormatFreText("435", 1), "435.00000");
    EXPECT_EQ(FormatFreText("145.5", 1), "145.50000");
}

// CheckFreText shows empty text, zero and the exact marker FFFFFFFF as an empty cell and formats
// numbers; any other text, even FFFFFFFF with a trailing blank, gives 430 with the "Not IsNumeric"
// message.
TEST_F(FreqTest, CheckFreTextDisplayForms)
{
    struct Case {
        const char *text;
        const char *shown;
        bool message;
    };
    const Case cases[] = {
        {"", "", false},
        {"0", "", false},
        {"  0 ", "", false},
        {"FFFFFFFF", "", false},
        {"145.5", "145.50000", false},
        {"7.5", "007.50000", false},
        {"144.01125", "144.01125", false},
        {"0.0", "000.00000", false},
        {"FFFFFFFF ", "430", true},
        {"12x", "430", true},
    };
    for (const auto &c : cases) {
        ui.messages.clear();
        EXPECT_EQ(CheckFreText(c.text), c.shown) << '"' << c.text << '"';
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0], "Not IsNumeric");
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.text;
        }
    }
}

// Empty text stays empty and readable text is returned as typed; anything else gives range 0's
// lower edge as a whole number, 430, 420 or 400 by mode.
TEST_F(FreqTest, GetFreTextOrMin)
{
    EXPECT_EQ(GetFreTextOrMin(""), "");
    EXPECT_EQ(GetFreTextOrMin("145.1"), "145.1");
    EXPECT_EQ(GetFreTextOrMin("abc"), "430");
    SetBandModeLimits("HAM 2");
    EXPECT_EQ(GetFreTextOrMin("FFFFFFFF"), "420");
    SetBandModeLimits("ALL");
    EXPECT_EQ(GetFreTextOrMin("-"), "400");
}

// FreqTextTo10Hz parses decimal text exactly into MHz × 100000, a sixth decimal rounding half up;
// blanks and a leading plus are allowed, while a minus, commas, exponents, extra dots, FFFFFFFF
// and 13 integer digits are refused. 99999.999995 rounds up to 10000000000, more than 32 bits
// hold.
TEST(FreqConversion, TextTo10HzIsExact)
{
    struct Case {
        const char *text;
        std::optional<long> units;
    };
    const Case cases[] = {
        {"144.01125", 14401125},  {"145.00000", 14500000}, {"000.00000", 0},
        {"439.99999", 43999999},  {"145", 14500000},       {" 145.5 ", 14550000},
        {".5", 50000},            {"5.", 500000},          {"+1.00001", 100001},
        {"0145.12500", 14512500}, {"144.011255", 14401126}, {"144.011254", 14401125},
        {"999.99999", 99999999},  {"99999.999995", 10000000000},
        {"", std::nullopt},       {".", std::nullopt},     {"FFFFFFFF", std::nullopt},
        {"-145", std::nullopt},   {"1,5", std::nullopt},   {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},    {"1234567890123", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreqTextTo10Hz(c.text), c.units) << '"' << c.text << '"';

    // Every 10 Hz step of a stretch that floating-point truncation gets wrong.
    for (long u = 14400000; u <= 14402000; ++u) {
        // Each step is written by FreqTextFrom10Hz and must parse back to the same count.
        std::string t = FreqTextFrom10Hz(u);
        ASSERT_EQ(FreqTextTo10Hz(t), u) << t;
    }
}

// Output has at least three integer digits and exactly five decimals, with the minus placed before
// the zero-padded digits.
TEST(FreqConversion, TextFrom10Hz)
{
    struct Case {
        long units;
        const char *text;
    };
    const Case cases[] = {
        {14401125, "144.01125"}, {0, "000.00000"},       {1, "000.00001"},
        {750000, "007.50000"},   {99999999, "999.99999"}, {100000000, "1000.00000"},
        {-5, "-000.00005"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreqTextFrom10Hz(c.units), c.text) << c.units;
}

TEST_F(FreqTest, ToneCodeToText)
{
    struct Case {
        int language;
        int kind;
        long value;
        const char *text;
    };
    const Case cases[] = {
        {1, 3, 0x0885, "88.5"},  {1, 3, 0x1000, "100.0"}, {1, 3, 0x0670, "67.0"},
        {1, 3, 0x2541, "254.1"}, {1, 3, 0x0001, "0.1"},   {1, 3, 0x8023, "D023N"},
        {1, 3, 0xC023, "D023I"}, {1, 3, 0xC754, "D754I"}, {1, 3, 0x8754, "D754N"},
        {1, 3, 0x8000, "D000N"}, {1, 3, 0, "None"},       {2, 3, 0, "无"},
        {1, 3, 0x4123, ""},      {1, 3, 0x08A5, ""},      {1, 3, 0x9023, ""},
        {1, 3, 0x10885, "88.5"}, // the code is the low 16 bits
        {1, 5, 0, "Low"},        {1, 5, 1, "Middle"},     {1, 5, 2, "High"},
        {2, 5, 2, "高"},         {1, 5, 3, ""},           {1, 6, 1, "Add"},
        {1, 6, 0, "Del"},        {2, 6, 1, "添加"},       {2, 6, 0, "删除"},
        {1, 9, 0, "12.5K(Narrow)"}, {1, 9, 1, "25K(Wide)"}, {2, 9, 0, "12.5K(窄带)"},
        {2, 9, 1, "25K(宽带)"},  {1, 4, 1, ""},
    };
    for (const auto &c : cases) {
        gLanguage = c.language;
        EXPECT_EQ(ToneCodeToText(c.kind, c.value), c.text) << c.kind << " 0x" << std::hex << c.value;
    }
}

// ToneTextToCode inverts kind 3: CTCSS text becomes four digits with one decimal, extra decimals
// dropped, so "88.55" gives 0x0885 and "67" 0x0670; DCS text needs D, three digits and N or I.
// Unreadable text, None included, gives 0.
TEST(ToneText, ToneTextToCode)
{
    struct Case {
        const char *text;
        long code;
    };
    const Case cases[] = {
        {"88.5", 0x0885},  {"67", 0x0670},    {"67.0", 0x0670},  {"100.0", 0x1000},
        {"71.9", 0x0719},  {"254.1", 0x2541}, {"88.55", 0x0885}, {" 88.5 ", 0x0885},
        {"D023N", 0x8023}, {"D023I", 0xC023}, {"D754I", 0xC754}, {"D754N", 0x8754},
        {"None", 0},       {"无", 0},         {"", 0},           {"OFF", 0},
        {"D023X", 0},      {"D0Z3N", 0},      {"D02N", 0},       {"-88.5", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToneTextToCode(c.text), c.code) << '"' << c.text << '"';
}

// Every CTCSS list text and every DCS code in both polarities must map to a nonzero code that
// turns back into the same text, 51 + 2 × 107 = 265 texts in all.
TEST(ToneText, EveryListTextRoundTrips)
{
    InitCTCSSList();
    std::vector<std::string> texts(gCTCSSList.begin(), gCTCSSList.end());
    for (auto code : kDCSCodes) {
        texts.push_back("D" + std::string(code) + "N");
        texts.push_back("D" + std::string(code) + "I");
    }
    ASSERT_EQ(texts.size(), 51u + 2 * 107u);
    for (const auto &t : texts) {
        long code = ToneTextToCode(t);
        EXPECT_NE(code, 0) << t;
        EXPECT_EQ(ToneCodeToText(3, code), t) << t;
    }
    EXPECT_EQ(gCTCSSList[0], "62.5");
    EXPECT_EQ(gCTCSSList[50], "254.1");
}

// LoadDecTable reads kDecTableSize bytes of dec.tbl in the program folder into gDecCodes from
// index 1: entries 1 to 50 take the byte as it is, later ones add 256, so entry 51 holds 250 + 256
// = 506 and entry 83 holds 26 + 256 = 282.
TEST(DecTable, LoadsAndDerives)
{
    RecordingUi ui;
    SetUiServices(&ui);
    fs::path dir = fs::temp_directory_path() / ("kel7_dec_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto &paths = AppPaths::instance();
    fs::path savedDir = paths.programDir();
    paths.setProgramDir(dir);

    std::string bytes(kDecTableSize, '\0');
    for (int i = 0; i < kDecTableSize; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(200 + i);
    std::ofstream(dir / "dec.tbl", std::ios::binary) << bytes;
    ASSERT_TRUE(LoadDecTable());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gDecCodes[1], 200);
    EXPECT_EQ(gDecCodes[50], (200 + 49) & 0xFF);
    EXPECT_EQ(gDecCodes[51], ((200 + 50) & 0xFF) + 256);
    EXPECT_EQ(gDecCodes[83], ((200 + 82) & 0xFF) + 256);

    // A short file is an error and leaves the tables as they were.
    std::ofstream(dir / "dec.tbl", std::ios::binary | std::ios::trunc) << bytes.substr(0, 50);
    EXPECT_FALSE(LoadDecTable());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Read dec.TBL File Error!");
    EXPECT_EQ(gDecCodes[1], 200);

    // A missing file is an error too and adds a second message.
    fs::remove(dir / "dec.tbl");
    EXPECT_FALSE(LoadDecTable());
    EXPECT_EQ(ui.messages.size(), 2u);

    // Without a fixture, this test restores the program folder and the UI itself.
    paths.setProgramDir(savedDir);
    SetUiServices(nullptr);
    fs::remove_all(dir);
}

// InitTestFreTable builds rows from the band table's edges: for 136..174 the middle 155 gives row
// 1 Rx 155.05 and Tx 155.10, row 2 Rx sits 0.05 above the low edge, row 3 Tx 0.1 below the high
// edge, row 6 Rx is 155.40 and row 7 is empty.
TEST(TestFreTable, RowsFromBandEdges)
{
    InitBandTable();
    InitTestFreTable();
    // Band 136..174: middle 155.
    EXPECT_EQ(gTestRxFre[0][1], "155.05000");
    EXPECT_EQ(gTestTxFre[0][1], "155.10000");
    EXPECT_EQ(gTestRxFre[0][2], "136.05000");
    EXPECT_EQ(gTestTxFre[0][3], "173.90000");
    EXPECT_EQ(gTestRxFre[0][6], "155.40000");
    EXPECT_EQ(gTestRxFre[0][7], "");
    // Band 255..256: the middle has a half MHz.
    EXPECT_EQ(gTestRxFre[1][4], "255.50000");
}
