#pragma once

// frmSplash: the picture shown at start; after the delay (2000 ms) or a
// click on the picture it closes and hands over to the main window.

#include <QDialog>
#include <functional>

class QLabel;
class QTimer;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    // showMain runs once, at the hand-over. delayMs < 0 takes SplashDelayMs().
    explicit frmSplash(std::function<void()> showMain, int delayMs = -1, QWidget *parent = nullptr);

    QLabel *picLogo = nullptr;
    QTimer *Timer1 = nullptr;
    // True when the picture file was found and loaded.
    bool pictureLoaded() const { return loaded_; }

signals:
    void handedOver();

public slots:
    // Escape does not close the splash.
    void reject() override {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void finish();

    std::function<void()> showMain_;
    bool done_ = false;
    bool loaded_ = false;
};

// The splash delay: 2000 ms unless set (tests, the start-up benchmark) or
// given by KEL7_SPLASH_MS in the environment.
int SplashDelayMs();
void SetSplashDelayMs(int ms);
