/*
 * Runs the 5-tone dialog over the document's global 5-tone set. It covers the own ID, eleven
 * setting lists, the side tone, eight info codes shown one at a time, a 100-row call list with
 * four floating cell editors, two PTT-ID codes and a read-only tone table. The display is filled
 * through Show* and read back through Save*, with FiveToneRules and the other signalling helpers
 * doing the conversions. While filling_ is set, grid events are ignored. Call-list cells are
 * stored as their editors commit, and other controls are stored on OK or on an own-ID change. A
 * snapshot taken at opening decides whether closing announces a change.
 */
#include "pages/signalling/Frm5Tone.h"

#include "core/document/DocNotices.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/text/TextUtil.h"
#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/Filling.h"
#include "forms/FlexGrid.h"
#include "forms/FocusCommit.h"
#include "forms/KeyFilter.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "forms/SelectAllOnFocus.h"
#include "forms/NewNamed.h"
#include "forms/Twips.h"
#include "pages/signalling/CodeText.h"
#include "pages/signalling/FiveToneRules.h"
#include "pages/signalling/FiveToneSpecialCall.h"
#include "pages/signalling/FiveToneStandards.h"
#include "pages/signalling/Frm5ToneDefTS.h"
#include "pages/signalling/FrmSpecial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString option(int key) { return qs(GetLangOption(key)); }

// All reads and writes go straight to the global 5-tone set, so stored cells and info codes stay
// stored even when the dialog is cancelled.
FiveToneSet &doc() { return gDocHead.Signal.FiveTone; }

// Call-list entries are 1..100; grid row r shows entry r. Column 1 holds the special-call or
// PTT-ID mark.
constexpr int kEntries = 100;
constexpr int kColCode = 2, kColStandard = 3, kColPeriod = 4, kColName = 5;
// Widths in twips and header caption keys of the six grid columns, column 0 being the row number.
constexpr int kColumnWidths[6] = {400, 1200, 4300, 1600, 1800, 1550};
constexpr int kGridColumns[6] = {60053, 60062, 60079, 60061, 60080, 60305};

// Label keys of Combo1(1..11); 0 is the own-ID box (OPTION 60072).
constexpr int kSettingLabels[12] = {60072, 0, 60070, 60071, 60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315};

void setItems(QComboBox *list, const std::vector<std::string> &items)
{
    ReplaceComboItems(list, qsList(items));
}

void select(QComboBox *list, int index)
{
    // An index outside the list selects its first item, or nothing when the list is empty; signals
    // are blocked, so no handler runs.
    QSignalBlocker block(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : (list->count() ? 0 : -1));
}

QPushButton *newButton(QWidget *parent, const QString &name)
{
    auto *b = NewNamed<QPushButton>(parent, name);
    b->setAutoDefault(false);
    return b;
}

// The label ends 100 twips before the control it names, at its own height.
void alignLabel(QLabel *label, const QWidget *control)
{
    PlaceLabelBefore(label, control, 100, label->y());
}

} // namespace

Frm5Tone::Frm5Tone(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm5Tone"));
    // Snapshot of the document at opening, compared when the dialog finishes to decide whether to
    // announce a change.
    opened_ = doc();
    buildControls();
    {
        Filling f(filling_);
        pageLoaded_ = false;
        // Zero means no info code is on show yet, so the first Combo6_Click stores nothing over
        // info code 1 from the still-empty controls.
        curInfoCode_ = 0;
        setCaptions();
        alignLabels();
        fillLists();
        InitCallGrid();
        ShowFiveTone();
    }
    // Set after the Filling scope ends, so grid events from construction open no editor.
    pageLoaded_ = true;
}

Frm5Tone::~Frm5Tone()
{
    // The store callbacks are cleared so a commit during teardown does not write through a form
    // that is being destroyed.
    for (CellEditor *e : {codeEditor_, standardEditor_, periodEditor_, nameEditor_})
        if (e)
            e->setStore(nullptr);
}

