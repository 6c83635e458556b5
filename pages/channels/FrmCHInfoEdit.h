#pragma once

// The channel edit dialog: every setting of the channel selected in the
// channel list page. It follows the grid's row; each change is stored at
// once, field by field, through the channel field writer, and the dialog
// then shows the stored channel again.

#include "core/document/DocNotices.h"
#include "core/model/Records.h"
#include "forms/CommitPage.h"
#include "pages/channels/ChannelEditRules.h"

#include <QWidget>

#include <array>
#include <string>

class FocusCommit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCHInfoEdit : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmCHInfoEdit(QWidget *parent = nullptr);
    ~FrmCHInfoEdit() override;

    bool commitPending() override;

    // Shows a channel: the grid's row gEditRow (fromGrid), else the row
    // chosen in Combo1(0), which becomes gEditRow. Runs on every channel
    // or document notice and when the grid's current channel changes.
    void SetGridEditData(bool fromGrid = true);
    // Fills the decode and encode tone lists.
    void CREATENOCTC();

    // Controls under their form names, for the tests.
    QComboBox *Combo1 = nullptr;                           // Combo1(0): channel
    QLineEdit *Text1 = nullptr;                            // RX frequency
    QLineEdit *Text2 = nullptr;                            // TX frequency
    QLineEdit *Text3 = nullptr;                            // name
    QLineEdit *Text4 = nullptr;                            // scrambler Hz
    std::array<QComboBox *, 2> Combo10{};                  // GMRS RX, TX
    std::array<QComboBox *, ChannelEdit::kListCount> Combo2{}; // 13 unused
    std::array<QComboBox *, ChannelEdit::kCodeListCount> Combo4{};
    std::array<QCheckBox *, ChannelEdit::kCheckCount> Check1{};
    QLabel *Label1 = nullptr;
    std::array<QLabel *, 20> Label2{};                     // hidden ones stay null
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *CommandClose = nullptr;
    QPushButton *CommandHelp = nullptr;

    const FreDataRecord &shownChannel() const { return mChannel; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void InitEditLists();
    void SetEditCaptions();
    void showView(const ChannelEdit::EditView &view);
    void fillSquelchList(const std::vector<int> &modes);
    int row() const;
    void store(int fieldId, const std::string &value);
    void store(int fieldId, int value);

    void Check1_Click(int index);
    void Combo1_Click();
    void Combo2_Click(int index);
    void Combo4_Click(int index);
    void Combo10_Click(int index);
    void OptSignal_Click();
    void Tone_Validate(int index, bool &cancel);
    void Text_Validate(QLineEdit *box, int fieldId);
    void Text2_GotFocus();
    void Text2_Validate();
    void unload();

    FocusCommit *focus_ = nullptr;
    NoticeSubscription mSub;
    FreDataRecord mChannel;
    bool mEditEnabled = false;
    bool mFilling = false;
    bool unloaded_ = false;
    int reloads_ = 0;
    std::vector<int> mSquelchModes;
    std::array<std::string, 2> mShownTone; // the tone texts the last reload put in the boxes
    std::string mShownTx;
};

// The dialog's instance while it exists.
extern FrmCHInfoEdit *gCHEditForm;
