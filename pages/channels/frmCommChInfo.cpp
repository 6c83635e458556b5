/*
 * The channel list page: a grid of every channel in the zone chosen in Combo9 (or the VFO zone),
 * with one cell editor per kind of cell laid over it. Construction builds the controls, selects
 * the saved zone, lays out the grid and subscribes to document notices, so that channel and zone
 * changes redraw single rows or the whole zone. Editing goes from a double click, Enter or the
 * edit button through EnterGridEdit, which picks and opens an editor; each commit comes back
 * through store, which formats the text, writes the cell and hands the value to UpdateCHData for
 * gCurZone. The page shares gEditRow, gEditCol, gCurRow and gCurZone with the rest of the program
 * and emits gridChannelChanged when the edit cell moves. mClickArmed decides whether a list
 * activation commits or is ignored.
 */
#include "pages/channels/frmCommChInfo.h"

#include "core/document/Channels.h"
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "core/text/TextUtil.h"
#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "forms/TextFit.h"
#include "forms/Twips.h"
#include "pages/channels/ChannelEditHook.h"
#include "pages/channels/ChannelGridRules.h"
#include "pages/channels/EncodedLengthValidator.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>

using namespace ChannelGrid;

// The page's instance while it exists; the destructor clears it only if it still points at this
// page.
frmCommChInfo *gCHForm = nullptr;

namespace {


// Entry i replaces entry i or is appended; extra entries go.
void setEntries(QComboBox *list, const std::vector<std::string> &items)
{
    // Entry i is set through SetComboItem; after that, surplus entries are removed with the list's
    // signals blocked. With 5 entries and 3 items, entries 0 to 2 are replaced and entries 3 and 4
    // removed.
    for (std::size_t i = 0; i < items.size(); ++i)
        SetComboItem(list, static_cast<int>(i), qs(items[i]));
    QSignalBlocker block(list);
    while (list->count() > static_cast<int>(items.size()))
        list->removeItem(list->count() - 1);
}

// Runs a procedure; a failure shows a box naming it and ends the procedure.
template <class F>
void trapped(const char *name, F &&f)
{
    // Only std::exception is caught, and the box shows the name given, not the exception's text.
    try {
        f();
    } catch (const std::exception &) {
        Messages::current().show(QString::fromLatin1(name));
    }
}

// The "000.00000" form of a typed frequency; other text stays as typed.
std::string formatFreq(const std::string &text)
{
    // A number is padded to three integer and five decimal digits, so "12.5" becomes "012.50000";
    // text that does not parse, such as an empty cell, is returned unchanged.
    if (auto v = ParseNumber(text))
        return Format(*v, "000.00000");
    return text;
}

} // namespace

frmCommChInfo::frmCommChInfo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCommChInfo"));
    // The global is set before the controls are built, so it already holds this page while the
    // load steps run.
    gCHForm = this;
    buildControls();

    // Load.
    Label2->setText(qs(StrZone.cur()));
    lbl->setText(qs(StrZoneName.cur()));
    {
        // Signals are blocked while the saved zone is selected, so Combo9_Click runs exactly once,
        // below. A ZoneSel outside 0..kVfoZoneIndex selects zone 0.
        QSignalBlocker block(Combo9);
        const int sel = gDocHead.ZoneSel;
        Combo9->setCurrentIndex(sel >= 0 && sel <= kVfoZoneIndex ? sel : 0);
    }
    // Sets gCurZone from the selection, sizes the grid for that zone and writes its channels.
    Combo9_Click();
    CommandHelp->setVisible(gHelpOn != 0);
    trapped("frmCommChInfo_Form_Load", [&] {
        // Clicks stay disarmed while the lists are filled, so an activation raised during loading
        // commits nothing.
        mClickArmed = false;
        CommandAreaFreqs->hide();
        // The starting size in twips; fitGridWidth in InitShowGrid may widen it.
        SetFixedSizeTwips(this, 12900, 11200);
        InitShowGrid();
        ChangShowByLanguage();
        Text1->clear();
        {
            QSignalBlocker block(Combo6);
            Combo6->setCurrentIndex(0);
        }
        PlaceLabelBefore(Label2, Combo9, 100, Label2->y());
        mFirstActivate = true;
        gCHPageOpen = 1;
        // The subscription lives as long as notices_; resetting it stops the notices.
        notices_ = SubscribeDocNotices([this](const DocNotice &n) { onNotice(n); });
        MSFlexGrid1->setCurrent(1, 1);
        mClickArmed = true;
    });
    // What the first activation does: the current cell sets the caption.
    mFirstActivate = false;
    // Sets gCurRow and gEditRow from the current cell and replaces the window title with the page
    // caption.
    MSFlexGrid1_EnterCell();
}

