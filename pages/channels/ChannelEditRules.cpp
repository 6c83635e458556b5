/*
 * Turns a channel record and its context into an EditView: the text, list position and two flags
 * of every control of the channel edit dialog, without touching any widget. The list builders
 * supply each combo's items, byPosition and byText map stored values to items with the first item
 * as fallback, and the code-list functions translate between stored SigCode numbers and item
 * texts. FindChannel maps a zone and row to a record, and MakeView fills the view from that record
 * before applying the GMRS and PMR area rules.
 */
#include "pages/channels/ChannelEditRules.h"

#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "pages/channels/ChannelGridRules.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ChannelEdit {

namespace {

std::vector<std::string> texts(std::span<const Caption> list, int language)
{
    std::vector<std::string> out;
    for (const Caption &c : list)
        out.emplace_back(c(language));
    return out;
}

int positionOf(const std::vector<std::string> &list, const std::string &text)
{
    auto it = std::find(list.begin(), list.end(), text);
    // Returns -1 when no item matches, which byPosition then handles like any unknown position.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// A stored position: itself when the list holds it, else the first item.
ControlState byPosition(const std::vector<std::string> &list, int position)
{
    ControlState s;
    s.index = ListPosition(position, list.size());
    // When ListPosition gives a negative index, the text stays empty.
    if (s.index >= 0)
        s.text = list[static_cast<std::size_t>(s.index)];
    return s;
}

// A text: the item that holds it, else the first item.
ControlState byText(const std::vector<std::string> &list, const std::string &text)
{
    return byPosition(list, positionOf(list, text));
}

// A tone box shows the stored tone's text; one that is not a list item is
// shown as typed text, a code without a text as the first item.
ControlState toneState(const std::vector<std::string> &tones, long code)
{
    const std::string text = ToneCodeToText(3, code);
    if (text.empty())
        return byPosition(tones, 0);
    ControlState s;
    s.text = text;
    // An index of -1 together with a text is how a typed tone value that is not a list item is
    // shown.
    s.index = positionOf(tones, text);
    return s;
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }

} // namespace

std::vector<std::string> BusyLockList(int language) { return texts(StrBusyLockList.all(), language); }

std::vector<std::string> VfoStepList()
{
    return {"2.5", "5.0", "6.25", "8.33", "10", "12.5", "20", "25", "30", "50", "100"};
}

std::vector<std::string> ScrambleList()
{
    return {"Off",  "2.3K", "2.2K", "2.1K", "2.0K",   "1.9K",   "1.8K",
            "1.7K", "1.6K", "1.5K", "3.095K", "2.458K", "Define"};
}

std::vector<std::string> EmergencyList()
{
    std::vector<std::string> out{"None"};
    for (int i = 1; i <= 10; ++i)
        out.push_back(IntToStr(i));
    return out;
}

std::vector<std::string> OptSignalTypes(int language)
{
    return {std::string(StrNone(language)), "DTMF", "2TONE", "5TONE", "MDC", "BIIS"};
}

std::vector<std::string> PttIdChoices(int language) { return texts(StrPttIdList.all(), language); }
std::vector<std::string> PowerChoices(int language) { return ChannelGrid::PowerList(language); }
std::vector<std::string> SpacingChoices(int language) { return ChannelGrid::SpacingList(language); }

std::vector<std::string> SquelchModeNames()
{
    std::vector<std::string> out;
    // Language keys 1784 to 1788 give five names, indexed 0 to 4 like the mode numbers from
    // SquelchModes.
    for (int key = 1784; key <= 1788; ++key)
        out.push_back(GetLangText(key));
    return out;
}

std::vector<std::string> RowList(bool vfoPage)
{
    std::vector<std::string> out;
    // The VFO page has two rows, matching the two VFO rows ChannelNumber accepts.
    const int rows = vfoPage ? 2 : kZoneSize;
    for (int r = 1; r <= rows; ++r)
        out.push_back(IntToStr(r));
    return out;
}

std::optional<CodeList> CodeListOf(int optSignal)
{
    // Types 1 to 4 map to the code list at optSignal - 1; 0 (none) and 5 (BIIS) have no code list.
    if (optSignal >= 1 && optSignal <= 4)
        return static_cast<CodeList>(optSignal - 1);
    return std::nullopt;
}

std::vector<std::string> CodeItems(CodeList list, const SignalRec &signal)
{
    std::vector<std::string> out;
    switch (list) {
    case CodeDtmf:
        // All 16 DTMF memories are listed here, whether or not they hold a code.
        for (int m = 1; m <= 16; ++m)
            out.push_back("M" + IntToStr(m));
        break;
    case CodeTwoTone:
        // 2-tone items are 0-based and 5-tone items 1-based; SigCodeOfItem and ItemOfSigCode undo
        // the same offsets.
        for (int i = 1; i <= 16; ++i)
            if (signal.TwoTone.Entries[i].Empty == 0)
                out.push_back(IntToStr(i - 1));
        break;
    case CodeFiveTone:
        for (int i = 1; i <= 100; ++i)
            if (signal.FiveTone.List[i].InUse == 1)
                out.push_back(IntToStr(i));
        break;
    case CodeMdc:
        for (int i = 1; i <= 5; ++i)
            out.push_back(IntToStr(i));
        break;
    }
    return out;
}

int SigCodeOfItem(CodeList list, const std::string &item)
{
    // DTMF items lose their leading "M" before Val reads them: "M5" gives 4, 5-tone "12" gives 11,
    // and 2-tone "3" gives 3.
    const std::string digits = list == CodeDtmf && !item.empty() ? item.substr(1) : item;
    const int n = static_cast<int>(Val(digits));
    switch (list) {
    case CodeDtmf:
    case CodeFiveTone:
    case CodeMdc: return n - 1;
    case CodeTwoTone: return n;
    }
    return 0;
}

std::string ItemOfSigCode(CodeList list, int sigCode)
{
    switch (list) {
    // Inverse of SigCodeOfItem: DTMF code 4 gives "M5", and 5-tone code 11 gives "12".
    case CodeDtmf: return "M" + IntToStr(sigCode + 1);
    case CodeTwoTone: return IntToStr(sigCode);
    case CodeFiveTone:
    case CodeMdc: return IntToStr(sigCode + 1);
    }
    return {};
}

std::vector<int> SquelchModes(long rxTone, int optSignal)
{
    const bool tone = rxTone != 0;
    // Example: no decode tone with optSignal 1 offers modes {0, 2}, and a decode tone with
    // optSignal 1 offers all five.
    if (optSignal <= 0)
        return tone ? std::vector<int>{0, 1} : std::vector<int>{0};
    return tone ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 2};
}

