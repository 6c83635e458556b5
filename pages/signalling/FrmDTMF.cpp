/*
 * Builds the DTMF dialog's controls, fills captions and lists from language texts, then copies the
 * DTMF record of the document into the controls. DtmfRules does the conversion both ways:
 * ShowDtmfData turns gDocHead.Signal.Dtmf into a Shown value that is spread over the widgets, and
 * shownNow gathers the widgets back into a Shown that SaveDtmfData writes into the same record
 * when OK passes its check. Picking a separator or leaving the own ID box rewrites the code boxes
 * through DtmfRules helpers, by way of codeTexts and setCodeTexts.
 */
#include "pages/signalling/FrmDTMF.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/PageCaptions.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DtmfRules;

namespace {

// Label3 captions by index (GetLangText keys); Combo1(4) has none.
constexpr std::array<int, 13> kLabel3Keys{1710, 1740, 1741, 1743, 3002, 1604, 1605,
                                          1606, 1607, 1608, 1609, 1610, 1611};
// The visible settings, top to bottom: Label3/Combo1 index (4 is the ID box).
constexpr std::array<int, 11> kSettingRows{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

} // namespace

// The order matters: the lists must exist before FillDtmfLists fills them, and they must be filled
// before ShowDtmfData selects indices in them.
FrmDTMF::FrmDTMF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDTMF"));
    buildControls();
    FillDtmfLists();
    ShowDtmfData();
}

