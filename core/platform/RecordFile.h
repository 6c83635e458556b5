#pragma once

// Random-access record files: record r (from 1) starts at (r - 1) * length.

#include <filesystem>
#include <string>

class RecordFile {
public:
    RecordFile(std::filesystem::path path, std::size_t recordLength)
        : path_(std::move(path)), length_(recordLength) {}

    // The n bytes at the start of record r; false when the file cannot be
    // read or ends before them (nothing is invented).
    bool read(int record, std::size_t n, std::string &out) const;
    // Whole-file helpers for writers that build every record at once.
    std::size_t offset(int record) const { return static_cast<std::size_t>(record - 1) * length_; }
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
    std::size_t length_;
};
