#include "pages/settings/KeyAssignmRules.h"

#include "settings_helpers.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace KeyAssignmRules;

TEST(KeyAssignmRules, RowsEditTheirKeys)
{
    const char *captions[] = {"PF1", "PF2", "PF3", "PF1_1s", "PF2_1s", "PF3_1s"};
    const int keys[] = {0, 1, 2, 3, 4, 5};
    for (int r = 0; r < kRowCount; ++r) {
        EXPECT_STREQ(RowCaption(r), captions[r]);
        EXPECT_EQ(RowKey(r), keys[r]);
    }
}

TEST(KeyAssignmRules, WithoutTheGpsOptionTheGpsFunctionIsWithheld)
{
    LanguageFiles lang;
    const auto names = FunctionNames();
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names[10], "GPS Information");
    const auto withGps = VisibleFunctions(names, true);
    EXPECT_EQ(withGps, names);
    const auto without = VisibleFunctions(names, false);
    ASSERT_EQ(without.size(), 15u);
    EXPECT_EQ(std::count(without.begin(), without.end(), names[10]), 0);
    // The twelfth visible item is the function of code 12.
    EXPECT_EQ(CodeOf(without[11], names), 12);
    EXPECT_EQ(CodeOf(withGps[11], names), 11);
    // Each visible position is its code with the GPS option.
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(CodeOf(withGps[static_cast<std::size_t>(c)], names), c);
}

TEST(KeyAssignmRules, ShownItems)
{
    for (int language : {1, 2}) {
        LanguageFiles lang(language);
        const auto names = FunctionNames();
        const auto visible = VisibleFunctions(names, false);
        struct Case {
            int row;
            int code;
            int shown;
        };
        const Case cases[] = {
            {0, 3, 3},    // in both lists at the same place
            {1, 12, 11},  // after the withheld function
            {0, 10, 0},   // the withheld function itself
            {0, 255, 0},  // none: the name of code 0
            {3, 255, 0},  // none on PF1_1s: the word "None"
            {2, 20, 0},   // no such code
            {5, -1, 0},
        };
        for (const Case &c : cases)
            EXPECT_EQ(ShownIndex(c.row, c.code, names, visible), c.shown) << c.row << " " << c.code;
        EXPECT_EQ(ShownIndex(0, 3, names, {}), -1);
    }
}
