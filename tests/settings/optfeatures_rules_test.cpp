/*
 * Tests the optional-features page rules, where each list is identified by a number. ListItems
 * builds a list's items, in the current language and, for zone lists, from the used zones.
 * StoreChoice writes a chosen position and its text into OptFeatures, and ShownIndex maps a stored
 * value back to a position. ListEnabled, ListHidden and TextHidden control the page's layout, and
 * StoreText, ShownText and TextLength handle the fixed-length texts.
 */
#include "pages/settings/OptFeaturesRules.h"

#include "settings_helpers.h"

#include <gtest/gtest.h>

using namespace OptRules;

namespace {

// Zone numbers are 1-based, while the array is indexed 0 to 9, so zone z marks element z - 1 as
// used.
VbArray<ZoneRec, 0, 9> Zones(std::initializer_list<int> used)
{
    VbArray<ZoneRec, 0, 9> zones;
    for (int z : used)
        zones[z - 1].Used = 1;
    return zones;
}

// Chooses item index of a list as the operator does.
void Choose(int list, int index, OptFeatures &opt, const VbArray<ZoneRec, 0, 9> &zones = Zones({1}))
{
    const auto items = ListItems(list, zones);
    // The assertion stops the helper before items is read past its end when a list is shorter than
    // expected.
    ASSERT_LT(index, static_cast<int>(items.size())) << list;
    StoreChoice(list, index, items[static_cast<std::size_t>(index)], opt);
}

// Returns the position of an exact item text in a list built with only zone 1 used, or -1 when the
// text is absent.
int IndexOfItem(int list, const std::string &text)
{
    const auto items = ListItems(list, Zones({1}));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace

TEST(OptFeaturesRules, ListItemsInBothLanguages)
{
    struct Case {
        int list;
        int language;
        std::size_t count;
        std::vector<std::string> first;
        std::string last;
    };
    const Case cases[] = {
        {0, 1, 2, {"VFO", "MR"}, "MR"},
        {6, 1, 2, {"Off", "On"}, "On"},
        {6, 2, 2, {"关", "开"}, "开"},
        {8, 1, 19, {"1.0", "1.5", "2.0"}, "10.0"},
        {11, 1, 10, {"Off", "1"}, "9"},
        {12, 1, 27, {"Always On", "5", "6"}, "30"},
        {12, 2, 27, {"常亮", "5"}, "30"},
        {14, 1, 6, {"Off", "30", "60"}, "480"},
        {16, 1, 5, {"5", "10"}, "25"},
        {18, 1, 256, {"0", "1"}, "255"},
        {20, 1, 15, {"Off", "15", "30"}, "210"},
        {23, 1, 25, {"-12", "-11"}, "12"},
        {24, 1, 80, {"1"}, "80"},
        {27, 1, 4, {"1000Hz", "1450Hz"}, "2100Hz"},
        {36, 1, 2, {"English", "Chinese"}, "Chinese"},
        {36, 2, 2, {"英文", "中文"}, "中文"},
        {38, 1, 5, {"Off", "55Hz"}, "240 Degrees"},
        {40, 2, 11, {"Off", "1"}, "10"},
    };
    for (const Case &c : cases) {
        LanguageFiles lang(c.language);
        const auto items = ListItems(c.list, Zones({1}));
        ASSERT_EQ(items.size(), c.count) << c.list;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(items[i], c.first[i]) << c.list << " item " << i;
        EXPECT_EQ(items.back(), c.last) << c.list;
    }
    // Every label key must have text in the default language.
    for (int label = 0; label < kLabelCount; ++label)
        EXPECT_FALSE(GetLangText(LabelKey(label)).empty()) << label;
}

TEST(OptFeaturesRules, DefaultRecordShowsFirstItemsAndDisablesDependentLists)
{
    LanguageFiles lang;
    OptFeatures opt;
    const auto zones = Zones({1, 3});
    for (int list = 0; list < kListCount; ++list)
        EXPECT_EQ(ShownIndex(list, opt, ListItems(list, zones)), 0) << list;
    // In a default record these lists are disabled until their switches are turned on; see
    // SwitchesEnableTheirLists.
    for (int list : {7, 8, 18, 19, 24, 25, 39})
        EXPECT_FALSE(ListEnabled(list, opt)) << list;
    for (int list : {0, 6, 17, 22, 23, 40})
        EXPECT_TRUE(ListEnabled(list, opt)) << list;
    for (int list : {24, 26, 28, 29, 31, 32, 42})
        EXPECT_TRUE(ListHidden(list)) << list;
    EXPECT_FALSE(ListHidden(39));
    EXPECT_TRUE(TextHidden(1));
}

TEST(OptFeaturesRules, StoredValuesOfTheSpecialLists)
{
    LanguageFiles lang;
    OptFeatures opt;
    struct Case {
        int list;
        std::string item;
        Integer OptFeatures::*field;
        Integer stored;
    };
    // A stored value is not always the item's position. "1.5" stores 15 (tenths), "210" stores 14
    // (steps of 15 from "15" = 1), "-12" stores 0 (hour + 12), and VoxLevel "1" stores 0.
    // ShownIndex must still map each of these back to the chosen position.
    const Case cases[] = {
        {8, "1.5", &OptFeatures::VoxDelay, 15},
        {8, "2.5", &OptFeatures::VoxDelay, 25},
        {8, "10.0", &OptFeatures::VoxDelay, 100},
        {12, "Always On", &OptFeatures::BacklightTime, 0},
        {12, "12", &OptFeatures::BacklightTime, 12},
        {20, "15", &OptFeatures::TotTime, 1},
        {20, "210", &OptFeatures::TotTime, 14},
        {23, "-12", &OptFeatures::GpsTimeZone, 0},
        {23, "0", &OptFeatures::GpsTimeZone, 12},
        {7, "1", &OptFeatures::VoxLevel, 0},
        {7, "9", &OptFeatures::VoxLevel, 8},
        {18, "200", &OptFeatures::LoneWorkerResponse, 200},
        {36, "Chinese", &OptFeatures::Language, 1},
    };
    for (const Case &c : cases) {
        const int index = IndexOfItem(c.list, c.item);
        ASSERT_GE(index, 0) << c.item;
        StoreChoice(c.list, index, c.item, opt);
        EXPECT_EQ(opt.*c.field, c.stored) << c.list << " " << c.item;
        const auto items = ListItems(c.list, Zones({1}));
        EXPECT_EQ(ShownIndex(c.list, opt, items), index) << c.list << " " << c.item;
    }
}

TEST(OptFeaturesRules, ValuesOutsideTheListsShowTheFirstItemAndStay)
{
    LanguageFiles lang;
    OptFeatures opt;
    opt.VoxDelay = 7;
    opt.BacklightTime = 3;
    opt.TotTime = 40;
    opt.Tone1750 = -1;
    // Values that fit no item show item 0, but showing them does not rewrite the field: VoxDelay
    // stays 7.
    for (int list : {8, 12, 20, 27})
        EXPECT_EQ(ShownIndex(list, opt, ListItems(list, Zones({1}))), 0) << list;
    EXPECT_EQ(opt.VoxDelay, 7);
}

TEST(OptFeaturesRules, ZoneListsHoldTheUsedZones)
{
    OptFeatures opt;
    const auto zones = Zones({1, 3});
    // With zones 1 and 3 in use, position 1 is zone 3, which is stored as zero-based 2.
    EXPECT_EQ(ListItems(2, zones), (std::vector<std::string>{"1", "3"}));
    Choose(2, 1, opt, zones);
    EXPECT_EQ(opt.ZoneA, 2);
    EXPECT_EQ(ShownIndex(2, opt, ListItems(2, zones)), 1);
    // ZoneB 4 is zone 5, which is not in the list, so position 0 is shown.
    opt.ZoneB = 4; // zone 5 is not used
    EXPECT_EQ(ShownIndex(3, opt, ListItems(3, zones)), 0);
    // No used zone: nothing to show or choose, the field stays.
    const auto none = Zones({});
    EXPECT_TRUE(ListItems(2, none).empty());
    EXPECT_EQ(ShownIndex(2, opt, ListItems(2, none)), -1);
    // With no used zones, ShownIndex is -1, and storing position -1 with empty text leaves ZoneA
    // at 2.
    StoreChoice(2, -1, "", opt);
    EXPECT_EQ(opt.ZoneA, 2);
}

TEST(OptFeaturesRules, SwitchesEnableTheirLists)
{
    LanguageFiles lang;
    OptFeatures opt;
    opt.GpsId = 7;
    opt.AprsOn = 1;
    // Turning on list 6 enables lists 7 and 8, list 17 enables 18 and 19, and list 22 enables 24
    // and 25. Switching 22 back off disables its lists again, and the unrelated GpsId and AprsOn
    // fields stay as set.
    Choose(6, 1, opt);
    EXPECT_TRUE(ListEnabled(7, opt) && ListEnabled(8, opt));
    Choose(17, 1, opt);
    EXPECT_TRUE(ListEnabled(18, opt) && ListEnabled(19, opt));
    Choose(22, 1, opt);
    EXPECT_TRUE(ListEnabled(24, opt) && ListEnabled(25, opt));
    Choose(22, 0, opt);
    EXPECT_FALSE(ListEnabled(24, opt) || ListEnabled(25, opt));
    EXPECT_EQ(opt.GpsId, 7);
    EXPECT_EQ(opt.AprsOn, 1);
}

TEST(OptFeaturesRules, VoxLevelLeavesTheVoxSwitch)
{
    LanguageFiles lang;
    OptFeatures opt;
    Choose(7, 4, opt);
    EXPECT_EQ(opt.VoxLevel, 4);
    EXPECT_EQ(opt.VoxOn, 0);
    opt.VoxOn = 1;
    Choose(7, 0, opt);
    EXPECT_EQ(opt.VoxOn, 1);
}

TEST(OptFeaturesRules, NoaaChannelSetsAndClearsTheSwitch)
{
    LanguageFiles lang;
    OptFeatures opt;
    // Choosing a NOAA channel also sets NoaaChannelSet and enables the alert list 39. Choosing
    // "Off" (position 0) clears the channel, the set flag and WeatherAlertOn together, so list 39
    // shows 0 again.
    Choose(40, 4, opt);
    EXPECT_EQ(opt.NoaaChannel, 4);
    EXPECT_EQ(opt.NoaaChannelSet, 1);
    EXPECT_TRUE(ListEnabled(39, opt));
    Choose(39, 1, opt);
    EXPECT_EQ(opt.WeatherAlertOn, 1);
    const auto items = ListItems(28, Zones({1}));
    EXPECT_EQ(ShownIndex(28, opt, items), 1); // the hidden alert list shows the same field
    Choose(40, 0, opt);
    EXPECT_EQ(opt.NoaaChannel, 0);
    EXPECT_EQ(opt.NoaaChannelSet, 0);
    EXPECT_EQ(opt.WeatherAlertOn, 0);
    EXPECT_FALSE(ListEnabled(39, opt));
    EXPECT_EQ(ShownIndex(39, opt, items), 0);
}

TEST(OptFeaturesRules, TextsAreTrimmedAndPadded)
{
    OptFeatures opt;
    // Texts are padded with spaces to their field length, 16 for the power-on text and 8 for the
    // password. A text of full length fills the field exactly.
    StoreText(2, "ABC", opt);
    EXPECT_EQ(opt.PowerOnText.bytes(), std::string_view("ABC             "));
    StoreText(2, "0123456789ABCDEF", opt);
    EXPECT_EQ(opt.PowerOnText.bytes(), std::string_view("0123456789ABCDEF"));
    StoreText(0, "pw  ", opt);
    EXPECT_EQ(opt.PowerOnPassword.bytes(), std::string_view("pw      "));
    // ShownText drops trailing spaces and stops at the first NUL, so "ab\0cd" shows as "ab".
    EXPECT_EQ(ShownText(0, opt), "pw");
    StoreText(0, "", opt);
    EXPECT_EQ(opt.PowerOnPassword.bytes(), std::string_view("        "));
    opt.ProgramPassword.setBytes(std::string_view("ab\0cd", 5), '\0');
    EXPECT_EQ(ShownText(1, opt), "ab");
    EXPECT_EQ(TextLength(0), 8);
    EXPECT_EQ(TextLength(2), 16);
}
