#pragma once

// FrmSetLanguage: switches the program's texts between English and Chinese.
// Only the language state changes; the main window applies it when it is
// activated again.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class FrmSetLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmSetLanguage(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

private:
    void apply();
};
