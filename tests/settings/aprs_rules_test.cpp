/*
 * Tests the APRS page rules without any window: the SSID and time lists, how stored values map to
 * list positions and back, the path SSID editor, and how call signs are padded into fixed six-byte
 * fields. Each case stores a value, reads what the page would show, stores that choice again as OK
 * would, and compares the whole record.
 */
#include "pages/settings/AprsRules.h"

#include <gtest/gtest.h>

TEST(AprsRules, ListsAndPathSsid)
{
    const auto ssids = AprsRules::SsidItems();
    // Sixteen SSID items, from "0" through "-15"; the time list has 256 items, each ten times its
    // index, so item 12 reads "120" and item 255 reads "2550".
    ASSERT_EQ(ssids.size(), 16u);
    EXPECT_EQ(ssids[0], "0");
    EXPECT_EQ(ssids[15], "-15");
    const auto times = AprsRules::TimeItems();
    ASSERT_EQ(times.size(), 256u);
    EXPECT_EQ(times[12], "120");
    EXPECT_EQ(times.back(), "2550");
    // A stored value outside 0 to count - 1, such as 20 of 16 or -1, is shown as item 0.
    EXPECT_EQ(AprsRules::ShownIndex(20, 16), 0);
    EXPECT_EQ(AprsRules::ShownIndex(-1, 16), 0);
    EXPECT_EQ(AprsRules::ShownIndex(12, 256), 12);

    EXPECT_EQ(AprsRules::PathSsidText(2), "-2");
    EXPECT_EQ(AprsRules::PathSsidText(40), "0");
    // Only path SSIDs 1 and 2 have an editor position (0 and 1); every other value gives -1.
    EXPECT_EQ(AprsRules::PathSsidEditorIndex(1), 0);
    EXPECT_EQ(AprsRules::PathSsidEditorIndex(2), 1);
    for (int none : {0, 3, 15, 16, -1})
        EXPECT_EQ(AprsRules::PathSsidEditorIndex(none), -1) << none;
    EXPECT_EQ(AprsRules::PathSsidOf("-2"), 2);
    EXPECT_EQ(AprsRules::PathSsidOf("-1"), 1);
}

TEST(AprsRules, CallsignsKeepTheirCaseAndArePadded)
{
    FixedText<6> call;
    // StoreCall keeps the typed case and pads with spaces to six bytes; ShownCall drops that
    // padding, so "ab" round-trips. An empty text becomes six spaces.
    AprsRules::StoreCall("ab", call);
    EXPECT_EQ(call.bytes(), std::string_view("ab    "));
    EXPECT_EQ(AprsRules::ShownCall(call), "ab");
    AprsRules::StoreCall("0     ", call);
    EXPECT_EQ(call.bytes(), std::string_view("0     "));
    AprsRules::StoreCall("", call);
    EXPECT_EQ(call.bytes(), std::string_view("      "));
}

// A stored value outside a list: what the page shows, what OK stores, and
// that opening and Cancel leave it.
TEST(AprsRules, ValuesWithoutAnItemShownAndStoredByOk)
{
    const auto ssids = AprsRules::SsidItems();
    const auto times = AprsRules::TimeItems();
    // Member pointers choose the record field and the matching ListChoices member, so one loop
    // covers every list; items refers to the SSID or time list that the field's position indexes.
    const struct {
        const char *what;
        Integer AprsInfo::*field;
        int AprsRules::ListChoices::*shown;
        const std::vector<std::string> &items;
        Integer stored;
        const char *text;
        Integer afterOk;
    } cases[] = {
        {"CallSsid 20", &AprsInfo::MySsid, &AprsRules::ListChoices::mySsid, ssids, 20, "0", 0},
        {"CallSsid -1", &AprsInfo::MySsid, &AprsRules::ListChoices::mySsid, ssids, -1, "0", 0},
        {"CallSsid 15", &AprsInfo::MySsid, &AprsRules::ListChoices::mySsid, ssids, 15, "-15", 15},
        {"Call2Ssid 16", &AprsInfo::DestSsid, &AprsRules::ListChoices::destSsid, ssids, 16, "0", 0},
        {"PreCarrier 12", &AprsInfo::PreCarrier, &AprsRules::ListChoices::preCarrier, times, 12, "120", 12},
        {"PreCarrier 256", &AprsInfo::PreCarrier, &AprsRules::ListChoices::preCarrier, times, 256, "0", 0},
        {"PostDelay -5", &AprsInfo::PostDelay, &AprsRules::ListChoices::postDelay, times, -5, "0", 0},
        {"PostDelay 255", &AprsInfo::PostDelay, &AprsRules::ListChoices::postDelay, times, 255, "2550", 255},
    };
    for (const auto &c : cases) {
        AprsInfo rec;
        // Only the field under test is set; every other field keeps the AprsInfo default, so the
        // whole-record comparisons below catch a change to any other field.
        rec.*c.field = c.stored;
        const AprsInfo before = rec;
        const AprsRules::ListChoices shown = AprsRules::ShowAprsLists(rec);
        EXPECT_EQ(c.items.at(static_cast<std::size_t>(shown.*c.shown)), c.text) << c.what;
        EXPECT_EQ(rec, before) << c.what; // opening, then Cancel: as it was
        // Storing the shown position turns an out-of-range value into 0: stored 256 shows item 0
        // "0" and afterOk is 0.
        AprsRules::StoreAprsLists(shown, rec); // OK without a change
        EXPECT_EQ(rec.*c.field, c.afterOk) << c.what;
        // The field is put back to its stored value so that comparing the whole record proves
        // StoreAprsLists wrote nothing else.
        rec.*c.field = c.stored;
        EXPECT_EQ(rec, before) << c.what; // nothing else changed
    }
}
