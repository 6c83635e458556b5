/*
 * A modal dialog opened over the Frm5Tone page that composes a special five-tone call, of text or
 * ANI type. It writes the call either into a call-list row of the document and the page's grid, or
 * into one of the page's two PTT-ID boxes, depending on gSpecialCallMode as read at construction.
 * The type list shows the frame for the chosen type. Call-tone boxes need five characters, checked
 * when a box loses focus and again on OK. OK gathers the inputs into a SpecialCallInput and hands
 * it to BuildSpecialListCode or BuildSpecialPttIdCode.
 */
#include "pages/signalling/FrmSpecial.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/NewNamed.h"
#include "forms/Twips.h"
#include "pages/signalling/FiveToneSpecialCall.h"
#include "pages/signalling/Frm5Tone.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// These indices follow the order of the items in Combo1[1]: Off, text, ANI. The fourth item, PTTID
// (index 3), has no constant, and the index is also cast to SpecialCallType on OK.
constexpr int kTypeOff = 0, kTypeText = 1, kTypeAni = 2;

// The label ends 100 twips before its control, 3 pixels below its top.
void alignLabel(QLabel *label, const QWidget *control)
{
    PlaceLabelBefore(label, control, 100, control->y() + 3);
}

} // namespace

// mode_ is copied once, so a later change to gSpecialCallMode does not affect an open dialog.
FrmSpecial::FrmSpecial(Frm5Tone *page) : QDialog(page), page_(page), mode_(gSpecialCallMode)
{
    setObjectName(QStringLiteral("FrmSpecial"));
    buildControls();

    setWindowTitle(qs(GetLangOption(60062)));
    Label1[0]->setText(qs(GetLangOption(60063)));
    Label1[1]->setText(qs(GetLangOption(60064)));
    Combo1[1]->addItems({QStringLiteral("Off"), qs(GetLangOption(60073)), QStringLiteral("ANI"), QStringLiteral("PTTID")});
    Frame2->setTitle(qs(GetLangOption(60073)));
    CommandOK->setText(qs(GetLangOption(60024)));
    CommandCANCEL->setText(qs(GetLangOption(60025)));
    Label2[0]->setText(qs(GetLangOption(60076)));
    Label2[1]->setText(qs(GetLangOption(60076)));
    Label5->setText(qs(GetLangOption(60313)));
    Label3->setText(qs(GetLangOption(60077)));
    // In both PTT-ID modes the first label names the begin or end code, and the row list is
    // hidden, since no call-list row is written.
    if (mode_ == kSpecialToPttIdBegin || mode_ == kSpecialToPttIdEnd) {
        Label1[0]->setText(qs(GetLangOption(mode_ == kSpecialToPttIdBegin ? 60302 : 60303)));
        Combo1[0]->hide();
    }
    // Labels are aligned after buildControls has placed their controls, because alignLabel reads
    // each control's position.
    for (int i = 0; i < 2; ++i)
        alignLabel(Label1[i], Combo1[i]);
    for (int i = 0; i < 2; ++i)
        alignLabel(Label2[i], Text1[i]);
    alignLabel(Label3, Text2);
    alignLabel(Label5, Combo3);

    // Index 0 means no function tone, and tones 10 to 15 follow at indices 1 to 6. Example: tone
    // 12 sits at index 3 = 12 - 9, the mapping ResetTypeFrames uses.
    Combo3->addItem(qs(GetLangOption(60318)));
    for (int v = 10; v <= 15; ++v)
        Combo3->addItem(qs(FunctionToneText(v)));

    // The call-list row that was current when the dialog opened.
    for (int n = 0; n < 100; ++n)
        Combo1[0]->addItem(QString::number(n));
    const int row = page_->MSHFlexGrid1->Row();
    // Grid row r preselects index r - 1, and the caption row or no row selects 0. Example: row 5
    // selects index 4, and OK then writes List[5].
    Combo1[0]->setCurrentIndex(row < 1 ? 0 : row - 1);

    // Both call-tone boxes start with five characters, so the length check passes without typing.
    Text1[0]->setText(QStringLiteral("12345"));
    Text1[1]->setText(QStringLiteral("12345"));
    ResetTypeFrames();
    {
        // The type is set to Off without a signal. Combo1_Click is then called directly so the
        // frames match it.
        QSignalBlocker block(Combo1[1]);
        Combo1[1]->setCurrentIndex(kTypeOff);
    }
    Combo1_Click();
}

