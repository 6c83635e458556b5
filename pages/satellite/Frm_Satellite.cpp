/*
 * Page for the radio's GPS data, in two tabs. Base Data edits three settings lists and the
 * positions in gDocHead.GpsPos; Save Data checks the position boxes through FocusCommit before
 * storing them. The satellite tab shows gSatList in a FlexGrid, edited through one floating
 * CellEditor per editor kind, and SaveGridEdit stores a pending edit before any load, export,
 * download, write or close. Orbital elements come from a web source chosen in Combo5 or from a
 * text file. CSV files round-trip the table, and Write data to radio sends positions and table
 * through TransferController, while mBusy blocks the other actions.
 */
#include "pages/satellite/Frm_Satellite.h"

#include "core/lang/LangText.h"
#include "core/platform/Ini.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/FileChooser.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/satellite/SatCsv.h"
#include "pages/satellite/SatGridRules.h"
#include "pages/satellite/SatImage.h"
#include "pages/satellite/SatPositions.h"
#include "pages/satellite/SatSource.h"
#include "shell/transfer/TransferController.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

using namespace SatGrid;

namespace {

// The width a position-tab label keeps at least, even when its caption is shorter.
constexpr int kFixLabelTwips = 1500;
constexpr int kLabelGapTwips = 100;

const char *const kHowTo =
    "How to use the satellite table:\n\n"
    "1. Download orbital elements from the web (Http Download) or load a downloaded element file "
    "(Load DownLoad File).\n\n"
    "2. Export CSV writes every satellite marked Write to a CSV file.\n\n"
    "3. Edit the CSV file: names, frequencies in units of 10 Hz (14585000 is 145.850 MHz) and tones.\n\n"
    "4. Load CSV reads the file back into the table.\n\n"
    "5. Http CSV Update refreshes the orbital elements of the satellites in the table from the web.\n\n"
    "6. Mark up to 12 satellites Write and press Write data to radio; the fixed positions of Base Data "
    "are written with them.";

} // namespace

Frm_Satellite::Frm_Satellite(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_Satellite"));
    setWindowTitle(QStringLiteral("GPS Satellite Data Update"));
    buildControls();

    // Load.
    showLanguage();
    showData1();
    // While false, entering a cell opens no editor; a CSV load, a download or a file load sets it
    // true.
    mGridReady = false;
    {
        const int beacon = ComboBox1[0]->currentIndex();
        // Shows the position tab named by the beacon setting: index n from 1 to kFixCount selects
        // tab n - 1, so index 2 selects "Fix 2"; Off (0) selects the first tab.
        SSTTab0->setCurrentIndex(beacon >= 1 && beacon <= kFixCount ? beacon - 1 : 0);
        applyFixTabs(true);
    }
    // The tone lists are filled here; buildEditors creates them empty.
    ReplaceComboItems(Combo3, qsList(SatCtcssTexts()));
    ReplaceComboItems(Combo4, qsList(SatDcsTexts()));
    ResetSatList(gSatList);
    initGrid();
    mGridReady = false;
    // Reselects the saved web source, which also sets whether Text2 is enabled.
    restoreSource();

    // Only whole-document changes reload Base Data; the grid shows gSatList, not the document.
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole)
            showData1();
    });
}

Frm_Satellite::~Frm_Satellite()
{
    // Detaches the store callbacks, which capture this page, before the page goes away.
    for (CellEditor *e : editors_)
        if (e)
            e->setStore(nullptr);
}

// ---- Controls ----

void Frm_Satellite::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PlaceTwips(SSTab1, {120, 120, 15300, 8400});
    auto *base = new QWidget;
    auto *sat = new QWidget;
    SSTab1->addTab(base, QStringLiteral("Base Data"));
    SSTab1->addTab(sat, QStringLiteral("GPS Satelite Data"));
    buildBaseTab(base);
    buildSatTab(sat);
    // The satellite tab is the one shown first.
    SSTab1->setCurrentIndex(1);

    lblHowTo = new QLabel(qs(kHowTo), this);
    lblHowTo->setObjectName(QStringLiteral("lblHowTo"));
    lblHowTo->setWordWrap(true);
    lblHowTo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblHowTo, {15600, 480, 3300, 8000});

    SetFixedSizeTwips(this, 19020, 8640);
}

