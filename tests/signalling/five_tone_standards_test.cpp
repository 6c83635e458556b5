/*
 * Checks the five-tone standard table: the order of ToneStandardList and name lookup through
 * ToneStandardIndex, the period each standard gets from StandardPeriodMs, and the CR LF text that
 * ToneTableText builds from a standard name and a set of ToneTableLabels. The tests split that
 * text into lines with a helper that also fails when the text does not end in CR LF.
 */
#include "pages/signalling/FiveToneStandards.h"

#include <gtest/gtest.h>

namespace {

const ToneTableLabels kLabels{"Freq", "Period", "Group:", "Repeat:"};

// Splits the text at each CR LF. Any text after the last CR LF is dropped and reported as a
// failure, so "a\r\nb" gives {"a"} and a failed check.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return out;
}

} // namespace

TEST(ToneStandards, ListOrderIsTheStoredPosition)
{
    EXPECT_EQ(ToneStandardList[0], "ZVEI1");
    EXPECT_EQ(ToneStandardList[10], "EURO SIGNAL");
    EXPECT_EQ(ToneStandardList[13], "CCITT");
    EXPECT_EQ(ToneStandardIndex("PCCIR"), 8);
    // Lookup is case-sensitive, so "zvei1" is not found. Unknown and empty names give -1.
    EXPECT_EQ(ToneStandardIndex("zvei1"), -1);
    EXPECT_EQ(ToneStandardIndex(""), -1);
}

TEST(ToneStandards, PeriodsOfEveryStandard)
{
    const int expected[kToneStandardCount] = {70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 40, 70};
    for (int i = 0; i < kToneStandardCount; ++i)
        EXPECT_EQ(StandardPeriodMs(i), expected[i]) << ToneStandardList[static_cast<std::size_t>(i)];
    // Index 14 is not among the standards checked above and still gives 70 ms.
    EXPECT_EQ(StandardPeriodMs(14), 70);
}

TEST(ToneStandards, TableTextOfAStandard)
{
    struct Case { const char *name; int line; const char *text; };
    const Case cases[] = {
        {"ZVEI3", 13, "B "}, {"ZVEI3", 14, "C "}, {"ZVEI3", 15, "D "}, {"ZVEI3", 16, "E 2400"}, {"ZVEI3", 17, "F "},
        {"DZVEI", 12, "A 825/885"},
        {"EURO SIGNAL", 2, "0 979.8"}, {"EURO SIGNAL", 11, "9 470.8"}, {"EURO SIGNAL", 16, "E 1062.9"},
        {"EURO SIGNAL", 12, "A "}, {"EURO SIGNAL", 18, "Period(ms) 100"},
        {"CCITT", 17, "F 0.0"}, {"CCITT", 18, "Period(ms) 70"},
        {"EEA", 0, "EEA"}, {"EEA", 1, "Freq(Hz)"}, {"EEA", 18, "Period(ms) 40"},
        {"EEA", 19, "Group: A"}, {"EEA", 20, "Repeat: E"},
    };
    for (const Case &c : cases) {
        auto l = lines(ToneTableText(c.name, kLabels));
        ASSERT_EQ(l.size(), 21u) << c.name;
        EXPECT_EQ(l[static_cast<std::size_t>(c.line)], c.text) << c.name << " line " << c.line;
    }
}

TEST(ToneStandards, UnknownNameGivesTwoLines)
{
    // An unknown name gives only the name line and the frequency header.
    EXPECT_EQ(ToneTableText("", kLabels), "\r\nFreq(Hz)\r\n");
    EXPECT_EQ(ToneTableText("zvei1", kLabels), "zvei1\r\nFreq(Hz)\r\n");
    // Missing language texts keep the fixed parts.
    auto l = lines(ToneTableText("NATEL", {}));
    EXPECT_EQ(l[1], "(Hz)");
    EXPECT_EQ(l[18], "(ms) 70");
    EXPECT_EQ(l[19], " A");
    EXPECT_EQ(l[20], " E");
}
