/*
 * Flags the 16-byte blocks of the ticked setting groups in gTfmBlocks and writes those blocks of
 * gCommData out as text. FlagTfmBlocks only sets flags, so gTfmBlocks must be cleared before it
 * runs. TfmFileText then walks the flags in block order, and WriteTfmFile writes that text in one
 * call.
 */
#include "pages/settings/TfmExport.h"

#include "core/image/CommData.h"
#include "core/image/TfmBlocks.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace Tfm {

std::array<int, kGroupCount> gTfmChecks{};

namespace {

// Blocks of each group, in the order they are flagged.
struct Group {
    int check;
    std::initializer_list<std::pair<int, int>> ranges; // first..last blocks
};

// Groups 1 and 3 both flag block 20, and groups 3 and 2 both flag block 21; setting a flag a
// second time changes nothing.
const Group kGroups[] = {
    {0, {{1, 16}, {18, 18}}},
    {1, {{19, 20}}},
    {3, {{20, 21}}},
    {2, {{21, 21}}},
    {4, {{22, 25}}},
};

} // namespace

void FlagTfmBlocks(const std::array<int, kGroupCount> &checks)
{
    for (const Group &g : kGroups) {
        // A group counts as ticked only when its value is above 0.
        if (checks[std::size_t(g.check)] <= 0)
            continue;
        for (auto [first, last] : g.ranges)
            for (int i = first; i <= last; ++i)
                gTfmBlocks[std::size_t(i)] = 1;
    }
}

std::string TfmFileText()
{
    std::string out;
    for (std::size_t i = 0; i < gTfmBlocks.size(); ++i) {
        if (!gTfmBlocks[i])
            continue;
        // Block 300 heads its sixteen bytes with the line "44,1".
        out += std::to_string(i % 256) + ',' + std::to_string(i / 256) + "\r\n";
        for (std::size_t k = 0; k < 16; ++k)
            out += std::to_string(gCommData[16 * i + k]) + "\r\n";
    }
    return out;
}

bool WriteTfmFile(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const std::string text = TfmFileText();
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The file is closed even after a short write, and both results decide the return value.
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

} // namespace Tfm
