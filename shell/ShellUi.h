#pragma once

// What core asks of the windows, done by the main window: message boxes
// through Messages, the title, the channel page and the language. Pages
// follow the document through its change notices, not through here.

#include "forms/MessagesUi.h"

class frmMain;

class ShellUi : public MessagesUi {
public:
    explicit ShellUi(frmMain *main) : main_(main) {}

    void setMainTitle(const std::string &title) override;
    void openChannelPage() override;
    void changeLanguage() override;

private:
    frmMain *main_;
};
