/*
 * Builds a page of two single-line boxes bound to the two embedded-message lines in gDocHead. Each
 * line is shown through EmbMsgRules::ShownLine and written back through EmbMsgRules::StoreLine,
 * but only when its box was edited. Both FocusCommit callbacks for a box run Text1_LostFocus, and
 * commitPending runs the same store for both boxes, so Close saves any unstored text before
 * Unload. A notice for the whole document or for the embedded message settings reloads both boxes
 * and clears their modified flags.
 */
#include "pages/settings/FrmEmbMsg.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/QtText.h"
#include "forms/Twips.h"
#include "pages/settings/EmbMsgRules.h"
#include "pages/settings/SettingsPage.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace SettingsPage;

namespace {

// Maps a box index to its line: 0 gives Line1 and any other value gives Line2, so only 0 and 1 are
// meant. Returning a reference lets StoreLine write straight into gDocHead.
FixedText<32> &Line(int index)
{
    return index == 0 ? gDocHead.Option.EmbMsg.Line1 : gDocHead.Option.EmbMsg.Line2;
}

} // namespace

FrmEmbMsg::FrmEmbMsg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEmbMsg"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    TwipsScale px(this);
    focus_ = new FocusCommit(this);
    // Wide enough for 32 characters.
    const int width = std::max(px(5400), QFontMetrics(font()).horizontalAdvance(QString(32, QLatin1Char('W'))) + 12);
    for (int i = 0; i < 2; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setMaxLength(EmbMsgRules::kLineLength);
        // Boxes sit 480 twips apart, box 0 at 240 and box 1 at 720. The height is the larger of
        // 315 twips and the box's own size hint, so a large font still fits.
        t->setGeometry(px(240), px(240 + 480 * i), width, std::max(px(315), t->sizeHint().height()));
        // Printable ASCII only; no copy, cut or paste; Enter moves on.
        KeyFilter::install(t, KeyRules::rule(KeyRules::CharSet{}), {.enterSendsTab = true});
        // Both callbacks store the box, and i is captured by value so each lambda keeps its own
        // index. The bool argument of the first callback is left unchanged.
        focus_->watch(
            t, [this, i](QWidget *, bool &) { Text1_LostFocus(i); }, [this, i](QWidget *) { Text1_LostFocus(i); });
        Text1[static_cast<std::size_t>(i)] = t;
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    const int buttonsTop = px(1320);
    // Close and Help are centred under the boxes: each is 1095 twips wide, with a 120-twip gap on
    // either side of the midpoint.
    CommandClose->setGeometry(px(240) + width / 2 - px(1095) - px(120), buttonsTop, px(1095), px(375));
    CommandHelp->setGeometry(px(240) + width / 2 + px(120), buttonsTop, px(1095), px(375));
    for (QPushButton *b : {CommandClose, CommandHelp})
        b->setAutoDefault(false);
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        // Stores the box that may still hold focus before the page unloads.
        commitPending();
        Unload(this);
    });
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], CommandClose);
    setFixedSize(width + px(480), buttonsTop + px(375) + px(240));

    CommandHelp->setVisible(gHelpOn != 0);
    SetEmbMsgCaptions();
    ShowEmbMsg();
    mSub = SubscribeDocNotices([this](const DocNotice &n) {
        if (n.change == DocChange::Whole || (n.change == DocChange::Settings && n.settings == SettingsKind::EmbMsg))
            ShowEmbMsg();
    });
}

FrmEmbMsg::~FrmEmbMsg() = default;

void FrmEmbMsg::SetEmbMsgCaptions()
{
    setWindowTitle(cap(StrEmbeddedMessage));
    CommandClose->setText(cap(StrClose));
    CommandHelp->setText(cap(StrHelp));
}

void FrmEmbMsg::ShowEmbMsg()
{
    for (int i = 0; i < 2; ++i) {
        // The flag is cleared after setText, so a reload is not later taken for an edit and stored
        // back in its shown form.
        Text1[static_cast<std::size_t>(i)]->setText(qs(EmbMsgRules::ShownLine(Line(i))));
        Text1[static_cast<std::size_t>(i)]->setModified(false);
    }
}

void FrmEmbMsg::Text1_LostFocus(int index)
{
    QLineEdit *t = Text1[static_cast<std::size_t>(index)];
    // A box left untouched keeps the stored form of its line.
    if (!t->isModified())
        return;
    // Clearing the flag after the store means a second leave, or a later commitPending, writes
    // nothing again.
    EmbMsgRules::StoreLine(toStd(t->text()), Line(index));
    t->setModified(false);
}

// Always returns true.
bool FrmEmbMsg::commitPending()
{
    Text1_LostFocus(0);
    Text1_LostFocus(1);
    return true;
}
