#pragma once

// Orbital elements in the three-line form (a name line, then the two element
// lines of the two-line element standard) brought into the satellite table:
// the web imports refresh the satellites they recognise and append the
// others, the file import fills the table from its first row, the update
// refreshes recognised satellites only.

#include "pages/satellite/SatRecords.h"

#include <string>
#include <string_view>
#include <vector>

struct TleSet {
    std::string name;  // trimmed, without control characters
    std::string line1; // whole element lines
    std::string line2;
};

// The text's lines: split at LF, one CR before it removed; a last empty line
// after the final LF is not a line.
std::vector<std::string> TleLines(std::string_view text);

// Whether a line has the form of element line 1 or 2 (number): it begins
// with the number and a blank and is 69 characters long once trailing
// blanks and line ends are cut. The checksum is not tested.
bool IsTleElementLine(std::string_view line, char number);

// The complete three-line sets of the lines, in order, whose element lines
// have their form; a set left short at the end and a set of other text
// (a web page, for instance) are dropped.
std::vector<TleSet> TleSets(const std::vector<std::string> &lines);

// The lines of those sets, three by three: what one answer of the query by
// name adds to the collection, so a page of other text in one answer costs
// only that answer.
std::vector<std::string> TleSetLines(const std::vector<std::string> &lines);

// Characters first..last (counted from 1) of a line; what there is of them.
std::string TleColumns(std::string_view line, std::size_t first, std::size_t last);

// How the ISS is recognised in matching: the imports by name and by typed
// address look for "iss " (with the blank), the daily file for "iss".
enum class IssMatch { WithBlank, Plain };

// The row a set belongs to: a row sharing a known short name with it (the
// last such row), else the last row whose trimmed name equals the set's
// name; -1 for none.
int MatchSatRow(const SatTable &table, std::string_view name, IssMatch iss);

// The preset frequencies, tones and Write mark of known satellites, applied
// to rows first..199 by their names.
void ApplyKnownDefaults(SatTable &table, int first);

struct TleImportResult {
    int refreshed = 0; // sets stored into rows already there
    int appended = 0;  // sets added after the last named row
    int skipped = 0;   // sets that found no row and no room
};

// A web import: matched sets refresh their rows' element lines, the others
// go after the last named row while there is room; the appended rows get
// the known defaults.
TleImportResult ImportTleSets(SatTable &table, const std::vector<TleSet> &sets, IssMatch iss);

// The file import: set k fills row k (name and element lines) from row 0;
// false when the file holds more sets than the table has rows. Every row
// then gets the known defaults.
bool LoadTleSets(SatTable &table, const std::vector<TleSet> &sets);

// The update: only the element lines of matched rows change. Returns the
// number of rows updated.
int UpdateTleSets(SatTable &table, const std::vector<TleSet> &sets, IssMatch iss);

// The query by name: the 98 names asked in order.
const std::vector<std::string> &TleQueryNames();
// Progress of the query by name after collecting lines (0..100).
int TleQueryProgress(std::size_t lines);
