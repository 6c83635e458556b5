#pragma once

// What core asks of the windows, done by the main window and its pages:
// message boxes through Messages, the title, the channel page and the
// language. Page hooks reach the open pages through invokable methods of
// these names (nothing happens while the page is not open):
//   frmCommChInfo:  ShowAllFredata(), ReShowGrid(int row)
//   FrmCHInfoEdit:  SetGridEditData(), Combo2ListIndex(int item) -> int

#include "forms/MessagesUi.h"

class frmMain;
class QWidget;

class ShellUi : public MessagesUi {
public:
    explicit ShellUi(frmMain *main) : main_(main) {}

    void showAllFredata() override;
    void reShowGrid(int row) override;
    void setGridEditData() override;
    int channelEditListIndex(int item) override;
    void setMainTitle(const std::string &title) override;
    void openChannelPage() override;
    void changeLanguage() override;

private:
    QWidget *page(const char *name) const;

    frmMain *main_;
};
