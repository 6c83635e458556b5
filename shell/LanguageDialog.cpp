/*
 * Dialog that lists the program's languages in the current language's own texts and, on OK, passes
 * the chosen one to SetLanguage. The language strings come in pairs: the pair for language L
 * begins at StrLanguageList((L - 1) * 2 + 1).
 */
#include "shell/LanguageDialog.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/ComboHelpers.h"
#include "forms/Twips.h"
#include "forms/KeyFilter.h"
#include "shell/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

FrmSetLanguage::FrmSetLanguage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSetLanguage"));
    SetFixedSizeTwips(this, 4500, 2100);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(Label1, {360, 360, 1500, 300});
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    PlaceTwips(Combo1, {1920, 330, 2200, 315});
    // Enter moves the focus on instead of closing the dialog, and neither button is a default
    // button, so only a click confirms or cancels.
    KeyFilter::install(Combo1, KeyRules::any, {.enterSendsTab = true, .validator = false});
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(Command1, {840, 1200, 1215, 375});
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(Command2, {2400, 1200, 1215, 375});
    for (QPushButton *b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Command1, &QPushButton::clicked, this, &FrmSetLanguage::apply);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    Combo1->clear();
    setWindowTitle(cap(StrSetLanguage));
    Label1->setText(cap(StrLanguageSelect));
    // With gLanguage 2, b is 2: the items are entries 3 and 4, and entry 4 (b + gLanguage) is
    // selected.
    const int b = (gLanguage - 1) * 2;
    Combo1->addItem(qs(StrLanguageList(b + 1)));
    // When gStartLanguage is 1, the second language is not offered at all.
    if (gStartLanguage != 1)
        Combo1->addItem(qs(StrLanguageList(b + 2)));
    Command1->setText(cap(StrOK));
    Command2->setText(cap(StrCancel));
    SetComboText(Combo1, qs(StrLanguageList(b + gLanguage)));
}

void FrmSetLanguage::apply()
{
    const int b = (gLanguage - 1) * 2;
    const QString text = Combo1->currentText();
    int language = 0;
    // A text that matches neither item leaves language at 0, and the dialog then closes with
    // nothing changed.
    if (text == qs(StrLanguageList(b + 1)))
        language = 1;
    else if (text == qs(StrLanguageList(b + 2)))
        language = 2;
    if (language != 0)
        SetLanguage(language);
    accept();
}
