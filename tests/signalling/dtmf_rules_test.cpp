// What the DTMF page shows and stores.

#include "core/document/Defaults.h"
#include "core/model/Globals.h"
#include "pages/signalling/DtmfRules.h"

#include <gtest/gtest.h>

namespace {

using namespace DtmfRules;

// The DTMF record of a new document, as the defaults write it.
DtmfSettings NewDocumentDtmf()
{
    gDocHead.Signal.Dtmf = DtmfSettings{};
    InitDTMFData();
    return gDocHead.Signal.Dtmf;
}

void SetCode(DtmfCode &c, const char *code, int len)
{
    c.Code = code;
    c.Len = static_cast<Integer>(len);
}

TEST(DtmfRules, NewDocumentShows)
{
    DtmfSettings d = NewDocumentDtmf();
    const DtmfSettings before = d;
    const Shown s = ShowDtmfData(d);
    EXPECT_EQ(d, before); // nothing to repair
    EXPECT_EQ(s.ani, 0);
    EXPECT_EQ(s.sendTime, 1);
    EXPECT_EQ(s.pttIdMode, 3);
    EXPECT_EQ(s.id, "000");
    EXPECT_EQ(ListItems(ListSeparator)[s.separator], "*");
    EXPECT_EQ(ListItems(ListGroupCode)[s.groupCode], "A");
    EXPECT_EQ(ListItems(ListFirstDigitDelay)[s.firstDigitDelay], "200");
    EXPECT_EQ(ListItems(ListPreSendDelay)[s.preSendDelay], "200");
    EXPECT_EQ(ListItems(ListPostSendDelay)[s.postSendDelay], "200");
    EXPECT_EQ(s.resetTime, -1); // 0 is no item: shown as nothing and kept
    EXPECT_EQ(ListItems(ListPauseTime)[s.pauseTime], "50");
    EXPECT_FALSE(s.sideTone);
    for (const auto &c : s.codes)
        EXPECT_EQ(c, "");

    // Saved as shown: the record comes back unchanged.
    SaveDtmfData(s, d);
    EXPECT_EQ(d, before);
}

TEST(DtmfRules, ListsHaveTheirItems)
{
    EXPECT_EQ(ListItems(ListMemory).size(), 16u);
    EXPECT_EQ(ListItems(ListMemory)[15], "M16");
    EXPECT_EQ(ListItems(ListSendTime).size(), 5u);
    EXPECT_EQ(ListItems(ListFirstDigitDelay).size(), 251u);
    EXPECT_EQ(ListItems(ListFirstDigitDelay).back(), "2500");
    EXPECT_EQ(ListItems(ListPreSendDelay).size(), 250u);
    EXPECT_EQ(ListItems(ListPreSendDelay).front(), "10");
    EXPECT_EQ(ListItems(ListResetTime).front(), "10");
    EXPECT_EQ(ListItems(ListResetTime).back(), "25");
    EXPECT_EQ(ListItems(ListPauseTime).size(), 15u);
    EXPECT_EQ(ListItems(ListPauseTime)[1], "10");
    EXPECT_EQ(PauseTimeItems().size(), 16u);
    EXPECT_EQ(ListItems(ListGroupCode).size(), 7u);
}

struct RepairCase {
    const char *what;
    Integer DtmfSettings::*field;
    Integer stored;
    Integer repaired;
};

TEST(DtmfRules, RepairsOnOkNotOnOpening)
{
    const RepairCase cases[] = {
        {"Ani", &DtmfSettings::Ani, 2, 0},
        {"Ani negative", &DtmfSettings::Ani, -1, 0},
        {"SendTime", &DtmfSettings::SendTime, 5, 0},
        {"PttIdMode", &DtmfSettings::PttIdMode, 4, 0},
        {"Separator", &DtmfSettings::Separator, 9, 14},
        {"Separator high", &DtmfSettings::Separator, 16, 14},
        {"GroupCode", &DtmfSettings::GroupCode, 3, 255},
        {"GroupCode none", &DtmfSettings::GroupCode, 255, 255},
        {"DecodeResponse", &DtmfSettings::DecodeResponse, 3, 0},
        {"FirstDigitDelay", &DtmfSettings::FirstDigitDelay, 251, 0},
        {"SideTone", &DtmfSettings::SideTone, 2, 0},
        {"ResetTime kept", &DtmfSettings::ResetTime, 40, 40},
        {"PreSendDelay kept", &DtmfSettings::PreSendDelay, 0, 0},
        {"PauseTime kept", &DtmfSettings::PauseTime, 1, 1},
    };
    for (const auto &c : cases) {
        DtmfSettings d = NewDocumentDtmf();
        d.*c.field = c.stored;
        const Shown s = ShowDtmfData(d);
        EXPECT_EQ(d.*c.field, c.stored) << c.what; // looking changes nothing
        // OK without a change stores the repaired value.
        SaveDtmfData(s, d);
        EXPECT_EQ(d.*c.field, c.repaired) << c.what;
    }
}

TEST(DtmfRules, OutOfListValuesShowNothingUntilChosen)
{
    DtmfSettings d = NewDocumentDtmf();
    d.PreSendDelay = 0;
    d.PauseTime = 1;
    d.ResetTime = 0;
    Shown s = ShowDtmfData(d);
    EXPECT_EQ(s.preSendDelay, -1);
    EXPECT_EQ(s.pauseTime, -1);
    EXPECT_EQ(s.resetTime, -1);
    s.preSendDelay = 0;  // "10"
    s.resetTime = 0;     // "10"
    s.pauseTime = 0;     // off
    SaveDtmfData(s, d);
    EXPECT_EQ(d.PreSendDelay, 1);
    EXPECT_EQ(d.ResetTime, 10);
    EXPECT_EQ(d.PauseTime, 0);
    s.pauseTime = 14;    // "75"
    s.groupCode = 0;
    SaveDtmfData(s, d);
    EXPECT_EQ(d.PauseTime, 15);
    EXPECT_EQ(d.GroupCode, 255);
}

TEST(DtmfRules, IdShownPadded)
{
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {{"7", "007"}, {"12", "012"}, {"123", "123"}, {"", "000"}, {"1.", "000"}, {"AB", "000"}};
    for (const auto &c : cases) {
        DtmfSettings d = NewDocumentDtmf();
        d.Id = c.stored;
        const Shown s = ShowDtmfData(d);
        EXPECT_EQ(s.id, c.shown) << c.stored;
        EXPECT_EQ(d.Id.trimmedBytes(), c.stored) << c.stored; // looking changes nothing
        SaveDtmfData(s, d);
        EXPECT_EQ(d.Id.trimmedBytes(), c.shown) << c.stored; // OK stores it padded
    }
    DtmfSettings d = NewDocumentDtmf();
    Shown s = ShowDtmfData(d);
    s.id = "5";
    SaveDtmfData(s, d);
    EXPECT_EQ(d.Id.trimmedBytes(), "005");
}

TEST(DtmfRules, CodesShownAndStored)
{
    DtmfSettings d = NewDocumentDtmf();
    SetCode(d.Codes[0], "12E", 3);
    d.Codes[0].Used = 1;
    SetCode(d.Codes[15], "ABCDF0123456789E", 16);
    SetCode(d.Bot, "123", 2);     // only Len characters show
    SetCode(d.Eot, "9", 40);      // a damaged length shows what there is
    d.Bot.Used = 7;               // BOT and EOT flags are not the page's
    const Shown s = ShowDtmfData(d);
    EXPECT_EQ(s.codes[0], "12*");
    EXPECT_EQ(s.codes[15], "ABCD#0123456789*");
    EXPECT_EQ(s.codes[kBotBox], "12");
    EXPECT_EQ(s.codes[kEotBox], "9");

    Shown edit = s;
    edit.codes[1] = "*0#";
    edit.codes[0] = "";
    SaveDtmfData(edit, d);
    EXPECT_EQ(d.Codes[1].Code.trimmedBytes(), "E0F");
    EXPECT_EQ(d.Codes[1].Len, 3);
    EXPECT_EQ(d.Codes[1].Used, 1);
    EXPECT_EQ(d.Codes[0].Len, 0);
    EXPECT_EQ(d.Codes[0].Used, 0);
    EXPECT_EQ(d.Bot.Code.trimmedBytes(), "12");
    EXPECT_EQ(d.Bot.Len, 2);
    EXPECT_EQ(d.Bot.Used, 7);
    EXPECT_EQ(d.Eot.Len, 1);
}

TEST(DtmfRules, KillAndStun)
{
    EXPECT_TRUE(KillEqualsStun("123", "123"));
    EXPECT_TRUE(KillEqualsStun("123", "123  "));
    EXPECT_FALSE(KillEqualsStun("", ""));
    EXPECT_FALSE(KillEqualsStun("123", "124"));

    DtmfSettings d = NewDocumentDtmf();
    Shown s = ShowDtmfData(d);
    s.id = "123";
    s.codes[kKillBox] = "123";
    s.codes[kStunBox] = "124";
    SaveDtmfData(s, d);
    EXPECT_EQ(d.Kill.Code.trimmedBytes(), "124");
    EXPECT_EQ(d.Stun.Code.trimmedBytes(), "125");
    EXPECT_EQ(d.Kill.Len, 3);
    EXPECT_EQ(d.Stun.Len, 3);

    s.id = "000";
    s.codes[kKillBox] = "12#";
    s.codes[kStunBox] = "12D";
    SaveDtmfData(s, d);
    EXPECT_EQ(d.Kill.Code.trimmedBytes(), "12F");
    EXPECT_EQ(d.Stun.Code.trimmedBytes(), "12D");
}

TEST(DtmfRules, SeparatorRebuildsIdCodes)
{
    std::array<std::string, kCodeBoxCount> codes{};
    codes[0] = "123*456";
    codes[1] = "*456";
    codes[2] = "123*789";   // other ID
    codes[3] = "12A*456";   // no group digits
    codes[4] = "1234567";   // digit in the separator place
    codes[5] = "4456";
    codes[kEotBox] = "*456";
    codes[kKillBox] = "*456"; // kill and stun are not rewritten
    RebuildIdCodes(codes, "#", "456");
    EXPECT_EQ(codes[0], "123#456");
    EXPECT_EQ(codes[1], "#456");
    EXPECT_EQ(codes[2], "123*789");
    EXPECT_EQ(codes[3], "12A*456");
    EXPECT_EQ(codes[4], "1234567");
    EXPECT_EQ(codes[5], "4456");
    EXPECT_EQ(codes[kEotBox], "#456");
    EXPECT_EQ(codes[kKillBox], "*456");
}

TEST(DtmfRules, IdRewritesCodesWithTheSeparator)
{
    std::array<std::string, kCodeBoxCount> codes{};
    codes[0] = "123*456";
    codes[1] = "*999";
    codes[2] = "123#456";
    codes[3] = "1D2*456";  // letters are no group digits
    codes[kBotBox] = "*111";
    codes[kStunBox] = "*111";
    RewriteIdCodes(codes, "*", PadId("7"));
    EXPECT_EQ(codes[0], "123*007");
    EXPECT_EQ(codes[1], "*007");
    EXPECT_EQ(codes[2], "123#456");
    EXPECT_EQ(codes[3], "1D2*456");
    EXPECT_EQ(codes[kBotBox], "*007");
    EXPECT_EQ(codes[kStunBox], "*111");
}

} // namespace
