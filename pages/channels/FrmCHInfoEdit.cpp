/*
 * Edits one channel of the current zone: Combo1 or the grid picks the channel, and the form shows
 * its fields in text boxes, lists and check boxes. Each user edit goes through store() to
 * UpdateCHData, and the whole view is then rebuilt from the document by SetGridEditData, MakeView
 * and showView. mEditEnabled and mFilling keep the handlers quiet while controls are being
 * refilled, and reloads_ shows whether the field writer has already reloaded the form. gCHEditForm
 * and gCHEditOpen expose the live form, and document notices and grid moves reload it. unload()
 * commits pending edits and drops the hooks, and it runs once, from closeEvent or the destructor.
 */
#include "pages/channels/FrmCHInfoEdit.h"

#include "core/document/Channels.h"
#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/TextMenuHook.h"
#include "forms/Twips.h"
#include "pages/channels/ChannelGridRules.h"
#include "pages/channels/EncodedLengthValidator.h"
#include "pages/channels/frmCommChInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace ChannelEdit;

// Set in the constructor; the destructor clears it only while it still points at that instance.
FrmCHInfoEdit *gCHEditForm = nullptr;

namespace {

// Items replaced only when they differ, so an open popup is not disturbed.
void setItems(QComboBox *list, const std::vector<std::string> &items)
{
    // Counts are compared first, then each text in order; three equal items in the same order
    // leave the list untouched.
    const QStringList want = qsList(items);
    bool same = list->count() == want.size();
    for (int i = 0; same && i < want.size(); ++i)
        same = list->itemText(i) == want[i];
    if (!same)
        ReplaceComboItems(list, want);
}

// A synthetic Tab press sent to the box itself, so its key filter moves the focus as a real Tab
// would.
void sendTab(QWidget *box)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &tab);
}

// Layout in twips: two columns of labelled controls.
constexpr int kLeftA = 2760, kLeftB = 7000, kWidth = 1900, kRight = kLeftB + kWidth;
// rowTop(r) = 240 + r * 450, so row 3 starts at 1590 twips; a height of 330 leaves a 120-twip gap
// between rows.
constexpr int kTop = 240, kStep = 450, kHeight = 330;
// kRight is 7000 + 1900 = 8900, so the form is 9140 twips wide.
constexpr int kFormWidth = kRight + 240;
constexpr int rowTop(int r) { return kTop + r * kStep; }

// Captions of Label2(i) and the control each one names.
struct LabelRow {
    // Index into Label2.
    int label;
    const Caption *caption;
};
// SetEditCaptions pairs these rows by position with its controls array; its static_assert checks
// only that the counts match, not the order.
constexpr LabelRow kLabels[] = {
    {0, &StrEditRxFreq},   {1, &StrEditTxFreq},       {2, &StrEditDecode},     {3, &StrEditEncode},
    {6, &StrTxPower},      {7, &StrEditChannelSpacing}, {9, &StrEmergencySystem}, {10, &StrBusyLock},
    {11, &StrVFOStep},     {14, &StrScramble},        {16, &StrOptSignal},     {17, &StrSquelchMode},
    {18, &StrDtmfPttId},   {19, &Str5TonePttId},
};

// Field ids of the lists that store their list position.
int listField(int index)
{
    // A result of 0 means the list is not stored by position, and Combo2_Click then stores nothing
    // for it.
    switch (index) {
    case ListEmergency: return FieldEmergency; // 19
    case ListBusyLock: return FieldBusyLock;   // 20
    case ListVfoStep: return FieldVfoStep;     // 21
    case ListScramble: return FieldScramble;   // 22
    case ListDtmfPttId: return FieldDtmfPttId;
    case ListFiveTonePttId: return FieldFiveTonePttId;
    default: return 0;
    }
}

// Field id for each Check1 box, by box index.
constexpr int kCheckFields[kCheckCount] = {FieldScanAdd, FieldReverse, FieldTalkAround,
                                           FieldTxDisable, FieldCompander2, FieldNR};

} // namespace

