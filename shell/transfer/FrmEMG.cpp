/*
 * Builds the radio information dialog: a disabled one-item model box, a read-only area box, three
 * read-only lines holding the document's band texts, captions, and a close button. The area code
 * selects an entry in a hidden list of area names, and the area box shows that name. The dialog
 * blocks the rest of the application while it is open and deletes itself on close. setCaptions
 * places each label by the position of its box, so it runs after every box has been placed.
 */
#include "shell/transfer/FrmEMG.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString cap(std::string_view s)
{
    // Converts a UTF-8 caption view to a QString, passing its explicit length.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A text box shows a stored text up to its first NUL.
QString shown(const std::string &text)
{
    // Everything from the first NUL onward is dropped, so a stored "AB\0\0" shows as AB; a text
    // without a NUL is shown whole.
    const auto nul = text.find('\0');
    const std::string s = nul == std::string::npos ? text : text.substr(0, nul);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Indexed by areaCode_: code 0 gives the first name and code 5 the last; any other code gives
// none.
const char *const kAreaNames[] = {"HAM 1", "HAM 2", "GMRS Mode", "PMR+FREENET", "PMR Mode", "ALL"};

// One caption in two languages; pick chooses between them by gLanguage.
struct Captions {
    const char *english;
    const char *chinese;
};

const Captions kTitle{"Embedded Message", "嵌入信息"};
// In the same order as the boxes in setCaptions: the model box, the area box, then the three
// information lines.
const Captions kLabels[5] = {
    {"Radio Type", "机型"},
    {"Frequency Info", "频段信息"},
    {"Software Version", "软件版本"},
    {"Hardware Version", "硬件版本"},
    {"Last Programing", "最后一欠编程日期"},
};

QString pick(const Captions &c)
{
    // A gLanguage of 1 gives the English text; any other value gives the Chinese text.
    return QString::fromUtf8(gLanguage == 1 ? c.english : c.chinese);
}

} // namespace

FrmEMG::FrmEMG(int areaCode, QWidget *parent) : QDialog(parent), areaCode_(areaCode)
{
    setObjectName(QStringLiteral("FrmEMG"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetFixedSizeTwips(this, 8415, 4425);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1_0"));
    PlaceTwips(Combo1, {2160, 120, 4695, kOwnHeight});
    // The one model cannot be changed; its text reads as clearly as the others.
    Combo1->setEnabled(false);
    // A disabled widget draws with the Disabled palette group; copying the Active colours of the
    // text roles into it keeps the model name at normal contrast.
    QPalette readable = Combo1->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    Combo1->setPalette(readable);
    Text1_1 = new QPlainTextEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    PlaceTwips(Text1_1, {2160, 480, 4695, 1410});
    Text1_1->setReadOnly(true);
    // Tops in twips of the three information lines, spaced 360 twips apart.
    const int tops[3] = {1920, 2280, 2640};
    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(this);
        // Named Text1_2 to Text1_4, matching the numbers 2 to 4 that infoBox takes.
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i + 2));
        PlaceTwips(Text1[i], {2160, tops[i], 4695, kOwnHeight});
        Text1[i]->setReadOnly(true);
    }
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i + 1));
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Used only to turn the area code into a name; it is never shown.
    Combo2->hide();
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    PlaceTwips(CommandClose, {3480, 3480, 1455, 375});
    CommandClose->setDefault(true);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::close);
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    // The help button is visible only when gHelpOn is nonzero.
    CommandHelp->setVisible(gHelpOn != 0);

    // Captions come first; ShowByData then fills the boxes, which are already placed.
    setCaptions();
    ShowByData();
}

void FrmEMG::setCaptions()
{
    setWindowTitle(pick(kTitle));
    const QWidget *boxes[5] = {Combo1, Text1_1, Text1[0], Text1[1], Text1[2]};
    for (int i = 0; i < 5; ++i) {
        Label1[i]->setText(pick(kLabels[i]));
        Label1[i]->adjustSize();
        // adjustSize first gives the label the width of its text, so the label ends 50 twips left
        // of its box and sits 2 pixels below the box's top.
        Label1[i]->move(boxes[i]->x() - TwipsToPixels(50, this) - Label1[i]->width(), boxes[i]->y() + 2);
    }
    CommandClose->setText(cap(StrClose(gLanguage)));
    CommandHelp->setText(cap(StrHelp(gLanguage)));
}

void FrmEMG::ShowByData()
{
    Combo1->clear();
    Combo1->addItem(QStringLiteral("KEL7"));
    Combo1->setCurrentIndex(0);
    Combo2->clear();
    for (const char *name : kAreaNames)
        Combo2->addItem(QString::fromLatin1(name));
    // An area code outside 0 to 5 leaves no item chosen, for example 7 gives -1, and the area box
    // is then left empty.
    Combo2->setCurrentIndex(areaCode_ >= 0 && areaCode_ < Combo2->count() ? areaCode_ : -1);
    Text1_1->setPlainText(Combo2->currentIndex() >= 0 ? Combo2->currentText() : QString());
    const RadioBandRec &band = gDocHead.Band;
    Text1[0]->setText(shown(band.Info1.text()));
    Text1[1]->setText(shown(band.Info2.text()));
    Text1[2]->setText(shown(band.Info3.text()));
}

QString FrmEMG::areaText() const { return Text1_1->toPlainText(); }
