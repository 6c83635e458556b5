#pragma once

// FrmModelInfo: chooses the model and the band mode (area code). A change
// replaces the document by a new one for the chosen band mode.

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class FrmModelInfo : public QDialog {
    Q_OBJECT
public:
    // loadNewDoc is the main window's LoadNewDoc; askSave, when given, is
    // asked before a change replaces the document (false stops the change).
    FrmModelInfo(QWidget *parent, std::function<void()> loadNewDoc, std::function<bool()> askSave = {});

    QLabel *Label1_0 = nullptr;
    QLabel *Label1_1 = nullptr;
    QComboBox *Combo1 = nullptr; // model
    QComboBox *Combo2 = nullptr; // band modes shown
    QComboBox *Combo3 = nullptr; // hidden: the chosen band mode
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

private:
    void ok();

    std::function<void()> loadNewDoc_;
    std::function<bool()> askSave_;
};
