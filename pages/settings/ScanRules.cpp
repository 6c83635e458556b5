/*
 * Describes the scan lists shown on the page without using windows. kLists ties each Combo1 slot
 * number to a ScanInfo field and an item set. Its order is the order the page shows and stores the
 * lists in. Every list stores the position of the chosen item. The two frequency limits go through
 * the frequency helpers as text.
 */
#include "pages/settings/ScanRules.h"

#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>

namespace ScanRules {
namespace {

enum class Items { Modes, LookBack, Tenths50, OffOn, ReturnChannel, Channels, Range, DcsTypes };

struct ListSpec {
    int list;
    Integer ScanInfo::*field;
    Items items;
    bool hidden;
};

// In the order the page shows the record.
constexpr ListSpec kLists[] = {
    {0, &ScanInfo::ReturnChannelType, Items::ReturnChannel, false},
    {23, &ScanInfo::ScanMode, Items::Modes, false},
    {2, &ScanInfo::LookBackTime, Items::LookBack, false},
    {5, &ScanInfo::DropoutDelay, Items::Tenths50, false},
    {6, &ScanInfo::TxDwellTime, Items::Tenths50, false},
    {4, &ScanInfo::ScanRange, Items::Range, false},
    {3, &ScanInfo::StartChannel, Items::Channels, true},
    {14, &ScanInfo::EndChannel, Items::Channels, true},
    {13, &ScanInfo::DcsScanType, Items::DcsTypes, true},
    {7, &ScanInfo::PriorityChannel, Items::Channels, false},
    {22, &ScanInfo::PriorityScan, Items::OffOn, false},
};

const ListSpec *Spec(int list)
{
    // Lists are found by slot number, not by position in kLists.
    for (const ListSpec &s : kLists)
        if (s.list == list)
            return &s;
    return nullptr;
}

template <std::size_t N>
std::vector<std::string> Captions(const CaptionList<N> &list)
{
    std::vector<std::string> items;
    // Caption lists are read from 1 to count.
    for (int i = 1; i <= list.count; ++i)
        items.emplace_back(list.cur(i));
    return items;
}

// n x 0.1 formatted "0.0" for n = from..to.
std::vector<std::string> Tenths(int from, int to)
{
    std::vector<std::string> items;
    for (int n = from; n <= to; ++n)
        items.push_back(IntToStr(n / 10) + "." + IntToStr(n % 10));
    return items;
}

} // namespace

const std::vector<int> &ShowOrder()
{
    static const std::vector<int> order = [] {
        std::vector<int> o;
        for (const ListSpec &s : kLists)
            o.push_back(s.list);
        return o;
    }();
    return order;
}

bool ListHidden(int list)
{
    const ListSpec *spec = Spec(list);
    // An unknown list counts as hidden.
    return !spec || spec->hidden;
}

std::vector<std::string> ListItems(int list)
{
    const ListSpec *spec = Spec(list);
    if (!spec)
        return {};
    switch (spec->items) {
    case Items::Modes:
        return Captions(StrScanModeList);
    case Items::LookBack:
        // LookBack has 46 items from "0.5" to "5.0"; Tenths50 has 50 items from "0.1" to "5.0".
        return Tenths(5, 50);
    case Items::Tenths50:
        return Tenths(1, 50);
    case Items::OffOn:
        return Captions(StrOffOnList);
    case Items::ReturnChannel:
        return Captions(StrReturnChannelList);
    case Items::Channels: {
        std::vector<std::string> items;
        for (int n = 1; n <= 64; ++n)
            items.push_back(IntToStr(n));
        return items;
    }
    case Items::Range:
        return Captions(StrScanRangeList);
    case Items::DcsTypes:
        return Captions(StrDcsScanTypeList);
    }
    return {};
}

int ShownIndex(int list, const ScanInfo &scan, int itemCount)
{
    const ListSpec *spec = Spec(list);
    if (!spec || itemCount <= 0)
        return -1;
    // The stored value is the position itself, kept within the item count. LookBackTime 3 shows
    // "0.8".
    return ListPosition(scan.*(spec->field), static_cast<std::size_t>(itemCount));
}

void StoreChoice(int list, int index, const std::string &text, ScanInfo &scan)
{
    const ListSpec *spec = Spec(list);
    if (!spec || index < 0)
        return;
    // A priority channel whose item text is not a number is stored as 0.
    if (spec->field == &ScanInfo::PriorityChannel && !IsNumeric(text))
        index = 0;
    scan.*(spec->field) = static_cast<Integer>(index);
}

std::string ShownFreq(const FixedText<8> &limit)
{
    // The shown text is the trimmed stored text passed through CheckFreText.
    return CheckFreText(limit.trimmed());
}

std::string StoreFreq(const std::string &typed, FixedText<8> &limit)
{
    // The typed text is trimmed and adjusted. Its first 8 characters go into the limit, and the
    // whole adjusted text is returned for the box to show.
    const std::string r = AdjustFreData(GetTrimStr(typed), 0, 1);
    limit = r.substr(0, 8);
    return r;
}

} // namespace ScanRules
