/*
 * Connects the main window's radio menu commands to the transfer controller, and answers the
 * controller's requests back through frmMain. The three transfer commands go straight to
 * controller_, and setting the port runs a modal dialog. The host callbacks close, commit, reopen
 * or ask to save the pages of the main window's MDI area.
 */
#include "shell/TransferCommands.h"

#include "forms/CommitPage.h"
#include "shell/MainWindow.h"
#include "shell/PageRegistry.h"
#include "shell/transfer/FrmComSet.h"

#include <QMdiArea>

TransferCommands::TransferCommands(frmMain *main) : main_(main), controller_(this) {}

void TransferCommands::readFromRadio(QWidget *)
{
    controller_.readFromRadio();
}

void TransferCommands::writeToRadio(QWidget *)
{
    controller_.writeToRadio();
}

void TransferCommands::readRadioInfo(QWidget *)
{
    controller_.readRadioInfo();
}

void TransferCommands::setPort(QWidget *mainWindow)
{
    FrmComSet dlg(mainWindow);
    dlg.exec();
}

QWidget *TransferCommands::hostWindow()
{
    return main_;
}

void TransferCommands::closeAllPages()
{
    main_->CloseCurAllWindows();
}

bool TransferCommands::commitPendingEdits()
{
    return CommitAllPages(main_->mdiArea());
}

// The language texts are refreshed before the channel page opens; documentKept skips that step.
void TransferCommands::documentReplaced()
{
    main_->Change_Language();
    main_->openPage(QString::fromLatin1(PageName::ChannelInfo), false);
    main_->mdiArea()->cascadeSubWindows();
}

bool TransferCommands::keepOrSaveDocument()
{
    return main_->askSaveModified();
}

void TransferCommands::documentKept()
{
    main_->openPage(QString::fromLatin1(PageName::ChannelInfo), false);
    main_->mdiArea()->cascadeSubWindows();
}
