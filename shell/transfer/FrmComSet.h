#pragma once

// The serial port dialog: lists the system's serial devices with their
// description (looked at every second) and also takes a typed device path.
// The list changes only when the devices do; the path in the box, its
// cursor and selection are never touched by that. OK stores the choice in
// gComPort and in mysetup.ini ("comPort").

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

struct SerialPortEntry {
    QString path;        // /dev/ttyUSB0
    QString description; // as the system names the device
};

// The serial devices the system knows (QSerialPortInfo).
QList<SerialPortEntry> SystemSerialPorts();

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    using PortLister = std::function<QList<SerialPortEntry>()>;

    explicit FrmComSet(QWidget *parent = nullptr, PortLister lister = SystemSerialPorts,
                       int refreshMs = 1000);

    QComboBox *portBox() const { return Combo1; }
    QPushButton *okButton() const { return CommandOK; }
    QPushButton *cancelButton() const { return CommandCancel; }
    // The device the dialog would store now ("" for none).
    QString chosenPath() const;

    // Fills the list again when the devices changed, keeping the text.
    void refresh();

private:
    void fill(const QList<SerialPortEntry> &ports);
    void onOk();

    PortLister lister_;
    QStringList listed_; // paths of the last fill
    QList<SerialPortEntry> shown_; // the devices of the last fill
    QLabel *Label1;
    QComboBox *Combo1;
    QPushButton *CommandOK;
    QPushButton *CommandCancel;
    QTimer *ReShowComPortTimer;
};
