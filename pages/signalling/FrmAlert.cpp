/*
 * Edits the alert records gDocHead.Signal.Alert in a grid with one row per record, under a header
 * row and a row-number column. Every column from ColEnabled on has its own combo list, which a
 * CellEditor opens over the clicked cell. A click first stores any list still open, then asks
 * CanOpen and ListFor whether the cell may open and with which items. A choice is written into the
 * record as soon as it is stored, and StoreChoice returns the row's new cell texts. OK stores the
 * open list; Cancel only stops the pending one from being stored.
 */
#include "pages/signalling/FrmAlert.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/PageCaptions.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/signalling/AlertRules.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

using namespace AlertGrid;

namespace {

// The old control array index of each column's list (Combo1(i)).
constexpr std::array<int, kCols> kListIndex{-1, 7, 0, 1, 2, 3, 4, 5, 6, 10, 8, 9};

const QColor kHeaderColor(0, 0, 155);
const QColor kRowNumberColor(0, 0, 255);
constexpr int kButtonWidthTwips = 1215;
constexpr int kButtonHeightTwips = 495;
constexpr int kMarginTwips = 120;

} // namespace

FrmAlert::FrmAlert(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAlert"));
    buildControls();
    // cellClicked returns at once while this is false, so grid signals during setup neither store
    // nor open anything.
    loaded_ = false;
    InitAlertGrid();
    InitAlertGridHead();
    FillAlertCombos();
    ShowAlertTable();
    // This measures the list items and header texts, so the lists and headers must be filled
    // first. placeControls then sums the final column widths.
    fitColumnsToTexts();
    placeControls();
    // No cell is current, so the first click on any cell opens its list.
    MSHFlexGrid1->setCurrentCell(-1, -1);
    loaded_ = true;
}

FrmAlert::~FrmAlert()
{
    // Each store callback captures this page, so it is cleared here so that no editor calls back
    // into a page being destroyed.
    for (CellEditor *e : editors_)
        if (e)
            e->setStore(nullptr);
}

void FrmAlert::buildControls()
{
    MSHFlexGrid1 = new FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    for (int c = ColEnabled; c < kCols; ++c) {
        auto *list = new QComboBox(this);
        // The old index names the list, so the list of column 1 is named Combo1_7.
        list->setObjectName(QStringLiteral("Combo1_%1").arg(kListIndex[static_cast<std::size_t>(c)]));
        auto *editor = new CellEditor(MSHFlexGrid1, list);
        // A list is stored only by an explicit commit, from the next cell click or from OK, not by
        // losing focus.
        editor->setCommitOnLeave(false);
        editor->setStore([this](int row, int col, const QString &) { storeChoice(row, col); });
        // activated fires only on a user's choice, so the setCurrentIndex in cellClicked does not
        // mark a column as chosen.
        connect(list, &QComboBox::activated, this, [this, c] { chosen_[static_cast<std::size_t>(c)] = true; });
        lists_[static_cast<std::size_t>(c)] = list;
        editors_[static_cast<std::size_t>(c)] = editor;
    }
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    for (QPushButton *b : {CommandOK, CommandCancel})
        b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &FrmAlert::accept);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmAlert::reject);
    connect(MSHFlexGrid1, &FlexGrid::Click, this, &FrmAlert::cellClicked);
}

QComboBox *FrmAlert::listOfColumn(int col) const
{
    // Column 0 and any column past the last have no list, and callers get nullptr for them.
    return col >= ColEnabled && col < kCols ? lists_[static_cast<std::size_t>(col)] : nullptr;
}

QComboBox *FrmAlert::openList() const
{
    // Returns the list of the first column whose editor is open, or nullptr if none is open.
    for (int c = ColEnabled; c < kCols; ++c)
        if (editors_[static_cast<std::size_t>(c)]->isOpen())
            return lists_[static_cast<std::size_t>(c)];
    return nullptr;
}

void FrmAlert::InitAlertGrid()
{
    TwipsScale px(this);
    FlexGrid *g = MSHFlexGrid1;
    g->setRows(kRows);
    g->setCols(kCols);
    g->setRowHeight(0, px(kHeaderHeightTwips));
    for (int c = 0; c < kCols; ++c) {
        g->setColWidth(c, px(ColumnWidthTwips(c)));
        g->setColAlignment(c, Qt::AlignCenter);
        g->setCellForeColor(0, c, kHeaderColor);
    }
    // Rows as high as a list, so an open list covers its cell.
    const int rowHeight = listOfColumn(ColMode)->sizeHint().height();
    for (int r = 1; r < kRows; ++r) {
        g->setRowHeight(r, rowHeight);
        g->setTextMatrix(r, 0, QString::number(r));
        g->setCellForeColor(r, 0, kRowNumberColor);
    }
}

void FrmAlert::InitAlertGridHead()
{
    setWindowTitle(qs(GetLangText(2600)));
    for (int c = 0; c < kCols; ++c)
        MSHFlexGrid1->setTextMatrix(0, c, qs(HeaderText(c)));
    SetOkCancelCaption(this);
}

void FrmAlert::FillAlertCombos()
{
    for (int c : {ColEnabled, ColMode, ColIdType, ColAlarmTime, ColTxTime, ColRxTime, ColChannelMode,
                  ColCycle})
        ReplaceComboItems(listOfColumn(c), qsList(FixedItems(c)));
    ReplaceComboItems(listOfColumn(ColZone), qsList(ZoneItems(CurrentAlertDoc())));
}

