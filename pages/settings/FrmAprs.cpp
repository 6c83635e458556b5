/*
 * Settings window for the APRS record. The constructor builds and lays out the controls and fills
 * the lists, then copies gDocHead.Aprs into mAprs and shows it, so edits go into that copy. The
 * path grid's two cells are edited through CellEditor objects whose store callbacks write
 * mAprs.Path and the cell text. OK commits any open editor, stores the boxes and lists, and copies
 * mAprs back to gDocHead; Cancel only calls Unload.
 */
#include "pages/settings/FrmAprs.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/text/TextUtil.h"
#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/settings/AprsRules.h"
#include "pages/settings/SettingsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

using namespace SettingsPage;

namespace {
// Column 0 holds the row number, kCallCol the path call and kSsidCol the path SSID.
constexpr int kCallCol = 1;
constexpr int kSsidCol = 2;
} // namespace

FrmAprs::FrmAprs(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAprs"));
    buildControls();
    InitAprsGrid();
    SetAprsCaptions();
    // The lists are filled before ShowAprsData, so the indexes it sets select existing items.
    FillAprsCombos();
    mAprs = gDocHead.Aprs;
    ShowAprsData();
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, &FrmAprs::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &FlexGrid::Click, this, &FrmAprs::MSHFlexGrid1_EnterCell);
    // Set only after setup, so cell events fired while building open no editor.
    mLoaded = true;
    Text2->setFocus();
}

FrmAprs::~FrmAprs()
{
    // The store callbacks capture this, so they are cleared before the form's members go away.
    mCallEditor->setStore(nullptr);
    mSsidEditor->setStore(nullptr);
}

