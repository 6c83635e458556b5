#pragma once

// The optional features page: 43 lists and three texts of the options
// record, each stored the moment it is chosen or left.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"
#include "pages/settings/OptFeaturesRules.h"

#include <QWidget>

#include <array>

class FocusCommit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmOptFeatures : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmOptFeatures(QWidget *parent = nullptr);
    ~FrmOptFeatures() override;

    bool commitPending() override;

    // Controls under their form names.
    std::array<QComboBox *, OptRules::kListCount> Combo1{};
    std::array<QLineEdit *, OptRules::kTextCount> Text1{};
    std::array<QLabel *, OptRules::kLabelCount> Label1{};
    QGroupBox *FraVOX = nullptr;
    QGroupBox *FraAlone = nullptr;
    QGroupBox *FraGPS = nullptr;
    QGroupBox *FraTOT = nullptr;
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;

private:
    void buildControls();
    void layoutControls();
    void setCaptions();
    void fillLists();
    void showRecord();
    void showLists();
    void showEnabling();
    void Combo1_Click(int index);
    void Text1_LostFocus(int index);
    void Form_Load();

    FocusCommit *focus_ = nullptr;
    NoticeSubscription mSub;
    bool mLoading = false;
};