bool TonePasses(const std::string &text, int language)
{
    if (text == StrNone(language))
        return true;
    // Accepts positive numbers up to 399.9 with at most one decimal: "88.5" passes, "88.55" does
    // not. Otherwise the text must be 'D', three octal digits and 'N' or 'I', such as "D023N".
    if (auto v = ParseNumber(text)) {
        const double tenths = *v * 10;
        const double whole = std::round(tenths);
        return whole > 0 && whole <= 3999 && std::fabs(tenths - whole) < 1e-6;
    }
    return text.size() == 5 && text[0] == 'D' && isOctal(text[1]) && isOctal(text[2]) &&
           isOctal(text[3]) && (text[4] == 'N' || text[4] == 'I');
}

int ChannelNumber(int zone, int row)
{
    // Zone z, row r is channel (z - 1) × kZoneSize + r: with a zone size of 16, zone 2 row 3 gives
    // 19. The VFO zone's rows 1 and 2 follow kChannelCount, and anything else gives 0.
    if (zone >= 1 && zone <= kZoneCount && row >= 1 && row <= kZoneSize)
        return (zone - 1) * kZoneSize + row;
    if (zone == kVfoZone && row >= 1 && row <= 2)
        return kChannelCount + row;
    return 0;
}

const FreDataRecord *FindChannel(int zone, int row)
{
    const int n = ChannelNumber(zone, row);
    if (n == 0)
        return nullptr;
    // A record that is not in use holds no channel; the VFOs always show.
    for (int k = 1; k <= kRecordCount; ++k)
        if (gFreData[k].Number == n)
            return gFreData[k].InUse == 1 || n > kChannelCount ? &gFreData[k] : nullptr;
    return nullptr;
}

