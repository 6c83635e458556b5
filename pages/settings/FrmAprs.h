#pragma once

// The APRS page: callsigns, SSIDs, two timings and the first path entry,
// edited on a copy of the record that OK stores and Cancel drops.

#include "core/model/Records.h"
#include "forms/CommitPage.h"

#include <QWidget>

#include <array>

class CellEditor;
class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmAprs : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmAprs(QWidget *parent = nullptr);
    ~FrmAprs() override;

    // The page stores on OK only.
    bool commitPending() override { return true; }

    QLineEdit *Text1 = nullptr; // own callsign
    QLineEdit *Text2 = nullptr; // destination callsign
    QComboBox *Combo1 = nullptr; // own SSID
    QComboBox *Combo2 = nullptr; // destination SSID
    QComboBox *Combo3 = nullptr; // pre-carrier time
    QComboBox *Combo4 = nullptr; // delay after sending
    FlexGrid *MSHFlexGrid1 = nullptr;
    QLineEdit *Text3 = nullptr;  // path call editor
    QComboBox *Combo5 = nullptr; // path SSID editor
    std::array<QLabel *, 6> lblID{};
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCANCEL = nullptr;

    // The copy being edited.
    const AprsInfo &copy() const { return mAprs; }

private:
    void buildControls();
    void InitAprsGrid();
    void SetAprsCaptions();
    void FillAprsCombos();
    void ShowAprsData();
    void MSHFlexGrid1_EnterCell();
    void SaveAprsData();
    void CommandOK_Click();

    AprsInfo mAprs;
    CellEditor *mCallEditor = nullptr;
    CellEditor *mSsidEditor = nullptr;
    bool mLoaded = false;
};
