/*
 * Checks the five-tone page's conversions between stored records and the list positions and cell
 * texts the page shows, and back again on OK. Showing leaves a record unchanged in every tested
 * case; a stored value with no item is shown at a fallback position and only a save writes the
 * fallback's value back, which one table-driven test checks per field through FieldValue, SetField
 * and ShownText. Call-list rows go through ShowCallEntry and StoreCallEntry, which encode repeat
 * tones and the own ID. Further tests cover own-ID rewrites, the PTT-ID code, information-code
 * response rules and the clash and revive check.
 */
#include "pages/signalling/FiveToneRules.h"

#include "core/lang/LangText.h"
#include "pages/signalling/FiveToneStandards.h"

#include <gtest/gtest.h>

#include <span>

namespace {

// A negative len takes the code's own length; a given len stores a CodeLen that disagrees with the
// text, as 41 for "123". Period 7 is the stored value the page shows as "70".
ToneCodeRec entry(Integer inUse, const char *code, int len = -1, Byte standard = 0, Byte period = 7,
                  const char *name = "")
{
    ToneCodeRec e;
    e.InUse = inUse;
    e.Code = code;
    e.CodeLen = static_cast<Byte>(len < 0 ? std::string(code).size() : static_cast<std::size_t>(len));
    e.Standard = standard;
    e.Period = period;
    e.Name = name;
    return e;
}

// Mark and prefix for text-call rows; RowsAsShown expects them in the mark cell and before the
// decoded text.
const CallListTexts kTexts{"Text Call", "Text:"};

InfoCodeRec info(Byte function, const char *code)
{
    InfoCodeRec r;
    r.Function = function;
    r.Code = code;
    r.CodeLen = static_cast<Byte>(std::string(code).size());
    return r;
}

} // namespace

TEST(FiveToneItems, ListsOfThePage)
{
    // Eight periods run from "30" to "100", so position p stores p + 3: position 7 stores 10 in
    // StoredValues and the stored 7 shows at position 4.
    auto periods = FiveToneItems::Periods();
    ASSERT_EQ(periods.size(), 8u);
    EXPECT_EQ(periods.front(), "30");
    EXPECT_EQ(periods.back(), "100");
    EXPECT_EQ(FiveToneItems::Steps10To2550().size(), 255u);
    EXPECT_EQ(FiveToneItems::AutoResetTimes().back(), "25");
    auto repeat = FiveToneItems::AutoRepeatTimes("Off");
    ASSERT_EQ(repeat.size(), 72u);
    // The off text passed in becomes the first repeat item, and "5" follows it.
    EXPECT_EQ(repeat[0], "Off");
    EXPECT_EQ(repeat[1], "5");
    EXPECT_EQ(FiveToneItems::FirstDigitDelays().size(), 249u);
    EXPECT_EQ(FiveToneItems::FirstDigitDelays().front(), "70");
    EXPECT_EQ(FiveToneItems::Steps0To2000().size(), 201u);
    EXPECT_EQ(FiveToneItems::PauseCodes("Off"), (std::vector<std::string>{"Off", "B", "C", "D", "F"}));
}

