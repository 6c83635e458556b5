// The satellite CSV file: splitting, storing fields, export and load.

#include "pages/satellite/SatCsv.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The 16 keys in export column order. FindItemIndex returns these positions, for example 12 for
// AprsTxFreq and 15 for ArmDcs.
const std::string kHeader =
    "\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"TLE_Line2\",\"rxFreq1\",\"txFreq1\",\"TxCdt\",\"RxCdt\","
    "\"EnCtc\",\"DeCtc\",\"EnDcs\",\"DeDcs\",\"AprsTxFreq\",\"ArmTxCdt\",\"ArmCtc\",\"ArmDcs\"";

// A record as the page leaves it after opening, then named and marked.
SatRecord marked(const std::string &name)
{
    // ResetSatList fills the table the way the page opens it. Record 0 is copied from it, then
    // named and marked with isOk 1 so exports include it.
    SatTable one{};
    ResetSatList(one);
    SatRecord r = one[0];
    r.isOk = 1;
    r.TLE_Name = name;
    r.TLE_Line1 = "25544U 98067A   24001.5";
    r.TLE_Line2 = "51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";
    r.rxFreq1 = "43679500";
    r.txFreq1 = "14585000";
    return r;
}

std::vector<std::string> fields(const std::string &line) { return ReadLineStr(line).fields; }

} // namespace

TEST(SatCsv, SplitsLines)
{
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    // Only the last field is trimmed, and it is cut at a NUL, so "y\0z" yields "y".
    const std::vector<Case> cases = {
        {"\"a\"\"b\",\"c\"", {"a\"b", "c"}},         // doubled quote inside quotes
        {"\"a,b\",c", {"a,b", "c"}},                 // comma inside quotes
        {"a,b ,c  ", {"a", "b ", "c"}},              // only the last field is trimmed
        {"", {""}},
        {"\"1\",,\"x\",", {"1", "", "x", ""}},       // no value between commas
        {"x,\"y\0z\""s, {"x", "y"}},                 // the last field is cut at a NUL
    };
    for (const Case &c : cases)
        EXPECT_EQ(fields(c.line), c.fields) << c.line;

    std::string wide;
    // 305 trailing commas make 306 fields. The split keeps the first 300, ending at "f299", and
    // sets overflow.
    for (int i = 0; i < 305; ++i)
        wide += "f" + std::to_string(i) + ",";
    const SplitLine split = ReadLineStr(wide);
    EXPECT_TRUE(split.overflow);
    ASSERT_EQ(split.fields.size(), 300u);
    EXPECT_EQ(split.fields.back(), "f299");
}

TEST(SatCsv, FindsKeys)
{
    // Surrounding spaces are ignored, but case is not: "isok" and unknown keys give -1.
    EXPECT_EQ(FindItemIndex("isOk"), 0);
    EXPECT_EQ(FindItemIndex("  ArmDcs "), 15);
    EXPECT_EQ(FindItemIndex("AprsTxFreq"), 12);
    EXPECT_EQ(FindItemIndex("isok"), -1);
    EXPECT_EQ(FindItemIndex("Remark"), -1);
}

