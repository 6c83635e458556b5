#pragma once

// The setting-group export: chosen 16-byte blocks of the memory image as
// a .TFM text file. Each flagged block i gives the line "i mod 256,i div
// 256" and sixteen lines with its bytes in decimal; every line ends CR LF.

#include <array>
#include <string>

namespace Tfm {

constexpr int kGroupCount = 5;

// The ticks of the five groups (0 or 1) as taken at the start of an export.
extern std::array<int, kGroupCount> gTfmChecks;

// The group captions (fixed texts in every language).
inline constexpr std::array<const char *, kGroupCount> kGroupCaptions{"信道", "功能设定", "键设置", "扫描信息",
                                                                     "嵌入信息"};

// Flags the blocks of every ticked group in gTfmBlocks (set only; the
// caller clears them first).
void FlagTfmBlocks(const std::array<int, kGroupCount> &checks);

// The file's text for the flagged blocks of gCommData.
std::string TfmFileText();

// Writes the file in place (replacing it); false when it could not be
// written, with whatever was written left.
bool WriteTfmFile(const std::string &path);

} // namespace Tfm