TEST(FiveToneSettings, ShownPositionsWithoutRepairingTheRecord)
{
    FiveToneSet f;
    f.OwnId = "12345";
    f.Standard = 9;
    f.DecodeResponse = 2;
    f.Period = 0;
    f.Setting4 = 1;
    f.Setting5 = 3;
    f.Setting6 = 255;
    f.Setting7 = 3;
    f.FirstDelay = 7;
    f.PauseTime = 20;
    f.PauseCode = 13;
    f.DecodeTime = 300;
    f.SideTone = 1;
    // Shown positions follow each list's offset: Setting4 1 sits at 0, Setting6 255 at 254,
    // FirstDelay 7 at 0 and PauseCode 13 at 3 ("D"); values with no item fall back, Period 0 to 4
    // ("70"), Setting7 3 and DecodeTime 300 to 0.
    FiveToneChoices c = ShowFiveToneSettings(f);
    EXPECT_EQ(c.ownId, "12345");
    EXPECT_EQ(c.standard, 9);
    EXPECT_EQ(c.decodeResponse, 2);
    EXPECT_EQ(f.Period, 0); // looking changes nothing
    EXPECT_EQ(c.period, 4); // "70"
    EXPECT_EQ(c.setting4, 0); // "10"
    EXPECT_EQ(c.setting5, 3);
    EXPECT_EQ(c.setting6, 254); // "2550"
    EXPECT_EQ(f.Setting7, 3);
    EXPECT_EQ(c.setting7, 0);
    EXPECT_EQ(c.firstDelay, 0); // "70"
    EXPECT_EQ(c.pauseTime, 20);
    EXPECT_EQ(c.pauseCode, 3); // "D"
    EXPECT_TRUE(c.pauseTimeEnabled());
    EXPECT_EQ(c.decodeTime, 0); // no such item
    EXPECT_TRUE(c.sideTone);

    struct Case { Integer pauseCode; int position; };
    // Pause codes map off to 0, B to 11, C to 12, D to 13 and F to 15; 14 has no item and shows
    // off.
    for (Case k : {Case{0, 0}, Case{11, 1}, Case{12, 2}, Case{14, 0}, Case{15, 4}}) {
        f.PauseCode = k.pauseCode;
        EXPECT_EQ(ShowFiveToneSettings(f).pauseCode, k.position) << k.pauseCode;
    }
    f.Setting7 = 20;
    EXPECT_EQ(ShowFiveToneSettings(f).setting7, 16); // item "20"
    // An unknown standard shows at 0 and an out-of-range period at 4, the same fallbacks the table
    // test below expects.
    f.Standard = 20;
    f.Period = 12;
    c = ShowFiveToneSettings(f);
    EXPECT_EQ(c.standard, 0);
    EXPECT_EQ(c.period, 4);
}

TEST(FiveToneSettings, StoredValues)
{
    FiveToneChoices c;
    c.ownId = "67890";
    c.standard = 13;
    c.decodeResponse = 1;
    c.period = 7;       // "100"
    c.setting4 = 254;   // "2550"
    c.setting5 = 15;
    c.setting6 = 0;     // "10"
    c.setting7 = 71;    // "75"
    c.firstDelay = 248; // "2550"
    c.pauseTime = 3;
    c.pauseCode = 4;    // "F"
    c.decodeTime = 200;
    c.sideTone = true;
    FiveToneSet f;
    // Positions convert back with the show side's offsets: period 7 stores 10, setting6 0 stores
    // 1, setting7 71 stores 75 and firstDelay 248 stores 255, while Setting5, PauseTime and
    // DecodeTime keep the number given.
    StoreFiveToneSettings(f, c);
    // The stored OwnId bytes carry a trailing space after the five digits; OwnIdLen counts only
    // the digits.
    EXPECT_EQ(f.OwnId.bytes(), "67890 ");
    EXPECT_EQ(f.OwnIdLen, 5);
    EXPECT_EQ(f.Standard, 13);
    EXPECT_EQ(f.DecodeResponse, 1);
    EXPECT_EQ(f.Period, 10);
    EXPECT_EQ(f.Setting4, 255);
    EXPECT_EQ(f.Setting5, 15);
    EXPECT_EQ(f.Setting6, 1);
    EXPECT_EQ(f.Setting7, 75);
    EXPECT_EQ(f.FirstDelay, 255);
    EXPECT_EQ(f.PauseTime, 3);
    EXPECT_EQ(f.PauseCode, 15);
    EXPECT_EQ(f.DecodeTime, 200);
    EXPECT_EQ(f.SideTone, 1);
    // Position 0 of the repeat list is the off item and stores 0.
    c.setting7 = 0;
    StoreFiveToneSettings(f, c);
    EXPECT_EQ(f.Setting7, 0);
    // Shown again, the same positions come back.
    FiveToneChoices back = ShowFiveToneSettings(f);
    EXPECT_EQ(back.setting4, c.setting4);
    EXPECT_EQ(back.firstDelay, c.firstDelay);
    EXPECT_EQ(back.pauseCode, c.pauseCode);
}

