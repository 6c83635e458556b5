/*
 * Tests the version check made when a document opens. Each test builds a temporary tree whose base
 * folder holds Version.ini and whose V100 subfolder is set as the program folder, with a language
 * file that supplies the message texts. A recording UI collects every message and hands out queued
 * answers. The startAndQuit hook records the program path instead of launching it. Tests write
 * Version.ini and reload it with LoadVersionIni before CheckDocVersion reads the global lists that
 * the load fills.
 */
#include "core/versions/Versions.h"

#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/ui/UiServices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path &p, const std::string &text)
{
    // Parent folders are created first so nested targets such as language/english.ini can be
    // written.
    fs::create_directories(p.parent_path());
    // Truncating lets a loop rewrite Version.ini without keeping text from the previous round.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// <root>/base/V100 is this program's folder; Version.ini lies in <root>/base.
class VersionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name give each test its own tree, and remove_all clears anything
        // an earlier run left there.
        root = fs::temp_directory_path() /
               ("kel7_versions_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        base = root / "base";
        program = base / "V100";
        fs::create_directories(program);
        // The previous program folder is saved so TearDown can restore it for tests that run
        // later.
        savedProgramDir = AppPaths::instance().programDir();
        AppPaths::instance().setProgramDir(program);
        // Texts 9060 to 9064 are the pieces that kQuestion and the "No program" message are
        // expected to be built from.
        writeFile(program / "language/english.ini",
                  "[OTHER]\n9060=Firmware version:\n9061=Software version:\n"
                  "9062=This document needs another version.\n9063=No program for this version.\n"
                  "9064=Radio version:\n");
        SetUiServices(&ui);
        VersionHooks hooks;
        hooks.programName = "kel7";
        // The hook returns startResult, so a case can make the start fail while the call is still
        // recorded.
        hooks.startAndQuit = [this](const fs::path &p) {
            started.push_back(p);
            return startResult;
        };
        SetVersionHooks(hooks);
        gVersion = "V100";
    }
    void TearDown() override
    {
        // Hooks and UI are cleared before the fixture dies, so no lambda capturing this outlives
        // it.
        SetVersionHooks({});
        SetUiServices(nullptr);
        AppPaths::instance().setProgramDir(savedProgramDir);
        fs::remove_all(root);
    }

    void writeVersionIni(const std::string &firmLines, int count)
    {
        // The soft list is fixed at the single V100 entry; only the firm lines and their count
        // vary.
        writeFile(base / "Version.ini", "[Version]\nCurrentVersion=V100\nSoftVersionCount=1\nFirmVersionCount=" +
                                            std::to_string(count) + "\n[Soft]\nVersion0=V100\n[Firm]\n" + firmLines);
        LoadVersionIni();
    }
    fs::path makeProgram(const std::string &folder, bool executable = true)
    {
        // The file name matches hooks.programName, and the mode decides whether it counts as
        // executable.
        fs::path p = base / folder / "kel7";
        writeFile(p, "#!/bin/sh\n");
        ::chmod(p.c_str(), executable ? 0755 : 0644);
        return p;
    }

    fs::path root, base, program, savedProgramDir;
    RecordingUi ui;
    std::vector<fs::path> started;
    bool startResult = true;
};

// V100 appears as V1.00, the form VersionDisplayText produces.
const char *kQuestion = "This document needs another version.\r\nFirmware version: V1.00\r\nSoftware version: V1.00";

} // namespace

TEST_F(VersionsTest, MissingVersionIniListsOwnPair)
{
    // Without any Version.ini, the load still lists this program's own V100/V100 pair, so opening
    // needs no question.
    LoadVersionIni();
    EXPECT_TRUE(IsVersionPairListed("V100", "V100"));
    EXPECT_TRUE(CheckDocVersion());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(VersionsTest, ListedPairOpensWithoutQuestion)
{
    writeVersionIni("Firm0=V100V100\nFirm1=V200V200\n", 2);
    // Each Firm value becomes two consecutive entries in the flat gFirmPairs list.
    EXPECT_EQ(gFirmPairs, (std::vector<std::string>{"V100", "V100", "V200", "V200"}));
    EXPECT_EQ(gCurrentVersion, "V100");
    EXPECT_EQ(gSoftVersions, std::vector<std::string>{"V100"});
    EXPECT_TRUE(CheckDocVersion());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VersionsTest, YesStartsTheOtherVersionAndQuits)
{
    // V100/V100 is not listed, but V100 maps to folder V200. Answering Yes starts base/V200/kel7,
    // and the check returns false.
    writeVersionIni("Firm0=V200V100\n", 1);
    fs::path other = makeProgram("V200");
    ui.answers = {MsgResult::Yes};
    EXPECT_FALSE(CheckDocVersion()); // opening stops: the program is quitting
    EXPECT_EQ(ui.messages, std::vector<std::string>{kQuestion});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], other);
}

