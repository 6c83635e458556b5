/*
 * Builds the FleetSync child window: a settings tab with five lists and a check box, and a list
 * tab with a grid whose fleet and ID cells are edited through Text1 by a CellEditor. Each list
 * choice, check box click or stored cell edit is written into gDocHead.Option straight away.
 * ShowFleetData reloads the whole page from the document. It runs at construction and whenever a
 * notice reports a whole-document change or a FleetSync settings change. The grid's values are
 * held in grid_, which the FleetSyncRules functions read and update. An open cell edit is
 * committed before a reload, on commitPending, and on close.
 */
#include "pages/signalling/FrmFleetSync.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "forms/KeyFilter.h"
#include "forms/PageCaptions.h"
#include "forms/QtText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

using namespace FleetSyncRules;

namespace {

FleetSyncInfo &Settings()
{
    return gDocHead.Option.FleetSet;
}

// The texts a fleet list cell accepts, however they arrive.
class FleetCellValidator : public QValidator {
public:
    FleetCellValidator(CellEditor *editor, QObject *parent) : QValidator(parent), editor_(editor) {}
    // The validator runs on every change to Text1, typed or pasted. Any editor column other than
    // ColFleet is checked by the ID rules.
    State validate(QString &input, int &) const override
    {
        const int col = editor_->col() == ColFleet ? ColFleet : ColId;
        return CellTextAccepted(input.toStdString(), col) ? Acceptable : Invalid;
    }

private:
    CellEditor *editor_;
};

bool HasBlank(const QComboBox *list)
{
    // The blank item is recognised only as the first item with the text kBlankItem.
    return list->count() > 0 && list->itemText(0) == qs(kBlankItem);
}

void RemoveBlank(QComboBox *list)
{
    QSignalBlocker block(list);
    // The guards in RemoveBlank and AddBlank mean repeated calls never remove a real item and
    // never insert a second blank.
    if (HasBlank(list))
        list->removeItem(0);
}

void AddBlank(QComboBox *list)
{
    QSignalBlocker block(list);
    if (!HasBlank(list))
        list->insertItem(0, qs(kBlankItem));
}

void Select(QComboBox *list, int index)
{
    QSignalBlocker block(list);
    // An index outside the list clears the selection (-1) instead of being passed on. Example:
    // index 20 in a list of 8 items leaves nothing selected.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

bool ShowsBlank(const QComboBox *list)
{
    // With no selection currentText is empty, so the index test keeps an empty list from counting
    // as blank.
    return list->currentIndex() >= 0 && list->currentText() == qs(kBlankItem);
}

} // namespace

FrmFleetSync::FrmFleetSync(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmFleetSync"));
    buildControls();
    FillFleetLists();
    SetFleetCaptions();
    ShowFleetData();
    // The subscription lives in mSub. Only a whole-document change or a FleetSync settings change
    // reloads the page.
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole ||
            (n.change == DocChange::Settings && n.settings == SettingsKind::FleetSync))
            ShowFleetData();
    });
}

FrmFleetSync::~FrmFleetSync() = default;

