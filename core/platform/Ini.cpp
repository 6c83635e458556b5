/*
 * Reads and updates keys in profile text files. ReadIniString and WriteIniString both split lines,
 * strip a leading UTF-8 mark and match section and key names through the same helpers, so the
 * writer changes exactly the entry the reader would return. Files are read whole through POSIX
 * read, and every write goes through WriteFileAtomic, a temporary file renamed over the target.
 */
#include "core/platform/Ini.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Case is folded for ASCII letters only; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

std::string_view trimWs(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Each newline ends a line and drops a carriage return just before it; text after the last newline
// forms a final line, but a trailing newline adds no empty one, so "a\r\nb\n" gives "a" and "b".
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r')
                cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}

// Section name of a "[name]" line, or nullopt-like empty flag.
bool sectionName(std::string_view line, std::string_view &name)
{
    line = trimWs(line);
    if (line.size() < 2 || line.front() != '[')
        return false;
    auto close = line.find(']');
    if (close == std::string_view::npos)
        return false;
    // The name lies between "[" and the first "]", trimmed, so "[ Main ] x" gives "Main"; text
    // after "]" is ignored.
    name = trimWs(line.substr(1, close - 1));
    return true;
}

bool keyValue(std::string_view line, std::string_view &key, std::string_view &value)
{
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c"; a line with an empty key
    // is not an entry.
    auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = trimWs(line.substr(0, eq));
    value = trimWs(line.substr(eq + 1));
    return !key.empty();
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool hasBom(const std::string &text) { return text.starts_with(kBom); }

std::string stripBom(std::string text)
{
    if (hasBom(text))
        text.erase(0, kBom.size());
    return text;
}

} // namespace

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

bool writeAll(int fd, std::string_view bytes)
{
    // write may take only part of the bytes, so it is repeated for the rest, and retried when a
    // signal interrupts it.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

bool ReadWholeFile(const std::filesystem::path &path, std::string &out)
{
    std::error_code ec;
    return ReadWholeFile(path, out, ec);
}

bool ReadWholeFile(const std::filesystem::path &path, std::string &out, std::error_code &ec)
{
    ec.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ec = lastError();
        return false;
    }
    std::string buf;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ec = lastError(); // a folder gives EISDIR here
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        buf.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // out is assigned only after the whole file has been read; on any failure it keeps its old
    // content.
    out = std::move(buf);
    return true;
}

bool WriteFileAtomic(const std::filesystem::path &path, std::string_view bytes)
{
    std::error_code ec;
    return WriteFileAtomic(path, bytes, ec);
}

bool WriteFileAtomic(const std::filesystem::path &path, std::string_view bytes, std::error_code &ec)
{
    ec.clear();
    auto dir = path.parent_path();
    // The temporary file sits in the target's folder, hidden and named with the process id, so
    // "Setting.ini" uses ".Setting.ini.tmp" followed by the pid; being in the same folder lets the
    // rename replace the target in one step.
    auto tmp = (dir.empty() ? std::filesystem::path(".") : dir) /
               ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()));
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        ec = lastError();
        return false;
    }
    // A full disk may show only when the file is closed.
    bool ok = writeAll(fd, bytes);
    if (!ok)
        ec = lastError();
    // A failed close counts only after a successful write, so ec keeps the reason of the first
    // failure.
    if (::close(fd) != 0 && ok) {
        ec = lastError();
        ok = false;
    }
    std::error_code ignored;
    if (!ok) {
        std::filesystem::remove(tmp, ignored);
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ignored);
        return false;
    }
    return true;
}

std::string ReadIniString(const std::filesystem::path &file, std::string_view section,
                          std::string_view key, std::string_view def)
{
    std::string text;
    if (!ReadWholeFile(file, text))
        return std::string(def);
    // Only the first section of that name counts, as the writer sees it.
    bool inSection = false, seen = false;
    for (const auto &line : splitLines(stripBom(text))) {
        std::string_view name;
        if (sectionName(line, name)) {
            if (inSection)
                break;
            // seen stays true after the first match, so a duplicate section further down the file
            // is never entered.
            inSection = !seen && equalsNoCase(name, section);
            seen = seen || inSection;
            continue;
        }
        std::string_view k, v;
        if (inSection && keyValue(line, k, v) && equalsNoCase(k, key)) {
            // One pair of matching quotes is removed: "a b" in double quotes gives a b, while a
            // value opening with one kind of quote and closing with the other keeps both.
            if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
                v = v.substr(1, v.size() - 2);
            return std::string(v);
        }
    }
    return std::string(def);
}

bool WriteIniString(const std::filesystem::path &file, std::string_view section,
                    std::string_view key, std::string_view value)
{
    std::string text;
    bool exists = ReadWholeFile(file, text);
    // The sections as the reader sees them; the mark stays in front.
    const bool bom = exists && hasBom(text);
    text = stripBom(std::move(text));
    // Every line is written with CRLF when any line of the file used it; otherwise lines end in a
    // bare newline.
    const bool crlf = exists && text.find("\r\n") != std::string::npos;
    std::vector<std::string> lines = exists ? splitLines(text) : std::vector<std::string>{};
    const std::string entry = std::string(key) + "=" + std::string(value);

    // lastInSection follows the last non-blank line of the section, so a new key lands after the
    // entries and before blank lines that part it from the next section.
    int sectionStart = -1, lastInSection = -1;
    bool done = false;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        std::string_view name;
        if (sectionName(lines[i], name)) {
            // The next header ends the section; like the reader, the writer never looks at a
            // duplicate section further down.
            if (sectionStart >= 0)
                break; // past our section
            if (equalsNoCase(name, section)) {
                sectionStart = static_cast<int>(i);
                lastInSection = static_cast<int>(i);
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        std::string_view k, v;
        if (keyValue(lines[i], k, v)) {
            if (equalsNoCase(k, key)) {
                lines[i] = entry;
                done = true;
            }
        }
        if (!trimWs(lines[i]).empty())
            lastInSection = static_cast<int>(i);
    }
    if (!done) {
        if (sectionStart < 0) {
            // A new section is set off from non-blank text before it by one empty line.
            if (!lines.empty() && !trimWs(lines.back()).empty())
                lines.emplace_back();
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        } else {
            // For the lines "[A]", "x=1", "" and "[B]", lastInSection is 1 and the entry goes in
            // at index 2, before the blank line.
            lines.insert(lines.begin() + lastInSection + 1, entry);
        }
    }
    std::string out(bom ? kBom : std::string_view());
    for (const auto &l : lines)
        out += l + (crlf ? "\r\n" : "\n");
    return WriteFileAtomic(file, out);
}
