#pragma once

// The factory test values page: the document's sixteen test values as
// hexadecimal boxes, loaded from and saved to .ted files. Modal; stores
// into gTestData on OK only.

#include "core/model/Records.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmTestData : public QDialog {
    Q_OBJECT
public:
    explicit FrmTestData(QWidget *parent = nullptr);

    QLineEdit *box(int i) const { return text1_[std::size_t(i)]; }

private:
    void setTestDataCaptions();
    void showTestValues();
    void readTestValues();
    void normalise(int i);
    void load();
    void save();
    void commandOk();

    std::array<QLineEdit *, 14> text1_{};
    std::array<QLabel *, 14> labels_{};
    QPushButton *load_;
    QPushButton *save_;
    QPushButton *ok_;
    QPushButton *cancel_;
    TestValues mTestValues{};
    QString filter_;
};