FrmCHInfoEdit::FrmCHInfoEdit(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCHInfoEdit"));
    gCHEditForm = this;
    // Off until the first SetGridEditData finishes, so handlers ignore signals raised while the
    // form is built and filled.
    mEditEnabled = false;
    buildControls();
    CommandHelp->setVisible(gHelpOn != 0);
    {
        QSignalBlocker block(Combo1);
        // Rows of the VFO page when the current zone is the VFO zone, otherwise rows of the zone.
        Combo1->addItems(qsList(RowList(gCurZone == kVfoZone)));
    }
    HookTextMenu(Text1);
    HookTextMenu(Text2);
    InitEditLists();
    SetEditCaptions();
    CREATENOCTC();
    // Selects gEditRow in Combo1 and shows that channel.
    SetGridEditData(true);
    gCHEditOpen = 1;
    // Every document change except settings reloads the view; the subscription lives until
    // unload() resets mSub.
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change != DocChange::Settings)
            SetGridEditData(true);
    });
    // The grid's current channel changed.
    if (gCHForm)
        connect(gCHForm, &frmCommChInfo::gridChannelChanged, this, [this] {
            // The connection outlives unload() until destruction, so the cleared open flag is what
            // stops the reload.
            if (gCHEditOpen)
                SetGridEditData(true);
        });
}

FrmCHInfoEdit::~FrmCHInfoEdit()
{
    // closeEvent may already have unloaded the form; unload() must not run twice.
    if (!unloaded_)
        unload();
    if (gCHEditForm == this)
        gCHEditForm = nullptr;
}