void FrmFleetSync::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    outer->addWidget(SSTab1);

    auto *settingsTab = new QWidget;
    auto *form = new QGridLayout(settingsTab);
    for (int k = 0; k < 5; ++k) {
        Label1[k] = new QLabel(settingsTab);
        Label1[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[k] = new QComboBox(settingsTab);
        Combo1[k]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        Combo1[k]->setMinimumContentsLength(6);
        Combo1[k]->setMaxVisibleItems(20);
        form->addWidget(Label1[k], k, 0);
        form->addWidget(Combo1[k], k, 1);
    }
    Check1 = new QCheckBox(settingsTab);
    form->addWidget(Check1, 5, 1);
    form->setRowStretch(6, 1);
    form->setColumnStretch(2, 1);

    auto *listTab = new QWidget;
    auto *listLayout = new QVBoxLayout(listTab);
    MSFlexGrid1 = new FlexGrid(listTab);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    listLayout->addWidget(MSFlexGrid1);
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    editor_ = new CellEditor(MSFlexGrid1, Text1);
    // A committed cell edit goes to SaveFleetGridEdit with its row, column and text.
    editor_->setStore([this](int r, int c, const QString &text) { SaveFleetGridEdit(r, c, text); });
    KeyFilter::install(
        Text1,
        [this](int key) {
            // FleetKey decides each key from the current text, its length, the length of the
            // selection and the editor's column.
            return FleetKey(key, Text1->text().toStdString(), static_cast<int>(Text1->text().size()),
                            static_cast<int>(Text1->selectedText().size()), editor_->col());
        },
        {.enterSendsTab = true, .typingLimit = kEditorLength, .validator = false});
    // The key filter was told not to add a validator, so the column-aware validator is set here
    // instead.
    Text1->setValidator(new FleetCellValidator(editor_, Text1));

    SSTab1->addTab(settingsTab, QString());
    SSTab1->addTab(listTab, QString());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    buttons->addWidget(CommandHelp);
    buttons->addWidget(CommandClose);
    outer->addLayout(buttons);
    // The help button is shown only when gHelpOn is nonzero.
    CommandHelp->setVisible(gHelpOn != 0);

    connect(Combo1[ListOwnFleet], &QComboBox::activated, this, [this] { OwnFleet_Click(); });
    connect(Combo1[ListOwnId], &QComboBox::activated, this, [this] { OwnId_Click(); });
    for (int k : {ListBaudRate, ListTxModDelay, ListMessageTimer})
        connect(Combo1[k], &QComboBox::activated, this, [this, k] { Setting_Click(k); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // Both entering a cell and clicking it open the editor, so a click on the cell that is already
    // current opens it again.
    connect(MSFlexGrid1, &FlexGrid::EnterCell, this, [this] { EnterCell(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { EnterCell(); });
    // When hosted in an MDI subwindow, that frame is closed, not only this widget.
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        if (auto *w = qobject_cast<QMdiSubWindow *>(parentWidget()))
            w->close();
        else
            close();
    });
}

void FrmFleetSync::FillFleetLists()
{
    for (int k = 0; k < 5; ++k) {
        QSignalBlocker block(Combo1[k]);
        Combo1[k]->clear();
        Combo1[k]->addItems(qsList(ListItems(k, gLanguage)));
    }
    FlexGrid *g = MSFlexGrid1;
    g->setRows(kGridRows);
    g->setCols(kGridCols);
    // Row 0 holds captions. Rows 1 to kGridRows - 1 are numbered in the No column.
    for (int r = 1; r < kGridRows; ++r)
        g->setTextMatrix(r, ColNo, QString::number(r));
}

void FrmFleetSync::SetFleetCaptions()
{
    const int L = gLanguage;
    setWindowTitle(qs(StrFleetSyncTitle(L)));
    SSTab1->setTabText(0, qs(StrFleetSync(L)));
    SSTab1->setTabText(1, qs(StrFleetList(L)));
    MSFlexGrid1->setTextMatrix(0, ColNo, qs(StrNo(L)));
    MSFlexGrid1->setTextMatrix(0, ColFleet, qs(StrFleet(L)));
    MSFlexGrid1->setTextMatrix(0, ColId, QStringLiteral("ID"));
    const std::array<const Caption *, 5> labels{&StrFleetOwn, &StrIdOwn, &StrFleetSyncBaudRate, &StrDataTxModDelay,
                                                &StrMessageModeTimer};
    for (int k = 0; k < 5; ++k)
        Label1[k]->setText(qs((*labels[k])(L)));
    Check1->setText(qs(StrPttIdSideTone(L)));
    SetPageCaptions(this);
    // Columns wide enough for their captions and numbers; every row in view.
    FlexGrid *g = MSFlexGrid1;
    const QFontMetrics fm = g->fontMetrics();
    // The No column is at least 60 pixels wide, or its caption width plus 24 if that is wider.
    g->setColWidth(ColNo, std::max(60, fm.horizontalAdvance(qs(StrNo(L))) + 24));
    // The fleet and ID columns share one width: the widest of 110, their caption, the StrAll text
    // and "4999", each plus 24.
    const int cellWidth = std::max({110, fm.horizontalAdvance(qs(StrFleet(L))) + 24,
                                    fm.horizontalAdvance(qs(StrAll(L))) + 24, fm.horizontalAdvance(QStringLiteral("4999")) + 24});
    for (int c : {ColFleet, ColId})
        g->setColWidth(c, cellWidth);
    // The minimum size adds up all column widths and row heights plus headers, a 4-pixel frame and
    // a scroll bar, so every row is visible without scrolling.
    int width = g->verticalHeader()->width() + 4 + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < kGridCols; ++c)
        width += g->ColWidth(c);
    int height = g->horizontalHeader()->height() + 4;
    for (int r = 0; r < kGridRows; ++r)
        height += g->RowHeight(r);
    g->setMinimumSize(width, height);
    SSTab1->setCurrentIndex(1);
}

void FrmFleetSync::ShowFleetData()
{
    // Committing first stores any text still being edited before grid_ is rebuilt and redrawn;
    // otherwise the reload would overwrite it.
    editor_->commit();
    const FleetSyncInfo &f = Settings();
    QComboBox *fleet = Combo1[ListOwnFleet];
    QComboBox *id = Combo1[ListOwnId];
    // With an own fleet set, both blanks are removed and the stored values select items value - 1.
    // Example: OwnFleet 3 selects index 2. Without one, both lists get a blank at the top and show
    // it.
    if (f.OwnFleet != kNoOwnFleet) {
        RemoveBlank(fleet);
        RemoveBlank(id);
        Select(fleet, f.OwnFleet - 1);
        Select(id, f.OwnId - 1);
    } else {
        AddBlank(fleet);
        AddBlank(id);
        Select(fleet, 0);
        Select(id, 0);
    }
    Select(Combo1[ListBaudRate], f.BaudRate);
    Select(Combo1[ListTxModDelay], f.TxModDelay);
    Select(Combo1[ListMessageTimer], f.MessageTimer);
    {
        QSignalBlocker block(Check1);
        Check1->setChecked(f.PttIdSideTone == 1);
    }
    grid_ = ShowFleetList(gDocHead.Option);
    showGrid();
}

void FrmFleetSync::showGrid()
{
    for (int r = 1; r <= kRows; ++r)
        for (int c : {ColFleet, ColId})
            MSFlexGrid1->setTextMatrix(r, c, qs(CellText(grid_[r][c - 1], c, gLanguage)));
}

void FrmFleetSync::OwnFleet_Click()
{
    FleetSyncInfo &f = Settings();
    QComboBox *fleet = Combo1[ListOwnFleet];
    QComboBox *id = Combo1[ListOwnId];
    // Choosing the blank fleet moves the ID list to its first item, which is its blank, and clears
    // both stored values. Both blanks stay in their lists.
    if (ShowsBlank(fleet)) {
        Select(id, 0);
        f.OwnFleet = kNoOwnFleet;
        f.OwnId = 0;
        return;
    }
    // A real fleet chosen while the ID shows blank removes that blank, selects the first real ID
    // and stores OwnId 1.
    if (ShowsBlank(id)) {
        RemoveBlank(id);
        Select(id, 0);
        f.OwnId = 1;
    }
    RemoveBlank(fleet);
    // The stored value comes from the item's number minus kFleetOffset, not from its index.
    f.OwnFleet = static_cast<Integer>(fleet->currentText().toInt() - kFleetOffset);
}

void FrmFleetSync::OwnId_Click()
{
    FleetSyncInfo &f = Settings();
    QComboBox *fleet = Combo1[ListOwnFleet];
    QComboBox *id = Combo1[ListOwnId];
    // A blank ID clears only OwnId. The fleet and its stored value stay as they were.
    if (ShowsBlank(id)) {
        f.OwnId = 0;
        return;
    }
    // A real ID chosen while the fleet shows blank selects the first real fleet and stores
    // OwnFleet 1, mirroring OwnFleet_Click.
    if (ShowsBlank(fleet)) {
        RemoveBlank(fleet);
        Select(fleet, 0);
        f.OwnFleet = 1;
    }
    RemoveBlank(id);
    f.OwnId = id->currentText().toInt() - kIdOffset;
}

void FrmFleetSync::Setting_Click(int index)
{
    FleetSyncInfo &f = Settings();
    // The three timing settings store the list index itself.
    const int value = Combo1[index]->currentIndex();
    if (index == ListBaudRate)
        f.BaudRate = static_cast<Integer>(value);
    else if (index == ListTxModDelay)
        f.TxModDelay = value;
    else if (index == ListMessageTimer)
        f.MessageTimer = value;
}

void FrmFleetSync::Check1_Click()
{
    Settings().PttIdSideTone = Check1->isChecked() ? 1 : 0;
}

void FrmFleetSync::EnterCell()
{
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    // The caption row and the No column are never edited.
    if (row < 1 || col < ColFleet)
        return;
    editor_->open(row, col);
}

void FrmFleetSync::SaveFleetGridEdit(int row, int col, const QString &text)
{
    // SaveFleetCell updates grid_ and the document. Then both cells of the row are redrawn from
    // grid_, not only the edited one.
    SaveFleetCell(grid_, gDocHead.Option, row, col, text.toStdString(), gLanguage);
    MSFlexGrid1->setTextMatrix(row, ColFleet, qs(CellText(grid_[row][0], ColFleet, gLanguage)));
    MSFlexGrid1->setTextMatrix(row, ColId, qs(CellText(grid_[row][1], ColId, gLanguage)));
}

bool FrmFleetSync::commitPending()
{
    // commitPending always returns true, after storing any open edit.
    editor_->commit();
    return true;
}

void FrmFleetSync::closeEvent(QCloseEvent *event)
{
    // Closing stores an open edit before the window goes away.
    commitPending();
    QWidget::closeEvent(event);
}
