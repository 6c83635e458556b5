/*
 * Checks how special-call codes are built for the call list and the PTT-ID code, the function-tone
 * conversions, and the user tone set's text, limits and values. The input helper fills every tone
 * field and the own ID so each test changes only what it checks.
 */
#include "pages/signalling/FiveToneSpecialCall.h"
#include "pages/signalling/FiveToneUserToneSet.h"

#include <gtest/gtest.h>

namespace {

SpecialCallInput input(SpecialCallType type)
{
    SpecialCallInput in;
    in.type = type;
    in.textCallTones = "12345";
    in.aniCallTones = "12345";
    in.ownId = "67890";
    return in;
}

} // namespace

TEST(SpecialCall, CallListCodes)
{
    SpecialCallInput text = input(SpecialCallType::TextCall);
    text.text = "AB";
    // A text call is E1, the tones with repeats as E, an E, then the text in hex: "12345" and "AB"
    // give "E1E2345E4142".
    SpecialListCode c = BuildSpecialListCode(text, "Text Call", "Text:");
    EXPECT_EQ(c.code, "E1E2345E4142");
    EXPECT_EQ(c.mark, "Text Call");
    EXPECT_EQ(c.cell, "12345 Text:AB");

    text.text = "";
    EXPECT_EQ(BuildSpecialListCode(text, "", "").code, "E1E2345E");

    SpecialCallInput ani = input(SpecialCallType::Ani);
    ani.aniCallTones = "11111";
    ani.functionTone = "B";
    c = BuildSpecialListCode(ani, "", "");
    // An ANI list code holds encoded tones, the function tone and SelfID, which the PTT-ID code
    // replaces by the own ID.
    EXPECT_EQ(c.code, "1E1E1BSelfID");
    EXPECT_EQ(c.cell, "11111B");
    EXPECT_EQ(c.mark, "ANI");
    ani.functionTone = "";
    c = BuildSpecialListCode(ani, "", "");
    EXPECT_EQ(c.code, "1E1E1SelfID");
    EXPECT_EQ(c.cell, "11111");

    c = BuildSpecialListCode(input(SpecialCallType::PttIdMark), "", "");
    EXPECT_EQ(c.code, "E6SelfID");
    EXPECT_EQ(c.cell, "");
    EXPECT_EQ(c.mark, "PTTID");
}

TEST(SpecialCall, PttIdCodes)
{
    SpecialCallInput mark = input(SpecialCallType::PttIdMark);
    mark.ownId = "12345";
    EXPECT_EQ(BuildSpecialPttIdCode(mark), "E612345");
    SpecialCallInput ani = input(SpecialCallType::Ani);
    ani.functionTone = "A";
    EXPECT_EQ(BuildSpecialPttIdCode(ani), "12345A67890");
    SpecialCallInput text = input(SpecialCallType::TextCall);
    text.textCallTones = "11111";
    text.text = "HELLO123";
    std::string code = BuildSpecialPttIdCode(text);
    // Eight tone characters plus two hex digits for each of eight text characters give 24.
    EXPECT_EQ(code.size(), 24u);
    EXPECT_EQ(code.substr(0, 8), "E1E1E1EE"); // the marker tone counts as the tone before
    EXPECT_EQ(code.substr(8), SpecialTextHex("HELLO123"));
}

TEST(SpecialCall, FunctionTones)
{
    EXPECT_EQ(FunctionToneValue("C"), 12);
    EXPECT_EQ(FunctionToneValue("None"), 0);
    EXPECT_EQ(FunctionToneText(15), "F");
    EXPECT_EQ(FunctionToneText(0), "");
    EXPECT_EQ(SpecialTextHex("AZ09"), "415A3039");
}

TEST(UserToneSet, FormatLimitsAndValues)
{
    // User tones are held in tenths: 2885 shows "288.5" and "1000.5" reads as 10005.
    EXPECT_EQ(FormatUserTone(0), ".0");
    EXPECT_EQ(FormatUserTone(2885), "288.5");
    EXPECT_EQ(FormatUserTone(10000), "1000.0");
    struct Case { const char *typed; const char *left; };
    // Typed text is held to 288.5..3106.0, empty or "." gives the low bound, a second decimal is
    // cut, and an in-range "500" stays as typed.
    for (Case c : {Case{"250", "288.5"}, Case{"4000", "3106.0"}, Case{"288.5", "288.5"}, Case{"3106.0", "3106.0"},
                   Case{"", "288.5"}, Case{".", "288.5"}, Case{"500", "500"}, Case{"3106.05", "3106.0"}})
        EXPECT_EQ(LimitUserToneText(c.typed), c.left) << c.typed;
    EXPECT_EQ(UserToneValue("1000.5"), 10005);
    EXPECT_EQ(UserToneValue("500"), 5000);
    EXPECT_EQ(UserToneValue("x"), std::nullopt);
}
