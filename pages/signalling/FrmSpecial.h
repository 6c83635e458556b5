#pragma once

// The special-call dialog over the 5-tone page: builds a text call, an ANI
// call or the PTT-ID mark and puts it into a call-list entry (mode 0) or
// into the page's PTT-ID begin or end code box (modes 1 and 2), as
// gSpecialCallMode says.

#include <QDialog>

#include <array>

class Frm5Tone;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSpecial : public QDialog {
    Q_OBJECT
public:
    explicit FrmSpecial(Frm5Tone *page);

    // Controls under their form names, for tests.
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 2> Label1{};
    std::array<QComboBox *, 2> Combo1{}; // call-list row, type
    QPushButton *CommandOK = nullptr;
    QPushButton *CommandCANCEL = nullptr;
    QGroupBox *Frame2 = nullptr;         // text call
    std::array<QLabel *, 2> Label2{};
    std::array<QLineEdit *, 2> Text1{};  // call tones: text call, ANI
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;          // text
    QGroupBox *Frame4 = nullptr;         // ANI call
    QLabel *Label5 = nullptr;
    QComboBox *Combo3 = nullptr;         // function tone

private:
    void buildControls();
    void ResetTypeFrames();
    void Combo1_Click();
    void Text1_LostFocus(int index);
    void CommandOK_Click();

    Frm5Tone *page_;
    int mode_;
};