frmCommChInfo::~frmCommChInfo()
{
    // When closeEvent has not run, the page is unloaded here. The subscription is dropped before
    // the pending edit is committed, so the notices that commit raises no longer reach this page.
    if (!unloaded_) {
        gCHPageOpen = 0;
        notices_.reset();
        commitPending();
    }
    // The editors are children of the grid and outlive this body, so their store callbacks are
    // cleared; a late commit then no longer calls store on a page being destroyed.
    for (CellEditor *e : editors_)
        if (e)
            e->setStore(nullptr);
    gCHPageOpen = 0;
    notices_.reset();
    if (gCHForm == this)
        gCHForm = nullptr;
}

void frmCommChInfo::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    const TwipsScale px(this);
    auto list = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Positions here and below are given in twips and turned into pixels by the page's TwipsScale.
    Label2->move(0, px(45) + 3);
    Combo9 = list("Combo9");
    for (const std::string &t : ZoneSelectorList())
        Combo9->addItem(qs(t));
    PlaceTwips(Combo9, {840, 45, 975, 330});
    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->move(px(1920), px(45) + 3);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    // The zone name is limited to kNameBytes bytes of encoded text, not to a count of characters.
    Text3->setValidator(new EncodedLengthValidator(kNameBytes, Text3));
    PlaceTwips(Text3, {3480, 45, 3015, 330});

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setCols(kColumnCount);
    // A first row count; InitShowGrid and Combo9_Click set the count for the chosen zone.
    MSFlexGrid1->setRows(kZoneRows);
    PlaceTwips(MSFlexGrid1, {0, 480, 11955, 9300});

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    PlaceTwips(CommandClose, {720, 9960, 1095, 375});
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    PlaceTwips(CommandHelp, {2040, 9960, 1095, 375});
    CommandCHInfoEdit = new QPushButton(this);
    CommandCHInfoEdit->setObjectName(QStringLiteral("CommandCHInfoEdit"));
    PlaceTwips(CommandCHInfoEdit, {3600, 9960, 1815, 375});
    CommandAreaFreqs = new QPushButton(QStringLiteral("生成区域频点"), this);
    CommandAreaFreqs->setObjectName(QStringLiteral("CommandAreaFreqs"));
    PlaceTwips(CommandAreaFreqs, {7440, 10200, 1335, 375});
    // Without this, Enter pressed in a cell editor could also press one of the page's buttons.
    for (QPushButton *b : {CommandClose, CommandHelp, CommandCHInfoEdit, CommandAreaFreqs})
        b->setAutoDefault(false);

    // Hidden lists.
    Combo6 = list("Combo6");
    // Combo6 and Label1 only carry the group caption that ChangShowByLanguage places; Combo8 keeps
    // the reduced tone list that a double click can copy into Combo1.
    Combo6->addItem(QStringLiteral("1"));
    Combo6->hide();
    Combo7 = list("Combo7");
    Combo7->hide();
    Combo8 = list("Combo8");
    for (const std::string &t : ReducedToneList())
        Combo8->addItem(qs(t));
    Combo8->hide();
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    // Cell editors.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setValidator(new EncodedLengthValidator(kNameBytes, Text2));
    // The tone editor is editable, so a tone can be typed as well as picked; store checks the
    // typed text against the list.
    Combo1 = NewEditableCombo(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = list("Combo2");
    Combo3 = list("Combo3");
    Combo4_0 = list("Combo4_0");
    Combo4_1 = list("Combo4_1");
    Combo5 = list("Combo5");
    Combo10 = list("Combo10");
    for (const std::string &t : GmrsFreqList())
        Combo10->addItem(qs(t));

    // One slot for each Editor kind up to More. Slots of kinds that get no editor stay null, and
    // editorFor returns null for them.
    editors_.assign(static_cast<std::size_t>(Editor::More) + 1, nullptr);
    auto editor = [&](Editor kind, QWidget *w) {
        auto *e = new CellEditor(MSFlexGrid1, w);
        // The callback carries the editor's kind, which store needs to tell the frequency box from
        // the GMRS list in the RX column.
        e->setStore([this, kind](int row, int col, const QString &text) {
            store(static_cast<int>(kind), row, col, text);
        });
        editors_[static_cast<std::size_t>(kind)] = e;
        return e;
    };
    editor(Editor::Freq, Text1);
    editor(Editor::GmrsFreq, Combo10);
    editor(Editor::Name, Text2);
    // Each list editor commits on activation through listClick and moves on with Enter through
    // listEnter; only the tone list gets a typing limit.
    for (auto [kind, w] : {std::pair{Editor::Tone, Combo1}, {Editor::Power, Combo2},
                           {Editor::ScanAdd, Combo4_0}, {Editor::OptSignal, Combo5},
                           {Editor::PttId, Combo4_1}, {Editor::Spacing, Combo3}}) {
        CellEditor *e = editor(kind, w);
        connect(w, &QComboBox::activated, this, [this, e] { listClick(e); });
        KeyFilterOptions o;
        o.onEnter = [this] { listEnter(); };
        if (w == Combo1)
            o.typingLimit = kToneTypingLimit;
        KeyFilter::install(w, KeyRules::any, o);
    }
    // Text that reaches the tone box without typing, such as a paste, is cut back through
    // CutToneTyping once it is longer than kToneTypingLimit.
    connect(Combo1, &QComboBox::editTextChanged, this, [this](const QString &t) {
        if (t.size() > kToneTypingLimit)
            Combo1->setEditText(qs(CutToneTyping(toStd(t))));
    });
    {
        KeyFilterOptions o;
        o.onEnter = [this] { Text1_Enter(); };
        o.typingLimit = kFreqTypingLimit;
        KeyFilter::install(Text1, KeyRules::numeric, o);
    }

    focus_ = new FocusCommit(this);
    // The zone name is written to the zone list when its box loses focus; commitPending writes it
    // as well while the box has focus.
    focus_->watch(Text3, {}, [this](QWidget *) { Text3_LostFocus(); });

    connect(Combo9, &QComboBox::activated, this, [this] { Combo9_Click(); });
    connect(MSFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSFlexGrid1_EnterCell(); });
    // A click and a cell change both resync gCurRow, gEditRow and the caption.
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { MSFlexGrid1_EnterCell(); });
    connect(MSFlexGrid1, &FlexGrid::DblClick, this, [this] { MSFlexGrid1_DblClick(); });
    connect(MSFlexGrid1, &FlexGrid::KeyPress, this, [this](int k) { MSFlexGrid1_KeyPress(k); });
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        // Inside an MDI subwindow the subwindow is closed, so the frame goes along with the page.
        if (QWidget *w = parentWidget(); w && w->inherits("QMdiSubWindow"))
            w->close();
        else
            close();
    });
    connect(CommandCHInfoEdit, &QPushButton::clicked, this, [this] { CommandCHInfoEdit_Click(); });
}

