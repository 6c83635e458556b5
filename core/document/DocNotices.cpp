#include "core/document/DocNotices.h"

#include <utility>
#include <vector>

namespace {

struct Subscriber {
    std::weak_ptr<int> token;
    std::function<void(const DocNotice &)> handler;
};

std::vector<Subscriber> &subscribers()
{
    static std::vector<Subscriber> list;
    return list;
}

int gNextId = 0;

} // namespace

void NoticeSubscription::reset()
{
    mToken.reset(); // the expired entry is dropped on the next delivery or subscription
}

NoticeSubscription SubscribeDocNotices(std::function<void(const DocNotice &)> handler)
{
    auto &list = subscribers();
    std::erase_if(list, [](const Subscriber &s) { return s.token.expired(); });
    NoticeSubscription sub;
    sub.mToken = std::make_shared<int>(++gNextId);
    list.push_back({sub.mToken, std::move(handler)});
    return sub;
}

void AnnounceDocChange(const DocNotice &notice)
{
    // Deliver to a snapshot: handlers may change the list. A subscriber
    // that ended before its turn is skipped.
    std::vector<Subscriber> snapshot = subscribers();
    for (const Subscriber &s : snapshot)
        if (!s.token.expired())
            s.handler(notice);
    std::erase_if(subscribers(), [](const Subscriber &s) { return s.token.expired(); });
}
