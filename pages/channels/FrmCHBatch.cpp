/*
 * Dialog that sets batch changes over the channels, in two pages sharing one frame area: the value
 * page with start values, steps and lists, and the flag page choosing which fields change.
 * CommandFun swaps the pages, each flag box writes gBatchFun, saves it and shows that flag's
 * inputs on the value page through flagInputs_. Apply first runs the leaving rules of the active
 * boxes, then input() snapshots every control into a BatchInput for ApplyBatch together with a
 * random source, and finally the channel page and any open edit dialog reload. Widgets must exist
 * before the lists, captions and defaults are loaded.
 */
#include "pages/channels/FrmCHBatch.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "core/startup/BatchFun.h"
#include "forms/ComboHelpers.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/Twips.h"
#include "pages/channels/ChannelGridRules.h"
#include "pages/channels/FrmCHInfoEdit.h"
#include "pages/channels/frmCommChInfo.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <random>

using namespace Batch;

namespace {

QString lang(int key) { return qs(GetLangText(key)); }

// Delivers a Tab key press straight to the box, so it gets handled as if typed there.
void sendTab(QWidget *box)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &tab);
}

// Dialog 9735 x 8340 twips; both pages at (120, 840), 9375 x 6855.
constexpr int kDialogW = 9735, kDialogH = 8340;
// Both frames take this same rectangle; only one is visible at a time.
constexpr int kFrameX = 120, kFrameY = 840, kFrameW = 9375, kFrameH = 6855;
constexpr int kRowH = 300;
// Value page: left column boxes, right column lists.
constexpr int kBoxA = 2700, kBoxB = 5900, kBoxW = 1100, kStepW = 760;
constexpr int kUpX = 3700, kDownX = 5100;
constexpr int kListX = 7080, kListW = 2175;

// The maximum lengths of Text2(0..9).
constexpr int kText2Max[10] = {9, 6, 8, 9, 6, 2, 2, 16, 8, 8};

} // namespace

FrmCHBatch::FrmCHBatch(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCHBatch"));
    buildControls();
    // Form_Load.
    mShowFun = 0;
    setCheck2(FlagDecode, false);
    setCheck2(FlagEncode, false);
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
}

// ---- Controls ----

void FrmCHBatch::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    SetFixedSizeTwips(this, kDialogW, kDialogH);

    Label1 = new QLabel(this);
    PlaceTwips(Label1, {1080, 150, 800, kRowH});
    // Makes the two range options exclusive; clicking either enables or disables the range boxes.
    auto *range = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        PlaceTwips(Option1[i], {1920, 120 + i * 360, i == 0 ? 2500 : 1850, kRowH});
        range->addButton(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this] { Option1_Click(); });
    }
    Check4 = new QCheckBox(this);
    Check4->setObjectName(QStringLiteral("Check4"));
    PlaceTwips(Check4, {4560, 120, 5000, kRowH});
    for (int i = 0; i < 2; ++i) {
        // Digits only, at most three; each change runs RangeRule through Text1_Change.
        Text1[i] = new QLineEdit(QStringLiteral("1"), this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        PlaceTwips(Text1[i], {i == 0 ? 3840 : 6000, 480, 735, kRowH});
        KeyFilterOptions o;
        o.enterSendsTab = true;
        o.typingLimit = 3;
        KeyFilter::install(Text1[i], KeyRules::digits, o);
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    }
    // The default range is 1..640; this setText also fires Text1_Change.
    Text1[1]->setText(QStringLiteral("640"));
    Label2 = new QLabel(this);
    PlaceTwips(Label2, {4800, 510, 1150, kRowH});
    CommandFun = new QPushButton(this);
    CommandFun->setObjectName(QStringLiteral("CommandFun"));
    PlaceTwips(CommandFun, {7080, 450, 2400, 375});
    connect(CommandFun, &QPushButton::clicked, this, [this] { CommandFun_Click(); });

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, {kFrameX, kFrameY, kFrameW, kFrameH});
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(Frame2, {kFrameX, kFrameY, kFrameW, kFrameH});
    Frame2->setFrameShape(QFrame::StyledPanel);
    // The value page comes first because the flag page's flag-to-input map points at its widgets.
    buildValuePage();
    buildFlagPage();

    CommandApply = new QPushButton(this);
    CommandApply->setObjectName(QStringLiteral("CommandApply"));
    PlaceTwips(CommandApply, {2640, 7860, 1500, 375});
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    PlaceTwips(CommandClose, {5520, 7860, 1500, 375});
    connect(CommandApply, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { close(); });
    // With autoDefault off, Enter in a box does not press a dialog button.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
}