// ---- Layout ----

void frmCommChInfo::InitShowGrid()
{
    trapped("frmCommChInfo_InitShowGridError", [&] {
        MSFlexGrid1->setCols(kColumnCount);
        // The row count depends on the zone, the VFO zone having its own.
        MSFlexGrid1->setRows(RowCount(Combo9->currentIndex()));
        MSFlexGrid1->setRowHeight(0, TwipsToPixels(kHeaderHeightTwips, this));
        for (int c = 0; c < kColumnCount; ++c) {
            MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
            MSFlexGrid1->setColWidth(c, columnWidth(c));
        }
        fitGridWidth();
        // Every cell editor and the hidden DCS list start hidden; a CellEditor shows its widget
        // when it opens.
        for (QWidget *w : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2),
                           static_cast<QWidget *>(Combo10), static_cast<QWidget *>(Combo1),
                           static_cast<QWidget *>(Combo2), static_cast<QWidget *>(Combo3),
                           static_cast<QWidget *>(Combo4_0), static_cast<QWidget *>(Combo4_1),
                           static_cast<QWidget *>(Combo5), static_cast<QWidget *>(Combo7)})
            w->hide();
        // The tone editor holds the full list from the start.
        CREATENOCTC();
    });
}

// The layout's width, widened where the header or a list text of either
// language would not show whole.
int frmCommChInfo::columnWidth(int col) const
{
    const int layout = TwipsToPixels(ColumnWidthTwips(col), this);
    // A column with layout width 0 stays hidden whatever its texts. Otherwise the widest of the
    // layout width, the header and every list text in both languages wins, so changing language
    // never needs a new width.
    if (layout == 0)
        return 0;
    const QHeaderView *header = MSFlexGrid1->horizontalHeader();
    int need = layout;
    for (int language : {1, 2}) {
        need = std::max(need, HeaderSectionWidth(header, qs(HeaderText(col, language))));
        for (const std::string &t : ColumnListTexts(col, language))
            need = std::max(need, HeaderSectionWidth(header, qs(t)));
    }
    return need;
}

