// What the DTMF page shows and stores.

#include "core/document/Defaults.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "pages/signalling/DtmfRules.h"

#include <gtest/gtest.h>

namespace {

using namespace DtmfRules;

// The DTMF record of a new document, as the defaults write it.
DtmfSettings NewDocumentDtmf()
{
    // Resets the shared global record before InitDTMFData, so fields the defaults may not write
    // start from DtmfSettings{} instead of what an earlier test left; the tests then edit the
    // returned copy, not gDocHead.
    gDocHead.Signal.Dtmf = DtmfSettings{};
    InitDTMFData();
    return gDocHead.Signal.Dtmf;
}

// Code and Len are set apart so a test can store a length that disagrees with the text, as
// CodesShownAndStored does with Len 2 for "123" and 40 for "9".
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
    // Positions are indexes into the page's lists, not stored values, so the list checks below
    // read the item text at each position.
    EXPECT_EQ(s.sendTime, 1);
    EXPECT_EQ(s.pttIdMode, 3);
    EXPECT_EQ(s.id, "000");
    EXPECT_EQ(ListItems(ListSeparator)[s.separator], "*");
    EXPECT_EQ(ListItems(ListGroupCode)[s.groupCode], "A");
    EXPECT_EQ(ListItems(ListFirstDigitDelay)[s.firstDigitDelay], "200");
    EXPECT_EQ(ListItems(ListPreSendDelay)[s.preSendDelay], "200");
    EXPECT_EQ(ListItems(ListPostSendDelay)[s.postSendDelay], "200");
    EXPECT_EQ(ListItems(ListResetTime)[s.resetTime], "10"); // the stored 0 has no item
    EXPECT_EQ(ListItems(ListPauseTime)[s.pauseTime], "50");
    EXPECT_FALSE(s.sideTone);
    for (const auto &c : s.codes)
        EXPECT_EQ(c, "");

    // Saved as shown: the record comes back with the reset time shown.
    SaveDtmfData(s, d);
    // Only ResetTime differs after OK: the default stores 0, below the list's "10".."25", so the
    // page shows its first item and the save writes that item back as 10.
    DtmfSettings expected = before;
    expected.ResetTime = 10;
    EXPECT_EQ(d, expected);
}

// Item counts and end texts fix the mapping that the other tests rely on; for example position 15
// of the reset list is "25" and stores 25.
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
    // PauseTimeItems() has one item more than the visible pause-time list, which is why a stored 1
    // below shows no item.
    EXPECT_EQ(PauseTimeItems().size(), 16u);
    EXPECT_EQ(ListItems(ListGroupCode).size(), 7u);
}

// The text a list shows for the record as shown; "" for no item.
std::string ShownText(const Shown &s, int list)
{
    // kShownLists pairs each list id with a pointer to the Shown member holding its position; an
    // index outside the items gives "" rather than reading past the end.
    for (const auto &[l, index] : kShownLists) {
        if (l != list)
            continue;
        const auto items = ListItems(l);
        const int i = s.*index;
        return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)] : "";
    }
    // Any list id with no pair in kShownLists, such as kSideToneBox, lands here and reports the
    // side-tone box.
    return s.sideTone ? "ticked" : "clear"; // the side-tone box
}

constexpr int kSideToneBox = -1;

