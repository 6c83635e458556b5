/*
 * Builds and runs the MDC page: four grids and the BIIS controls sit on a tab widget, and each
 * grid column is edited through one floating CellEditor kept in editors_ under its (grid, column)
 * key. The constructor fills everything from gDocHead.Mdc while loaded_ is false, so cell-entry
 * signals raised during the fill are ignored. Entering a cell commits the editor last opened in
 * that grid; its store callback, storeCell, writes the value through the MdcRules helpers and
 * redraws the row. OK commits every grid and then SaveMdcBase writes the BIIS boxes. Setting
 * dropping_ makes every store a no-op, which is how Cancel, the close box, a document reload and
 * destruction discard open edits.
 */
#include "pages/signalling/Frm_MDC.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/signalling/MdcRules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace MdcGrid;

namespace {

// Each grid column's editor under its form name.
struct EditorName {
    // Grid number as used by MSHFlexGrid and the MdcRules functions, then the column, then the
    // object name given to the editor widget.
    int grid;
    int col;
    const char *name;
};
// Only the columns listed here get an editor, and buildGridEditors picks each widget type from
// EditorOf, so every name must sit on a column that EditorOf gives a kind to; the row-number
// column 0 never appears.
constexpr EditorName kEditorNames[] = {
    {GridParams, 1, "Text1"}, {GridParams, 2, "Combo1"}, {GridParams, 3, "Combo2"},
    {GridParams, 4, "Combo3"}, {GridParams, 5, "Combo4"}, {GridParams, 6, "Combo5"},
    {GridPttId, 1, "Combo6"}, {GridPttId, 2, "Combo7"}, {GridPttId, 3, "Combo8"},
    {GridPttId, 4, "Combo9"}, {GridPttId, 5, "Combo10"}, {GridPttId, 6, "Combo11"},
    {GridPttId, 7, "Combo18"}, {GridPttId, 8, "Combo19"},
    {GridIds, 1, "Combo12"}, {GridIds, 2, "Text3"}, {GridIds, 3, "Combo13"}, {GridIds, 4, "Text4"},
    {GridMap, 1, "Combo14"}, {GridMap, 2, "Combo17"},
};

const QColor kHeaderColor(0, 0, 155);
const QColor kRowNumberColor(0, 0, 255);
// Typing limit of the numeric ID boxes and the sync header box: four characters, enough for 9999,
// the largest ID that ParseId accepts.
constexpr int kIdLength = 4;
// Most characters a decode ID entry's name box takes.
constexpr int kNameLength = 8;
constexpr int kMarginTwips = 120;

// Indexes into biisEdited_, one for each BIIS box whose typed text SaveMdcBase may store.
enum Biis { OwnId, GroupId, Sync };

} // namespace

Frm_MDC::Frm_MDC(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_MDC"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    buildControls();
    // Stays false until everything is filled, so EnterCell signals raised by the setup calls below
    // open no editor.
    loaded_ = false;
    InitMdcGrids();
    ShowMdcLanguage();
    FillMdcCombos();
    ShowMdcData();
    // Column widths depend on the header captions and the list items, so this runs after
    // ShowMdcLanguage and FillMdcCombos, and placeControls then sizes the grids from those widths.
    for (int g = GridParams; g <= GridMap; ++g)
        fitColumnsToTexts(g);
    placeControls();
    // Opens on the third tab, the one with the BIIS controls.
    SSTTab0->setCurrentIndex(2);
    // No cell is current, so the first click on any cell opens its editor.
    for (int g = GridParams; g <= GridMap; ++g)
        MSHFlexGrid[static_cast<std::size_t>(g)]->setCurrentCell(-1, -1);
    loaded_ = true;
    // Reloads on a whole-document change or on a change to the MDC settings; other notices leave
    // the page untouched. The subscription is held in mSub.
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole ||
            (n.change == DocChange::Settings && n.settings == SettingsKind::Mdc))
            reloadDocument();
    });
}

Frm_MDC::~Frm_MDC()
{
    // Set before the store callbacks are detached, so any commit triggered while the editors are
    // torn down stores nothing.
    dropping_ = true;
    for (auto &[key, e] : editors_)
        e.cell->setStore(nullptr);
}

// ---- Controls ----