void FrmCHInfoEdit::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Object names follow the form names, which the tests use to find controls.
    auto named = [](QWidget *w, const QString &name) {
        w->setObjectName(name);
        return w;
    };
    auto label = [&](const QString &name) {
        auto *l = new QLabel(this);
        named(l, name);
        return l;
    };
    // Every list made here turns Enter into Tab.
    auto list = [&](const QString &name, int l, int t, int wd = kWidth) {
        auto *c = new QComboBox(this);
        named(c, name);
        PlaceTwips(c, {l, t, wd, kHeight});
        KeyFilterOptions o;
        o.enterSendsTab = true;
        KeyFilter::install(c, KeyRules::any, o);
        return c;
    };
    auto line = [&](const QString &name, int l, int t, int wd = kWidth) {
        auto *e = new QLineEdit(this);
        named(e, name);
        PlaceTwips(e, {l, t, wd, kHeight});
        SelectAllOnFocus(e);
        return e;
    };
    // Combo2 slots never passed here stay null, which is why the later loops over Combo2 test each
    // slot.
    auto combo2 = [&](int i, int l, int t, int wd = kWidth) {
        Combo2[static_cast<std::size_t>(i)] = list(QStringLiteral("Combo2_%1").arg(i), l, t, wd);
    };

    // Labels (not in the tab order).
    for (const LabelRow &r : kLabels)
        Label2[static_cast<std::size_t>(r.label)] = label(QStringLiteral("Label2_%1").arg(r.label));
    Label1 = label(QStringLiteral("Label1"));
    Label4 = label(QStringLiteral("Label4"));
    Label5 = label(QStringLiteral("Label5"));

    // Created in tab order: row by row, left column first.
    Combo1 = list(QStringLiteral("Combo1"), kLeftA, rowTop(0), 900);

    Text1 = line(QStringLiteral("Text1"), kLeftA, rowTop(1));
    // Text1 and Combo10[0] share one place, as do Text2 and Combo10[1]; the visibility states from
    // showView decide which of each pair shows.
    Combo10[0] = list(QStringLiteral("Combo10_0"), kLeftA, rowTop(1));
    Text2 = line(QStringLiteral("Text2"), kLeftB, rowTop(1));
    Combo10[1] = list(QStringLiteral("Combo10_1"), kLeftB, rowTop(1));
    for (QComboBox *g : Combo10)
        g->addItems(qsList(ChannelGrid::GmrsFreqList()));
    for (QLineEdit *f : {Text1, Text2}) {
        KeyFilterOptions o;
        o.enterSendsTab = true;
        o.typingLimit = kFreqChars;
        // Text2_GotFocus copies the RX text in unmodified; marking it modified here makes
        // Text2_Validate store it instead of restoring the old TX text.
        if (f == Text2)
            o.onEnter = [this] {
                // Enter accepts the shown TX text, the copied RX text too.
                Text2->setModified(true);
                sendTab(Text2);
            };
        KeyFilter::install(f, KeyRules::numeric, o);
    }

    combo2(ListDecode, kLeftA, rowTop(2));
    combo2(ListEncode, kLeftB, rowTop(2));
    for (int i : {ListDecode, ListEncode}) {
        QComboBox *c = Combo2[static_cast<std::size_t>(i)];
        MakeSafeEditable(c);
        KeyFilterOptions o;
        o.enterSendsTab = true;
        o.typingLimit = kToneChars;
        KeyFilter::install(c, KeyRules::any, o);
        // The key filter limits typing, but text set any other way, such as a paste, is cut here
        // to kToneChars.
        connect(c, &QComboBox::editTextChanged, this, [c](const QString &t) {
            if (t.size() > kToneChars)
                c->setEditText(t.left(kToneChars));
        });
    }
    combo2(ListPower, kLeftA, rowTop(3));
    combo2(ListSpacing, kLeftB, rowTop(3));
    Text3 = line(QStringLiteral("Text3"), kLeftA, rowTop(4));
    // The channel name is held to kNameChars by EncodedLengthValidator.
    Text3->setValidator(new EncodedLengthValidator(kNameChars, Text3));
    combo2(ListBusyLock, kLeftB, rowTop(4));
    combo2(ListEmergency, kLeftA, rowTop(5));
    combo2(ListVfoStep, kLeftB, rowTop(5));
    combo2(ListScramble, kLeftA, rowTop(6));
    Text4 = line(QStringLiteral("Text4"), kLeftB, rowTop(6));
    {
        KeyFilterOptions o;
        o.enterSendsTab = true;
        o.typingLimit = kScrambleFreqChars;
        KeyFilter::install(Text4, KeyRules::numeric, o);
    }
    combo2(ListOptSignal, kLeftA, rowTop(7));
    // One code list per kind, all stacked at the same place and hidden; the view states decide
    // which one shows.
    for (int k = 0; k < kCodeListCount; ++k) {
        Combo4[static_cast<std::size_t>(k)] = list(QStringLiteral("Combo4_%1").arg(k), kLeftB, rowTop(7));
        Combo4[static_cast<std::size_t>(k)]->hide();
    }
    // The squelch list spans both columns.
    combo2(ListSquelch, kLeftA, rowTop(8), kRight - kLeftA);
    combo2(ListDtmfPttId, kLeftA, rowTop(9));
    combo2(ListFiveTonePttId, kLeftB, rowTop(9));

    for (int i = 0; i < kCheckCount; ++i) {
        auto *c = new QCheckBox(this);
        named(c, QStringLiteral("Check1_%1").arg(i));
        // Three boxes per row: box 4 sits at left 3500 on row 11.
        PlaceTwips(c, {600 + (i % 3) * 2900, rowTop(10 + i / 3), 2700, kHeight});
        KeyFilterOptions o;
        o.enterSendsTab = true;
        KeyFilter::install(c, KeyRules::any, o);
        Check1[static_cast<std::size_t>(i)] = c;
    }

    CommandClose = new QPushButton(this);
    named(CommandClose, QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    named(CommandHelp, QStringLiteral("CommandHelp"));
    PlaceTwips({{CommandClose, {kRight - 1300, rowTop(12) + 100, 1300, 375}},
                {CommandHelp, {kRight - 2800, rowTop(12) + 100, 1300, 375}}});
    // Without auto-default, Enter in a field does not press Close or Help.
    for (QPushButton *b : {CommandClose, CommandHelp})
        b->setAutoDefault(false);
    SetFixedSizeTwips(this, kFormWidth, rowTop(13) + 240);

    // Handlers.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    for (int i = 0; i < kListCount; ++i)
        if (QComboBox *c = Combo2[static_cast<std::size_t>(i)])
            connect(c, &QComboBox::activated, this, [this, i] { Combo2_Click(i); });
    for (int k = 0; k < kCodeListCount; ++k)
        connect(Combo4[static_cast<std::size_t>(k)], &QComboBox::activated, this, [this, k] { Combo4_Click(k); });
    for (int g = 0; g < 2; ++g)
        connect(Combo10[static_cast<std::size_t>(g)], &QComboBox::activated, this, [this, g] { Combo10_Click(g); });
    for (int i = 0; i < kCheckCount; ++i)
        connect(Check1[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        if (QWidget *w = parentWidget(); w && w->inherits("QMdiSubWindow"))
            w->close();
        else
            close();
    });

    // Used for Tab on Text1 and focus-in on Text2, handled in eventFilter.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    // FocusCommit runs each callback when focus leaves its control; the tone callback can set
    // cancel to refuse the text.
    focus_ = new FocusCommit(this);
    focus_->watch(Text1, [this](QWidget *, bool &) { Text_Validate(Text1, FieldRxFre); });
    focus_->watch(Text2, [this](QWidget *, bool &) { Text2_Validate(); });
    focus_->watch(Text3, [this](QWidget *, bool &) { Text_Validate(Text3, FieldName); });
    focus_->watch(Text4, [this](QWidget *, bool &) { Text_Validate(Text4, FieldScrambleFreq); });
    for (int i : {ListDecode, ListEncode})
        focus_->watch(Combo2[static_cast<std::size_t>(i)],
                      [this, i](QWidget *, bool &cancel) { Tone_Validate(i, cancel); });
}