namespace {

// The page's settings with a list, by the control that shows them.
enum Field {
    Standard, DecodeResponse, Period, Setting4, Setting5, Setting6, Setting7, FirstDelay, PauseTime,
    DecodeTime, PauseCode, PttIdStandard, PttIdPeriod,
};

// PTT-ID fields come from entry 1 of PttId, the entry the table test shows and stores.
int FieldValue(const FiveToneSet &f, Field field)
{
    switch (field) {
    case Standard: return f.Standard;
    case DecodeResponse: return f.DecodeResponse;
    case Period: return f.Period;
    case Setting4: return f.Setting4;
    case Setting5: return f.Setting5;
    case Setting6: return f.Setting6;
    case Setting7: return f.Setting7;
    case FirstDelay: return f.FirstDelay;
    case PauseTime: return f.PauseTime;
    case DecodeTime: return f.DecodeTime;
    case PauseCode: return f.PauseCode;
    case PttIdStandard: return f.PttId[1].Standard;
    case PttIdPeriod: return f.PttId[1].Period;
    }
    return 0;
}

// Byte fields take v cast to Byte and Integer fields the whole value; the table gives 300 and -1
// only to Integer fields.
void SetField(FiveToneSet &f, Field field, int v)
{
    const auto b = static_cast<Byte>(v);
    const auto i = static_cast<Integer>(v);
    switch (field) {
    case Standard: f.Standard = b; break;
    case DecodeResponse: f.DecodeResponse = b; break;
    case Period: f.Period = b; break;
    case Setting4: f.Setting4 = b; break;
    case Setting5: f.Setting5 = b; break;
    case Setting6: f.Setting6 = b; break;
    case Setting7: f.Setting7 = b; break;
    case FirstDelay: f.FirstDelay = i; break;
    case PauseTime: f.PauseTime = i; break;
    case DecodeTime: f.DecodeTime = i; break;
    case PauseCode: f.PauseCode = i; break;
    case PttIdStandard: f.PttId[1].Standard = b; break;
    case PttIdPeriod: f.PttId[1].Period = b; break;
    }
}

// The text a field's list shows; "" for no item.
std::string ShownText(const FiveToneChoices &c, const PttIdChoices &p, Field field)
{
    // An index outside the items gives "", so a position with no item reads as empty instead of
    // indexing past the end.
    auto at = [](const std::vector<std::string> &items, int i) {
        return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)] : std::string();
    };
    // ToneStandardList is copied into a vector so the same at() helper can index it.
    const std::vector<std::string> standards(ToneStandardList.begin(), ToneStandardList.end());
    switch (field) {
    case Standard: return at(standards, c.standard);
    case DecodeResponse:
        return at({GetLangOption(60057), GetLangOption(60058), GetLangOption(60059)}, c.decodeResponse);
    case Period: return at(FiveToneItems::Periods(), c.period);
    case Setting4: return at(FiveToneItems::Steps10To2550(), c.setting4);
    case Setting5: return at(FiveToneItems::AutoResetTimes(), c.setting5);
    case Setting6: return at(FiveToneItems::Steps10To2550(), c.setting6);
    case Setting7: return at(FiveToneItems::AutoRepeatTimes("Off"), c.setting7);
    case FirstDelay: return at(FiveToneItems::FirstDigitDelays(), c.firstDelay);
    case PauseTime: return at(FiveToneItems::Steps0To2000(), c.pauseTime);
    case DecodeTime: return at(FiveToneItems::Steps0To2000(), c.decodeTime);
    case PauseCode: return at(FiveToneItems::PauseCodes("Off"), c.pauseCode);
    case PttIdStandard: return at(standards, p.standard);
    case PttIdPeriod: return at(FiveToneItems::Periods(), p.period);
    }
    return {};
}

} // namespace

