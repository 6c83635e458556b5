/*
 * Drives the whole start-up sequence, Main, against a throwaway installation under the temp folder
 * and checks the globals and files it leaves behind. StartupTest points AppPaths at
 * <root>/prog/bin, installs a recording UI and a fake serial port list, pins the locale, and seeds
 * the globals with values the defaults do not produce, so each assertion shows what Main set.
 * Tests write mysetup.ini, BatchFun.ini, Setting.ini, dec.tbl or TestData.ini before calling Main
 * or a single loader, then read the globals and files back. TearDown removes the service hooks and
 * restores the folders. The port-list test instead builds fake /dev and /sys trees for
 * DeviceSerialPortLister.
 */
#include "core/startup/BatchFun.h"
#include "core/startup/PortList.h"
#include "core/startup/Startup.h"

#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/platform/Locale.h"
#include "core/ui/UiServices.h"
#include "core/versions/Versions.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Returns whatever the test puts in list, so port selection can be steered without real devices.
class FakePorts : public SerialPortLister {
public:
    std::vector<std::string> list;
    std::vector<std::string> ports() const override { return list; }
};

std::string readFile(const fs::path &p)
{
    std::string s;
    ReadWholeFile(p, s);
    return s;
}

// Creates the parent folders first and truncates, so a test can replace a file whole, with text,
// binary or empty content.
void writeFile(const fs::path &p, std::string_view bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A temporary installation: <root>/prog/bin is the program folder.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id and the test name, so separate runs and
        // successive tests do not share files.
        root = fs::temp_directory_path() /
               ("kel7_startup_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        bin = root / "prog/bin";
        fs::create_directories(bin);
        auto &paths = AppPaths::instance();
        // The previous program folder is kept so TearDown can put it back.
        savedProgramDir = paths.programDir();
        paths.setProgramDir(bin);
        paths.setUserDataDir(root / "user");
        SetUiServices(&ui);
        ports.list = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
        SetSerialPortLister(&ports);
        SetLocaleCodeOverride("409");

        // None of these seeded values is a start-up default, so each check after Main shows that
        // the value was replaced.
        gComPort = "stale";
        gIsFirstRun = 7;
        gExtend = gHandshaking = gStopBit = 9;
        gCommHandle = 99;
        std::fill(std::begin(gBatchFun), std::end(gBatchFun), Byte{0});
        gSettingIni.Values[0] = gSettingIni.Values[1] = gSettingIni.Values[2] = 5;
        gAreaCode = 3;
    }
    void TearDown() override
    {
        SetSerialPortLister(nullptr);
        SetUiServices(nullptr);
        SetLocaleCodeOverride("");
        AppPaths::instance().setProgramDir(savedProgramDir);
        AppPaths::instance().setUserDataDir({});
        gAreaCode = 0;
        fs::remove_all(root);
    }

    fs::path setupFile() const { return bin / "language/mysetup.ini"; }
    std::string setupValue(const char *key) const { return ReadIniString(setupFile(), "language", key, "<missing>"); }
    // A dec.tbl of the expected size, filled with 0x11, lets Main run without the read-error
    // message that a missing table produces.
    void writeDecTable() { writeFile(bin / "dec.tbl", std::string(kDecTableSize, '\x11')); }

    fs::path root, bin, savedProgramDir;
    RecordingUi ui;
    FakePorts ports;
};

} // namespace

