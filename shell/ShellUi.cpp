/*
 * Forwards core's requests to the main window: the title, the channel page opened as a non-modal
 * child, and the language change.
 */
#include "shell/ShellUi.h"

#include "shell/MainWindow.h"
#include "shell/PageRegistry.h"

void ShellUi::setMainTitle(const std::string &title)
{
    main_->setWindowTitle(QString::fromStdString(title));
}

void ShellUi::openChannelPage()
{
    main_->openPage(QString::fromLatin1(PageName::ChannelInfo), false);
}

void ShellUi::changeLanguage()
{
    main_->Change_Language();
}
