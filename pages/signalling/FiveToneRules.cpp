/*
 * Converts the 5-tone page's stored records into the list positions, grid cells and box texts it
 * shows, and back again. ShowFiveToneSettings, ShowCallEntry and ShowPttIdCode each repair a copy
 * of the record and map its values to positions. The matching Store function maps the positions
 * back, so a value that has an item survives a Show followed by a Store. Codes are resolved with
 * Mid5ToneNoE and FitCodeToLength for display and pass through ToStoredToneCode, with the own ID
 * resolved, on the way in. CheckInfoCodes reads the eight info records as stored.
 */
#include "pages/signalling/FiveToneRules.h"

#include "core/image/ImageText.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "pages/signalling/CodeText.h"
#include "pages/signalling/FiveToneStandards.h"

#include <algorithm>

namespace {

// Builds the items first, first + step, … up to and including last. For example, steps(30, 100,
// 10) gives the eight items "30".."100", so an item's position is (value - first) / step.
std::vector<std::string> steps(int first, int last, int step)
{
    std::vector<std::string> items;
    for (int v = first; v <= last; v += step)
        items.push_back(IntToStr(v));
    return items;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWithSelfId(std::string_view text)
{
    return text.size() >= 6 && text.substr(text.size() - 6) == "SelfID";
}

// Position of value in a list of count items (never empty), else 0.
int positionOr0(int value, int count)
{
    return ListPosition(value, static_cast<std::size_t>(count));
}

// Pause code list: none, B, C, D, F.
constexpr int kPauseCodes[] = {0, 11, 12, 13, 15};

// Bytes below 0x80 stay one character; any other byte becomes two UTF-8 bytes, e.g. 0xE9 gives
// 0xC3 then 0xA9.
std::string latin1ToUtf8(unsigned char c)
{
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

} // namespace

namespace FiveToneItems {
std::vector<std::string> Periods() { return steps(30, 100, 10); }
std::vector<std::string> Steps10To2550() { return steps(10, 2550, 10); }
std::vector<std::string> AutoResetTimes() { return steps(10, 25, 1); }
// Item 0 is off and item i stands for i + 4, which matches the shift by 4 that the Show and Store
// functions apply to Setting7.
std::vector<std::string> AutoRepeatTimes(const std::string &off)
{
    std::vector<std::string> items{off};
    for (const std::string &s : steps(5, 75, 1))
        items.push_back(s);
    return items;
}
// 249 items; position p stands for a first delay of p + 7 in 10 ms units, so position 0 is "70".
std::vector<std::string> FirstDigitDelays() { return steps(70, 2550, 10); }
std::vector<std::string> Steps0To2000() { return steps(0, 2000, 10); }
std::vector<std::string> PauseCodes(const std::string &off) { return {off, "B", "C", "D", "F"}; }
std::vector<std::string> InfoNumbers() { return steps(1, 8, 1); }
} // namespace FiveToneItems

// 70 ms gives 7 - 3 = 4; 75 ms or 110 ms gives -1.
int PeriodIndexOfMs(int ms)
{
    return (ms >= 30 && ms <= 100 && ms % 10 == 0) ? ms / 10 - 3 : -1;
}

int PeriodOfIndex(int index)
{
    return index + 3;
}

FiveToneChoices ShowFiveToneSettings(const FiveToneSet &stored)
{
    // Shown repaired; the record keeps its bytes until the page stores.
    FiveToneSet f = stored;
    FiveToneChoices c;
    c.ownId = f.OwnId.trimmedBytes();
    c.standard = positionOr0(f.Standard, kToneStandardCount);
    c.decodeResponse = positionOr0(f.DecodeResponse, 3);
    if (f.Period == 0)
        f.Period = 7;
    // Period is stored in 10 ms units. A value outside 3..10, e.g. 12 (120 ms), has no position
    // and shows position 4, "70".
    int period = PeriodIndexOfMs(f.Period * 10);
    c.period = period >= 0 ? period : PeriodIndexOfMs(70);
    // Stored values 1..255 show as positions 0..254; a stored 0 falls outside and shows position
    // 0.
    c.setting4 = positionOr0(f.Setting4 - 1, 255);
    c.setting5 = positionOr0(f.Setting5, 16);
    c.setting6 = positionOr0(f.Setting6 - 1, 255);
    if (f.Setting7 < 5)
        f.Setting7 = 0;
    // Values 5..75 show position value - 4 (5 shows 1) because position 0 is off; anything above
    // 75 also shows off.
    c.setting7 = f.Setting7 >= 5 && f.Setting7 <= 75 ? f.Setting7 - 4 : 0;
    c.firstDelay = positionOr0(f.FirstDelay - 7, 249);
    c.pauseTime = positionOr0(f.PauseTime, 201);
    c.pauseCode = 0;
    // Only positions 1..4 are searched, so a stored 0 or a code not in kPauseCodes, e.g. 14, shows
    // off; 13 shows 3, "D".
    for (int i = 1; i < 5; ++i)
        if (f.PauseCode == kPauseCodes[i])
            c.pauseCode = i;
    c.decodeTime = positionOr0(f.DecodeTime, 201);
    c.sideTone = f.SideTone != 0;
    return c;
}

void StoreFiveToneSettings(FiveToneSet &f, const FiveToneChoices &c)
{
    f.OwnId.setBytes(c.ownId, ' ');
    f.OwnIdLen = static_cast<Byte>(c.ownId.size());
    f.Standard = static_cast<Byte>(c.standard);
    f.DecodeResponse = static_cast<Byte>(c.decodeResponse);
    f.Period = static_cast<Byte>(PeriodOfIndex(c.period));
    f.Setting4 = static_cast<Byte>(c.setting4 + 1);
    f.Setting5 = static_cast<Byte>(c.setting5);
    f.Setting6 = static_cast<Byte>(c.setting6 + 1);
    // Off stores 0; position p stores p + 4, so position 1 stores 5.
    f.Setting7 = static_cast<Byte>(c.setting7 == 0 ? 0 : c.setting7 + 4);
    f.FirstDelay = static_cast<Integer>(c.firstDelay + 7);
    // A position outside 0..4 is taken as 0 and stores 0.
    f.PauseCode = static_cast<Integer>(kPauseCodes[positionOr0(c.pauseCode, 5)]);
    f.PauseTime = static_cast<Integer>(c.pauseTime);
    f.DecodeTime = static_cast<Integer>(c.decodeTime);
    f.SideTone = c.sideTone ? 1 : 0;
}

// start is 1-based, and the piece ends at the first position past the code, so it can be shorter
// than length. Each "E" takes the raw character before it: "12E45" gives "12245", while "1EE"
// gives "11E".
std::string Mid5ToneNoE(std::string_view code, int start, int length)
{
    std::string out;
    for (int i = 0; i < length; ++i) {
        int pos = start + i; // 1-based
        if (pos < 1 || pos > static_cast<int>(code.size()))
            break;
        char c = code[static_cast<std::size_t>(pos - 1)];
        if (c == 'E' && pos >= 2)
            c = code[static_cast<std::size_t>(pos - 2)];
        out.push_back(c);
    }
    return out;
}

// A negative len counts as 0; "123" gives "123EE" with len 5 and "12" with len 2.
std::string FitCodeToLength(std::string_view code, int len)
{
    std::string u = GetTrimStr(code);
    std::size_t n = static_cast<std::size_t>(std::max(len, 0));
    if (u.size() > n)
        u.resize(n);
    while (u.size() < n)
        u.push_back('E');
    return u;
}

CallRowCells ShowCallEntry(const ToneCodeRec &stored, std::string_view ownId, const CallListTexts &texts)
{
    // Shown repaired; the record keeps its bytes until the page stores.
    ToneCodeRec e = stored;
    // A length over 40 becomes 0, so a plain code shows empty.
    if (e.CodeLen > 40)
        e.CodeLen = 0;
    if (e.Standard > 15)
        e.Standard = 0;
    if (e.Period < 3 || e.Period > 10)
        e.Period = 7;

    CallRowCells row;
    // An entry that is not in use shows only the first standard's name and "70"; its mark, code
    // and name cells stay empty.
    if (e.InUse != 1) {
        row.standard = std::string(ToneStandardList[0]);
        row.period = "70";
        return row;
    }
    std::string t = Trim(e.Code.bytes());
    bool special = false;
    if (t.size() > 1) {
        // Text call: characters 3..7 are the five call tones, and from index 8 onward pairs of hex
        // digits give the text's bytes. With 12 characters, (12 - 8) / 2 = 2 pairs are read, at
        // 8-9 and 10-11. A trailing odd digit, a non-hex pair or a byte below 32 is skipped.
        if (startsWith(t, "E1") && t.size() >= 8) {
            special = true;
            row.mark = texts.textCallMark;
            row.code = Mid5ToneNoE(t, 3, 5) + std::string(8, ' ') + texts.textLabel;
            for (std::size_t j = 1; j <= (t.size() - 8) / 2; ++j) {
                int hi = HexDigitValue(t[2 * j + 6]);
                int lo = HexDigitValue(t[2 * j + 7]);
                if (hi >= 0 && lo >= 0 && hi * 16 + lo >= 32)
                    row.code += latin1ToUtf8(static_cast<unsigned char>(hi * 16 + lo));
            }
        } else if (startsWith(t, "E6") && t.size() >= 6) {
            special = true;
            row.mark = "PTTID";
        }
        // This test runs after the E1 and E6 tests, so a code that also matches the own ID takes
        // the "ANI" mark and code.
        std::string g = GetTrimStr(t);
        if (IsOwnIdCallCode(g, ownId)) {
            special = true;
            row.mark = "ANI";
            row.code = Mid5ToneNoE(t, 1, 5);
            // Only an 11-character code that does not end in "SelfID" adds its raw sixth
            // character, the function tone.
            if (t.size() == 11 && !endsWithSelfId(t))
                row.code += t[5];
        }
    }
    if (!special)
        row.code = FitCodeToLength(t, e.CodeLen);
    // A standard at or past kToneStandardCount but not over 15 passes the repair yet shows an
    // empty cell.
    row.standard = e.Standard < kToneStandardCount ? std::string(ToneStandardList[e.Standard]) : std::string();
    row.period = IntToStr(e.Period * 10);
    row.name = e.Name.trimmed();
    return row;
}

void StoreCallEntry(ToneCodeRec &e, std::string_view ownId, const CallRowCells &row)
{
    // The code comes from the entry, not from the row. Codes of one or two characters skip the
    // own-ID handling.
    std::string code = GetTrimStr(e.Code.bytes());
    if (code.size() > 2) {
        // The own ID gets a fixed six-character field, cut or padded with spaces; "123" becomes
        // "123" followed by three spaces.
        std::string field = std::string(ownId).substr(0, 6);
        field.resize(6, ' ');
        if (startsWith(code, "E2") || startsWith(code, "E6"))
            code = code.substr(0, 2) + field;
        std::string t = GetTrimStr(code);
        if (IsOwnIdCallCode(t, ownId))
            code = t.substr(0, t.size() - (endsWithSelfId(t) ? 6 : 5)) + field;
        code = ToStoredToneCode(Trim(code), ownId);
    }
    code = Trim(code);
    e.Code.setBytes(code, ' ');
    // Length is capped at 40; an empty code marks the entry as unused.
    e.CodeLen = static_cast<Byte>(std::min<std::size_t>(code.size(), 40));
    e.InUse = e.CodeLen > 0 ? 1 : 0;

    std::vector<std::string> names(ToneStandardList.begin(), ToneStandardList.end());
    e.Standard = static_cast<Byte>(FindComboText(names, row.standard, 0));
    // The cell holds ms and is rounded, divided by 10 and rounded again, so "70" stores 7. An
    // empty or non-numeric cell, or a result outside 3..10 such as "200", stores 7.
    int period = 7;
    if (!row.period.empty() && IsNumeric(row.period)) {
        period = static_cast<int>(VbRoundToInt(VbRoundToInt(*ParseNumber(row.period)) / 10.0));
        if (period < 3 || period > 10)
            period = 7;
    }
    e.Period = static_cast<Byte>(period);
    std::string name = GetTrimStr(row.name);
    e.Name = name.substr(0, std::min<std::size_t>(name.size(), 8));
}

void StoreCallCode(ToneCodeRec &e, std::string_view typed, std::string_view ownId)
{
    std::string v = ToStoredToneCode(typed, ownId);
    e.Code.setBytes(v, ' ');
    e.CodeLen = static_cast<Byte>(std::min<std::size_t>(v.size(), 40));
    e.InUse = e.CodeLen > 0 ? 1 : 0;
}

std::string RewriteOwnIdCode(std::string_view code, std::string_view previousId, std::string_view newId)
{
    std::string t = Trim(code);
    if (t.size() <= 1)
        return t;
    // Unlike StoreCallEntry, the new ID goes in directly, without the six-character field.
    if (startsWith(t, "E2") || startsWith(t, "E6"))
        return ToStoredToneCode(t.substr(0, 2) + std::string(newId), newId);
    if (!IsOwnIdCallCode(t, previousId))
        return t;
    // Call tones, then the function tone of the 11-character own-ID form or
    // of the 12-character "SelfID" form.
    std::string calls = Mid5ToneNoE(t, 1, 5);
    // A function tone is present at 12 characters for the "SelfID" form (5 + 1 + 6) and at 11 for
    // the own-ID form (5 + 1 + 5).
    bool withFunction = endsWithSelfId(t) ? t.size() == 12 : t.size() == 11;
    if (withFunction)
        calls += t[5];
    return ToStoredToneCode(calls + std::string(newId), newId);
}

PttIdChoices ShowPttIdCode(const ToneCodeRec &stored)
{
    // Shown repaired; the record keeps its bytes until the page stores.
    ToneCodeRec r = stored;
    if (r.CodeLen > 40)
        r.CodeLen = 0;
    if (r.Standard > 15)
        r.Standard = 0;
    PttIdChoices c;
    c.code = FitCodeToLength(r.Code.bytes(), r.CodeLen);
    c.standard = positionOr0(r.Standard, kToneStandardCount);
    // A period of 3..10 shows position Period - 3; any other value shows position 4, "70".
    c.period = (r.Period >= 3 && r.Period <= 10) ? r.Period - 3 : PeriodIndexOfMs(70);
    return c;
}

// InUse and Name are left as they are.
void StorePttIdCode(ToneCodeRec &r, const PttIdChoices &c, std::string_view ownId)
{
    std::string s = ToStoredToneCode(c.code, ownId);
    r.CodeLen = static_cast<Byte>(std::min<std::size_t>(s.size(), 40));
    r.Code.setBytes(s, ' ');
    r.Standard = static_cast<Byte>(c.standard);
    r.Period = static_cast<Byte>(PeriodOfIndex(c.period));
}

ResponseRule ResponseRuleFor(int function, int previousPosition)
{
    ResponseRule rule;
    // Function 1 allows two responses and resets to 0. Function 2 locks position 0, and functions
    // 3 and 4 lock position 2. Any other function keeps the previous position when it is 0..2.
    switch (function) {
    case 1:
        rule.items = 2;
        rule.position = 0;
        break;
    case 2:
        rule.enabled = false;
        rule.position = 0;
        break;
    case 3:
    case 4:
        rule.enabled = false;
        rule.position = 2;
        break;
    default:
        rule.position = positionOr0(previousPosition, 3);
        break;
    }
    return rule;
}

InfoChoices ShowInfoCode(const InfoCodeRec &r)
{
    InfoChoices c;
    c.function = positionOr0(r.Function, 5);
    ResponseRule rule = ResponseRuleFor(c.function, r.Response);
    // Only the rule's item count is used: under function 1 a stored response of 2 shows 0, and
    // under function 3 the stored response shows, not 2.
    c.response = positionOr0(r.Response, rule.items);
    if (r.CodeLen > 0)
        c.code = std::string(r.Code.bytes()).substr(0, std::min<std::size_t>(r.CodeLen, 12));
    if (c.function != 0)
        c.name = r.Name.trimmed();
    return c;
}

void StoreInfoCode(InfoCodeRec &r, const InfoChoices &c)
{
    r.Function = static_cast<Byte>(c.function);
    r.Response = static_cast<Byte>(c.response);
    r.Code.setBytes(c.code, ' ');
    r.CodeLen = static_cast<Byte>(std::min<std::size_t>(c.code.size(), 12));
    r.Name = GetTrimStr(c.name);
}

InfoCheck CheckInfoCodes(const VbArray<InfoCodeRec, 1, 8> &info)
{
    auto codeOf = [&](int i) {
        const InfoCodeRec &r = info[i];
        return std::string(r.Code.bytes()).substr(0, std::min<std::size_t>(r.CodeLen, 12));
    };
    bool killOrStun = false;
    bool revive = false;
    InfoCheck check;
    // Any function 1 or 2 among the eight entries needs at least one function 3.
    for (int i = 1; i <= 8; ++i) {
        int fn = info[i].Function;
        if (fn == 1 || fn == 2)
            killOrStun = true;
        if (fn == 3)
            revive = true;
        // Only entries from i onward are compared, and entry i never counts because its function
        // is equal. Codes compare as their first CodeLen bytes, so a function-3 entry with no code
        // clashes with any later entry of another function that also has none.
        if (fn >= 3 && fn <= 5)
            for (int j = i; j <= 8; ++j)
                if (info[j].Function != fn && codeOf(j) == codeOf(i))
                    check.codeClash = true;
    }
    check.needsRevive = killOrStun && !revive;
    return check;
}