// The grid shows every column without scrolling sideways; the page grows
// with it.
void frmCommChInfo::fitGridWidth()
{
    // The width needed is both frame edges, the vertical scroll bar and every column. The grid
    // only grows: with a grid of 800 pixels and a need of 850, the grid becomes 850 and the page
    // 50 pixels wider.
    int width = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumnCount; ++c)
        width += MSFlexGrid1->ColWidth(c);
    if (width <= MSFlexGrid1->width())
        return;
    const int grow = width - MSFlexGrid1->width();
    MSFlexGrid1->resize(width, MSFlexGrid1->height());
    setFixedSize(this->width() + grow, height());
}

void frmCommChInfo::ChangShowByLanguage()
{
    trapped("frmCommChInfo_ChangShowByLanguage", [&] {
        const int L = gLanguage;
        // This title lasts until MSFlexGrid1_EnterCell runs without gSkipRowSync set, which
        // replaces it with the page caption.
        setWindowTitle(qs(StrChannelInfoTitle(L)) + QLatin1Char(' ') + QString::number(gCurRow) +
                       QLatin1Char(']'));
        Label1->setText(qs(StrGroup(L)));
        PlaceLabelBefore(Label1, Combo6, 100, Combo6->y());
        for (int c = 0; c < kColumnCount; ++c)
            MSFlexGrid1->setTextMatrix(0, c, qs(HeaderText(c, L)));
        writeRowLabels();
        // setEntries keeps each list at exactly the count of the new texts, so the selection
        // indexes stay the same across languages.
        setEntries(Combo2, PowerList(L));
        setEntries(Combo4_0, ScanAddList(L));
        setEntries(Combo5, OptSignalList());
        setEntries(Combo4_1, PttIdList(L));
        setEntries(Combo3, SpacingList(L));
        setEntries(Combo7, DcsModeList());
        CommandCHInfoEdit->setText(qs(StrChannelEdit(L)));
        CommandClose->setText(qs(StrClose(L)));
        CommandHelp->setText(qs(StrHelp(L)));
    });
}

void frmCommChInfo::ReShowChInfoByLanguage()
{
    ChangShowByLanguage();
    // After the captions, the rows are cleared and written again so the cell texts come out in the
    // new language.
    SetGridData();
}

void frmCommChInfo::CREATENOCTC()
{
    // A double click can replace this list with the reduced one; store accepts only tones of
    // whichever list Combo1 holds at the time.
    setEntries(Combo1, FullToneList(gLanguage));
}

void frmCommChInfo::writeRowLabels()
{
    // Row labels differ in the VFO zone. Every row gets ">>" in ColMore.
    const bool vfo = Combo9->currentIndex() == kVfoZoneIndex;
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        MSFlexGrid1->setTextMatrix(r, ColCH, qs(RowLabel(r, vfo)));
        MSFlexGrid1->setTextMatrix(r, ColMore, QStringLiteral(">>"));
    }
}

void frmCommChInfo::setPageCaption()
{
    // The zone is shown 1-based, next to the current grid row.
    setWindowTitle(qs(PageCaption(GetLangText(14012), gCurZoneIndex + 1, gCurRow)));
}

// ---- Display ----

void frmCommChInfo::clearRow(int row)
{
    // Only ColRx..ColSpacing are cleared, so row labels and ">>" stay.
    for (int c = ColRx; c <= ColSpacing; ++c)
        MSFlexGrid1->setTextMatrix(row, c, QString());
}

