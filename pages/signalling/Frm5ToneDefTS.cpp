/*
 * Edits the user-defined tone set: sixteen boxes, one for each tone digit 0 to F, are filled from
 * gFiveToneExtra.UserToneSet when the dialog is built. Each box takes numeric keys, up to six
 * typed characters, and passes its text through LimitUserToneText when it is left. On OK, each
 * box's value is written back into the same global array. Cancel writes nothing.
 */
#include "pages/signalling/Frm5ToneDefTS.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/PageCaptions.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/Twips.h"
#include "pages/signalling/FiveToneUserToneSet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Frm5ToneDefTS::Frm5ToneDefTS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    buildControls();
    setWindowTitle(qs(GetLangText(3103)));
    SetOkCancelCaption(this);
    // The boxes must exist before this fills them, so buildControls runs first.
    ShowUserToneSet();
}

void Frm5ToneDefTS::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    SetFixedSizeTwips(this, 4680, 3900);
    const char *digits = "0123456789ABCDEF";
    // Two columns of eight label/box pairs. For example, i = 11 gives column 1 and top 120 + 390 *
    // 3 = 1290 twips, with the label at x 2400 and the box at x 2880.
    for (int i = 0; i < 16; ++i) {
        const int column = i / 8;
        const int top = 120 + 390 * (i % 8);
        Label1[i] = new QLabel(QString(QChar::fromLatin1(digits[i])), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setStyleSheet(QStringLiteral("color: blue"));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        PlaceTwips({{Label1[i], {120 + 2280 * column, top, 360, 300}},
                    {Text1[i], {600 + 2280 * column, top, 1560, kOwnHeight}}});
        KeyFilter::install(Text1[i], KeyRules::numeric, {.enterSendsTab = true, .typingLimit = 6});
        SelectAllOnFocus(Text1[i]);
    }
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    PlaceTwips({{CommandOK, {840, 3330, 1200, 375}}, {CommandCancel, {2640, 3330, 1200, 375}}});
    for (QPushButton *b : {CommandOK, CommandCancel})
        b->setAutoDefault(false);

    auto *focus = new FocusCommit(this);
    // Each box reports its own index, so leaving a box re-limits only that box's text.
    for (int i = 0; i < 16; ++i)
        focus->watch(Text1[i], {}, [this, i](QWidget *) { Text1_LostFocus(i); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void Frm5ToneDefTS::ShowUserToneSet()
{
    for (int i = 0; i < 16; ++i)
        Text1[i]->setText(qs(FormatUserTone(gFiveToneExtra.UserToneSet[i])));
}

void Frm5ToneDefTS::Text1_LostFocus(int index)
{
    Text1[index]->setText(qs(LimitUserToneText(toStd(Text1[index]->text()))));
}

void Frm5ToneDefTS::CommandOK_Click()
{
    // The box being edited has not been left: its limits apply first.
    for (int i = 0; i < 16; ++i)
        if (Text1[i]->hasFocus())
            Text1_LostFocus(i);
    // A box whose text UserToneValue cannot turn into a value leaves that tone's stored entry as
    // it was.
    for (int i = 0; i < 16; ++i)
        if (std::optional<int> v = UserToneValue(toStd(Text1[i]->text())))
            gFiveToneExtra.UserToneSet[i] = static_cast<Integer>(*v);
    accept();
}