void Frm_Satellite::buildBaseTab(QWidget *tab)
{
    for (int i = 0; i < 3; ++i) {
        Label3[i] = new QLabel(tab);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        ComboBox1[i] = new QComboBox(tab);
        ComboBox1[i]->setObjectName(QStringLiteral("ComboBox1_%1").arg(i));
        // Each settings row is 450 twips below the previous one; showLanguage places the label
        // again beside its list.
        PlaceTwips({{ComboBox1[i], {3000, 240 + 450 * i, 1500, 330}}, {Label3[i], {0, 240 + 450 * i, 1500, 330}}});
    }
    SSTTab0 = new QTabWidget(tab);
    SSTTab0->setObjectName(QStringLiteral("SSTTab0"));
    PlaceTwips(SSTTab0, {120, 1680, 6600, 2900});
    for (int f = 0; f < kFixCount; ++f) {
        auto *page = new QWidget;
        SSTTab0->addTab(page, QStringLiteral("Fix %1").arg(f + 1));
        buildFixTab(page, f);
    }
    cmdSaveData = new QPushButton(QStringLiteral("Save Data"), tab);
    cmdSaveData->setObjectName(QStringLiteral("cmdSaveData"));
    PlaceTwips(cmdSaveData, {120, 4800, 1500, 375});
    cmdSaveData->setAutoDefault(false);

    focus_ = new FocusCommit(this);
    for (int f = 0; f < kFixCount; ++f) {
        // Latitude and longitude boxes get the same key filter and check; only the reformatting on
        // leave differs, through the latitude flag.
        for (QLineEdit *box : {latBox[f], lonBox[f]}) {
            const bool latitude = box == latBox[f];
            KeyFilterOptions o;
            o.enterSendsTab = true;
            o.blockPaste = false; // a pasted text is checked when the box is left
            o.validator = false;
            KeyFilter::install(box, PositionKey, o);
            // The first callback checks the text, may show the position message or replace the
            // text, and passes the check's cancel result back; the second rewrites the text
            // through PositionOnLeave.
            focus_->watch(
                box,
                [](QWidget *w, bool &cancel) {
                    auto *b = static_cast<QLineEdit *>(w);
                    const PositionCheck c = CheckPositionText(toStd(b->text()));
                    if (c.showMessage)
                        MsgBox(QString::fromLatin1(kPositionMessage));
                    if (c.replacement)
                        b->setText(qs(*c.replacement));
                    cancel = c.cancel;
                },
                [latitude](QWidget *w) {
                    auto *b = static_cast<QLineEdit *>(w);
                    b->setText(qs(PositionOnLeave(toStd(b->text()), latitude)));
                });
        }
    }
    // Every settings list and every N/S and E/W list goes through ComboBox1_Change, but only
    // ComboBox1[0], the beacon list, counts as a beacon change for the tab rule.
    for (QComboBox *list : ComboBox1)
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { ComboBox1_Change(list); });
    for (int f = 0; f < kFixCount; ++f)
        for (QComboBox *list : {nsList[f], ewList[f]})
            connect(list, &QComboBox::currentIndexChanged, this, [this, list] { ComboBox1_Change(list); });
    connect(cmdSaveData, &QPushButton::clicked, this, [this] { cmdSaveData_Click(); });
}

