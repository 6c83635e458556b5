#include "shell/AboutBox.h"

#include "core/model/Globals.h"
#include "forms/Twips.h"
#include "shell/SplashPicture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

AboutBoxBase::AboutBoxBase(QWidget *parent, const char *formName, const Texts &t) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(QString::fromUtf8(t.caption));
    auto px = [this](int twips) { return TwipsToPixels(twips, this); };
    setFixedSize(px(5730), px(3900));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    picIcon->setGeometry(px(240), px(240), px(540), px(540));

    lblTitle = new QLabel(QStringLiteral("KEL7"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblTitle->setFont(big);
    lblTitle->setGeometry(px(1050), px(240), px(3885), px(480));

    lblVersion = new QLabel(QString::fromUtf8(t.versionPrefix) + QStringLiteral("%1.%2.%3")
                                                                      .arg(kVersionMajor)
                                                                      .arg(kVersionMinor)
                                                                      .arg(kVersionRevision),
                            this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(px(1050), px(780), px(3885), px(225));

    lblDescription = new QLabel(QString::fromUtf8(t.description), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setGeometry(px(1050), px(1125), px(4200), px(330));

    Label1 = new QLabel(QString::fromUtf8(t.label1), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(1050), px(1500), px(3885), px(285));

    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(px(225), px(1920) + i, px(5280), 2);
    }

    lblDisclaimer = new QLabel(QString::fromUtf8(t.disclaimer), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setGeometry(px(255), px(2100), px(3870), px(1500));

    cmdOK = new QPushButton(QString::fromUtf8(t.ok), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(4245), px(2625), px(1260), px(345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

FrmAbout2::FrmAbout2(QWidget *parent)
    : AboutBoxBase(parent, "FrmAbout2",
                   {"About KEL7", "Version ", "KL7 RADIO PROGRAMMING SOFTWARE", "FOR KL7",
                    "Warning: this program is protected by copyright law. Copying or "
                    "distributing it, or any part of it, without the maker's permission is "
                    "not allowed.",
                    "&OK"})
{
}

frmAbout::frmAbout(QWidget *parent)
    : AboutBoxBase(parent, "frmAbout",
                   {"关于 KEL7", "版本 ", "KL7 对讲机编程软件 ", "用于KL7 机型",
                    "警告：本程序受著作权法保护。未经制造商许可，不得复制或分发本程序或其任何部分。",
                    "确定(&O)"})
{
}

void ShowAboutBox(QWidget *parent)
{
    if (gLanguage == 1) {
        FrmAbout2 box(parent);
        box.exec();
    } else {
        frmAbout box(parent);
        box.exec();
    }
}
