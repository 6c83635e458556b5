/*
 * Loads Version.ini into the global version and pair lists, and uses the pairs to decide whether
 * this program handles a document's firmware version. When the pair is not listed, CheckDocVersion
 * asks the user through Ui(). RunVersionFolder then looks up the folder for that firmware, builds
 * the sibling program's path from the program folder's parent, and starts it through the installed
 * VersionHooks. LoadVersionIni has to run before any lookup, since every lookup reads gFirmPairs.
 */
#include "core/versions/Versions.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "core/ui/UiServices.h"

#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

std::vector<std::string> gFirmPairs;
std::string gCurrentVersion;
std::vector<std::string> gSoftVersions;
int gVersionInSubDir = 0;

namespace {

VersionHooks &hooks()
{
    // Function-local, so the hooks exist whenever they are first used.
    static VersionHooks h;
    return h;
}

// A value as the list reads it: at most 511 characters, trimmed.
std::string readValue(const fs::path &file, std::string_view section, const std::string &key)
{
    std::string v = ReadIniString(file, section, key, {});
    if (v.size() > 511)
        v.resize(511);
    // Trim takes blanks from both ends, then GetTrimStr cuts the text at its first NUL.
    return GetTrimStr(Trim(v));
}

// A count key as a 16-bit integer; 0 when missing, not a number or negative.
int readCount(const fs::path &file, std::string_view key)
{
    auto v = ParseNumber(readValue(file, "Version", std::string(key)));
    auto n = v ? VbRoundToIntIn(*v, 0, 32767) : std::nullopt;
    return n ? static_cast<int>(*n) : 0;
}

// The first and last 4 characters (UTF-8 aware: whole characters).
std::vector<std::size_t> charStarts(std::string_view s)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    return starts;
}

std::string leftChars(std::string_view s, std::size_t n)
{
    auto starts = charStarts(s);
    // A text of n or fewer characters comes back whole.
    return std::string(starts.size() <= n ? s : s.substr(0, starts[n]));
}

std::string rightChars(std::string_view s, std::size_t n)
{
    auto starts = charStarts(s);
    // For "V100" and n 2, the starts are 0 to 3 and the cut begins at starts[2], giving "00".
    return std::string(starts.size() <= n ? s : s.substr(starts[starts.size() - n]));
}

fs::path runningProgramName()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the name falls back to "kel7".
    return ec ? fs::path("kel7") : exe.filename();
}

} // namespace

void LoadVersionIni()
{
    // Every list is cleared first, so a second load replaces the lists instead of appending to
    // them.
    gVersionInSubDir = 0;
    gFirmPairs.clear();
    gSoftVersions.clear();
    gCurrentVersion.clear();
    fs::path file = AppPaths::instance().versionIni();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        // Without a list this program handles its own documents.
        gFirmPairs = {std::string(kProgramVersion), std::string(kDocFirmVersion)};
        return;
    }
    gCurrentVersion = readValue(file, "Version", "CurrentVersion");
    int softCount = readCount(file, "SoftVersionCount");
    int firmCount = readCount(file, "FirmVersionCount");
    for (int i = 0; i < softCount; ++i)
        gSoftVersions.push_back(readValue(file, "Soft", "Version" + std::to_string(i)));
    for (int i = 0; i < firmCount; ++i) {
        std::string v = readValue(file, "Firm", "Firm" + std::to_string(i));
        // A value "V100V200" adds folder "V100" and firmware "V200"; a value of four characters or
        // fewer adds the whole text twice.
        gFirmPairs.push_back(leftChars(v, 4));
        gFirmPairs.push_back(rightChars(v, 4));
    }
}

std::string GetParentPath(std::string_view path)
{
    auto pos = path.find_last_of("\\/");
    // "/opt/kel/V100" gives "/opt/kel", while "/kel7" and "kel7" come back unchanged.
    if (pos == std::string_view::npos || pos == 0)
        return std::string(path);
    return std::string(path.substr(0, pos));
}

std::string GetVersionBaseDir(std::string_view path)
{
    std::string base = GetParentPath(path);
    if (gVersionInSubDir != 0)
        base = GetParentPath(base);
    return base;
}

bool IsVersionPairListed(std::string_view software, std::string_view firmware)
{
    // Pairs are read two at a time, and a trailing odd element is never matched.
    for (std::size_t i = 0; i + 1 < gFirmPairs.size(); i += 2)
        if (gFirmPairs[i] == software && gFirmPairs[i + 1] == firmware)
            return true;
    return false;
}

std::string GetVersionFolder(std::string_view firmware)
{
    for (std::size_t i = 0; i + 1 < gFirmPairs.size(); i += 2)
        if (gFirmPairs[i + 1] == firmware)
            return gFirmPairs[i];
    return {};
}

std::string VersionDisplayText(std::string_view version)
{
    return leftChars(version, 2) + "." + rightChars(version, 2);
}

std::string GetVersionMismatchText(std::string_view software, std::string_view firmware, int kind)
{
    std::string s = "\r\n" + GetLangText(9061) + " " + VersionDisplayText(software);
    std::string f;
    // Kind 0 captions the firmware line with text 9060 and kind 1 with text 9064; any other kind
    // shows the bare firmware version with no line break.
    if (kind == 0 || kind == 1)
        f = "\r\n" + GetLangText(kind == 0 ? 9060 : 9064) + " " + VersionDisplayText(firmware);
    else
        f = VersionDisplayText(firmware);
    return GetLangText(9062) + f + s;
}

bool IsSafeVersionFolder(std::string_view folder)
{
    if (folder.empty() || folder == "." || folder == "..")
        return false;
    for (char c : folder) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

void SetVersionHooks(VersionHooks h)
{
    hooks() = std::move(h);
}

bool RunVersionFolder(std::string_view firmware)
{
    const VersionHooks &h = hooks();
    std::string dir = AppPaths::instance().programDir().lexically_normal().string();
    // Trailing slashes are dropped so that GetParentPath finds the folder's parent and not the
    // folder itself: "/opt/kel/V100/" gives the base "/opt/kel".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    fs::path base = GetVersionBaseDir(dir);
    std::string folder = GetVersionFolder(firmware);
    bool started = false;
    if (IsSafeVersionFolder(folder)) {
        fs::path name = h.programName.empty() ? runningProgramName() : fs::path(h.programName);
        fs::path program = base / folder / name.filename();
        std::error_code ec;
        // Nothing starts without a startAndQuit hook, or when the file is missing or not
        // executable; message 9063 follows.
        if (fs::is_regular_file(program, ec) && ::access(program.c_str(), X_OK) == 0 && h.startAndQuit)
            started = h.startAndQuit(program);
    }
    if (!started)
        Ui().message(GetLangText(9063), MsgButtons::Ok);
    return started;
}

bool CheckDocVersion()
{
    if (IsVersionPairListed(gVersion, kDocFirmVersion))
        return true;
    // Any answer but Yes lets opening go on in this version; a failed start also returns true.
    if (Ui().message(GetVersionMismatchText(gVersion, kDocFirmVersion, 0), MsgButtons::YesNo) != MsgResult::Yes)
        return true;
    return !RunVersionFolder(kDocFirmVersion);
}
