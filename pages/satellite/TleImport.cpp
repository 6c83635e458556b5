/*
 * Brings three-line element sets into the satellite table. TleLines splits text, TleSets keeps the
 * well-formed triples, and MatchSatRow finds each set's row, preferring a short name shared
 * through kKnown over an exact name. ImportTleSets appends unmatched sets after the last named
 * row, LoadTleSets fills rows by position, and UpdateTleSets drops them. Named rows then take
 * their kKnown presets through ApplyKnownDefaults.
 */
#include "pages/satellite/TleImport.h"

#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"

#include <algorithm>
#include <cctype>

namespace {

// ASCII lower case for the case-blind name tests; the unsigned cast keeps bytes above 127 in
// tolower's valid range.
std::string lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Known satellites: the short name their names contain and their presets.
struct KnownSat {
    const char *shortName;
    const char *rx;
    const char *tx;
    Integer txCdt, rxCdt, enCtc, deCtc, enDcs;
    bool setsDeDcs;
};
// Entries are applied in this order, so a name holding two short names gets the later entry's
// presets; shortName must be lower case because it is compared with lowered names.
const KnownSat kKnown[] = {
    {"ao-27", "43679500", "14585000", 0, 0, 0, 0, 0, true},
    {"ao-91", "14596000", "43525000", 1, 0, 1, 0, 0, true},
    {"so-50", "43679500", "14585000", 1, 0, 1, 0, 0, true},
    {"po-101", "14590000", "43750000", 1, 0, 23, 0, 0, true},
    {"tevel2-2", "43640000", "14597000", 0, 0, 0, 0, 0, true},
    {"tevel2-3", "43640000", "14597000", 0, 0, 0, 0, 0, true},
    {"tevel2-4", "43640000", "14597000", 0, 0, 0, 0, 0, true},
    {"tevel2-7", "43640000", "14597000", 0, 0, 0, 0, 0, true},
    {"tevel2-8", "43640000", "14597000", 0, 0, 0, 0, 0, true},
    {"lilacsat", "43720000", "14435000", 0, 0, 0, 0, 0, true},
    {"iss ", "43780000", "14599000", 1, 0, 1, 0, 0, false},
    {"io-86", "43588000", "14588000", 1, 0, 9, 0, 0, true},
};
// Position of the "iss " entry in kKnown; it must move with that entry.
constexpr std::size_t kIssIndex = 10;

// With Plain the ISS entry is sought as "iss", so "iss" anywhere in a name matches, even at the
// name's end.
std::string_view shortName(std::size_t i, IssMatch iss)
{
    if (i == kIssIndex && iss == IssMatch::Plain)
        return "iss";
    return kKnown[i].shortName;
}

// After trimming, drops bytes below 32 and byte 127; bytes from 128 up stay.
std::string cleanName(std::string_view line)
{
    std::string name;
    for (char c : GetTrimStr(line))
        if (static_cast<unsigned char>(c) >= 32 && c != 127)
            name += c;
    return name;
}

void storeLines(SatRecord &r, const TleSet &set)
{
    r.TLE_Line1 = TleColumns(set.line1, 19, 43);
    r.TLE_Line2 = TleColumns(set.line2, 9, 68);
}

// Returns -1 for an empty table, so appends start at row 0; gaps between named rows are not
// reused.
int lastNamedRow(const SatTable &table)
{
    for (int k = kSatCount - 1; k >= 0; --k)
        if (!table[static_cast<std::size_t>(k)].TLE_Name.isEmpty())
            return k;
    return -1;
}

} // namespace

std::vector<std::string> TleLines(std::string_view text)
{
    std::vector<std::string> lines;
    // A final LF makes no empty line, but an empty line between two LFs is kept: "a\n\nb" gives
    // three lines.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsTleElementLine(std::string_view line, char number)
{
    constexpr std::size_t kLength = 69;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    // The length test comes first, so line[0] and line[1] are read only on a 69-character line.
    return line.size() == kLength && line[0] == number && line[1] == ' ';
}

namespace {

// Whether lines i..i+2 are a name and the two element lines.
bool isWholeSet(const std::vector<std::string> &lines, std::size_t i)
{
    // The name line is not tested, so any text passes; callers keep i + 2 in range.
    return IsTleElementLine(lines[i + 1], '1') && IsTleElementLine(lines[i + 2], '2');
}

} // namespace

std::vector<TleSet> TleSets(const std::vector<std::string> &lines)
{
    std::vector<TleSet> sets;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        if (isWholeSet(lines, i))
            sets.push_back({cleanName(lines[i]), lines[i + 1], lines[i + 2]});
    return sets;
}

std::vector<std::string> TleSetLines(const std::vector<std::string> &lines)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        if (isWholeSet(lines, i))
            out.insert(out.end(), lines.begin() + std::ptrdiff_t(i), lines.begin() + std::ptrdiff_t(i + 3));
    return out;
}

