/*
 * Maps APRS record fields to the page's list positions and texts and back. The item lists are
 * rebuilt on each call, and an item's position is the value stored.
 */
#include "pages/settings/AprsRules.h"

#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>

namespace AprsRules {

std::vector<std::string> SsidItems()
{
    // Position n is SSID n: "0", then "-1" to "-15", 16 items in all.
    std::vector<std::string> items{"0"};
    for (int n = 1; n <= 15; ++n)
        items.push_back("-" + IntToStr(n));
    return items;
}

std::vector<std::string> PathSsidItems() { return {"-1", "-2"}; }

std::vector<std::string> TimeItems()
{
    std::vector<std::string> items;
    // 256 items; index n shows n * 10, so a stored 3 shows "30".
    for (int n = 0; n <= 255; ++n)
        items.push_back(IntToStr(n * 10));
    return items;
}

int ShownIndex(int value, int itemCount)
{
    // A negative count is passed as 0.
    return ListPosition(value, static_cast<std::size_t>(std::max(itemCount, 0)));
}

ListChoices ShowAprsLists(const AprsInfo &rec)
{
    const int ssids = static_cast<int>(SsidItems().size());
    const int times = static_cast<int>(TimeItems().size());
    return {ShownIndex(rec.MySsid, ssids), ShownIndex(rec.DestSsid, ssids), ShownIndex(rec.PreCarrier, times),
            ShownIndex(rec.PostDelay, times)};
}

void StoreAprsLists(const ListChoices &shown, AprsInfo &rec)
{
    // Combo positions are stored directly, so the page's lists must hold these items in this
    // order.
    rec.MySsid = static_cast<Integer>(shown.mySsid);
    rec.DestSsid = static_cast<Integer>(shown.destSsid);
    rec.PreCarrier = static_cast<Integer>(shown.preCarrier);
    rec.PostDelay = static_cast<Integer>(shown.postDelay);
}

std::string ShownCall(const FixedText<6> &call) { return call.trimmed(); }

void StoreCall(const std::string &text, FixedText<6> &call) { call = GetTrimStr(text); }

std::string PathSsidText(int ssid)
{
    const std::vector<std::string> items = SsidItems();
    return items[static_cast<std::size_t>(ShownIndex(ssid, static_cast<int>(items.size())))];
}

int PathSsidEditorIndex(int ssid)
{
    const std::vector<std::string> items = PathSsidItems();
    // The range is checked before indexing the 16-item SsidItems. For example, 1 gives "-1", index
    // 0; 2 gives index 1; 0 gives "0", which is no editor item, so -1.
    if (ssid < 0 || ssid > 15)
        return -1;
    auto it = std::find(items.begin(), items.end(), SsidItems()[static_cast<std::size_t>(ssid)]);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int PathSsidOf(const std::string &item)
{
    const std::vector<std::string> items = SsidItems();
    auto it = std::find(items.begin(), items.end(), item);
    // "-2" gives 2; text found in no item gives 0.
    return it == items.end() ? 0 : static_cast<int>(it - items.begin());
}

} // namespace AprsRules
