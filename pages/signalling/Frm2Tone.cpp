/*
 * Builds the 2-tone dialog and moves data between its controls and the document's 2-tone record,
 * with TwoToneRules doing the conversions. The constructor builds, captions and fills the
 * controls, then shows the record. Only after that does pageLoaded_ let grid events open editors.
 * Two floating cell editors share the list grid: Text1 edits tones and Text3 edits names. Both
 * store through StoreCell when they are committed by entering another cell, scrolling or OK.
 * Decode tones are stored as each box loses focus, and OK stores the lists and the side-tone
 * check.
 */
#include "pages/signalling/Frm2Tone.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace TwoToneRules;

namespace {

QString Option(int key)
{
    return qs(GetLangOption(key));
}

TwoToneSettings &Record()
{
    // Every read and write of the page goes to this global record, so nothing is kept to undo on
    // Cancel.
    return gDocHead.Signal.TwoTone;
}

// Caption keys of the five encode labels, in Label1 order.
constexpr std::array<int, 5> kLabel1Keys{60045, 60046, 60047, 60048, 60307};
// Header caption keys of the grid columns, by column index.
constexpr std::array<int, 4> kHeaderKeys{60053, 60054, 60055, 60304};
constexpr int kHeaderHeightTwips = 500;
constexpr int kLabelColTwips = 500;
constexpr int kGridWidthTwips = 5400;

} // namespace

Frm2Tone::Frm2Tone(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm2Tone"));
    buildControls();
    setCaptions();
    FillTwoToneLists();
    InitToneGrid();
    ShowTwoToneData();
    // Set last, so grid signals raised while the grid was being built and filled open no editor.
    pageLoaded_ = true;
}

void Frm2Tone::buildControls()
{
    focus_ = new FocusCommit(this);
    auto *outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    outer->addWidget(SSTab1);
    auto *encode = new QWidget;
    auto *decode = new QWidget;
    SSTab1->addTab(encode, QString());
    SSTab1->addTab(decode, QString());
    buildEncodeTab(encode);
    buildDecodeTab(decode);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CommandOK = new QPushButton(this);
    CommandCancel = new QPushButton(this);
    for (QPushButton *b : {CommandOK, CommandCancel}) {
        // With auto-default off, no button becomes the dialog's default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    // Cancel only closes the dialog; it commits neither cell editor.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm2Tone::buildEncodeTab(QWidget *tab)
{
    auto *row = new QHBoxLayout(tab);
    MSHFlexGrid1 = new FlexGrid(tab);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    row->addWidget(MSHFlexGrid1);

    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    KeyFilter::install(Text1, KeyRules::numeric,
                       {.onEnter = [this] { Text1_Enter(); }, .typingLimit = kToneTypingLimit});
    Text3 = new QLineEdit;
    Text3->setObjectName(QStringLiteral("Text3"));
    KeyFilter::install(Text3, KeyRules::name, {.onEnter = [this] { Text3_Enter(); }, .typingLimit = kNameLength});
    // Both editors float over the same grid; editorOf picks the name editor for the name column
    // and the tone editor for every other column.
    toneEditor_ = new CellEditor(MSHFlexGrid1, Text1);
    nameEditor_ = new CellEditor(MSHFlexGrid1, Text3);
    for (CellEditor *e : {toneEditor_, nameEditor_}) {
        // Committed when another cell is entered, on scrolling and on OK only.
        e->setCommitOnLeave(false);
        e->setStore([this](int r, int c, const QString &text) { StoreCell(r, c, text); });
    }
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { EnterCell(); });
    // A click on the current cell raises no EnterCell, so clicks also go through EnterCell to open
    // the editor.
    connect(MSHFlexGrid1, &FlexGrid::Click, this, [this] { EnterCell(); });
    connect(MSHFlexGrid1, &FlexGrid::Scroll, this, [this] { Scroll(); });

    auto *settings = new QGridLayout;
    row->addLayout(settings);
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(tab);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[i] = new QComboBox(tab);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        settings->addWidget(Label1[i], i, 0);
        settings->addWidget(Combo1[i], i, 1);
    }
    // The side-tone check sits in the list column under the five lists, and the stretch in row 6
    // keeps the rows packed at the top.
    Check1 = new QCheckBox(tab);
    settings->addWidget(Check1, 5, 1);
    settings->setRowStretch(6, 1);
}

