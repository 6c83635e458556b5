#pragma once

// The user-defined tone set: one frequency for each of the tones "0" to "F",
// kept within 288.5 to 3106.0 Hz, stored on OK into the program-wide
// gUserToneSet (the trailing block of gFiveToneExtra), never into the
// document.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Frm5ToneDefTS : public QDialog {
    Q_OBJECT
public:
    explicit Frm5ToneDefTS(QWidget *parent = nullptr);

    std::array<QLineEdit *, 16> Text1{};
    std::array<QLabel *, 16> Label1{};
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCancel = nullptr;

private:
    void buildControls();
    void ShowUserToneSet();
    void Text1_LostFocus(int index);
    void CommandOK_Click();
};