std::string TleColumns(std::string_view line, std::size_t first, std::size_t last)
{
    // first counts from 1 and must be at least 1; substr clips a line shorter than last.
    if (line.size() < first)
        return {};
    return std::string(line.substr(first - 1, last - first + 1));
}

int MatchSatRow(const SatTable &table, std::string_view name, IssMatch iss)
{
    // A blank name matches no row, so ImportTleSets counts such a set as skipped.
    const std::string setName = GetTrimStr(name);
    if (setName.empty())
        return -1;
    const std::string setLower = lower(setName);
    int target = -1;
    // The later matching row wins. For example, set "SAUDISAT 1C (SO-50)" matches row "SO-50 FM"
    // through "so-50", even though the names differ.
    for (int k = 0; k < kSatCount; ++k) {
        const std::string rowLower = lower(table[static_cast<std::size_t>(k)].TLE_Name.text());
        for (std::size_t i = 0; i < std::size(kKnown); ++i)
            if (contains(rowLower, shortName(i, iss)) && contains(setLower, shortName(i, iss)))
                target = k;
    }
    if (target >= 0)
        return target;
    // Reached only without a short-name match: exact, case-sensitive comparison of trimmed names.
    for (int k = 0; k < kSatCount; ++k)
        if (table[static_cast<std::size_t>(k)].TLE_Name.trimmed() == setName)
            target = k;
    return target;
}

void ApplyKnownDefaults(SatTable &table, int first)
{
    // A negative first counts as 0. Here the ISS entry is always tested as "iss ", whatever
    // IssMatch the import used.
    for (int k = std::max(first, 0); k < kSatCount; ++k) {
        SatRecord &r = table[static_cast<std::size_t>(k)];
        const std::string name = lower(r.TLE_Name.text());
        for (const KnownSat &s : kKnown) {
            if (!contains(name, s.shortName))
                continue;
            r.rxFreq1 = s.rx;
            r.txFreq1 = s.tx;
            r.TxCdt = s.txCdt;
            r.RxCdt = s.rxCdt;
            r.EnCtc = s.enCtc;
            r.DeCtc = s.deCtc;
            r.EnDcs = s.enDcs;
            if (s.setsDeDcs)
                r.DeDcs = 0;
            r.isOk = 1;
        }
    }
}

TleImportResult ImportTleSets(SatTable &table, const std::vector<TleSet> &sets, IssMatch iss)
{
    TleImportResult result;
    // Fixed before the loop, so refreshed rows keep their presets and only appended rows get the
    // defaults.
    const int firstAppended = lastNamedRow(table) + 1;
    int n = firstAppended;
    for (const TleSet &set : sets) {
        // Matching sees rows appended earlier in this call, so a repeated name refreshes the row
        // its first set appended.
        const int target = MatchSatRow(table, set.name, iss);
        if (target >= 0) {
            storeLines(table[static_cast<std::size_t>(target)], set);
            ++result.refreshed;
        } else if (set.name.empty() || n >= kSatCount) {
            ++result.skipped;
        } else {
            SatRecord &r = table[static_cast<std::size_t>(n++)];
            r.TLE_Name = set.name;
            storeLines(r, set);
            ++result.appended;
        }
    }
    ApplyKnownDefaults(table, firstAppended);
    return result;
}

bool LoadTleSets(SatTable &table, const std::vector<TleSet> &sets)
{
    // Too many sets leave the table untouched. Otherwise, rows past the last set keep their
    // contents but still get the defaults.
    if (sets.size() > static_cast<std::size_t>(kSatCount))
        return false;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        table[k].TLE_Name = sets[k].name;
        storeLines(table[k], sets[k]);
    }
    ApplyKnownDefaults(table, 0);
    return true;
}

