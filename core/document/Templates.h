#pragma once

// The data files shipped beside the program, built from the built-in
// defaults: the template documents of the Init folder, the header-only
// fallback, dec.tbl and Version.ini.

#include "core/model/Globals.h"

#include <filesystem>
#include <string>

constexpr int kTemplateCount = 6; // band-mode indexes 0..5

// The template document of band-mode index area: the header defaults, the
// band edges of the area, 640 unused channels numbered k, VFO A and B in
// use inside the band.
void BuildTemplateDocument(int area, DocHeadRecord &head, ChannelTable &channels);

// Whole files.
std::string TemplateFileBytes(int area);      // Init/KEL7_<area>.dat
std::string HeaderOnlyTemplateBytes();        // Init/TZ03_2.dat
std::string DecTableBytes();                  // dec.tbl, 107 bytes
std::string VersionIniText();                 // Version.ini listing this version

// Writes Init/KEL7_0.dat .. KEL7_5.dat, Init/TZ03_2.dat and dec.tbl into
// binDir and Version.ini into versionDir. False when a file cannot be written.
bool WriteDataFiles(const std::filesystem::path &binDir, const std::filesystem::path &versionDir);
