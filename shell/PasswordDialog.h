#pragma once

// frm_NewPasswrod: the programming password (up to four characters). No
// command of the main window shows it (its menu item is hidden) and nothing
// uses what it stores.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog's state.
extern QString gProPassWord;  // the stored password, empty for the run
extern QString gNewPassWord;  // the text typed last
extern bool gPassWordOK;      // true after OK, false after Cancel
extern bool gPassWordShown;

class frm_NewPasswrod : public QDialog {
    Q_OBJECT
public:
    explicit frm_NewPasswrod(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;
};