// A stored value outside a list: what the page shows, what OK stores, and
// that opening and Cancel leave it.
TEST(FiveToneSettings, ValuesWithoutAnItemShownAndStoredByOk)
{
    const struct {
        const char *what;
        Field field;
        int stored;
        std::string shown;
        // afterOk is the stored value of the item shown: "70" stores 7 for Period, FirstDelay and
        // the PTT-ID period, an off item stores 0, and "10" stores 1 for Setting4 and Setting6.
        int afterOk;
    } cases[] = {
        {"Period 0", Period, 0, "70", 7},
        {"Period 2", Period, 2, "70", 7},
        {"Period 12", Period, 12, "70", 7},
        {"Period in the list", Period, 10, "100", 10},
        {"Standard 20", Standard, 20, "ZVEI1", 0},
        {"DecodeResponse 5", DecodeResponse, 5, GetLangOption(60057), 0},
        {"Setting4 0", Setting4, 0, "10", 1},
        {"Setting5 20", Setting5, 20, "10", 0},
        {"Setting6 0", Setting6, 0, "10", 1},
        {"Setting7 3", Setting7, 3, "Off", 0},
        {"Setting7 80", Setting7, 80, "Off", 0},
        {"Setting7 in the list", Setting7, 20, "20", 20},
        {"FirstDelay 0", FirstDelay, 0, "70", 7},
        {"FirstDelay 300", FirstDelay, 300, "70", 7},
        {"PauseTime 300", PauseTime, 300, "0", 0},
        {"DecodeTime -1", DecodeTime, -1, "0", 0},
        {"PauseCode 14", PauseCode, 14, "Off", 0},
        {"PauseCode in the list", PauseCode, 13, "D", 13},
        {"PTT-ID Standard 14", PttIdStandard, 14, "ZVEI1", 0},
        {"PTT-ID Period 0", PttIdPeriod, 0, "70", 7},
        {"PTT-ID Period 11", PttIdPeriod, 11, "70", 7},
    };
    // The base record holds in-range Period, Setting4, Setting6, FirstDelay and PTT-ID period, so
    // after SetField only the field under test lacks an item; the PTT-ID code is stored with the
    // shown own ID.
    for (const auto &c : cases) {
        FiveToneSet f;
        f.OwnId = "12345";
        f.Period = 7;
        f.Setting4 = 1;
        f.Setting6 = 1;
        f.FirstDelay = 7;
        f.PttId[1].Period = 7;
        SetField(f, c.field, c.stored);
        const FiveToneChoices shown = ShowFiveToneSettings(f);
        const PttIdChoices ptt = ShowPttIdCode(f.PttId[1]);
        EXPECT_EQ(ShownText(shown, ptt, c.field), c.shown) << c.what;
        EXPECT_EQ(FieldValue(f, c.field), c.stored) << c.what; // opening, then Cancel: as it was
        StoreFiveToneSettings(f, shown);                          // OK without a change
        StorePttIdCode(f.PttId[1], ptt, shown.ownId);
        EXPECT_EQ(FieldValue(f, c.field), c.afterOk) << c.what;
    }
    // A call-list entry's period outside 30..100 ms.
    for (Byte period : {Byte(2), Byte(12)}) {
        // Periods 2 and 12 lie outside 3..10; the row shows "70", the record keeps its period
        // until the row is stored, which writes 7.
        ToneCodeRec e = entry(1, "12345", 5, 0, period);
        const CallRowCells row = ShowCallEntry(e, "67890", kTexts);
        EXPECT_EQ(row.period, "70") << int(period);
        EXPECT_EQ(e.Period, period);
        StoreCallEntry(e, "67890", row);
        EXPECT_EQ(e.Period, 7) << int(period);
    }
}

