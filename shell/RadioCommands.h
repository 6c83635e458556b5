#pragma once

// The radio commands of the main window (Read, Write, radio information,
// port set-up). Until an implementation is installed they stay present and
// disabled.

class QWidget;

class RadioCommands {
public:
    virtual ~RadioCommands() = default;
    virtual void readFromRadio(QWidget *mainWindow) = 0;   // mnuReadFromRadio
    virtual void writeToRadio(QWidget *mainWindow) = 0;    // mnuWriteToRadio
    virtual void readRadioInfo(QWidget *mainWindow) = 0;   // tree node N9, mnuEMG, mnuRadioInfo
    virtual void setPort(QWidget *mainWindow) = 0;         // mnuComm: the port dialog
};

// The installed implementation, or nullptr. The main window re-reads it
// through frmMain::refreshCommands().
RadioCommands *InstalledRadioCommands();
void InstallRadioCommands(RadioCommands *commands);
