#pragma once

// The channel list page: one zone's 64 channels, or the two VFOs, in the
// grid MSFlexGrid1, edited one cell at a time through floating editors.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"
#include "forms/EditCommandPage.h"

#include <QWidget>

#include <string>
#include <vector>

class CellEditor;
class FlexGrid;
class FocusCommit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmCommChInfo : public QWidget, public CommitPage, public EditCommandPage {
    Q_OBJECT
public:
    explicit frmCommChInfo(QWidget *parent = nullptr);
    ~frmCommChInfo() override;

    bool commitPending() override;

    // Display (whole page, one row). While open the page follows the
    // document's notices: a channel redraws its row, the zones the page.
    void ShowAllFredata();
    Q_INVOKABLE void SetGridData();
    void reShowGrid(int row);
    Q_INVOKABLE void ReShowChInfoByLanguage();
    Q_INVOKABLE void CREATENOCTC();

    // Editing and navigation.
    Q_INVOKABLE void EnterGridEdit();
    Q_INVOKABLE bool FlexConcludeRx();
    Q_INVOKABLE void GridNextLine();
    Q_INVOKABLE void GridNextCol(int column);
    // "C" copy, "X" cut, "D" delete, "V" paste.
    void SetCHEdit(const QString &command) override;

    // Controls under their form names, for the shell and tests.
    FlexGrid *MSFlexGrid1 = nullptr;
    QComboBox *Combo9 = nullptr;     // zone selector
    QLabel *Label2 = nullptr;
    QLabel *lbl = nullptr;
    QLineEdit *Text3 = nullptr;      // zone name
    QLineEdit *Text1 = nullptr;      // frequency
    QLineEdit *Text2 = nullptr;      // channel name
    QComboBox *Combo1 = nullptr;     // tone (Combo1(0))
    QComboBox *Combo2 = nullptr;     // power (Combo2(0))
    QComboBox *Combo3 = nullptr;     // spacing (Combo3(0))
    QComboBox *Combo4_0 = nullptr;   // scan add (Combo4(0))
    QComboBox *Combo4_1 = nullptr;   // PTT ID (Combo4(1))
    QComboBox *Combo5 = nullptr;     // optional signalling (Combo5(0))
    QComboBox *Combo6 = nullptr;     // group, hidden
    QComboBox *Combo7 = nullptr;     // DCS modes, hidden
    QComboBox *Combo8 = nullptr;     // reduced tone list, hidden
    QComboBox *Combo10 = nullptr;    // GMRS frequencies
    QLabel *Label1 = nullptr;
    QPushButton *CommandClose = nullptr;
    QPushButton *CommandHelp = nullptr;
    QPushButton *CommandCHInfoEdit = nullptr;
    QPushButton *CommandAreaFreqs = nullptr;

    // The editor open on a cell, or nullptr.
    CellEditor *openEditor() const;

signals:
    // The grid's current channel (gEditRow) changed: the channel edit
    // dialog reloads (channel changes reach it as notices).
    void gridChannelChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void onNotice(const DocNotice &notice);
    void buildControls();
    void InitShowGrid();
    int columnWidth(int col) const;
    void fitGridWidth();
    void ChangShowByLanguage();
    void Combo9_Click();
    void MSFlexGrid1_EnterCell();
    void MSFlexGrid1_DblClick();
    void MSFlexGrid1_KeyPress(int keyCode);
    void listClick(CellEditor *editor);
    void listEnter();
    void Text1_Enter();
    void Text3_LostFocus();
    void CommandCHInfoEdit_Click();
    void SaveShowGridData(bool refresh);
    void SetShowEditData();
    void store(int editor, int row, int col, const QString &text);
    void clearRow(int row);
    void writeRowLabels();
    void setPageCaption();
    CellEditor *editorFor(int editor) const;
    std::vector<std::string> toneItems() const;

    FocusCommit *focus_ = nullptr;
    std::vector<CellEditor *> editors_; // by ChannelGrid::Editor
    bool mClickArmed = false;
    bool mFirstActivate = false;
    bool refresh_ = true;
    bool unloaded_ = false;
    int mPrevEditRow = 0;
    int mPrevEditCol = 0;
    NoticeSubscription notices_; // while gCHPageOpen
};

// The page's global instance while it exists.
extern frmCommChInfo *gCHForm;