TEST(FiveToneCodes, Mid5ToneNoEAndFit)
{
    // Mid5ToneNoE takes a 1-based slice and turns each E into the tone before it in the whole
    // code, so "E1E2345E" from 3 gives "12345"; an E at the start or after another E stays, as in
    // "E12" and "1E3EE".
    EXPECT_EQ(Mid5ToneNoE("12", 1, 5), "12");
    EXPECT_EQ(Mid5ToneNoE("1E3EE", 1, 5), "1133E");
    EXPECT_EQ(Mid5ToneNoE("E1E2345E", 3, 5), "12345");
    EXPECT_EQ(Mid5ToneNoE("E12", 1, 2), "E1");
    // FitCodeToLength pads with E or cuts to the given length; length 0 gives an empty code.
    EXPECT_EQ(FitCodeToLength("12", 5), "12EEE");
    EXPECT_EQ(FitCodeToLength("12345", 3), "123");
    EXPECT_EQ(FitCodeToLength("12  ", 0), "");
}

TEST(FiveToneCallList, RowsAsShown)
{
    struct Case { ToneCodeRec e; CallRowCells row; };
    // Cells compare whole, in the order mark, code, standard, period, name. An unused entry shows
    // only the default standard and "70"; CodeLen cuts or E-pads the code; a code ending in own ID
    // 67890 or SelfID shows as ANI, E6 before it as PTTID, and a text call decodes the hex after
    // its last E.
    const Case cases[] = {
        {entry(0, "12345", 5, 6, 10, "NAME"), {"", "", "ZVEI1", "70", ""}},
        {entry(1, "12", 5, 6, 10, "AB"), {"", "12EEE", "CCIR1", "100", "AB"}},
        {entry(1, "12345", 3), {"", "123", "ZVEI1", "70", ""}},
        {entry(1, "E667890"), {"PTTID", "", "ZVEI1", "70", ""}},
        {entry(1, "12345A67890"), {"ANI", "12345A", "ZVEI1", "70", ""}},
        {entry(1, "1234567890"), {"ANI", "12345", "ZVEI1", "70", ""}},
        {entry(1, "12345SelfID"), {"ANI", "12345", "ZVEI1", "70", ""}},
        {entry(1, "12345ASelfID"), {"ANI", "12345", "ZVEI1", "70", ""}},
        {entry(1, "E1E2345E4142"), {"Text Call", "12345        Text:AB", "ZVEI1", "70", ""}},
        {entry(1, "9", 1, 13, 12), {"", "9", "CCITT", "70", ""}},
        {entry(1, "", 0, 2, 2), {"", "", "ZVEI3", "70", ""}},
    };
    for (const Case &c : cases) {
        ToneCodeRec e = c.e;
        EXPECT_EQ(ShowCallEntry(e, "67890", kTexts), c.row) << c.e.Code.bytes();
    }
}

TEST(FiveToneCallList, ShowingLeavesTheRecord)
{
    // CodeLen 41, standard 16 and period 2 stay in the record; only the shown period falls back to
    // "70".
    const ToneCodeRec e = entry(1, "123", 41, 16, 2);
    const CallRowCells row = ShowCallEntry(e, "67890", kTexts);
    EXPECT_EQ(row.period, "70");
    EXPECT_EQ(e, entry(1, "123", 41, 16, 2));
}

TEST(FiveToneCallList, StoredEntries)
{
    struct Case { const char *code; CallRowCells row; const char *stored; int len; Byte standard; Byte period; };
    // Storing encodes repeats ("11111" to "1E1E1"), puts the own ID in place of SelfID or an E2
    // code's tail, and stores an unknown standard or period text as 0 and 7; "E6" with own ID
    // 67890 gives "E6E7890", the 6 after 6 becoming E.
    const Case cases[] = {
        {"12345SelfID", {"ANI", "12345", "CCIR1", "100", "ANI 1"}, "1234567890", 10, 6, 10},
        {"12345ASelfID", {"", "", "EEA", "30", ""}, "12345A67890", 11, 9, 3},
        {"11111", {"", "", "", "abc", ""}, "1E1E1", 5, 0, 7},
        {"11", {"", "", "xyz", "", ""}, "11", 2, 0, 7},
        {"E6SelfID", {"PTTID", "", "ZVEI2", "120", ""}, "E6E7890", 7, 1, 7},
        {"E2123", {"", "", "ZVEI1", "70", ""}, "E267890", 7, 0, 7},
        {"", {"", "", "ZVEI1", "70", ""}, "", 0, 0, 7},
    };
    for (const Case &c : cases) {
        ToneCodeRec e = entry(1, c.code);
        StoreCallEntry(e, "67890", c.row);
        EXPECT_EQ(e.Code.trimmedBytes(), c.stored) << c.code;
        EXPECT_EQ(e.CodeLen, c.len) << c.code;
        EXPECT_EQ(e.InUse, c.len > 0 ? 1 : 0) << c.code;
        EXPECT_EQ(e.Standard, c.standard) << c.code;
        EXPECT_EQ(e.Period, c.period) << c.code;
    }
    ToneCodeRec e = entry(1, "1");
    // The stored name here keeps the first eight characters.
    StoreCallEntry(e, "67890", {"", "", "ZVEI1", "70", "LONGNAME9  "});
    EXPECT_EQ(e.Name.trimmed(), "LONGNAME");
}

