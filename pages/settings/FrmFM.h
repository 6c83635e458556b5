#pragma once

// The FM broadcast page: the "VFO" entry and 16 memories in a grid, each
// cell stored when its editor is committed (another cell, OK, Cancel or
// closing the page).

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"

#include <QWidget>

class CellEditor;
class FlexGrid;
class QLineEdit;
class QPushButton;

class FrmFM : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmFM(QWidget *parent = nullptr);
    ~FrmFM() override;

    bool commitPending() override;

    FlexGrid *MSHFlexGrid1 = nullptr;
    QLineEdit *Text1 = nullptr; // the floating frequency editor
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCANCEL = nullptr;
    CellEditor *editor() const { return mEditor; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void InitFMGrid();
    void SetFMCaptions();
    void ShowFMData();
    void MSHFlexGrid1_EnterCell();
    void SaveFMGridEdit(int row, const QString &text);

    CellEditor *mEditor = nullptr;
    NoticeSubscription mSub;
    bool mLoaded = false;
};
