#pragma once

// The satellite page: the document's fixed positions and beacon settings
// on "Base Data", the satellite table (filled from a CSV file, edited in a
// grid, exported) on "GPS Satelite Data", and the write of both to the
// radio's satellite area.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"
#include "pages/satellite/TleFetch.h"
#include "pages/satellite/TleImport.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class CellEditor;
class FlexGrid;
class FocusCommit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

class Frm_Satellite : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit Frm_Satellite(QWidget *parent = nullptr);
    ~Frm_Satellite() override;

    bool commitPending() override;

    // Shows the document's positions in the Base Data controls.
    Q_INVOKABLE void showData1();
    // Fills grid rows 1..200 from gSatList.
    Q_INVOKABLE void ShowSatGrid();
    Q_INVOKABLE void SetProgressValue(int value);

    bool gridReady() const { return mGridReady; }
    // True while a write or a download runs: the buttons are off and the
    // page cannot be closed.
    bool busy() const { return mBusy; }
    // Limits of the downloads (tests on a loaded machine widen them).
    void setFetchLimits(const FetchLimits &limits, int serviceCheckMs)
    {
        mFetchLimits = limits;
        mServiceCheckMs = serviceCheckMs;
    }
    // The editor open on a cell, or nullptr.
    CellEditor *openEditor() const;

    // Controls under their form names, for tests.
    QTabWidget *SSTab1 = nullptr;
    QLabel *lblHowTo = nullptr;
    // Base Data.
    std::array<QLabel *, 3> Label3{};
    std::array<QComboBox *, 3> ComboBox1{}; // beacon position, interval, power
    QTabWidget *SSTTab0 = nullptr;          // Fix 1 .. Fix 8
    std::array<QLineEdit *, 8> latBox{};
    std::array<QLineEdit *, 8> lonBox{};
    std::array<QComboBox *, 8> nsList{};
    std::array<QComboBox *, 8> ewList{};
    std::array<QLabel *, 8> latLabel{};
    std::array<QLabel *, 8> lonLabel{};
    std::array<QLabel *, 8> nsLabel{};
    std::array<QLabel *, 8> ewLabel{};
    QPushButton *cmdSaveData = nullptr;
    // GPS Satelite Data.
    QCheckBox *chkWriteALL = nullptr;
    FlexGrid *MSHFlexGrid1 = nullptr;
    QLabel *lblSatelilteHttp = nullptr;
    QComboBox *Combo5 = nullptr; // orbital element source
    QLabel *lblOther = nullptr;
    QLineEdit *Text2 = nullptr;  // the operator's own source address
    QPushButton *Command1 = nullptr;
    QPushButton *cmdHttpUpdate = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cmdSaveTable = nullptr;
    QPushButton *cmdLoadTable = nullptr;
    QPushButton *cmdWriteData = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    // In-cell editors.
    QComboBox *Combo1 = nullptr; // Write
    QComboBox *Combo2 = nullptr; // tone type
    QComboBox *Combo3 = nullptr; // CTCSS
    QComboBox *Combo4 = nullptr; // DCS
    QLineEdit *Text1 = nullptr;  // frequency

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildBaseTab(QWidget *tab);
    void buildFixTab(QWidget *tab, int fix);
    void buildSatTab(QWidget *tab);
    void buildEditors();
    void showLanguage();
    void initGrid();
    void restoreSource();
    void ComboBox1_Change(QComboBox *list);
    void applyFixTabs(bool beaconChanged);
    void cmdSaveData_Click();
    void chkWriteALL_Click();
    void Combo5_Click();
    void cmdLoadTable_Click();
    void cmdSaveTable_Click();
    void cmdWriteData_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdHttpUpdate_Click();
    std::optional<std::vector<TleSet>> fetchSets(IssMatch &iss);
    std::optional<std::vector<TleSet>> downloadSets(IssMatch &iss);
    void MSHFlexGrid1_EnterCell();
    void SaveGridEdit(int row, int col);
    void storeEditor(int row, int col);
    void setCell(int row, int col, const std::string &text);
    void setBusy(bool on);
    void closePage();
    CellEditor *editorFor(int col) const;

    FocusCommit *focus_ = nullptr;
    std::vector<CellEditor *> editors_;
    NoticeSubscription mSub;
    bool mGridReady = false;
    bool mBusy = false;
    FetchLimits mFetchLimits;
    int mServiceCheckMs = 500;
    int mEditRow = 0;
    int mEditCol = 0;
};
