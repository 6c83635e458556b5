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
    auto px = [this](int twips) { return TwipsToPixels(twips, this); };
    setFixedSize(px(4200), px(1800));
    setWindowTitle(cap(gPassWordTitle));
    Label1 = new QLabel(cap(gPassWordLabel), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(360), px(360), px(1200), px(300));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(1680), px(330), px(2100), px(315));
    Text1->setMaxLength(4);
    Text1->setText(gProPassWord);
    CommandOK = new QPushButton(QStringLiteral("确定"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setGeometry(px(720), px(1020), px(1200), px(375));
    CommandCancel = new QPushButton(QStringLiteral("取消"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandCancel->setGeometry(px(2280), px(1020), px(1200), px(375));
    gPassWordShown = true;
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        gNewPassWord = qs(GetTrimStr(toStd(Text1->text())));
        gPassWordOK = true;
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, [this] {
        gPassWordOK = false;
        reject();
    });
}
