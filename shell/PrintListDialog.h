#pragma once

// FrmPrintList: the sections to print. Printing produces nothing, so OK
// with a section ticked leaves the dialog open, as the program always did;
// no command of the main window shows it (its menu item is hidden).

#include <QDialog>

class QCheckBox;
class QPushButton;

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintList(QWidget *parent = nullptr);

    QCheckBox *Check1[7] = {};
    QPushButton *CommandSelAll = nullptr;
    QPushButton *CommandClrAll = nullptr;
    QPushButton *CommandSet = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    // The ticks recorded by the last OK.
    bool printFlags[7] = {};

private:
    void ok();
};
