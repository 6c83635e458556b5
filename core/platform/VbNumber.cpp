/*
 * Parses, rounds and formats numbers with the rules of the old runtime, through from_chars and
 * to_chars so the C locale never matters. IsNumeric decides what ParseNumber accepts, and Val and
 * GetIntFromStr build on ParseNumber; the rounding functions use nearbyint in the default rounding
 * mode, while Format rounds its own digit string.
 */
#include "core/platform/VbNumber.h"

#include "core/text/TextUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Adds one unit in the last place to a string of decimal digits.
void incrementDigits(std::string &digits)
{
    // Carries from the right: "199" becomes "200", and "99" gains a digit to become "100".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

bool IsNumeric(std::string_view text)
{
    std::string_view s = TrimBlanks(text);
    // Blanks may also follow the sign, so "- 5" counts as numeric.
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    s = TrimBlanks(s);
    int digits = 0, dots = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++dots;
        else
            return false;
    }
    return digits > 0 && dots <= 1;
}

std::optional<double> ParseNumber(std::string_view text)
{
    if (!IsNumeric(text))
        return std::nullopt;
    std::string_view s = TrimBlanks(text);
    bool neg = false;
    if (s.front() == '+' || s.front() == '-') {
        neg = s.front() == '-';
        s.remove_prefix(1);
        s = TrimBlanks(s);
    }
    std::string t(s);
    if (t.front() == '.')
        t.insert(t.begin(), '0');
    if (t.back() == '.')
        t.pop_back();
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc())
        return std::nullopt;
    // The sign is applied here because from_chars does not accept a leading "+".
    return neg ? -v : v;
}

double Val(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string t;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        t.push_back(text[i++]);
    bool dot = false;
    // Blanks between digits are skipped, and a second dot or any other character ends the number:
    // "1 2.5.7x" reads as 12.5, and text without digits as 0.
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            t.push_back(c);
        else if (c == '.' && !dot) {
            dot = true;
            t.push_back(c);
        } else if (c != ' ')
            break;
    }
    auto v = ParseNumber(t);
    return v ? *v : 0.0;
}

double VbRound(double value, int digits)
{
    double scale = std::pow(10.0, digits);
    double scaled = value * scale;
    double r = std::nearbyint(scaled); // default mode: halves to even
    // With digits, the value is scaled first: VbRound(1.25, 1) rounds 12.5 to 12 and gives 1.2.
    return digits == 0 ? r : r / scale;
}

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

} // namespace

long long VbRoundToInt(double value)
{
    const double r = std::nearbyint(value);
    if (std::isnan(r))
        return 0;
    if (r >= kTwoTo63)
        return std::numeric_limits<long long>::max();
    // -2^63 itself fits, so only values below it clamp to the minimum.
    if (r < -kTwoTo63)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

std::optional<long long> VbRoundToIntIn(double value, long long lo, long long hi)
{
    const double r = std::nearbyint(value);
    // The range test comes before the cast because converting a double outside the range of long
    // long is undefined.
    if (!(r >= -kTwoTo63 && r < kTwoTo63)) // NaN fails too
        return std::nullopt;
    const long long n = static_cast<long long>(r);
    if (n < lo || n > hi)
        return std::nullopt;
    return n;
}

std::string Format(double value, std::string_view pattern)
{
    auto dot = pattern.find('.');
    std::size_t intDigits = dot == std::string_view::npos ? pattern.size() : dot;
    std::size_t decimals = dot == std::string_view::npos ? 0 : pattern.size() - dot - 1;

    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // The value as 15 significant decimal digits, as the runtime converts a
    // Double, then rounded half up at the requested decimals.
    bool neg = value < 0;
    char buf[64];
    // Scientific form with 14 decimals gives 15 significant digits, such as "2.50000000000000e+00"
    // for 2.5.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    auto e = sci.find('e');
    int exp10 = std::atoi(sci.c_str() + e + 1);
    std::string mant = sci.substr(0, 1) + sci.substr(2, e - 2); // 15 digits, point after the first

    // Digits with the decimal point after position pointPos.
    int pointPos = exp10 + 1;
    if (pointPos <= 0) {
        // Small values get leading zeros: for 0.05 the exponent -2 gives pointPos -1, two zeros go
        // in front and the point then lies after the first digit.
        mant.insert(0, static_cast<std::size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    if (static_cast<std::size_t>(pointPos) > mant.size())
        mant.resize(static_cast<std::size_t>(pointPos), '0');
    std::size_t keep = static_cast<std::size_t>(pointPos) + decimals;
    if (mant.size() <= keep)
        mant.resize(keep + 1, '0');
    // The digit after the last kept one decides; Format(0.05, "0.0") keeps "00", sees 5, and
    // yields "0.1".
    bool up = mant[keep] >= '5';
    std::string digits = mant.substr(0, keep);
    if (up)
        incrementDigits(digits);
    // The integer length is counted from the end because a carry can add a digit: Format(9.96,
    // "0.0") turns "99" into "100" and gives "10.0".
    std::size_t ipLen = digits.size() - decimals;
    std::string intPart = digits.substr(0, ipLen), fracPart = digits.substr(ipLen);
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
    // The pattern sets a minimum width only; a wider integer part is kept whole.
    if (intPart.size() < intDigits)
        intPart.insert(0, intDigits - intPart.size(), '0');
    std::string out = intPart;
    if (decimals > 0)
        out += "." + fracPart;
    bool allZero = out.find_first_of("123456789") == std::string::npos;
    // A negative value that rounds to all zeros loses its sign: Format(-0.04, "0.0") gives "0.0".
    if (neg && !allZero)
        out.insert(out.begin(), '-');
    return out;
}

std::string Hex(long long value)
{
    unsigned long long u = static_cast<unsigned long long>(value);
    // Negatives within 32 bits print as 32-bit two's complement, so Hex(-1) gives "FFFFFFFF";
    // lower values print all 64 bits.
    if (value < 0 && value >= -0x80000000LL)
        u &= 0xFFFFFFFFULL;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, u, 16);
    std::string s(buf, r.ptr);
    for (char &c : s)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 32);
    return s;
}

std::string IntToStr(long long value)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string DoubleToStr(double value)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::int16_t GetIntFromStr(std::string_view text, std::int16_t defaultValue, std::string_view removeChars)
{
    if (text.empty())
        return defaultValue;
    std::string rest(text);
    // Every occurrence of each listed character is removed, so "M3" with "M" reads as 3.
    for (char c : removeChars)
        std::erase(rest, c);
    auto n = ParseNumber(rest);
    if (!n)
        return defaultValue;
    auto v = VbRoundToIntIn(*n, -32768, 32767);
    return v ? static_cast<std::int16_t>(*v) : defaultValue;
}