void FrmCHBatch::buildValuePage()
{
    QWidget *f = Frame1;
    auto label3 = [&](int i, int l, int t) {
        Label3[i] = new QLabel(f);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        PlaceTwips(Label3[i], {l, t, 2200, kRowH});
    };
    auto label4 = [&](int i) {
        Label4[i] = new QLabel(f);
        Label4[i]->setObjectName(QStringLiteral("Label4_%1").arg(i));
    };
    // Each box gets its typing limit from kText2Max; Enter applies the leaving rule and then moves
    // on with Tab.
    auto text2 = [&](int i, int l, int t, int wd) {
        Text2[i] = new QLineEdit(f);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        PlaceTwips(Text2[i], {l, t, wd, kRowH});
        KeyFilterOptions o;
        o.typingLimit = kText2Max[i];
        o.onEnter = [this, i] {
            Text2_LostFocus(i);
            sendTab(Text2[i]);
        };
        KeyFilter::install(Text2[i], KeyRules::any, o);
        SelectAllOnFocus(Text2[i]);
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
    };
    auto combo1 = [&](int i, int l, int t, int wd) {
        Combo1[i] = new QComboBox(f);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        PlaceTwips(Combo1[i], {l, t, wd, kRowH});
        KeyFilterOptions o;
        o.enterSendsTab = true;
        KeyFilter::install(Combo1[i], KeyRules::any, o);
        // Connected to activated, which fires on user choice only, so code that sets an index must
        // call Combo1_Click itself.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    };
    auto option = [&](QRadioButton *&b, const QString &name, QButtonGroup *g, int l, int t, int wd) {
        b = new QRadioButton(f);
        b->setObjectName(name);
        PlaceTwips(b, {l, t, wd, kRowH});
        g->addButton(b);
    };
    auto group = [this] { return new QButtonGroup(this); };
    auto check = [&](QCheckBox *&c, const QString &name, int l, int t, int wd) {
        c = new QCheckBox(f);
        c->setObjectName(name);
        PlaceTwips(c, {l, t, wd, kRowH});
        KeyFilterOptions o;
        o.enterSendsTab = true;
        KeyFilter::install(c, KeyRules::any, o);
    };

    // Left column, in tab order.
    label3(0, 120, 120);
    {
        QButtonGroup *g = group();
        option(Option2[0], QStringLiteral("Option2_0"), g, kUpX, 120, 1350);
        option(Option2[1], QStringLiteral("Option2_1"), g, kDownX, 120, 1500);
    }
    label4(0);
    text2(0, kBoxA, 420, kBoxW);
    label4(1);
    text2(1, kBoxB, 420, kStepW);

    label3(1, 120, 840);
    {
        QButtonGroup *g = group();
        option(Option5[0], QStringLiteral("Option5_0"), g, kUpX, 840, 1350);
        option(Option5[1], QStringLiteral("Option5_1"), g, kDownX, 840, 1500);
    }
    {
        QButtonGroup *g = group();
        // Only slots 0 and 2 of Option3 get buttons; every use in this file reads those two.
        option(Option3[0], QStringLiteral("Option3_0"), g, 120, 1140, 2100);
        option(Option3[2], QStringLiteral("Option3_2"), g, 120, 1440, kBoxA - 200);
        for (QRadioButton *b : {Option3[0], Option3[2]})
            connect(b, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    }
    text2(3, kBoxA, 1440, kBoxW);
    label4(2);
    text2(4, kBoxB, 1440, kStepW);

    label3(2, 120, 1860);
    check(Check3[0], QStringLiteral("Check3_0"), kUpX, 1860, 1350);
    label4(3);
    combo1(0, kBoxA, 2160, kBoxW);
    label4(4);
    text2(5, kBoxB, 2160, kStepW);

    label3(3, 120, 2580);
    check(Check3[1], QStringLiteral("Check3_1"), kUpX, 2580, 1350);
    check(Check3[2], QStringLiteral("Check3_2"), kDownX, 2580, 1500);
    label4(5);
    combo1(1, kBoxA, 2880, kBoxW);
    label4(6);
    text2(6, kBoxB, 2880, kStepW);
    for (int i = 0; i < 3; ++i)
        connect(Check3[i], &QCheckBox::clicked, this, [this, i] { Check3_Click(i); });

    label3(4, 120, 3300);
    {
        QButtonGroup *g = group();
        option(Option6[0], QStringLiteral("Option6_0"), g, kBoxA, 3300, 1200);
        option(Option6[1], QStringLiteral("Option6_1"), g, 4000, 3300, 2600);
        for (QRadioButton *b : Option6)
            connect(b, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    }
    text2(7, kBoxA, 3600, 2500);
    {
        QButtonGroup *g = group();
        option(Option7[0], QStringLiteral("Option7_0"), g, kUpX, 3900, 1350);
        option(Option7[1], QStringLiteral("Option7_1"), g, kDownX, 3900, 1500);
    }
    text2(8, kBoxA, 4200, kBoxW);
    label4(7);
    text2(9, kBoxB, 4200, kStepW);

    // The boxes with a leaving rule apply it however the focus leaves them.
    auto *focus = new FocusCommit(this);
    // The boxes with a leaving rule: frequency starts, the tone steps and the name number start
    // and step.
    for (int i : {0, 3, 5, 6, 8, 9})
        focus->watch(Text2[static_cast<std::size_t>(i)], {}, [this, i](QWidget *) { Text2_LostFocus(i); });

    // The switches.
    const int switchX[5] = {120, 1800, 120, 3840, 3840};
    const int switchY[5] = {4800, 4800, 5100, 4800, 5100};
    for (int i = 0; i < 5; ++i) {
        check(Check1[i], QStringLiteral("Check1_%1").arg(i), switchX[i], switchY[i], 1650);
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    }

    // A line between the columns, then the right column.
    auto *line = new QFrame(f);
    line->setFrameShape(QFrame::VLine);
    PlaceTwips(line, {6840, 120, 30, 5200});
    const int listLabels[] = {7, 8, 10, 11, 14};
    const int lists[] = {3, 4, 6, 7, 10};
    for (int n = 0; n < 5; ++n) {
        // Each list row is 660 twips below the last: n = 2 puts Label3(10) at 1440 and Combo1(6)
        // at 1740.
        label3(listLabels[n], kListX, 120 + n * 660);
        combo1(lists[n], kListX, 420 + n * 660, kListW);
    }
    // Lists Apply reads whose inputs never show.
    for (int i : {5, 11, 12, 13}) {
        combo1(i, kListX, 5400, kListW);
        Combo1[i]->hide();
    }
}

void FrmCHBatch::buildFlagPage()
{
    QWidget *f = Frame2;
    struct At {
        int flag, left, top;
    };
    const At boxes[] = {
        {0, 120, 240},   {1, 120, 600},   {2, 120, 960},   {3, 120, 1320},  {4, 120, 1680},
        {14, 120, 2040}, {16, 120, 2400}, {17, 120, 2760}, {18, 120, 3120}, {5, 4920, 240},
        {6, 4920, 600},  {7, 4920, 960},  {9, 4920, 1320}, {10, 4920, 1680}, {13, 4920, 2040},
        {8, 120, 6360},  {11, 1920, 6360}, {12, 3720, 6360}, {15, 5520, 6360}, {19, 120, 6600},
    };
    for (const At &a : boxes) {
        auto *c = new QCheckBox(f);
        c->setObjectName(QStringLiteral("Check2_%1").arg(a.flag));
        PlaceTwips(c, {a.left, a.top, 4500, kRowH});
        // Stored by flag number, so Check2[i] matches gBatchFun[i].
        Check2[static_cast<std::size_t>(a.flag)] = c;
        const int i = a.flag;
        connect(c, &QCheckBox::clicked, this, [this, i] { Check2_Click(i); });
    }
    // Hidden flags also escape selectAll, which skips hidden boxes.
    for (int i : {FlagOptSignal, FlagFiveTonePttId, FlagScramble, FlagCompander, FlagCustomCtcss})
        Check2[static_cast<std::size_t>(i)]->hide();
    CommandSelAll = new QPushButton(f);
    CommandSelAll->setObjectName(QStringLiteral("CommandSelAll"));
    CommandSelNone = new QPushButton(f);
    CommandSelNone->setObjectName(QStringLiteral("CommandSelNone"));
    PlaceTwips({{CommandSelAll, {2640, 5640, 1455, 375}}, {CommandSelNone, {4200, 5640, 1455, 375}}});
    connect(CommandSelAll, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(CommandSelNone, &QPushButton::clicked, this, [this] { selectAll(false); });

    // The inputs each flag shows on the value page.
    auto &in = flagInputs_;
    // Each list holds the value page widgets that show only while that flag is on.
    in[FlagRx] = {Label3[0], Label4[0], Label4[1], Text2[0], Text2[1], Option2[0], Option2[1]};
    in[FlagTx] = {Label3[1], Option3[0], Option3[2], Label4[2], Text2[3], Text2[4], Option5[0], Option5[1]};
    in[FlagDecode] = {Label3[2], Label4[3], Label4[4], Combo1[0], Text2[5], Check3[0]};
    in[FlagEncode] = {Label3[3], Label4[5], Label4[6], Combo1[1], Text2[6], Check3[1], Check3[2]};
    in[FlagName] = {Label3[4], Option6[0], Option6[1], Label4[7], Text2[7], Text2[8], Text2[9], Option7[0], Option7[1]};
    in[FlagSpacing] = {Label3[7], Combo1[3]};
    in[FlagPower] = {Label3[8], Combo1[4]};
    in[FlagSquelch] = {Label3[10], Combo1[6]};
    in[FlagDtmfPttId] = {Label3[11], Combo1[7]};
    in[FlagBusyLock] = {Label3[14], Combo1[10]};
    in[FlagTxDisable] = {Check1[0]};
    in[FlagCompander] = {Check1[1]};
    in[FlagScanAdd] = {Check1[2]};
    in[FlagReverse] = {Check1[3]};
    in[FlagTalkAround] = {Check1[4]};
}

// ---- Lists and captions ----

void FrmCHBatch::InitShowList()
{
    // Decode and encode share one tone list, so input() can read positions of both against
    // Combo1(0)'s items.
    const QStringList tones = qsList(ChannelGrid::FullToneList(gLanguage));
    for (int i : {0, 1})
        ReplaceComboItems(Combo1[i], tones);
    ReplaceComboItems(Combo1[3], qsList(SpacingItems()));
    ReplaceComboItems(Combo1[4], qsList(PowerItems()));
    ReplaceComboItems(Combo1[5], qsList(OptSignalItems()));
    ReplaceComboItems(Combo1[6], qsList(SquelchItems()));
    ReplaceComboItems(Combo1[7], qsList(PttIdItems()));
    ReplaceComboItems(Combo1[10], qsList(BusyLockItems()));
    ReplaceComboItems(Combo1[11], qsList(DtmfCodeItems(gDocHead.Signal)));
    ReplaceComboItems(Combo1[12], qsList(TwoToneCodeItems(gDocHead.Signal)));
    ReplaceComboItems(Combo1[13], qsList(FiveToneCodeItems(gDocHead.Signal)));
}

void FrmCHBatch::ChangShowByLanguage()
{
    setWindowTitle(lang(4000));
    Label1->setText(lang(4001));
    Option1[0]->setText(lang(4002));
    Option1[1]->setText(lang(4003));
    Label2->setText(lang(4004));
    CommandApply->setText(lang(4007));
    CommandClose->setText(lang(4008));
    // Only some Label3 slots hold labels (0..4, 7, 8, 10, 11, 14), hence the null check.
    for (int i = 0; i < 15; ++i)
        if (Label3[static_cast<std::size_t>(i)])
            Label3[static_cast<std::size_t>(i)]->setText(lang(4010 + i));
    for (int i = 0; i <= 4; ++i)
        Check2[static_cast<std::size_t>(i)]->setText(lang(4010 + i));
    // Flags 5..18 use text 4011 + index, so flag 5 reads 4016 and text 4015 is skipped.
    for (int i = 5; i <= 18; ++i)
        Check2[static_cast<std::size_t>(i)]->setText(lang(4011 + i));
    for (int i = 0; i < 5; ++i)
        Check1[static_cast<std::size_t>(i)]->setText(lang(4025 + i));
    Check2[FlagCustomCtcss]->setText(lang(4030));
    for (const auto &group : {Option2, Option5, Option7}) {
        group[0]->setText(lang(4040));
        group[1]->setText(lang(4041));
    }
    Check3[0]->setText(lang(4044));
    Check3[1]->setText(lang(4044));
    CommandSelAll->setText(lang(4045));
    CommandSelNone->setText(lang(4046));
    Label4[0]->setText(lang(4050));
    Option3[2]->setText(lang(4050));
    Label4[1]->setText(lang(4051));
    Option3[0]->setText(lang(4052));
    Check3[2]->setText(lang(4052));
    Label4[2]->setText(lang(4054));
    Label4[3]->setText(lang(4055));
    Label4[5]->setText(lang(4055));
    Label4[4]->setText(lang(4056));
    Label4[6]->setText(lang(4056));
    Option6[0]->setText(lang(4057));
    Option6[1]->setText(lang(4058));
    Label4[7]->setText(lang(4059));
    Check4->setText(lang(4099));

    // mShowFun 0 shows the value page; any other value the flag page.
    CommandFun->setText(lang(mShowFun == 0 ? 4005 : 4006));
    Frame1->setVisible(mShowFun == 0);
    Frame2->setVisible(mShowFun != 0);

    // Each label ends 100 twips left of its input.
    const std::pair<int, QWidget *> pairs[] = {
        {0, Text2[0]}, {1, Text2[1]}, {2, Text2[4]}, {3, Combo1[0]}, {4, Text2[5]},
        {5, Combo1[1]}, {6, Text2[6]}, {7, Text2[9]},
    };
    for (auto [i, input] : pairs)
        PlaceLabelBefore(Label4[static_cast<std::size_t>(i)], input);
    Label2->adjustSize();
}

// ---- Showing the flags and the defaults ----

void FrmCHBatch::showFlagInputs(int flag)
{
    // A flag's inputs are visible exactly while its gBatchFun entry is nonzero.
    const bool on = gBatchFun[flag] != 0;
    for (QWidget *w : flagInputs_[static_cast<std::size_t>(flag)])
        w->setVisible(on);
}

void FrmCHBatch::ShowBatchFun()
{
    for (int i = 0; i < kFlagCount; ++i)
        showFlagInputs(i);
}

// Sets a flag box from code; a change runs its click handler.
void FrmCHBatch::setCheck2(int index, bool on)
{
    QCheckBox *c = Check2[static_cast<std::size_t>(index)];
    // No change means no handler and no save; otherwise the handler runs once, with signals
    // blocked during setChecked.
    if (c->isChecked() == on)
        return;
    {
        QSignalBlocker block(c);
        c->setChecked(on);
    }
    Check2_Click(index);
}

void FrmCHBatch::SetShowData()
{
    // Flag boxes follow the stored flags first, then their inputs are shown or hidden.
    for (int i = 0; i < kFlagCount; ++i)
        setCheck2(i, IsBatchFunOn(gBatchFun[i]) != 0);
    ShowBatchFun();
    Text2[0]->setText(qs(Format(gRxFreMin[0], "0.00000")));
    Text2[1]->setText(QStringLiteral("0"));
    Text2[3]->setText(qs(Format(gTxFreMin[0], "0.00000")));
    for (int i : {4, 5, 6, 8, 9})
        Text2[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
    // Encode-as-decode starts on; its handler disables all encode inputs.
    if (!Check3[2]->isChecked()) {
        Check3[2]->setChecked(true);
        Check3_Click(2);
    }
    // setChecked emits no clicked, so the three handlers are called to set enabling to match.
    for (const auto &first : {Option1[0], Option2[0], Option3[0], Option5[0], Option6[0], Option7[0]})
        first->setChecked(true);
    Option1_Click();
    Option3_Click();
    Option6_Click();
    // Each filled list starts at position 0 and runs its handler, since setCurrentIndex does not
    // emit activated; unbuilt slots are null.
    for (int i = 0; i < static_cast<int>(Combo1.size()); ++i) {
        QComboBox *c = Combo1[static_cast<std::size_t>(i)];
        if (c && c->count() > 0) {
            c->setCurrentIndex(0);
            Combo1_Click(i);
        }
    }
    // Decode and encode always start off, whatever was stored.
    setCheck2(FlagDecode, false);
    setCheck2(FlagEncode, false);
}

// ---- Handlers ----

void FrmCHBatch::Check2_Click(int index)
{
    // The step and 5-tone PTT ID boxes do not write gBatchFun, but every click still saves the
    // flags.
    if (index != FlagStep && index != FlagFiveTonePttId) {
        gBatchFun[index] = Check2[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0;
        showFlagInputs(index);
    }
    SaveBatchFun();
}

void FrmCHBatch::Check1_Click(int index)
{
    if (!Check1[static_cast<std::size_t>(index)]->isChecked())
        return;
    // Reverse and talk around exclude each other; unchecking a box changes nothing else.
    if (index == 3 && Check1[4]->isChecked())
        Check1[4]->setChecked(false);
    else if (index == 4 && Check1[3]->isChecked())
        Check1[3]->setChecked(false);
}

void FrmCHBatch::Check3_Click(int index)
{
    auto enable = [](std::initializer_list<QWidget *> ws, bool on) {
        for (QWidget *w : ws)
            w->setEnabled(on);
    };
    // Random decode or encode disables that start list and step box. Encode-as-decode disables
    // every encode input, random box included; turning it off enables the random box and restores
    // the rest per its state.
    if (index == 0) {
        enable({Combo1[0], Text2[5]}, !Check3[0]->isChecked());
    } else if (index == 1) {
        enable({Combo1[1], Text2[6]}, !Check3[1]->isChecked());
    } else if (Check3[2]->isChecked()) {
        enable({Check3[1], Combo1[1], Text2[6]}, false);
    } else {
        Check3[1]->setEnabled(true);
        enable({Combo1[1], Text2[6]}, !Check3[1]->isChecked());
    }
}

void FrmCHBatch::Combo1_Click(int index)
{
    if (index == 5) {
        for (int i : {11, 12, 13})
            Combo1[static_cast<std::size_t>(i)]->setEnabled(false);
        // After an option-signal choice all three code lists are disabled, then the DTMF list is
        // enabled only for position 1.
        Combo1[11]->setEnabled(Combo1[5]->currentIndex() == 1);
    }
}

void FrmCHBatch::CommandFun_Click()
{
    // Bitwise not flips 0 and -1, and only the comparison with 0 is used.
    mShowFun = ~mShowFun;
    CommandFun->setText(lang(mShowFun == 0 ? 4005 : 4006));
    Frame1->setVisible(mShowFun == 0);
    Frame2->setVisible(mShowFun != 0);
}

void FrmCHBatch::selectAll(bool on)
{
    for (int i = 0; i < kFlagCount; ++i)
        if (!Check2[static_cast<std::size_t>(i)]->isHidden())
            setCheck2(i, on);
}

void FrmCHBatch::Option1_Click()
{
    for (QLineEdit *t : Text1)
        t->setEnabled(Option1[1]->isChecked());
}

void FrmCHBatch::Option3_Click()
{
    const bool own = Option3[2]->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Text2[3], Text2[4], Option5[0], Option5[1]})
        w->setEnabled(own);
}

void FrmCHBatch::Option6_Click()
{
    const bool numbered = Option6[1]->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Text2[8], Text2[9], Option7[0], Option7[1]})
        w->setEnabled(numbered);
}

void FrmCHBatch::Text1_Change(int index)
{
    QLineEdit *t = Text1[static_cast<std::size_t>(index)];
    // Setting only on a difference ends the loop: the textChanged from setText runs this again and
    // finds the text already fixed.
    const QString fixed = qs(RangeRule(toStd(t->text())));
    if (fixed != t->text())
        t->setText(fixed);
}

void FrmCHBatch::Text2_Change(int index)
{
    // Only the step boxes 1 and 4 are limited while typing.
    if (index != 1 && index != 4)
        return;
    QLineEdit *t = Text2[static_cast<std::size_t>(index)];
    const QString fixed = qs(StepLimit(toStd(t->text())));
    if (fixed != t->text())
        t->setText(fixed);
}

void FrmCHBatch::Text2_LostFocus(int index)
{
    QLineEdit *t = Text2[static_cast<std::size_t>(index)];
    if (!t)
        return;
    const std::string text = toStd(t->text());
    std::string result;
    // Frequency starts take the start frequency rule, tone steps and name number start default to
    // "0", and the name step is checked against the number start.
    switch (index) {
    case 0:
    case 3: result = StartFrequencyRule(text); break;
    case 5:
    case 6:
    case 8: result = DefaultData(text, "0"); break;
    case 9: result = NumberStepRule(text, toStd(Text2[8]->text())); break;
    default: return;
    }
    if (qs(result) != t->text())
        t->setText(qs(result));
}

// ---- Apply ----

BatchInput FrmCHBatch::input() const
{
    BatchInput in;
    // The flags come from gBatchFun, the same values the flag boxes wrote.
    std::copy(std::begin(gBatchFun), std::end(gBatchFun), in.flags.begin());
    in.allChannels = Option1[0]->isChecked();
    in.first = toStd(Text1[0]->text());
    in.last = toStd(Text1[1]->text());
    in.clearOutside = Check4->isChecked();
    in.rx = {toStd(Text2[0]->text()), toStd(Text2[1]->text()), Option2[1]->isChecked() ? Down : Up};
    in.txOwnStart = Option3[2]->isChecked();
    in.tx = {toStd(Text2[3]->text()), toStd(Text2[4]->text()), Option5[1]->isChecked() ? Down : Up};
    // Passes the full decode list; the start positions of decode and encode index into it.
    for (int i = 0; i < Combo1[0]->count(); ++i)
        in.tones.push_back(toStd(Combo1[0]->itemText(i)));
    // A list with no selection reads as position 0.
    in.decodeStart = std::max(0, Combo1[0]->currentIndex());
    in.decode = {{}, toStd(Text2[5]->text()), Up};
    in.decodeRandom = Check3[0]->isChecked();
    in.encodeStart = std::max(0, Combo1[1]->currentIndex());
    in.encode = {{}, toStd(Text2[6]->text()), Up};
    in.encodeRandom = Check3[1]->isChecked();
    in.encodeAsDecode = Check3[2]->isChecked();
    in.numberedName = Option6[1]->isChecked();
    in.name = toStd(Text2[7]->text());
    in.nameNumber = {toStd(Text2[8]->text()), toStd(Text2[9]->text()), Option7[1]->isChecked() ? Down : Up};
    auto pos = [this](int i) { return std::max(0, Combo1[static_cast<std::size_t>(i)]->currentIndex()); };
    in.spacing = pos(3);
    in.power = pos(4);
    in.optSignal = pos(5);
    in.squelch = pos(6);
    in.dtmfPttId = pos(7);
    in.busyLock = pos(10);
    in.dtmfCode = toStd(Combo1[11]->currentText());
    in.twoToneCode = toStd(Combo1[12]->currentText());
    in.fiveToneCode = toStd(Combo1[13]->currentText());
    in.txDisable = Check1[0]->isChecked() ? 1 : 0;
    in.scanAdd = Check1[2]->isChecked() ? 1 : 0;
    in.reverse = Check1[3]->isChecked() ? 1 : 0;
    in.talkAround = Check1[4]->isChecked() ? 1 : 0;
    return in;
}

void FrmCHBatch::CommandApply_Click()
{
    // The chosen inputs as their leaving rules leave them.
    if (gBatchFun[FlagRx])
        Text2_LostFocus(0);
    if (gBatchFun[FlagTx] && Option3[2]->isChecked())
        Text2_LostFocus(3);
    if (gBatchFun[FlagDecode])
        Text2_LostFocus(5);
    if (gBatchFun[FlagEncode])
        Text2_LostFocus(6);
    if (gBatchFun[FlagName] && Option6[1]->isChecked()) {
        Text2_LostFocus(8);
        Text2_LostFocus(9);
    }
    // Seeded from the clock in milliseconds; each call of the callback draws a uniform value in
    // [0, 1).
    std::mt19937 engine(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    ApplyBatch(input(), [&] { return uniform(engine); });

    // The channel page shows the whole zone again; an open edit dialog its channel.
    if (gCHForm)
        gCHForm->SetGridData();
    if (gCHEditForm && gCHEditOpen)
        gCHEditForm->SetGridEditData(true);
}