bool FrmCHInfoEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the RX box stores it before the focus moves: a new channel
    // enables the boxes that follow.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            Text_Validate(Text1, FieldRxFre);
    }
    if (watched == Text2 && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus coming back from a popup or from window activation does not count as entering the
        // TX box, so the RX copy happens only on a real entry.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Text2_GotFocus();
    }
    // Events are never consumed here.
    return QWidget::eventFilter(watched, event);
}

// ---- Lists and captions ----

void FrmCHInfoEdit::InitEditLists()
{
    // Refilled on every reload; setItems leaves lists whose items have not changed.
    const int L = gLanguage;
    setItems(Combo2[ListBusyLock], BusyLockList(L));
    setItems(Combo2[ListVfoStep], VfoStepList());
    setItems(Combo2[ListScramble], ScrambleList());
    setItems(Combo2[ListEmergency], EmergencyList());
    setItems(Combo2[ListOptSignal], OptSignalTypes(L));
    setItems(Combo2[ListDtmfPttId], PttIdChoices(L));
    setItems(Combo2[ListFiveTonePttId], PttIdChoices(L));
    setItems(Combo2[ListPower], PowerChoices(L));
    setItems(Combo2[ListSpacing], SpacingChoices(L));
    // The code lists depend on the document's signal settings.
    for (int k = 0; k < kCodeListCount; ++k)
        setItems(Combo4[static_cast<std::size_t>(k)], CodeItems(static_cast<CodeList>(k), gDocHead.Signal));
}

void FrmCHInfoEdit::CREATENOCTC()
{
    // Decode and encode get the same full tone list.
    for (int i : {ListDecode, ListEncode})
        setItems(Combo2[static_cast<std::size_t>(i)], ChannelGrid::FullToneList(gLanguage));
}

void FrmCHInfoEdit::SetEditCaptions()
{
    const int L = gLanguage;
    setWindowTitle(qs(StrChannelEdit(L)));
    Label1->setText(qs(StrChannel(L)));
    PlaceLabelBefore(Label1, Combo1);
    // The control each row of kLabels names, in its order.
    QWidget *const controls[] = {
        Text1, Text2, Combo2[ListDecode], Combo2[ListEncode], Combo2[ListPower], Combo2[ListSpacing],
        Combo2[ListEmergency], Combo2[ListBusyLock], Combo2[ListVfoStep], Combo2[ListScramble],
        Combo2[ListOptSignal], Combo2[ListSquelch], Combo2[ListDtmfPttId], Combo2[ListFiveTonePttId],
    };
    static_assert(sizeof controls / sizeof *controls == std::size(kLabels));
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        QLabel *l = Label2[static_cast<std::size_t>(kLabels[i].label)];
        l->setText(qs((*kLabels[i].caption)(L)));
        PlaceLabelBefore(l, controls[i]);
    }
    const Caption *checks[kCheckCount] = {&StrScanAdd, &StrReverse, &StrTalkAround,
                                          &StrTxDisable, &StrCompander, &StrJumpFreq};
    for (int i = 0; i < kCheckCount; ++i) {
        QCheckBox *c = Check1[static_cast<std::size_t>(i)];
        c->setText(qs((*checks[i])(L)));
        c->adjustSize(); // the whole box takes the click
    }
    Label5->setText(qs(StrCHName(L)));
    PlaceLabelBefore(Label5, Text3);
    Label4->setText(qs(StrDefineScramble(L)));
    PlaceLabelBefore(Label4, Text4);
    CommandClose->setText(qs(StrClose(L)));
    CommandHelp->setText(qs(StrHelp(L)));
}

