/*
 * Tests the scan page rules: list items in both languages, which lists are hidden and the order
 * they are shown in, the positions that choices store, and the scan-limit frequencies. The limits
 * are held to the band of the current area, and out-of-range input is reported through the UI
 * services.
 */
#include "pages/settings/ScanRules.h"

#include "core/freq/Freq.h"
#include "core/platform/VbNumber.h"
#include "core/ui/UiServices.h"
#include "settings_helpers.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace ScanRules;

namespace {

// Returns the position of an exact item text in the list, or -1 when it is absent.
int IndexOfItem(int list, const std::string &text)
{
    const auto items = ListItems(list);
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Records the messages core shows, in one area's band limits.
struct BandScope {
    // Sets the area code and applies its band mode before installing the recording UI. The
    // destructor removes the UI and restores the saved area, so later tests see the previous
    // bands.
    explicit BandScope(int area) : saved(gAreaCode)
    {
        gAreaCode = static_cast<Integer>(area);
        ApplyBandMode();
        SetUiServices(&ui);
    }
    ~BandScope()
    {
        SetUiServices(nullptr);
        gAreaCode = saved;
        ApplyBandMode();
    }
    RecordingUi ui;
    Integer saved;
};

} // namespace

TEST(ScanRules, ListsAndTheirItems)
{
    LanguageFiles lang(2);
    // Language 2 gives the Chinese item texts; the number lists have the same length in either
    // language.
    EXPECT_EQ(ListItems(23), (std::vector<std::string>{"时间", "载波", "搜索"}));
    EXPECT_EQ(ListItems(22), (std::vector<std::string>{"关", "开"}));
    EXPECT_EQ(ListItems(2).size(), 46u);
    EXPECT_EQ(ListItems(2).front(), "0.5");
    EXPECT_EQ(ListItems(5).size(), 50u);
    EXPECT_EQ(ListItems(6).back(), "5.0");
    EXPECT_EQ(ListItems(7).size(), 64u);
    EXPECT_EQ(ListItems(0).size(), 4u);
    EXPECT_TRUE(ListItems(1).empty());
    for (int hidden : {1, 3, 8, 13, 14, 21})
        EXPECT_TRUE(ListHidden(hidden)) << hidden;
    for (int shown : {0, 2, 4, 5, 6, 7, 22, 23})
        EXPECT_FALSE(ListHidden(shown)) << shown;
    EXPECT_EQ(ShowOrder().size(), 11u);
}

TEST(ScanRules, ChoicesStoreTheirPositions)
{
    LanguageFiles lang;
    ScanInfo scan;
    struct Case {
        int list;
        std::string item;
        Integer ScanInfo::*field;
        Integer stored;
    };
    // Each choice stores its position in the list: LookBackTime items start at "0.5" in steps of
    // 0.1, so "3.0" is position 25, and priority channel "12" is position 11.
    const Case cases[] = {
        {2, "3.0", &ScanInfo::LookBackTime, 25},
        {5, "3.0", &ScanInfo::DropoutDelay, 29},
        {6, "0.1", &ScanInfo::TxDwellTime, 0},
        {7, "12", &ScanInfo::PriorityChannel, 11},
        {23, "SO", &ScanInfo::ScanMode, 2},
        {0, "Last Used", &ScanInfo::ReturnChannelType, 3},
        {4, "Mmeory", &ScanInfo::ScanRange, 1},
        {22, "On", &ScanInfo::PriorityScan, 1},
    };
    for (const Case &c : cases) {
        const int index = IndexOfItem(c.list, c.item);
        ASSERT_GE(index, 0) << c.item;
        StoreChoice(c.list, index, c.item, scan);
        EXPECT_EQ(scan.*c.field, c.stored) << c.list;
        EXPECT_EQ(ShownIndex(c.list, scan, static_cast<int>(ListItems(c.list).size())), index) << c.list;
    }
    // With position 5 and the text "x", PriorityChannel ends up 0, not 5, so the stored value
    // follows the text rather than the position for this list.
    StoreChoice(7, 5, "x", scan);
    EXPECT_EQ(scan.PriorityChannel, 0);
}

TEST(ScanRules, PositionsOutsideTheListsShowTheFirstItem)
{
    ScanInfo scan;
    scan.PriorityChannel = 64;
    scan.LookBackTime = 250;
    scan.DcsScanType = -1;
    // A position at or past the item count shows item 0; a count of 0 gives -1.
    EXPECT_EQ(ShownIndex(7, scan, 64), 0);
    EXPECT_EQ(ShownIndex(2, scan, 46), 0);
    EXPECT_EQ(ShownIndex(13, scan, 3), 0);
    EXPECT_EQ(ShownIndex(7, scan, 0), -1);
}

TEST(ScanRules, Limits)
{
    LanguageFiles lang;
    BandScope band(5);
    FixedText<8> limit;
    // StoreFreq returns the accepted text, but the field holds only eight characters, "145.1234";
    // ShownFreq pads it back to five decimals.
    EXPECT_EQ(StoreFreq("145.12345", limit), "145.12345");
    EXPECT_EQ(limit.trimmed(), "145.1234");
    EXPECT_EQ(ShownFreq(limit), "145.12340");
    EXPECT_TRUE(band.ui.messages.empty());

    const std::string lowestTx = Format(gTxFreMin[0], "000.00000");
    // "999" is out of range and is replaced by the band's lowest transmit limit, with no message.
    // Empty text is replaced by the lowest receive limit, and one range message is recorded.
    EXPECT_EQ(StoreFreq("999", limit), lowestTx);
    EXPECT_EQ(limit.trimmed(), lowestTx.substr(0, 8));
    EXPECT_TRUE(band.ui.messages.empty());

    const std::string lowestRx = Format(gRxFreMin[0], "000.00000");
    EXPECT_EQ(StoreFreq("", limit), lowestRx);
    ASSERT_EQ(band.ui.messages.size(), 1u);
    EXPECT_EQ(band.ui.messages[0], "Frequency is out of range.");

    // An unprogrammed "FFFFFFFF" and "0" both show as blank; "174" is shown with five decimals.
    EXPECT_EQ(ShownFreq(FixedText<8>("FFFFFFFF")), "");
    EXPECT_EQ(ShownFreq(FixedText<8>("0")), "");
    EXPECT_EQ(ShownFreq(FixedText<8>("174")), "174.00000");
}