void FrmSpecial::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    // The dialog and every control are sized in twips. kOwnHeight is used for each single-line
    // control.
    SetFixedSizeTwips(this, 5760, 3480);
    Frame1 = NewNamed<QGroupBox>(this, QStringLiteral("Frame1"));
    PlaceTwips(Frame1, {120, 60, 5520, 1320});
    for (int i = 0; i < 2; ++i) {
        Label1[i] = NewNamed<QLabel>(Frame1, QStringLiteral("Label1_%1").arg(i));
        Combo1[i] = NewNamed<QComboBox>(Frame1, QStringLiteral("Combo1_%1").arg(i));
    }
    CommandOK = NewNamed<QPushButton>(Frame1, QStringLiteral("CommandOK"));
    CommandCANCEL = NewNamed<QPushButton>(Frame1, QStringLiteral("CommandCANCEL"));
    PlaceTwips({{Combo1[0], {2040, 300, 1200, kOwnHeight}},
                {Combo1[1], {2040, 780, 1800, kOwnHeight}},
                {CommandOK, {4200, 260, 1140, 375}},
                {CommandCANCEL, {4200, 740, 1140, 375}}});
    for (QPushButton *b : {CommandOK, CommandCANCEL})
        b->setAutoDefault(false);

    Frame2 = NewNamed<QGroupBox>(this, QStringLiteral("Frame2"));
    Frame4 = NewNamed<QGroupBox>(this, QStringLiteral("Frame4"));
    // Frame2 and Frame4 share one rectangle; Combo1_Click shows at most one of them.
    for (QGroupBox *f : {Frame2, Frame4})
        PlaceTwips(f, {120, 1500, 5520, 1860});
    Label2[0] = NewNamed<QLabel>(Frame2, QStringLiteral("Label2_0"));
    Text1[0] = NewNamed<QLineEdit>(Frame2, QStringLiteral("Text1_0"));
    Label3 = NewNamed<QLabel>(Frame2, QStringLiteral("Label3"));
    Text2 = NewNamed<QLineEdit>(Frame2, QStringLiteral("Text2"));
    Label2[1] = NewNamed<QLabel>(Frame4, QStringLiteral("Label2_1"));
    Text1[1] = NewNamed<QLineEdit>(Frame4, QStringLiteral("Text1_1"));
    Label5 = NewNamed<QLabel>(Frame4, QStringLiteral("Label5"));
    Combo3 = NewNamed<QComboBox>(Frame4, QStringLiteral("Combo3"));
    // Text1[1] and Combo3 use the same coordinates as Text1[0] and Text2, but inside the other
    // frame.
    PlaceTwips({{Text1[0], {2040, 420, 1500, kOwnHeight}},
                {Text2, {2040, 960, 3240, kOwnHeight}},
                {Text1[1], {2040, 420, 1500, kOwnHeight}},
                {Combo3, {2040, 960, 1500, kOwnHeight}}});

    // Call-tone boxes take the digits and A, made upper case, up to 5 characters. The text box
    // takes digits and letters, up to 16.
    const KeyRule callTones = KeyRules::rule({.printable = "0123456789A", .except = "", .upper = true});
    const KeyRule text = KeyRules::rule({.printable = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", .except = "", .upper = true});
    for (int i = 0; i < 2; ++i)
        KeyFilter::install(Text1[i], callTones, {.enterSendsTab = true, .typingLimit = 5});
    KeyFilter::install(Text2, text, {.enterSendsTab = true, .typingLimit = 16});
    for (QWidget *w : {static_cast<QWidget *>(Text1[0]), static_cast<QWidget *>(Text1[1]),
                       static_cast<QWidget *>(Text2)})
        SelectAllOnFocus(w);

    auto *focus = new FocusCommit(this);
    for (int i = 0; i < 2; ++i)
        focus->watch(Text1[i], {}, [this, i](QWidget *) { Text1_LostFocus(i); });

    connect(Combo1[1], &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCANCEL, &QPushButton::clicked, this, [this] { reject(); });
}

void FrmSpecial::ResetTypeFrames()
{
    Frame2->hide();
    Frame4->hide();
    const int tone = gFiveToneExtra.LastFunctionTone;
    // The function-tone list comes back to the last stored tone. A value outside 10 to 15 selects
    // index 0.
    Combo3->setCurrentIndex(tone >= 10 && tone <= 15 ? tone - 9 : 0);
}

void FrmSpecial::Combo1_Click()
{
    // Any type change hides both frames and resets the function-tone list to the stored tone,
    // dropping a choice not yet confirmed by OK.
    ResetTypeFrames();
    const int type = Combo1[1]->currentIndex();
    if (type == kTypeText) {
        Frame2->show();
    } else if (type == kTypeAni) {
        // The ANI frame takes the chosen item's text as its title. Type 3, PTTID, shows neither
        // frame.
        Frame4->setTitle(Combo1[1]->currentText());
        Frame4->show();
    }
}

void FrmSpecial::Text1_LostFocus(int index)
{
    if (Text1[index]->text().size() < 5)
        MsgBox(qs(GetLangMsg("900C")));
}

void FrmSpecial::CommandOK_Click()
{
    const int type = Combo1[1]->currentIndex();
    // Off, or no selection at all (-1), closes the dialog and writes nothing.
    if (type <= kTypeOff) {
        accept();
        return;
    }
    // The function tone is stored before the length check, so it is kept even when OK then stops.
    // It is 0 when none is chosen.
    gFiveToneExtra.LastFunctionTone =
        static_cast<Integer>(Combo3->currentIndex() > 0 ? FunctionToneValue(toStd(Combo3->currentText())) : 0);
    // Only the call-tone box of the chosen type is checked. PTTID checks neither box.
    if ((type == kTypeText && Text1[0]->text().size() < 5) || (type == kTypeAni && Text1[1]->text().size() < 5)) {
        Text1_LostFocus(type == kTypeText ? 0 : 1);
        return;
    }

    SpecialCallInput in;
    in.type = static_cast<SpecialCallType>(type);
    in.textCallTones = toStd(Text1[0]->text());
    in.text = toStd(Text2->text());
    in.aniCallTones = toStd(Text1[1]->text());
    in.functionTone = Combo3->currentIndex() > 0 ? toStd(Combo3->currentText()) : std::string();
    in.ownId = toStd(page_->Text2->text());

    if (mode_ == kSpecialToCallList) {
        // The selected index is 0-based and List is indexed by grid row, hence + 1.
        const int k = Combo1[0]->currentIndex() + 1;
        const SpecialListCode c = BuildSpecialListCode(in, GetLangOption(60073), GetLangOption(60084));
        ToneCodeRec &e = gDocHead.Signal.FiveTone.List[k];
        e.InUse = 1;
        e.CodeLen = static_cast<Byte>(c.code.size());
        e.Code.setBytes(c.code, ' ');
        // Columns 2 and 1 of the page's grid row k are set directly, so the page shows the new
        // entry at once.
        page_->MSHFlexGrid1->setTextMatrix(k, 2, qs(c.cell));
        page_->MSHFlexGrid1->setTextMatrix(k, 1, qs(c.mark));
    } else {
        const std::string code = BuildSpecialPttIdCode(in);
        // A PTT-ID code has room for 24 tones.
        if (static_cast<int>(code.size()) > kPttIdMaxTones) {
            // An over-long code shows a message and focuses the text box. The dialog stays open
            // with nothing written.
            MsgBox(qs(GetLangOption(60319)));
            Text2->setFocus();
            return;
        }
        // Begin mode fills Text4[0] and end mode fills Text4[1]. Only the page's box is set here,
        // not the document.
        page_->Text4[mode_ == kSpecialToPttIdBegin ? 0 : 1]->setText(qs(code));
    }
    accept();
}
