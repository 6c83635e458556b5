#include "core/startup/Startup.h"

#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/platform/Locale.h"
#include "core/platform/VbNumber.h"
#include "core/startup/BatchFun.h"
#include "core/startup/PortList.h"
#include "core/versions/Versions.h"

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char *kSetupSection = "language";

fs::path mySetupFile()
{
    return AppPaths::instance().writableFile("language/mysetup.ini");
}

std::string readSetup(const fs::path &file, const char *key)
{
    std::string v = ReadIniString(file, kSetupSection, key, {});
    if (v.size() > 511)
        v.resize(511);
    return Trim(v);
}

std::optional<long long> toInteger(const std::string &text, long long lo, long long hi)
{
    auto v = ParseNumber(text);
    return v ? VbRoundToIntIn(*v, lo, hi) : std::nullopt;
}

std::optional<int> toBoolean(const std::string &text)
{
    std::string lower;
    for (char c : text)
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    if (lower == "true")
        return 1;
    if (lower == "false")
        return 0;
    if (auto v = ParseNumber(text))
        return *v != 0 ? 1 : 0;
    return std::nullopt;
}

// A 16-bit setting: its value, or 0 written back when missing or unusable.
int readSetupInteger(const fs::path &file, const char *key)
{
    if (auto n = toInteger(readSetup(file, key), -32768, 32767))
        return static_cast<int>(*n);
    WriteIniString(file, kSetupSection, key, "0");
    return 0;
}

// A configured port stays when the list shows it, when it names an existing
// character device (a pseudo-terminal, a port the list does not know), or
// when its device is missing (a cable not plugged in yet). Empty texts, old
// port numbers and paths to other kinds of file are replaced.
bool portUsable(const std::string &port)
{
    if (port.empty())
        return false;
    if (IsComPortExist(port))
        return true;
    if (!fs::path(port).is_absolute())
        return false;
    std::error_code ec;
    const fs::file_status st = fs::status(port, ec);
    return st.type() == fs::file_type::not_found || st.type() == fs::file_type::character;
}

} // namespace

void InitLanguageAndModel()
{
    InitLanguage(SystemLocaleCode() == "804" ? 2 : 1);
    gModelName = "KEL7";
    gPCModel = "KEL7";
    gBandText = "UHF{400 - 480 MHz} VHF{136 - 174 MHz}";
    gAreaCode = 0;
    gVersion = std::string(kProgramVersion);
    ApplyBandMode();
    LoadDecTable();
    InitBandTable();
    InitTestFreTable();
    gChannelBufFull = 0;
}

void LoadMySetup()
{
    fs::path file = mySetupFile();

    auto firstRun = toBoolean(readSetup(file, "IsFirstRun"));
    gIsFirstRun = firstRun.value_or(0);
    gComPort = readSetup(file, "comPort");
    gExtend = readSetupInteger(file, "extend");
    gHandshaking = readSetupInteger(file, "Handshaking");
    gStopBit = readSetupInteger(file, "StopBit");
    gLocaleCode = SystemLocaleCode();

    if (!portUsable(gComPort))
        gComPort = GetComPortFirst();
    if (!firstRun || *firstRun != 0)
        WriteIniString(file, kSetupSection, "IsFirstRun", "0");
    WriteIniString(file, kSetupSection, "comPort", gComPort);

    // A handle number left by another run means nothing to this process:
    // nothing is closed, the key is reset.
    gCommHandle = 0;
    WriteIniString(file, kSetupSection, "CommHandle", "0");
}

void LoadSettingIni()
{
    gSettingIni = SettingIniRec{};
    fs::path file = AppPaths::instance().writableFile("Setting.ini");
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        WriteFileAtomic(file, {});
        return;
    }
    std::string bytes;
    if (!ReadWholeFile(file, bytes) || bytes.size() < 6)
        return;
    for (int i = 0; i < 3; ++i) {
        auto lo = static_cast<unsigned char>(bytes[static_cast<std::size_t>(2 * i)]);
        auto hi = static_cast<unsigned char>(bytes[static_cast<std::size_t>(2 * i + 1)]);
        gSettingIni.Values[i] = static_cast<Integer>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
}

bool SaveSettingIni()
{
    fs::path file = AppPaths::instance().writableFile("Setting.ini");
    std::string bytes;
    std::error_code ec;
    if (fs::exists(file, ec) && !ReadWholeFile(file, bytes))
        return false;
    if (bytes.size() < 16)
        bytes.resize(16, '\0');
    for (int i = 0; i < 3; ++i) {
        auto u = static_cast<std::uint16_t>(gSettingIni.Values[i]);
        bytes[static_cast<std::size_t>(2 * i)] = static_cast<char>(u & 0xFF);
        bytes[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>(u >> 8);
    }
    return WriteFileAtomic(file, bytes);
}

void Main(const StartupHooks &hooks)
{
    LoadVersionIni();
    gHelpOn = 0;
    gNoRangeMsg = 0;
    gMulWriteOn = 0;
    gNoInitFile = 0;
    // Numbers are handled without the C locale, so the system's decimal
    // separator is left as it is.
    InitLanguageAndModel();
    gIsVista = 0;
    LoadMySetup();
    if (hooks.showSplash)
        hooks.showSplash();
    if (hooks.loadTestModeFlag)
        hooks.loadTestModeFlag();
    else
        LoadTestModeFlag();
    if (hooks.newDocData)
        hooks.newDocData();
    else
        NewDocData();
    InitCaptions();
    if (hooks.createMainWindow)
        hooks.createMainWindow();
    LoadBatchFun();
    LoadSettingIni();
}
