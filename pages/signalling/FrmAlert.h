#pragma once

// The alert table page: the ten emergency-alert records of the document in
// the grid MSHFlexGrid1, edited through one drop-down list per column laid
// over the clicked cell. A choice is stored into the record when another
// cell is clicked or OK is pressed; Cancel drops the list still open.

#include "forms/CommitPage.h"

#include <QDialog>

#include <array>

class CellEditor;
class FlexGrid;
class QComboBox;
class QPushButton;

class FrmAlert : public QDialog, public CommitPage {
    Q_OBJECT
public:
    explicit FrmAlert(QWidget *parent = nullptr);
    ~FrmAlert() override;

    // Nothing waits: a list is stored by the next cell click or by OK.
    bool commitPending() override { return true; }

    // Controls under their form names, for tests.
    FlexGrid *MSHFlexGrid1 = nullptr;
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;
    // The list of a grid column (1..11).
    QComboBox *listOfColumn(int col) const;
    // The list open over a cell, or nullptr.
    QComboBox *openList() const;

public slots:
    void accept() override;
    void reject() override;

private:
    void buildControls();
    void InitAlertGrid();
    void InitAlertGridHead();
    void FillAlertCombos();
    void ShowAlertTable();
    void cellClicked();
    void SaveAlertTable();
    void storeChoice(int row, int col);
    void fitColumnsToTexts();
    void placeControls();

    std::array<QComboBox *, 12> lists_{};   // by grid column, 1..11
    std::array<CellEditor *, 12> editors_{};
    std::array<bool, 12> chosen_{};         // an item was chosen since the list opened
    bool loaded_ = false;
    bool dropping_ = false;
};