int UpdateTleSets(SatTable &table, const std::vector<TleSet> &sets, IssMatch iss)
{
    int updated = 0;
    for (const TleSet &set : sets) {
        const int target = MatchSatRow(table, set.name, iss);
        if (target < 0)
            continue;
        storeLines(table[static_cast<std::size_t>(target)], set);
        ++updated;
    }
    return updated;
}

int TleQueryProgress(std::size_t lines)
{
    // 141 lines give 141 * 100 / 94 / 3 = 50; 282 lines give exactly 100, and more lines are
    // capped at 100.
    const long long p = VbRoundToInt(static_cast<double>(lines) * 100.0 / 94.0 / 3.0);
    return static_cast<int>(std::min<long long>(p, 100));
}

const std::vector<std::string> &TleQueryNames()
{
    static const std::vector<std::string> names = {
        "OSCAR 7 (AO-7)", "PHASE 3B (AO-10)", "UOSAT 2 (UO-11)", "LUSAT (LO-19)", "EYESAT A (AO-27)",
        "ITAMSAT (IO-26)", "RADIO ROSTO (RS-15)", "JAS-2 (FO-29)", "TECHSAT 1B (GO-32)", "ISS (ZARYA)",
        "PCSAT (NO-44)", "SAUDISAT 1C (SO-50)", "CUTE-1 (CO-55)", "CUBESAT XI-IV (CO-57)", "MOZHAYETS 4 (RS-22)",
        "CUBESAT XI-V", "CUTE-1.7+APD II (CO-65)", "SEEDS II (CO-66)", "YUBILEINY (RS-30)", "KKS-1 (KISEKI)",
        "SWISSCUBE", "BEESAT-1", "ITUPSAT1", "XIWANG-1 (HOPE-1)", "O/OREOS (USA 219)", "JUGNU", "SRMSAT",
        "STRAND-1", "ZACUBE-1 (TSHEPISOSAT)", "GOMX-1", "CUBEBUG-2 (LO-74)", "FUNCUBE-1 (AO-73)", "UWE-3",
        "UNISAT-6", "DUCHIFAT-1", "QB50P1", "LILACSAT-2", "FOX-1A (AO-85)", "CAS-2T & KS-1Q",
        "ZHUHAI-1 02 (CAS-4B)", "ZHUHAI-1 01 (CAS-4A)", "RADFXSAT (FOX-1B)", "DIWATA-2B", "ES'HAIL 2",
        "FOX-1CLIFF (AO-95)", "ITASAT", "JY1SAT (JO-97)", "UWE-4", "DUCHIFAT-3", "TIANYAN 01",
        "RS-44 & BREEZE-KM R/B", "SALSAT", "LEDSAT", "XW-3 (CAS-9)", "GREENCUBE (IO-117)",
        "STRATOSAT-TK 1 (RS52S)", "UMKA 1 (RS40S)", "CUBESX-HSE 3 (RS42S)", "MONITOR-3 (RS58S)",
        "MONITOR-4 (RS57S)", "MONITOR-2 (RS39S)", "SVYATOBOR 1 (RS60S)", "VIZARD-METEO (RS38S)",
        "NANOZOND 1 (RS49S)", "POLYTECH-UNIVERSE 3 (R*)", "UTMN 2 (RS27S)", "ARCCUBE 1 (RS25S)",
        "KUZGTU 1 (RS47S)", "SONATE-2", "MESAT1", "OOV-CUBE (TUBSAT-30)", "COLIBRI-S (RS67S)",
        "HORS 3 (RS81S)", "HORS 4 (RS82S)", "HORIZON (RS59S)", "SIT-2086", "MORDOVIA-IOT (RS50S)",
        "RUZAEVKA 390 (RS44S)", "HYPERVIEW 1G (RS66S)", "ALTAIR (RS65S)", "ASRTU-1 (AO-123)", "TUSUR GO (RS78S)",
        "SAMSAT-IONOSPHERE (RS7*)", "RTU MIREA 1 (RS51S)", "HADES-R", "TEVEL2-4", "TEVEL2-5", "TEVEL2-6",
        "TEVEL2-1", "TEVEL2-3", "TEVEL2-2", "TEVEL2-9", "TEVEL2-7", "TEVEL2-8", "HADES-ICM", "EYESAT A (AO-27)",
        "ao-91", "po-101",
    };
    return names;
}
