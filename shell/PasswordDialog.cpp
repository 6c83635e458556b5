/*
 * Defines the password globals and the password dialog. The dialog prefills a four-character field
 * from gProPassWord. OK stores the trimmed text in gNewPassWord and sets gPassWordOK; Cancel
 * clears gPassWordOK. Nothing here writes gProPassWord.
 */
#include "shell/PasswordDialog.h"

#include "core/text/TextUtil.h"
#include "forms/Twips.h"
#include "shell/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString gProPassWord;
QString gNewPassWord;
bool gPassWordOK = false;
bool gPassWordShown = false;

frm_NewPasswrod::frm_NewPasswrod(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_NewPasswrod"));
    SetFixedSizeTwips(this, 4200, 1800);
    setWindowTitle(cap(gPassWordTitle));
    Label1 = new QLabel(cap(gPassWordLabel), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(Label1, {360, 360, 1200, 300});
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, {1680, 330, 2100, 315});
    // Caps typing at four characters; a longer gProPassWord set by setText is cut to four.
    Text1->setMaxLength(4);
    Text1->setText(gProPassWord);
    CommandOK = new QPushButton(QStringLiteral("确定"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    PlaceTwips(CommandOK, {720, 1020, 1200, 375});
    CommandCancel = new QPushButton(QStringLiteral("取消"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    PlaceTwips(CommandCancel, {2280, 1020, 1200, 375});
    // Set when the dialog is built, before it is shown.
    gPassWordShown = true;
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        gNewPassWord = qs(GetTrimStr(toStd(Text1->text())));
        gPassWordOK = true;
        accept();
    });
    // Escape or the window's close button call reject() directly, which leaves gPassWordOK as it
    // was.
    connect(CommandCancel, &QPushButton::clicked, this, [this] {
        gPassWordOK = false;
        reject();
    });
}
