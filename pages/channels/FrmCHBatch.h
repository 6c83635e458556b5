#pragma once

// The batch channel setup dialog (modal): a range of channels, the fields
// to write (kept in BatchFun.ini) and their start values and steps; Apply
// writes them over the range.

#include "pages/channels/BatchRules.h"

#include <QDialog>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmCHBatch : public QDialog {
    Q_OBJECT
public:
    explicit FrmCHBatch(QWidget *parent = nullptr);

    Q_INVOKABLE void InitShowList();
    Q_INVOKABLE void ChangShowByLanguage();
    Q_INVOKABLE void ShowBatchFun();
    Q_INVOKABLE void SetShowData();

    // Controls under their form names, for the tests (hidden ones stay null).
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QRadioButton *, 2> Option1{};  // all channels / from-to
    std::array<QLineEdit *, 2> Text1{};       // first and last channel
    QCheckBox *Check4 = nullptr;              // clear outside the range
    QPushButton *CommandFun = nullptr;
    QPushButton *CommandApply = nullptr;
    QPushButton *CommandClose = nullptr;
    QFrame *Frame1 = nullptr;                 // values
    QFrame *Frame2 = nullptr;                 // field flags
    std::array<QLabel *, 15> Label3{};
    std::array<QLabel *, 10> Label4{};
    std::array<QLineEdit *, 10> Text2{};      // 0..9 (2 is never shown: not built)
    std::array<QComboBox *, 14> Combo1{};
    std::array<QCheckBox *, 5> Check1{};
    std::array<QCheckBox *, Batch::kFlagCount> Check2{};
    std::array<QCheckBox *, 3> Check3{};
    std::array<QRadioButton *, 2> Option2{};  // RX up / down
    std::array<QRadioButton *, 3> Option3{};  // TX default / (offset, not built) / own start
    std::array<QRadioButton *, 2> Option5{};  // TX up / down
    std::array<QRadioButton *, 2> Option6{};  // fixed / numbered name
    std::array<QRadioButton *, 2> Option7{};  // name number up / down
    QPushButton *CommandSelAll = nullptr;
    QPushButton *CommandSelNone = nullptr;

    // The inputs of the value page as Apply reads them.
    Batch::BatchInput input() const;

private:
    void buildControls();
    void buildValuePage();
    void buildFlagPage();
    void showFlagInputs(int flag);
    void setCheck2(int index, bool on);

    void Check1_Click(int index);
    void Check2_Click(int index);
    void Check3_Click(int index);
    void Combo1_Click(int index);
    void CommandApply_Click();
    void CommandFun_Click();
    void selectAll(bool on);
    void Option1_Click();
    void Option3_Click();
    void Option6_Click();
    void Text1_Change(int index);
    void Text2_Change(int index);
    void Text2_LostFocus(int index);

    int mShowFun = 0;
    std::array<std::vector<QWidget *>, Batch::kFlagCount> flagInputs_;
};
