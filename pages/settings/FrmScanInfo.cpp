/*
 * Builds the scan settings page: two frequency limit boxes and the scan lists, all read from and
 * written straight into gDocHead.Option.Scan. The constructor creates the controls, fills the
 * lists from ScanRules, sets the captions and shows the record, in that order. A list choice is
 * stored at once through Combo1_Click. A limit box is stored when focus leaves it, or by
 * commitPending when Close is pressed. A document notice for the whole document or for the scan
 * settings runs ShowScanData again, which also writes every shown list choice back to the record.
 */
#include "pages/settings/FrmScanInfo.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/ComboHelpers.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/settings/SettingsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

using namespace SettingsPage;

namespace {

// Visible rows top to bottom (twips): the two limit boxes, then the lists.
constexpr int kListLeft = 3720;
// Every visible list and both limit boxes share this left edge and width.
constexpr int kListWidth = 2295;
// Top of Text1, the upper limit box; kMinTop is the top of Text2, the lower limit box, 360 twips
// below it.
constexpr int kMaxTop = 120;
constexpr int kMinTop = 480;
struct ListRow {
    int list;
    int top;
};
// Only the Combo1 slots listed here get a position and are made visible, together with their
// labels. Every other slot keeps its hidden combo and label.
constexpr ListRow kListRows[] = {
    {23, 840}, {2, 1200}, {5, 1560}, {6, 1920}, {22, 2280}, {0, 2640}, {7, 3000}, {4, 3360},
};

struct LabelCaption {
    int label;
    const Caption *caption;
};
// Slots 3, 14 and 13 get captions too, but their labels stay hidden because they are not in
// kListRows.
const LabelCaption kLabelCaptions[] = {
    {0, &StrReturnChannelType}, {23, &StrScanMode}, {22, &StrPriorityScan}, {2, &StrLookBackTime},
    {3, &StrStartChannel}, {4, &StrScanRange}, {5, &StrDropoutDelayTime}, {6, &StrTxDwellTime},
    {7, &StrChannelPriority}, {14, &StrEndChannel}, {13, &StrDcsScanType},
};

} // namespace

FrmScanInfo::FrmScanInfo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmScanInfo"));
    buildControls();
    // The help button shows only while gHelpOn is nonzero.
    CommandHelp->setVisible(gHelpOn != 0);
    // The lists must hold their items before ShowScanData picks an index in each of them.
    InitScanList();
    SetScanCaptions();
    ShowScanData();
    // The subscription lives in mSub, so notices stop when the page is destroyed. A scan notice
    // from another page refreshes these controls.
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole || (n.change == DocChange::Settings && n.settings == SettingsKind::Scan))
            ShowScanData();
    });
}

FrmScanInfo::~FrmScanInfo() = default;

void FrmScanInfo::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    TwipsScale px(this);
    focus_ = new FocusCommit(this);
    // All kListSlots combos and labels are created hidden, so every index into Combo1 and Label1
    // points to a widget.
    for (int i = 0; i < ScanRules::kListSlots; ++i) {
        auto *c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setMaxVisibleItems(20);
        c->setHidden(true);
        Combo1[static_cast<std::size_t>(i)] = c;
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setHidden(true);
        Label1[static_cast<std::size_t>(i)] = l;
        // Each index change stores the choice at once. The slot number is captured so one handler
        // serves every list.
        connect(c, &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    }
    // Rows are 315 twips high, or the combo's natural height when that is taller.
    const int height = std::max(px(315), Combo1[0]->sizeHint().height());
    for (const ListRow &r : kListRows) {
        Combo1[static_cast<std::size_t>(r.list)]->setGeometry(px(kListLeft), px(r.top), px(kListWidth), height);
        Combo1[static_cast<std::size_t>(r.list)]->setHidden(false);
        Label1[static_cast<std::size_t>(r.list)]->setHidden(false);
    }
    auto box = [&](const char *name, int top) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setMaxLength(9);
        t->setGeometry(px(kListLeft), px(top), px(kListWidth), height);
        // The boxes accept numeric keys only, and Enter moves focus on like Tab.
        KeyFilter::install(t, KeyRules::numeric, {.enterSendsTab = true});
        // Leaving a box stores its limit.
        focus_->watch(t, {}, [this, t](QWidget *) { storeLimit(t); });
        return t;
    };
    Text1 = box("Text1", kMaxTop);
    Text2 = box("Text2", kMinTop);
    for (int i = 0; i < 2; ++i) {
        Label2[static_cast<std::size_t>(i)] = new QLabel(this);
        Label2[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    PlaceTwips({{CommandClose, {2280, 4320, 1095, 375}}, {CommandHelp, {3600, 4320, 1095, 375}}});
    // Neither button becomes the default button when it takes focus.
    for (QPushButton *b : {CommandClose, CommandHelp})
        b->setAutoDefault(false);
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        // A box that still has focus has not yet been stored on leave, so it is committed before
        // the page unloads.
        commitPending();
        Unload(this);
    });
    // Focus order.
    QWidget *order[] = {Text2, Text1, Combo1[0], Combo1[2], Combo1[4], Combo1[5], Combo1[6],
                        CommandClose, Combo1[7], Combo1[22], Combo1[23]};
    // The widgets are chained pairwise: 11 widgets give 10 tab links.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    SetFixedSizeTwips(this, 6870, 4995);
}

