#pragma once

// The MDC page: the document's MDC and BIIS settings on four tabs, the
// parameter and PTT ID grids, the decode ID list, the BIIS boxes and the
// PTT ID map. Grid cells are edited through floating editors, one per
// column; a cell is stored when another cell of its grid becomes current or
// by OK. The BIIS boxes are stored by OK only; Cancel drops what is open.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"

#include <QWidget>

#include <array>
#include <map>

class CellEditor;
class FlexGrid;
class FocusCommit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm_MDC : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit Frm_MDC(QWidget *parent = nullptr);
    ~Frm_MDC() override;

    // The open editors wait for OK: nothing is stored from outside.
    bool commitPending() override { return true; }

    // Controls under their form names, for tests.
    QTabWidget *SSTTab0 = nullptr;
    QGroupBox *FraMDC = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<FlexGrid *, 5> MSHFlexGrid{};   // grids 1..4
    QLineEdit *Text1 = nullptr;  // grid 1 ID
    QLineEdit *Text3 = nullptr;  // grid 3 ID
    QLineEdit *Text4 = nullptr;  // grid 3 name
    QLineEdit *Text5 = nullptr;  // own ID
    QLineEdit *Text6 = nullptr;  // group ID
    QLineEdit *Text7 = nullptr;  // sync header
    QComboBox *Combo15 = nullptr; // carrier time
    QComboBox *Combo16 = nullptr; // country code
    QCheckBox *Check1 = nullptr;  // side tone
    std::array<QLabel *, 5> Label1{};
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCANCEL = nullptr;

    // The editor widget of a grid column (a QLineEdit or QComboBox), or nullptr.
    QWidget *editorOf(int grid, int col) const;
    // The editor open in a grid, or nullptr.
    CellEditor *openEditor(int grid) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildGridEditors(int grid, QWidget *area);
    void placeControls();
    void InitMdcGrids();
    void ShowMdcLanguage();
    void FillMdcCombos();
    void ShowMdcData();
    void gridEnterCell(int grid);
    void storeCell(int grid, int row, int col, const QString &text);
    void SaveMdcBase();
    void CommandOK_Click();
    void closePage();
    void dropEditors();
    void reloadDocument();
    void fitColumnsToTexts(int grid);

    struct Editor {
        CellEditor *cell = nullptr;
        QWidget *widget = nullptr;
        bool chosen = false;     // a list item was chosen since it opened
    };
    std::map<std::pair<int, int>, Editor> editors_; // by (grid, column)
    FocusCommit *focus_ = nullptr;
    NoticeSubscription mSub;
    bool loaded_ = false;
    bool dropping_ = false;
    bool biisEdited_[3] = {false, false, false}; // own ID, group ID, sync header typed in
};