// ---- Showing a channel ----

int FrmCHInfoEdit::row() const { return static_cast<int>(Val(toStd(Combo1->currentText()))); }

void FrmCHInfoEdit::SetGridEditData(bool fromGrid)
{
    // store() compares this counter before and after writing to see whether a reload already
    // happened.
    ++reloads_;
    // The earlier flag is restored at the end, so a reload nested inside a handler does not end an
    // outer fill early.
    const bool filling = mFilling;
    mFilling = true;
    mEditEnabled = false;
    InitEditLists();
    if (fromGrid) {
        // A row the list does not hold (the grid changed between a zone
        // and the VFO page): the list is refilled for the page shown now.
        const std::vector<std::string> rows = RowList(gCurZone == kVfoZone);
        if (Combo1->count() != static_cast<int>(rows.size()))
            ReplaceComboItems(Combo1, qsList(rows));
        QSignalBlocker block(Combo1);
        // From the grid, Combo1 follows gEditRow; otherwise Combo1's choice becomes gEditRow.
        Combo1->setCurrentIndex(FindComboIndex(Combo1, QString::number(gEditRow)));
    } else {
        gEditRow = row();
    }
    // When no channel is found, mChannel keeps its earlier value and the view is built from a null
    // record.
    const FreDataRecord *ch = FindChannel(gCurZone, row());
    if (ch)
        mChannel = *ch;
    ViewContext ctx;
    ctx.zone = gCurZone;
    ctx.row = row();
    ctx.areaCode = gAreaCode;
    ctx.language = gLanguage;
    ctx.signal = &gDocHead.Signal;
    showView(MakeView(ch, ctx));
    mFilling = filling;
    mEditEnabled = true;
}

// mSquelchModes maps list positions back to mode ids: modes {0, 3} give two items, and picking the
// second stores mode 3.
void FrmCHInfoEdit::fillSquelchList(const std::vector<int> &modes)
{
    mSquelchModes = modes;
    const std::vector<std::string> names = SquelchModeNames();
    std::vector<std::string> items;
    for (int m : modes)
        items.push_back(names[static_cast<std::size_t>(m)]);
    setItems(Combo2[ListSquelch], items);
}

void FrmCHInfoEdit::showView(const EditView &v)
{
    auto apply = [](QWidget *w, const ControlState &c) {
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
    };
    auto applyText = [&](QLineEdit *e, const ControlState &c) {
        apply(e, c);
        // Equal text is left alone, keeping the cursor and the modified flag.
        if (e->text() == qs(c.text))
            return;
        e->setText(qs(c.text));
        // Text set by the program is not modified, so the focus validators do not store it back.
        e->setModified(false);
        if (e->hasFocus())
            e->selectAll();
    };
    auto applyList = [&](QComboBox *l, const ControlState &c) {
        QSignalBlocker b(l);
        apply(l, c);
        // An index past the end of the list shows no selection (-1).
        l->setCurrentIndex(c.index < l->count() ? c.index : -1);
        if (l->isEditable())
            l->setEditText(qs(c.text));
    };

    applyText(Text1, v.rx);
    applyText(Text2, v.tx);
    // Text2_Validate restores this text when the box was changed without being edited.
    mShownTx = v.tx.text;
    for (int g = 0; g < 2; ++g)
        applyList(Combo10[static_cast<std::size_t>(g)], v.gmrs[static_cast<std::size_t>(g)]);
    // A channel that was not found gets an empty squelch list.
    fillSquelchList(v.found ? v.squelchModes : std::vector<int>{});
    for (int i = 0; i < kListCount; ++i)
        if (QComboBox *l = Combo2[static_cast<std::size_t>(i)])
            applyList(l, v.lists[static_cast<std::size_t>(i)]);
    // Tone_Validate compares against these to tell an unedited tone from a typed one.
    for (int i : {ListDecode, ListEncode})
        mShownTone[static_cast<std::size_t>(i)] = toStd(Combo2[static_cast<std::size_t>(i)]->currentText());
    for (int k = 0; k < kCodeListCount; ++k)
        applyList(Combo4[static_cast<std::size_t>(k)], v.codes[static_cast<std::size_t>(k)]);
    for (int i = 0; i < kCheckCount; ++i) {
        QCheckBox *c = Check1[static_cast<std::size_t>(i)];
        QSignalBlocker b(c);
        apply(c, v.checks[static_cast<std::size_t>(i)]);
        // Checked when the state's index is non-zero.
        c->setChecked(v.checks[static_cast<std::size_t>(i)].index != 0);
    }
    applyText(Text3, v.name);
    applyText(Text4, v.scrambleFreq);
}