namespace {

void showEmpty(EditView &v)
{
    // With no channel, every text is cleared, lists get index -1, checks get 0 and the GMRS lists
    // their first item; the code lists get both flags off.
    v.rx.text.clear();
    v.tx = {{}, -1, false, true};
    v.name = {{}, -1, false, true};
    v.scrambleFreq = {{}, -1, false, true};
    v.gmrs[0].index = v.gmrs[1].index = 0;
    for (ControlState &l : v.lists)
        l = {{}, -1, false, true};
    for (ControlState &c : v.checks)
        c = {{}, 0, false, true};
    for (ControlState &c : v.codes)
        c = {{}, -1, false, false};
}

void showChannel(EditView &v, const FreDataRecord &ch, const ViewContext &ctx)
{
    const int L = ctx.language;
    // Texts are trimmed and passed through CheckFreText; an empty TX field stays an empty text and
    // marks a channel with no TX frequency.
    const std::string rxText = CheckFreText(ch.RxFre.trimmed());
    const bool noTx = ch.TxFre.isEmpty();
    const std::string txText = noTx ? std::string() : CheckFreText(ch.TxFre.trimmed());
    const std::vector<std::string> gmrs = ChannelGrid::GmrsFreqList();

    v.rx.text = rxText;
    v.tx.text = txText;
    v.gmrs[0] = byText(gmrs, rxText);
    // GMRS lists select the item equal to the frequency text, else the first item; with no TX
    // frequency the TX list shows the first item.
    v.gmrs[1] = noTx ? byPosition(gmrs, 0) : byText(gmrs, txText);

    const std::vector<std::string> tones = ChannelGrid::FullToneList(L);
    v.lists[ListDecode] = toneState(tones, ch.RxTone);
    if (noTx)
        v.lists[ListEncode] = {" ", -1, false, true};
    else
        v.lists[ListEncode] = toneState(tones, ch.TxTone);
    v.lists[ListPower] = byPosition(PowerChoices(L), ch.Power);
    v.lists[ListSpacing] = byPosition(SpacingChoices(L), ch.Spacing);
    v.lists[ListScramble] = byPosition(ScrambleList(), ch.Scramble);
    v.lists[ListEmergency] = byPosition(EmergencyList(), ch.Emergency);
    v.lists[ListBusyLock] = byPosition(BusyLockList(L), ch.BusyLock);
    v.lists[ListVfoStep] = byPosition(VfoStepList(), ch.VfoStep);
    v.lists[ListOptSignal] = byPosition(OptSignalTypes(L), ch.OptSignal);

    const std::vector<std::string> names = SquelchModeNames();
    v.squelchModes = SquelchModes(ch.RxTone, ch.OptSignal);
    std::vector<std::string> shown;
    for (int m : v.squelchModes)
        shown.push_back(names[static_cast<std::size_t>(m)]);
    // The squelch box offers only the modes SquelchModes allows, so the stored mode is looked up
    // within that subset: modes {0, 2} with a stored 2 give position 1, and a stored mode that is
    // not offered gives position 0.
    auto at = std::find(v.squelchModes.begin(), v.squelchModes.end(), ch.SquelchMode);
    v.lists[ListSquelch] =
        byPosition(shown, at == v.squelchModes.end() ? 0 : static_cast<int>(at - v.squelchModes.begin()));

    const std::vector<std::string> ptt = PttIdChoices(L);
    v.lists[ListDtmfPttId] = byPosition(ptt, ch.DtmfPttId);
    v.lists[ListFiveTonePttId] = byPosition(ptt, ch.FiveTonePttId);
    // The PTT ID lists are enabled only for option signal 1 (DTMF) and 3 (5TONE) respectively.
    v.lists[ListDtmfPttId].enabled = ch.OptSignal == 1;
    v.lists[ListFiveTonePttId].enabled = ch.OptSignal == 3;

    const Integer checks[kCheckCount] = {ch.ScanAdd, ch.Reverse, ch.TalkAround,
                                         ch.TxDisable, ch.Compander, ch.NR};
    for (int i = 0; i < kCheckCount; ++i)
        v.checks[static_cast<std::size_t>(i)] = {{}, checks[i] != 0 ? 1 : 0, true, true};
    // With no TX frequency the reverse check is reset to 0 and its first flag is turned off.
    if (txText.empty())
        v.checks[CheckReverse] = {{}, 0, false, true};

    v.name.text = ch.Name.trimmed();
    // Records numbered above kChannelCount enable the VFO step list and disable the name and busy
    // lock.
    const bool vfo = ch.Number > kChannelCount;
    v.lists[ListVfoStep].enabled = vfo;
    v.name.enabled = !vfo;
    v.lists[ListBusyLock].enabled = !vfo;
    // Four digits are shown, and the first flag is set only while the scramble list is at
    // kScrambleDefine.
    v.scrambleFreq = {Format(ch.ScrambleFreq, "0000"), -1, ch.Scramble == kScrambleDefine, true};

    // An empty SignalRec lets the code lists be built when the context carries no signal tables.
    static const SignalRec noTables{};
    const SignalRec &signal = ctx.signal ? *ctx.signal : noTables;
    const std::optional<CodeList> shownList = CodeListOf(v.lists[ListOptSignal].index);
    for (int k = 0; k < kCodeListCount; ++k) {
        const auto list = static_cast<CodeList>(k);
        // SigCode[k] belongs to code list k; all four lists are filled, but only the one matching
        // the selected option signal type is made visible.
        ControlState s = byText(CodeItems(list, signal), ItemOfSigCode(list, ch.SigCode[k]));
        s.visible = shownList == list;
        v.codes[static_cast<std::size_t>(k)] = s;
    }
}

} // namespace

