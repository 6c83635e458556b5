#include "shell/ModelInfoDialog.h"

#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "forms/ComboHelpers.h"
#include "forms/Messages.h"
#include "forms/Twips.h"
#include "forms/KeyFilter.h"
#include "shell/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

FrmModelInfo::FrmModelInfo(QWidget *parent, std::function<void()> loadNewDoc, std::function<bool()> askSave)
    : QDialog(parent), loadNewDoc_(std::move(loadNewDoc)), askSave_(std::move(askSave))
{
    setObjectName(QStringLiteral("FrmModelInfo"));
    auto px = [this](int twips) { return TwipsToPixels(twips, this); };
    setFixedSize(px(7800), px(2700));

    Label1_0 = new QLabel(this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setGeometry(px(600), px(600), px(900), px(300));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(px(1560), px(600), px(5655), px(315));
    Label1_1 = new QLabel(this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setGeometry(px(600), px(1080), px(900), px(300));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(px(1560), px(1080), px(5655), px(315));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->hide();
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(2160), px(1800), px(1095), px(375));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(3480), px(1800), px(1095), px(375));
    for (QPushButton *b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    KeyFilter::install(Combo1, KeyRules::any, {.enterSendsTab = true, .validator = false});
    KeyFilter::install(Combo2, KeyRules::any, {.enterSendsTab = true, .validator = false});
    connect(Command1, &QPushButton::clicked, this, &FrmModelInfo::ok);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Captions.
    setWindowTitle(cap(StrModelInfo));
    Label1_0->setText(cap(StrModel));
    Label1_1->setText(cap(StrFrequency));
    Command1->setText(cap(StrOK));
    Command2->setText(cap(StrCancel));

    // Lists. An area code outside the list selects nothing.
    for (std::string_view name : kBandModeNames) {
        Combo2->addItem(qs(name));
        Combo3->addItem(qs(name));
    }
    Combo3->setCurrentIndex(gAreaCode >= 0 && gAreaCode < kBandModeCount ? int(gAreaCode) : -1);
    Combo1->addItem(QStringLiteral("KEL7"));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(Combo3->currentIndex());
    connect(Combo2, &QComboBox::currentIndexChanged, this,
            [this](int index) { Combo3->setCurrentIndex(index); });
}

void FrmModelInfo::ok()
{
    const QString band = Combo3->currentText();
    const bool bandChanged = !band.isEmpty() && qs(gBandText) != band;
    const bool modelChanged = qs(gModelName) != Combo1->currentText();
    if ((bandChanged || modelChanged) && (!askSave_ || askSave_())) {
        if (Messages::current().show(cap(StrFreqDataCleared), MsgButtons::OkCancel, MsgIcon::Warning,
                                     cap(StrWarning)) == MsgResult::Ok) {
            gNoRangeMsg = 1;
            gModelName = toStd(Combo1->currentText());
            if (!band.isEmpty())
                gBandText = toStd(band);
            gAreaCode = static_cast<Integer>(SetBandModeLimits(gBandText));
            ApplyBandMode();
            if (loadNewDoc_)
                loadNewDoc_();
            gNoRangeMsg = 0;
        }
    }
    accept();
}