TEST_F(StartupTest, FirstRunOnAnEmptyFolder)
{
    std::vector<std::string> order;
    StartupHooks hooks;
    hooks.showSplash = [&] { order.push_back("splash"); };
    hooks.loadTestModeFlag = [&] { order.push_back("testmode"); };
    // The hooks record the order in which they are called. The checks inside them pin which state
    // already exists at each step.
    hooks.newDocData = [&] {
        // The band limits are in place before the new document is built.
        EXPECT_EQ(gRxFreMin[0], 430);
        order.push_back("newdoc");
    };
    hooks.createMainWindow = [&] {
        // The flags and Setting.ini come after the main window object.
        EXPECT_FALSE(fs::exists(bin / "BatchFun.ini"));
        EXPECT_FALSE(fs::exists(bin / "Setting.ini"));
        order.push_back("mainwindow");
    };
    Main(hooks);

    EXPECT_EQ(order, (std::vector<std::string>{"splash", "testmode", "newdoc", "mainwindow"}));
    // No dec.tbl: the one message of the run.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Read dec.TBL File Error!"});

    EXPECT_EQ(gLanguage, 1);
    EXPECT_EQ(gLangIni, "english.ini");
    EXPECT_EQ(gModelName, "KEL7");
    EXPECT_EQ(gPCModel, "KEL7");
    EXPECT_EQ(gVersion, "V100");
    EXPECT_EQ(gAreaCode, 0);
    EXPECT_EQ(gBandText, "HAM 1");
    EXPECT_EQ(gLocaleCode, "409");
    EXPECT_TRUE(IsVersionPairListed("V100", "V100")); // no Version.ini

    // Every mysetup.ini value got its default and was written back.
    EXPECT_EQ(gIsFirstRun, 0);
    // With no comPort stored, the first listed port is chosen.
    EXPECT_EQ(gComPort, "/dev/ttyUSB0");
    EXPECT_EQ(gExtend, 0);
    EXPECT_EQ(gHandshaking, 0);
    EXPECT_EQ(gStopBit, 0);
    EXPECT_EQ(gCommHandle, 0);
    for (const char *key : {"IsFirstRun", "extend", "Handshaking", "StopBit", "CommHandle"})
        EXPECT_EQ(setupValue(key), "0") << key;
    EXPECT_EQ(setupValue("comPort"), "/dev/ttyUSB0");

    // BatchFun.ini created with the defaults; Setting.ini created empty.
    std::string batch = readFile(bin / "BatchFun.ini");
    // Exactly 20 flag bytes equal to kBatchFunDefaults. The length is passed explicitly because
    // the literal contains NUL bytes.
    EXPECT_EQ(batch, std::string("\1\1\1\1\1\1\1\1\0\1\1\0\0\1\1\0\1\1\1\0", 20));
    EXPECT_TRUE(std::equal(kBatchFunDefaults.begin(), kBatchFunDefaults.end(), gBatchFun));
    EXPECT_TRUE(fs::exists(bin / "Setting.ini"));
    EXPECT_EQ(fs::file_size(bin / "Setting.ini"), 0u);
    EXPECT_EQ(gSettingIni, SettingIniRec{});
}

TEST_F(StartupTest, LanguageFromLocale)
{
    writeDecTable();
    struct Case {
        const char *code;
        int language;
        const char *ini;
    };
    // 804 selects language 2 with chinese.ini, while 404 and 409 both give language 1 with
    // english.ini.
    const Case cases[] = {{"804", 2, "chinese.ini"}, {"404", 1, "english.ini"}, {"409", 1, "english.ini"}};
    for (const auto &c : cases) {
        SetLocaleCodeOverride(c.code);
        Main();
        EXPECT_EQ(gLanguage, c.language) << c.code;
        EXPECT_EQ(gStartLanguage, c.language) << c.code;
        EXPECT_EQ(gLastLanguage, c.language) << c.code;
        EXPECT_EQ(gLangIni, c.ini) << c.code;
        EXPECT_EQ(gLocaleCode, c.code);
    }
    EXPECT_TRUE(ui.messages.empty());
    // Main leaves the language globals of the last case behind, so they are put back to the
    // English state for later tests.
    gLanguage = gStartLanguage = gLastLanguage = 1;
    gLangIni = "english.ini";
    gLangIniPath = "/language/english.ini";
}

TEST_F(StartupTest, ExistingSetupIsKeptAndFirstRunCleared)
{
    writeDecTable();
    // CRLF line ends, a blank-padded value and an unknown key show that parsing copes with them
    // and that the unknown key survives the write-back.
    writeFile(setupFile(), "[language]\r\nIsFirstRun=1\r\ncomPort=/dev/ttyUSB1\r\nextend=2\r\n"
                           "Handshaking= 1 \r\nStopBit=1\r\nCommHandle=1234\r\ncurSateLlite=7\r\n");
    Main();
    EXPECT_EQ(gIsFirstRun, 1); // true for this run
    EXPECT_EQ(setupValue("IsFirstRun"), "0");
    EXPECT_EQ(gComPort, "/dev/ttyUSB1");
    EXPECT_EQ(setupValue("comPort"), "/dev/ttyUSB1");
    EXPECT_EQ(gExtend, 2);
    EXPECT_EQ(gHandshaking, 1);
    EXPECT_EQ(gStopBit, 1);
    // The handle of another run is not used; the key is reset.
    EXPECT_EQ(gCommHandle, 0);
    EXPECT_EQ(setupValue("CommHandle"), "0");
    EXPECT_EQ(setupValue("curSateLlite"), "7");
    EXPECT_EQ(setupValue("extend"), "2");
    EXPECT_TRUE(ui.messages.empty());
}

