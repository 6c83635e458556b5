/*
 * Implements the batch channel setup over integer frequency units. MHz values and kHz steps both
 * become counts of 10 Hz, so raster snapping and stepping are exact integer sums. The input rules
 * clamp or default the texts of the boxes, and the list functions build combo items from fixed
 * strings, language texts or the signal tables. ApplyBatch resolves the range, optionally deletes
 * the in-use channels outside it, converts the start and step texts once into a Run, writes each
 * record of the range in order, and only then recounts the zones.
 */
#include "pages/channels/BatchRules.h"

#include "core/document/Channels.h"
#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"

#include <algorithm>
#include <cmath>

namespace Batch {

namespace {

constexpr long long kUnitsPerMHz = 100000; // 10 Hz units
constexpr long long kUnitsPerKHz = 100;

// Example: 145.5 MHz gives 14550000 units; VbRoundToInt decides how halves round.
long long toUnits(double value, long long perUnit) { return VbRoundToInt(value * static_cast<double>(perUnit)); }

// Text that does not parse counts as 0, so such a box yields a zero frequency or step.
double number(std::string_view text) { return ParseNumber(text).value_or(0.0); }

// The raster rule: a count on neither the 2.5 nor the 6.25 kHz raster
// (counted from origin) moves to the 2.5 kHz point towards the origin.
long long raster(long long n, long long origin)
{
    const long long d = n - origin;
    // 250 units is 2.5 kHz and 625 units is 6.25 kHz. Example from origin 0: 14550100 leaves 100
    // in both divisions and moves to 14550000, while 14550625 divides by 625 and stays. For a
    // count below the origin r is negative, so the move is upwards, still towards the origin.
    const long long r = d % 250;
    return r == 0 || d % 625 == 0 ? n : n - r;
}

// Non-negative remainder: the list and number wraps.
long long wrap(long long value, long long size) { return ((value % size) + size) % size; }

std::string freqText(double mhz) { return Format(mhz, "000.00000"); }

std::vector<std::string> langItems(std::initializer_list<int> keys)
{
    std::vector<std::string> out;
    for (int k : keys)
        out.push_back(GetLangText(k));
    return out;
}

// A stepped value: start + k x step (Up) or start - k x step (Down).
long long stepped(long long start, long long step, Direction dir, long long k)
{
    return dir == Down ? start - step * k : start + step * k;
}

// The first n characters of a UTF-8 text.
std::string firstChars(const std::string &utf8, std::size_t n)
{
    std::size_t i = 0, chars = 0;
    // The lead byte's high bits give the sequence length: 0xxxxxxx is one byte, 110xxxxx two,
    // 1110xxxx three, and anything else four.
    while (i < utf8.size() && chars < n) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        i += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        ++chars;
    }
    // The min keeps a sequence cut off at the end of the text from reaching past its size.
    return utf8.substr(0, std::min(i, utf8.size()));
}

std::size_t charCount(const std::string &utf8)
{
    // Counts each byte that is not a continuation byte (10xxxxxx), one per character: "Ünit" has 5
    // bytes and 4 characters.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

// ---- Raster and default texts ----

std::string DefaultData(std::string_view text, std::string_view def)
{
    // Any text that IsNumeric rejects is replaced by def.
    return std::string(IsNumeric(text) ? text : def);
}

double StepDataFre(double mhz, bool rx)
{
    const double *mins = rx ? gRxFreMin : gTxFreMin;
    const double *maxs = rx ? gRxFreMax : gTxFreMax;
    // Of the four bands, the last one that contains mhz wins; when none contains it, the raster is
    // counted from band 0's lower limit.
    int entry = 0;
    for (int k = 0; k < 4; ++k)
        if (mins[k] <= mhz && mhz <= maxs[k])
            entry = k;
    // Example: with a band starting at 136.0 MHz, 145.5031 MHz is 950310 units above the origin,
    // leaving 60 over 2.5 kHz and 310 over 6.25 kHz, so the result is 145.5025.
    const long long n = raster(toUnits(mhz, kUnitsPerMHz), toUnits(mins[entry], kUnitsPerMHz));
    return static_cast<double>(n) / kUnitsPerMHz;
}

std::string StepDataFree(std::string_view mhz)
{
    // The raster here is counted from 0 rather than from a band limit.
    const long long n = raster(toUnits(number(mhz), kUnitsPerMHz), 0);
    return Format(static_cast<double>(n) / kUnitsPerMHz, "0.00000");
}

std::string StepData(std::string_view khz)
{
    // Example: "7" is 700 units, which is on neither raster, so it moves down 200 units to 5 kHz;
    // "6.25" stays as it is.
    const long long n = raster(toUnits(number(khz), kUnitsPerKHz), 0);
    return DoubleToStr(static_cast<double>(n) / kUnitsPerKHz);
}

// ---- Input rules ----

std::string RangeRule(std::string_view text)
{
    const auto v = ParseNumber(text);
    // Text that does not parse, or any value below 1, gives "1"; a value above kChannelCount gives
    // kChannelCount; otherwise the fraction is cut off, so "12.9" gives "12".
    if (!v || *v < 1)
        return "1";
    if (*v > kChannelCount)
        return IntToStr(kChannelCount);
    return IntToStr(static_cast<long long>(*v));
}

std::string StepLimit(std::string_view text)
{
    const auto v = ParseNumber(text);
    // Text at or below 1000, or text that does not parse, is returned unchanged.
    return v && *v > 1000 ? "1000" : std::string(text);
}

double BandCheck(double mhz, bool rx)
{
    const double *mins = rx ? gRxFreMin : gTxFreMin;
    const double *maxs = rx ? gRxFreMax : gTxFreMax;
    // A band whose maximum is 0 matches nothing; a value outside every band with a maximum becomes
    // band 0's lower limit.
    for (int k = 0; k < 4; ++k)
        if (maxs[k] > 0 && mins[k] <= mhz && mhz <= maxs[k])
            return mhz;
    return mins[0];
}

std::string StartFrequencyRule(std::string_view text)
{
    const auto v = ParseNumber(text);
    // Text that does not parse becomes RX band 0's lower limit; the result is always rastered
    // against the RX bands.
    const double checked = v ? BandCheck(*v, true) : gRxFreMin[0];
    return Format(StepDataFre(checked, true), "0.00000");
}

std::string NumberStepRule(std::string_view text, std::string_view startNumber)
{
    std::string r = DefaultData(text, "0");
    // The step text is cut to the start text's length in bytes, so the step has no more digits
    // than the start: start "001" and step "1234" give "123".
    if (r.size() > startNumber.size())
        r.resize(startNumber.size());
    return r;
}

// ---- Lists ----

std::vector<std::string> StepItems()
{
    return {"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"};
}
std::vector<std::string> SpacingItems() { return {"12.5KHz", "25KHz"}; }
std::vector<std::string> PowerItems() { return langItems({4074, 4073, 4072}); }
std::vector<std::string> OptSignalItems()
{
    std::vector<std::string> out = langItems({4070});
    out.push_back("DTMF");
    return out;
}
std::vector<std::string> SquelchItems() { return langItems({4075, 4076}); }
std::vector<std::string> PttIdItems() { return langItems({4071, 4080, 4081, 4082}); }
std::vector<std::string> ScramblerItems() { return langItems({4071, 4083}); }
std::vector<std::string> BusyLockItems() { return langItems({4071, 4084, 4085}); }

std::vector<std::string> DtmfCodeItems(const SignalRec &signal)
{
    std::vector<std::string> out;
    // Only memories with a non-empty code are listed, by 1-based memory number, so an item's list
    // position need not match its memory.
    for (int k = 0; k <= 15; ++k)
        if (signal.Dtmf.Codes[k].Len > 0)
            out.push_back("M" + IntToStr(k + 1));
    return out;
}

std::vector<std::string> TwoToneCodeItems(const SignalRec &signal)
{
    std::vector<std::string> out;
    // Entries are stored at indexes 1 to 16 and listed by their 0-based number.
    for (int e = 1; e <= 16; ++e)
        if (signal.TwoTone.Entries[e].Empty == 0)
            out.push_back(IntToStr(e - 1));
    return out;
}

std::vector<std::string> FiveToneCodeItems(const SignalRec &signal)
{
    std::vector<std::string> out;
    // Entries are stored at indexes 1 to 100; only those with InUse equal to 1 are listed, by
    // 0-based number.
    for (int e = 1; e <= 100; ++e)
        if (signal.FiveTone.List[e].InUse == 1)
            out.push_back(IntToStr(e - 1));
    return out;
}

// ---- Apply ----

std::pair<int, int> RangeOf(const BatchInput &in)
{
    // All channels covers every record, including records numbered above kChannelCount. A typed
    // range goes through RangeRule, so it is clamped to 1..kChannelCount and put in order: "50" to
    // "10" gives 10..50.
    if (in.allChannels)
        return {1, kRecordCount};
    int first = static_cast<int>(Val(RangeRule(in.first)));
    int last = static_cast<int>(Val(RangeRule(in.last)));
    if (first > last)
        std::swap(first, last);
    return {first, last};
}

namespace {

// One batch pass: the input and the random source by reference, plus the RX and TX starts and
// steps converted to units once. channel(i, k) writes record i as step k of the range.
struct Run {
    const BatchInput &in;
    const RandomSource &random;
    long long rxStart, rxStep, txStart, txStep;

    bool on(Flag f) const { return in.flags[static_cast<std::size_t>(f)] != 0; }

    std::string frequency(long long start, long long step, Direction dir, long long k, bool rx) const
    {
        // Each stepped value is band-checked on its own, so a step that leaves every band gives
        // band 0's lower limit; no raster is applied here.
        const double mhz = static_cast<double>(stepped(start, step, dir, k)) / kUnitsPerMHz;
        return freqText(BandCheck(mhz, rx));
    }

    // A tone of the list: random, or stepped from the start position.
    long toneCode(int start, const Stepped &s, bool isRandom, long long k) const
    {
        // Callers call this only with a non-empty tone list, since n - 1 must be a valid index.
        const auto n = static_cast<long long>(in.tones.size());
        long long index;
        if (isRandom) {
            // floor(n × random()) picks a list position; the clamp keeps a result of 1.0 or more,
            // or below 0, inside the list.
            index = std::clamp(static_cast<long long>(std::floor(static_cast<double>(n) * random())), 0LL, n - 1);
        } else {
            const long long step = GetIntFromStr(s.step, 0);
            // Example with 5 tones, start 3, step 2, Up, k = 2: 3 + 4 = 7, which wraps to position
            // 2.
            index = wrap(stepped(start, step, s.direction, k), n);
        }
        return ToneTextToCode(in.tones[static_cast<std::size_t>(index)]);
    }

    std::string numberedName(long long k) const
    {
        const std::string &startText = in.nameNumber.start;
        // The number takes as many digits as the start text has characters, up to
        // kNameNumberLimit, and the name prefix fills the remaining room. Example: start "001",
        // step 5, name "ABCDEFGHIJ" and k = 2 give the prefix "ABCDE" and 1 + 10 = 11, wrapped at
        // 1000, so the name is "ABCDE011". With a start of 8 characters or more the prefix is
        // empty; with an empty start the name is only the first 8 characters.
        const std::size_t w = std::min<std::size_t>(charCount(startText), kNameNumberLimit);
        const std::size_t room = kNameNumberLimit - w;
        const std::string prefix = room == 0 ? std::string() : firstChars(in.name, room);
        long long limit = 1;
        for (std::size_t i = 0; i < w; ++i)
            limit *= 10;
        const long long start = VbRoundToInt(number(startText));
        const long long step = VbRoundToInt(number(in.nameNumber.step));
        const long long n = wrap(stepped(start, step, in.nameNumber.direction, k), limit);
        return prefix + (w == 0 ? std::string() : Format(static_cast<double>(n), std::string(w, '0')));
    }

    void channel(int i, long long k) const
    {
        FreDataRecord &r = gFreData[i];
        // A record numbered above kChannelCount counts as a channel even when it is not in use.
        const bool wasChannel = r.InUse == 1 || i > kChannelCount;
        std::string rxText;
        if (on(FlagRx)) {
            rxText = frequency(rxStart, rxStep, in.rx.direction, k, true);
            r.RxFre = rxText;
            if (!wasChannel) {
                // A new channel, as the field writer makes one.
                r.TxFre = rxText;
                r.RxTone = r.TxTone = 0;
                r.Power = 1;
                r.ScanAdd = 1;
                r.Spacing = 1;
            }
        } else if (!wasChannel) {
            return; // only an RX frequency makes a channel
        }
        // From here on the record is in use and its Number equals its own index, which FindChannel
        // relies on when it searches by number.
        r.InUse = 1;
        r.Number = static_cast<Integer>(i);

        if (on(FlagTx)) {
            // Without its own start, TX copies the RX text written in this pass; when RX is not
            // written, the old TX frequency stays.
            if (in.txOwnStart)
                r.TxFre = frequency(txStart, txStep, in.tx.direction, k, false);
            else if (!rxText.empty())
                r.TxFre = rxText;
        }
        // Decode is written before encode so that encodeAsDecode copies the tone just set.
        if (on(FlagDecode) && !in.tones.empty())
            r.RxTone = toneCode(in.decodeStart, in.decode, in.decodeRandom, k);
        if (on(FlagEncode)) {
            if (in.encodeAsDecode)
                r.TxTone = r.RxTone;
            else if (!in.tones.empty())
                r.TxTone = toneCode(in.encodeStart, in.encode, in.encodeRandom, k);
        }
        if (on(FlagName))
            r.Name = in.numberedName ? numberedName(k) : in.name;
        if (on(FlagSpacing))
            r.Spacing = static_cast<Integer>(in.spacing);
        if (on(FlagPower))
            r.Power = static_cast<Integer>(in.power);
        if (on(FlagOptSignal)) {
            r.OptSignal = static_cast<Integer>(in.optSignal);
            // The DTMF code is stored 0-based, one less than the memory number its "M" item shows;
            // the 2-tone and 5-tone texts are stored as the numbers they show.
            r.SigCode[0] = static_cast<Integer>(GetIntFromStr(in.dtmfCode, 1, "M") - 1);
            r.SigCode[1] = GetIntFromStr(in.twoToneCode, 0);
            r.SigCode[2] = GetIntFromStr(in.fiveToneCode, 0);
        }
        if (on(FlagReverse)) {
            r.Reverse = static_cast<Integer>(in.reverse);
            // Reverse and talk-around are never left both on: turning reverse on clears
            // talk-around here, and when both flags are set, the later talk-around step clears
            // reverse again.
            if (r.Reverse > 0 && r.TalkAround > 0)
                r.TalkAround = 0;
        }
        if (on(FlagSquelch))
            r.SquelchMode = static_cast<Integer>(in.squelch);
        if (on(FlagDtmfPttId)) {
            r.DtmfPttId = static_cast<Integer>(in.dtmfPttId);
            // A DTMF PTT ID that is on turns off any 5-tone PTT ID.
            if (r.DtmfPttId > 0 && r.FiveTonePttId > 0)
                r.FiveTonePttId = 0;
        }
        if (on(FlagBusyLock))
            r.BusyLock = static_cast<Integer>(in.busyLock);
        if (on(FlagTxDisable))
            r.TxDisable = static_cast<Integer>(in.txDisable);
        if (on(FlagScanAdd))
            r.ScanAdd = static_cast<Integer>(in.scanAdd);
        if (on(FlagTalkAround)) {
            r.TalkAround = static_cast<Integer>(in.talkAround);
            if (r.TalkAround > 0 && r.Reverse > 0)
                r.Reverse = 0;
        }
    }
};

// Start texts are MHz and step texts are kHz, both in the same 10 Hz units so a step adds
// directly: 12.5 kHz is 1250 units.
long long freqUnits(const std::string &text) { return toUnits(number(text), kUnitsPerMHz); }
long long stepUnits(const std::string &text) { return toUnits(number(text), kUnitsPerKHz); }

} // namespace

void ApplyBatch(const BatchInput &in, const RandomSource &random)
{
    const auto [first, last] = RangeOf(in);
    // Only in-use channels up to kChannelCount are deleted, and only before the pass, so the range
    // itself is left for the pass to overwrite.
    if (in.clearOutside)
        for (int k = 1; k <= kChannelCount; ++k)
            if ((k < first || k > last) && gFreData[k].InUse == 1)
                DeleteCHData(k); // emptied in place: record k stays channel k
    const Run run{in, random, freqUnits(in.rx.start), stepUnits(in.rx.step), freqUnits(in.tx.start),
                  stepUnits(in.tx.step)};
    // k counts from 0 at the first channel, so the first channel gets the start values unchanged.
    for (int i = first; i <= last; ++i)
        run.channel(i, i - first);
    // Runs once after every record is written, because the pass may have made or deleted channels.
    RecountZones(kEveryZone);
}

} // namespace Batch