// A stored value outside a list: what the page shows, what OK stores, and
// that opening and Cancel leave it.
TEST(DtmfRules, ValuesWithoutAnItemShownAndStoredByOk)
{
    // Language text 1755 is what the cases expect where the page shows its off item for a value
    // outside a list.
    const std::string off = GetLangText(1755);
    const struct {
        const char *what;
        Integer DtmfSettings::*field;
        int list;
        Integer stored;
        std::string shown;
        // afterOk is the stored value of the item shown: a Separator of 9 or 16 shows "*" and
        // comes back as 14, and an unlisted GroupCode shows off and is stored as 255.
        Integer afterOk;
    } cases[] = {
        {"Ani", &DtmfSettings::Ani, ListAni, 2, off, 0},
        {"Ani negative", &DtmfSettings::Ani, ListAni, -1, off, 0},
        {"SendTime", &DtmfSettings::SendTime, ListSendTime, 5, "50" + GetLangText(1780), 0},
        {"PttIdMode", &DtmfSettings::PttIdMode, ListPttIdMode, 4, off, 0},
        {"Separator", &DtmfSettings::Separator, ListSeparator, 9, "*", 14},
        {"Separator high", &DtmfSettings::Separator, ListSeparator, 16, "*", 14},
        {"GroupCode", &DtmfSettings::GroupCode, ListGroupCode, 3, off, 255},
        {"GroupCode none", &DtmfSettings::GroupCode, ListGroupCode, 255, off, 255},
        {"DecodeResponse", &DtmfSettings::DecodeResponse, ListDecodeResponse, 3, GetLangText(1650), 0},
        {"FirstDigitDelay", &DtmfSettings::FirstDigitDelay, ListFirstDigitDelay, 251, "0", 0},
        {"PreSendDelay 0", &DtmfSettings::PreSendDelay, ListPreSendDelay, 0, "10", 1},
        {"PreSendDelay 251", &DtmfSettings::PreSendDelay, ListPreSendDelay, 251, "10", 1},
        {"PreSendDelay in the list", &DtmfSettings::PreSendDelay, ListPreSendDelay, 250, "2500", 250},
        {"PostSendDelay 0", &DtmfSettings::PostSendDelay, ListPostSendDelay, 0, "10", 1},
        {"PostSendDelay negative", &DtmfSettings::PostSendDelay, ListPostSendDelay, -3, "10", 1},
        {"ResetTime 0", &DtmfSettings::ResetTime, ListResetTime, 0, "10", 10},
        {"ResetTime 9", &DtmfSettings::ResetTime, ListResetTime, 9, "10", 10},
        {"ResetTime 26", &DtmfSettings::ResetTime, ListResetTime, 26, "10", 10},
        {"ResetTime in the list", &DtmfSettings::ResetTime, ListResetTime, 25, "25", 25},
        {"PauseTime 16", &DtmfSettings::PauseTime, ListPauseTime, 16, off, 0},
        {"PauseTime negative", &DtmfSettings::PauseTime, ListPauseTime, -1, off, 0},
        // 5 has an item in the hidden list only: shown as none and kept.
        {"PauseTime 1", &DtmfSettings::PauseTime, ListPauseTime, 1, "", 1},
        {"SideTone", &DtmfSettings::SideTone, kSideToneBox, 2, "clear", 0},
    };
    // Each case starts from fresh defaults and changes one field through its pointer to member,
    // then checks showing, Cancel and OK in that order on the same record.
    for (const auto &c : cases) {
        DtmfSettings d = NewDocumentDtmf();
        d.*c.field = c.stored;
        const Shown s = ShowDtmfData(d);
        EXPECT_EQ(ShownText(s, c.list), c.shown) << c.what;
        EXPECT_EQ(d.*c.field, c.stored) << c.what; // opening, then Cancel: as it was
        SaveDtmfData(s, d);                         // OK without a change
        EXPECT_EQ(d.*c.field, c.afterOk) << c.what;
    }
}

// Positions turn into stored values with list-specific offsets: preSendDelay 0 stores 1, resetTime
// 15 stores 25, pauseTime 14 stores 15, pauseTime 0 stores 0 and group-code position 0 stores 255.
TEST(DtmfRules, ChosenItemsAreStored)
{
    DtmfSettings d = NewDocumentDtmf();
    // PauseTime 1 has no visible item, so the first save shows a chosen item replacing a kept
    // value.
    d.PauseTime = 1;
    Shown s = ShowDtmfData(d);
    s.preSendDelay = 0;  // "10"
    s.resetTime = 15;    // "25"
    s.pauseTime = 0;     // off
    SaveDtmfData(s, d);
    EXPECT_EQ(d.PreSendDelay, 1);
    EXPECT_EQ(d.ResetTime, 25);
    EXPECT_EQ(d.PauseTime, 0);
    s.pauseTime = 14;    // "75"
    s.groupCode = 0;
    SaveDtmfData(s, d);
    EXPECT_EQ(d.PauseTime, 15);
    EXPECT_EQ(d.GroupCode, 255);
}

// Digit IDs shorter than three get leading zeros; an empty ID or one holding a non-digit, as "1."
// or "AB", shows "000", and OK stores the shown text.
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

// Stored codes hold E and F where the page shows * and #, in both directions: "12E" shows "12*"
// and a typed "*0#" is stored as "E0F".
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

    // The edit works on a copy so s still holds what was shown; box 1 gains Used 1 with its text,
    // and the emptied box 0 loses both Len and Used.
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
    // The EOT length becomes 1, the length of the "9" that was shown, not the 40 it held.
    EXPECT_EQ(d.Eot.Len, 1);
}

TEST(DtmfRules, KillAndStun)
{
    // KillEqualsStun ignores trailing spaces and reports false for two empty codes.
    EXPECT_TRUE(KillEqualsStun("123", "123"));
    EXPECT_TRUE(KillEqualsStun("123", "123  "));
    EXPECT_FALSE(KillEqualsStun("", ""));
    EXPECT_FALSE(KillEqualsStun("123", "124"));

    DtmfSettings d = NewDocumentDtmf();
    Shown s = ShowDtmfData(d);
    s.id = "123";
    s.codes[kKillBox] = "123";
    s.codes[kStunBox] = "124";
    // With ID, kill and stun at 123, 123 and 124 the save stores kill 124 and stun 125; in the
    // second save all three differ and only # becomes F.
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

// RebuildIdCodes puts "#" in place of the separator only where one separator character and the
// given ID end the code with digits or nothing before them; the EOT box is rewritten, the kill box
// is not.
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

// RewriteIdCodes replaces whatever ID follows the given separator, so "*999" also becomes "*007";
// the other separator or letters before it leave a code alone, and the BOT box is rewritten while
// the stun box is not.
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
