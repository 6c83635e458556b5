/*
 * Maps the satellite grid's columns onto the fields of a SatRecord. CellText gives a cell's text;
 * EditorAt, EditorIndex and EditorText say which editor opens and on what; StoreEditor writes an
 * edited value back and returns the cells to repaint. Each of the three tone groups is a type
 * column followed by its CTCSS and DCS value columns. groupOf finds a column's group and reaches
 * the record's fields through member pointers, so all three groups share one path. A column of
 * width 0 is hidden, and this also trims the type items the editor offers.
 */
#include "pages/satellite/SatGridRules.h"

#include "core/text/TextUtil.h"

namespace SatGrid {

// Widths in twips; where a heading or a value did not fit, the column is
// wider than the old layout had it.
const std::array<Column, kCols> kColumns = {{
    {"ID", 500, Editor::None},
    {"Write", 1000, Editor::Write},
    {"Name", 2000, Editor::None},
    {"RX Freq(Hz)", 1300, Editor::Number},
    {"TX Freq(Hz)", 1300, Editor::Number},
    {"CTCSS RX", 1100, Editor::Type},
    {"CTCSS", 800, Editor::Ctcss},
    {"DCS", 0, Editor::Dcs},
    {"CTCSS TX", 1100, Editor::Type},
    {"CTCSS", 800, Editor::Ctcss},
    {"DCS", 0, Editor::Dcs},
    {"Aprs TxFreq(Hz)", 1600, Editor::Number},
    {"Arm Tx Cdt", 1150, Editor::Type},
    {"Arm Ctc", 900, Editor::Ctcss},
    {"Arm Dcs", 900, Editor::Dcs},
}};

namespace {

// A tone group: its type column, then the CTCSS and DCS value columns.
struct ToneGroup {
    int typeCol;
    Integer SatRecord::*type;
    Integer SatRecord::*ctcss;
    Integer SatRecord::*dcs;
};
const ToneGroup kGroups[] = {
    {ColRxType, &SatRecord::RxCdt, &SatRecord::DeCtc, &SatRecord::DeDcs},
    {ColTxType, &SatRecord::TxCdt, &SatRecord::EnCtc, &SatRecord::EnDcs},
    {ColArmType, &SatRecord::ArmTxCdt, &SatRecord::ArmCtc, &SatRecord::ArmDcs},
};

// Columns 5..7, 8..10 and 12..14 belong to a group; for example, column 9 belongs to the TX group.
// ID, Write, Name, the two frequencies and APRS give nullptr.
const ToneGroup *groupOf(int col)
{
    for (const ToneGroup &g : kGroups)
        if (col >= g.typeCol && col <= g.typeCol + 2)
            return &g;
    return nullptr;
}

// The frequency field of a number column, or nullptr.
FixedText<8> SatRecord::*freqField(int col)
{
    switch (col) {
    case ColRx: return &SatRecord::rxFreq1;
    case ColTx: return &SatRecord::txFreq1;
    case ColAprs: return &SatRecord::AprsTxFreq;
    default: return nullptr;
    }
}

} // namespace

const std::vector<std::string> &WriteItems()
{
    static const std::vector<std::string> items{"No", "Yes"};
    return items;
}

const std::vector<std::string> &TypeItems()
{
    static const std::vector<std::string> items{"Off", "CTCSS", "DCS"};
    return items;
}

std::vector<std::string> TypeEditorItems(int col)
{
    const ToneGroup *g = groupOf(col);
    if (!g || col != g->typeCol)
        return {};
    // A type's value column sits at typeCol + type.
    std::vector<std::string> items{TypeItems()[kToneOff]};
    // On the RX type column 5, type 1 looks at column 6 (width 800) and adds "CTCSS". Type 2 looks
    // at column 7 (width 0) and stops, giving "Off", "CTCSS". Every value column of the Arm group
    // is visible, so that group offers all three types.
    for (int type = kToneCtcss; type <= kToneDcs; ++type)
        if (kColumns[static_cast<std::size_t>(g->typeCol + type)].widthTwips > 0)
            items.push_back(TypeItems()[static_cast<std::size_t>(type)]);
        else
            break;
    return items;
}

std::optional<std::string> CellText(const SatRecord &r, int col)
{
    if (col == ColWrite)
        return ListItemAt(WriteItems(), r.isOk);
    if (col == ColName)
        return r.TLE_Name.trimmed();
    if (auto f = freqField(col))
        return (r.*f).trimmed();
    const ToneGroup *g = groupOf(col);
    if (!g)
        return std::nullopt;
    const int type = r.*(g->type);
    if (col == g->typeCol)
        return ListItemAt(TypeItems(), type);
    // A stored type outside 0..2 gives nullopt for its value cells, so the grid leaves their text
    // as it is.
    if (type != kToneOff && type != kToneCtcss && type != kToneDcs)
        return std::nullopt;
    if (col == g->typeCol + 1)
        return type == kToneCtcss ? ListItemAt(SatCtcssTexts(), r.*(g->ctcss)) : std::string();
    return type == kToneDcs ? ListItemAt(SatDcsTexts(), r.*(g->dcs)) : std::string();
}

Editor EditorAt(const SatRecord &r, int col)
{
    if (col < 1 || col >= kCols)
        return Editor::None;
    const Editor e = kColumns[static_cast<std::size_t>(col)].editor;
    // groupOf cannot be null here, because every column with a CTCSS or DCS editor lies in a tone
    // group.
    if (e == Editor::Ctcss || e == Editor::Dcs) {
        const int type = r.*(groupOf(col)->type);
        if (type != (e == Editor::Ctcss ? kToneCtcss : kToneDcs))
            return Editor::None;
    }
    return e;
}

int EditorIndex(const SatRecord &r, int col)
{
    if (col == ColWrite)
        return ListPosition(r.isOk, WriteItems().size());
    const ToneGroup *g = groupOf(col);
    if (!g)
        return 0;
    // The size comes from TypeEditorItems. So in the RX or TX group a stored DCS type (2) lies
    // outside the two offered items.
    if (col == g->typeCol)
        return ListPosition(r.*(g->type), TypeEditorItems(col).size());
    if (col == g->typeCol + 1)
        return ListPosition(r.*(g->ctcss), SatCtcssTexts().size());
    // Only a DCS value column reaches this line; every other group column has returned above.
    return ListPosition(r.*(g->dcs), SatDcsTexts().size());
}

std::string EditorText(const SatRecord &r, int col)
{
    const auto f = freqField(col);
    return f ? (r.*f).trimmed() : std::string();
}

CellChanges StoreEditor(SatRecord &r, int col, int index, const std::string &text)
{
    if (col == ColWrite) {
        r.isOk = static_cast<Integer>(index);
        return {{col, text}};
    }
    if (auto f = freqField(col)) {
        // The field and the repainted cell both get the GetTrimStr result, not the typed text.
        const std::string t = GetTrimStr(text);
        r.*f = t;
        return {{col, t}};
    }
    const ToneGroup *g = groupOf(col);
    if (!g)
        return {};
    if (col == g->typeCol + 1) {
        r.*(g->ctcss) = static_cast<Integer>(index);
        return {{col, text}};
    }
    if (col == g->typeCol + 2) {
        r.*(g->dcs) = static_cast<Integer>(index);
        return {{col, text}};
    }
    // A new type empties the value cells it does not use; the stored
    // indexes stay.
    r.*(g->type) = static_cast<Integer>(index);
    CellChanges cells{{col, text}};
    if (index == kToneOff || index == kToneDcs)
        cells.push_back({col + 1, std::string()});
    if (index == kToneOff || index == kToneCtcss)
        cells.push_back({col + 2, std::string()});
    return cells;
}

std::string SetWriteAll(SatTable &table, bool checked)
{
    // Sets isOk to 1 or 0 in all 200 records, including records never filled in, and returns the
    // one Write item text for every row's cell.
    for (SatRecord &r : table)
        r.isOk = checked ? 1 : 0;
    return ListItemAt(WriteItems(), checked ? 1 : 0);
}

} // namespace SatGrid
