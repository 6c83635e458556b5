/*
 * Shows the FM entries of gDocHead.FM in a two-column grid, with FmRules row headers in column 0
 * and each entry's text in column 1. Column 1 is edited through one floating QLineEdit managed by
 * a CellEditor. Entering or clicking a cell commits the editor left behind and opens it over the
 * new column-1 cell. The editor's store callback passes the text to SaveFMGridEdit, which writes
 * it through FmRules::StoreEntry and redraws the cell. OK, Cancel and closing the window all
 * commit first, and a whole-document or FM notice redraws column 1.
 */
#include "pages/settings/FrmFM.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/settings/FmRules.h"
#include "pages/settings/SettingsPage.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace SettingsPage;

FrmFM::FrmFM(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmFM"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    TwipsScale px(this);
    CommandOK = new QPushButton(QStringLiteral("O K"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    MSHFlexGrid1 = new FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // One header row plus kRows data rows; grid row r shows gDocHead.FM[r - 1].
    MSHFlexGrid1->setRows(FmRules::kRows + 1);
    MSHFlexGrid1->setCols(2);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(6);
    // Digits and "."; no copy, cut or paste; Enter moves on to OK without storing.
    KeyFilter::install(Text1, KeyRules::numeric, {.onEnter = [this] { CommandOK->setFocus(Qt::TabFocusReason); }});
    mEditor = new CellEditor(MSHFlexGrid1, Text1);
    // Stores then come from the explicit commit() calls in MSHFlexGrid1_EnterCell, commitPending
    // and closeEvent.
    mEditor->setCommitOnLeave(false);
    // The column argument is ignored because the editor only ever opens in column 1.
    mEditor->setStore([this](int row, int, const QString &text) { SaveFMGridEdit(row, text); });
    for (QPushButton *b : {CommandOK, CommandCANCEL}) {
        b->setAutoDefault(false);
        // Both commit the open editor and close.
        connect(b, &QPushButton::clicked, this, [this] {
            // Cancel also stores the open edit; neither button undoes stores made earlier.
            commitPending();
            Unload(this);
        });
    }
    setTabOrder(CommandOK, CommandCANCEL);
    setTabOrder(CommandCANCEL, MSHFlexGrid1);

    // The header texts must be set before the column widths below are measured from them.
    InitFMGrid();
    SetFMCaptions();
    // Room for the header texts in either language.
    const QFontMetrics fm(MSHFlexGrid1->font());
    // Column 0 is at least 500 twips wide, or the header width plus 12 pixels if that is wider.
    // Column 1 is the same with 1500 twips and 16 pixels.
    const int col0 = std::max(px(500), fm.horizontalAdvance(MSHFlexGrid1->TextMatrix(0, 0)) + 12);
    const int col1 = std::max(px(1500), fm.horizontalAdvance(MSHFlexGrid1->TextMatrix(0, 1)) + 16);
    MSHFlexGrid1->setColWidth(0, col0);
    MSHFlexGrid1->setColWidth(1, col1);
    // Adds up every row height so all rows show without scrolling.
    int gridHeight = 4;
    for (int r = 0; r < MSHFlexGrid1->Rows(); ++r)
        gridHeight += MSHFlexGrid1->RowHeight(r);
    const int gridWidth = std::max(px(2400), col0 + col1 + 4);
    // The page is at least 6450 twips wide and leaves at least 480 twips on each side of the grid.
    const int width = std::max(px(6450), gridWidth + 2 * px(480));
    MSHFlexGrid1->setGeometry((width - gridWidth) / 2, px(120), gridWidth, gridHeight);
    const int buttonsTop = MSHFlexGrid1->geometry().bottom() + px(120);
    CommandOK->setGeometry(width / 2 - px(1215) - px(300), buttonsTop, px(1215), px(495));
    CommandCANCEL->setGeometry(width / 2 + px(300), buttonsTop, px(1215), px(495));
    setFixedSize(width, buttonsTop + px(495) + px(120));

    ShowFMData();
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, &FrmFM::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &FlexGrid::Click, this, &FrmFM::MSHFlexGrid1_EnterCell);
    // Set only after the first fill, so any EnterCell fired during construction returns early.
    mLoaded = true;
    CommandOK->setFocus();
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole || (n.change == DocChange::Settings && n.settings == SettingsKind::Fm))
            ShowFMData();
    });
}

