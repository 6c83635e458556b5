/*
 * Checks the pure rules behind the test-values boxes. ReadHex parses up to four hex digits as a
 * 16-bit two's complement value, and HexText prints such a value without leading zeros. Normalise
 * and StoredValue turn typed text into the text a box shows and the number it stores. Each
 * parameterised case also requires Normalise to settle in one step.
 */
#include "pages/settings/TestDataRules.h"

#include <gtest/gtest.h>

using namespace TestDataRules;

// Four digits map into -32768..32767: 8000 hex is 32768, and minus 65536 gives -32768. Empty text,
// a non-hex digit, a fifth digit or a leading space each give no value.
TEST(TestDataRules, ReadHexIsSixteenBitTwosComplement)
{
    EXPECT_EQ(ReadHex("0"), 0);
    EXPECT_EQ(ReadHex("ff"), 255);
    EXPECT_EQ(ReadHex("7FFF"), 0x7FFF);
    EXPECT_EQ(ReadHex("8000"), -32768);
    EXPECT_EQ(ReadHex("FFFF"), -1);
    EXPECT_EQ(ReadHex(""), std::nullopt);
    EXPECT_EQ(ReadHex("1G"), std::nullopt);
    EXPECT_EQ(ReadHex("10000"), std::nullopt);
    EXPECT_EQ(ReadHex(" 1"), std::nullopt);
}

// Negative values print as their 16-bit pattern, so -5 becomes 65531, shown as FFFB.
TEST(TestDataRules, HexTextHasNoLeadingZeros)
{
    EXPECT_EQ(HexText(0), "0");
    EXPECT_EQ(HexText(10), "A");
    EXPECT_EQ(HexText(255), "FF");
    EXPECT_EQ(HexText(0xFFF), "FFF");
    EXPECT_EQ(HexText(-1), "FFFF");
    EXPECT_EQ(HexText(-5), "FFFB");
}

// One case: the box index, the keys typed, the text the box then shows and the value it stores.
struct NormaliseCase {
    int box;
    const char *typed;
    const char *shown;
    int stored;
};

class Normalising : public testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalising, SettlesInOneStep)
{
    const NormaliseCase &c = GetParam();
    EXPECT_EQ(Normalise(c.box, c.typed), c.shown);
    EXPECT_EQ(Normalise(c.box, c.shown), c.shown); // applied to its result it changes nothing
    EXPECT_EQ(StoredValue(c.box, c.typed), c.stored);
}

// Boxes have their own limits. Box 0 turns 1FF and 12C into FF, and box 8 turns 1000 into FFF.
// FFFF in box 8 and FFFB in box 2 read as negative and show 0. Box 3 keeps 1FF and even the
// leading zero of 01FF, while box 0 drops the zeros of 00A. Empty or non-hex text gives 0.
INSTANTIATE_TEST_SUITE_P(Boxes, Normalising,
                         testing::Values(NormaliseCase{0, "1FF", "FF", 255}, NormaliseCase{3, "1FF", "1FF", 511},
                                         NormaliseCase{3, "01FF", "01FF", 511}, NormaliseCase{8, "1000", "FFF", 4095},
                                         NormaliseCase{8, "FFFF", "0", 0}, NormaliseCase{8, "800", "800", 2048},
                                         NormaliseCase{0, "", "0", 0}, NormaliseCase{0, "00A", "A", 10},
                                         NormaliseCase{0, "ab", "AB", 171}, NormaliseCase{0, "12C", "FF", 255},
                                         NormaliseCase{2, "FFFB", "0", 0}, NormaliseCase{13, "300", "FF", 255},
                                         NormaliseCase{12, "x", "0", 0}));

// HexText(300) is 12C, which box 0 shows as FF. HexText(-5) is FFFB, which box 2 shows as 0.
TEST(TestDataRules, StoredValuesOutsideTheirBoxShowTheirLimitOrZero)
{
    EXPECT_EQ(Normalise(0, HexText(300)), "FF");
    EXPECT_EQ(Normalise(2, HexText(-5)), "0");
    EXPECT_EQ(Normalise(3, HexText(0x1234)), "FFF");
}
