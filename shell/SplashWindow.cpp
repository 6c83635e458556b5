/*
 * Shows the splash picture for gLanguage, loaded from the data file or drawn when the file is
 * missing, centred on the primary screen. A single-shot timer or a click on the picture calls
 * finish(). finish() runs showMain once, emits handedOver, accepts and deletes the dialog.
 */
#include "shell/SplashWindow.h"

#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "forms/Twips.h"
#include "shell/SplashPicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {
int delayOverride = -1;
}

// Precedence: a non-negative SetSplashDelayMs value, then KEL7_SPLASH_MS when it parses as an
// integer of 0 or more, otherwise 2000 ms. For example, "-5" or "abc" gives 2000, and "0" gives 0.
int SplashDelayMs()
{
    if (delayOverride >= 0)
        return delayOverride;
    bool ok = false;
    const int env = qEnvironmentVariableIntValue("KEL7_SPLASH_MS", &ok);
    return ok && env >= 0 ? env : 2000;
}

void SetSplashDelayMs(int ms)
{
    // A negative value returns to the environment or default delay.
    delayOverride = ms;
}

frmSplash::frmSplash(std::function<void()> showMain, int delayMs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      showMain_(std::move(showMain))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    SetFixedSizeTwips(this, 9495, 6660);

    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    // The label is placed at 9810 x 6885 twips, larger than the 9495 x 6660 dialog, so the
    // picture's right and bottom edges fall outside it.
    PlaceTwips(picLogo, {0, 0, 9810, 6885});
    picLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto file = AppPaths::instance().dataFile(SplashFileName(gLanguage));
    QPixmap pm(QString::fromStdString(file.string()));
    loaded_ = !pm.isNull();
    // Without its file the picture is drawn here.
    picLogo->setPixmap(loaded_ ? pm : QPixmap::fromImage(DrawSplashPicture(gLanguage)));
    picLogo->installEventFilter(this);

    // With no primary screen the dialog keeps its default position.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // A negative delayMs means the delay comes from SplashDelayMs().
    Timer1->setInterval(delayMs < 0 ? SplashDelayMs() : delayMs);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::finish);
    Timer1->start();
}

bool frmSplash::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == picLogo && e->type() == QEvent::MouseButtonRelease) {
        finish();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmSplash::finish()
{
    // Timer and click can both arrive; done_ makes the second call do nothing.
    if (done_)
        return;
    done_ = true;
    Timer1->stop();
    // showMain runs before handedOver is emitted, so listeners see the main window already loaded.
    if (showMain_)
        showMain_();
    emit handedOver();
    QDialog::accept();
    deleteLater();
}
