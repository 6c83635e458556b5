#pragma once

// The boot picture page: choose a BMP or JPEG picture, see it scaled to
// the radio's 128 x 160 start-up picture, and write it to the radio.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class Frm_Pic : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Pic(QWidget *parent = nullptr);

    void SetProgressValue(int value);
    bool writing() const { return writing_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void openPicture();
    void writePicture();
    void showPreview();
    void setWriting(bool on);

    QLabel *picture1_;
    QProgressBar *progressBar1_;
    QPushButton *commandOpenPic_;
    QPushButton *commandWrite_;
    bool writing_ = false;
};
