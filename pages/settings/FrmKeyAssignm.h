#pragma once

// The key assignment page: the functions of PF1..PF3, pressed briefly and
// held, each stored the moment it is chosen.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class FrmKeyAssignm : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmKeyAssignm(QWidget *parent = nullptr);
    ~FrmKeyAssignm() override;

    // Every choice is stored at once: nothing is pending.
    bool commitPending() override { return true; }

    // Shows the stored codes (after the withheld-function check).
    void SetShowData();

    // The list of row r (0..5, top to bottom).
    QComboBox *rowList(int row) const;

    // Controls under their form names: Combo1[4] is the hidden list of all
    // sixteen functions.
    std::array<QComboBox *, 7> Combo1{};
    std::array<QLabel *, 6> Label1{};
    QPushButton *CommandClose = nullptr;
    QPushButton *CommandHelp = nullptr;

private:
    void buildControls();
    void InitKeyList();
    void Combo1_Click(int row);

    std::vector<std::string> mNames;
    NoticeSubscription mSub;
};