namespace {
void writeRow(FlexGrid *grid, int row, const FreDataRecord &ch)
{
    // Only the columns in kFilledColumns are written; the rest keep their text.
    const RowTexts t = CellTexts(ch);
    for (int c : kFilledColumns)
        grid->setTextMatrix(row, c, qs(t[static_cast<std::size_t>(c)]));
}
} // namespace

void frmCommChInfo::ShowAllFredata()
{
    trapped("frmCommChInfo_ShowAllFredata", [&] {
        // Records are 1-based. RowOfChannel returns 0 for a channel outside the current zone, so
        // such channels are skipped.
        for (int k = 1; k <= kRecordCount; ++k) {
            const FreDataRecord &ch = gFreData[k];
            if (ch.InUse == 0)
                continue;
            if (int r = RowOfChannel(gCurZone, ch.Number))
                writeRow(MSFlexGrid1, r, ch);
        }
    });
}

void frmCommChInfo::onNotice(const DocNotice &notice)
{
    switch (notice.change) {
    // A channel notice redraws one row, and only when it asks for a redraw and its record lies in
    // the current zone.
    case DocChange::Channel:
        if (notice.redrawRow)
            if (int row = RowOfChannel(gCurZone, notice.record))
                reShowGrid(row);
        break;
    // Every used channel of the zone is written over its row; no row is cleared first.
    case DocChange::Zones: ShowAllFredata(); break;
    default: break; // New, Open and reads close the page and open it anew
    }
}

void frmCommChInfo::SetGridData()
{
    trapped("frmCommChInfo_SetGridData", [&] {
        // Unlike ShowAllFredata, every row is cleared first, so rows of unused channels come out
        // empty.
        for (int r = 1; r < MSFlexGrid1->Rows(); ++r)
            clearRow(r);
        ShowAllFredata();
        // The open editor then takes the text of the cell it covers.
        SetShowEditData();
    });
}

void frmCommChInfo::reShowGrid(int row)
{
    trapped("frmCommChInfo_reShowGrid", [&] {
        // Row 0 is the header; rows past the end are ignored.
        if (row < 1 || row >= MSFlexGrid1->Rows())
            return;
        const int n = ChannelOfRow(gCurZone, row);
        // The first record with the row's channel number decides: in use, the row is written from
        // it; not in use or not found, the row is cleared.
        for (int k = 1; k <= kRecordCount; ++k) {
            if (gFreData[k].Number != n)
                continue;
            if (gFreData[k].InUse == 1) {
                writeRow(MSFlexGrid1, row, gFreData[k]);
                return;
            }
            break;
        }
        clearRow(row);
    });
}

void frmCommChInfo::Combo9_Click()
{
    // The open edit is committed while gCurZone still names the old zone, so it is stored in the
    // zone it was typed for.
    SaveShowGridData(true);
    gCurZoneIndex = Combo9->currentIndex();
    const bool vfo = gCurZoneIndex == kVfoZoneIndex;
    // The VFO zone has no name, so the name box and its label are hidden there.
    Text3->setVisible(!vfo);
    lbl->setVisible(!vfo);
    if (!vfo)
        Text3->setText(qs(gZoneList()[gCurZoneIndex].Name.trimmed()));
    // Zones are 1-based in gCurZone; SetCHEdit refuses cut, paste and delete when gCurZone is
    // outside 1..kZoneCount.
    gCurZone = gCurZoneIndex + 1;
    MSFlexGrid1->setRows(RowCount(gCurZoneIndex));
    writeRowLabels();
    setPageCaption();
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r)
        clearRow(r);
    for (int k = 1; k <= kRecordCount; ++k) {
        const FreDataRecord &ch = gFreData[k];
        if (ch.InUse <= 0)
            continue;
        if (int r = RowOfChannel(gCurZone, ch.Number))
            writeRow(MSFlexGrid1, r, ch);
    }
}

// ---- Editing ----

CellEditor *frmCommChInfo::editorFor(int editor) const
{
    // An index outside editors_ gives null, as does a kind with no editor.
    return editor >= 0 && editor < static_cast<int>(editors_.size())
               ? editors_[static_cast<std::size_t>(editor)]
               : nullptr;
}