void FrmScanInfo::InitScanList()
{
    // Only the lists in ShowOrder are filled; the other slots stay empty.
    for (int list : ScanRules::ShowOrder())
        ReplaceComboItems(Combo1[static_cast<std::size_t>(list)], qsList(ScanRules::ListItems(list)));
}

// Each label ends 50 twips left of its control.
void FrmScanInfo::SetScanCaptions()
{
    setWindowTitle(cap(StrScanInfo));
    constexpr int kLabelGapTwips = 50;
    Label2[0]->setText(cap(StrMaxFreq));
    Label2[1]->setText(cap(StrMinFreq));
    PlaceLabelBefore(Label2[0], Text1, kLabelGapTwips);
    PlaceLabelBefore(Label2[1], Text2, kLabelGapTwips);
    for (const LabelCaption &c : kLabelCaptions)
        Label1[static_cast<std::size_t>(c.label)]->setText(cap(*c.caption));
    // Every label is placed left of its combo, hidden ones included.
    for (int i = 0; i < ScanRules::kListSlots; ++i)
        PlaceLabelBefore(Label1[static_cast<std::size_t>(i)], Combo1[static_cast<std::size_t>(i)], kLabelGapTwips);
    CommandClose->setText(cap(StrClose));
    CommandHelp->setText(cap(StrHelp));
}

void FrmScanInfo::ShowScanData()
{
    const ScanInfo &scan = gDocHead.Option.Scan;
    Text1->setText(qs(ScanRules::ShownFreq(scan.MaxFreq)));
    // Clearing the modified flag makes storeLimit skip text written here. Only text the operator
    // types is stored again.
    Text1->setModified(false);
    Text2->setText(qs(ScanRules::ShownFreq(scan.MinFreq)));
    Text2->setModified(false);
    for (int list : ScanRules::ShowOrder()) {
        QComboBox *c = Combo1[static_cast<std::size_t>(list)];
        {
            // The blocker keeps setCurrentIndex from firing Combo1_Click. The explicit call below
            // then stores exactly once, even when the index did not change.
            QSignalBlocker block(c);
            // ShownIndex turns the stored value into a list position within c->count(), or -1 for
            // an empty list.
            c->setCurrentIndex(ScanRules::ShownIndex(list, gDocHead.Option.Scan, c->count()));
        }
        // Showing is a selection like any other: the shown item is stored.
        Combo1_Click(list);
    }
}

void FrmScanInfo::Combo1_Click(int index)
{
    QComboBox *c = Combo1[static_cast<std::size_t>(index)];
    // StoreChoice ignores an index of -1, so a list with no selection changes nothing.
    ScanRules::StoreChoice(index, c->currentIndex(), toStd(c->currentText()), gDocHead.Option.Scan);
}

void FrmScanInfo::storeLimit(QLineEdit *box)
{
    // A box left untouched keeps the stored form of its limit.
    if (!box->isModified())
        return;
    // Text1 edits MaxFreq; any other box edits MinFreq.
    FixedText<8> &limit = box == Text1 ? gDocHead.Option.Scan.MaxFreq : gDocHead.Option.Scan.MinFreq;
    // The record keeps the adjusted text cut to 8 characters, while the box shows the whole
    // adjusted text.
    box->setText(qs(ScanRules::StoreFreq(toStd(box->text()), limit)));
    // Reset so leaving the box again does not store the same text twice.
    box->setModified(false);
}

bool FrmScanInfo::commitPending()
{
    storeLimit(Text1);
    storeLimit(Text2);
    // Committing this page cannot fail.
    return true;
}