// ---- Storing ----

void FrmCHInfoEdit::store(int fieldId, const std::string &value)
{
    const int before = reloads_;
    std::string v = value;
    // UpdateCHData gets a local copy of the value.
    UpdateCHData(gCurZone, row(), fieldId, v, true);
    // The field writer reloads an open dialog; without it, reload here.
    if (reloads_ == before)
        SetGridEditData(true);
}

void FrmCHInfoEdit::store(int fieldId, int value) { store(fieldId, IntToStr(value)); }

void FrmCHInfoEdit::Check1_Click(int index)
{
    if (!mEditEnabled)
        return;
    const bool on = Check1[static_cast<std::size_t>(index)]->isChecked();
    // Stored as 1 or 0.
    store(kCheckFields[index], on ? 1 : 0);
    // Reverse and Talk Around exclude each other.
    if (on && index == CheckReverse && Check1[CheckTalkAround]->isChecked())
        store(FieldTalkAround, 0);
    else if (on && index == CheckTalkAround && Check1[CheckReverse]->isChecked())
        store(FieldReverse, 0);
}

void FrmCHInfoEdit::Combo1_Click()
{
    // The chosen channel is shown, and the grid moves to it.
    SetGridEditData(false);
    // The grid moves only when the row exists in it.
    if (gCHForm && gCHForm->MSFlexGrid1 && gEditRow < gCHForm->MSFlexGrid1->Rows())
        gCHForm->MSFlexGrid1->setRow(gEditRow);
}

void FrmCHInfoEdit::Combo2_Click(int index)
{
    if (!mEditEnabled)
        return;
    QComboBox *c = Combo2[static_cast<std::size_t>(index)];
    const QString text = c->currentText();
    // Empty or single-space items store nothing.
    if (text.isEmpty() || text == QLatin1String(" "))
        return;
    switch (index) {
    case ListDecode: store(FieldRxTone, toStd(text)); break;
    case ListEncode: store(FieldTxTone, toStd(text)); break;
    case ListPower: store(FieldPowerText, toStd(text)); break;
    case ListSpacing: store(FieldSpacingText, toStd(text)); break;
    case ListOptSignal: OptSignal_Click(); break;
    case ListSquelch: {
        const int pos = c->currentIndex();
        // Positions outside mSquelchModes store nothing.
        if (pos >= 0 && pos < static_cast<int>(mSquelchModes.size()))
            store(FieldSquelchMode, mSquelchModes[static_cast<std::size_t>(pos)]);
        break;
    }
    default:
        if (int field = listField(index))
            store(field, c->currentIndex());
        break;
    }
}

void FrmCHInfoEdit::OptSignal_Click()
{
    QComboBox *type = Combo2[ListOptSignal];
    const int p = type->currentIndex();
    // Types without a code list skip to storing the type.
    if (const auto k = CodeListOf(p)) {
        // A new type starts with the first code of its list.
        QComboBox *codes = Combo4[static_cast<std::size_t>(*k)];
        // The first code is stored only when another code is selected.
        if (codes->count() > 0 && codes->currentIndex() != 0)
            store(static_cast<int>(FieldSigCode0) + static_cast<int>(*k), SigCodeOfItem(*k, toStd(codes->itemText(0))));
    }
    {
        QSignalBlocker block(type);
        // The first store reloads the view, which resets this list to the stored type, so the
        // chosen position is set again, without signals, before the type is stored.
        type->setCurrentIndex(p); // the field writer reads the position
    }
    store(FieldOptSignal, p);
}