CellEditor *frmCommChInfo::openEditor() const
{
    // The first open editor in Editor order, or null when none is open.
    for (CellEditor *e : editors_)
        if (e && e->isOpen())
            return e;
    return nullptr;
}

std::vector<std::string> frmCommChInfo::toneItems() const
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(Combo1->count()));
    for (int i = 0; i < Combo1->count(); ++i)
        items.push_back(toStd(Combo1->itemText(i)));
    return items;
}

bool frmCommChInfo::commitPending()
{
    SaveShowGridData(true);
    // The zone name box commits only on focus loss, so it is committed here while it still has
    // focus. The result is always true.
    if (Text3->hasFocus())
        Text3_LostFocus();
    return true;
}

void frmCommChInfo::SaveShowGridData(bool refresh)
{
    trapped("frmCommChInfo_SaveShowGridData", [&] {
        if (CellEditor *e = openEditor()) {
            // refresh_ carries the caller's choice into store's UpdateCHData call and goes back to
            // true afterwards, so later commits refresh by default.
            refresh_ = refresh;
            e->commit(refresh);
            refresh_ = true;
        }
    });
}

void frmCommChInfo::store(int editor, int row, int col, const QString &text)
{
    std::string v = toStd(text);
    FlexGrid *g = MSFlexGrid1;
    switch (col) {
    case ColRx:
        // With the frequency editor, an empty TX cell gets the RX value as well: RX "438.5" with
        // TX empty shows "438.50000" in both cells.
        g->setTextMatrix(row, ColRx, qs(formatFreq(v)));
        if (editor == static_cast<int>(Editor::Freq) && g->TextMatrix(row, ColTx).isEmpty())
            g->setTextMatrix(row, ColTx, qs(formatFreq(v)));
        break;
    case ColTx: g->setTextMatrix(row, ColTx, qs(formatFreq(v))); break;
    case ColName: g->setTextMatrix(row, ColName, qs(GetTrimStr(v))); break;
    case ColDecode:
    case ColEncode: {
        // A tone is checked against the items Combo1 holds at the time, which after a double click
        // may be the reduced list.
        auto tone = AcceptTone(v, toneItems());
        if (!tone) {
            // Not a tone of the list: the channel keeps its tone.
            reShowGrid(row);
            return;
        }
        v = *tone;
        g->setTextMatrix(row, col, qs(v));
        break;
    }
    case ColPower:
    case ColScanAdd:
    case ColOptSignal:
    case ColPttId:
    case ColSpacing: g->setTextMatrix(row, col, text); break;
    // A column not listed here stores nothing.
    default: return;
    }
    UpdateCHData(gCurZone, row, col, v, refresh_);
}

void frmCommChInfo::SetShowEditData()
{
    trapped("frmCommChInfo_SetShowEditData", [&] {
        CellEditor *e = openEditor();
        // The editor's text is replaced only when it covers the cell in gEditRow and gEditCol.
        if (e && e->row() == gEditRow && e->col() == gEditCol)
            e->setText(MSFlexGrid1->TextMatrix(gEditRow, gEditCol));
    });
}

void frmCommChInfo::EnterGridEdit()
{
    FlexGrid *g = MSFlexGrid1;
    const int col = g->Col(), row = g->Row();
    // The edit cell is published before the editor is chosen, so the edit dialog follows the cell
    // even when no editor opens.
    gEditCol = col;
    gEditRow = row;
    emit gridChannelChanged();
    const Editor kind = EditorFor(col, row, gAreaCode, Combo9->currentIndex());
    // The ">>" kind opens the channel edit dialog in place of a cell editor.
    if (kind == Editor::More) {
        mClickArmed = false;
        OpenChannelEdit();
        return;
    }
    CellEditor *e = editorFor(static_cast<int>(kind));
    if (!e)
        return;
    // This reads the TX cell and the previous edit cell before the commit below can change them.
    const bool txFromRx = TxStartsFromRx(col, row, toStd(g->TextMatrix(row, ColTx)), mPrevEditRow,
                                         mPrevEditCol);
    // Lists other than the GMRS one open disarmed, so the activation the opening raises is not
    // taken as a choice; they are armed again once open.
    const bool list = IsListEditor(kind) && kind != Editor::GmrsFreq;
    if (list)
        mClickArmed = false;
    // Another open editor is committed before this one opens over the cell.
    SaveShowGridData(true);
    if (!e->open(row, col))
        return;
    // For the frequency editor the TX cell is preset with RX and the box text selected, so typing
    // replaces it; other editors only take the RX text.
    if (txFromRx) {
        const QString rx = g->TextMatrix(row, ColRx);
        if (kind == Editor::Freq)
            g->setTextMatrix(row, ColTx, rx);
        e->setText(rx);
        if (kind == Editor::Freq)
            Text1->selectAll();
    }
    if (list) {
        e->widget()->setEnabled(true);
        mClickArmed = true; // setting the list's text arms it
    }
}