TEST(SatCsv, StoresFields)
{
    SatRecord r;
    struct Case {
        int field;
        std::string text;
        FieldResult result;
    };
    // Stored, Unchanged and OutOfRange each leave the record differently. "40000" for isOk is out
    // of range and keeps the earlier 1. "2.5" rounds half to even, to 2. "123456789" is kept as
    // its first 8 characters. "88.5 " with a trailing space is refused for field 9. Field 16 is
    // past the last key.
    const std::vector<Case> cases = {
        {0, " 1 ", FieldResult::Stored},       {0, "x", FieldResult::Unchanged},
        {0, "40000", FieldResult::OutOfRange}, {7, "2.5", FieldResult::Stored},
        {4, "123456789", FieldResult::Stored}, {5, "1x", FieldResult::Unchanged},
        {8, "254.1", FieldResult::Stored},     {9, "88.5 ", FieldResult::Unchanged},
        {15, "D777I", FieldResult::Stored},    {10, "D023N", FieldResult::Stored},
        {11, "D999N", FieldResult::Unchanged}, {16, "1", FieldResult::Unchanged},
        {1, "  A NAME THAT IS LONGER THAN FIFTY CHARACTERS, CUT AFTER FIFTY  ", FieldResult::Stored},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SetListData(r, c.field, c.text), c.result) << c.field << " " << c.text;
    EXPECT_EQ(r.isOk, 1);
    EXPECT_EQ(r.RxCdt, 2); // halves to even
    EXPECT_EQ(r.rxFreq1.trimmed(), "12345678");
    EXPECT_EQ(r.txFreq1.trimmed(), "");
    // The text 254.1 stores as 50 and D777I as 1023. D023N stores as 19, while D999N is refused
    // and leaves 0.
    EXPECT_EQ(r.EnCtc, 50);
    EXPECT_EQ(r.DeCtc, 0);
    EXPECT_EQ(r.ArmDcs, 1023);
    EXPECT_EQ(r.EnDcs, 19);
    EXPECT_EQ(r.DeDcs, 0);
    EXPECT_EQ(r.TLE_Name.trimmed(), "A NAME THAT IS LONGER THAN FIFTY CHARACTERS, CUT A");
}

TEST(SatCsv, ExportsMarkedRecords)
{
    SatTable table{};
    ResetSatList(table);
    // An empty table exports the header alone, ending in CRLF.
    EXPECT_EQ(SatCsvText(table), kHeader + "\r\n");

    // TxCdt 1 writes EnCtc (index 9 exports as 88.5) and leaves EnDcs empty. RxCdt 0 leaves both
    // decode columns empty.
    table[3] = marked("AO-91");
    table[3].TxCdt = 1;
    table[3].EnCtc = 9;
    table[3].RxCdt = 0;
    table[3].DeCtc = 12;
    // The name loses its outer spaces, and its quotes are doubled. RxCdt and ArmTxCdt of 2 write
    // the DCS columns, as D023N and D777I, and leave the CTC columns empty.
    table[5] = marked(" SAY \"HI\" ");
    table[5].RxCdt = 2;
    table[5].DeDcs = 19;
    table[5].ArmTxCdt = 2;
    table[5].ArmDcs = 1023;
    table[5].AprsTxFreq = "14582500";
    table[7] = SatRecord{}; // never assigned texts: NULs are not written
    table[7].isOk = 1;
    EXPECT_EQ(SatCsvText(table),
              kHeader + "\r\n" +
                  "\"1\",\"AO-91\",\"25544U 98067A   24001.5\","
                  "\"51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\","
                  "\"43679500\",\"14585000\",\"1\",\"0\",\"88.5\",,,,\"0\",\"0\",,\r\n"
                  "\"1\",\"SAY \"\"HI\"\"\",\"25544U 98067A   24001.5\","
                  "\"51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\","
                  "\"43679500\",\"14585000\",\"0\",\"2\",,,,\"D023N\",\"14582500\",\"2\",,\"D777I\"\r\n"
                  "\"1\",\"\",\"\",\"\",\"\",\"\",\"0\",\"0\",,,,,\"\",\"0\",,\r\n");
}

TEST(SatCsv, ExportLoadsBackToTheSameTable)
{
    SatTable table{};
    ResetSatList(table);
    // Records 10 and 20 are marked and record 30 is not. A name with quotes and a comma must
    // survive quoting both ways.
    table[10] = marked("FO-29");
    table[10].TxCdt = 1;
    table[10].EnCtc = 50;
    table[10].ArmTxCdt = 1;
    table[10].ArmCtc = 0;
    table[20] = marked("SO-50 \"X\", b");
    table[20].RxCdt = 2;
    table[20].DeDcs = 1023;
    table[30] = marked("UNMARKED");
    table[30].isOk = 0;
    // A load places the marked records from 0 in table order and leaves records 2 to 199 default.
    // Exporting the loaded table gives the same text.
    const SatCsvLoad load = ParseSatCsv(SatCsvText(table));
    EXPECT_TRUE(load.messages.empty());
    // The marked records close up from record 0; the rest stay empty.
    EXPECT_EQ(load.table[0], table[10]);
    EXPECT_EQ(load.table[1], table[20]);
    EXPECT_EQ(load.table[2], SatRecord{});
    EXPECT_EQ(load.table[199], SatRecord{});
    // And the export of that table is the same file.
    EXPECT_EQ(SatCsvText(load.table), SatCsvText(table));
}

