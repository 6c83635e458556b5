#pragma once

// The embedded message page: two lines of 32 characters, each stored when
// its box is left.

#include "core/document/DocNotices.h"
#include "forms/CommitPage.h"

#include <QWidget>

#include <array>

class FocusCommit;
class QLineEdit;
class QPushButton;

class FrmEmbMsg : public QWidget, public CommitPage {
    Q_OBJECT
public:
    explicit FrmEmbMsg(QWidget *parent = nullptr);
    ~FrmEmbMsg() override;

    bool commitPending() override;

    std::array<QLineEdit *, 2> Text1{};
    QPushButton *CommandClose = nullptr;
    QPushButton *CommandHelp = nullptr;

private:
    void SetEmbMsgCaptions();
    void ShowEmbMsg();
    void Text1_LostFocus(int index);

    FocusCommit *focus_ = nullptr;
    NoticeSubscription mSub;
};