void Frm_Satellite::buildFixTab(QWidget *tab, int f)
{
    const int n = f + 1;
    // %1 takes the 1-based tab number, so index 0's latitude box is named latBox1.
    auto named = [n](QWidget *w, const QString &name) {
        w->setObjectName(name.arg(n));
        return w;
    };
    latLabel[f] = new QLabel(tab);
    latBox[f] = new QLineEdit(tab);
    nsLabel[f] = new QLabel(tab);
    nsList[f] = new QComboBox(tab);
    lonLabel[f] = new QLabel(tab);
    lonBox[f] = new QLineEdit(tab);
    ewLabel[f] = new QLabel(tab);
    ewList[f] = new QComboBox(tab);
    // Each row: its label (placed again with its caption), then its control.
    PlaceTwips({
        {named(latLabel[f], QStringLiteral("latLabel%1")), {0, 240, kFixLabelTwips, 330}},
        {named(latBox[f], QStringLiteral("latBox%1")), {2400, 240, 1800, 330}},
        {named(nsLabel[f], QStringLiteral("nsLabel%1")), {0, 690, kFixLabelTwips, 330}},
        {named(nsList[f], QStringLiteral("nsList%1")), {2400, 690, 1800, 330}},
        {named(lonLabel[f], QStringLiteral("lonLabel%1")), {0, 1140, kFixLabelTwips, 330}},
        {named(lonBox[f], QStringLiteral("lonBox%1")), {2400, 1140, 1800, 330}},
        {named(ewLabel[f], QStringLiteral("ewLabel%1")), {0, 1590, kFixLabelTwips, 330}},
        {named(ewList[f], QStringLiteral("ewList%1")), {2400, 1590, 1800, 330}},
    });
}

