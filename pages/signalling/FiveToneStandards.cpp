/*
 * Holds the tone frequencies and period of each 5-tone standard, indexed by the standard's
 * position in ToneStandardList, and provides lookups over them. ToneStandardIndex maps a name to
 * its position. ToneStandardTable and StandardPeriodMs read a column by position. ToneTableText
 * joins these into one block of lines ending in "\r\n".
 */
#include "pages/signalling/FiveToneStandards.h"

// A position in this list is the standard value stored in records and the row of kTable, so the
// two orders must stay the same.
const std::array<std::string_view, kToneStandardCount> ToneStandardList = {
    "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1",
    "CCIR2", "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAT", "CCITT",
};

namespace {

// Digits 0..9, A..F, then the period; "" where the standard has no tone.
const std::array<ToneStandardColumn, kToneStandardCount> kTable = {{
    // ZVEI1
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
      "2800", "810", "970", "885", "2600", "680"}, "70"},
    // ZVEI2
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
      "885", "810", "740", "680", "970", "2600"}, "70"},
    // ZVEI3
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
      "885", "", "", "", "2400", ""}, "70"},
    // PZVEI
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
      "970", "810", "2800", "885", "2600", "680"}, "70"},
    // DZVEI
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
      "825/885", "740", "2600", "885", "2400", "680"}, "70"},
    // PDZVEI
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
      "825", "886", "2600", "856", "2400", ""}, "70"},
    // CCIR1
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
      "2400", "930", "2247", "991", "2110", "1055"}, "100"},
    // CCIR2
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
      "2400", "930", "2247", "991", "2110", "1055"}, "70"},
    // PCCIR
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
      "1050", "930", "2400", "991", "2110", ""}, "100"},
    // EEA
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
      "1055", "930", "2400", "991", "2110", "2247"}, "40"},
    // EURO SIGNAL
    {{"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8",
      "", "", "", "", "1062.9", ""}, "100"},
    // NATEL
    {{"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477",
      "1995", "571", "2205", "2437", "1805", "2694"}, "70"},
    // MODAT
    {{"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5",
      "", "", "", "", "487.5", ""}, "40"},
    // CCITT
    {{"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0",
      "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, "70"},
}};

// Row labels of the 16 tones, in the order of each column's frequencies.
constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr std::string_view kLineEnd = "\r\n";

} // namespace

const ToneStandardColumn &ToneStandardTable(int position)
{
    // at() throws std::out_of_range for a position outside the table; StandardPeriodMs checks the
    // range before calling it.
    return kTable.at(static_cast<std::size_t>(position));
}

int ToneStandardIndex(std::string_view name)
{
    // Exact, case-sensitive match; an unknown name gives -1.
    for (int i = 0; i < kToneStandardCount; ++i)
        if (ToneStandardList[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

int StandardPeriodMs(int position)
{
    // An out-of-range position gives 70; otherwise the column's period text is parsed, so EEA
    // gives 40.
    if (position < 0 || position >= kToneStandardCount)
        return 70;
    return std::stoi(std::string(ToneStandardTable(position).period));
}

std::string ToneTableText(std::string_view name, const ToneTableLabels &labels)
{
    std::string text(name);
    text += kLineEnd;
    text += labels.frequency + "(Hz)";
    text += kLineEnd;
    int position = ToneStandardIndex(name);
    // An unknown name yields only the name line and the frequency heading.
    if (position < 0)
        return text;
    const ToneStandardColumn &column = ToneStandardTable(position);
    // One line per tone, e.g. "A 2800" for ZVEI1. A tone the standard lacks leaves just the digit
    // and a space.
    for (std::size_t d = 0; d < 16; ++d) {
        text += kDigits[d];
        text += ' ';
        text += column.frequency[d];
        text += kLineEnd;
    }
    text += labels.period + "(ms) ";
    text += column.period;
    text += kLineEnd;
    // Group tone A and repeat tone E are the same fixed lines for every standard.
    text += labels.groupTone + " A";
    text += kLineEnd;
    text += labels.repeatTone + " E";
    text += kLineEnd;
    return text;
}
