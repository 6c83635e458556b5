#pragma once

// The setting-group export: tick groups, choose a .TFM file, and the
// document's memory image blocks of those groups are written to it.
// Fixed Chinese captions in every language. gTfmFormOpen is true exactly
// while the dialog exists.

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

class Frm_TFM : public QDialog {
    Q_OBJECT
public:
    explicit Frm_TFM(QWidget *parent = nullptr);
    ~Frm_TFM() override;

    QCheckBox *check(int i) const { return check1_[std::size_t(i)]; }

private:
    void checkClick(int k);
    void readTfmChecks();
    void exportGroups();

    std::array<QCheckBox *, 5> check1_{};
    QPushButton *command1_;
    QPushButton *command2_;
    bool mSyncBusy = false;
};
