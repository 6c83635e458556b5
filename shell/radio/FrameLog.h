#pragma once

// The daily log of frames sent: log<YYYYMMDD>.txt, one quoted line a frame,
// resends included. Passwords inside logged block frames are masked; the
// frame itself is not changed.

#include "core/platform/Clock.h"
#include "shell/radio/BlockFrames.h"

#include <filesystem>
#include <string>

// Image addresses of the power-on and programming passwords.
constexpr int kPasswordFirst = 0x0C9C0;
constexpr int kPasswordLast = 0x0C9CF;

// The frame as hexadecimal text, password bytes of a block frame as "**".
std::string FrameLogText(const Bytes &frame);
// The whole line, CR LF included, in the text code page.
std::string FrameLogLine(const Bytes &frame, const LocalTime &when);
std::filesystem::path FrameLogPath(const LocalTime &when);
// Appends the frame's line; false when the log could not be written.
bool WriteFrameLog(const Bytes &frame) noexcept;