TEST_F(VersionsTest, NoKeepsOpening)
{
    writeVersionIni("Firm0=V200V100\n", 1);
    makeProgram("V200");
    ui.answers = {MsgResult::No};
    EXPECT_TRUE(CheckDocVersion());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(VersionsTest, NoProgramForTheVersion)
{
    struct Case {
        const char *firm;   // Firm0 value
        const char *folder; // program placed here ("" none)
        bool executable;
        bool startOk;
    };
    const Case cases[] = {
        {"V200V200", "", true, true},       // no folder listed for V100
        {"V200V100", "", true, true},       // listed, but no program file
        {"V200V100", "V200", false, true},  // not executable
        {"V200V100", "V200", true, false},  // could not be started
        {"/tmpV100", "", true, true},       // absolute path
        {"..\\xV100", "", true, true},      // separator in the name
        {"../V100", "", true, true},
        {"V100", "", true, true},           // a short value lists V100/V100 itself
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firm);
        // The previous case's V200 program is removed so it cannot satisfy a later case.
        fs::remove_all(base / "V200");
        writeVersionIni(std::string("Firm0=") + c.firm + "\n", 1);
        if (*c.folder)
            makeProgram(c.folder, c.executable);
        startResult = c.startOk;
        started.clear();
        ui.messages.clear();
        ui.answers = {MsgResult::Yes};
        // Listing is read after the load, so the short "V100" value, which lists its own pair,
        // skips the message checks.
        bool listed = IsVersionPairListed("V100", "V100");
        EXPECT_TRUE(CheckDocVersion());
        if (listed) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0], kQuestion);
        EXPECT_EQ(ui.messages[1], "No program for this version.");
        // A start is attempted only when an executable file exists. In the startOk=false case it
        // is still recorded once, and the "No program" message follows.
        EXPECT_EQ(started.size(), c.folder[0] && c.executable ? 1u : 0u);
    }
}

TEST_F(VersionsTest, BrokenCountsGiveEmptyLists)
{
    // A count that is not a positive number yields empty lists, and here the program's own pair is
    // not added either.
    for (const char *count : {"abc", "", "-1", "0"}) {
        writeFile(base / "Version.ini", std::string("[Version]\nFirmVersionCount=") + count +
                                            "\nSoftVersionCount=x\n[Firm]\nFirm0=V100V100\n");
        LoadVersionIni();
        EXPECT_TRUE(gFirmPairs.empty()) << count;
        EXPECT_TRUE(gSoftVersions.empty()) << count;
        EXPECT_FALSE(IsVersionPairListed("V100", "V100")) << count;
    }
}

TEST_F(VersionsTest, ShortAndLongFirmValues)
{
    writeVersionIni("Firm0=V1\nFirm1=  V300V100XY  \n", 2);
    // "  V300V100XY  " is trimmed to ten characters; the first four give V300 and the last four
    // give 00XY. "V1" is shorter than that, so it fills both entries.
    EXPECT_EQ(gFirmPairs, (std::vector<std::string>{"V1", "V1", "V300", "00XY"}));
    EXPECT_EQ(GetVersionFolder("V1"), "V1");
    EXPECT_EQ(GetVersionFolder("00XY"), "V300");
    EXPECT_EQ(GetVersionFolder("V999"), "");
}

TEST(Versions, PathsAndNames)
{
    struct PathCase {
        const char *path;
        const char *parent;
    };
    const PathCase paths[] = {
        {"C:\\Tools\\V100", "C:\\Tools"}, {"abc", "abc"}, {"\\abc", "\\abc"},
        {"/opt/kel7/V100", "/opt/kel7"},  {"/opt", "/opt"}, {"", ""},
    };
    // A path without a separator, or with only a leading one such as "/opt", comes back unchanged.
    for (const auto &c : paths)
        EXPECT_EQ(GetParentPath(c.path), c.parent) << c.path;

    struct NameCase {
        const char *name;
        bool safe;
    };
    const NameCase names[] = {
        {"V200", true}, {"..V1", true}, {"V 20", true}, {"", false},   {".", false},
        {"..", false},  {"a/b", false}, {"a\\b", false}, {"/tmp", false}, {"V2\n0", false},
    };
    // Empty names, "." and "..", separators, absolute paths and control characters are refused;
    // leading dots and spaces are accepted.
    for (const auto &c : names)
        EXPECT_EQ(IsSafeVersionFolder(c.name), c.safe) << c.name;

    EXPECT_EQ(VersionDisplayText("V100"), "V1.00");
    // A dot is inserted after the first digit, so "V210" becomes "V2.10".
    EXPECT_EQ(VersionDisplayText("V210"), "V2.10");
}
