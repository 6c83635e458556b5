#pragma once

// The 2-tone page: decode sequence and tones, decode option, encode
// settings, side tone and the 16-entry 2-tone list. A modal dialog: the
// settings are stored on OK, a decode tone when its box is left and a list
// entry when its cell editor is left.

#include "pages/signalling/TwoToneRules.h"

#include <QDialog>

#include <array>

class CellEditor;
class FlexGrid;
class FocusCommit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm2Tone : public QDialog {
    Q_OBJECT
public:
    explicit Frm2Tone(QWidget *parent = nullptr);

    // Controls under their form names, for tests.
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *MSHFlexGrid1 = nullptr;
    QLineEdit *Text1 = nullptr;                    // tone editor of the list
    QLineEdit *Text3 = nullptr;                    // name editor of the list
    std::array<QComboBox *, 5> Combo1{};           // encode settings
    std::array<QLabel *, 5> Label1{};
    QCheckBox *Check1 = nullptr;
    std::array<QComboBox *, 2> Combo2{};           // sequence, decode option
    std::array<QLabel *, 2> Label2{};
    std::array<QLineEdit *, TwoToneRules::kToneCount> Text2{}; // decode tones A..D
    std::array<QLabel *, TwoToneRules::kToneCount> Label3{};
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;

    CellEditor *toneEditor() const { return toneEditor_; }
    CellEditor *nameEditor() const { return nameEditor_; }

private:
    void buildControls();
    void buildEncodeTab(QWidget *tab);
    void buildDecodeTab(QWidget *tab);
    void setCaptions();
    void FillTwoToneLists();
    void InitToneGrid();
    void ShowTwoToneData();
    void showRow(int row, const TwoToneRules::RowTexts &texts);
    void enableToneBoxes(const std::array<bool, TwoToneRules::kToneCount> &boxes);
    void CommandOK_Click();
    void Text2_LostFocus(int index);
    void EnterCell();
    void StoreCell(int row, int col, const QString &text);
    void Text1_Enter();
    void Text3_Enter();
    void Scroll();
    CellEditor *editorOf(int col) const;

    FocusCommit *focus_ = nullptr;
    CellEditor *toneEditor_ = nullptr;
    CellEditor *nameEditor_ = nullptr;
    bool pageLoaded_ = false;
};
