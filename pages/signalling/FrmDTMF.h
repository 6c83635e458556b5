#pragma once

// The DTMF page: the 16 autodial memories, the PTT-ID, kill and stun codes,
// the own ID with its separator and group code, and the timings. A modal
// dialog that repairs out-of-range values when it opens and stores the whole
// record on OK.

#include "pages/signalling/DtmfRules.h"

#include <QDialog>

#include <array>

class FocusCommit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMF : public QDialog {
    Q_OBJECT
public:
    explicit FrmDTMF(QWidget *parent = nullptr);

    // Controls under their form names, for tests.
    QGroupBox *Frame1 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QLabel *, DtmfRules::kCodeBoxCount> Label1{};
    std::array<QLineEdit *, DtmfRules::kCodeBoxCount> Text2{}; // M1..M16, BOT, EOT, kill, stun
    QLineEdit *Text3 = nullptr;                                 // own ID
    std::array<QLabel *, 13> Label3{};
    std::array<QComboBox *, 13> Combo1{};                       // Combo1(4) is not used
    QCheckBox *Check1 = nullptr;
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;

private:
    void buildControls();
    void FillDtmfLists();
    void ShowDtmfData();
    void SaveDtmfData();
    void CommandOK_Click();
    void Separator_Click();
    void Text3_LostFocus();
    DtmfRules::Shown shownNow() const;
    std::array<std::string, DtmfRules::kCodeBoxCount> codeTexts() const;
    void setCodeTexts(const std::array<std::string, DtmfRules::kCodeBoxCount> &codes);

    FocusCommit *focus_ = nullptr;
};