TEST(FiveToneCallList, TypedCodeIsStoredWithRepeatTones)
{
    ToneCodeRec e;
    // A typed code gets repeat tones encoded before it is stored; an empty one clears CodeLen and
    // InUse.
    StoreCallCode(e, "11234", "67890");
    EXPECT_EQ(e.Code.trimmedBytes(), "1E234");
    EXPECT_EQ(e.CodeLen, 5);
    EXPECT_EQ(e.InUse, 1);
    StoreCallCode(e, "", "67890");
    EXPECT_EQ(e.CodeLen, 0);
    EXPECT_EQ(e.InUse, 0);
}

TEST(FiveToneOwnId, CodesFollowANewOwnId)
{
    struct Case { const char *code; const char *rewritten; };
    const Case cases[] = {
        {"1E345A67890", "1E345A1E1E1"},
        {"1234AA67890", "1234AA1E1E1"}, // the function tone stays
        {"1234567890", "123451E1E1"},
        {"12345SelfID", "123451E1E1"},
        {"12345ASelfID", "12345A1E1E1"},
        {"E2999", "E21E1E1"},
        {"E6SelfID", "E61E1E1"},
        {"12345A99999", "12345A99999"}, // another ID: only trimmed
        {" 99 ", "99"},
        {"1", "1"},
    };
    // RewriteOwnIdCode swaps old own ID 67890 for the new one, encoded as 1E1E1, after ANI codes,
    // SelfID and the E2 and E6 prefixes; other codes are only trimmed.
    for (const Case &c : cases)
        EXPECT_EQ(RewriteOwnIdCode(c.code, "67890", "11111"), c.rewritten) << c.code;

    // Stored again with the new ID, a rewritten own-ID code stays as it is.
    for (const Case &c : std::span(cases, 7)) {
        ToneCodeRec e = entry(1, c.rewritten);
        StoreCallEntry(e, "11111", {"", "", "ZVEI1", "70", ""});
        EXPECT_EQ(e.Code.trimmedBytes(), c.rewritten) << c.code;
    }
}

TEST(FiveTonePttId, ShownAndStored)
{
    ToneCodeRec r = entry(0, "12", 5, 15, 12);
    // Standard 15 shows at 0 and period 12 at 4 ("70"); in the next record CodeLen 41 empties the
    // shown code and period 3 shows at position 0.
    PttIdChoices c = ShowPttIdCode(r);
    EXPECT_EQ(c.code, "12EEE");
    EXPECT_EQ(c.standard, 0);
    EXPECT_EQ(c.period, 4);
    EXPECT_EQ(r.Period, 12); // kept in the record

    r = entry(0, "123", 41, 16, 3);
    c = ShowPttIdCode(r);
    EXPECT_EQ(r.CodeLen, 41); // looking changes nothing
    EXPECT_EQ(r.Standard, 16);
    EXPECT_EQ(c.standard, 0);
    EXPECT_EQ(c.code, "");
    EXPECT_EQ(c.period, 0);

    // Storing encodes repeats ("11223" to "1E2E3"), turns period position 1 into 4 and leaves
    // InUse as it was.
    StorePttIdCode(r, {"11223", 9, 1}, "67890");
    EXPECT_EQ(r.Code.trimmedBytes(), "1E2E3");
    EXPECT_EQ(r.CodeLen, 5);
    EXPECT_EQ(r.Standard, 9);
    EXPECT_EQ(r.Period, 4);
    EXPECT_EQ(r.InUse, 0); // not written
}

