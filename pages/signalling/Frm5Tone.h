#pragma once

// The 5-tone page: own ID, tone standard and the general settings, the
// 100-entry call list edited in place, the two PTT-ID codes, the eight info
// codes and the tone table of the standard picked last. Modal; stores on OK,
// and also when a call-list cell editor or the own-ID box is left.

#include "core/model/Records.h"
#include "forms/CommitPage.h"
#include "pages/signalling/FiveToneRules.h"

#include <QDialog>

#include <array>
#include <string>

class CellEditor;
class FlexGrid;
class FocusCommit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm5Tone : public QDialog, public CommitPage {
    Q_OBJECT
public:
    explicit Frm5Tone(QWidget *parent = nullptr);
    ~Frm5Tone() override;

    bool commitPending() override;

    // Public operations of the page.
    void SaveInfoCode(int number);
    void ShowInfoCode();
    bool IsInfoKillStunWakenOK();

    // The open call-list editor, or nullptr.
    CellEditor *openEditor() const;
    // Commits the open code editor (before a special call writes a row).
    void commitCodeEditor();

    // Controls under their form names, for the special-call dialog and tests.
    QLineEdit *Text2 = nullptr;                  // own ID
    std::array<QComboBox *, 12> Combo1{};        // 1..11: standard and settings
    std::array<QLabel *, 12> Label1{};           // 0 own ID, 1..11 the settings
    QCheckBox *Check1 = nullptr;                 // side tone
    QGroupBox *Frame2 = nullptr;                 // info-code area
    QLabel *Label3 = nullptr;
    QComboBox *Combo6 = nullptr;                 // info-code number
    QGroupBox *Frame3 = nullptr;                 // the chosen info code
    std::array<QComboBox *, 2> Combo7{};         // function, response
    std::array<QLabel *, 4> Label4{};
    QLineEdit *Text5 = nullptr;                  // info code
    QLineEdit *Text7 = nullptr;                  // info name
    FlexGrid *MSHFlexGrid1 = nullptr;            // call list
    QLineEdit *Text3 = nullptr;                  // code editor
    QComboBox *Combo2 = nullptr;                 // standard editor
    QComboBox *Combo3 = nullptr;                 // period editor
    QLineEdit *Text6 = nullptr;                  // name editor
    std::array<QGroupBox *, 2> Frame1{};         // PTT-ID begin, end
    std::array<QLabel *, 2> Label2{};
    std::array<QLineEdit *, 2> Text4{};          // PTT-ID codes
    std::array<QComboBox *, 2> Combo4{};         // PTT-ID standards
    std::array<QComboBox *, 2> Combo5{};         // PTT-ID periods
    QPushButton *Command1 = nullptr;             // special call for the call list
    QPushButton *Command2 = nullptr;             // special call for PTT-ID begin
    QPushButton *Command3 = nullptr;             // special call for PTT-ID end
    QPushButton *CommandToneSet = nullptr;       // the user-defined tone set
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCANCEL = nullptr;
    QPlainTextEdit *Text1 = nullptr;             // tone table

public slots:
    void reject() override;

private:
    void buildControls();
    void setCaptions();
    void alignLabels();
    void fillLists();
    void InitCallGrid();
    void ShowFiveTone();
    void SaveFiveTone();
    void showRow(int row);
    void ShowToneTable(const QString &name);

    void Combo1_Click(int index);
    void Combo2_Click();
    void Combo4_Click(int index);
    void Combo6_Click();
    void Combo7_Click();
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_DblClick();
    void moveToCell(int row, int col);
    void storeCell(int row, int col, const QString &text);
    void Text2_Validate(bool &cancel);
    void Text2_LostFocus();
    void Text4_LostFocus(int index);
    void specialCall(int mode);
    void CommandOK_Click();
    void CommandToneSet_Click();
    void announceIfChanged();
    InfoChoices shownInfo() const;
    bool infoCodesOk(const VbArray<InfoCodeRec, 1, 8> &info);

    FocusCommit *focus_ = nullptr;
    CellEditor *codeEditor_ = nullptr;
    CellEditor *standardEditor_ = nullptr;
    CellEditor *periodEditor_ = nullptr;
    CellEditor *nameEditor_ = nullptr;
    bool filling_ = false;
    bool pageLoaded_ = false;
    int curInfoCode_ = 0;
    FiveToneSet opened_; // the record as the page opened it
};
