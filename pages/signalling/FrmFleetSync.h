#pragma once

// The FleetSync page: own fleet and ID, baud rate, data TX modulation delay,
// message mode timer, PTT ID side tone, and a list of up to eight fleet and
// ID pairs. A child window of the main window; every change is stored at once.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"
#include "pages/signalling/FleetSyncRules.h"

#include <QWidget>

#include <array>

class CellEditor;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class FrmFleetSync : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmFleetSync(QWidget *parent = nullptr);
    ~FrmFleetSync() override;

    bool commitPending() override;

    // Controls under their form names, for tests.
    QTabWidget *SSTab1 = nullptr;
    std::array<QLabel *, 5> Label1{};
    std::array<QComboBox *, 5> Combo1{};
    QCheckBox *Check1 = nullptr;
    FlexGrid *MSFlexGrid1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *CommandClose = nullptr;
    QPushButton *CommandHelp = nullptr;

    CellEditor *cellEditor() const { return editor_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void FillFleetLists();
    void SetFleetCaptions();
    void ShowFleetData();
    void showGrid();
    void OwnFleet_Click();
    void OwnId_Click();
    void Setting_Click(int index);
    void Check1_Click();
    void EnterCell();
    void SaveFleetGridEdit(int row, int col, const QString &text);

    CellEditor *editor_ = nullptr;
    FleetSyncRules::Grid grid_{};
    NoticeSubscription mSub;
};
