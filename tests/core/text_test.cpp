/*
 * Checks the text helpers: trimming of fixed fields, menu and file name cleanup, the list index
 * fallback, choosing a code page from the locale code and system version, conversion to and from
 * single- and double-byte code pages, and FixedText padding and cutting. The Chinese cutting test
 * sets gLocaleCode to 804 and back to 409 at its end, so later tests see it as before.
 */
#include "core/model/Globals.h"
#include "core/text/CodePage.h"
#include "core/text/FixedText.h"
#include "core/text/TextUtil.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(TextUtil, GetTrimStrRemovesTrailingBlanksThenCutsAtNul)
{
    // Trailing blanks are removed first, then the text ends at the first NUL. In the second case
    // the blanks after the NUL go, and the cut keeps the two blanks before it.
    EXPECT_EQ(GetTrimStr("AB\0\0\0"s), "AB");
    EXPECT_EQ(GetTrimStr("AB  \0   "s), "AB  ");
    EXPECT_EQ(GetTrimStr(std::string(16, ' ')), "");
    EXPECT_EQ(GetTrimStr(""), "");
    EXPECT_EQ(GetTrimStr("KEL7\0"s), "KEL7");
}

TEST(TextUtil, GetMenuTextRemovesEveryMark)
{
    EXPECT_EQ(GetMenuText("&File", "&"), "File");
    // Each occurrence of the mark is removed, doubled ones included, so A&&B gives AB.
    EXPECT_EQ(GetMenuText("A&&B", "&"), "AB");
    EXPECT_EQ(GetMenuText("Plain", "&"), "Plain");
    EXPECT_EQ(GetMenuText("a--b--", "--"), "ab");
}

TEST(TextUtil, GetFileNameTakesThePartAfterTheLastSeparator)
{
    EXPECT_EQ(GetFileName("C:\\data\\radio.dat"), "radio.dat");
    EXPECT_EQ(GetFileName("/home/op/radio.dat"), "radio.dat");
    EXPECT_EQ(GetFileName("radio.dat"), "radio.dat");
    EXPECT_EQ(GetModelName("KEL7\0\0"s), "KEL7");
}

// A stored position shows itself inside the list, item 0 outside it and
// nothing in an empty list; the item's text follows the same rule.
TEST(TextUtil, ListPositionFallsBackToTheFirstItem)
{
    const struct {
        long long value;
        std::size_t count;
        int position;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {-1, 3, 0}, {1LL << 40, 3, 0}, {0, 0, -1}, {5, 0, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(ListPosition(c.value, c.count), c.position) << c.value << " of " << c.count;
    const std::vector<std::string> items{"Off", "On"};
    EXPECT_EQ(ListItemAt(items, 1), "On");
    // Index 2 is past the two items, so it returns item 0, following ListPosition.
    EXPECT_EQ(ListItemAt(items, 2), "Off");
    EXPECT_EQ(ListItemAt({}, 0), "");
}

TEST(CodePage, RuleFollowsLocaleCodeAndSystemVersion)
{
    struct Case { const char *locale; int major; CodePage expected; };
    // 804 and 404 give Cp936 on any version shown. For 409, major 6 gives Cp936 while major 5
    // gives Cp1252, so the system version changes the result for the same locale.
    const Case cases[] = {
        {"804", 5, CodePage::Cp936}, {"404", 5, CodePage::Cp936}, {"409", 6, CodePage::Cp936},
        {"407", 6, CodePage::Cp1252}, {"419", 10, CodePage::Cp1251}, {"409", 5, CodePage::Cp1252},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codePageFor(c.locale, c.major), c.expected) << c.locale << " " << c.major;
}

TEST(CodePage, ChineseTextTakesTwoBytesPerCharacterAndRoundTrips)
{
    std::string bytes = encodeText("中文", CodePage::Cp936);
    EXPECT_EQ(bytes, "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(decodeText(bytes, CodePage::Cp936), "中文");
    EXPECT_EQ(encodeText("Grüße", CodePage::Cp1252), "Gr\xFC\xDF" "e");
    EXPECT_EQ(decodeText("\xC4\xE0", CodePage::Cp1251), "Да");
}

TEST(CodePage, CutNeverSplitsATwoByteCharacter)
{
    // Nine Chinese characters are 18 bytes: a 16-byte field keeps eight.
    std::string nine = "一二三四五六七八九";
    // Nine characters need 18 bytes. The cut stops at 16, so no character is split.
    EXPECT_EQ(encodeCut(nine, 16, CodePage::Cp936).size(), 16u);
    EXPECT_EQ(decodeText(encodeCut(nine, 16, CodePage::Cp936), CodePage::Cp936), "一二三四五六七八");
    // "A" then Chinese: 15 bytes fit, the next character would be split.
    std::string mixed = "A一二三四五六七八";
    // One byte for A plus seven two-byte characters makes 15. The eighth character would need
    // bytes 16 and 17.
    EXPECT_EQ(encodeCut(mixed, 16, CodePage::Cp936).size(), 15u);
}

TEST(CodePage, UnconvertibleCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(encodeText("a€b", CodePage::Cp1251), "a\x88" "b"); // the euro sign exists in 1251
    EXPECT_EQ(encodeText("a中b", CodePage::Cp1252), "a?b");
    // Invalid double-byte input still decodes to some text instead of nothing.
    EXPECT_EQ(decodeText("\xFF\xFF", CodePage::Cp936).empty(), false);
}

TEST(FixedText, AssignmentPadsWithBlanksAndCuts)
{
    FixedText<5> t;
    EXPECT_EQ(t.bytes(), std::string(5, '\0'));
    t = "AB";
    EXPECT_EQ(t.bytes(), "AB   ");
    EXPECT_EQ(t.trimmed(), "AB");
    t = "ABCDEFG";
    EXPECT_EQ(t.bytes(), "ABCDE");
    // A value with an embedded NUL is copied byte for byte, and trimmed ends at the NUL.
    t = "KEL7\0"s;
    EXPECT_EQ(t.bytes(), "KEL7\0"s);
    EXPECT_EQ(t.trimmed(), "KEL7");
}

TEST(FixedText, ChineseNameIsCutAtAWholeCharacterAndPadded)
{
    gLocaleCode = "804";
    FixedText<16> name;
    name = "一二三四五六七八九";
    EXPECT_EQ(name.trimmed(), "一二三四五六七八");
    name = "A一二三四五六七八";
    // A plus seven characters fill 15 bytes, and the sixteenth becomes a blank instead of half a
    // character.
    EXPECT_EQ(name.bytes().back(), ' ');
    EXPECT_EQ(name.trimmed(), "A一二三四五六七");
    gLocaleCode = "409";
}