bool frmCommChInfo::FlexConcludeRx()
{
    FlexGrid *g = MSFlexGrid1;
    // With RX empty, the cursor is moved to RX, which becomes the edit cell, and false is
    // returned.
    if (g->TextMatrix(g->Row(), ColRx).isEmpty()) {
        gEditCol = ColRx;
        gEditRow = g->Row();
        g->setCol(ColRx);
        return false;
    }
    return true;
}

void frmCommChInfo::MSFlexGrid1_DblClick()
{
    FlexGrid *g = MSFlexGrid1;
    // The cell edited before this double click; TxStartsFromRx reads it in EnterGridEdit.
    mPrevEditRow = gEditRow;
    mPrevEditCol = gEditCol;
    SaveShowGridData(true);
    const int row = g->Row();
    // PlanDoubleClick picks from the clicked column and the row's RX, TX and name: which tone list
    // to load, whether to open an editor, and in which column.
    const DoubleClickPlan plan = PlanDoubleClick(g->Col(), toStd(g->TextMatrix(row, ColRx)),
                                                 toStd(g->TextMatrix(row, ColTx)),
                                                 toStd(g->TextMatrix(row, ColName)));
    if (plan.reducedTones) {
        std::vector<std::string> items;
        for (int i = 0; i < Combo8->count(); ++i)
            items.push_back(toStd(Combo8->itemText(i)));
        setEntries(Combo1, items);
    } else {
        CREATENOCTC();
    }
    if (!plan.open) {
        FlexConcludeRx();
        return;
    }
    // A plan can move to another column; only for TX is the edit cell set before moving.
    if (plan.col != g->Col()) {
        if (plan.col == ColTx) {
            gEditCol = ColTx;
            gEditRow = row;
        }
        g->setCol(plan.col);
    }
    // When gEditCol is ScanAdd or OptSignal, no editor is opened by a double click.
    if (gEditCol == ColScanAdd || gEditCol == ColOptSignal)
        return;
    EnterGridEdit();
}

void frmCommChInfo::MSFlexGrid1_KeyPress(int keyCode)
{
    // 13 is the Enter key code.
    if (keyCode == 13)
        EnterGridEdit();
}

void frmCommChInfo::MSFlexGrid1_EnterCell()
{
    // gSkipRowSync is a one-shot flag set by GridNextCol when it wraps; this cell change is
    // skipped and the flag cleared.
    if (gSkipRowSync) {
        gSkipRowSync = 0;
        return;
    }
    gCurRow = MSFlexGrid1->Row();
    gEditRow = gCurRow;
    gCurZoneIndex = Combo9->currentIndex();
    setPageCaption();
    emit gridChannelChanged();
}

void frmCommChInfo::listClick(CellEditor *editor)
{
    if (!editor || !editor->isOpen())
        return;
    // Armed, an activation commits without a refresh. Disarmed, it only arms the list, so the
    // first activation after a disarm commits nothing.
    if (mClickArmed) {
        refresh_ = false;
        editor->commit(false);
        refresh_ = true;
    } else {
        mClickArmed = true;
    }
}

void frmCommChInfo::listEnter()
{
    const int col = MSFlexGrid1->Col();
    // Enter on an empty RX cell goes to the next row; in columns 1 to 9 it goes to the next
    // column; in ColSpacing it opens the edit dialog unless that is already open.
    if (col == ColRx && Text1->text().isEmpty()) {
        GridNextLine();
        return;
    }
    if (col >= 1 && col <= 9)
        GridNextCol(-1);
    else if (col == ColSpacing && !gCHEditOpen)
        OpenChannelEdit();
}