void FrmAprs::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Every box, Text3 included, takes at most kCallLength characters.
    auto box = [this](const char *name) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setMaxLength(AprsRules::kCallLength);
        return t;
    };
    auto list = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setMaxVisibleItems(20);
        return c;
    };
    Text2 = box("Text2");
    Text1 = box("Text1");
    Combo1 = list("Combo1");
    Combo2 = list("Combo2");
    Combo3 = list("Combo3");
    Combo4 = list("Combo4");
    MSHFlexGrid1 = new FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setRows(2);
    MSHFlexGrid1->setCols(3);
    Text3 = box("Text3");
    Combo5 = list("Combo5");
    CommandOK = new QPushButton(QStringLiteral("O K"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    for (int i = 0; i < 6; ++i) {
        lblID[static_cast<std::size_t>(i)] = new QLabel(this);
        lblID[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lblID_%1").arg(i));
    }
    mCallEditor = new CellEditor(MSHFlexGrid1, Text3);
    // Grid row r edits Path[r - 1]; the cell shows the trimmed text, while the record keeps the
    // form StoreCall gives it.
    mCallEditor->setStore([this](int row, int, const QString &text) {
        AprsRules::StoreCall(toStd(text), mAprs.Path[row - 1].Call);
        MSHFlexGrid1->setTextMatrix(row, kCallCol, qs(GetTrimStr(toStd(text))));
    });
    mSsidEditor = new CellEditor(MSHFlexGrid1, Combo5);
    // A path SSID without an item keeps its value until one is chosen.
    mSsidEditor->setStore([this](int row, int, const QString &text) {
        if (Combo5->currentIndex() < 0)
            return;
        // The item text maps back through SsidItems, so "-2" stores 2.
        mAprs.Path[row - 1].Ssid = static_cast<Integer>(AprsRules::PathSsidOf(toStd(text)));
        MSHFlexGrid1->setTextMatrix(row, kSsidCol, text);
    });
    for (QPushButton *b : {CommandOK, CommandCANCEL})
        b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &FrmAprs::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, [this] { Unload(this); });
    // Text3 and Combo5 stay out of the tab order; they are reached only as cell editors.
    QWidget *order[] = {Text2, Text1, Combo1, Combo2, Combo3, Combo4, MSHFlexGrid1, CommandOK, CommandCANCEL};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void FrmAprs::InitAprsGrid()
{
    TwipsScale px(this);
    FlexGrid *g = MSHFlexGrid1;
    // Uses the twip height or the font height plus 8 pixels, whichever is larger, so text fits at
    // large fonts.
    g->setRowHeight(0, std::max(px(500), g->fontMetrics().height() + 8));
    g->setRowHeight(1, std::max(px(300), g->fontMetrics().height() + 8));
    g->setTextMatrix(1, 0, QStringLiteral("1"));
    for (int c = 0; c < 3; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setCellForeColor(0, c, QColor(0, 0, 155));
    }
    g->setCellForeColor(1, 0, QColor(0, 0, 255));
    g->setColWidth(0, px(500));
    g->setColWidth(1, px(1250));
    g->setColWidth(2, px(1250));
}

// Labels end 100 twips left of their controls; the right column moves
// right when a caption needs the room.
void FrmAprs::SetAprsCaptions()
{
    TwipsScale px(this);
    setWindowTitle(qs(GetLangText(5100)));
    for (int i = 0; i < 6; ++i) {
        lblID[static_cast<std::size_t>(i)]->setText(qs(GetLangText(5101 + i)));
        lblID[static_cast<std::size_t>(i)]->adjustSize();
    }
    MSHFlexGrid1->setTextMatrix(0, 0, qs(GetLangText(5110)));
    MSHFlexGrid1->setTextMatrix(0, 1, qs(GetLangText(5111)));
    MSHFlexGrid1->setTextMatrix(0, 2, qs(GetLangText(5112)));

    const int gap = px(100);
    const int width = px(1575);
    const int height = std::max(px(345), Combo1->sizeHint().height());
    int leftLabels = 0, rightLabels = 0;
    // Even-numbered labels go left and odd ones right; the widest label in each column sets its
    // controls' x.
    for (int i = 0; i < 6; ++i)
        (i % 2 == 0 ? leftLabels : rightLabels) =
            std::max(i % 2 == 0 ? leftLabels : rightLabels, lblID[static_cast<std::size_t>(i)]->width());
    const int leftX = std::max(px(3000), px(120) + leftLabels + gap);
    // The right column starts no further left than 6720 twips and at least 240 twips past the left
    // controls, plus its labels and the gap.
    const int rightX = std::max(px(6720), leftX + width + px(240) + rightLabels + gap);
    QWidget *controls[] = {Text1, Text2, Combo1, Combo2, Combo3, Combo4};
    const int tops[] = {px(120), px(120), px(480), px(480), px(840), px(840)};
    for (int i = 0; i < 6; ++i) {
        QWidget *c = controls[i];
        // Rows after the first move down a little more each time: the second row of controls 4
        // more, the third 8 more.
        c->setGeometry(i % 2 == 0 ? leftX : rightX, tops[i] + (i >= 2 ? (i / 2) * 4 : 0), width, height);
        PlaceLabelBefore(lblID[static_cast<std::size_t>(i)], c);
    }
    const QFontMetrics fm(MSHFlexGrid1->font());
    // Columns widen to fit their translated header text plus 16.
    for (int c = 0; c < 3; ++c)
        MSHFlexGrid1->setColWidth(
            c, std::max(MSHFlexGrid1->ColWidth(c), fm.horizontalAdvance(MSHFlexGrid1->TextMatrix(0, c)) + 16));
    const int gridWidth = std::max(px(6495), MSHFlexGrid1->ColWidth(0) + MSHFlexGrid1->ColWidth(1) +
                                                 MSHFlexGrid1->ColWidth(2) + 4);
    const int gridTop = Combo3->geometry().bottom() + px(240);
    MSHFlexGrid1->setGeometry(px(2280), gridTop,
                              gridWidth, MSHFlexGrid1->RowHeight(0) + MSHFlexGrid1->RowHeight(1) + 4);
    const int buttonsTop = MSHFlexGrid1->geometry().bottom() + px(480);
    CommandOK->setGeometry(px(3480), buttonsTop, px(1215), px(495));
    CommandCANCEL->setGeometry(px(5280), buttonsTop, px(1215), px(495));
    // The window is fixed to the larger of its base size and what the placed controls need.
    setFixedSize(std::max({px(9180), rightX + width + px(240), px(2280) + gridWidth + px(240)}),
                 std::max(px(3990), buttonsTop + px(495) + px(240)));
}

void FrmAprs::FillAprsCombos()
{
    const QStringList ssids = qsList(AprsRules::SsidItems());
    ReplaceComboItems(Combo1, ssids);
    ReplaceComboItems(Combo2, ssids);
    ReplaceComboItems(Combo5, qsList(AprsRules::PathSsidItems()));
    const QStringList times = qsList(AprsRules::TimeItems());
    ReplaceComboItems(Combo3, times);
    ReplaceComboItems(Combo4, times);
}

void FrmAprs::ShowAprsData()
{
    Text1->setText(qs(AprsRules::ShownCall(mAprs.MyCall)));
    Text2->setText(qs(AprsRules::ShownCall(mAprs.DestCall)));
    // Cleared so SaveAprsData rewrites only the boxes the user changed, leaving untouched calls
    // exactly as stored.
    Text1->setModified(false);
    Text2->setModified(false);
    const AprsRules::ListChoices shown = AprsRules::ShowAprsLists(mAprs);
    const std::pair<QComboBox *, int> lists[] = {
        {Combo1, shown.mySsid}, {Combo2, shown.destSsid}, {Combo3, shown.preCarrier}, {Combo4, shown.postDelay}};
    for (const auto &[c, index] : lists)
        c->setCurrentIndex(index);
    // The grid has a single path row, showing Path[0].
    MSHFlexGrid1->setTextMatrix(1, kCallCol, qs(AprsRules::ShownCall(mAprs.Path[0].Call)));
    MSHFlexGrid1->setTextMatrix(1, kSsidCol, qs(AprsRules::PathSsidText(mAprs.Path[0].Ssid)));
}

void FrmAprs::MSHFlexGrid1_EnterCell()
{
    if (!mLoaded)
        return;
    const int row = MSHFlexGrid1->Row();
    const int col = MSHFlexGrid1->Col();
    // An editor open on another cell is committed first, so moving between cells keeps the edit.
    for (CellEditor *e : {mCallEditor, mSsidEditor})
        if (e->isOpen() && (e->row() != row || e->col() != col))
            e->commit();
    // Header row 0 opens no editor.
    if (row < 1)
        return;
    // row is at least 1 here, so row - 1 indexes Path.
    const AprsPath &path = mAprs.Path[row - 1];
    if (col == kCallCol && !mCallEditor->isOpen() && mCallEditor->open(row, col)) {
        // The stored call as it is, trailing blanks included.
        const std::string call = path.Call.text();
        // Cut at the first NUL, so the editor shows no padding NULs.
        Text3->setText(qs(call.substr(0, call.find('\0'))));
        Text3->selectAll();
    } else if (col == kSsidCol && !mSsidEditor->isOpen() && mSsidEditor->open(row, col)) {
        // Setting the item emits no change signal; an SSID with no editor item gives -1, which
        // shows an empty choice.
        QSignalBlocker block(Combo5);
        Combo5->setCurrentIndex(AprsRules::PathSsidEditorIndex(path.Ssid));
    }
}

void FrmAprs::SaveAprsData()
{
    if (Text1->isModified())
        AprsRules::StoreCall(toStd(Text1->text()), mAprs.MyCall);
    if (Text2->isModified())
        AprsRules::StoreCall(toStd(Text2->text()), mAprs.DestCall);
    // Stored as the current positions, which equal the stored values.
    AprsRules::StoreAprsLists(
        {Combo1->currentIndex(), Combo2->currentIndex(), Combo3->currentIndex(), Combo4->currentIndex()}, mAprs);
    gDocHead.Aprs = mAprs;
}

void FrmAprs::CommandOK_Click()
{
    // A path value still in its editor is stored too.
    mCallEditor->commit();
    mSsidEditor->commit();
    // Must follow the commits above, since it copies mAprs into gDocHead.
    SaveAprsData();
    Unload(this);
}
