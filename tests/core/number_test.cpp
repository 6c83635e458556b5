/*
 * Checks the number helpers in several groups: recognising and parsing numeric text, and
 * half-to-even rounding with saturation and range checks. The rest cover pattern formatting, hex
 * and integer text, and reading a 16-bit integer from text after removing given characters. Each
 * table pairs an input with the exact expected result.
 */
#include "core/platform/VbNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

TEST(VbNumber, IsNumeric)
{
    struct Case { const char *text; bool numeric; };
    // Spaces around the number or after a sign are allowed, as is a point with digits on one side
    // only. A lone point or sign, a second point, letters, an exponent or a comma make the text
    // non-numeric.
    const Case cases[] = {
        {"145.5", true}, {" 12 ", true}, {"-3", true}, {"+ 4", true}, {".5", true}, {"5.", true},
        {".", false}, {"", false}, {"1.2.3", false}, {"12a", false}, {"1e5", false}, {"-", false},
        {"1,5", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(VbNumber, ValAndParseNumber)
{
    // Val reads the leading number, ignores the rest and gives 0 when there is none, while
    // ParseNumber needs the whole text to be a number and gives nullopt otherwise.
    EXPECT_DOUBLE_EQ(Val("145.525abc"), 145.525);
    EXPECT_DOUBLE_EQ(Val("  -2.5"), -2.5);
    EXPECT_DOUBLE_EQ(Val("abc"), 0.0);
    EXPECT_EQ(ParseNumber("1.2.3"), std::nullopt);
    EXPECT_DOUBLE_EQ(*ParseNumber(" .25 "), 0.25);
}

TEST(VbNumber, RoundingHalvesToEven)
{
    EXPECT_EQ(VbRoundToInt(2.5), 2);
    EXPECT_EQ(VbRoundToInt(3.5), 4);
    EXPECT_EQ(VbRoundToInt(-2.5), -2);
    EXPECT_EQ(VbRoundToInt(2.6), 3);
    // 0.125 is exact in binary, so it is a true tie and rounds to the even 0.12.
    EXPECT_DOUBLE_EQ(VbRound(0.125, 2), 0.12);
}

// Out of the long long range the conversion holds at its ends; a range
// check gives nothing for a value it cannot take.
TEST(VbNumber, RoundingOutOfRange)
{
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(VbRoundToInt(1e20), kMax);
    // This is 2 to the 63rd, one above kMax, so it saturates; its negative on the next lines is
    // exactly kMin.
    EXPECT_EQ(VbRoundToInt(9223372036854775808.0), kMax);
    EXPECT_EQ(VbRoundToInt(-1e20), kMin);
    EXPECT_EQ(VbRoundToInt(-9223372036854775808.0), kMin);
    EXPECT_EQ(VbRoundToInt(inf), kMax);
    EXPECT_EQ(VbRoundToInt(-inf), kMin);
    EXPECT_EQ(VbRoundToInt(nan), 0);

    struct Case { double value; long long lo, hi; std::optional<long long> expected; };
    // VbRoundToIntIn rounds first, then checks the range. 10.5 rounds to 10 and passes, and 10.6
    // becomes 11 and fails. -0.5 becomes 0 and passes, and -0.6 becomes -1 and fails. Where
    // VbRoundToInt saturates, this gives nullopt, except for minus 2 to the 63rd, which is exactly
    // kMin.
    const Case cases[] = {
        {2.5, 0, 10, 2},          {10.4, 0, 10, 10},        {10.5, 0, 10, 10},
        {10.6, 0, 10, std::nullopt}, {-0.5, 0, 10, 0},      {-0.6, 0, 10, std::nullopt},
        {1e20, kMin, kMax, std::nullopt},                   {-1e20, kMin, kMax, std::nullopt},
        {9223372036854775808.0, kMin, kMax, std::nullopt},  {-9223372036854775808.0, kMin, kMax, kMin},
        {nan, kMin, kMax, std::nullopt}, {inf, kMin, kMax, std::nullopt}, {-inf, kMin, kMax, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VbRoundToIntIn(c.value, c.lo, c.hi), c.expected) << c.value << " in " << c.lo << ".." << c.hi;
}

TEST(VbNumber, FormatPatterns)
{
    struct Case { double value; const char *pattern; const char *expected; };
    // Zeros before the point set the least number of integer digits, and zeros after it set the
    // decimals. Halves round away from zero here (0.125 to 0.13, -1.25 to -1.3), unlike VbRound,
    // and 2.675 gives 2.68 although the nearest double lies just below it. A carry may add a digit
    // (999.999999 to 1000.00000). NaN prints "nan" whatever its sign, while infinity keeps its
    // sign.
    const Case cases[] = {
        {145.5, "000.00000", "145.50000"}, {144.01125, "000.00000", "144.01125"},
        {7.5, "000.00000", "007.50000"},  {88.5, "0.0", "88.5"},
        {0.125, "0.00", "0.13"},          {2.675, "0.00", "2.68"},
        {5, "00", "05"},                  {123, "0", "123"},
        {0.0, "0.0", "0.0"},              {-1.25, "0.0", "-1.3"},
        {999.999999, "000.00000", "1000.00000"}, {1e-7, "0.00000", "0.00000"},
        {1e20, "0.00", "100000000000000000000.00"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "000.00000", "nan"},
        {std::numeric_limits<double>::infinity(), "0.00", "inf"},
        {-std::numeric_limits<double>::infinity(), "00", "-inf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(VbNumber, HexIsUpperCase)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(0x14550000), "14550000");
    // A negative value prints as its 32-bit two's complement.
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(DoubleToStr(145.5), "145.5");
}

TEST(VbNumber, GetIntFromStr)
{
    struct Case { const char *text; int defaultValue; const char *remove; int expected; };
    // Every character of remove is dropped wherever it appears, case-sensitively, so "A1B2"
    // without "AB" is 12 and "m3" keeps its m. The rest is then rounded half to even. Empty text,
    // non-numeric text or a result outside the int16_t range gives the default, as for 40000 and
    // for 32767.5, which rounds to 32768.
    const Case cases[] = {
        {"M12", 1, "M", 12},   {"M", 1, "M", 1},      {"", 0, "", 0},
        {"abc", 7, "", 7},     {"2.5", 0, "", 2},     {"3.5", 0, "", 4},
        {"m3", 1, "M", 1},     // case-sensitive
        {"M1M", 9, "M", 1},    {" 5 ", 0, "", 5},     {"-4", 0, "", -4},
        {"40000", 3, "", 3},   {"-32768", 0, "", -32768},
        {"A1B2", 0, "AB", 12}, {"", 5, "M", 5},
        {"32767.5", 6, "", 6}, {"99999999999999999999", 8, "", 8},
        {"-99999999999999999999", 8, "", 8},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetIntFromStr(c.text, static_cast<std::int16_t>(c.defaultValue), c.remove), c.expected)
            << '"' << c.text << "\" without \"" << c.remove << '"';
}
