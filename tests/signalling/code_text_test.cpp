// Code texts shared by the DTMF and 5-tone pages, and the kill/stun rule.

#include "pages/signalling/CodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An input and the text expected from it.
struct TextCase {
    std::string in;
    std::string out;
};

// A stored E shows as * and F as #, only in upper case ("1e2f" is kept as it is); typing back
// reverses that, so every typed key survives the round trip.
TEST(DtmfCodeText, ShownAndStoredForms)
{
    const std::vector<TextCase> shown{
        {"", ""}, {"12E4F", "12*4#"}, {"ABCD", "ABCD"}, {"1e2f", "1e2f"}, {"EEFF", "**##"}};
    for (const auto &c : shown)
        EXPECT_EQ(DtmfCodeToText(c.in), c.out) << c.in;

    EXPECT_EQ(DtmfTextToCode("*0#"), "E0F");
    EXPECT_EQ(DtmfTextToCode(""), "");
    for (const std::string typed : {"0123456789ABCD*#", "*", "#D#"})
        EXPECT_EQ(DtmfCodeToText(DtmfTextToCode(typed)), typed);
}

// The tones to store, the tone sent before them, and the expected stored form.
struct RepeatCase {
    std::string tones;
    std::string before;
    std::string stored;
};

// A tone equal to the one stored before it becomes E, and the comparison is made with the stored
// form, so "1111" gives "1E1E" and not "1EEE". The tone before counts for the first tone ("55123"
// after "5" gives "E5123"), letters compare by case, and trailing blanks are cut.
TEST(FiveToneCodeText, AddRepeatTone)
{
    const std::vector<RepeatCase> cases{
        {"", "X", ""},
        {"1", "X", "1"},
        {"11", "X", "1E"},
        {"111", "X", "1E1"},
        {"1111", "X", "1E1E"},
        {"1121", "X", "1E21"},
        {"12EE", "X", "12EE"},
        {"11  ", "X", "1E"},
        {"   ", "X", ""},
        {std::string("12\0 33", 6), "X", "12"},  // cut at the NUL
        {"aa", "X", "aE"},
        {"aA", "X", "aA"},
        {"55123", "5", "E5123"},
        {"12345", "5", "12345"},
        {"", "5", ""},
        {"E1222222222", "X", "E12E2E2E222"},     // characters 9 on copied
        {"122222222", "X", "12E2E2E2E"},
        {"1234AA67890", "X", "1234AE67890"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddRepeatTone(c.tones, c.before), c.stored) << c.tones << " after " << c.before;
    // An empty tone before counts as none; of a longer one the last tone counts.
    EXPECT_EQ(AddRepeatTone("11", ""), "1E");
    EXPECT_EQ(AddRepeatTone("11", "21"), "E1");
}

TEST(FiveToneCodeText, AddRepeatToneCall)
{
    // A call's own ID, after a separator or in ten characters, follows the rule on its own, so
    // "1234566890" gives "123456E890" and the separator is never changed to E.
    const std::vector<TextCase> cases{
        {"1234AA67890", "1234AA67890"},   // 11 characters: 6 and 7 kept
        {"11111ASelfID", "1E1E1ASelfID"},
        {"11111SelfID", "1E1E1SelfID"},
        {"1234566890", "123456E890"},
        {"12345AA6677", "12345AA6E7E"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddRepeatToneCall(c.in), c.out) << c.in;
}

struct OwnIdCase {
    std::string code;
    std::string ownId;
    bool own;
};

// A code counts as an own-ID call when five tones come before "SelfID", with or without a letter
// between them, or when the own ID of five characters, or its repeat-tone form, follows the first
// five tones or a separator after them; other lengths and an empty own ID without SelfID do not
// count.
TEST(FiveToneCodeText, IsOwnIdCallCode)
{
    const std::vector<OwnIdCase> cases{
        {"12345SelfID", "", true},
        {"12345SelfID", "67890", true},
        {"12345ASelfID", "", true},
        {"12345aSelfID", "", true},
        {"123451SelfID", "", false},
        {"123456789SelfID", "", false},
        {"12345selfID", "67890", false},            // case counts
        {"1234567890", "67890", true},
        {"12345A67890", "67890", true},
        {"12345f67890", "67890", true},
        {"12345167890", "67890", false},
        {"123456E890", "66890", true},              // own ID in repeat-tone form
        {"12346E6890", "66890", true},              // repeat form after the tone 6
        {"1234566890", "66890", true},
        {"123456789", "56789", false},              // 9 characters
        {"1234567890", "7890", false},              // own ID of 4 characters
        {"1234567890", "", false},
        {"123456789012", "89012", false},           // 12 characters without SelfID
        {"1234567891", "67890", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsOwnIdCallCode(c.code, c.ownId), c.own) << c.code << " / " << c.ownId;
}

// Own-ID calls are stored by the call rule; any other code gets the plain rule, with trailing
// blanks cut.
TEST(FiveToneCodeText, ToStoredToneCode)
{
    EXPECT_EQ(ToStoredToneCode("1234566890", "66890"), "123456E890");
    EXPECT_EQ(ToStoredToneCode("1234AA67890", "67890"), "1234AA67890");
    EXPECT_EQ(ToStoredToneCode("11111SelfID", ""), "1E1E1SelfID");
    // Not an own-ID call: the plain rule with its cut.
    EXPECT_EQ(ToStoredToneCode("11222  ", "67890"), "1E2E2");
    EXPECT_EQ(ToStoredToneCode("1234AA67891", "67890"), "1234AE67891");
}

// Gives the index of the first exact, case-sensitive match ("ZVEI2" appears twice and gives 1); an
// empty list or an empty text gives the default, and a text not found gives 0.
TEST(FiveToneCodeText, FindComboText)
{
    const std::vector<std::string> items{"ZVEI1", "ZVEI2", "EEA", "ZVEI2"};
    EXPECT_EQ(FindComboText({}, "ZVEI1", 7), 7);
    EXPECT_EQ(FindComboText(items, "", 7), 7);
    EXPECT_EQ(FindComboText(items, "CCIR", 7), 0);
    EXPECT_EQ(FindComboText(items, "zvei2", 7), 0);
    EXPECT_EQ(FindComboText(items, "ZVEI2", 7), 1);
    EXPECT_EQ(FindComboText(items, "EEA", 0), 2);
}

// An ID, kill and stun code, and the kill and stun codes expected.
struct KillStunCase {
    std::string id, kill, stun;
    std::string killOut, stunOut;
};

// A kill code equal to the ID has its last digit raised by one hex step, 9 to A, D to E, F to 0
// with no carry; a stun code equal to the kill code is then raised the same way. For example, ID
// 123, kill 123, stun 124: kill becomes 124, which meets the stun code, so the stun code becomes
// 125.
TEST(KillStunRule, MakeKillStunDiffer)
{
    const std::vector<KillStunCase> cases{
        {"123", "123", "555", "124", "555"},
        {"123", "123", "124", "124", "125"},
        {"000", "000", "001", "001", "002"},
        {"123", "555", "123", "555", "124"},
        {"129", "129", "777", "12A", "777"},
        {"12D", "12D", "", "12E", ""},         // D -> E, shown as *
        {"12F", "12F", "", "120", ""},         // # -> 0
        {"123", "124  ", "124", "124", "125"}, // trailing blanks cut first
        {"123", "", "123", "", "124"},
        {"123", "", "", "", ""},               // an empty kill code stays
        {"", "555", "555", "555", "556"},
        {"456", "456", "457", "457", "458"},
    };
    for (const auto &c : cases) {
        std::string kill = c.kill;
        std::string stun = c.stun;
        MakeKillStunDiffer(c.id, kill, stun);
        EXPECT_EQ(kill, c.killOut) << c.id << "/" << c.kill << "/" << c.stun;
        EXPECT_EQ(stun, c.stunOut) << c.id << "/" << c.kill << "/" << c.stun;
    }
    // One pass only: a stun code raised away from the kill code may meet the ID.
    std::string kill = "123";
    std::string stun = "123";
    MakeKillStunDiffer("124", kill, stun);
    EXPECT_EQ(kill, "123");
    EXPECT_EQ(stun, "124");
}

// A code equal to the ID has its last digit raised by one hex step; a lower-case "a" comes out as
// "B", a character that is not a hex digit becomes 0, and empty or different codes are kept.
TEST(KillStunRule, MakeCodeDiffer)
{
    const std::vector<KillStunCase> cases{
        {"", "", "", "", ""},
        {"12", "", "", "", ""},
        {"12", "13", "", "13", ""},
        {"12", "12", "", "13", ""},
        {"19", "19", "", "1A", ""},
        {"1F", "1F", "", "10", ""},
        {"1a", "1a", "", "1B", ""},
        {"1*", "1*", "", "10", ""},  // not a hexadecimal digit
    };
    for (const auto &c : cases) {
        std::string check = c.kill;
        MakeCodeDiffer(c.id, check);
        EXPECT_EQ(check, c.killOut) << c.id << "/" << c.kill;
    }
}

} // namespace