void Frm_MDC::buildControls()
{
    SSTTab0 = new QTabWidget(this);
    SSTTab0->setObjectName(QStringLiteral("SSTTab0"));
    QWidget *tabs[4];
    for (int i = 0; i < 4; ++i) {
        tabs[i] = new QWidget;
        tabs[i]->setObjectName(QStringLiteral("Tab%1").arg(i));
        SSTTab0->addTab(tabs[i], QString());
    }
    FraMDC = new QGroupBox(QStringLiteral("MDC参数"), tabs[0]);
    FraMDC->setObjectName(QStringLiteral("FraMDC"));
    Frame1 = new QGroupBox(QStringLiteral("MDC Ptt ID"), tabs[0]);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Indexed by grid number, with slot 0 unused by grids 1 to 4: the parameters go in FraMDC, PTT
    // ID in Frame1, the decode IDs on tab 1 and the map on tab 3.
    QWidget *gridParents[5] = {nullptr, FraMDC, Frame1, tabs[1], tabs[3]};
    for (int g = GridParams; g <= GridMap; ++g) {
        auto *grid = new FlexGrid(gridParents[g]);
        grid->setObjectName(QStringLiteral("MSHFlexGrid%1").arg(g));
        MSHFlexGrid[static_cast<std::size_t>(g)] = grid;
        // Editors are made right after their grid, because each CellEditor attaches to it.
        buildGridEditors(g, gridParents[g]);
        // Entering a cell is the only path that opens an editor and commits the previous one.
        connect(grid, &FlexGrid::EnterCell, this, [this, g] { gridEnterCell(g); });
    }
    // These are the editor widgets made by buildGridEditors, picked out again under their form
    // names; EditorOf gives these columns box editors, so the casts find QLineEdits.
    Text1 = qobject_cast<QLineEdit *>(editorOf(GridParams, 1));
    Text3 = qobject_cast<QLineEdit *>(editorOf(GridIds, 2));
    Text4 = qobject_cast<QLineEdit *>(editorOf(GridIds, 4));

    QWidget *biis = tabs[2];
    Check1 = new QCheckBox(biis);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto box = [&](const char *name) {
        auto *t = new QLineEdit(biis);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    Text5 = box("Text5");
    Text6 = box("Text6");
    Text7 = box("Text7");
    Combo15 = new QComboBox(biis);
    Combo15->setObjectName(QStringLiteral("Combo15"));
    Combo16 = new QComboBox(biis);
    Combo16->setObjectName(QStringLiteral("Combo16"));
    for (int i = 0; i < 5; ++i) {
        Label1[static_cast<std::size_t>(i)] = new QLabel(biis);
        Label1[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }

    // Key filters: digits (hexadecimal digits for the sync header), no
    // clipboard keys; Enter in the ID list's ID box moves the focus on.
    for (QLineEdit *t : {Text1, Text3, Text5, Text6})
        KeyFilter::install(t, KeyRules::digits,
                           {.enterSendsTab = t == Text3, .typingLimit = kIdLength});
    KeyFilter::install(Text7, KeyRules::hex, {.typingLimit = kIdLength});
    Text4->setMaxLength(kNameLength);
    // textEdited fires only on user typing, not on setText, so filling the boxes in ShowMdcData
    // leaves the flags false and SaveMdcBase stores only the boxes the user changed.
    connect(Text5, &QLineEdit::textEdited, this, [this] { biisEdited_[OwnId] = true; });
    connect(Text6, &QLineEdit::textEdited, this, [this] { biisEdited_[GroupId] = true; });
    connect(Text7, &QLineEdit::textEdited, this, [this] { biisEdited_[Sync] = true; });
    focus_ = new FocusCommit(this);
    // When Text7 loses the focus, a value above the sync-header maximum is shown as that maximum;
    // any other text, valid or not, stays as typed.
    focus_->watch(Text7, {}, [this](QWidget *) {
        Text7->setText(qs(LimitSyncHeaderText(Text7->text().toStdString())));
    });

    CommandOK = new QPushButton(QStringLiteral("O K"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    // Cancel only closes the page; closeEvent then drops whatever is open.
    connect(CommandCANCEL, &QPushButton::clicked, this, [this] { closePage(); });
}

void Frm_MDC::buildGridEditors(int grid, QWidget *area)
{
    for (const EditorName &n : kEditorNames) {
        if (n.grid != grid)
            continue;
        // EditorOf decides the widget: a list column gets a QComboBox, and an ID or name column
        // gets a QLineEdit.
        const ColumnEditor kind = EditorOf(grid, n.col);
        QWidget *w = nullptr;
        if (kind.kind == EditorKind::List) {
            auto *list = new QComboBox(area);
            // activated comes only from a user choice, even of the item already current, so chosen
            // tells storeCell that something was picked since the editor opened.
            connect(list, &QComboBox::activated, this,
                    [this, grid, col = n.col] { editors_[{grid, col}].chosen = true; });
            w = list;
        } else {
            w = new QLineEdit(area);
        }
        w->setObjectName(QString::fromLatin1(n.name));
        auto *cell = new CellEditor(MSHFlexGrid[static_cast<std::size_t>(grid)], w);
        // Leaving the editor stores nothing. Storing happens only through commit, which runs when
        // another cell of the grid is entered or when OK is pressed.
        cell->setCommitOnLeave(false);
        // Every commit lands in storeCell with the grid bound here, and storeCell checks dropping_
        // before it touches the document.
        cell->setStore([this, grid](int row, int col, const QString &text) { storeCell(grid, row, col, text); });
        editors_[{grid, n.col}] = {cell, w, false};
    }
}

QWidget *Frm_MDC::editorOf(int grid, int col) const
{
    auto it = editors_.find({grid, col});
    // Returns nullptr for columns without an editor, such as column 0 with the row numbers.
    return it == editors_.end() ? nullptr : it->second.widget;
}

CellEditor *Frm_MDC::openEditor(int grid) const
{
    // The map is ordered by (grid, column), so if several editors of a grid were open, the lowest
    // column would be returned.
    for (const auto &[key, e] : editors_)
        if (key.first == grid && e.cell->isOpen())
            return e.cell;
    return nullptr;
}

// ---- Layout ----

void Frm_MDC::InitMdcGrids()
{
    // Rows as high as a list, so an open list covers its cell.
    const int rowHeight = qobject_cast<QComboBox *>(editorOf(GridParams, 2))->sizeHint().height();
    TwipsScale px(this);
    for (int g = GridParams; g <= GridMap; ++g) {
        FlexGrid *grid = MSHFlexGrid[static_cast<std::size_t>(g)];
        const GridLayout &l = Layout(g);
        grid->setRows(l.rows);
        grid->setCols(l.cols);
        // The header row keeps its layout height, while the data rows take the list height
        // measured above.
        grid->setRowHeight(0, px(l.headerHeightTwips));
        for (int r = 1; r < l.rows; ++r) {
            grid->setRowHeight(r, rowHeight);
            // Column 0 shows the row number; the MdcRules functions read row r as record entry r -
            // 1.
            grid->setTextMatrix(r, 0, QString::number(r));
            grid->setCellForeColor(r, 0, kRowNumberColor);
        }
        for (int c = 0; c < l.cols; ++c) {
            grid->setColAlignment(c, Qt::AlignCenter);
            grid->setCellForeColor(0, c, kHeaderColor);
            grid->setColWidth(c, px(l.widthsTwips[static_cast<std::size_t>(c)]));
        }
    }
}

// Columns as wide as their header and list texts need, never narrower than
// the layout's widths.
void Frm_MDC::fitColumnsToTexts(int grid)
{
    FlexGrid *g = MSHFlexGrid[static_cast<std::size_t>(grid)];
    const QFontMetrics header(g->horizontalHeader()->font());
    // A fixed gap of 240 twips, converted to this widget's pixels.
    const int pad = TwipsToPixels(240, this);
    for (int c = 1; c < g->Cols(); ++c) {
        int need = header.horizontalAdvance(g->TextMatrix(0, c)) + pad;
        if (auto *list = qobject_cast<QComboBox *>(editorOf(grid, c)))
            for (int i = 0; i < list->count(); ++i)
                need = qMax(need, list->fontMetrics().horizontalAdvance(list->itemText(i)) + 3 * pad);
        // Only ever widens: a column already wider than needed keeps its layout width.
        if (need > g->ColWidth(c))
            g->setColWidth(c, need);
    }
    const int rowNumbers = header.horizontalAdvance(g->TextMatrix(0, 0)) + pad;
    if (rowNumbers > g->ColWidth(0))
        g->setColWidth(0, rowNumbers);
}

void Frm_MDC::placeControls()
{
    TwipsScale px(this);
    const int margin = px(kMarginTwips);
    // Exact outer size of a grid that shows its header and visibleRows data rows. The width is the
    // frame on both sides plus all column widths; the height is the frame plus the header plus
    // those rows' heights. A scrolling grid also gets room for its always-shown vertical bar.
    auto gridSize = [&](int g, int visibleRows, bool scrolls) {
        FlexGrid *grid = MSHFlexGrid[static_cast<std::size_t>(g)];
        int w = 2 * grid->frameWidth();
        for (int c = 0; c < grid->Cols(); ++c)
            w += grid->ColWidth(c);
        int h = 2 * grid->frameWidth() + grid->RowHeight(0);
        for (int r = 1; r <= visibleRows; ++r)
            h += grid->RowHeight(r);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (scrolls)
            w += grid->verticalScrollBar()->sizeHint().width();
        return QSize(w, h);
    };

    // Tab 0: the two framed grids, one above the other.
    const int frameTop = QFontMetrics(FraMDC->font()).height() + margin;
    QSize s1 = gridSize(GridParams, 5, false);
    QSize s2 = gridSize(GridPttId, 5, false);
    // Both frames share one width: the wider grid plus the margins, but never less than 10455
    // twips.
    const int frameWidth = qMax(qMax(s1.width(), s2.width()) + 2 * margin, px(10455));
    MSHFlexGrid[GridParams]->setGeometry(margin, frameTop, s1.width(), s1.height());
    FraMDC->setGeometry(0, margin, frameWidth, frameTop + s1.height() + margin);
    MSHFlexGrid[GridPttId]->setGeometry(margin, frameTop, s2.width(), s2.height());
    // QRect::bottom() is the last pixel inside the rectangle, hence the + 1 before the gap.
    Frame1->setGeometry(0, FraMDC->geometry().bottom() + 1 + margin, frameWidth,
                        frameTop + s2.height() + margin);
    int pageWidth = frameWidth;
    int pageHeight = Frame1->geometry().bottom() + 1 + margin;

    // Tab 1: the decode ID list scrolls.
    QSize s3 = gridSize(GridIds, 12, true);
    MSHFlexGrid[GridIds]->setGeometry(margin, margin, s3.width(), s3.height());
    pageWidth = qMax(pageWidth, s3.width() + 2 * margin);
    pageHeight = qMax(pageHeight, s3.height() + 2 * margin);

    // Tab 3: the PTT ID map.
    QSize s4 = gridSize(GridMap, 5, false);
    MSHFlexGrid[GridMap]->setGeometry(margin, margin, s4.width(), s4.height());

    // Tab 2: the BIIS controls in a column, each label right-aligned before its control.
    const int left = px(2760), width = px(1575), step = px(360);
    const int rowHeight = qMax(px(330), Text5->sizeHint().height());
    Check1->adjustSize();
    Check1->move(left, px(720));
    QWidget *controls[] = {Text5, Text6, Text7, Combo15, Combo16};
    int top = px(1080);
    for (int i = 0; i < 5; ++i) {
        controls[i]->setGeometry(left, top, width, rowHeight);
        PlaceLabelBefore(Label1[static_cast<std::size_t>(i)], controls[i]);
        // Each next row starts at least step below the last, or further when the boxes are taller.
        // The extra gap after the third control sets the three boxes apart from the two lists.
        top += qMax(step, rowHeight + px(60)) + (i == 2 ? px(120) : 0);
    }

    const QSize bar = SSTTab0->tabBar()->sizeHint();
    // The tab widget is tall enough for the tallest measured page plus its tab bar, and at least
    // 10695 twips wide.
    SSTTab0->setGeometry(0, px(120), qMax(pageWidth + 4, px(10695)), pageHeight + bar.height() + 4);
    const int bw = qMax(px(1215), CommandOK->sizeHint().width());
    const int bh = px(495);
    const int buttonsTop = SSTTab0->geometry().bottom() + 1 + margin;
    const int clientWidth = qMax(SSTTab0->width() + margin, px(10860));
    // OK and Cancel sit symmetrically about the client's centre, each a margin away from it. For
    // example, with a 724-pixel client, an 8-pixel margin and 81-pixel buttons, OK spans 273 to
    // 354 and Cancel spans 370 to 451.
    CommandOK->setGeometry(clientWidth / 2 - bw - margin, buttonsTop, bw, bh);
    CommandCANCEL->setGeometry(clientWidth / 2 + margin, buttonsTop, bw, bh);
    // Fixed size: the page does not resize with its window.
    setFixedSize(clientWidth, buttonsTop + bh + margin);
}

// ---- Captions and lists ----

void Frm_MDC::ShowMdcLanguage()
{
    // Captions come from the language texts: the title from key 5000, the tabs from 5001 to 5004,
    // the grid headers from each layout's headerKey plus the column index, the check box from 5040
    // and the five labels from 5041 to 5045.
    setWindowTitle(qs(ReadLangText("OTHER", "5000", 254)));
    for (int i = 0; i < 4; ++i)
        SSTTab0->setTabText(i, qs(ReadLangText("OTHER", IntToStr(5001 + i), 254)));
    for (int g = GridParams; g <= GridMap; ++g) {
        FlexGrid *grid = MSHFlexGrid[static_cast<std::size_t>(g)];
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(0, c, qs(GetLangText(Layout(g).headerKey + c)));
    }
    Check1->setText(qs(GetLangText(5040)));
    for (int i = 0; i < 5; ++i)
        Label1[static_cast<std::size_t>(i)]->setText(qs(GetLangText(5041 + i)));
}

void Frm_MDC::FillMdcCombos()
{
    for (auto &[key, e] : editors_)
        if (auto *list = qobject_cast<QComboBox *>(e.widget))
            ReplaceComboItems(list, qsList(ListItems(EditorOf(key.first, key.second).list)));
    ReplaceComboItems(Combo15, qsList(ListItems(ListKind::TenSteps)));
    ReplaceComboItems(Combo16, qsList(ListItems(ListKind::Countries)));
}

// ---- Showing and storing ----

void Frm_MDC::ShowMdcData()
{
    const MdcSet &m = gDocHead.Mdc;
    for (int g = GridParams; g <= GridMap; ++g) {
        FlexGrid *grid = MSHFlexGrid[static_cast<std::size_t>(g)];
        for (int r = 1; r < grid->Rows(); ++r) {
            // RowTexts covers column 1 onwards; column 0 keeps its row number.
            const std::vector<std::string> texts = RowTexts(m, g, r);
            for (std::size_t c = 0; c < texts.size(); ++c)
                grid->setTextMatrix(r, static_cast<int>(c) + 1, qs(texts[c]));
        }
    }
    Text5->setText(QString::number(m.LocalId));
    Text6->setText(QString::number(m.GroupId));
    Check1->setChecked(m.SideTone != 0);
    Text7->setText(qs(SyncHeaderText(m.SyncHeader)));
    const BiisLists lists = ShowBiisLists(m);
    Combo15->setCurrentIndex(lists.carrierTime);
    Combo16->setCurrentIndex(lists.countryCode);
    // The boxes now show the record, so nothing counts as typed until the user edits again.
    for (bool &b : biisEdited_)
        b = false;
}

void Frm_MDC::gridEnterCell(int grid)
{
    // Cell changes made while loading or reloading open nothing.
    if (!loaded_)
        return;
    FlexGrid *g = MSHFlexGrid[static_cast<std::size_t>(grid)];
    // Commit the cell opened last in this grid; editors of other grids stay open.
    if (CellEditor *open = openEditor(grid))
        open->commit(true);
    const int row = g->Row(), col = g->Col();
    // Row 0, column 0, cells without an editor, and the ID, tone and name of a switched-off decode
    // entry all stay closed.
    if (!CanOpen(gDocHead.Mdc, grid, row, col))
        return;
    Editor &e = editors_[{grid, col}];
    if (!e.cell->open(row, col))
        return;
    // Cleared after opening, so only a choice made while this editor is open lets storeCell write
    // the list value.
    e.chosen = false;
    if (auto *list = qobject_cast<QComboBox *>(e.widget)) {
        const int v = FieldValue(gDocHead.Mdc, grid, row, col);
        // A stored value outside the list's range shows the first item, but the stored value is
        // only replaced if the user then chooses an item.
        list->setCurrentIndex(v >= 0 && v < list->count() ? v : 0);
    } else if (auto *box = qobject_cast<QLineEdit *>(e.widget)) {
        box->setText(qs(EditorText(gDocHead.Mdc, grid, row, col)));
        // Selected so that typing replaces the shown value.
        box->selectAll();
    }
}

void Frm_MDC::storeCell(int grid, int row, int col, const QString &text)
{
    // While dropping, editors close without writing anything.
    if (dropping_)
        return;
    Editor &e = editors_[{grid, col}];
    MdcSet &m = gDocHead.Mdc;
    FlexGrid *g = MSHFlexGrid[static_cast<std::size_t>(grid)];
    const ColumnEditor kind = EditorOf(grid, col);
    if (auto *list = qobject_cast<QComboBox *>(e.widget)) {
        if (!e.chosen)
            return; // opened and left: nothing chosen, nothing stored
        e.chosen = false;
        // The list index is the stored value. For example, item 5 of a ten-steps list, shown as
        // 50, stores 5.
        SetField(m, grid, row, col, list->currentIndex());
    } else if (auto *box = qobject_cast<QLineEdit *>(e.widget)) {
        // isModified is set only by user edits, and the setText call in gridEnterCell clears it,
        // so a box that was opened and left untouched stores nothing.
        if (!box->isModified())
            return;
        if (kind.kind == EditorKind::NameBox)
            StoreName(m.Ids[row - 1], text.toStdString());
        else if (const auto id = ParseId(text.toStdString()))
            SetField(m, grid, row, col, *id); // an empty box keeps the stored ID
    }
    // The row as the record now shows it (an ID entry switched on or off
    // shows or hides its ID, tone and name at once).
    const std::vector<std::string> texts = RowTexts(m, grid, row);
    for (std::size_t c = 0; c < texts.size(); ++c)
        g->setTextMatrix(row, static_cast<int>(c) + 1, qs(texts[c]));
}

void Frm_MDC::SaveMdcBase()
{
    MdcSet &m = gDocHead.Mdc;
    // The own and group IDs are written only when they were typed into and parse as 0 to 9999.
    if (biisEdited_[OwnId])
        if (const auto v = ParseId(Text5->text().toStdString()))
            m.LocalId = *v;
    if (biisEdited_[GroupId])
        if (const auto v = ParseId(Text6->text().toStdString()))
            m.GroupId = *v;
    // The side tone and the two BIIS lists are written on every OK, whether edited or not.
    m.SideTone = Check1->isChecked() ? 1 : 0;
    // Limited to F000 also when OK comes before the box lost the focus; an
    // empty or invalid box keeps the stored value.
    if (biisEdited_[Sync])
        if (const auto v = ParseSyncHeader(Text7->text().toStdString()))
            m.SyncHeader = *v;
    StoreBiisLists({Combo15->currentIndex(), Combo16->currentIndex()}, m);
}

void Frm_MDC::CommandOK_Click()
{
    // Commits what is open in every grid first, while dropping_ is false so storeCell writes it,
    // before the BIIS boxes are saved and the page closes.
    for (int g = GridParams; g <= GridMap; ++g)
        if (CellEditor *open = openEditor(g))
            open->commit(true);
    SaveMdcBase();
    // Closing runs closeEvent; by then the commits above have already stored the open cells.
    closePage();
}

void Frm_MDC::dropEditors()
{
    // Restores the previous value rather than false, so a call made while dropping_ is already
    // set, as in the destructor, keeps it set.
    const bool was = dropping_;
    dropping_ = true;
    // Each open editor is committed, and storeCell returns at once because dropping_ is set.
    for (auto &[key, e] : editors_)
        if (e.cell->isOpen())
            e.cell->commit(true);
    dropping_ = was;
}

// A new document (New, Open, a radio read): what is open is dropped and the
// page shows the new record.
void Frm_MDC::reloadDocument()
{
    dropEditors();
    // Suppresses EnterCell while the grids are refilled.
    loaded_ = false;
    ShowMdcData();
    loaded_ = true;
}

void Frm_MDC::closePage()
{
    // Inside an MDI window the sub-window is closed so it goes along with the page; otherwise the
    // page closes itself.
    if (QWidget *w = parentWidget(); w && w->inherits("QMdiSubWindow"))
        w->close();
    else
        close();
}

void Frm_MDC::closeEvent(QCloseEvent *event)
{
    // The close box acts as Cancel.
    dropEditors();
    event->accept();
}
