#pragma once

// The main window's radio commands done by the transfer controller, and
// what a transfer needs from the main window.

#include "shell/RadioCommands.h"
// TransferController keeps QPointers to these windows.
#include "shell/transfer/FrmEMG.h"
#include "shell/transfer/FrmProgress.h"
#include "shell/transfer/TransferController.h"
#include "shell/transfer/TransferHost.h"

class frmMain;

class TransferCommands : public RadioCommands, public TransferHost {
public:
    explicit TransferCommands(frmMain *main);

    void readFromRadio(QWidget *mainWindow) override;
    void writeToRadio(QWidget *mainWindow) override;
    void readRadioInfo(QWidget *mainWindow) override;
    void setPort(QWidget *mainWindow) override;

    QWidget *hostWindow() override;
    void closeAllPages() override;
    bool commitPendingEdits() override;
    void documentReplaced() override;
    bool keepOrSaveDocument() override;
    void documentKept() override;

    TransferController &controller() { return controller_; }

private:
    frmMain *main_;
    TransferController controller_;
};