// A file an editor saved with a UTF-8 byte order mark: the first-run reset
// and the port chosen later (as Setting -> Set COM writes it) hold at the
// next start, in the one section the file has.
TEST_F(StartupTest, SetupWithAByteOrderMarkKeepsWhatIsWritten)
{
    writeDecTable();
    writeFile(setupFile(), "\xEF\xBB\xBF[language]\r\nIsFirstRun=1\r\ncomPort=/dev/ttyUSB1\r\n");
    Main();
    EXPECT_EQ(gIsFirstRun, 1);
    EXPECT_EQ(gComPort, "/dev/ttyUSB1");
    // Simulates a port change written between two starts. The second Main must read it back
    // despite the byte order mark.
    ASSERT_TRUE(WriteIniString(setupFile(), "language", "comPort", "/dev/ttyUSB0"));

    Main();
    EXPECT_EQ(gIsFirstRun, 0);
    EXPECT_EQ(gComPort, "/dev/ttyUSB0");
    const std::string text = readFile(setupFile());
    // The byte order mark stays in front of the original header after both writes.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF[language]\r\n")) << text;
    EXPECT_EQ(text.find("[language]", 4), std::string::npos) << text; // one section
}

TEST_F(StartupTest, BrokenSetupValuesGetDefaultsAndAreWrittenBack)
{
    writeDecTable();
    struct Case {
        const char *file;
    };
    // Each case breaks mysetup.ini in a different way: bad values, the keys in another section, a
    // garbled header, an empty file. Every case must fall back to the defaults and write them
    // back.
    const Case cases[] = {
        {"[language]\nIsFirstRun=maybe\ncomPort=relative-port\nextend=abc\nHandshaking=\n"
         "StopBit=99999\nCommHandle=zz\n"},
        {"[other]\nIsFirstRun=1\n"},
        {"\x01\x02\xff garbage \n[language\n==\n"},
        {""},
    };
    for (const auto &c : cases) {
        writeFile(setupFile(), c.file);
        // These are seeded again on each pass because the previous case left them at 0, which
        // would hide a missing reset.
        gExtend = gHandshaking = gStopBit = 9;
        Main();
        SCOPED_TRACE(c.file);
        EXPECT_EQ(gIsFirstRun, 0);
        EXPECT_EQ(gComPort, "/dev/ttyUSB0");
        EXPECT_EQ(gExtend, 0);
        EXPECT_EQ(gHandshaking, 0);
        EXPECT_EQ(gStopBit, 0);
        for (const char *key : {"IsFirstRun", "extend", "Handshaking", "StopBit", "CommHandle"})
            EXPECT_EQ(setupValue(key), "0") << key;
        EXPECT_EQ(setupValue("comPort"), "/dev/ttyUSB0");
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupTest, PortCheck)
{
    writeDecTable();
    // A pseudo-terminal gives a real device path that the fake list does not contain, for the case
    // of a port that exists but is not listed.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    std::string pty = ::ptsname(master);

    struct Case {
        std::string configured;
        std::vector<std::string> listed;
        std::string result;
    };
    // A configured path is kept when it is listed, present but unlisted, or absent. It is replaced
    // by the first listed port only when it names an existing non-device file or is a bare old
    // port number. An empty choice with no ports stays empty.
    const Case cases[] = {
        {"/dev/ttyUSB1", {"/dev/ttyUSB0", "/dev/ttyUSB1"}, "/dev/ttyUSB1"},
        {"/dev/ttyUSB7", {"/dev/ttyUSB0", "/dev/ttyUSB1"}, "/dev/ttyUSB7"}, // missing: stays chosen
        {pty, {"/dev/ttyUSB0"}, pty},                 // exists, though not listed
        {(root / "plainfile").string(), {"/dev/ttyACM0"}, "/dev/ttyACM0"}, // not a device
        {"3", {"/dev/ttyS0"}, "/dev/ttyS0"},          // an old port number
        {"/dev/ttyUSB0", {}, "/dev/ttyUSB0"},         // no port at all: stays chosen
        {"", {}, ""},                                 // none chosen, none there
    };
    writeFile(root / "plainfile", "x");
    for (const auto &c : cases) {
        ports.list = c.listed;
        writeFile(setupFile(), "[language]\ncomPort=" + c.configured + "\n");
        Main();
        EXPECT_EQ(gComPort, c.result) << c.configured;
        EXPECT_EQ(setupValue("comPort"), c.result) << c.configured;
    }
    ::close(master);
}

TEST_F(StartupTest, BatchFunFromFile)
{
    writeDecTable();
    // A longer file: the first 20 bytes are the flags; flag 15 is forced off
    // in memory only, the file is left alone.
    std::string bytes(24, '\0');
    // Every third byte is 1. Byte 15 is also set to 1, so the in-memory forcing of flag 15 off
    // becomes visible.
    for (int i = 0; i < 24; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(i % 3 == 0 ? 1 : 0);
    bytes[15] = 1;
    writeFile(bin / "BatchFun.ini", bytes);
    Main();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(gBatchFun[i], i == 15 ? 0 : bytes[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(readFile(bin / "BatchFun.ini"), bytes);

    // Saving writes the 20 flags and keeps what follows them.
    gBatchFun[2] = 1;
    // Saving rewrites only the first 20 bytes and keeps bytes 20..23. Flag 15 is 0 in memory, so
    // the saved file now has 0 there.
    ASSERT_TRUE(SaveBatchFun());
    std::string saved = readFile(bin / "BatchFun.ini");
    ASSERT_EQ(saved.size(), 24u);
    EXPECT_EQ(saved[2], 1);
    EXPECT_EQ(saved[15], 0);
    EXPECT_EQ(saved.substr(20), bytes.substr(20));

    // A short file is a read error: the flags stay as they were, flag 15
    // included, and the file is not replaced.
    std::fill(std::begin(gBatchFun), std::end(gBatchFun), Byte{0});
    gBatchFun[15] = 1;
    writeFile(bin / "BatchFun.ini", std::string(5, '\1'));
    LoadBatchFun();
    EXPECT_EQ(gBatchFun[0], 0);
    EXPECT_EQ(gBatchFun[15], 1);
    EXPECT_EQ(readFile(bin / "BatchFun.ini").size(), 5u);

    // IsBatchFunOn reads the current gBatchFun. Index 200 lies beyond the 20 flags and gives 1.
    EXPECT_EQ(IsBatchFunOn(0), 0);
    EXPECT_EQ(IsBatchFunOn(1), 1);
    EXPECT_EQ(IsBatchFunOn(200), 1);
}

TEST_F(StartupTest, SettingIniRecord)
{
    writeDecTable();
    // Values are read as little-endian signed 16-bit numbers: 10 00 gives 16, FF FF gives -1 and
    // 34 12 gives 0x1234. The ten trailing bytes are not values.
    std::string rec = {'\x10', '\x00', '\xFF', '\xFF', '\x34', '\x12', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    writeFile(bin / "Setting.ini", rec);
    Main();
    EXPECT_EQ(gSettingIni.Values[0], 16);
    EXPECT_EQ(gSettingIni.Values[1], -1);
    EXPECT_EQ(gSettingIni.Values[2], 0x1234);

    // 300 is 0x012C, so it is saved as 2C 01. The text after the values is written back unchanged.
    gSettingIni.Values[1] = 300;
    ASSERT_TRUE(SaveSettingIni());
    std::string saved = readFile(bin / "Setting.ini");
    ASSERT_EQ(saved.size(), 16u);
    EXPECT_EQ(saved.substr(0, 6), std::string("\x10\x00\x2C\x01\x34\x12", 6));
    EXPECT_EQ(saved.substr(6), "abcdefghij");

    // A short record reads as zeros.
    writeFile(bin / "Setting.ini", "\x05\x00\x06");
    LoadSettingIni();
    EXPECT_EQ(gSettingIni, SettingIniRec{});
}

TEST_F(StartupTest, InitLanguageAndModelResetsTheBand)
{
    writeDecTable();
    // The band is widened with ALL, and the area and channel-buffer flag are set non-zero, so the
    // reset done by InitLanguageAndModel can be observed.
    SetBandModeLimits("ALL");
    gAreaCode = 5;
    gChannelBufFull = 1;
    InitLanguageAndModel();
    EXPECT_EQ(gAreaCode, 0);
    EXPECT_EQ(gBandText, "HAM 1");
    EXPECT_EQ(gRxFreMax[0], 440);
    EXPECT_EQ(gTxFreMin[1], 144);
    EXPECT_EQ(gRxFreMax[2], 0); // range 2 of "ALL" cleared
    EXPECT_EQ(gChannelBufFull, 0);
    // dec.tbl is all 0x11 bytes, and the loader turns entries 1 and 51 into 0x11 and 0x111.
    EXPECT_EQ(gDecCodes[1], 0x11);
    EXPECT_EQ(gDecCodes[51], 0x111);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(PortList, DeviceFolderListing)
{
    fs::path root = fs::temp_directory_path() / ("kel7_ports_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path dev = root / "dev", sys = root / "sys";
    // The names test filtering and order: ttyUSB10 against ttyUSB2 for numeric order, tty0 and a
    // bare ttyUSB that must be left out, and three ttyS entries told apart only by their /sys
    // data.
    for (const char *name : {"ttyUSB10", "ttyUSB2", "ttyACM0", "ttyS0", "ttyS1", "ttyS2", "tty0", "ttyUSB"})
        writeFile(dev / name, "");
    writeFile(dev / "serial/by-id/usb-FTDI_cable-if00-port0", "");
    // ttyS0 a real port (pnp), ttyS1 a placeholder of the platform driver,
    // ttyS2 without any device.
    fs::create_directories(sys / "ttyS0/device");
    fs::create_directories(sys / "bus/pnp");
    fs::create_symlink(sys / "bus/pnp", sys / "ttyS0/device/subsystem");
    fs::create_directories(sys / "ttyS1/device");
    fs::create_directories(sys / "bus/platform");
    fs::create_directories(sys / "drivers/serial8250");
    fs::create_symlink(sys / "bus/platform", sys / "ttyS1/device/subsystem");
    fs::create_symlink(sys / "drivers/serial8250", sys / "ttyS1/device/driver");

    DeviceSerialPortLister lister(dev.string(), sys.string());
    // Expected order is USB ports by number, then ACM, then by-id links, then serial ports backed
    // by a non-platform device. ttyS1, on the platform bus with the serial8250 driver, and ttyS2,
    // with no device folder, are dropped.
    std::vector<std::string> want = {
        (dev / "ttyUSB2").string(), (dev / "ttyUSB10").string(), (dev / "ttyACM0").string(),
        (dev / "serial/by-id/usb-FTDI_cable-if00-port0").string(), (dev / "ttyS0").string(),
    };
    EXPECT_EQ(lister.ports(), want);

    SetSerialPortLister(&lister);
    // IsComPortExist and GetComPortFirst go through the installed lister, so they see only the
    // fake tree.
    EXPECT_TRUE(IsComPortExist((dev / "ttyACM0").string()));
    EXPECT_FALSE(IsComPortExist((dev / "ttyS1").string()));
    EXPECT_FALSE(IsComPortExist(""));
    EXPECT_EQ(GetComPortFirst(), (dev / "ttyUSB2").string());
    SetSerialPortLister(nullptr);

    // Folders that do not exist give an empty list instead of an error.
    DeviceSerialPortLister empty((root / "none").string(), (root / "none").string());
    EXPECT_TRUE(empty.ports().empty());
    fs::remove_all(root);
}

TEST_F(StartupTest, FactoryTestMarker)
{
    writeDecTable();
    struct Case {
        const char *file; // nullptr: no TestData.ini
        int mode;
    };
    // Only a [Test] section with Mode=1 turns test mode on. No file, Mode=0, another section and
    // an empty file all give 0.
    const Case cases[] = {
        {nullptr, 0}, {"[Test]\nMode=1\n", 1}, {"[Test]\nMode=0\n", 0}, {"[Other]\nMode=1\n", 0}, {"", 0},
    };
    for (const auto &c : cases) {
        fs::remove(bin / "TestData.ini");
        if (c.file)
            writeFile(bin / "TestData.ini", c.file);
        // Seeded with 5 so each run shows that Main wrote the flag.
        gTestMode = 5;
        Main();
        EXPECT_EQ(gTestMode, c.mode) << (c.file ? c.file : "(none)");
    }
    gTestMode = 0;
}

TEST_F(StartupTest, NewDocumentFromTemplates)
{
    writeDecTable();
    // No templates at all: the defaults alone, without a message.
    Main();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gDocFileName, "new.dat");
    EXPECT_EQ(gIsNewDoc, 1);
    EXPECT_EQ(gAreaCode, 0);
    EXPECT_EQ(gBandText, "HAM 1");

    // A header-only fallback of the wrong length.
    writeFile(bin / "Init/TZ03_2.dat", std::string(100, '\0'));
    Main();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"file version error."});
    EXPECT_EQ(gAreaCode, 0);

    // The shipped template of area 0 is taken before the fallback.
    fs::path shipped = fs::path(KEL7_BIN_DIR) / "Init/KEL7_0.dat";
    // The remaining checks need the template built beside the program. Without it the test ends as
    // skipped.
    if (!fs::exists(shipped))
        GTEST_SKIP() << "templates not generated";
    fs::copy_file(shipped, bin / "Init/KEL7_0.dat");
    ui.messages.clear();
    Main();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gAreaCode, 0);
    EXPECT_EQ(gRxFreMin[0], 430);
    // After loading the template, the header copy kept for the file matches the working header.
    EXPECT_EQ(gFileDocHead, gDocHead);
}
