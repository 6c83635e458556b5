/*
 * Checks the export of flagged setting blocks as text. FlagTfmBlocks takes five group checks and
 * flags fixed blocks. TfmFileText renders each flagged block as a header line "n,0" followed by
 * its sixteen bytes in decimal, every line ending in CR LF. WriteTfmFile writes that text to a
 * path. The fixture fills gCommData with a known pattern and clears the flags before and after
 * each test, because both are shared globals.
 */
#include "pages/settings/TfmExport.h"

#include "core/image/CommData.h"
#include "core/image/TfmBlocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

// Splits text into CR LF terminated lines. A trailing fragment without CR LF fails the test and is
// dropped, and empty text gives no lines.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

std::vector<std::string> headers(const std::vector<std::string> &ls)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ls.size(); i += 17)
        out.push_back(ls[i]);
    return out;
}

class TfmExport : public testing::Test {
protected:
    void SetUp() override
    {
        // Byte i holds i * 7 truncated to eight bits; address 0x25, for example, holds 259 - 256 =
        // 3.
        for (std::size_t i = 0; i < 0x1000; ++i)
            gCommData[i] = std::uint8_t(i * 7);
        ClearTfmBlocks();
    }
    void TearDown() override { ClearTfmBlocks(); }
};

} // namespace

struct GroupCase {
    std::array<int, Tfm::kGroupCount> checks;
    std::vector<std::string> headers;
};

// Group 0 flags blocks 1 to 16 and 18, and group 4 flags 22 to 25. Groups 1 to 3 together flag 19
// to 21, and group 2 alone flags 21. Headers come in ascending block order, and no flags give
// empty text.
TEST_F(TfmExport, GroupsFlagTheirFixedBlocksInAscendingOrder)
{
    std::vector<std::string> channel;
    for (int i = 1; i <= 16; ++i)
        channel.push_back(std::to_string(i) + ",0");
    channel.push_back("18,0");
    const GroupCase cases[] = {
        {{1, 0, 0, 0, 0}, channel},
        {{0, 1, 1, 1, 0}, {"19,0", "20,0", "21,0"}},
        {{0, 0, 0, 0, 1}, {"22,0", "23,0", "24,0", "25,0"}},
        {{0, 0, 1, 0, 0}, {"21,0"}},
        {{0, 0, 0, 0, 0}, {}},
    };
    for (const GroupCase &c : cases) {
        ClearTfmBlocks();
        Tfm::FlagTfmBlocks(c.checks);
        const auto ls = lines(Tfm::TfmFileText());
        EXPECT_EQ(ls.size(), 17 * c.headers.size());
        EXPECT_EQ(headers(ls), c.headers);
    }
    ClearTfmBlocks();
    Tfm::FlagTfmBlocks({1, 1, 1, 1, 1});
    // All five groups give 17 + 3 + 4 = 24 blocks, and 24 * 17 = 408 lines.
    EXPECT_EQ(lines(Tfm::TfmFileText()).size(), 408u);
}

TEST_F(TfmExport, BytesAreDecimalLinesOfTheirBlock)
{
    // Block n covers addresses 16 * n to 16 * n + 15, so these three bytes become block 1's first
    // three byte lines.
    gCommData[0x10] = 0;
    gCommData[0x11] = 255;
    gCommData[0x12] = 7;
    for (std::size_t a = 0x160; a < 0x170; ++a)
        gCommData[a] = 0xFF;
    Tfm::FlagTfmBlocks({1, 0, 0, 0, 1});
    const auto ls = lines(Tfm::TfmFileText());
    ASSERT_GE(ls.size(), 4u);
    EXPECT_EQ(ls[0], "1,0");
    EXPECT_EQ(ls[1], "0");
    EXPECT_EQ(ls[2], "255");
    EXPECT_EQ(ls[3], "7");
    EXPECT_EQ(ls[16], std::to_string(gCommData[0x1F]));
    const std::size_t block22 = 17 * 17;
    EXPECT_EQ(ls[block22], "22,0");
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(ls[block22 + std::size_t(k)], "255");
}

TEST_F(TfmExport, WriteReplacesTheFileAndReportsFailure)
{
    // A directory named by process id keeps concurrent runs apart.
    const auto dir = std::filesystem::temp_directory_path() / ("kel7_tfm_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "out.TFM").string();
    { std::ofstream(path) << std::string(5000, 'x'); }
    // The existing 5000 bytes must be gone after the write, so the write truncates rather than
    // overwrites in place.
    ASSERT_TRUE(Tfm::WriteTfmFile(path)); // nothing flagged: empty file
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    Tfm::FlagTfmBlocks({0, 0, 1, 0, 0});
    ASSERT_TRUE(Tfm::WriteTfmFile(path));
    std::stringstream ss;
    // Read in binary so the CR LF endings reach the comparison unchanged.
    ss << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(ss.str(), Tfm::TfmFileText());
    // A path inside a directory that does not exist makes the write return false.
    EXPECT_FALSE(Tfm::WriteTfmFile((dir / "missing" / "out.TFM").string()));
    std::filesystem::remove_all(dir);
}