void Frm2Tone::buildDecodeTab(QWidget *tab)
{
    auto *grid = new QGridLayout(tab);
    int row = 0;
    for (int i = 0; i < 2; ++i, ++row) {
        Label2[i] = new QLabel(tab);
        Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo2[i] = new QComboBox(tab);
        Combo2[i]->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        grid->addWidget(Label2[i], row, 0);
        grid->addWidget(Combo2[i], row, 1);
    }
    // The tone boxes take the grid rows after the two lists, so tone A sits in row 2.
    for (int i = 0; i < kToneCount; ++i, ++row) {
        Label3[i] = new QLabel(tab);
        Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text2[i] = new QLineEdit(tab);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        KeyFilter::install(Text2[i], KeyRules::numeric, {.enterSendsTab = true, .typingLimit = kToneTypingLimit});
        SelectAllOnFocus(Text2[i]);
        // A tone is normalised and stored as soon as its box loses focus, not on OK.
        focus_->watch(Text2[i], {}, [this, i](QWidget *) { Text2_LostFocus(i); });
        grid->addWidget(Label3[i], row, 0);
        grid->addWidget(Text2[i], row, 1);
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    // activated fires only on a user's choice, so a sequence chosen by the user enables the boxes
    // it uses. A sequence set by ShowTwoToneData enables them through enableToneBoxes instead.
    connect(Combo2[0], &QComboBox::activated, this,
            [this](int index) { enableToneBoxes(SequenceBoxes(index)); });
}

void Frm2Tone::setCaptions()
{
    SSTab1->setTabText(0, Option(60043));
    SSTab1->setTabText(1, Option(60044));
    for (int i = 0; i < 5; ++i)
        Label1[i]->setText(Option(kLabel1Keys[i]));
    Check1->setText(Option(60312));
    Label2[0]->setText(Option(60049));
    Label2[1]->setText(Option(60050));
    setWindowTitle(Option(60051));
    CommandOK->setText(Option(60024));
    CommandCancel->setText(Option(60025));
    const QString tone = Option(60056);
    for (int i = 0; i < kToneCount; ++i)
        Label3[i]->setText(QChar(u'A' + i) + tone);
    // The decode option items come from the language, so they are filled here along with the
    // captions; blocking signals keeps the refill from firing handlers.
    QSignalBlocker block(Combo2[1]);
    Combo2[1]->clear();
    Combo2[1]->addItems(qsList(DecodeOptionItems()));
}

void Frm2Tone::FillTwoToneLists()
{
    for (int i = 0; i < 5; ++i) {
        // Signals stay blocked while the lists are replaced, so a changed current index runs no
        // handler.
        QSignalBlocker block(Combo1[i]);
        Combo1[i]->clear();
        Combo1[i]->addItems(qsList(EncodeItems(i)));
    }
    QSignalBlocker block(Combo2[0]);
    Combo2[0]->clear();
    Combo2[0]->addItems(qsList(SequenceItems()));
}

void Frm2Tone::InitToneGrid()
{
    TwipsScale px(this);
    FlexGrid *g = MSHFlexGrid1;
    g->setRows(kGridRows);
    g->setCols(kGridCols);
    g->setRowHeight(0, px(kHeaderHeightTwips));
    g->setColWidth(0, px(kLabelColTwips));
    // The name column takes twelve characters and each column its header.
    int width = px((kGridWidthTwips - kLabelColTwips - 300) / 3);
    // The width is raised to half the width of twelve "M" plus 24 px, and each text column further
    // to its header width plus 16 px.
    width = std::max(width, g->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")) / 2 + 24);
    for (int c = 1; c < kGridCols; ++c)
        g->setColWidth(c, std::max(width, g->fontMetrics().horizontalAdvance(Option(kHeaderKeys[c])) + 16));
    for (int c = 0; c < kGridCols; ++c) {
        g->setTextMatrix(0, c, Option(kHeaderKeys[c]));
        g->setColAlignment(c, Qt::AlignCenter);
        g->setCellForeColor(0, c, QColor(0, 0, 155));
    }
    for (int r = 1; r < kGridRows; ++r) {
        // Row labels count from 0, so grid row 1 shows "0".
        g->setTextMatrix(r, 0, QString::number(r - 1));
        g->setCellForeColor(r, 0, QColor(0, 0, 255));
    }
    int total = g->verticalHeader()->width() + 4;
    for (int c = 0; c < kGridCols; ++c)
        total += g->ColWidth(c);
    // The minimum width is the vertical header plus 4 px, the sum of the column widths and a
    // scroll bar's width.
    g->setMinimumWidth(total + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Every entry in view.
    int height = g->horizontalHeader()->height() + 4;
    for (int r = 0; r < kGridRows; ++r)
        height += g->RowHeight(r);
    g->setMinimumHeight(height);
}

void Frm2Tone::showRow(int row, const RowTexts &texts)
{
    MSHFlexGrid1->setTextMatrix(row, ColToneA, qs(texts.toneA));
    MSHFlexGrid1->setTextMatrix(row, ColToneB, qs(texts.toneB));
    MSHFlexGrid1->setTextMatrix(row, ColName, qs(texts.name));
}

void Frm2Tone::ShowTwoToneData()
{
    TwoToneSettings &rec = Record();
    for (int r = 1; r <= kEntryCount; ++r)
        showRow(r, EntryTexts(rec.Entries[r]));
    // The lists are set with signals blocked; the tone boxes are then enabled from the stored
    // sequence, since no list handler runs.
    const Shown s = TwoToneRules::ShowTwoToneData(rec);
    const std::array<std::pair<QComboBox *, int>, 7> lists{{{Combo2[0], s.sequence},
                                                            {Combo2[1], s.decodeOption},
                                                            {Combo1[0], s.encode[0]},
                                                            {Combo1[1], s.encode[1]},
                                                            {Combo1[2], s.encode[2]},
                                                            {Combo1[3], s.encode[3]},
                                                            {Combo1[4], s.encode[4]}}};
    for (const auto &[list, index] : lists) {
        QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    Check1->setChecked(s.sideTone);
    for (int i = 0; i < kToneCount; ++i)
        Text2[i]->setText(qs(s.tones[i]));
    enableToneBoxes(s.toneBoxes);
}

void Frm2Tone::enableToneBoxes(const std::array<bool, kToneCount> &boxes)
{
    for (int i = 0; i < kToneCount; ++i)
        Text2[i]->setEnabled(boxes[i]);
}

void Frm2Tone::Text2_LostFocus(int index)
{
    // LeaveToneBox gets both the typed text and the tone already stored, and gives back the tone
    // to store and the text to show.
    const ToneBox box = LeaveToneBox(Text2[index]->text().toStdString(), Record().Tone[index]);
    Record().Tone[index] = box.tone;
    Text2[index]->setText(qs(box.text));
}

void Frm2Tone::CommandOK_Click()
{
    Shown s;
    s.sequence = Combo2[0]->currentIndex();
    s.decodeOption = Combo2[1]->currentIndex();
    for (int i = 0; i < 5; ++i)
        s.encode[i] = Combo1[i]->currentIndex();
    s.sideTone = Check1->isChecked();
    // The tone boxes are not read here; each was stored when it lost focus.
    SaveTwoToneData(s, Record());
    // An open cell editor's pending text is stored before the dialog closes.
    for (CellEditor *e : {toneEditor_, nameEditor_})
        e->commit();
    accept();
}

CellEditor *Frm2Tone::editorOf(int col) const
{
    return col == ColName ? nameEditor_ : toneEditor_;
}

void Frm2Tone::EnterCell()
{
    if (!pageLoaded_)
        return;
    FlexGrid *g = MSHFlexGrid1;
    const int row = g->Row();
    const int col = g->Col();
    // Header row and label column are never edited.
    if (row < 1 || col < 1)
        return;
    if ((col == ColToneB || col == ColName) && g->TextMatrix(row, ColToneA).isEmpty()) {
        // A B tone or a name needs an A tone, unless one is being typed there.
        const bool typingA = toneEditor_->isOpen() && toneEditor_->row() == row &&
                             toneEditor_->col() == ColToneA && IsNumeric(Text1->text().toStdString());
        if (!typingA) {
            // The move is sent back to the A column of the same row, and no editor opens for the B
            // or name cell.
            g->setCol(ColToneA);
            return;
        }
    }
    // Both editors are committed before either opens, so the text of the cell being left is stored
    // first.
    for (CellEditor *e : {toneEditor_, nameEditor_})
        e->commit();
    editorOf(col)->open(row, col);
}

void Frm2Tone::StoreCell(int row, int col, const QString &text)
{
    // Rows outside 1..kEntryCount are ignored, which also covers the header row.
    if (row < 1 || row > kEntryCount)
        return;
    // SaveToneCell updates the entry and returns the texts the whole row should now show.
    showRow(row, SaveToneCell(Record().Entries[row], col, text.toStdString()));
}

void Frm2Tone::Text1_Enter()
{
    FlexGrid *g = MSHFlexGrid1;
    const int row = g->Row();
    const int col = g->Col();
    if (Text1->text().isEmpty() && col == ColToneA) {
        // An empty A tone moves to the next row's A tone, and the last row wraps to row 1.
        g->setCurrent(row == kEntryCount ? 1 : row + 1, ColToneA);
        return;
    }
    // From the A column the tone is committed before the move. From the B column the move goes to
    // the name column and enters it through EnterCell.
    if (col == ColToneA)
        toneEditor_->commit(false);
    g->setCol(col + 1);
}

void Frm2Tone::Text3_Enter()
{
    const int row = MSHFlexGrid1->Row();
    // Enter in the name editor always goes to the next row's A tone, wrapping after the last row.
    MSHFlexGrid1->setCurrent(row == kEntryCount ? 1 : row + 1, ColToneA);
}

void Frm2Tone::Scroll()
{
    // A scroll moves cells under the floating editors, so any pending text is committed first.
    for (CellEditor *e : {toneEditor_, nameEditor_})
        e->commit();
}