void frmCommChInfo::Text1_Enter()
{
    const int col = MSFlexGrid1->Col();
    if (col == ColRx && Text1->text().isEmpty()) {
        GridNextLine();
        return;
    }
    // The RX value is committed before the move, so an empty TX cell is filled while the row is
    // still current.
    if (col == ColRx)
        SaveShowGridData(true);
    if (col >= 1 && col <= 9)
        GridNextCol(-1);
}

void frmCommChInfo::GridNextLine()
{
    trapped("frmCommChInfo_GridNextLine", [&] {
        FlexGrid *g = MSFlexGrid1;
        int next = g->Row() + 1;
        // Past the last row the cursor wraps to row 1.
        if (next > g->Rows() - 1)
            next = 1;
        g->setRow(next);
        g->setFocus(Qt::OtherFocusReason);
    });
}

void frmCommChInfo::GridNextCol(int column)
{
    trapped("rmCommChInfo_GridNextCol", [&] {
        FlexGrid *g = MSFlexGrid1;
        // A negative argument means the column after the current one; otherwise the column after
        // the one given, which the zero-width recursion below uses.
        int next = column < 0 ? g->Col() + 1 : column + 1;
        // When the current cell's text is empty, moving into the decode column goes straight to
        // encode.
        if (next == ColDecode && g->Text().isEmpty())
            next = ColEncode;
        // After ColPttId the cursor wraps to RX of the next row; gSkipRowSync makes the cell
        // change of setCol skip its resync.
        if (next > ColPttId) {
            gSkipRowSync = 1;
            g->setCol(ColRx);
            GridNextLine();
            g->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Hidden columns have width 0 and are skipped one at a time until a visible one is found.
        if (g->ColWidth(next) == 0) {
            GridNextCol(next);
            return;
        }
        g->setCol(next);
        g->setFocus(Qt::OtherFocusReason);
    });
}

void frmCommChInfo::Text3_LostFocus()
{
    // Only indexes 0..kZoneCount-1 have an entry in the zone list; any other index leaves it
    // untouched. The name is stored trimmed.
    if (gCurZoneIndex < 0 || gCurZoneIndex >= kZoneCount)
        return;
    gZoneList()[gCurZoneIndex].Name = GetTrimStr(toStd(Text3->text()));
}

void frmCommChInfo::CommandCHInfoEdit_Click()
{
    trapped("frmCommChInfo_CommandCHInfoEdit_Click", [&] {
        // The open cell edit is stored first, so the dialog opens on the stored channel.
        SaveShowGridData(true);
        OpenChannelEdit();
    });
}

// ---- Clipboard commands ----

void frmCommChInfo::SetCHEdit(const QString &command)
{
    const QString c = command;
    // Only C (copy), X (cut), D (delete) and V (paste) act; any other command does nothing.
    if (c != QLatin1String("C") && c != QLatin1String("X") && c != QLatin1String("D") &&
        c != QLatin1String("V"))
        return;
    // A pending cell edit belongs to the channel before the command acts on it.
    commitPending();
    const int row = MSFlexGrid1->Row();
    const int channel = ChannelOfRow(gCurZone, row);
    if (c == QLatin1String("C")) {
        // Copying is allowed in every zone, the VFO one included.
        gChannelBufFull = 1;
        GetChannelToBuf(channel);
        return;
    }
    // Cut, paste and delete have no meaning for the VFOs.
    if (gCurZone < 1 || gCurZone > kZoneCount)
        return;
    if (c == QLatin1String("X")) {
        gChannelBufFull = 1;
        CutChannelToBuf(gCurZone, channel);
    } else if (c == QLatin1String("D")) {
        ClearChannel(gCurZone, channel);
    } else {
        // Paste does nothing until a copy or cut has filled the buffer.
        if (!gChannelBufFull)
            return;
        PasteChannelFromBuf(gCurZone, channel);
    }
    // The row is redrawn from the stored channel and the channel announced with false.
    reShowGrid(row);
    AnnounceChannel(channel, false);
}

// ---- Life ----

void frmCommChInfo::closeEvent(QCloseEvent *event)
{
    // unloaded_ makes the unload run once and keeps the destructor from repeating it. The close is
    // always accepted.
    if (!unloaded_) {
        trapped("frmCommChInfo_Form_Unload", [&] {
            commitPending();
            gCHPageOpen = 0;
            notices_.reset();
        });
        unloaded_ = true;
    }
    event->accept();
}