void FrmDTMF::buildControls()
{
    focus_ = new FocusCommit(this);
    auto *outer = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    outer->addLayout(body);

    // Memories M1..M16 in two columns, with the hint under them.
    auto *left = new QVBoxLayout;
    body->addLayout(left);
    Frame1 = new QGroupBox(this);
    auto *mem = new QGridLayout(Frame1);
    // Every code box gets an edit and a label, but this grid takes only the first kMemoryCount of
    // them. The remaining boxes (BOT, EOT, kill, stun) are placed under the grid further down.
    // Each box is wide enough for kCodeLength '#' characters plus 16 pixels.
    for (int i = 0; i < kCodeBoxCount; ++i) {
        Text2[i] = new QLineEdit(this);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        KeyFilter::install(Text2[i], KeyRules::dtmf, {.enterSendsTab = true, .typingLimit = kCodeLength});
        SelectAllOnFocus(Text2[i]);
        Text2[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('#')) * kCodeLength + 16);
        Label1[i] = new QLabel(this);
    }
    for (int i = 0; i < kMemoryCount; ++i) {
        Label1[i]->setText(QStringLiteral("M%1").arg(i + 1));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two columns of eight. Example: i = 9 (M10) goes to row 9 % 8 = 1, with its label in
        // column 2 and its box in column 3.
        const int col = (i / 8) * 2;
        mem->addWidget(Label1[i], i % 8, col);
        mem->addWidget(Text2[i], i % 8, col + 1);
    }
    left->addWidget(Frame1);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    left->addWidget(Label2);

    // PTT-ID begin and end, kill and stun, each under its label.
    auto *codes = new QGridLayout;
    const std::array<int, 4> codeBoxes{kBotBox, kEotBox, kKillBox, kStunBox};
    for (int k = 0; k < 4; ++k) {
        // Example: k = 0 and 1 put their labels in row 0 and their boxes in row 1, in columns 0
        // and 1. k = 2 and 3 use rows 2 and 3.
        codes->addWidget(Label1[codeBoxes[k]], (k / 2) * 2, k % 2);
        codes->addWidget(Text2[codeBoxes[k]], (k / 2) * 2 + 1, k % 2);
    }
    left->addLayout(codes);
    left->addStretch();

    // Settings: labels right-aligned before their lists.
    auto *settings = new QGridLayout;
    body->addLayout(settings);
    for (int i = 0; i < 13; ++i) {
        Label3[i] = new QLabel(this);
        Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Index 4 gets a label but no list. Text3 takes that place, so Combo1[4] stays nullptr,
        // and FillDtmfLists skips it for that reason.
        if (i == 4)
            continue;
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setMinimumContentsLength(8);
        KeyFilter::install(Combo1[i], KeyRules::any, {.enterSendsTab = true, .validator = false});
    }
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    KeyFilter::install(Text3, KeyRules::digits, {.enterSendsTab = true, .typingLimit = kIdLength});
    SelectAllOnFocus(Text3);
    int row = 0;
    // kSettingRows leaves out 0 and 3, so their label and list are created but never laid out.
    // That is why they are hidden below: a child widget of the shown dialog would otherwise still
    // be drawn.
    for (int i : kSettingRows) {
        settings->addWidget(Label3[i], row, 0);
        settings->addWidget(i == 4 ? static_cast<QWidget *>(Text3) : Combo1[i], row, 1);
        ++row;
    }
    Check1 = new QCheckBox(this);
    // The check box goes in the list column under the last setting. The stretch row after it takes
    // up any spare height.
    settings->addWidget(Check1, row++, 1);
    settings->setRowStretch(row, 1);
    // The memory list and the PTT-ID mode are carried but not shown.
    for (int i : {0, 3}) {
        Label3[i]->hide();
        Combo1[i]->hide();
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    for (QPushButton *b : {CommandOK, CommandCancel}) {
        // Neither button is a default, so Enter does not press OK behind the key filter's
        // Enter-to-Tab handling.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a choice by the user, not on setCurrentIndex, so loading the data
    // never rewrites the codes.
    connect(Combo1[ListSeparator], &QComboBox::activated, this, [this] { Separator_Click(); });
    focus_->watch(Text3, {}, [this](QWidget *) { Text3_LostFocus(); });
}

void FrmDTMF::FillDtmfLists()
{
    setWindowTitle(QStringLiteral("DTMF"));
    Frame1->setTitle(qs(GetLangText(1602)));
    Label2->setText(qs(GetLangText(1603)));
    // kLabel3Keys holds one key per Label3, including index 4, which labels the ID box.
    for (int i = 0; i < 13; ++i)
        Label3[i]->setText(qs(GetLangText(kLabel3Keys[i])));
    Check1->setText(qs(GetLangText(1612)));
    Label1[kKillBox]->setText(qs(GetLangOption(60093)));
    Label1[kStunBox]->setText(qs(GetLangOption(60069)));
    Label1[kBotBox]->setText(qs(GetLangOption(60302)));
    Label1[kEotBox]->setText(qs(GetLangOption(60303)));

    for (int i = 0; i < 13; ++i) {
        if (Combo1[i]) {
            // Signals are blocked while each list is cleared and refilled, so no handler runs on
            // the passing index changes.
            QSignalBlocker block(Combo1[i]);
            Combo1[i]->clear();
            Combo1[i]->addItems(qsList(ListItems(i)));
        }
    }
    SetOkCancelCaption(this);
}

void FrmDTMF::ShowDtmfData()
{
    // kShownLists pairs a Combo1 index with a pointer to a member of Shown. s.*index reads that
    // member, so one table drives both this loop and the one in shownNow.
    const Shown s = DtmfRules::ShowDtmfData(gDocHead.Signal.Dtmf);
    for (const auto &[list, index] : kShownLists) {
        QSignalBlocker block(Combo1[list]);
        Combo1[list]->setCurrentIndex(s.*index);
    }
    Text3->setText(qs(s.id));
    setCodeTexts(s.codes);
    Check1->setChecked(s.sideTone);
}

Shown FrmDTMF::shownNow() const
{
    Shown s;
    for (const auto &[list, index] : kShownLists)
        s.*index = Combo1[list]->currentIndex();
    s.id = Text3->text().toStdString();
    s.sideTone = Check1->isChecked();
    s.codes = codeTexts();
    return s;
}

std::array<std::string, kCodeBoxCount> FrmDTMF::codeTexts() const
{
    std::array<std::string, kCodeBoxCount> codes;
    for (int i = 0; i < kCodeBoxCount; ++i)
        codes[i] = Text2[i]->text().toStdString();
    return codes;
}

void FrmDTMF::setCodeTexts(const std::array<std::string, kCodeBoxCount> &codes)
{
    for (int i = 0; i < kCodeBoxCount; ++i) {
        // Only boxes whose text differs are set. Calling setText on an unchanged box would still
        // move its cursor and clear its undo history.
        if (Text2[i]->text().toStdString() != codes[i])
            Text2[i]->setText(qs(codes[i]));
    }
}

void FrmDTMF::CommandOK_Click()
{
    // If the kill and stun codes are equal according to KillEqualsStun, the kill box gets focus, a
    // message is shown, and the dialog stays open with nothing saved.
    if (KillEqualsStun(Text2[kKillBox]->text().toStdString(), Text2[kStunBox]->text().toStdString())) {
        Text2[kKillBox]->setFocus();
        MsgBox(qs(GetLangText(3001)));
        return;
    }
    // The record is written before accept closes the dialog. Cancel goes straight to reject and
    // writes nothing.
    SaveDtmfData();
    accept();
}

void FrmDTMF::SaveDtmfData()
{
    DtmfRules::SaveDtmfData(shownNow(), gDocHead.Signal.Dtmf);
}

void FrmDTMF::Separator_Click()
{
    auto codes = codeTexts();
    // RebuildIdCodes changes the copied codes in place from the chosen separator text and the
    // current own ID. Only the boxes that changed are then updated.
    RebuildIdCodes(codes, Combo1[ListSeparator]->currentText().toStdString(), Text3->text().toStdString());
    setCodeTexts(codes);
}

void FrmDTMF::Text3_LostFocus()
{
    // The padded ID is written back so the box shows it. The same padded value, not the typed one,
    // drives RewriteIdCodes.
    const std::string id = PadId(Text3->text().toStdString());
    Text3->setText(qs(id));
    auto codes = codeTexts();
    RewriteIdCodes(codes, Combo1[ListSeparator]->currentText().toStdString(), id);
    setCodeTexts(codes);
}
