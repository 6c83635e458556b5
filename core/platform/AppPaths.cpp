/*
 * Works out where the program reads and writes files. The program folder is either set explicitly
 * or taken from /proc/self/exe. A per-user data folder follows XDG_DATA_HOME or HOME. writableFile
 * prefers the program folder and falls back to the user folder, seeding it from the program
 * folder's copy.
 */
#include "core/platform/AppPaths.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

AppPaths &AppPaths::instance()
{
    static AppPaths paths;
    return paths;
}

fs::path AppPaths::programDir() const
{
    if (!programDir_.empty())
        return programDir_;
    std::error_code ec;
    // When the link cannot be read, the current working directory stands in as the program folder.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

void AppPaths::setProgramDir(const fs::path &dir)
{
    programDir_ = dir;
}

fs::path AppPaths::userDataDir() const
{
    if (!userDataDir_.empty())
        return userDataDir_;
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "kel7";
    const char *home = std::getenv("HOME");
    // Example: HOME=/home/u gives /home/u/.local/share/kel7; with HOME unset or empty, /tmp takes
    // its place.
    return fs::path(home && *home ? home : "/tmp") / ".local/share/kel7";
}

void AppPaths::setUserDataDir(const fs::path &dir)
{
    userDataDir_ = dir;
}

fs::path AppPaths::dataFile(const std::string &relative) const
{
    return programDir() / relative;
}

bool AppPaths::programDirWritable() const
{
    return ::access(programDir().c_str(), W_OK) == 0;
}

fs::path AppPaths::writableFile(const std::string &relative) const
{
    fs::path beside = programDir() / relative;
    if (programDirWritable()) {
        std::error_code ec;
        fs::create_directories(beside.parent_path(), ec);
        // The program folder being writable does not prove a subfolder is, so the parent of the
        // file is checked again.
        if (!ec && ::access(beside.parent_path().c_str(), W_OK) == 0)
            return beside;
    }
    fs::path user = userDataDir() / relative;
    std::error_code ec;
    fs::create_directories(user.parent_path(), ec);
    // The copy is made only when the user file is absent, so later edits in the user folder are
    // never overwritten.
    if (!fs::exists(user, ec) && fs::exists(beside, ec))
        fs::copy_file(beside, user, ec);
    return user;
}

fs::path AppPaths::versionIni() const
{
    // Version.ini is read from one level above the program folder.
    return programDir().parent_path() / "Version.ini";
}
