/*
 * Exercises the platform layer: the locale code taken from LC_ALL or from an override, a
 * replaceable clock and its date formats, program and per-user path resolution including the
 * fallback when the program folder is read-only, and fixed-size record reads. Each test puts back
 * the process state it changes, such as the environment, the clock hook, the AppPaths folders and
 * file modes, so later tests start from the defaults.
 */
#include "core/platform/AppPaths.h"
#include "core/platform/Clock.h"
#include "core/platform/Locale.h"
#include "core/platform/RecordFile.h"
#include "core/platform/Ini.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Locale, CodeFromEnvironment)
{
    struct Case { const char *lang; const char *code; };
    const Case cases[] = {
        {"zh_CN.UTF-8", "804"}, {"zh_TW.UTF-8", "404"}, {"de_DE.UTF-8", "407"},
        {"ru_RU.UTF-8", "419"}, {"en_US.UTF-8", "409"}, {"C", "409"},
    };
    // LC_ALL is changed for the whole process. Its old value is copied into a string because the
    // pointer getenv returned may not survive the next setenv.
    const char *oldAll = std::getenv("LC_ALL");
    std::string saved = oldAll ? oldAll : "";
    for (const auto &c : cases) {
        setenv("LC_ALL", c.lang, 1);
        EXPECT_EQ(SystemLocaleCode(), c.code) << c.lang;
    }
    // A non-empty override takes precedence over LC_ALL. Passing an empty string afterwards turns
    // the override off again.
    SetLocaleCodeOverride("804");
    EXPECT_EQ(SystemLocaleCode(), "804");
    SetLocaleCodeOverride("");
    if (oldAll)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(Clock, FixedClockForms)
{
    SetClockForTests([] { return LocalTime{2026, 3, 7, 9, 5, 1}; });
    EXPECT_EQ(DateStamp(Now()), "20260307");
    EXPECT_EQ(GeneralDate(Now()), "2026-03-07 09:05:01");
    // An empty function restores the real clock, so the year check only bounds the live date.
    SetClockForTests({});
    EXPECT_GE(Now().year, 2024);
}

TEST(AppPaths, WritableFilesFallBackToTheUserFolder)
{
    fs::path root = fs::temp_directory_path() / ("kel7_paths_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prog/bin/language");
    WriteFileAtomic(root / "prog/bin/language/mysetup.ini", "[language]\ncomPort=x\n");
    auto &paths = AppPaths::instance();
    paths.setProgramDir(root / "prog/bin");
    paths.setUserDataDir(root / "user");

    EXPECT_EQ(paths.dataFile("Init/KEL7_0.dat"), root / "prog/bin/Init/KEL7_0.dat");
    EXPECT_EQ(paths.versionIni(), root / "prog/Version.ini");
    EXPECT_EQ(paths.writableFile("language/mysetup.ini"), root / "prog/bin/language/mysetup.ini");

    if (::geteuid() != 0) { // root may write anywhere
        ::chmod((root / "prog/bin").c_str(), 0555);
        ::chmod((root / "prog/bin/language").c_str(), 0555);
        // With both folders read-only the shipped file cannot be written in place. writableFile
        // then returns the user-folder path and puts the shipped contents there.
        fs::path f = paths.writableFile("language/mysetup.ini");
        EXPECT_EQ(f, root / "user/language/mysetup.ini");
        EXPECT_EQ(ReadIniString(f, "language", "comPort"), "x"); // shipped copy taken over
        ::chmod((root / "prog/bin/language").c_str(), 0755);
        ::chmod((root / "prog/bin").c_str(), 0755);
    }
    paths.setProgramDir({});
    paths.setUserDataDir({});
    fs::remove_all(root);
}

TEST(RecordFile, ReadsRecordsAndReportsShortFiles)
{
    fs::path f = fs::temp_directory_path() / ("kel7_records_" + std::to_string(::getpid()) + ".bin");
    WriteFileAtomic(f, "AAAABBBBCC");
    // Records are 4 bytes and numbered from 1, so record 2 is bytes 4..7. Record 3 would need
    // bytes 8..11 of a 10-byte file, so it fails and leaves out as it was.
    RecordFile rf(f, 4);
    std::string out;
    ASSERT_TRUE(rf.read(2, 4, out));
    EXPECT_EQ(out, "BBBB");
    EXPECT_FALSE(rf.read(3, 4, out));
    EXPECT_EQ(out, "BBBB");
    EXPECT_FALSE(RecordFile(f.string() + ".none", 4).read(1, 1, out));
    fs::remove(f);
}
