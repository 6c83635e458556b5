#pragma once

// What the embedded message page shows and stores, without windows.

#include "core/model/Records.h"

#include <string>

namespace EmbMsgRules {

constexpr int kLineLength = 32;

// A line up to its first NUL (all 32 characters when it holds none).
std::string ShownLine(const FixedText<32> &line);

// A text shorter than 32 characters is stored followed by one NUL and
// blanks; a text of 32 characters is stored as it is.
void StoreLine(const std::string &text, FixedText<32> &line);

} // namespace EmbMsgRules
