#pragma once

// The radio information view: the area that the radio's first block gives
// and the document's three radio information texts, all read-only (the
// texts can be selected and copied, not changed).

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    // areaCode: the radio's area code (low seven bits of its area byte).
    explicit FrmEMG(int areaCode, QWidget *parent = nullptr);

    void ShowByData();

    QComboBox *modelBox() const { return Combo1; }
    QString areaText() const;
    QLineEdit *infoBox(int n) const { return Text1[n - 2]; } // 2..4
    QPlainTextEdit *areaBox() const { return Text1_1; }
    QLabel *caption(int n) const { return Label1[n - 1]; }   // 1..5
    QPushButton *closeButton() const { return CommandClose; }

private:
    void setCaptions();

    int areaCode_;
    QComboBox *Combo1;
    QPlainTextEdit *Text1_1;
    QLineEdit *Text1[3];
    QLabel *Label1[5];
    QComboBox *Combo2;
    QPushButton *CommandClose;
    QPushButton *CommandHelp;
};
