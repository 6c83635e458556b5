/*
 * Text rules for DTMF and 5-tone codes. ToStoredToneCode uses AddRepeatToneCall for codes that
 * IsOwnIdCallCode accepts and AddRepeatTone for all others. IsOwnIdCallCode itself calls
 * AddRepeatTone to match the stored forms of the ID. MakeKillStunDiffer applies MakeCodeDiffer
 * three times in a fixed order.
 */
#include "pages/signalling/CodeText.h"

#include "core/text/TextUtil.h"

namespace {

std::string ReplaceChars(std::string_view text, char from1, char to1, char from2, char to2)
{
    std::string out(text);
    for (char &c : out) {
        if (c == from1)
            c = to1;
        else if (c == from2)
            c = to2;
    }
    return out;
}

bool IsFunctionTone(char c)
{
    return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

constexpr std::string_view kSelfId = "SelfID";

} // namespace

std::string DtmfCodeToText(std::string_view code)
{
    return ReplaceChars(code, 'E', '*', 'F', '#');
}

std::string DtmfTextToCode(std::string_view text)
{
    return ReplaceChars(text, '*', 'E', '#', 'F');
}

std::string AddRepeatTone(std::string_view tones, std::string_view before)
{
    if (tones.empty())
        return {};
    const bool hasBefore = !before.empty() && before != kNoToneBefore;
    // The tone before is put in front so that the first tone is compared with it, and it is
    // dropped again at the end: with "1" before it, "12" becomes "E2".
    std::string work = hasBefore ? std::string(1, before.back()) : std::string();
    work += GetTrimStr(tones);
    if (work.empty())
        return {};

    const bool textCall = work.starts_with("E1");
    std::string out(1, work[0]);
    for (std::size_t i = 1; i < work.size(); ++i) { // i is position i + 1
        // Each tone is compared with the last character written, which may already be "E": "111"
        // gives "1E1", because the third 1 meets the "E".
        const char c = work[i];
        // i + 1 >= 9 is 1-based character 9, so an "E1" string copies characters 9 onwards
        // unchanged.
        if (textCall && i + 1 >= 9)
            out += c;
        else
            out += (c == out.back()) ? 'E' : c;
    }
    return hasBefore ? out.substr(1) : out;
}

std::string AddRepeatToneCall(std::string_view code)
{
    if (code.empty())
        return {};
    std::string out(1, code[0]);
    for (std::size_t i = 1; i < code.size(); ++i) {
        const char c = code[i];
        // In an 11-character code, characters 6 and 7 are copied as they are even when they repeat
        // the tone before them.
        const bool keep = code.size() == 11 && (i + 1 == 6 || i + 1 == 7);
        out += (!keep && c == out.back()) ? 'E' : c;
    }
    return out;
}

bool IsOwnIdCallCode(std::string_view code, std::string_view ownId)
{
    const std::size_t n = code.size();
    if (n < 10)
        return false;
    if (code.ends_with(kSelfId)) {
        if (n == 11)
            return true;
        return n == 12 && IsFunctionTone(code[5]);
    }
    if (ownId.size() != 5)
        return false;
    // n is at least 10 here, so the character before the last five always exists. It serves as the
    // tone before, so with "1" in front, ID "12345" also matches as "E2345".
    const std::string_view tail = code.substr(n - 5);
    const std::string_view before = code.substr(n - 6, 1);
    if (tail != ownId && tail != AddRepeatTone(ownId) && tail != AddRepeatTone(ownId, before))
        return false;
    if (n == 10)
        return true;
    return n == 11 && IsFunctionTone(code[5]);
}

std::string ToStoredToneCode(std::string_view code, std::string_view ownId)
{
    return IsOwnIdCallCode(code, ownId) ? AddRepeatToneCall(code) : AddRepeatTone(code);
}

int FindComboText(const std::vector<std::string> &items, std::string_view text, int defaultIndex)
{
    if (items.empty() || text.empty())
        return defaultIndex;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text)
            return static_cast<int>(i);
    }
    // No match gives 0, not defaultIndex.
    return 0;
}

void MakeCodeDiffer(std::string_view settled, std::string &check)
{
    if (settled.empty() || check.empty() || settled != check)
        return;
    const int d = HexValue(check.back());
    // Lower-case input comes out in upper case: "a" becomes "B".
    check.back() = d < 0 ? '0' : "0123456789ABCDEF"[(d + 1) % 16];
}

void MakeKillStunDiffer(std::string_view ownId, std::string &kill, std::string &stun)
{
    const std::string id = GetTrimStr(ownId);
    kill = GetTrimStr(kill);
    stun = GetTrimStr(stun);
    MakeCodeDiffer(id, kill);
    MakeCodeDiffer(id, stun);
    MakeCodeDiffer(kill, stun);
}
