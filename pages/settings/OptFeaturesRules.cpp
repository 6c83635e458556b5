/*
 * Drives the optional features page from a table of 43 ListSpec entries indexed by list number.
 * Each entry ties a list to one OptFeatures field and gives its fixed items, its numeric range and
 * a Kind. ListItems builds a list's items from the entry. ShownIndex turns the field into a
 * position, and StoreChoice turns a chosen item back into the field. The three text boxes are
 * handled apart, by box number.
 */
#include "pages/settings/OptFeaturesRules.h"

#include "core/lang/LangText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>
#include <array>
#include <optional>

namespace OptRules {
namespace {

enum class Kind {
    Position,    // the item's position
    Zone,        // the zone number chosen, minus 1
    VoxDelay,    // the chosen number of seconds times 10
    Backlight,   // 0 for the first item, else the chosen number
    NoaaChannel, // position; sets or clears the NOAA switch
};

// Numbers from..to (step) after the fixed items.
struct Range {
    int from = 0;
    // With to below from by default, the number loop in ListItems adds nothing.
    int to = -1;
    int step = 1;
};

struct ListSpec {
    Integer OptFeatures::*field;
    std::vector<std::string> fixed; // "#5503" is language text 5503
    Range numbers{};
    Kind kind = Kind::Position;
    bool hidden = false;
};

using O = OptFeatures;

const std::vector<std::string> kOffOn{"#5503", "#5504"};

// The table is built once on first use, and its index is the list number. Two entries edit
// WeatherAlertOn: list 28, which is hidden, and list 39. VoxDelay's range 10 to 100 in steps of 5
// gives "1.0", "1.5" … "10.0".
const std::array<ListSpec, kListCount> &Specs()
{
    static const std::array<ListSpec, kListCount> specs{{
        {&O::WorkModeA, {"VFO", "MR"}},
        {&O::WorkModeB, {"VFO", "MR"}},
        {&O::ZoneA, {}, {}, Kind::Zone},
        {&O::ZoneB, {}, {}, Kind::Zone},
        {&O::DisplayModeA, {"#5500", "#5501", "#5502"}},
        {&O::DisplayModeB, {"#5500", "#5501", "#5502"}},
        {&O::VoxOn, kOffOn},
        {&O::VoxLevel, {}, {1, 9}},
        {&O::VoxDelay, {}, {10, 100, 5}, Kind::VoxDelay},
        {&O::DualWatch, {"#5505", "#5506", "#5507"}},
        {&O::MainBand, {"A", "B"}},
        {&O::Squelch, {"#5503"}, {1, 9}},
        {&O::BacklightTime, {"#5508"}, {5, 30}, Kind::Backlight},
        {&O::BacklightLevel, {}, {1, 5}},
        {&O::AutoPowerOff, {"#5503", "30", "60", "120", "240", "480"}},
        {&O::PowerSave, {"#5503", "1:1", "1:2", "1:4"}},
        {&O::PowerSaveDelay, {}, {5, 25, 5}},
        {&O::LoneWorkerOn, kOffOn},
        {&O::LoneWorkerResponse, {}, {0, 255}},
        {&O::LoneWorkerPreAlert, {}, {0, 255}},
        {&O::TotTime, {"#5503"}, {15, 210, 15}},
        {&O::TotPreAlert, {"#5503"}, {1, 10}},
        {&O::GpsOn, kOffOn},
        {&O::GpsTimeZone, {}, {-12, 12}},
        {&O::GpsId, {}, {1, 80}, Kind::Position, true},
        {&O::AprsOn, kOffOn},
        {&O::RemoteControl, {"#5509", "#5510"}, {}, Kind::Position, true},
        {&O::Tone1750, {"1000Hz", "1450Hz", "1750Hz", "2100Hz"}},
        {&O::WeatherAlertOn, kOffOn, {}, Kind::Position, true},
        {&O::ManDown, kOffOn, {}, Kind::Position, true},
        {&O::VoicePrompt, {"#5503", "#5511", "#5512"}},
        {&O::BusyLockout, kOffOn, {}, Kind::Position, true},
        {&O::KeyLock, kOffOn, {}, Kind::Position, true},
        {&O::AutoKeyLock, kOffOn},
        {&O::Beep, kOffOn},
        {&O::EndTone, {"#5503", "#5513", "#5514", "#5515"}},
        {&O::Language, {"#5512", "#5511"}},
        {&O::PowerOnDisplay, {"#5516", "#5517", "#5518"}},
        {&O::TailElimination, {"#5503", "55Hz", "120 Degrees", "180 Degrees", "240 Degrees"}},
        {&O::WeatherAlertOn, kOffOn},
        {&O::NoaaChannel, {"Off"}, {1, 10}, Kind::NoaaChannel},
        {&O::DisplayDirection, {"#5519", "#5520"}},
        {&O::FmOn, kOffOn, {}, Kind::Position, true},
    }};
    return specs;
}

const ListSpec *Spec(int list)
{
    // An unknown list gets nullptr, which every public function here turns into no items, -1 or no
    // change.
    return list >= 0 && list < kListCount ? &Specs()[static_cast<std::size_t>(list)] : nullptr;
}

std::string Tenths(int tenths)
{
    // For example, 15 becomes "1.5".
    return Format(tenths / 10.0, "0.0");
}

int IndexOf(const std::vector<std::string> &items, const std::string &text)
{
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The item at index, the first item when index is outside, -1 when empty.
int Clamped(const std::vector<std::string> &items, int index)
{
    return ListPosition(index, items.size());
}

} // namespace

bool ListHidden(int list)
{
    const ListSpec *spec = Spec(list);
    // Unlike ScanRules, an unknown list here is not counted as hidden.
    return spec && spec->hidden;
}

// Only box 1, the programming password, is hidden.
bool TextHidden(int box) { return box == 1; }

// Label i has key 5401 + i, so label 43, the first text box, uses 5444.
int LabelKey(int label) { return 5401 + label; }

std::vector<std::string> ListItems(int list, const VbArray<ZoneRec, 0, 9> &zones)
{
    std::vector<std::string> items;
    const ListSpec *spec = Spec(list);
    if (!spec)
        return items;
    if (spec->kind == Kind::Zone) {
        // Only used zones appear, so positions are not zone numbers. With zones 1 and 3 used, the
        // items are "1" and "3".
        for (int z = 0; z <= 9; ++z)
            if (zones[z].Used > 0)
                items.push_back(IntToStr(z + 1));
        return items;
    }
    for (const std::string &f : spec->fixed)
        items.push_back(f.starts_with('#') ? GetLangText(std::stoi(f.substr(1))) : f);
    for (int n = spec->numbers.from; n <= spec->numbers.to; n += spec->numbers.step)
        items.push_back(spec->kind == Kind::VoxDelay ? Tenths(n) : IntToStr(n));
    return items;
}

int ShownIndex(int list, const OptFeatures &opt, const std::vector<std::string> &items)
{
    const ListSpec *spec = Spec(list);
    if (!spec)
        return -1;
    const int value = opt.*(spec->field);
    switch (spec->kind) {
    case Kind::Zone:
        // A zone is found by its number text. If the zone is not in the list, IndexOf gives -1 and
        // Clamped picks the first item.
        return Clamped(items, IndexOf(items, IntToStr(value + 1)));
    case Kind::VoxDelay:
        return Clamped(items, IndexOf(items, Tenths(value)));
    case Kind::Backlight:
        // Backlight 0 shows the first item. Any other value is looked up by text: 10 is position
        // 6, after the fixed item and 5 to 9.
        return Clamped(items, value == 0 ? 0 : IndexOf(items, IntToStr(value)));
    case Kind::Position:
    case Kind::NoaaChannel:
        break;
    }
    // Position and NoaaChannel use the stored value itself as the position.
    return Clamped(items, value);
}

void StoreChoice(int list, int index, const std::string &text, OptFeatures &opt)
{
    const ListSpec *spec = Spec(list);
    // An index below 0, meaning no selection, stores nothing.
    if (!spec || index < 0)
        return;
    Integer &field = opt.*(spec->field);
    // The item text is parsed only for the kinds that store a number derived from it.
    const std::optional<double> number = ParseNumber(text);
    switch (spec->kind) {
    case Kind::Position:
        field = static_cast<Integer>(index);
        break;
    case Kind::Zone:
        if (number)
            field = static_cast<Integer>(VbRound(*number) - 1);
        break;
    case Kind::VoxDelay:
        if (number)
            field = static_cast<Integer>(VbRound(*number * 10));
        break;
    case Kind::Backlight:
        if (index == 0)
            field = 0;
        else if (number)
            field = static_cast<Integer>(VbRound(*number));
        break;
    case Kind::NoaaChannel:
        field = static_cast<Integer>(index);
        // Picking a channel sets NoaaChannelSet. Picking the first item, "Off", clears it and
        // turns WeatherAlertOn off as well.
        if (index > 0) {
            opt.NoaaChannelSet = 1;
        } else {
            opt.NoaaChannelSet = 0;
            opt.WeatherAlertOn = 0;
        }
        break;
    }
}

bool ListEnabled(int list, const OptFeatures &opt)
{
    // Lists 7 and 8 follow the VOX switch, 18 and 19 the lone worker switch, and 24 and 25 the GPS
    // switch. List 39, weather alert, needs a NOAA channel.
    switch (list) {
    case 7:
    case 8:
        return opt.VoxOn == 1;
    case 18:
    case 19:
        return opt.LoneWorkerOn == 1;
    case 24:
    case 25:
        return opt.GpsOn == 1;
    case 39:
        return opt.NoaaChannel > 0;
    default:
        return true;
    }
}

int TextLength(int box) { return box == 2 ? 16 : 8; }

std::string ShownText(int box, const OptFeatures &opt)
{
    switch (box) {
    case 0:
        return opt.PowerOnPassword.trimmed();
    case 1:
        return opt.ProgramPassword.trimmed();
    case 2:
        return opt.PowerOnText.trimmed();
    default:
        return {};
    }
}

void StoreText(int box, const std::string &text, OptFeatures &opt)
{
    // Every box is stored from the trimmed text; a box number outside 0 to 2 stores nothing.
    const std::string t = GetTrimStr(text);
    switch (box) {
    case 0:
        opt.PowerOnPassword = t;
        break;
    case 1:
        opt.ProgramPassword = t;
        break;
    case 2:
        opt.PowerOnText = t;
        break;
    default:
        break;
    }
}

} // namespace OptRules
