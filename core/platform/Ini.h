#pragma once

// Profile files (".ini") with the old semantics: sections and keys compared
// without case, the first match wins, values trimmed of blanks and of one
// pair of surrounding quotes; a missing file or key gives the default.
// Writing updates one key in place, keeps every other line, creates the
// file or the section when missing, and replaces the file atomically.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

std::string ReadIniString(const std::filesystem::path &file, std::string_view section,
                          std::string_view key, std::string_view def = {});

// False when the file could not be written; the old file is then unchanged.
bool WriteIniString(const std::filesystem::path &file, std::string_view section,
                    std::string_view key, std::string_view value);

// Writes bytes to path through a temporary file in the same folder and a
// rename, so a failure never leaves a damaged file behind.
bool WriteFileAtomic(const std::filesystem::path &path, std::string_view bytes);
// The same, with the system's reason of a failure in ec.
bool WriteFileAtomic(const std::filesystem::path &path, std::string_view bytes, std::error_code &ec);

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::filesystem::path &path, std::string &out);
bool ReadWholeFile(const std::filesystem::path &path, std::string &out, std::error_code &ec);