void Frm5Tone::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    SetFixedSizeTwips(this, 14205, 9570);

    // General settings: a column of lists, their labels to the left.
    Text2 = NewNamed<QLineEdit>(this, QStringLiteral("Text2"));
    PlaceTwips(Text2, {2760, 120, 2415, kOwnHeight});
    for (int i = 0; i < 12; ++i)
        Label1[i] = NewNamed<QLabel>(this, QStringLiteral("Label1_%1").arg(i));
    // Label1[0] labels the own-ID box Text2; each label gets its height here and its x position
    // later in alignLabels.
    Label1[0]->move(0, TwipsToPixels(120, this) + 3);
    for (int i = 1; i <= 11; ++i) {
        Combo1[i] = NewNamed<QComboBox>(this, QStringLiteral("Combo1_%1").arg(i));
        // Lists 1..10 step down by 360 twips from 480; list 11 is placed separately at the right
        // of the settings.
        TwipsRect r{2760, 120 + 360 * i, 2415, kOwnHeight};
        if (i == 11)
            r = {7560, 3120, 2415, kOwnHeight};
        PlaceTwips(Combo1[i], r);
        Label1[i]->move(0, Combo1[i]->y() + 3);
    }
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(Check1, {5400, 3720, 3000, kOwnHeight});

    // Info codes.
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(Frame2, {5400, 0, 5175, 3015});
    Label3 = NewNamed<QLabel>(Frame2, QStringLiteral("Label3"));
    Combo6 = NewNamed<QComboBox>(Frame2, QStringLiteral("Combo6"));
    PlaceTwips(Combo6, {2040, 240, 1000, kOwnHeight});
    Label3->move(0, Combo6->y() + 3);
    Frame3 = new QGroupBox(Frame2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    PlaceTwips(Frame3, {120, 660, 4935, 2235});
    for (int i = 0; i < 4; ++i)
        Label4[i] = NewNamed<QLabel>(Frame3, QStringLiteral("Label4_%1").arg(i));
    Combo7[0] = NewNamed<QComboBox>(Frame3, QStringLiteral("Combo7_0"));
    Combo7[1] = NewNamed<QComboBox>(Frame3, QStringLiteral("Combo7_1"));
    Text5 = NewNamed<QLineEdit>(Frame3, QStringLiteral("Text5"));
    Text7 = NewNamed<QLineEdit>(Frame3, QStringLiteral("Text7"));
    PlaceTwips({{Combo7[0], {1920, 300, 2880, kOwnHeight}},
                {Combo7[1], {1920, 720, 2880, kOwnHeight}},
                {Text5, {1920, 1140, 1500, kOwnHeight}},
                {Text7, {1920, 1560, 1500, kOwnHeight}}});
    const QWidget *infoControls[4] = {Combo7[0], Combo7[1], Text5, Text7};
    for (int i = 0; i < 4; ++i)
        Label4[i]->move(0, infoControls[i]->y() + 3);

    // Call list and its floating editors.
    MSHFlexGrid1 = new FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setRows(kEntries + 1);
    MSHFlexGrid1->setCols(6);
    PlaceTwips(MSHFlexGrid1, {120, 4080, 11295, 3540});
    Text3 = NewNamed<QLineEdit>(this, QStringLiteral("Text3"));
    Combo2 = NewNamed<QComboBox>(this, QStringLiteral("Combo2"));
    Combo3 = NewNamed<QComboBox>(this, QStringLiteral("Combo3"));
    Text6 = NewNamed<QLineEdit>(this, QStringLiteral("Text6"));
    // Each editor stores through storeCell, which picks the field from the column it was opened
    // on.
    auto editor = [this](QWidget *w) {
        auto *e = new CellEditor(MSHFlexGrid1, w);
        e->setStore([this](int row, int col, const QString &text) { storeCell(row, col, text); });
        return e;
    };
    codeEditor_ = editor(Text3);
    standardEditor_ = editor(Combo2);
    periodEditor_ = editor(Combo3);
    nameEditor_ = editor(Text6);

    // Buttons.
    Command1 = newButton(this, QStringLiteral("Command1"));
    CommandOK = newButton(this, QStringLiteral("CommandOK"));
    CommandCANCEL = newButton(this, QStringLiteral("CommandCANCEL"));
    CommandToneSet = newButton(this, QStringLiteral("CommandToneSet"));
    PlaceTwips({{Command1, {360, 7680, 1800, 375}},
                {CommandOK, {4920, 7680, 1000, 375}},
                {CommandCANCEL, {6000, 7680, 1000, 375}},
                {CommandToneSet, {7560, 7680, 2800, 375}}});
    // Cancel takes no focus, so it closes the page even while the own-ID
    // box holds a refused value.
    CommandCANCEL->setFocusPolicy(Qt::NoFocus);

    // PTT-ID codes.
    for (int k = 0; k < 2; ++k) {
        Frame1[k] = new QGroupBox(this);
        Frame1[k]->setObjectName(QStringLiteral("Frame1_%1").arg(k));
        PlaceTwips(Frame1[k], {120 + 5715 * k, 8160, 5580, 1380});
        Label2[k] = NewNamed<QLabel>(Frame1[k], QStringLiteral("Label2_%1").arg(k));
        Text4[k] = NewNamed<QLineEdit>(Frame1[k], QStringLiteral("Text4_%1").arg(k));
        Combo4[k] = NewNamed<QComboBox>(Frame1[k], QStringLiteral("Combo4_%1").arg(k));
        Combo5[k] = NewNamed<QComboBox>(Frame1[k], QStringLiteral("Combo5_%1").arg(k));
        PlaceTwips({{Text4[k], {1200, 330, 4200, kOwnHeight}},
                    {Combo4[k], {1200, 810, 1800, kOwnHeight}},
                    {Combo5[k], {3060, 810, 800, kOwnHeight}}});
        Label2[k]->move(0, Text4[k]->y() + 3);
    }
    Command2 = newButton(Frame1[0], QStringLiteral("Command2"));
    Command3 = newButton(Frame1[1], QStringLiteral("Command3"));
    // Command2 and Command3 share one rectangle but sit in different PTT-ID frames.
    PlaceTwips({{Command2, {3960, 800, 1500, 375}}, {Command3, {3960, 800, 1500, 375}}});

    // Tone table.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    PlaceTwips(Text1, {11520, 120, 2655, 9015});

    // Key rules.
    KeyFilter::install(Text2, KeyRules::digits, {.enterSendsTab = true, .typingLimit = 5});
    KeyFilter::install(Text3, KeyRules::hex, {.onEnter = [this] {
                                                  const int row = codeEditor_->row();
                                                  // An empty code moves to the next row's code cell,
                                                  // with row 100 wrapping to 1 (100 % 100 + 1). A code
                                                  // moves on to the standard of the same row.
                                                  if (Text3->text().isEmpty())
                                                      moveToCell(row % kEntries + 1, kColCode);
                                                  else
                                                      moveToCell(row, kColStandard);
                                              },
                                              .typingLimit = 40});
    KeyFilter::install(Text6, KeyRules::name,
                       {.onEnter = [this] { moveToCell(nameEditor_->row() % kEntries + 1, 1); },
                        .noContextMenu = false,
                        .typingLimit = 8});
    KeyFilter::install(Combo2, KeyRules::any, {.onEnter = [this] {
                                                   moveToCell(standardEditor_->row(), kColPeriod);
                                               }});
    KeyFilter::install(Combo3, KeyRules::any, {.onEnter = [this] {
                                                   // Enter on a period ends the row and moves to the
                                                   // next row's code cell.
                                                   moveToCell(periodEditor_->row() % kEntries + 1, kColCode);
                                               }});
    for (int k = 0; k < 2; ++k)
        KeyFilter::install(Text4[k], KeyRules::hex, {.enterSendsTab = true, .typingLimit = 24});
    KeyFilter::install(Text5, KeyRules::hex,
                       {.enterSendsTab = true, .noContextMenu = false, .typingLimit = 5});
    KeyFilter::install(Text7, KeyRules::ascii,
                       {.blockPaste = false, .noContextMenu = false, .typingLimit = 7});
    for (QWidget *w : {static_cast<QWidget *>(Text2), static_cast<QWidget *>(Text3), static_cast<QWidget *>(Text4[0]),
                       static_cast<QWidget *>(Text4[1]), static_cast<QWidget *>(Text5), static_cast<QWidget *>(Text6),
                       static_cast<QWidget *>(Text7)})
        SelectAllOnFocus(w);

    focus_ = new FocusCommit(this);
    focus_->watch(
        Text2, [this](QWidget *, bool &cancel) { Text2_Validate(cancel); },
        [this](QWidget *) { Text2_LostFocus(); });
    for (int k = 0; k < 2; ++k)
        focus_->watch(Text4[k], {}, [this, k](QWidget *) { Text4_LostFocus(k); });

    // Handlers.
    for (int i = 1; i <= 11; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    for (int k = 0; k < 2; ++k)
        connect(Combo4[k], &QComboBox::activated, this, [this, k] { Combo4_Click(k); });
    connect(Combo6, &QComboBox::activated, this, [this] { Combo6_Click(); });
    connect(Combo7[0], &QComboBox::activated, this, [this] { Combo7_Click(); });
    connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(MSHFlexGrid1, &FlexGrid::Click, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(MSHFlexGrid1, &FlexGrid::DblClick, this, [this] { MSHFlexGrid1_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { specialCall(kSpecialToCallList); });
    connect(Command2, &QPushButton::clicked, this, [this] { specialCall(kSpecialToPttIdBegin); });
    connect(Command3, &QPushButton::clicked, this, [this] { specialCall(kSpecialToPttIdEnd); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCANCEL, &QPushButton::clicked, this, [this] { reject(); });
    connect(CommandToneSet, &QPushButton::clicked, this, [this] { CommandToneSet_Click(); });
    // finished follows accept and reject alike, so either close announces a change if the document
    // differs from the snapshot.
    connect(this, &QDialog::finished, this, [this] { announceIfChanged(); });
}

void Frm5Tone::setCaptions()
{
    setWindowTitle(option(60052));
    CommandOK->setText(option(60024));
    CommandCANCEL->setText(option(60025));
    for (int i = 0; i < 12; ++i)
        Label1[i]->setText(i == 1 ? qs(GetLangText(3004)) : option(kSettingLabels[i]));
    for (int c = 0; c < 6; ++c)
        MSHFlexGrid1->setTextMatrix(0, c, option(kGridColumns[c]));
    for (int k = 0; k < 2; ++k) {
        Label2[k]->setText(option(60079));
        Frame1[k]->setTitle(option(k == 0 ? 60302 : 60303));
    }
    Check1->setText(option(60312));
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setText(option(60062));
    CommandToneSet->setText(qs(GetLangText(3103)));
    Label3->setText(option(60095));
    const int infoLabels[4] = {60096, 60070, 60097, 60306};
    for (int i = 0; i < 4; ++i)
        Label4[i]->setText(option(infoLabels[i]));
}

void Frm5Tone::alignLabels()
{
    alignLabel(Label1[0], Text2);
    for (int i = 1; i <= 11; ++i)
        alignLabel(Label1[i], Combo1[i]);
    alignLabel(Label3, Combo6);
    const QWidget *infoControls[4] = {Combo7[0], Combo7[1], Text5, Text7};
    for (int i = 0; i < 4; ++i)
        alignLabel(Label4[i], infoControls[i]);
    for (int k = 0; k < 2; ++k)
        alignLabel(Label2[k], Text4[k]);
}

void Frm5Tone::fillLists()
{
    // The standards are added in list order, so a list position is the stored standard number.
    const std::vector<std::string> standards(ToneStandardList.begin(), ToneStandardList.end());
    for (QComboBox *c : {Combo1[1], Combo2, Combo4[0], Combo4[1]})
        setItems(c, standards);
    // The same three response texts fill the decode-response list and the info response list;
    // Combo7_Click later cuts the info list down.
    const std::vector<std::string> responses{GetLangOption(60057), GetLangOption(60058), GetLangOption(60059)};
    setItems(Combo1[2], responses);
    setItems(Combo7[1], responses);
    for (QComboBox *c : {Combo1[3], Combo3, Combo5[0], Combo5[1]})
        setItems(c, FiveToneItems::Periods());
    setItems(Combo1[4], FiveToneItems::Steps10To2550());
    setItems(Combo1[5], FiveToneItems::AutoResetTimes());
    setItems(Combo1[6], FiveToneItems::Steps10To2550());
    setItems(Combo1[7], FiveToneItems::AutoRepeatTimes(GetLangText(1755)));
    setItems(Combo1[8], FiveToneItems::FirstDigitDelays());
    setItems(Combo1[9], FiveToneItems::Steps0To2000());
    setItems(Combo1[10], FiveToneItems::PauseCodes(GetLangText(1755)));
    setItems(Combo1[11], FiveToneItems::Steps0To2000());
    setItems(Combo6, FiveToneItems::InfoNumbers());
    setItems(Combo7[0], {GetLangOption(60098), GetLangOption(60093), GetLangOption(60069), GetLangOption(60082),
                         GetLangOption(60074)});
}

void Frm5Tone::InitCallGrid()
{
    TwipsScale px(this);
    FlexGrid *g = MSHFlexGrid1;
    g->setRowHeight(0, px(500));
    for (int c = 0; c < 6; ++c) {
        g->setColWidth(c, px(kColumnWidths[c]));
        g->setColAlignment(c, Qt::AlignCenter);
        g->setCellForeColor(0, c, QColor(0, 0, 155));
    }
    for (int r = 1; r <= kEntries; ++r) {
        // Row labels count from 0, so entry 1 shows "0".
        g->setTextMatrix(r, 0, QString::number(r - 1));
        g->setCellForeColor(r, 0, QColor(0, 0, 255));
    }
}

// ---- Load and store ----

void Frm5Tone::ShowFiveTone()
{
    // A nested Filling guard, so a reload from Text2_LostFocus also fills with grid events
    // ignored.
    Filling f(filling_);
    FiveToneSet &rec = doc();
    const FiveToneChoices c = ShowFiveToneSettings(rec);
    Text2->setText(qs(c.ownId));
    // Positions are indexed like Combo1, so entry 0 is unused.
    const int positions[12] = {0, c.standard, c.decodeResponse, c.period, c.setting4, c.setting5, c.setting6,
                               c.setting7, c.firstDelay, c.pauseTime, c.pauseCode, c.decodeTime};
    for (int i = 1; i <= 11; ++i)
        select(Combo1[i], positions[i]);
    // The standard's table, not its period: the stored period stays shown.
    ShowToneTable(Combo1[1]->currentText());
    Combo1[9]->setEnabled(c.pauseTimeEnabled());
    Check1->setChecked(c.sideTone);

    // Info code 1 is shown again on each reload. Combo6_Click first stores the code on show, if
    // any, so its edits are kept.
    select(Combo6, 0);
    Combo6_Click();

    // Rows are shown with the own ID in the box, which may differ from the stored one.
    for (int r = 1; r <= kEntries; ++r)
        showRow(r);

    for (int k = 0; k < 2; ++k) {
        // The two PTT-ID codes are document entries 1 and 2, shown in boxes 0 and 1.
        const PttIdChoices p = ShowPttIdCode(rec.PttId[k + 1]);
        Text4[k]->setText(qs(p.code));
        select(Combo4[k], p.standard);
        select(Combo5[k], p.period);
    }
}

void Frm5Tone::showRow(int row)
{
    const CallListTexts texts{GetLangOption(60073), GetLangOption(60084)};
    const CallRowCells cells = ShowCallEntry(doc().List[row], toStd(Text2->text()), texts);
    const std::string *values[5] = {&cells.mark, &cells.code, &cells.standard, &cells.period, &cells.name};
    for (int c = 1; c <= 5; ++c)
        MSHFlexGrid1->setTextMatrix(row, c, qs(*values[c - 1]));
}

void Frm5Tone::SaveFiveTone()
{
    FiveToneSet &rec = doc();
    FiveToneChoices c;
    c.ownId = toStd(Text2->text());
    c.standard = Combo1[1]->currentIndex();
    c.decodeResponse = Combo1[2]->currentIndex();
    c.period = Combo1[3]->currentIndex();
    c.setting4 = Combo1[4]->currentIndex();
    c.setting5 = Combo1[5]->currentIndex();
    c.setting6 = Combo1[6]->currentIndex();
    c.setting7 = Combo1[7]->currentIndex();
    c.firstDelay = Combo1[8]->currentIndex();
    c.pauseTime = Combo1[9]->currentIndex();
    c.pauseCode = Combo1[10]->currentIndex();
    c.decodeTime = Combo1[11]->currentIndex();
    c.sideTone = Check1->isChecked();
    // Lists that show nothing give position -1 here, and StoreFiveToneSettings receives it as is.
    StoreFiveToneSettings(rec, c);

    // PTT-ID codes are stored relative to the own ID taken from the box.
    for (int k = 0; k < 2; ++k)
        StorePttIdCode(rec.PttId[k + 1],
                       {toStd(Text4[k]->text()), Combo4[k]->currentIndex(), Combo5[k]->currentIndex()}, c.ownId);

    // Standard, period and name are read back from the grid texts. Codes are not read here: each
    // code was stored when its editor committed.
    for (int r = 1; r <= kEntries; ++r) {
        CallRowCells row;
        row.standard = toStd(MSHFlexGrid1->TextMatrix(r, kColStandard));
        row.period = toStd(MSHFlexGrid1->TextMatrix(r, kColPeriod));
        row.name = toStd(MSHFlexGrid1->TextMatrix(r, kColName));
        StoreCallEntry(rec.List[r], c.ownId, row);
    }
}

void Frm5Tone::ShowToneTable(const QString &name)
{
    const ToneTableLabels labels{GetLangOption(60085), GetLangOption(60086), GetLangOption(60087),
                                 GetLangOption(60088)};
    QString text = qs(ToneTableText(toStd(name), labels));
    // The table text comes with CR LF line ends and is shown with LF only.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

// ---- Settings ----

void Frm5Tone::Combo1_Click(int index)
{
    if (index == 1) {
        ShowToneTable(Combo1[1]->currentText());
        // Choosing a standard also sets its period: StandardPeriodMs gives 70, 100 or 40 ms, and
        // PeriodIndexOfMs turns that into a position in the period list.
        select(Combo1[3], PeriodIndexOfMs(StandardPeriodMs(Combo1[1]->currentIndex())));
    } else if (index == 10) {
        // Pause code position 0 turns the pause-time list off; any other code turns it on.
        Combo1[9]->setEnabled(Combo1[10]->currentIndex() != 0);
    }
}

void Frm5Tone::Combo4_Click(int index)
{
    // The PTT-ID period follows the chosen standard, and the tone table shows that standard.
    select(Combo5[index], PeriodIndexOfMs(StandardPeriodMs(Combo4[index]->currentIndex())));
    ShowToneTable(Combo4[index]->currentText());
}

// ---- Info codes ----

void Frm5Tone::Combo6_Click()
{
    // The shown info code is stored to its own number before the controls switch to the newly
    // chosen one.
    if (curInfoCode_ > 0)
        SaveInfoCode(curInfoCode_);
    // List position 0..7 becomes info code number 1..8.
    curInfoCode_ = Combo6->currentIndex() + 1;
    Frame3->setTitle(qs(GetLangText(3005)) + Combo6->currentText());
    ShowInfoCode();
}

InfoChoices Frm5Tone::shownInfo() const
{
    return {Combo7[0]->currentIndex(), Combo7[1]->currentIndex(), toStd(Text5->text()), toStd(Text7->text())};
}

void Frm5Tone::SaveInfoCode(int number)
{
    if (number >= 1 && number <= 8)
        StoreInfoCode(doc().Info[number], shownInfo());
}

void Frm5Tone::ShowInfoCode()
{
    // The function is selected before Combo7_Click rebuilds the response list, and the response is
    // selected after it, because the list's size depends on the function.
    const InfoChoices c = ::ShowInfoCode(doc().Info[Combo6->currentIndex() + 1]);
    select(Combo7[0], c.function);
    Combo7_Click();
    select(Combo7[1], c.response);
    Text5->setText(qs(c.code));
    Text7->setText(qs(c.name));
}

void Frm5Tone::Combo7_Click()
{
    const int function = Combo7[0]->currentIndex();
    // ResponseRuleFor gets the function and the current response, and gives the number of response
    // items, the position to select and whether the list is enabled.
    const ResponseRule rule = ResponseRuleFor(function, Combo7[1]->currentIndex());
    std::vector<std::string> items{GetLangOption(60057), GetLangOption(60058), GetLangOption(60059)};
    // The response list is cut to the first rule.items of the three texts.
    items.resize(static_cast<std::size_t>(rule.items));
    setItems(Combo7[1], items);
    select(Combo7[1], rule.position);
    Combo7[1]->setEnabled(rule.enabled);
    Text7->setEnabled(function != 0);
    // Function 0 takes no name, so the name box is cleared and disabled.
    if (function == 0)
        Text7->clear();
}

bool Frm5Tone::IsInfoKillStunWakenOK()
{
    // Checks the info codes as stored in the document, without the one on show.
    return infoCodesOk(doc().Info);
}

bool Frm5Tone::infoCodesOk(const VbArray<InfoCodeRec, 1, 8> &info)
{
    const InfoCheck check = CheckInfoCodes(info);
    // Each failed check shows its own message, so both can appear before false is returned.
    if (check.needsRevive)
        MsgBox(option(60300));
    if (check.codeClash)
        MsgBox(option(60301));
    return check.ok();
}

// ---- PTT-ID codes ----

void Frm5Tone::Text4_LostFocus(int index)
{
    // The own ID is taken from the box, so an own ID not yet stored still counts.
    Text4[index]->setText(qs(ToStoredToneCode(toStd(Text4[index]->text()), toStd(Text2->text()))));
}

// ---- Call list ----

CellEditor *Frm5Tone::openEditor() const
{
    // Returns the first open editor, checking code, standard, period and name in that order, or
    // null when none is open.
    for (CellEditor *e : {codeEditor_, standardEditor_, periodEditor_, nameEditor_})
        if (e && e->isOpen())
            return e;
    return nullptr;
}

void Frm5Tone::commitCodeEditor()
{
    if (codeEditor_->isOpen())
        codeEditor_->commit();
}

void Frm5Tone::MSHFlexGrid1_EnterCell()
{
    // Ignored during construction and while Show* fills the grid.
    if (!pageLoaded_ || filling_)
        return;
    FlexGrid *g = MSHFlexGrid1;
    const int row = g->Row();
    const int col = g->Col();
    CellEditor *open = openEditor();
    // Entering the cell an editor already sits on leaves it open with its pending text.
    if (open && open->row() == row && open->col() == col)
        return;
    // The code of a special-call row is not edited here.
    if (!g->TextMatrix(row, 1).isEmpty() && col == kColCode)
        return;
    if (open)
        open->commit();
    // Standard, period and name belong to a row with a code, or a PTT-ID mark.
    if (col >= kColStandard && g->TextMatrix(row, kColCode).isEmpty() && g->TextMatrix(row, 1) != "PTTID")
        return;
    CellEditor *editor = nullptr;
    switch (col) {
    case kColCode: editor = codeEditor_; break;
    case kColStandard: editor = standardEditor_; break;
    case kColPeriod: editor = periodEditor_; break;
    case kColName: editor = nameEditor_; break;
    default: return;
    }
    // A standard or period list opens without running its handlers, so Combo2_Click does not fire
    // while the editor opens.
    if (editor == standardEditor_ || editor == periodEditor_) {
        // An empty cell opens on the first item; opening sets no period.
        QSignalBlocker block(editor->comboBox());
        editor->open(row, col);
        if (g->TextMatrix(row, col).isEmpty())
            editor->comboBox()->setCurrentIndex(0);
        return;
    }
    editor->open(row, col);
}

void Frm5Tone::moveToCell(int row, int col)
{
    MSHFlexGrid1->setCurrent(row, col);
}

void Frm5Tone::storeCell(int row, int col, const QString &text)
{
    if (row < 1 || row > kEntries)
        return;
    ToneCodeRec &e = doc().List[row];
    QString shown = text;
    switch (col) {
    case kColCode:
        StoreCallCode(e, toStd(text), toStd(Text2->text()));
        // The cell shows the code as stored, trimmed, rather than as typed.
        shown = qs(e.Code.trimmedBytes());
        break;
    case kColStandard: {
        // The standard is stored by its position in the list; text not in the list stores position
        // 0.
        e.Standard = static_cast<Byte>(std::max(0, Combo2->findText(text)));
        if (MSHFlexGrid1->TextMatrix(row, kColPeriod).isEmpty())
            MSHFlexGrid1->setTextMatrix(row, kColPeriod, QStringLiteral("70"));
        e.Period = static_cast<Byte>(MSHFlexGrid1->TextMatrix(row, kColPeriod).toInt() / 10);
        break;
    }
    case kColPeriod:
        // For example, "100" stores 10 and "40" stores 4.
        e.Period = static_cast<Byte>(text.toInt() / 10);
        break;
    case kColName: {
        const std::string name = GetTrimStr(toStd(text));
        e.Name = name;
        shown = qs(name);
        break;
    }
    default:
        // Other columns store nothing and leave the grid as it was.
        return;
    }
    MSHFlexGrid1->setTextMatrix(row, col, shown);
}

void Frm5Tone::Combo2_Click()
{
    const int row = standardEditor_->row();
    // Runs only while the standard editor is open on an entry row.
    if (!standardEditor_->isOpen() || row < 1)
        return;
    ShowToneTable(Combo2->currentText());
    const int ms = StandardPeriodMs(Combo2->currentIndex());
    MSHFlexGrid1->setTextMatrix(row, kColPeriod, QString::number(ms));
    // The period follows the standard in the grid and in the entry at once; 100 ms stores 10.
    doc().List[row].Period = static_cast<Byte>(ms / 10);
}

void Frm5Tone::MSHFlexGrid1_DblClick()
{
    FlexGrid *g = MSHFlexGrid1;
    const int row = g->Row();
    // Only the code cell of a special-call row, one with a mark in column 1, can be reset.
    if (g->TextMatrix(row, 1).isEmpty() || g->Col() != kColCode)
        return;
    if (MsgBox(QStringLiteral("Reset Special Call of this channel,OK or Not?"), MsgButtons::OkCancel) !=
        MsgResult::Ok)
        return;
    ToneCodeRec &e = doc().List[row];
    e.CodeLen = 0;
    e.Code = "";
    e.InUse = 0;
    g->setTextMatrix(row, 1, QString());
    g->setTextMatrix(row, kColCode, QString());
    // With the mark gone, the row is a plain row, so entering the cell again opens the code editor
    // on it.
    MSHFlexGrid1_EnterCell();
}

// ---- Own ID ----

void Frm5Tone::Text2_Validate(bool &cancel)
{
    // Fewer than five digits keeps focus in the box with a message, so Text2_LostFocus is not
    // reached.
    if (Text2->text().size() < 5) {
        MsgBox(qs(GetLangMsg("900C")));
        cancel = true;
    }
}

void Frm5Tone::Text2_LostFocus()
{
    FiveToneSet &rec = doc();
    // The stored own ID without its padding, to compare with the box and rewrite codes from.
    const std::string previous = rec.OwnId.trimmedBytes();
    const std::string ownId = toStd(Text2->text());
    // Passing through the box without a change stores nothing.
    if (ownId == previous)
        return;
    // A pending code is stored first, under the previous own ID, so the rewrite below also covers
    // it.
    commitCodeEditor();
    // Codes carrying the previous own ID carry the new one, in stored form.
    for (int r = 1; r <= kEntries; ++r) {
        ToneCodeRec &e = rec.List[r];
        // Stored codes are padded with spaces to their field's size.
        e.Code.setBytes(RewriteOwnIdCode(e.Code.bytes(), previous, ownId), ' ');
    }
    for (int k = 0; k < 2; ++k)
        Text4[k]->setText(qs(RewriteOwnIdCode(toStd(Text4[k]->text()), previous, ownId)));
    rec.OwnId.setBytes(ownId, ' ');
    // Everything shown is stored under the new own ID and then redisplayed, so the rows show codes
    // carrying it.
    SaveFiveTone();
    ShowFiveTone();
}

// ---- Buttons ----

void Frm5Tone::specialCall(int mode)
{
    // The call-list mode stores a pending code before the dialog opens; the PTT-ID modes do not.
    if (mode == kSpecialToCallList)
        commitCodeEditor();
    // The mode goes in a global set before the modal dialog runs.
    gSpecialCallMode = mode;
    FrmSpecial dialog(this);
    dialog.exec();
}

void Frm5Tone::CommandToneSet_Click()
{
    Frm5ToneDefTS dialog(this);
    dialog.exec();
}

bool Frm5Tone::commitPending()
{
    if (CellEditor *open = openEditor())
        open->commit();
    // Always returns true.
    return true;
}

void Frm5Tone::CommandOK_Click()
{
    // The own ID must have exactly five characters, or OK shows a message and returns focus to the
    // box.
    if (Text2->text().size() != 5) {
        MsgBox(qs(GetLangMsg("900C")));
        Text2->setFocus();
        return;
    }
    // The info codes are checked with the one on show before anything is
    // stored: a refused OK leaves the document as it was.
    VbArray<InfoCodeRec, 1, 8> info = doc().Info;
    // The check works on a copy of the info codes with the shown one put in place.
    if (curInfoCode_ > 0)
        StoreInfoCode(info[curInfoCode_], shownInfo());
    if (!infoCodesOk(info))
        return;
    // After the check passes: pending cells, the shown settings and the info code on show are
    // stored, and then the dialog closes.
    commitPending();
    SaveFiveTone();
    if (curInfoCode_ > 0)
        SaveInfoCode(curInfoCode_);
    accept();
}

void Frm5Tone::announceIfChanged()
{
    // The snapshot is renewed after an announcement, so the next call announces only a later
    // change.
    if (!(doc() == opened_)) {
        opened_ = doc();
        AnnounceSettings(SettingsKind::FiveTone);
    }
}

void Frm5Tone::reject()
{
    // Cancel, Escape and the close box store nothing more: an open cell
    // editor is closed without its pending value.
    for (CellEditor *e : {codeEditor_, standardEditor_, periodEditor_, nameEditor_})
        e->setStore([](int, int, const QString &) {});
    QDialog::reject();
}
