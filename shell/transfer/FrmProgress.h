#pragma once

// The window shown while the whole memory is read or written. It is modal
// but shown without a nested event loop; its one-shot timer starts the
// transfer once it is on screen. It cannot be closed while it runs.

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    // mode: 1 read, 2 write.
    FrmProgress(int mode, int startDelayMs, QWidget *parent = nullptr);

    void SetProgressValue(int value);
    int progressValue() const;
    QString percentText() const;

    // Called when the transfer has ended: the window closes and is deleted.
    void finish();

signals:
    // The timer has fired: the transfer may begin.
    void timerFired();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void ChangShowByLanguage();
    void justSize();

    int mode_;
    bool closable_ = false;
    bool timerUsed_ = false; // fires once
    QProgressBar *ProgressBar1;
    QLabel *Label1;
    QLabel *Label2;
    QTimer *Timer1;
};
