#include "pages/settings/AprsRules.h"

#include <gtest/gtest.h>

TEST(AprsRules, ListsAndPathSsid)
{
    const auto ssids = AprsRules::SsidItems();
    ASSERT_EQ(ssids.size(), 16u);
    EXPECT_EQ(ssids[0], "0");
    EXPECT_EQ(ssids[15], "-15");
    const auto times = AprsRules::TimeItems();
    ASSERT_EQ(times.size(), 256u);
    EXPECT_EQ(times[12], "120");
    EXPECT_EQ(times.back(), "2550");
    EXPECT_EQ(AprsRules::ShownIndex(20, 16), 0);
    EXPECT_EQ(AprsRules::ShownIndex(-1, 16), 0);
    EXPECT_EQ(AprsRules::ShownIndex(12, 256), 12);

    EXPECT_EQ(AprsRules::PathSsidText(2), "-2");
    EXPECT_EQ(AprsRules::PathSsidText(40), "0");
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
    AprsRules::StoreCall("ab", call);
    EXPECT_EQ(call.bytes(), std::string_view("ab    "));
    EXPECT_EQ(AprsRules::ShownCall(call), "ab");
    AprsRules::StoreCall("0     ", call);
    EXPECT_EQ(call.bytes(), std::string_view("0     "));
    AprsRules::StoreCall("", call);
    EXPECT_EQ(call.bytes(), std::string_view("      "));
}