void FrmAlert::ShowAlertTable()
{
    const AlertDoc doc = CurrentAlertDoc();
    for (int r = 1; r < kRows; ++r) {
        const RowCells cells = DisplayRow(gDocHead.Signal.Alert[r - 1], doc);
        for (int c = ColEnabled; c < kCols; ++c)
            if (const auto &t = cells[static_cast<std::size_t>(c)])
                MSHFlexGrid1->setTextMatrix(r, c, qs(*t));
    }
}

// Columns as wide as their header and list texts need, never narrower than
// the layout's widths; each list as wide as its column.
void FrmAlert::fitColumnsToTexts()
{
    FlexGrid *g = MSHFlexGrid1;
    const QFontMetrics header(g->horizontalHeader()->font());
    const int pad = TwipsToPixels(240, this);
    // A column must fit its header plus one pad and every list item plus two pads. A column is
    // only ever widened, never narrowed.
    for (int c = ColEnabled; c < kCols; ++c) {
        int need = header.horizontalAdvance(g->TextMatrix(0, c)) + pad;
        QComboBox *list = listOfColumn(c);
        for (int i = 0; i < list->count(); ++i)
            need = qMax(need, list->fontMetrics().horizontalAdvance(list->itemText(i)) + 2 * pad);
        if (need > g->ColWidth(c))
            g->setColWidth(c, need);
    }
}

void FrmAlert::placeControls()
{
    TwipsScale px(this);
    FlexGrid *g = MSHFlexGrid1;
    const int margin = px(kMarginTwips);
    // Scroll bars are turned off, so the grid is sized to the sum of all its rows and columns plus
    // both frame edges.
    int width = 2 * g->frameWidth();
    for (int c = 0; c < kCols; ++c)
        width += g->ColWidth(c);
    int height = 2 * g->frameWidth();
    for (int r = 0; r < kRows; ++r)
        height += g->RowHeight(r);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setGeometry(margin, margin, width, height);
    const int bw = px(kButtonWidthTwips);
    const int bh = px(kButtonHeightTwips);
    for (QPushButton *b : {CommandOK, CommandCancel})
        b->resize(qMax(bw, b->sizeHint().width()), bh);
    // The buttons are centred under the grid. With a client width of 800, buttons 100 wide and a
    // margin of 8 (gap 16), the pair spans 216: OK sits at x 292 and Cancel at 292 + 100 + 16 =
    // 408.
    const int top = g->geometry().bottom() + margin;
    const int clientWidth = width + 2 * margin;
    const int gap = 2 * margin;
    const int buttons = CommandOK->width() + gap + CommandCancel->width();
    CommandOK->move((clientWidth - buttons) / 2, top);
    CommandCancel->move(CommandOK->geometry().right() + 1 + gap, top);
    setFixedSize(clientWidth, top + bh + margin);
}

void FrmAlert::cellClicked()
{
    if (!loaded_)
        return;
    // The previous list must land in its own cell before the current row and column are read and a
    // new list opens.
    SaveAlertTable();
    const int row = MSHFlexGrid1->Row();
    const int col = MSHFlexGrid1->Col();
    // Clicks on the header row or the row-number column open nothing.
    if (row < 1 || col < ColEnabled || col >= kCols)
        return;
    const AlertRec &rec = gDocHead.Signal.Alert[row - 1];
    if (!CanOpen(col, rec))
        return;
    const OpenList list = ListFor(col, rec, CurrentAlertDoc());
    QComboBox *box = listOfColumn(col);
    // The zone list keeps the zones in use when the page opened.
    if (col != ColZone)
        ReplaceComboItems(box, qsList(list.items));
    CellEditor *editor = editors_[static_cast<std::size_t>(col)];
    if (!editor->open(row, col))
        return;
    // An out-of-range selection leaves the list with no item chosen, rather than showing a wrong
    // one.
    box->setCurrentIndex(list.selected < box->count() ? list.selected : -1);
    // This is reset after the index is set, so only a later user choice counts.
    chosen_[static_cast<std::size_t>(col)] = false;
}

// Stores the open list, if any, into the cell it was opened on.
void FrmAlert::SaveAlertTable()
{
    for (CellEditor *e : editors_)
        if (e && e->isOpen())
            e->commit(true);
}

void FrmAlert::storeChoice(int row, int col)
{
    // After reject, any commit still triggered by an editor is ignored.
    if (dropping_ || row < 1 || row >= kRows || col < ColEnabled || col >= kCols)
        return;
    // If the list was opened and left without a choice, nothing is stored.
    if (!chosen_[static_cast<std::size_t>(col)])
        return; // opened and left: nothing chosen, nothing stored
    chosen_[static_cast<std::size_t>(col)] = false;
    QComboBox *box = listOfColumn(col);
    // StoreChoice gets both the chosen index and its text, and it may change other cells of the
    // row, which are all rewritten below.
    const RowCells cells = StoreChoice(gDocHead.Signal.Alert[row - 1], col, box->currentIndex(),
                                       box->currentText().toStdString(), CurrentAlertDoc());
    for (int c = ColEnabled; c < kCols; ++c)
        if (const auto &t = cells[static_cast<std::size_t>(c)])
            MSHFlexGrid1->setTextMatrix(row, c, qs(*t));
}

void FrmAlert::accept()
{
    // The list still open on OK is stored before the dialog closes.
    SaveAlertTable();
    QDialog::accept();
}

void FrmAlert::reject()
{
    // Set first, so a commit during closing does not store the open list. Choices stored earlier
    // stay in the records.
    dropping_ = true;
    QDialog::reject();
}