void FrmCHInfoEdit::Combo4_Click(int index)
{
    if (!mEditEnabled)
        return;
    QComboBox *c = Combo4[static_cast<std::size_t>(index)];
    // No selection stores nothing.
    if (c->currentIndex() < 0)
        return;
    // Code fields are consecutive from FieldSigCode0, one per code list.
    store(static_cast<int>(FieldSigCode0) + index,
          SigCodeOfItem(static_cast<CodeList>(index), toStd(c->currentText())));
}

void FrmCHInfoEdit::Combo10_Click(int index)
{
    // Guarded by mFilling, not mEditEnabled.
    if (mFilling)
        return;
    const QString text = Combo10[static_cast<std::size_t>(index)]->currentText();
    if (index == 1) {
        Text2->setText(text);
        store(FieldTxFre, toStd(text));
        return;
    }
    Text1->setText(text);
    store(FieldRxFre, toStd(text));
    // A channel without TX takes the same frequency.
    const int rxPos = Combo10[0]->currentIndex();
    // A TX list at position 0 with an RX position above 0 takes the RX position: RX at 5 sets TX
    // to 5, and the recursive call stores it.
    if (Combo10[1]->currentIndex() == 0 && rxPos > 0 && Combo10[1]->isEnabled()) {
        {
            QSignalBlocker block(Combo10[1]);
            Combo10[1]->setCurrentIndex(rxPos);
        }
        Combo10_Click(1);
    }
}

void FrmCHInfoEdit::Tone_Validate(int index, bool &cancel)
{
    QComboBox *c = Combo2[static_cast<std::size_t>(index)];
    const std::string text = toStd(c->currentText());
    // Text equal to what was shown, or a single space, stores nothing.
    if (text == mShownTone[static_cast<std::size_t>(index)] || text == " ")
        return; // not edited
    // A refused tone sets cancel and stores nothing.
    if (!TonePasses(text, gLanguage)) {
        cancel = true;
        return;
    }
    store(index == ListDecode ? FieldRxTone : FieldTxTone, text);
}

void FrmCHInfoEdit::Text_Validate(QLineEdit *box, int fieldId)
{
    if (!box->isModified())
        return;
    // The flag is cleared before storing, since the store rebuilds the view.
    box->setModified(false);
    store(fieldId, toStd(box->text()));
}

void FrmCHInfoEdit::Text2_GotFocus()
{
    // An empty TX box starts with the RX text; leaving it unchanged stores nothing.
    if (Text2->text().isEmpty() && Text2->isEnabled()) {
        Text2->setText(Text1->text());
        Text2->setModified(false);
    }
}

void FrmCHInfoEdit::Text2_Validate()
{
    if (Text2->isModified()) {
        Text_Validate(Text2, FieldTxFre);
        return;
    }
    // Unedited text that differs from what was shown, such as the RX text copied in on focus, is
    // put back and nothing is stored.
    if (toStd(Text2->text()) != mShownTx) {
        Text2->setText(qs(mShownTx));
        Text2->setModified(false);
    }
}

// ---- Life ----

bool FrmCHInfoEdit::commitPending()
{
    // When a validator refuses, the reload shows the stored tone again; the result is true in
    // every case.
    if (!focus_->validateControls())
        SetGridEditData(true); // a refused tone text: the stored tone again
    return true;
}

void FrmCHInfoEdit::unload()
{
    // Set first, so the destructor and closeEvent do not unload again.
    unloaded_ = true;
    commitPending();
    UnHookTextMenu(Text1);
    UnHookTextMenu(Text2);
    // Ends the document notices.
    mSub.reset();
    gCHEditOpen = 0;
}

void FrmCHInfoEdit::closeEvent(QCloseEvent *event)
{
    if (!unloaded_)
        unload();
    // Closing is always accepted.
    event->accept();
}
