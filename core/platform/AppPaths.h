#pragma once

// Every path the program uses. Read-only data lies beside the program;
// writable files lie beside it too when that folder is writable, otherwise
// in the per-user data folder ($XDG_DATA_HOME/kel7, ~/.local/share/kel7),
// where a shipped file of the same name is copied on first use.

#include <filesystem>
#include <string>

class AppPaths {
public:
    static AppPaths &instance();

    // The program folder: beside the running executable unless set.
    std::filesystem::path programDir() const;
    void setProgramDir(const std::filesystem::path &dir);
    // The per-user folder; tests point it at a temporary folder.
    std::filesystem::path userDataDir() const;
    void setUserDataDir(const std::filesystem::path &dir);

    // A shipped read-only file, relative to the program folder
    // ("language/english.ini", "Init/KEL7_0.dat", "dec.tbl").
    std::filesystem::path dataFile(const std::string &relative) const;
    // A file the program writes ("language/mysetup.ini", "Setting.ini",
    // "BatchFun.ini", the frame log, temporary files).
    std::filesystem::path writableFile(const std::string &relative) const;
    // Version.ini in the parent of the program folder.
    std::filesystem::path versionIni() const;

private:
    AppPaths() = default;
    bool programDirWritable() const;

    std::filesystem::path programDir_;
    std::filesystem::path userDataDir_;
};