TEST(FiveToneInfo, ResponseRules)
{
    struct Case { int function; int previous; ResponseRule rule; };
    const Case cases[] = {
        {0, 2, {3, true, 2}}, {1, 2, {2, true, 0}}, {2, 1, {3, false, 0}},
        {3, 0, {3, false, 2}}, {4, 1, {3, false, 2}},
    };
    // ResponseRuleFor gives the item count, whether the response list is enabled and the position
    // to show: function 1 has two items and moves previous position 2 to 0, and functions 2 to 4
    // disable the list.
    for (const Case &c : cases) {
        ResponseRule r = ResponseRuleFor(c.function, c.previous);
        EXPECT_EQ(r.items, c.rule.items) << c.function;
        EXPECT_EQ(r.enabled, c.rule.enabled) << c.function;
        EXPECT_EQ(r.position, c.rule.position) << c.function;
    }
}

TEST(FiveToneInfo, ShownAndStored)
{
    InfoCodeRec r;
    r.Function = 0;
    r.Response = 1;
    r.Code = "12345";
    r.CodeLen = 0;
    r.Name = "NAME";
    // With CodeLen 0 neither code nor name is shown, though the record holds both.
    InfoChoices c = ShowInfoCode(r);
    EXPECT_EQ(c.code, "");
    EXPECT_EQ(c.name, "");
    EXPECT_EQ(c.response, 1);

    // The code is stored padded with spaces and the name as typed; showing trims both.
    StoreInfoCode(r, {3, 2, "ABC", "RESET  "});
    EXPECT_EQ(r.Function, 3);
    EXPECT_EQ(r.Response, 2);
    EXPECT_EQ(r.CodeLen, 3);
    EXPECT_EQ(r.Code.bytes(), "ABC         ");
    EXPECT_EQ(r.Name.bytes(), "RESET  ");
    c = ShowInfoCode(r);
    EXPECT_EQ(c.code, "ABC");
    EXPECT_EQ(c.name, "RESET");

    r.Function = 5; // no item: shown as none
    r.Response = 7;
    c = ShowInfoCode(r);
    EXPECT_EQ(c.function, 0);
    EXPECT_EQ(c.response, 0);
}

TEST(FiveToneInfo, KillStunAndReviveCheck)
{
    struct Case { std::vector<std::pair<int, InfoCodeRec>> set; bool needsRevive; bool clash; };
    const Case cases[] = {
        {{}, false, false},
        {{{1, info(1, "111")}}, true, false},
        {{{1, info(1, "111")}, {2, info(3, "222")}}, false, false},
        {{{2, info(3, "123")}, {5, info(1, "123")}}, false, true},
        {{{2, info(1, "123")}, {5, info(3, "123")}}, false, false},
        {{{2, info(3, "123")}, {5, info(3, "123")}}, false, false},
        {{{1, info(0, "77")}, {3, info(3, "77")}}, false, false},
        {{{3, info(3, "77")}, {4, info(0, "77")}}, false, true},
        {{{3, info(4, "")}, {6, info(2, "")}}, true, true},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // All eight records start with function 0 and distinct codes, so only a case's entries set
        // flags; the fourth and fifth cases swap functions between positions 2 and 5, and only the
        // fourth reports a clash.
        VbArray<InfoCodeRec, 1, 8> set;
        for (int i = 1; i <= 8; ++i)
            set[i] = info(0, std::to_string(i).c_str()); // distinct codes
        for (const auto &[i, r] : cases[k].set)
            set[i] = r;
        InfoCheck check = CheckInfoCodes(set);
        EXPECT_EQ(check.needsRevive, cases[k].needsRevive) << k;
        EXPECT_EQ(check.codeClash, cases[k].clash) << k;
    }
}
