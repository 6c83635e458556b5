#pragma once

// Other installed versions of the program. Version.ini in the parent of the
// program folder lists, per software version folder, the firmware version
// it handles. Opening a document that this version does not handle offers
// to start the program of the version that does, then this one quits.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// This program's version and the firmware version its documents expect.
inline constexpr std::string_view kProgramVersion = "V100";
inline constexpr std::string_view kDocFirmVersion = "V100";

// Element 2i the folder (first 4 characters of "Firm" i), 2i + 1 the
// firmware version (last 4 characters).
extern std::vector<std::string> gFirmPairs;
extern std::string gCurrentVersion;
extern std::vector<std::string> gSoftVersions;
extern int gVersionInSubDir;

// Reads Version.ini (AppPaths::versionIni). A missing file lists this
// program's own pair; missing or non-numeric counts give empty lists.
void LoadVersionIni();

// The text before the last "\" or "/"; the path itself when it has none or
// its only separator is the first character.
std::string GetParentPath(std::string_view path);
std::string GetVersionBaseDir(std::string_view path);

bool IsVersionPairListed(std::string_view software, std::string_view firmware);

// The folder of the first pair whose firmware matches; empty when none.
std::string GetVersionFolder(std::string_view firmware);

// The question shown for an unlisted pair (language keys 9060 to 9064).
std::string GetVersionMismatchText(std::string_view software, std::string_view firmware, int kind);

// "V100" shown as "V1.00".
std::string VersionDisplayText(std::string_view version);

// A folder name from Version.ini that may be used as one path element: not
// empty, no separators, no control characters, not "." or "..".
bool IsSafeVersionFolder(std::string_view folder);

// What starting another version needs from the shell.
struct VersionHooks {
    // This program's file name (without folder); the other version's program
    // has the same name in its own folder. Empty: the running executable's.
    std::string programName;
    // Starts the program detached and asks this program to quit through its
    // normal shutdown. False when it could not be started.
    std::function<bool(const std::filesystem::path &program)> startAndQuit;
};
void SetVersionHooks(VersionHooks hooks);

// Starts the program that handles firmware and quits this one. Shows
// message 9063 and returns false when there is no usable program (no folder
// listed, an unsafe folder name, no executable file, start failed); true
// when the other program was started and this one is quitting.
bool RunVersionFolder(std::string_view firmware);

// The check when a document is opened: true when opening goes on, false
// when the other version was started and this program is quitting.
bool CheckDocVersion();
