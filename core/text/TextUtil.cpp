/*
 * Small text helpers for fixed fields, menu captions, paths and list positions, each working on
 * bytes without locale rules.
 */
#include "core/text/TextUtil.h"

std::string GetTrimStr(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    // Blanks are stripped before the NUL cut, so a field of A, B, blank, NUL, blank, blank gives
    // "AB ": the blank in front of the NUL stays.
    std::string_view s = text.substr(0, end);
    std::size_t nul = s.find('\0');
    if (nul != std::string_view::npos)
        s = s.substr(0, nul);
    return std::string(s);
}

std::string GetMenuText(std::string_view text, std::string_view mark)
{
    // An empty mark would be found at every position without moving on, so the text is returned as
    // it is.
    if (mark.empty())
        return std::string(text);
    std::string out;
    std::size_t from = 0;
    for (std::size_t p = text.find(mark); p != std::string_view::npos; p = text.find(mark, from)) {
        out.append(text.substr(from, p - from));
        // The search resumes after the removed mark, so "aaa" with mark "aa" gives "a".
        from = p + mark.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string GetFileName(std::string_view path)
{
    std::size_t p = path.find_last_of("\\/");
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string GetModelName(std::string_view text)
{
    return GetTrimStr(text);
}

std::string Trim(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    // Only spaces are removed here; TrimBlanks also removes tabs.
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return std::string(text.substr(b, e - b));
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

int ListPosition(long long value, std::size_t count)
{
    if (count == 0)
        return -1;
    // With count 3, value 2 gives 2, while 5 and -1 both give 0.
    return value >= 0 && static_cast<unsigned long long>(value) < count ? static_cast<int>(value) : 0;
}

std::string ListItemAt(const std::vector<std::string> &items, int index)
{
    const int position = ListPosition(index, items.size());
    return position < 0 ? std::string() : items[static_cast<std::size_t>(position)];
}

int FindListItem(const std::vector<std::string> &items, std::string_view text)
{
    // When items repeat, the first equal item wins.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}
