/*
 * Builds the fixed-size modal about dialog in twips from one set of texts, with FrmAbout2 and
 * frmAbout differing only in the texts and the form name they pass to AboutBoxBase. ShowAboutBox
 * chooses between the two from gLanguage and runs the chosen one to completion on the stack.
 */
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
    // px converts twips into pixels for this dialog; it is used below for the separator lines,
    // whose height is given in pixels.
    const TwipsScale px(this);
    SetFixedSizeTwips(this, 5730, 3900);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The program icon is drawn at a fixed 32 x 32 pixels inside a 540-twip square.
    picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    PlaceTwips(picIcon, {240, 240, 540, 540});

    lblTitle = new QLabel(QStringLiteral("KEL7"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    // The title is four points larger than the label's default font, and bold.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblTitle->setFont(big);
    PlaceTwips(lblTitle, {1050, 240, 3885, 480});

    // The version reads from the three header constants, so with 1, 0 and 0 it shows the prefix
    // followed by "1.0.0".
    lblVersion = new QLabel(QString::fromUtf8(t.versionPrefix) + QStringLiteral("%1.%2.%3")
                                                                      .arg(kVersionMajor)
                                                                      .arg(kVersionMinor)
                                                                      .arg(kVersionRevision),
                            this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    PlaceTwips(lblVersion, {1050, 780, 3885, 225});

    lblDescription = new QLabel(QString::fromUtf8(t.description), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    PlaceTwips(lblDescription, {1050, 1125, 4200, 330});

    Label1 = new QLabel(QString::fromUtf8(t.label1), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(Label1, {1050, 1500, 3885, 285});

    // The two 2-pixel sunken lines lie one pixel apart, starting 1920 twips down, and together
    // they form the divider above the disclaimer.
    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(px(225), px(1920) + i, px(5280), 2);
    }

    lblDisclaimer = new QLabel(QString::fromUtf8(t.disclaimer), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    // The disclaimer wraps inside its 3870 x 1500-twip box, which leaves room on the right for the
    // OK button.
    lblDisclaimer->setWordWrap(true);
    PlaceTwips(lblDisclaimer, {255, 2100, 3870, 1500});

    cmdOK = new QPushButton(QString::fromUtf8(t.ok), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    PlaceTwips(cmdOK, {4245, 2625, 1260, 345});
    // As the default button, OK also answers Enter and closes the dialog with accept.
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
    // Only gLanguage 1 picks FrmAbout2; any other value shows frmAbout.
    if (gLanguage == 1) {
        FrmAbout2 box(parent);
        box.exec();
    } else {
        frmAbout box(parent);
        box.exec();
    }
}
