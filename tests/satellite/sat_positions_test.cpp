// The fixed positions: conversions, box rules and the Fix-tab rule.

#include "pages/satellite/SatPositions.h"

#include <gtest/gtest.h>

TEST(SatPositions, SplitCarriesIntoMinutesAndDegrees)
{
    struct Case {
        double value;
        int degree, minute, hundredth;
        const char *shown;
    };
    const Case cases[] = {
        {10.1, 10, 6, 0, "10.10000"},      // 5.99999... minutes
        {12.5, 12, 30, 0, "12.50000"},
        {89.999999, 90, 0, 0, "90.00000"}, // 59.99994 minutes
        {0.0, 0, 0, 0, "0.00000"},
        {35.6812, 35, 40, 87, "35.68117"},
        {179.99175, 179, 59, 50, "179.99167"},
        {180.0, 180, 0, 0, "180.00000"},
    };
    for (const Case &c : cases) {
        const DegMinHundredth p = SplitPosition(c.value);
        EXPECT_EQ(p.degree, c.degree) << c.value;
        EXPECT_EQ(p.minute, c.minute) << c.value;
        EXPECT_EQ(p.hundredth, c.hundredth) << c.value;
        EXPECT_LT(p.hundredth, 100);
        // PositionText shows degree + (minute + hundredth / 100) / 60 with five decimals. For
        // example, 35 + 40.87 / 60 is 35.681166..., shown as 35.68117, and 255, 255, 255 gives
        // 259.2925.
        EXPECT_EQ(PositionText(p.degree, p.minute, p.hundredth), c.shown) << c.value;
    }
    // Values read from a radio are shown as they are.
    EXPECT_EQ(PositionText(255, 255, 255), "259.29250");
}

TEST(SatPositions, StoreFixFillsItsColumn)
{
    GpsPosRec gps;
    // Only column 7 is filled: 51.5 is 51 degrees 30.00 minutes, and 0.1278 is 7.668 minutes,
    // stored as 7 and 67. Column 6 stays 0.
    StoreFix(gps, 7, 51.5, 1, 0.1278, 1);
    EXPECT_EQ(gps.LatDegree[7], 51);
    EXPECT_EQ(gps.LatMinute[7], 30);
    EXPECT_EQ(gps.LatHundredth[7], 0);
    EXPECT_EQ(gps.NorthSouth[7], 1);
    EXPECT_EQ(gps.LonDegree[7], 0);
    EXPECT_EQ(gps.LonMinute[7], 7);
    EXPECT_EQ(gps.LonHundredth[7], 67);
    EXPECT_EQ(gps.EastWest[7], 1);
    EXPECT_EQ(gps.LatDegree[6], 0);
}

TEST(SatPositions, BoxRules)
{
    // Digits, the dot and the control codes 8, 13, 3, 22, 24 and 127 pass through unchanged. Every
    // other key tested becomes 0, including the minus sign and values outside 0 to 127.
    for (int key : std::initializer_list<int>{'0', '9', '.', 8, 13, 3, 22, 24, 127})
        EXPECT_EQ(PositionKey(key), key) << key;
    for (int key : std::initializer_list<int>{'a', '-', ' ', ',', 'E', 128, 200, -1})
        EXPECT_EQ(PositionKey(key), 0) << key;

    // Empty text and text with more than one dot are refused with a message. A leading minus is
    // refused silently, and the text without the minus is offered as the replacement.
    EXPECT_TRUE(CheckPositionText("").showMessage);
    EXPECT_TRUE(CheckPositionText("").cancel);
    EXPECT_TRUE(CheckPositionText("1.2.3").showMessage);
    const PositionCheck negative = CheckPositionText("-12.5");
    EXPECT_TRUE(negative.cancel);
    EXPECT_FALSE(negative.showMessage);
    EXPECT_EQ(negative.replacement, "12.5");
    const PositionCheck fine = CheckPositionText("12.5");
    EXPECT_FALSE(fine.cancel);
    EXPECT_FALSE(fine.replacement);

    struct Case {
        const char *text;
        bool latitude;
        const char *left;
    };
    const Case cases[] = {
        {"95", true, "90.00000"},   {"95", false, "95.00000"}, {"200", false, "180.00000"},
        {"12.5", true, "12.50000"}, {"abc", true, "0.00000"},  {"", false, "0.00000"},
        {".5", true, "0.50000"},
    };
    // On leaving a box, the text is read as a number and clamped to 90 for a latitude or 180 for a
    // longitude. Empty or non-numeric text reads as 0, and the result is shown with five decimals.
    for (const Case &c : cases)
        EXPECT_EQ(PositionOnLeave(c.text, c.latitude), c.left) << c.text;
}

TEST(SatPositions, FixTabRule)
{
    using Tabs = std::array<bool, kFixCount>;
    // Beacon "Off": all disabled, the tab in front stays.
    FixTabs t = ApplyFixTabRule(0, true, 4);
    EXPECT_EQ(t.current, 4);
    EXPECT_EQ(t.enabled, Tabs{});
    // Item 1: only Fix 1 enabled, the tab in front stays.
    t = ApplyFixTabRule(1, true, 2);
    EXPECT_EQ(t.current, 2);
    EXPECT_EQ(t.enabled, (Tabs{true, false, false, false, false, false, false, false}));
    // Item 3: only Fix 3, in front.
    t = ApplyFixTabRule(3, true, 0);
    EXPECT_EQ(t.current, 2);
    EXPECT_EQ(t.enabled, (Tabs{false, false, true, false, false, false, false, false}));
    // Another list changed: only the tab in front follows the beacon.
    t = ApplyFixTabRule(8, false, 0);
    // With false, no enabled set is returned and only the front tab moves, to the item minus one
    // (item 8 gives tab 7). With true, item n from 1 enables only Fix n, and item 0 disables all.
    EXPECT_EQ(t.current, 7);
    EXPECT_FALSE(t.enabled);
    // No item chosen: the tabs stay as they are.
    t = ApplyFixTabRule(-1, true, 5);
    EXPECT_EQ(t.current, 5);
    EXPECT_FALSE(t.enabled);
}
