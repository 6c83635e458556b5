/*
 * Parses box texts as 16-bit hexadecimal and clamps them to each box's range from kBoxes.
 * StoredValue reads back the text that Normalise settles on, so the stored value always matches
 * what the box shows.
 */
#include "pages/settings/TestDataRules.h"

#include <cctype>

namespace TestDataRules {

std::optional<int> ReadHex(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int v = 0;
    for (char c : text) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                      : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                                  : -1;
        if (d < 0)
            return std::nullopt;
        v = v * 16 + d;
    }
    // 0x8000..0xFFFF wrap to negatives: "8000" gives -32768.
    return v >= 0x8000 ? v - 0x10000 : v;
}

std::string HexText(int value)
{
    unsigned v = static_cast<unsigned>(value) & 0xFFFFu;
    // The digit loop writes nothing for zero, so zero needs its own text.
    if (v == 0)
        return "0";
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (; v; v >>= 4)
        out.insert(out.begin(), digits[v & 0xF]);
    return out;
}

std::string Normalise(int box, const std::string &text)
{
    const std::optional<int> v = ReadHex(text);
    if (!v || *v < 0)
        return "0";
    if (*v > 0xFF) {
        const bool wide = kBoxes[std::size_t(box)].limit > 0xFF;
        if (!wide)
            return "FF";
        // A wide box keeps the typed text: "01a0" in box 8 stays as typed, while "7000" becomes
        // "FFF".
        return *v > 0xFFF ? "FFF" : text;
    }
    return HexText(*v);
}

int StoredValue(int box, const std::string &text)
{
    // For example, "1FF" in box 0 settles on "FF" and is stored as 255.
    return ReadHex(Normalise(box, text)).value_or(0);
}

} // namespace TestDataRules
