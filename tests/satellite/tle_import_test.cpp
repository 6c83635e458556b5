// Orbital element text into the satellite table: lines, sets, matching,
// defaults, the imports and the update.

#include "pages/satellite/TleImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These are complete 69-character element lines. TleColumns 19..43 and 9..68 cut from them the 25
// and 60 characters that the slot fields hold.
const std::string kLine1 = "1 25544U 98067A   24001.50000000  .00016717  00000-0  10270-3 0  9005";
const std::string kLine2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

// Each name gets the same two element lines, so these tests differ only in names.
std::vector<TleSet> sets(const std::vector<std::string> &names)
{
    std::vector<TleSet> out;
    for (const std::string &n : names)
        out.push_back({n, kLine1, kLine2});
    return out;
}

// The table is reset first, so rows past the given names have blank names.
SatTable named(const std::vector<std::string> &names)
{
    SatTable t{};
    ResetSatList(t);
    for (std::size_t i = 0; i < names.size(); ++i)
        t[i].TLE_Name = names[i];
    return t;
}

} // namespace

TEST(TleText, LinesAndSets)
{
    // TleLines splits at LF and drops a CR before it. An empty inner line is kept, but a final
    // newline adds no empty line.
    EXPECT_EQ(TleLines("a\r\nb\nc\r\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TleLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(TleLines(""), std::vector<std::string>{});
    const auto s = TleSets({"ISS (ZARYA)\x01  ", kLine1, kLine2, "SHORT", kLine1});
    ASSERT_EQ(s.size(), 1u); // the set left short is dropped
    EXPECT_EQ(s[0].name, "ISS (ZARYA)");
    // TleColumns takes 1-based columns, both ends included: 19..43 is 25 characters, and 9..68
    // stops before the checksum in column 69. A line shorter than the start gives empty text, and
    // a line ending inside the range gives what it has.
    EXPECT_EQ(TleColumns(kLine1, 19, 43), "24001.50000000  .00016717");
    EXPECT_EQ(TleColumns(kLine2, 9, 68), " 51.6416 247.4627 0006703 130.5360 325.0288 15.7212539156353");
    EXPECT_EQ(TleColumns("short", 19, 43), "");
    EXPECT_EQ(TleColumns("1 25544U 98067A   24001", 19, 43), "24001");
}

// Per these cases, once trailing blanks and CR LF are cut, an element line must be exactly 69
// characters, begin with the asked number and have a blank second. The checksum is not checked.
TEST(TleText, ElementLineForm)
{
    const std::string blanks68(68, ' ');
    struct Case {
        const char *what;
        std::string line;
        char number;
        bool element;
    };
    const Case cases[] = {
        {"line 1", kLine1, '1', true},
        {"line 2", kLine2, '2', true},
        {"line 1 asked as line 2", kLine1, '2', false},
        {"line 2 asked as line 1", kLine2, '1', false},
        {"a wrong checksum", kLine1.substr(0, 68) + "0", '1', true},
        {"no checksum digit (68 characters)", kLine1.substr(0, 68), '1', false},
        {"70 characters", kLine1 + "0", '1', false},
        {"trailing blanks and CR LF cut", kLine2 + "   \r\n", '2', true},
        {"a CR left in the line", kLine2 + "\r", '2', true},
        {"no blank after the number", "1" + kLine1.substr(2) + "0", '1', false},
        {"a leading blank", " " + kLine1.substr(0, 68), '1', false},
        {"69 characters of blanks", " " + blanks68, '1', false},
        {"a blank in place of the number", " " + kLine1.substr(1), '1', false},
        {"a page's line", "<p>You need permission to use this network.</p>", '1', false},
        {"empty", "", '1', false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsTleElementLine(c.line, c.number), c.element) << c.what;
}

TEST(TleText, SetsOfOtherTextAreDropped)
{
    const std::vector<std::string> lines = {
        "GOOD ONE",      kLine1,        kLine2,                 // taken
        "<html>",        "<head>",      "<title>Login</title>", // a page
        "LINES SWAPPED", kLine2,        kLine1,                 // not in their order
        "CUT SHORT",     kLine1,        kLine2.substr(0, 60),   // line 2 cut
        "GOOD TWO",      kLine1 + "  ", kLine2 + "\r",          // trailing blanks and CR
    };
    const auto s = TleSets(lines);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].name, "GOOD ONE");
    EXPECT_EQ(s[1].name, "GOOD TWO");
    EXPECT_EQ(TleColumns(s[1].line1, 19, 43), "24001.50000000  .00016717");

    // The file import counts the sets that pass: set k fills row k.
    SatTable t = named({"OLD"});
    // The two sets overwrite rows 0 and 1, starting over OLD; row 2 was already blank.
    ASSERT_TRUE(LoadTleSets(t, s));
    EXPECT_EQ(t[0].TLE_Name.trimmed(), "GOOD ONE");
    EXPECT_EQ(t[1].TLE_Name.trimmed(), "GOOD TWO");
    EXPECT_EQ(t[2].TLE_Name.trimmed(), "");

    // The lines of the sets that pass, as the query by name collects them.
    EXPECT_EQ(TleSetLines(lines),
              (std::vector<std::string>{"GOOD ONE", kLine1, kLine2, "GOOD TWO", kLine1 + "  ", kLine2 + "\r"}));
    // TleSetLines returns the unchanged lines of passing sets only. Two element lines with no name
    // line form no set.
    EXPECT_EQ(TleSetLines({kLine1, kLine2}), std::vector<std::string>{});
}

// In these cases, a name with a part in parentheses matches a row whose name begins with that
// part, regardless of case. With two such rows (SO-50 A and so-50 b) the later wins. FO-29 matches
// the trimmed row exactly, while fo-29 and empty text match nothing.
TEST(TleText, Matching)
{
    SatTable t = named({"AO-91", "ISS (ZARYA) 2", "SO-50 A", "so-50 b", "FO-29 "});
    EXPECT_EQ(MatchSatRow(t, "FOX-1B (AO-91)", IssMatch::WithBlank), 0);
    EXPECT_EQ(MatchSatRow(t, "ISS (ZARYA)", IssMatch::WithBlank), 1);
    EXPECT_EQ(MatchSatRow(t, "ISS (ZARYA)", IssMatch::Plain), 1);
    EXPECT_EQ(MatchSatRow(t, "SAUDISAT 1C (SO-50)", IssMatch::WithBlank), 3); // the later row
    EXPECT_EQ(MatchSatRow(t, "FO-29", IssMatch::WithBlank), 4);               // trimmed, exact
    EXPECT_EQ(MatchSatRow(t, "fo-29", IssMatch::WithBlank), -1);
    EXPECT_EQ(MatchSatRow(t, "", IssMatch::WithBlank), -1);
}

TEST(TleText, WebImportRefreshesAndAppendsAfterTheLastNamedRow)
{
    SatTable t = named({"AO-91", "", "MY SAT"});
    t[0].rxFreq1 = "11111111";
    const TleImportResult r = ImportTleSets(t, sets({"FOX-1B (AO-91)", "SAUDISAT 1C (SO-50)", "NEW ONE",
                                                     "SAUDISAT 1C (SO-50)", "MISSION X", "ISS (ZARYA)"}),
                                            IssMatch::WithBlank);
    // Refreshed are AO-91 and the second SO-50 set, which finds the row the first one appended.
    // Appended are the first SO-50, NEW ONE, MISSION X and ISS, from row 3 on, because MY SAT in
    // row 2 is the last named row.
    EXPECT_EQ(r.refreshed, 2);
    EXPECT_EQ(r.appended, 4);
    EXPECT_EQ(r.skipped, 0);
    // Row 1 stays empty: new rows go after the last named one.
    EXPECT_EQ(t[1].TLE_Name.trimmed(), "");
    EXPECT_EQ(t[3].TLE_Name.trimmed(), "SAUDISAT 1C (SO-50)");
    EXPECT_EQ(t[4].TLE_Name.trimmed(), "NEW ONE");
    EXPECT_EQ(t[5].TLE_Name.trimmed(), "MISSION X");
    EXPECT_EQ(t[6].TLE_Name.trimmed(), "ISS (ZARYA)");
    // The refreshed row keeps its own settings; appended rows get presets.
    EXPECT_EQ(t[0].TLE_Line1.trimmed(), "24001.50000000  .00016717");
    EXPECT_EQ(t[0].rxFreq1.trimmed(), "11111111");
    // The refreshed row keeps the isOk 0 it got from the reset. Appended rows get presets by name:
    // SO-50 gets RX 43679500, TxCdt 1 and isOk 1, ISS gets RX 43780000 and EnCtc 1, and other
    // names get isOk 0.
    EXPECT_EQ(t[0].isOk, 0);
    EXPECT_EQ(t[3].rxFreq1.trimmed(), "43679500");
    EXPECT_EQ(t[3].TxCdt, 1);
    EXPECT_EQ(t[3].isOk, 1);
    EXPECT_EQ(t[4].isOk, 0);
    EXPECT_EQ(t[5].isOk, 0); // "mission x" holds "iss" but not "iss "
    EXPECT_EQ(t[6].rxFreq1.trimmed(), "43780000");
    EXPECT_EQ(t[6].EnCtc, 1);

    // The same text again appends nothing.
    SatTable again = t;
    // Both names now have rows, so both sets refresh.
    const TleImportResult r2 = ImportTleSets(again, sets({"NEW ONE", "ISS (ZARYA)"}), IssMatch::WithBlank);
    EXPECT_EQ(r2.appended, 0);
    EXPECT_EQ(r2.refreshed, 2);
}

TEST(TleText, FullTableSkipsNewSetsButStillRefreshes)
{
    std::vector<std::string> names;
    for (int i = 0; i < 199; ++i)
        names.push_back("S" + std::to_string(i));
    SatTable t = named(names);
    // With 199 named rows, only row 199 is free. A takes it, S5 refreshes its row, and B and C
    // find no room and are counted as skipped.
    const TleImportResult r = ImportTleSets(t, sets({"A", "B", "S5", "C"}), IssMatch::WithBlank);
    EXPECT_EQ(r.appended, 1);
    EXPECT_EQ(r.refreshed, 1);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(t[199].TLE_Name.trimmed(), "A");
    EXPECT_EQ(t[5].TLE_Line1.trimmed(), "24001.50000000  .00016717");
}

TEST(TleText, FileImportFillsFromRowZero)
{
    // LoadTleSets writes from row 0 with presets by name, so AO-27 X gets RX 43679500 and isOk 1.
    // Row 2, past the two sets, keeps OLD3 and its frequency.
    SatTable t = named({"OLD", "OLD2", "OLD3"});
    t[2].rxFreq1 = "123";
    ASSERT_TRUE(LoadTleSets(t, sets({"AO-27 X", "FOO"})));
    EXPECT_EQ(t[0].TLE_Name.trimmed(), "AO-27 X");
    EXPECT_EQ(t[0].rxFreq1.trimmed(), "43679500");
    EXPECT_EQ(t[0].isOk, 1);
    EXPECT_EQ(t[1].TLE_Name.trimmed(), "FOO");
    EXPECT_EQ(t[2].TLE_Name.trimmed(), "OLD3");
    EXPECT_EQ(t[2].rxFreq1.trimmed(), "123");

    std::vector<std::string> many(201, "X");
    SatTable full{};
    // 201 sets do not fit in the 200 rows, so the load fails.
    EXPECT_FALSE(LoadTleSets(full, sets(many)));
}

TEST(TleText, UpdateOnlyRefreshesElementLines)
{
    SatTable t = named({"AO-91", "SO-50 A", "SO-50 B"});
    t[0].rxFreq1 = "1";
    SatTable before = t;
    EXPECT_EQ(UpdateTleSets(t, sets({"FOX-1B (AO-91)", "UNKNOWN", "SAUDISAT 1C (SO-50)"}), IssMatch::WithBlank), 2);
    EXPECT_EQ(t[0].TLE_Name.trimmed(), "AO-91");
    EXPECT_EQ(t[0].rxFreq1.trimmed(), "1");
    EXPECT_EQ(t[0].TLE_Line2.trimmed(), " 51.6416 247.4627 0006703 130.5360 325.0288 15.7212539156353");
    EXPECT_EQ(t[1].TLE_Line1, before[1].TLE_Line1); // only the later so-50 row
    EXPECT_EQ(t[2].TLE_Line1.trimmed(), "24001.50000000  .00016717");
    EXPECT_EQ(t[3], before[3]);

    SatTable empty{};
    // A default table has no names to match, so nothing is refreshed.
    EXPECT_EQ(UpdateTleSets(empty, sets({"AO-91"}), IssMatch::WithBlank), 0);
}

TEST(TleText, QueryNamesAndProgress)
{
    const auto &names = TleQueryNames();
    // There are 98 query names, one of which appears twice (indexes 4 and 95).
    ASSERT_EQ(names.size(), 98u);
    EXPECT_EQ(names[4], names[95]);
    EXPECT_EQ(names[97], "po-101");
    // The percentage is 99 at 280, reaches 100 at 281 and stays capped at 100 beyond that.
    EXPECT_EQ(TleQueryProgress(0), 0);
    EXPECT_EQ(TleQueryProgress(280), 99);
    EXPECT_EQ(TleQueryProgress(281), 100);
    EXPECT_EQ(TleQueryProgress(900), 100);
}
