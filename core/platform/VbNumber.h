#pragma once

// Number rules of the old runtime in one place, independent of the C
// locale: IsNumeric, Val, rounding halves to even, Format patterns, Hex.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Optional blanks, an optional sign, digits with at most one "." and at
// least one digit, optional blanks. "." alone is not numeric.
bool IsNumeric(std::string_view text);

// The number of a text that IsNumeric accepts; nullopt otherwise.
std::optional<double> ParseNumber(std::string_view text);

// VB Val: the leading number of the text (blanks skipped), 0 when none.
double Val(std::string_view text);

// Rounds halves to even (VB Round, CInt and CLng).
double VbRound(double value, int digits = 0);
// Beyond the range of long long the nearest end of it; NaN gives 0.
long long VbRoundToInt(double value);
// The value rounded halves to even when that lies in lo..hi; nullopt
// otherwise (NaN and infinities included).
std::optional<long long> VbRoundToIntIn(double value, long long lo, long long hi);

// Format with a pattern of "0" digits and an optional "." and "0" decimals
// ("000.00000", "0.0", "00"): at least as many integer digits as the
// pattern has, exactly its decimals, halves rounded away from zero. NaN and
// the infinities give "nan", "inf" and "-inf".
std::string Format(double value, std::string_view pattern);

// Upper-case hexadecimal without leading zeros (VB Hex).
std::string Hex(long long value);

// Decimal text of a value, locale-independent.
std::string IntToStr(long long value);

// Shortest text that reads back as the same double ("145.5", "0.1").
std::string DoubleToStr(double value);

// A list text such as "M3" as a 16-bit number: every character of
// removeChars is taken out of the text, and the rest is read as a number
// rounded halves to even. An empty text, a rest that is not a number or one
// outside -32768..32767 gives defaultValue.
std::int16_t GetIntFromStr(std::string_view text, std::int16_t defaultValue,
                           std::string_view removeChars = {});
