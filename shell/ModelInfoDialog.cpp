/*
 * Builds the model and band-mode dialog and applies a change of either. Combo2 shows the band
 * modes, and a hidden Combo3 follows its index; ok() reads the band from Combo3. On OK, a changed
 * model or band needs askSave (when given) and a confirmed warning. It then writes the model and
 * band globals, recomputes the area code from the band text, applies the band mode and calls
 * loadNewDoc. Every path through ok() ends in accept(), including a declined save or warning.
 */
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
    // Sizes are in twips: at the splash picture's 15 twips per pixel, 7800 x 2700 twips is 520 x
    // 180 px.
    SetFixedSizeTwips(this, 7800, 2700);

    Label1_0 = new QLabel(this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    PlaceTwips(Label1_0, {600, 600, 900, 300});
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    PlaceTwips(Combo1, {1560, 600, 5655, 315});
    Label1_1 = new QLabel(this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    PlaceTwips(Label1_1, {600, 1080, 900, 300});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    PlaceTwips(Combo2, {1560, 1080, 5655, 315});
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->hide();
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(Command1, {2160, 1800, 1095, 375});
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(Command2, {3480, 1800, 1095, 375});
    // Neither button is a default, so Enter in a combo does not press OK; the key filters below
    // turn Enter into Tab instead.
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
    // An area code of -1, or one at or past kBandModeCount, leaves Combo3 with no selection and
    // empty text. ok() then treats the band as unchanged.
    Combo3->setCurrentIndex(gAreaCode >= 0 && gAreaCode < kBandModeCount ? int(gAreaCode) : -1);
    Combo1->addItem(QStringLiteral("KEL7"));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(Combo3->currentIndex());
    // Connected after the initial selection, so only the user's later choices are copied into
    // Combo3.
    connect(Combo2, &QComboBox::currentIndexChanged, this,
            [this](int index) { Combo3->setCurrentIndex(index); });
}

void FrmModelInfo::ok()
{
    const QString band = Combo3->currentText();
    // An empty band never counts as a change, so with no selection only a model change can trigger
    // the reload.
    const bool bandChanged = !band.isEmpty() && qs(gBandText) != band;
    const bool modelChanged = qs(gModelName) != Combo1->currentText();
    // With no askSave callback the change goes ahead; when askSave returns false nothing is
    // written and the dialog still closes.
    if ((bandChanged || modelChanged) && (!askSave_ || askSave_())) {
        if (Messages::current().show(cap(StrFreqDataCleared), MsgButtons::OkCancel, MsgIcon::Warning,
                                     cap(StrWarning)) == MsgResult::Ok) {
            // gNoRangeMsg is 1 for the whole update and reload and goes back to 0 afterwards.
            gNoRangeMsg = 1;
            gModelName = toStd(Combo1->currentText());
            if (!band.isEmpty())
                gBandText = toStd(band);
            // The area code is derived from gBandText, not from Combo3's index. When the band was
            // empty, the previous gBandText is used.
            gAreaCode = static_cast<Integer>(SetBandModeLimits(gBandText));
            ApplyBandMode();
            if (loadNewDoc_)
                loadNewDoc_();
            gNoRangeMsg = 0;
        }
    }
    accept();
}
