/*
 * Checks the INI reader and writer against files built in a temporary folder. ReadIniString looks
 * up a section and key and falls back to a default; WriteIniString changes or adds one key and
 * reports success. Each test writes raw text, calls the functions, then compares either the
 * returned value or the whole file text byte for byte. A write must therefore carry comments,
 * blank lines, line endings and a leading byte order mark through unchanged.
 */
#include "core/platform/Ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Per process: other test programs may run this test at the same time.
        dir = fs::temp_directory_path() / ("kel7_ini_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "my.ini";
    }
    void TearDown() override { fs::remove_all(dir); }
    // Binary mode writes "\r\n" exactly as given, so the CRLF cases reach the reader unchanged.
    void write(const std::string &text) { std::ofstream(file, std::ios::binary) << text; }
    std::string read()
    {
        std::string s;
        ReadWholeFile(file, s);
        return s;
    }
    fs::path dir, file;
};
} // namespace

TEST_F(IniTest, ReadsCaseInsensitiveFirstMatchTrimmedAndUnquoted)
{
    // Expected results: comPort=9 is skipped because it sits in [Other]. The [LANGUAGE] line
    // matches case-insensitively, with its spaces and quotes dropped. The later comPort=2 loses to
    // the first match, and "empty=" yields "" rather than the default.
    write("; comment\r\n[Other]\r\ncomPort=9\r\n[LANGUAGE]\r\n  ComPort =  \"/dev/ttyUSB0\"  \r\ncomPort=2\r\nempty=\r\n");
    EXPECT_EQ(ReadIniString(file, "language", "comport"), "/dev/ttyUSB0");
    EXPECT_EQ(ReadIniString(file, "language", "empty", "x"), "");
    EXPECT_EQ(ReadIniString(file, "language", "missing", "def"), "def");
    EXPECT_EQ(ReadIniString(file, "nosection", "comPort", "d"), "d");
    EXPECT_EQ(ReadIniString(dir / "absent.ini", "a", "b", "zz"), "zz");
}

TEST_F(IniTest, OnlyTheFirstSectionOfANameCounts)
{
    // The second [A] repeats [a], so its k=9 and only=3 are never seen, and the write adds "only"
    // to the first [a].
    write("[a]\nk=1\n[b]\nx=2\n[A]\nk=9\nonly=3\n");
    EXPECT_EQ(ReadIniString(file, "a", "k"), "1");
    EXPECT_EQ(ReadIniString(file, "a", "only", "none"), "none");
    ASSERT_TRUE(WriteIniString(file, "a", "only", "4"));
    EXPECT_EQ(ReadIniString(file, "a", "only"), "4");
    EXPECT_EQ(ReadIniString(file, "b", "x"), "2");
}

TEST_F(IniTest, WriteUpdatesOneKeyInPlaceAndKeepsEveryOtherLine)
{
    write("; keep me\n[language]\nIsFirstRun=1\ncomPort=3\n\n[Other]\nx=1\n");
    // Section and key match case-insensitively, yet the rewritten line takes the caller's spelling
    // "isfirstrun". A new key goes after the last key of its section, ahead of the blank line.
    ASSERT_TRUE(WriteIniString(file, "LANGUAGE", "isfirstrun", "0"));
    EXPECT_EQ(read(), "; keep me\n[language]\nisfirstrun=0\ncomPort=3\n\n[Other]\nx=1\n");
    ASSERT_TRUE(WriteIniString(file, "language", "CommHandle", "0"));
    EXPECT_EQ(read(), "; keep me\n[language]\nisfirstrun=0\ncomPort=3\nCommHandle=0\n\n[Other]\nx=1\n");
}

TEST_F(IniTest, WriteCreatesFileAndSectionAndKeepsCrLf)
{
    // With no file, the writer creates one with "\n" line endings.
    ASSERT_TRUE(WriteIniString(file, "language", "comPort", "/dev/ttyS0"));
    EXPECT_EQ(read(), "[language]\ncomPort=/dev/ttyS0\n");
    ASSERT_TRUE(WriteIniString(file, "Test", "Mode", "1"));
    EXPECT_EQ(ReadIniString(file, "test", "mode"), "1");
    // An existing CRLF file keeps CRLF on the changed line.
    write("[a]\r\nk=1\r\n");
    ASSERT_TRUE(WriteIniString(file, "a", "k", "2"));
    EXPECT_EQ(read(), "[a]\r\nk=2\r\n");
}

// An editor may save the file with a UTF-8 byte order mark: the writer
// finds the sections the reader finds and keeps the mark in front.
TEST_F(IniTest, WriteSeesTheSectionsBehindAByteOrderMark)
{
    write("\xEF\xBB\xBF[language]\r\nIsFirstRun=0\r\ncomPort=/dev/ttyUSB0\r\n");
    ASSERT_TRUE(WriteIniString(file, "language", "comPort", "/dev/ttyUSB1"));
    ASSERT_TRUE(WriteIniString(file, "language", "curSateLlite", "2"));
    EXPECT_EQ(read(), "\xEF\xBB\xBF[language]\r\nIsFirstRun=0\r\ncomPort=/dev/ttyUSB1\r\ncurSateLlite=2\r\n");
    EXPECT_EQ(ReadIniString(file, "language", "comPort"), "/dev/ttyUSB1");
    EXPECT_EQ(ReadIniString(file, "language", "curSateLlite"), "2");

    // A mark alone: the new section comes after it.
    write("\xEF\xBB\xBF");
    ASSERT_TRUE(WriteIniString(file, "language", "comPort", "/dev/ttyS0"));
    EXPECT_EQ(read(), "\xEF\xBB\xBF[language]\ncomPort=/dev/ttyS0\n");
    EXPECT_EQ(ReadIniString(file, "language", "comPort"), "/dev/ttyS0");
}

TEST_F(IniTest, FailedWriteLeavesTheOldFile)
{
    write("[a]\nk=1\n");
    // The folder does not exist, so the write reports false, and the file already in the test
    // folder keeps its text.
    EXPECT_FALSE(WriteIniString(dir / "missing-folder" / "x.ini", "a", "k", "2"));
    EXPECT_EQ(read(), "[a]\nk=1\n");
}