TEST(SatCsv, LoadFollowsTheHeader)
{
    // Columns in another order, a key of no meaning, fewer columns.
    const std::string text = "\"TLE_Name\",\"Remark\",\"isOk\",\"DeCtc\",\"rxFreq1\"\n"
                             "\"A\",\"7\",\"1\",\"67.0\",\"14585000\",\"extra\"\n"
                             "\n"
                             "\"C\",,\"0\"\n";
    // Columns are matched by header key: Remark is ignored, and the sixth value has no key. DeCtc
    // "67.0" loads as 1.
    const SatCsvLoad load = ParseSatCsv(text);
    EXPECT_EQ(load.table[0].TLE_Name.trimmed(), "A");
    EXPECT_EQ(load.table[0].isOk, 1);
    EXPECT_EQ(load.table[0].DeCtc, 1);
    EXPECT_EQ(load.table[0].rxFreq1.trimmed(), "14585000");
    // The empty line keeps its record and shifts the next one down.
    EXPECT_EQ(load.table[1], SatRecord{});
    EXPECT_EQ(load.table[2].TLE_Name.trimmed(), "C");
    EXPECT_EQ(load.table[2].isOk, 0);
}

TEST(SatCsv, LoadReadsAtMost200LinesOf16Fields)
{
    // The header's 17th key repeats isOk. Each of the 201 lines carries "7" there, which would
    // change isOk if it were read.
    std::string text = kHeader + ",\"isOk\"\r\n";
    for (int n = 1; n <= 201; ++n)
        text += "\"1\",\"S" + std::to_string(n) + "\",,,,,,,,,,,,,,,\"7\"\r\n";
    const SatCsvLoad load = ParseSatCsv(text);
    // Only 200 lines fit the table, so S200 is the last one loaded and S201 is dropped without a
    // message.
    EXPECT_EQ(load.table[199].TLE_Name.trimmed(), "S200");
    EXPECT_EQ(load.table[199].isOk, 1); // the 17th field is not read
    EXPECT_TRUE(load.messages.empty());
}

TEST(SatCsv, NumberOutOfRangeIsReportedAndTheLoadGoesOn)
{
    const std::string bad = "\"1\",\"B\",,,,,\"70000\",\"1\"";
    const std::string text = kHeader + "\r\n\"1\",\"A\"\r\n" + bad + "\r\n\"1\",\"C\"\r\n";
    // TxCdt "70000" is out of range: the whole line is reported once after "Data Error,". TxCdt
    // stays 0, the later RxCdt still stores 1, and line C goes on to record 2.
    const SatCsvLoad load = ParseSatCsv(text);
    EXPECT_EQ(load.messages, std::vector<std::string>{"Data Error," + bad});
    EXPECT_EQ(load.table[1].TLE_Name.trimmed(), "B");
    EXPECT_EQ(load.table[1].TxCdt, 0);
    EXPECT_EQ(load.table[1].RxCdt, 1);
    EXPECT_EQ(load.table[2].TLE_Name.trimmed(), "C");
}

TEST(SatCsv, Files)
{
    // The process id keeps concurrent runs from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("sat_csv_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    SatTable table{};
    table[0] = marked("AO-7");
    EXPECT_TRUE(WriteSatCsv(dir / "sats.csv", table));
    const auto load = ReadSatCsv(dir / "sats.csv");
    ASSERT_TRUE(load);
    EXPECT_EQ(load->table[0], table[0]);
    // A missing file gives no load, and a write into a folder that does not exist fails.
    EXPECT_FALSE(ReadSatCsv(dir / "missing.csv"));
    EXPECT_FALSE(WriteSatCsv(dir / "no-folder" / "sats.csv", table));
    std::filesystem::remove_all(dir);
}