void Frm_Satellite::buildSatTab(QWidget *tab)
{
    chkWriteALL = new QCheckBox(QStringLiteral("Write ALL"), tab);
    chkWriteALL->setObjectName(QStringLiteral("chkWriteALL"));

    MSHFlexGrid1 = new FlexGrid(tab);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setRows(kRows);
    MSHFlexGrid1->setCols(kCols);

    lblSatelilteHttp = new QLabel(QStringLiteral("Select Satelilte Http Url"), tab);
    lblSatelilteHttp->setObjectName(QStringLiteral("lblSatelilteHttp"));
    Combo5 = new QComboBox(tab);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Combo5->addItems(qsList(SatSourceItems()));
    Combo5->setCurrentIndex(-1);
    lblOther = new QLabel(QStringLiteral("Other"), tab);
    lblOther->setObjectName(QStringLiteral("lblOther"));
    Text2 = new QLineEdit(tab);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setEnabled(false);

    // The reference lets the loop create each button straight into its member pointer.
    struct ButtonDef {
        QPushButton *&button;
        const char *name;
        const char *caption;
    };
    const ButtonDef buttons[] = {
        {Command1, "Command1", "&Http Download"},
        {cmdHttpUpdate, "cmdHttpUpdate", "Http CSV Update"},
        {Command2, "Command2", "&Load DownLoad File"},
        {cmdSaveTable, "cmdSaveTable", "Export CSV"},
        {cmdLoadTable, "cmdLoadTable", "Load CSV"},
        {cmdWriteData, "cmdWriteData", "Write data to radio"},
    };
    int left = 120;
    for (const ButtonDef &b : buttons) {
        b.button = new QPushButton(QString::fromLatin1(b.caption), tab);
        b.button->setObjectName(QString::fromLatin1(b.name));
        PlaceTwips(b.button, {left, 6720, 2400, 375});
        b.button->setAutoDefault(false);
        // Each button is 2400 wide with a 116 gap: the sixth starts at 120 + 5 * 2516 = 12700 and
        // ends at 15100, the grid's right edge (120 + 14980).
        left += 2516;
    }

    ProgressBar1 = new QProgressBar(tab);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    PlaceTwips({
        {chkWriteALL, {120, 100, 1800, 300}},
        {MSHFlexGrid1, {120, 420, 14980, 5700}},
        {lblSatelilteHttp, {120, 6240, 2200, 330}},
        {Combo5, {2400, 6240, 7200, 330}},
        {lblOther, {9720, 6240, 600, 330}},
        {Text2, {10380, 6240, 4720, 330}},
        {ProgressBar1, {120, 7260, 14980, 300}},
    });

    buildEditors();

    connect(chkWriteALL, &QCheckBox::clicked, this, [this] { chkWriteALL_Click(); });
    connect(Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
    connect(cmdLoadTable, &QPushButton::clicked, this, [this] { cmdLoadTable_Click(); });
    connect(cmdSaveTable, &QPushButton::clicked, this, [this] { cmdSaveTable_Click(); });
    connect(cmdWriteData, &QPushButton::clicked, this, [this] { cmdWriteData_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdHttpUpdate, &QPushButton::clicked, this, [this] { cmdHttpUpdate_Click(); });
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
    // A scroll stores the pending edit of the current cell first.
    connect(MSHFlexGrid1, &FlexGrid::Scroll, this, [this] { SaveGridEdit(mEditRow, mEditCol); });
}

void Frm_Satellite::buildEditors()
{
    auto list = [this](const char *name, const std::vector<std::string> &entries) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        ReplaceComboItems(c, qsList(entries));
        return c;
    };
    Combo1 = list("Combo1", WriteItems());
    Combo2 = list("Combo2", TypeItems());
    Combo3 = list("Combo3", {});
    Combo4 = list("Combo4", {});
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // At most eight characters, and the key filter allows digits only.
    Text1->setMaxLength(8);
    KeyFilter::install(Text1, KeyRules::digits);

    // One editor per kind; the column decides which one opens.
    editors_.assign(static_cast<std::size_t>(Editor::Number) + 1, nullptr);
    const std::pair<Editor, QWidget *> kinds[] = {
        {Editor::Write, Combo1}, {Editor::Type, Combo2}, {Editor::Ctcss, Combo3},
        {Editor::Dcs, Combo4},   {Editor::Number, Text1},
    };
    for (auto [kind, w] : kinds) {
        auto *e = new CellEditor(MSHFlexGrid1, w);
        // A value is stored when another cell becomes current, when the grid
        // scrolls, or before a load, an export or a write.
        e->setCommitOnLeave(false);
        // The text argument is ignored; storeEditor reads the index and the text from the editor
        // itself.
        e->setStore([this](int row, int col, const QString &) { storeEditor(row, col); });
        editors_[static_cast<std::size_t>(kind)] = e;
    }
}

// ---- Load ----

void Frm_Satellite::showLanguage()
{
    TwipsScale px(this);
    // A label ends kLabelGapTwips left of its control; a text wider than the
    // label's width widens it.
    auto placeLabel = [&](QLabel *label, QWidget *control, const std::string &text, int widthTwips) {
        label->setText(qs(text));
        // A zero width means the settings labels take their width from the text alone, while
        // position labels keep at least kFixLabelTwips.
        int width = widthTwips > 0 ? px(widthTwips) : 0;
        width = std::max(width, label->sizeHint().width());
        // The label's right edge ends kLabelGapTwips left of the control, at the control's height.
        label->setGeometry(control->x() - width - px(kLabelGapTwips), control->y(), width, control->height());
    };
    for (int i = 0; i < 3; ++i)
        placeLabel(Label3[i], ComboBox1[i], GetLangText(7000 + i), 0);
    for (int f = 0; f < kFixCount; ++f) {
        placeLabel(latLabel[f], latBox[f], GetLangText(7005), kFixLabelTwips);
        placeLabel(lonLabel[f], lonBox[f], GetLangText(7006), kFixLabelTwips);
        placeLabel(nsLabel[f], nsList[f], GetLangText(7003), kFixLabelTwips);
        placeLabel(ewLabel[f], ewList[f], GetLangText(7004), kFixLabelTwips);
    }
    QStringList beacon{QStringLiteral("Off")};
    QStringList interval{QStringLiteral("Off")};
    // The beacon list is Off plus 1 to kFixCount, the interval list Off plus 1 to 9, so beacon
    // index n means position tab n.
    for (int n = 1; n <= 9; ++n) {
        if (n <= kFixCount)
            beacon << QString::number(n);
        interval << QString::number(n);
    }
    ReplaceComboItems(ComboBox1[0], beacon);
    ReplaceComboItems(ComboBox1[1], interval);
    ReplaceComboItems(ComboBox1[2], {QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")});
    for (int f = 0; f < kFixCount; ++f) {
        ReplaceComboItems(nsList[f], {qs(GetLangText(7007)), qs(GetLangText(7008))});
        ReplaceComboItems(ewList[f], {qs(GetLangText(7009)), qs(GetLangText(7010))});
    }
}

void Frm_Satellite::showData1()
{
    const GpsPosRec &gps = gDocHead.GpsPos;
    auto show = [](QComboBox *list, int index) {
        // Blocked so loading does not call ComboBox1_Change for each list; applyFixTabs runs once
        // at the end instead.
        QSignalBlocker block(list);
        // The list is selected by the text of its item at the stored index.
        SetComboText(list, GetComboListText(list, index));
    };
    for (int i = 0; i < 3; ++i)
        show(ComboBox1[i], gps.Set[i]);
    for (int f = 0; f < kFixCount; ++f) {
        show(nsList[f], gps.NorthSouth[f]);
        show(ewList[f], gps.EastWest[f]);
        latBox[f]->setText(qs(PositionText(gps.LatDegree[f], gps.LatMinute[f], gps.LatHundredth[f])));
        lonBox[f]->setText(qs(PositionText(gps.LonDegree[f], gps.LonMinute[f], gps.LonHundredth[f])));
    }
    applyFixTabs(true);
}

void Frm_Satellite::initGrid()
{
    FlexGrid *g = MSHFlexGrid1;
    TwipsScale px(this);
    for (int c = 0; c < kCols; ++c) {
        // Headers and widths come from the kColumns table; column 0 holds the row numbers.
        g->setTextMatrix(0, c, QString::fromLatin1(kColumns[static_cast<std::size_t>(c)].header));
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidth(c, px(kColumns[static_cast<std::size_t>(c)].widthTwips));
        g->setCellForeColor(0, c, QColor(0, 0, 155));
    }
    g->setRowHeight(0, px(500));
    for (int r = 1; r < kRows; ++r) {
        // Row r shows gSatList[r - 1], so the numbers start at 1 below the header.
        g->setTextMatrix(r, ColId, QString::number(r));
        g->setCellForeColor(r, ColId, QColor(0, 0, 255));
    }
}

void Frm_Satellite::restoreSource()
{
    const std::optional<int> source = LoadSatSource();
    // With nothing saved, Combo5 stays without a selection and Text2 stays disabled.
    if (!source)
        return;
    {
        QSignalBlocker block(Combo5);
        // The signal is blocked and Combo5_Click is called directly, so the handler runs once even
        // when the index does not change.
        Combo5->setCurrentIndex(*source);
    }
    Combo5_Click();
}

// ---- Base Data ----

void Frm_Satellite::ComboBox1_Change(QComboBox *list)
{
    applyFixTabs(list == ComboBox1[0]);
}

void Frm_Satellite::applyFixTabs(bool beaconChanged)
{
    // ApplyFixTabRule gives the tab to show and, when present, each tab's enabled state; without
    // it the enabled states are kept.
    const FixTabs t = ApplyFixTabRule(ComboBox1[0]->currentIndex(), beaconChanged, SSTTab0->currentIndex());
    if (t.enabled)
        for (int f = 0; f < kFixCount; ++f)
            SSTTab0->setTabEnabled(f, (*t.enabled)[static_cast<std::size_t>(f)]);
    SSTTab0->setCurrentIndex(t.current);
}

void Frm_Satellite::cmdSaveData_Click()
{
    // Nothing is stored unless every watched position box passes its check.
    if (!focus_->validateControls())
        return;
    GpsPosRec &gps = gDocHead.GpsPos;
    for (int i = 0; i < 3; ++i)
        gps.Set[i] = static_cast<Integer>(ComboBox1[i]->currentIndex());
    for (int f = 0; f < kFixCount; ++f)
        StoreFix(gps, f, Val(toStd(latBox[f]->text())), nsList[f]->currentIndex(), Val(toStd(lonBox[f]->text())),
                 ewList[f]->currentIndex());
    AnnounceSettings(SettingsKind::Positions);
}

// ---- Satellite grid ----

CellEditor *Frm_Satellite::editorFor(int col) const
{
    // Column 0 holds the row numbers and is never edited.
    if (col < 1 || col >= kCols)
        return nullptr;
    const auto kind = static_cast<std::size_t>(kColumns[static_cast<std::size_t>(col)].editor);
    // A kind outside editors_ gives no editor instead of reading past its end.
    return kind < editors_.size() ? editors_[kind] : nullptr;
}

CellEditor *Frm_Satellite::openEditor() const
{
    // Returns the first open editor found, or nullptr when none is open.
    for (CellEditor *e : editors_)
        if (e && e->isOpen())
            return e;
    return nullptr;
}

void Frm_Satellite::setCell(int row, int col, const std::string &text)
{
    MSHFlexGrid1->setTextMatrix(row, col, qs(text));
}

void Frm_Satellite::ShowSatGrid()
{
    // Updates are held off so the grid repaints once after every cell is set.
    MSHFlexGrid1->setUpdatesEnabled(false);
    for (int i = 1; i <= kSatCount; ++i) {
        const SatRecord &r = gSatList[static_cast<std::size_t>(i - 1)];
        for (int c = ColWrite; c < kCols; ++c)
            if (const auto text = CellText(r, c))
                setCell(i, c, *text);
    }
    MSHFlexGrid1->setUpdatesEnabled(true);
}

void Frm_Satellite::MSHFlexGrid1_EnterCell()
{
    if (!mGridReady)
        return;
    // The previous cell's edit is stored before the current cell changes; mEditRow and mEditCol
    // then follow the new cell.
    SaveGridEdit(mEditRow, mEditCol);
    mEditRow = MSHFlexGrid1->Row();
    mEditCol = MSHFlexGrid1->Col();
    // The header row and the number column open no editor, but the previous edit has already been
    // stored.
    if (mEditRow < 1 || mEditCol < 1)
        return;
    const SatRecord &r = gSatList[static_cast<std::size_t>(mEditRow - 1)];
    const Editor kind = EditorAt(r, mEditCol);
    if (kind == Editor::Type)
        ReplaceComboItems(Combo2, qsList(TypeEditorItems(mEditCol)));
    CellEditor *e = kind == Editor::None ? nullptr : editorFor(mEditCol);
    // If no editor exists or it fails to open, nothing is loaded into it.
    if (!e || !e->open(mEditRow, mEditCol))
        return;
    if (kind == Editor::Number) {
        Text1->setText(qs(EditorText(r, mEditCol)));
        Text1->selectAll();
    } else {
        // List editors are preset to the record's value by index, the number editor by its text.
        e->comboBox()->setCurrentIndex(EditorIndex(r, mEditCol));
    }
}

void Frm_Satellite::SaveGridEdit(int row, int col)
{
    if (row < 1 || col < 1)
        return;
    CellEditor *e = editorFor(col);
    // Commits only when the open editor sits on exactly this cell, so a stale row or column does
    // nothing; the commit reaches storeEditor through the store callback.
    if (e && e->isOpen() && e->row() == row && e->col() == col)
        e->commit(true);
}

void Frm_Satellite::storeEditor(int row, int col)
{
    // Rows outside 1 to kSatCount have no record in gSatList.
    if (row < 1 || row > kSatCount)
        return;
    CellEditor *e = editorFor(col);
    if (!e)
        return;
    // The number editor has no list, so it passes -1 as the index.
    const int index = e->comboBox() ? e->comboBox()->currentIndex() : -1;
    const CellChanges cells =
        StoreEditor(gSatList[static_cast<std::size_t>(row - 1)], col, index, toStd(e->text()));
    // StoreEditor can change several cells of the row, and each one it returns is redrawn.
    for (const auto &[c, text] : cells)
        setCell(row, c, text);
}

void Frm_Satellite::chkWriteALL_Click()
{
    // An open Write editor stores first, so it cannot undo the box later.
    SaveGridEdit(mEditRow, mEditCol);
    // SetWriteAll returns the one text shown in every Write cell.
    const std::string text = SetWriteAll(gSatList, chkWriteALL->isChecked());
    for (int r = 1; r <= kSatCount; ++r)
        setCell(r, ColWrite, text);
}

// ---- Source list ----

void Frm_Satellite::Combo5_Click()
{
    const int index = Combo5->currentIndex();
    // Text2 holds the address and is used only for the Other source.
    Text2->setEnabled(index == kSatSourceOther);
    // No selection (-1) is not saved.
    if (index >= 0)
        SaveSatSource(index);
}

// ---- CSV file ----

void Frm_Satellite::cmdLoadTable_Click()
{
    SaveGridEdit(mEditRow, mEditCol);
    FileRequest request;
    request.filter = QStringLiteral("Load SateLite CSV File (*.CSV)|*.CSV");
    const QString path = FileChooser::current().openFile(request);
    if (path.isEmpty())
        return;
    // No result means the file could not be read; messages from a successful read are shown one
    // per box, and the table is then replaced whole.
    std::optional<SatCsvLoad> load = ReadSatCsv(std::filesystem::path(toStd(path)));
    if (!load) {
        MsgBox(qs(GetLangText(7011)));
        return;
    }
    for (const std::string &m : load->messages)
        MsgBox(qs(m));
    gSatList = load->table;
    ShowSatGrid();
    mGridReady = true;
}

void Frm_Satellite::cmdSaveTable_Click()
{
    SaveGridEdit(mEditRow, mEditCol);
    FileRequest request;
    request.filter = QStringLiteral("Save CSV File (*.CSV)|*.CSV");
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = FileChooser::current().saveFile(request);
    if (path.isEmpty())
        return;
    if (!WriteSatCsv(std::filesystem::path(toStd(path)), gSatList))
        MsgBox(qs(GetLangText(7012)));
}

// ---- Orbital elements ----

namespace {

const QString kDownloadFailed = QStringLiteral("GPS data was not successfully downloaded,exit");

std::vector<TleSet> setsOf(const QByteArray &body)
{
    // The view reads the body's bytes in place; TleLines splits them into lines, and TleSets
    // groups them.
    return TleSets(TleLines(std::string_view(body.constData(), static_cast<std::size_t>(body.size()))));
}

} // namespace

std::optional<std::vector<TleSet>> Frm_Satellite::fetchSets(IssMatch &iss)
{
    QString error;
    std::optional<std::vector<TleSet>> sets;
    // Records the answer's sets on success, or its error.
    auto take = [&](const FetchResult &f) {
        if (f.ok)
            sets = setsOf(f.body);
        else
            error = f.error;
    };
    // The source decides the address and how ISS entries are matched; with no source selected,
    // neither sets nor error is set, so only downloadSets' failure message appears.
    switch (Combo5->currentIndex()) {
    case kSatSourceDaily:
        iss = IssMatch::Plain;
        take(FetchUrl(QUrl(qs(SatDailyAddress())), mFetchLimits));
        break;
    case kSatSourceService: {
        iss = IssMatch::WithBlank;
        const ByNameResult b = DownTleByName(
            qs(SatServiceBase()), [this](int p) { SetProgressValue(p); }, mFetchLimits, mServiceCheckMs);
        if (b.ok)
            sets = TleSets(b.lines);
        else
            error = b.error;
        break;
    }
    case kSatSourceOther:
        iss = IssMatch::WithBlank;
        // OtherAddress fills error when the text gives no usable address.
        if (const auto url = OtherAddress(Text2->text(), &error))
            take(FetchUrl(*url, mFetchLimits));
        break;
    default:
        break;
    }
    // An answer without sets counts as a failure.
    if (sets && sets->empty()) {
        sets.reset();
        error = QStringLiteral("The answer holds no orbital elements.");
    }
    if (!sets && !error.isEmpty())
        Messages::current().show(QStringLiteral("error：") + error, MsgButtons::Ok, MsgIcon::Information,
                                 QStringLiteral("LW"));
    return sets;
}

// The grid's pending edit stored, the page busy while the sets come; a
// failure says so.
std::optional<std::vector<TleSet>> Frm_Satellite::downloadSets(IssMatch &iss)
{
    SaveGridEdit(mEditRow, mEditCol);
    // fetchSets returns only when the fetch is done, so the busy state covers the whole download.
    setBusy(true);
    auto sets = fetchSets(iss);
    setBusy(false);
    if (!sets)
        MsgBox(kDownloadFailed);
    return sets;
}

void Frm_Satellite::Command1_Click()
{
    if (mBusy)
        return;
    // fetchSets overwrites the match mode for each source.
    IssMatch iss = IssMatch::WithBlank;
    const auto sets = downloadSets(iss);
    if (!sets)
        return;
    // ImportTleSets counts the sets it did not take; the count is reported after the grid is
    // redrawn.
    const TleImportResult r = ImportTleSets(gSatList, *sets, iss);
    ShowSatGrid();
    mGridReady = true;
    if (r.skipped > 0)
        MsgBox(qs(GetLangText(7013)).arg(r.skipped));
}

void Frm_Satellite::cmdHttpUpdate_Click()
{
    if (mBusy)
        return;
    IssMatch iss = IssMatch::WithBlank;
    const auto sets = downloadSets(iss);
    if (!sets)
        return;
    // Unlike the download button, this path uses UpdateTleSets and reports no skipped count.
    UpdateTleSets(gSatList, *sets, iss);
    ShowSatGrid();
    MsgBox(QStringLiteral("CSV Update Complete!"));
    mGridReady = true;
}

void Frm_Satellite::Command2_Click()
{
    if (mBusy)
        return;
    SaveGridEdit(mEditRow, mEditCol);
    FileRequest request;
    request.filter = QStringLiteral("Text File (*.txt)|*.txt|All Files (*.*)|*.*");
    const QString path = FileChooser::current().openFile(request);
    if (path.isEmpty())
        return;
    std::string bytes;
    // Works on a copy: gSatList changes only when LoadTleSets succeeds, and an unreadable file
    // gives no sets and the same error.
    SatTable table = gSatList;
    std::vector<TleSet> sets;
    if (ReadWholeFile(std::filesystem::path(toStd(path)), bytes))
        sets = TleSets(TleLines(bytes));
    if (sets.empty() || !LoadTleSets(table, sets)) {
        MsgBox(QStringLiteral("GPS Data Down Error"));
        MsgBox(QStringLiteral("GPS data File is Error"));
        return;
    }
    gSatList = table;
    ShowSatGrid();
    mGridReady = true;
}

// ---- Write ----

void Frm_Satellite::SetProgressValue(int value)
{
    // Values outside 0 to 100 are clamped to the bar's range.
    ProgressBar1->setValue(std::clamp(value, 0, 100));
}

void Frm_Satellite::cmdWriteData_Click()
{
    TransferController *controller = TransferController::current();
    if (mBusy || !controller || controller->busy())
        return;
    SetProgressValue(0);
    // The pending edit is stored before the question, so a write sends it.
    SaveGridEdit(mEditRow, mEditCol);
    if (MsgBox(QStringLiteral("Will be written to the radio GPS Satellite Data, continue?"), MsgButtons::OkCancel,
               MsgIcon::Question) != MsgResult::Ok)
        return;
    // Runs once per write and drops all of this page's connections to the controller; a success
    // closes the page, a failure leaves it open.
    connect(controller, &TransferController::transferEnded, this, [this, controller](bool success, int) {
        disconnect(controller, nullptr, this, nullptr);
        setBusy(false);
        if (success)
            closePage();
    });
    connect(controller, &TransferController::progressChanged, this, [this](int percent, int mode) {
        // Only progress reported for the satellite mode moves this bar.
        if (mode == kModeSatellite)
            SetProgressValue(percent);
    });
    setBusy(true);
    // SetSatelliteData builds the data from the document's positions and the table; a false return
    // is handled as a write that never started.
    if (!controller->writeSatellite(SetSatelliteData(gDocHead.GpsPos, gSatList))) {
        disconnect(controller, nullptr, this, nullptr);
        setBusy(false);
    }
}

void Frm_Satellite::setBusy(bool on)
{
    mBusy = on;
    // Every action that loads, saves or writes is disabled while busy.
    for (QPushButton *b : {cmdSaveData, cmdSaveTable, cmdLoadTable, cmdWriteData, Command1, Command2, cmdHttpUpdate})
        b->setEnabled(!on);
    chkWriteALL->setEnabled(!on);
}

// ---- Life ----

bool Frm_Satellite::commitPending()
{
    // The pending grid edit is stored first, then the position boxes decide the result.
    SaveGridEdit(mEditRow, mEditCol);
    return focus_->validateControls();
}

void Frm_Satellite::closePage()
{
    // Inside an MDI subwindow, closing the subwindow closes its frame along with the page.
    if (QWidget *w = parentWidget(); w && w->inherits("QMdiSubWindow"))
        w->close();
    else
        close();
}

void Frm_Satellite::closeEvent(QCloseEvent *event)
{
    if (mBusy) {
        event->ignore();
        return;
    }
    // The pending grid edit is stored in gSatList before the page closes.
    SaveGridEdit(mEditRow, mEditCol);
    event->accept();
}