// Clearing the store callback first keeps anything the editor does from now on away from
// SaveFMGridEdit.
FrmFM::~FrmFM() { mEditor->setStore(nullptr); }

void FrmFM::InitFMGrid()
{
    TwipsScale px(this);
    FlexGrid *g = MSHFlexGrid1;
    g->setRowHeight(0, std::max(px(500), g->fontMetrics().height() + 8));
    for (int r = 1; r < g->Rows(); ++r) {
        g->setRowHeight(r, std::max(px(300), g->fontMetrics().height() + 6));
        g->setTextMatrix(r, 0, qs(FmRules::RowHeader(r)));
        g->setCellForeColor(r, 0, QColor(0, 0, 255));
    }
    g->setColAlignment(0, Qt::AlignCenter);
    g->setColAlignment(1, Qt::AlignCenter);
    g->setCellForeColor(0, 0, QColor(0, 0, 155));
    g->setCellForeColor(0, 1, QColor(0, 0, 155));
}

void FrmFM::SetFMCaptions()
{
    setWindowTitle(qs(GetLangText(5200)));
    MSHFlexGrid1->setTextMatrix(0, 0, qs(GetLangText(5210)));
    MSHFlexGrid1->setTextMatrix(0, 1, qs(GetLangText(5211)));
}

void FrmFM::ShowFMData()
{
    for (int r = 1; r <= FmRules::kRows; ++r)
        MSHFlexGrid1->setTextMatrix(r, 1, qs(FmRules::CellText(gDocHead.FM[r - 1])));
}

// Entering a cell commits the editor left behind and opens the frequency
// editor over a cell of column 1.
void FrmFM::MSHFlexGrid1_EnterCell()
{
    if (!mLoaded)
        return;
    const int row = MSHFlexGrid1->Row();
    const int col = MSHFlexGrid1->Col();
    // Re-entering the open cell, as when Click follows EnterCell for the same cell, does nothing,
    // so the text being typed is neither stored nor reset.
    if (mEditor->isOpen() && mEditor->row() == row && mEditor->col() == col)
        return;
    // The commit comes before the column check, so moving to column 0 or the header row still
    // stores the edit.
    mEditor->commit();
    if (col != 1 || row < 1)
        return;
    // Text is loaded only if the editor opened; selecting it all lets typing replace the value.
    if (mEditor->open(row, col)) {
        Text1->setText(qs(FmRules::EditorText(gDocHead.FM[row - 1])));
        Text1->selectAll();
    }
}

void FrmFM::SaveFMGridEdit(int row, const QString &text)
{
    // Rows outside 1..kRows have no entry in gDocHead.FM.
    if (row < 1 || row > FmRules::kRows)
        return;
    FMChannel &entry = gDocHead.FM[row - 1];
    // Out-of-range input only warns. The cell is then redrawn from the entry, so it shows whatever
    // StoreEntry left there.
    if (FmRules::StoreEntry(toStd(text), entry).outOfRange)
        MsgBox(qs(GetLangText(5212)), MsgButtons::Ok, MsgIcon::Warning);
    MSHFlexGrid1->setTextMatrix(row, 1, qs(FmRules::CellText(entry)));
}

bool FrmFM::commitPending()
{
    mEditor->commit();
    return true;
}

void FrmFM::closeEvent(QCloseEvent *event)
{
    // Closing the window stores the open edit just as the buttons do.
    commitPending();
    QWidget::closeEvent(event);
}
