/*
 * Tests document change notices. SubscribeDocNotices registers a handler and returns a
 * NoticeSubscription, and each Announce function delivers one DocNotice to the handlers whose
 * subscriptions are active. Delivery ends when the subscription holding it is destroyed or reset,
 * and a move passes it on. A handler may end or add subscriptions while a notice is being
 * delivered.
 */
#include "core/document/DocNotices.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(DocNotices, SubscribersHearAnnouncementsUntilTheirSubscriptionEnds)
{
    std::vector<int> heard;
    {
        NoticeSubscription a = SubscribeDocNotices([&](const DocNotice &n) { heard.push_back(n.record); });
        AnnounceChannel(7);
        EXPECT_TRUE(a.active());
    }
    // a was destroyed at the end of the block, so only 7 was heard.
    AnnounceChannel(8);
    EXPECT_EQ(heard, std::vector<int>{7});
}

TEST(DocNotices, NoticeCarriesWhatChanged)
{
    std::vector<DocNotice> heard;
    NoticeSubscription s = SubscribeDocNotices([&](const DocNotice &n) { heard.push_back(n); });
    // The second argument sets redrawRow, and record carries the channel number.
    AnnounceChannel(641, false);
    AnnounceZones();
    AnnounceSettings(SettingsKind::Fm);
    AnnounceWholeDocument();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].change, DocChange::Channel);
    EXPECT_EQ(heard[0].record, 641);
    EXPECT_FALSE(heard[0].redrawRow);
    EXPECT_EQ(heard[1].change, DocChange::Zones);
    EXPECT_EQ(heard[2].change, DocChange::Settings);
    EXPECT_EQ(heard[2].settings, SettingsKind::Fm);
    EXPECT_EQ(heard[3].change, DocChange::Whole);
}

TEST(DocNotices, HandlerMayEndAnotherSubscriptionOrSubscribeDuringDelivery)
{
    std::vector<char> order;
    std::optional<NoticeSubscription> b;
    std::optional<NoticeSubscription> late;
    NoticeSubscription a = SubscribeDocNotices([&](const DocNotice &) {
        order.push_back('a');
        b.reset(); // b must not run for this notice
        if (!late)
            late = SubscribeDocNotices([&](const DocNotice &) { order.push_back('l'); });
    });
    b = SubscribeDocNotices([&](const DocNotice &) { order.push_back('b'); });
    AnnounceWholeDocument();
    // b was ended before its turn and late was added during delivery, so neither ran for the first
    // notice. On the second notice late runs after a, and b never runs again.
    EXPECT_EQ(order, (std::vector<char>{'a'}));
    AnnounceWholeDocument();
    EXPECT_EQ(order, (std::vector<char>{'a', 'a', 'l'}));
}

TEST(DocNotices, MovedSubscriptionStaysActive)
{
    int heard = 0;
    NoticeSubscription outer;
    {
        NoticeSubscription inner = SubscribeDocNotices([&](const DocNotice &) { ++heard; });
        // The move hands the registration to outer, so destroying inner does not end it.
        outer = std::move(inner);
    }
    AnnounceZones();
    EXPECT_EQ(heard, 1);
    outer.reset();
    AnnounceZones();
    EXPECT_EQ(heard, 1);
}
