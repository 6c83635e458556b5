/*
 * Turns each sent frame into a dated, quoted log line and appends it to that day's file.
 * FrameLogText masks the password bytes only in this text.
 */
#include "shell/radio/FrameLog.h"

#include "core/platform/AppPaths.h"
#include "core/text/CodePage.h"

#include <cstdio>

std::string FrameLogText(const Bytes &frame)
{
    std::string text = frames::BytesToHexStr(frame);
    if (frame.size() == std::size_t(frames::kBlockFrameSize) && frame[0] == 'W') {
        const std::int64_t base = frames::BlockAddress(frame);
        for (int i = 0; i < frames::kBlock; ++i) {
            const std::int64_t a = base + i;
            if (a >= kPasswordFirst && a <= kPasswordLast) {
                // Data byte i is frame byte 6 + i, and byte k's two hex digits start at 3k. So
                // with base 0xC000, the bytes i = 0x9C0..0x9CF are written as **.
                const std::size_t at = std::size_t(6 + i) * 3;
                text[at] = '*';
                text[at + 1] = '*';
            }
        }
    }
    return text;
}

std::string FrameLogLine(const Bytes &frame, const LocalTime &when)
{
    static const std::string title = encodeText("\xE5\x8F\x91\xE9\x80\x81\xE6\x95\xB0\xE6\x8D\xAE"); // 发送数据
    return "\"" + GeneralDate(when) + "---" + title + ": " + FrameLogText(frame) + "\"\r\n";
}

std::filesystem::path FrameLogPath(const LocalTime &when)
{
    return AppPaths::instance().writableFile("log" + DateStamp(when) + ".txt");
}

bool WriteFrameLog(const Bytes &frame) noexcept
{
    try {
        const LocalTime when = Now();
        const std::string line = FrameLogLine(frame, when);
        // Appending in binary mode keeps the CR LF unchanged. Any exception from building the line
        // or the path returns false instead of leaving the noexcept function.
        std::FILE *f = std::fopen(FrameLogPath(when).c_str(), "ab");
        if (!f)
            return false;
        const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
        return std::fclose(f) == 0 && ok;
    } catch (...) {
        return false;
    }
}
