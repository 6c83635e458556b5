/*
 * Reads and writes the satellite table as CSV with a header line of field keys. ParseSatCsv maps
 * each header column through FindItemIndex to a field number. It then splits each data line with
 * ReadLineStr and stores each mapped value through SetListData, whose kFieldRules entry decides
 * how the text is checked and kept. SatCsvText writes the keys and then one SatCsvLine per record
 * marked OK in key order, so a written file reads back through the same mapping.
 */
#include "pages/satellite/SatCsv.h"

#include "core/platform/Ini.h"
#include "core/platform/VbNumber.h"
#include "core/text/CodePage.h"
#include "core/text/TextUtil.h"

#include <algorithm>

const std::array<const char *, kSatCsvFields> kSatCsvKeys = {
    "isOk",  "TLE_Name", "TLE_Line1", "TLE_Line2", "rxFreq1",    "txFreq1",  "TxCdt",  "RxCdt",
    "EnCtc", "DeCtc",    "EnDcs",     "DeDcs",     "AprsTxFreq", "ArmTxCdt", "ArmCtc", "ArmDcs",
};

namespace {

// Fields past this count on one line are dropped and the line is flagged as overflowing.
constexpr std::size_t kMaxFields = 300;
constexpr int kMaxDataLines = kSatCount;

enum class Kind { Number, Text, Freq, Ctcss, Dcs };

struct FieldRule {
    Kind kind;
    std::size_t width; // texts and frequencies
};

// Field numbers 0..15 in key order.
const FieldRule kFieldRules[kSatCsvFields] = {
    {Kind::Number, 0}, {Kind::Text, 50}, {Kind::Text, 25},   {Kind::Text, 60},
    {Kind::Freq, 8},   {Kind::Freq, 8},  {Kind::Number, 0},  {Kind::Number, 0},
    {Kind::Ctcss, 0},  {Kind::Ctcss, 0}, {Kind::Dcs, 0},     {Kind::Dcs, 0},
    {Kind::Freq, 8},   {Kind::Number, 0}, {Kind::Ctcss, 0},  {Kind::Dcs, 0},
};

// Returns a pointer for every Number, Ctcss and Dcs field of kFieldRules; SetListData writes
// through it without a null check, so the two tables must stay in step.
Integer *numberField(SatRecord &r, int fieldNo)
{
    switch (fieldNo) {
    case 0: return &r.isOk;
    case 6: return &r.TxCdt;
    case 7: return &r.RxCdt;
    case 8: return &r.EnCtc;
    case 9: return &r.DeCtc;
    case 10: return &r.EnDcs;
    case 11: return &r.DeDcs;
    case 13: return &r.ArmTxCdt;
    case 14: return &r.ArmCtc;
    case 15: return &r.ArmDcs;
    default: return nullptr;
    }
}

// The UTF-8 prefix of at most n characters.
std::string cutChars(const std::string &s, std::size_t n)
{
    std::size_t chars = 0, i = 0;
    while (i < s.size() && chars < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's range sets the sequence length, and the min below cuts a sequence the
        // string ends inside. Example: Ä stored as C3 84 counts as one character.
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
    }
    return s.substr(0, std::min(i, s.size()));
}

void setText(SatRecord &r, int fieldNo, const std::string &t)
{
    switch (fieldNo) {
    case 1: r.TLE_Name = t; break;
    case 2: r.TLE_Line1 = t; break;
    case 3: r.TLE_Line2 = t; break;
    case 4: r.rxFreq1 = t; break;
    case 5: r.txFreq1 = t; break;
    case 12: r.AprsTxFreq = t; break;
    default: break;
    }
}

// The lines of a text: CR LF, CR or LF end a line; a last empty line after
// the final line end is not a line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // Example: a, CR LF, LF, b gives the lines a, empty and b; blank lines inside the text
        // stay.
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// A field as the file writes it: blanks removed at both ends, cut at its
// first NUL, quotes doubled, enclosed in quotes.
std::string csvField(std::string_view text)
{
    // Example: the text say "hi" is written as "say ""hi""".
    std::string t = Trim(text.substr(0, text.find('\0')));
    std::string out = "\"";
    for (char c : t) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

template <std::size_t N>
std::string csvField(const FixedText<N> &text)
{
    // The stored bytes are cut at their first NUL and decoded before quoting.
    return csvField(decodeText(text.bytes().substr(0, text.bytes().find('\0'))));
}

std::string csvNumber(Integer v) { return csvField(IntToStr(v)); }

// The tone value columns of a group: CTCSS text when the type is 1, DCS
// text when it is 2, else no value.
std::string ctcssField(Integer type, Integer index)
{
    return type == kToneCtcss ? csvField(ListItemAt(SatCtcssTexts(), index)) : std::string();
}
std::string dcsField(Integer type, Integer index)
{
    return type == kToneDcs ? csvField(ListItemAt(SatDcsTexts(), index)) : std::string();
}

} // namespace

SplitLine ReadLineStr(std::string_view line)
{
    SplitLine s;
    std::string field;
    // q counts quotes since the field began. A comma ends a field only when q is even, and a quote
    // is kept only when q is odd and past 1, the second of a doubled pair. Example: "a""b",2 gives
    // a"b and 2.
    int q = 0;
    auto store = [&](std::string text) {
        if (s.fields.size() >= kMaxFields) {
            s.overflow = true;
            return false;
        }
        s.fields.push_back(std::move(text));
        return true;
    };
    for (char c : line) {
        if (c == '"') {
            ++q;
            if (q % 2 == 1 && q > 1)
                field += c;
        } else if (c == ',' && q % 2 == 0) {
            q = 0;
            if (!store(std::move(field)))
                return s;
            field.clear();
        } else {
            field += c;
        }
    }
    // Only the last field is trimmed here; SetListData trims each value again.
    store(GetTrimStr(field));
    return s;
}

int FindItemIndex(std::string_view key)
{
    const std::string k = GetTrimStr2(key);
    for (int i = 0; i < kSatCsvFields; ++i)
        if (k == kSatCsvKeys[static_cast<std::size_t>(i)])
            return i;
    return -1;
}

FieldResult SetListData(SatRecord &r, int fieldNo, std::string_view text)
{
    if (fieldNo < 0 || fieldNo >= kSatCsvFields)
        return FieldResult::Unchanged;
    const FieldRule rule = kFieldRules[fieldNo];
    const std::string trimmed = GetTrimStr2(text);
    switch (rule.kind) {
    case Kind::Text:
        setText(r, fieldNo, cutChars(trimmed, rule.width));
        return FieldResult::Stored;
    case Kind::Freq:
        if (!IsNumeric(trimmed))
            return FieldResult::Unchanged;
        // A frequency is kept as text, up to 8 characters, only when it reads as a number.
        setText(r, fieldNo, cutChars(trimmed, rule.width));
        return FieldResult::Stored;
    case Kind::Number: {
        const auto v = ParseNumber(trimmed);
        if (!v)
            return FieldResult::Unchanged;
        const double n = VbRound(*v);
        // The range of a 16-bit Integer. Example: 40000 returns OutOfRange and leaves the field as
        // it was.
        if (n < -32768.0 || n > 32767.0)
            return FieldResult::OutOfRange;
        *numberField(r, fieldNo) = static_cast<Integer>(n);
        return FieldResult::Stored;
    }
    case Kind::Ctcss:
    case Kind::Dcs: {
        // The stored value is the index of the matching text in the list, not the tone itself.
        const int i = FindListItem(rule.kind == Kind::Ctcss ? SatCtcssTexts() : SatDcsTexts(), text);
        if (i < 0)
            return FieldResult::Unchanged;
        *numberField(r, fieldNo) = static_cast<Integer>(i);
        return FieldResult::Stored;
    }
    }
    return FieldResult::Unchanged;
}

SatCsvLoad ParseSatCsv(std::string_view text)
{
    SatCsvLoad load;
    const std::vector<std::string_view> lines = splitLines(text);
    // Empty text gives a default table and no messages.
    if (lines.empty())
        return load;
    std::array<int, kSatCsvFields> colMap;
    colMap.fill(-1);
    const SplitLine header = ReadLineStr(lines[0]);
    if (header.overflow)
        load.messages.push_back("Data Error," + std::string(lines[0]));
    // Only the first 16 columns are mapped. A key named twice maps two columns to one field, and
    // the later column wins on each line.
    for (std::size_t j = 0; j < header.fields.size() && j < colMap.size(); ++j)
        colMap[j] = FindItemIndex(header.fields[j]);

    for (int n = 1; n <= kMaxDataLines && static_cast<std::size_t>(n) < lines.size(); ++n) {
        const std::string_view line = lines[static_cast<std::size_t>(n)];
        // A blank line is skipped but still uses its slot, leaving that record as default.
        if (line.empty())
            continue;
        const SplitLine split = ReadLineStr(line);
        bool bad = split.overflow;
        SatRecord &r = load.table[static_cast<std::size_t>(n - 1)];
        for (std::size_t k = 0; k < split.fields.size() && k < colMap.size(); ++k)
            if (colMap[k] >= 0 && SetListData(r, colMap[k], split.fields[k]) == FieldResult::OutOfRange)
                bad = true;
        if (bad)
            load.messages.push_back("Data Error," + std::string(line));
    }
    return load;
}

std::string SatCsvLine(const SatRecord &r)
{
    // Column order follows kSatCsvKeys, so the header SatCsvText writes maps each column back to
    // the same field; isOk is always written as 1.
    const std::string fields[kSatCsvFields] = {
        csvField("1"),
        csvField(r.TLE_Name),
        csvField(r.TLE_Line1),
        csvField(r.TLE_Line2),
        csvField(r.rxFreq1),
        csvField(r.txFreq1),
        csvNumber(r.TxCdt),
        csvNumber(r.RxCdt),
        ctcssField(r.TxCdt, r.EnCtc),
        ctcssField(r.RxCdt, r.DeCtc),
        dcsField(r.TxCdt, r.EnDcs),
        dcsField(r.RxCdt, r.DeDcs),
        csvField(r.AprsTxFreq),
        csvNumber(r.ArmTxCdt),
        ctcssField(r.ArmTxCdt, r.ArmCtc),
        dcsField(r.ArmTxCdt, r.ArmDcs),
    };
    std::string line;
    for (int i = 0; i < kSatCsvFields; ++i) {
        if (i > 0)
            line += ',';
        line += fields[i];
    }
    return line;
}

std::string SatCsvText(const SatTable &table)
{
    std::string text;
    for (int i = 0; i < kSatCsvFields; ++i) {
        if (i > 0)
            text += ',';
        text += csvField(kSatCsvKeys[static_cast<std::size_t>(i)]);
    }
    text += "\r\n";
    for (const SatRecord &r : table)
        if (r.isOk == 1)
            text += SatCsvLine(r) + "\r\n";
    return text;
}

std::optional<SatCsvLoad> ReadSatCsv(const std::filesystem::path &path)
{
    std::string bytes;
    // Gives nullopt only when the file cannot be read; bad lines come back as messages.
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return ParseSatCsv(decodeText(bytes));
}

bool WriteSatCsv(const std::filesystem::path &path, const SatTable &table)
{
    return WriteFileAtomic(path, encodeText(SatCsvText(table)));
}
