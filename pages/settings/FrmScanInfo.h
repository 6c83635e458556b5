#pragma once

// The scan page: the scan limits and the scan list settings, each stored
// the moment it is chosen or its box is left.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"
#include "pages/settings/ScanRules.h"

#include <QWidget>

#include <array>

class FocusCommit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmScanInfo : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmScanInfo(QWidget *parent = nullptr);
    ~FrmScanInfo() override;

    bool commitPending() override;

    // Controls under their form names (lists without a field stay empty and
    // hidden).
    std::array<QComboBox *, ScanRules::kListSlots> Combo1{};
    std::array<QLabel *, ScanRules::kListSlots> Label1{};
    std::array<QLabel *, 2> Label2{};
    QLineEdit *Text1 = nullptr; // upper limit
    QLineEdit *Text2 = nullptr; // lower limit
    QPushButton *CommandClose = nullptr;
    QPushButton *CommandHelp = nullptr;

private:
    void buildControls();
    void InitScanList();
    void SetScanCaptions();
    void ShowScanData();
    void Combo1_Click(int index);
    void storeLimit(QLineEdit *box);

    FocusCommit *focus_ = nullptr;
    NoticeSubscription mSub;
};
