/*
 * Maps the DTMF settings record to the values the page shows, and back. ShowDtmfData works on a
 * copy: it turns out-of-range fields into values the lists can show and returns list positions,
 * code texts and the padded ID in a Shown. SaveDtmfData turns those back into stored values with
 * the same offsets, stores codes in their E/F form and keeps kill and stun apart from the ID and
 * from each other. RebuildIdCodes and RewriteIdCodes patch those of the first kIdCodeBoxCount code
 * texts that embed the ID or the separator.
 */
#include "pages/signalling/DtmfRules.h"

#include "core/lang/LangText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "pages/signalling/CodeText.h"

#include <algorithm>

namespace DtmfRules {

namespace {

constexpr int kTextOff = 1755;
const std::vector<std::string> kCodeChars{"A", "B", "C", "D", "*", "#"};

std::vector<std::string> Numbers(int from, int to, int step, int factor = 1)
{
    std::vector<std::string> items;
    for (int v = from; v <= to; v += step)
        items.push_back(IntToStr(static_cast<long long>(v) * factor));
    return items;
}

std::vector<std::string> LangTexts(std::initializer_list<int> keys)
{
    std::vector<std::string> items;
    for (int k : keys)
        items.push_back(GetLangText(k));
    return items;
}

bool AllDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value's list index when first <= value <= last, else 0 written back.
int Repaired(Integer &value, int last)
{
    // Resets the field in the copy, so the returned position always lies in 0..last.
    if (value < 0 || value > last)
        value = 0;
    return value;
}

// value - first when inside first..last, else the first item.
int IndexIn(int value, int first, int last)
{
    // PreSendDelay 5 is position 4 of the 1..250 list, shown as "50".
    return ListPosition(value - first, static_cast<std::size_t>(last - first + 1));
}

std::string ShownCode(const FixedText<16> &code, Integer len)
{
    const std::string text = DtmfCodeToText(code.trimmedBytes());
    // Len limits what is shown, clamped to 0..kCodeLength: "12EF" with Len 3 shows "12*".
    const std::size_t n = static_cast<std::size_t>(std::clamp<int>(len, 0, kCodeLength));
    return text.substr(0, std::min(n, text.size()));
}

// A field keeps its bytes when it already holds the text.
template <std::size_t N>
void SetText(FixedText<N> &field, const std::string &text)
{
    if (field.trimmedBytes() != text)
        field = text;
}

template <typename Code>
void StoreCode(const std::string &text, Code &code)
{
    // Len is the length of the typed text; the E/F swap never changes a length.
    code.Len = static_cast<Integer>(text.size());
    SetText(code.Code, DtmfTextToCode(text));
}

void SetIfShown(int index, Integer &field, int offset = 0)
{
    // A position of -1, meaning no item, leaves the stored field unchanged.
    if (index >= 0)
        field = static_cast<Integer>(index + offset);
}

} // namespace

std::vector<std::string> ListItems(int list)
{
    switch (list) {
    case ListMemory: {
        std::vector<std::string> items;
        for (int i = 1; i <= kMemoryCount; ++i)
            items.push_back("M" + IntToStr(i));
        return items;
    }
    case ListAni:
        return LangTexts({kTextOff, 1756});
    case ListSendTime: {
        std::vector<std::string> items{"50", "100", "200", "300", "500"};
        for (auto &item : items)
            item += GetLangText(1780);
        return items;
    }
    case ListPttIdMode:
        return LangTexts({kTextOff, 1765, 1766, 1767});
    case ListSeparator:
        // Separator positions 0..5 stand for stored values 10..15. The group code list has off in
        // front, so its positions 1..6 stand for 10..15 and position 0 stands for 255.
        return kCodeChars;
    case ListGroupCode: {
        std::vector<std::string> items{GetLangText(kTextOff)};
        items.insert(items.end(), kCodeChars.begin(), kCodeChars.end());
        return items;
    }
    case ListDecodeResponse:
        return LangTexts({1650, 1651, 1653});
    case ListFirstDigitDelay:
        return Numbers(0, 250, 1, 10);
    case ListPreSendDelay:
    case ListPostSendDelay:
        return Numbers(1, 250, 1, 10);
    case ListResetTime:
        return Numbers(10, 25, 1);
    case ListPauseTime: {
        // Off, then "10" to "75" in steps of 5: position p is stored as p + 1 and shown as 5 x (p
        // + 1).
        std::vector<std::string> items{GetLangText(kTextOff)};
        for (auto &n : Numbers(10, 75, 5))
            items.push_back(n);
        return items;
    }
    default:
        return {};
    }
}

std::vector<std::string> PauseTimeItems()
{
    // This list also holds "5", so here position p stands for 5 x p.
    std::vector<std::string> items{GetLangText(kTextOff)};
    for (auto &n : Numbers(5, 75, 5))
        items.push_back(n);
    return items;
}

std::string PadId(std::string id)
{
    // Left-pads with zeros; an ID that is already kIdLength characters or longer is unchanged.
    while (id.size() < static_cast<std::size_t>(kIdLength))
        id.insert(id.begin(), '0');
    return id;
}

// Pairs each list index with the Shown member that holds its position.
const std::array<ShownList, 11> kShownLists{{
    {ListAni, &Shown::ani},
    {ListSendTime, &Shown::sendTime},
    {ListPttIdMode, &Shown::pttIdMode},
    {ListSeparator, &Shown::separator},
    {ListGroupCode, &Shown::groupCode},
    {ListDecodeResponse, &Shown::decodeResponse},
    {ListFirstDigitDelay, &Shown::firstDigitDelay},
    {ListPreSendDelay, &Shown::preSendDelay},
    {ListResetTime, &Shown::resetTime},
    {ListPostSendDelay, &Shown::postSendDelay},
    {ListPauseTime, &Shown::pauseTime},
}};

Shown ShowDtmfData(const DtmfSettings &stored)
{
    // Shown repaired; the record keeps its bytes until the page stores.
    DtmfSettings rec = stored;
    Shown s;
    s.ani = Repaired(rec.Ani, 1);
    s.sendTime = Repaired(rec.SendTime, 4);
    s.pttIdMode = Repaired(rec.PttIdMode, 3);

    const std::string id = rec.Id.trimmedBytes();
    // An empty ID, or one with any non-digit, shows as all zeros.
    s.id = AllDigits(id) ? PadId(id) : std::string(kIdLength, '0');
    SetText(rec.Id, s.id);

    // A separator outside 10..15 shows as 14, which is position 4, "*".
    if (rec.Separator < 10 || rec.Separator > 15)
        rec.Separator = 14;
    s.separator = rec.Separator - 10;
    // 255 is "none" and stays; any other value outside the list becomes none.
    if ((rec.GroupCode < 10 || rec.GroupCode > 15) && rec.GroupCode != 255)
        rec.GroupCode = 255;
    // Stored 10 ("A") is position 1, because position 0 is off.
    s.groupCode = rec.GroupCode == 255 ? 0 : rec.GroupCode - 9;

    s.codes[kBotBox] = ShownCode(rec.Bot.Code, rec.Bot.Len);
    s.codes[kEotBox] = ShownCode(rec.Eot.Code, rec.Eot.Len);
    s.codes[kKillBox] = ShownCode(rec.Kill.Code, rec.Kill.Len);
    s.codes[kStunBox] = ShownCode(rec.Stun.Code, rec.Stun.Len);
    for (int i = 0; i < kMemoryCount; ++i)
        s.codes[i] = ShownCode(rec.Codes[i].Code, rec.Codes[i].Len);

    s.decodeResponse = Repaired(rec.DecodeResponse, 2);
    s.firstDigitDelay = Repaired(rec.FirstDigitDelay, 250);
    // These three lists start above 0, so a position is the value minus the first value: ResetTime
    // 12 is position 2.
    s.preSendDelay = IndexIn(rec.PreSendDelay, 1, 250);
    s.resetTime = IndexIn(rec.ResetTime, 10, 25);
    s.postSendDelay = IndexIn(rec.PostSendDelay, 1, 250);
    // Pause time k stands for 5 x k, off outside 0..15; the visible list
    // has no 5, which is shown as no item and kept.
    if (rec.PauseTime >= 2 && rec.PauseTime <= 15)
        s.pauseTime = rec.PauseTime - 1;
    else
        s.pauseTime = rec.PauseTime == 1 ? -1 : 0;

    if (rec.SideTone < 0 || rec.SideTone > 1)
        rec.SideTone = 0;
    s.sideTone = rec.SideTone == 1;
    return s;
}

void SaveDtmfData(const Shown &s, DtmfSettings &rec)
{
    // Each position goes back with the offset that ShowDtmfData took off, and -1 keeps the stored
    // field.
    SetIfShown(s.ani, rec.Ani);
    SetIfShown(s.sendTime, rec.SendTime);
    SetIfShown(s.pttIdMode, rec.PttIdMode);
    SetText(rec.Id, PadId(s.id));
    SetIfShown(s.separator, rec.Separator, 10);
    // Off, position 0, is stored as 255; position 3 ("C") is stored as 12.
    if (s.groupCode == 0)
        rec.GroupCode = 255;
    else
        SetIfShown(s.groupCode, rec.GroupCode, 9);
    SetIfShown(s.decodeResponse, rec.DecodeResponse);
    SetIfShown(s.firstDigitDelay, rec.FirstDigitDelay);
    SetIfShown(s.preSendDelay, rec.PreSendDelay, 1);
    SetIfShown(s.resetTime, rec.ResetTime, 10);
    SetIfShown(s.postSendDelay, rec.PostSendDelay, 1);
    // Position 0 is off and stores 0; any other position p stores p + 1.
    if (s.pauseTime == 0)
        rec.PauseTime = 0;
    else
        SetIfShown(s.pauseTime, rec.PauseTime, 1);
    rec.SideTone = s.sideTone ? 1 : 0;

    StoreCode(s.codes[kBotBox], rec.Bot);
    StoreCode(s.codes[kEotBox], rec.Eot);
    StoreCode(s.codes[kKillBox], rec.Kill);
    StoreCode(s.codes[kStunBox], rec.Stun);
    // Kill and stun are compared in their stored E/F form after StoreCode. Their Len stays correct
    // because MakeCodeDiffer replaces only the last character and never changes a length.
    std::string kill = rec.Kill.Code.trimmedBytes();
    std::string stun = rec.Stun.Code.trimmedBytes();
    MakeKillStunDiffer(rec.Id.trimmedBytes(), kill, stun);
    SetText(rec.Kill.Code, kill);
    SetText(rec.Stun.Code, stun);

    for (int i = 0; i < kMemoryCount; ++i) {
        StoreCode(s.codes[i], rec.Codes[i]);
        // A memory whose text is only blanks counts as unused.
        rec.Codes[i].Used = GetTrimStr(s.codes[i]).empty() ? 0 : 1;
    }
}

bool KillEqualsStun(const std::string &kill, const std::string &stun)
{
    const std::string k = GetTrimStr(kill);
    // An empty kill code never counts as equal to the stun code.
    return !k.empty() && k == GetTrimStr(stun);
}

void RebuildIdCodes(std::array<std::string, kCodeBoxCount> &codes, const std::string &separator,
                    const std::string &id)
{
    for (int i = 0; i < kIdCodeBoxCount; ++i) {
        std::string &s = codes[i];
        // A 7-character code of three digits, a non-digit, then the ID gets the new separator in
        // fourth place. With ID "123" and separator "#", "001*123" becomes "001#123" and "*123"
        // becomes "#123".
        if (s.size() == 7 && AllDigits(s.substr(0, 3)) && AllDigits(s.substr(4, 3)) &&
            !AllDigits(s.substr(3, 1)) && s.substr(4, 3) == id)
            s = s.substr(0, 3) + separator + s.substr(4, 3);
        else if (s.size() == 4 && AllDigits(s.substr(1, 3)) && s.substr(1, 3) == id &&
                 !AllDigits(s.substr(0, 1)))
            s = separator + s.substr(1, 3);
    }
}

void RewriteIdCodes(std::array<std::string, kCodeBoxCount> &codes, const std::string &separator,
                    const std::string &id)
{
    for (int i = 0; i < kIdCodeBoxCount; ++i) {
        std::string &s = codes[i];
        // Codes that use the given separator get the new ID: with separator "#" and ID "456",
        // "001#123" becomes "001#456" and "#123" becomes "#456".
        if (s.size() == 7 && AllDigits(s.substr(0, 3)) && AllDigits(s.substr(4, 3)) &&
            s.substr(3, 1) == separator)
            s = s.substr(0, 4) + id;
        else if (s.size() == 4 && AllDigits(s.substr(1, 3)) && s.substr(0, 1) == separator)
            s = s.substr(0, 1) + id;
    }
}

} // namespace DtmfRules