EditView MakeView(const FreDataRecord *channel, const ViewContext &ctx)
{
    EditView v;
    v.found = channel != nullptr;
    if (channel)
        showChannel(v, *channel, ctx);
    else
        showEmpty(v);

    // With no channel the number is 0, so the GMRS lists stay enabled and power keeps its state.
    const int number = channel ? channel->Number : 0;
    const bool gmrs = ctx.areaCode == ChannelGrid::kAreaGmrs;
    // In the GMRS area the GMRS lists replace the frequency boxes and are disabled for channels 1
    // to 30; channels 1 to 7 also disable power.
    v.rx.visible = v.tx.visible = !gmrs;
    for (ControlState &g : v.gmrs) {
        g.visible = gmrs;
        g.enabled = !(number >= 1 && number <= 30);
    }
    if (gmrs && number >= 1 && number <= 7)
        v.lists[ListPower].enabled = false;
    // PMR areas disable both frequencies, power and spacing, whatever the channel.
    if (ctx.areaCode == ChannelGrid::kAreaPmrFreenet || ctx.areaCode == ChannelGrid::kAreaPmr) {
        v.rx.enabled = v.tx.enabled = false;
        v.lists[ListPower].enabled = v.lists[ListSpacing].enabled = false;
    }
    return v;
}

} // namespace ChannelEdit
