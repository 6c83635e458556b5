#pragma once

// The satellite CSV file: a header of the 16 quoted keys, then one quoted,
// comma-separated line per satellite marked Write. Texts in the program use
// UTF-8; the file holds them in the text code page, lines ended by CR LF.

#include "pages/satellite/SatRecords.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int kSatCsvFields = 16;
extern const std::array<const char *, kSatCsvFields> kSatCsvKeys; // "isOk" .. "ArmDcs"

// One line split into its fields (ReadLineStr): quotes enclose a field and
// a doubled quote inside stands for one; a comma inside quotes stays; the
// last field is right-trimmed and cut at its first NUL. A line of more than
// 300 fields keeps its first 300 (overflow).
struct SplitLine {
    std::vector<std::string> fields;
    bool overflow = false;
};
SplitLine ReadLineStr(std::string_view line);

// 0..15 for the keys in header order (after GetTrimStr2), else -1.
int FindItemIndex(std::string_view key);

// Stores one field text into a record (Set_ListData). Texts are always
// taken; numbers and frequencies only when numeric; tone texts only when
// they name a list item; a whole number outside 16 bits is refused.
enum class FieldResult { Stored, Unchanged, OutOfRange };
FieldResult SetListData(SatRecord &r, int fieldNo, std::string_view text);

// A file's text read into a table that starts empty: data line n (empty
// lines counted) fills record n - 1, at most 200; fields after the 16th
// and columns the header does not name are ignored. messages: "Data Error,"
// and the line, for a line of too many fields or a number out of range.
struct SatCsvLoad {
    SatTable table{};
    std::vector<std::string> messages;
};
SatCsvLoad ParseSatCsv(std::string_view text);

// The file's text: the header and the line of every record marked Write.
std::string SatCsvText(const SatTable &table);
std::string SatCsvLine(const SatRecord &r);

// The file in the text code page; nullopt when it cannot be read.
std::optional<SatCsvLoad> ReadSatCsv(const std::filesystem::path &path);
// False when the file cannot be written (an existing file is kept whole).
bool WriteSatCsv(const std::filesystem::path &path, const SatTable &table);
