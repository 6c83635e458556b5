/*
 * Builds the progress window: a 0 to 100 bar without its own text, a caption label, a percent
 * label, and a one-shot timer that emits timerFired once the window is first shown. closable_
 * stays false until finish runs, so closeEvent ignores close requests and reject ignores Escape.
 * finish stops the timer, allows closing and closes the window, which then deletes itself; the
 * caller must drop its pointer.
 */
#include "shell/transfer/FrmProgress.h"

#include "core/lang/Captions.h"
#include "core/model/Globals.h"
#include "forms/Twips.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

QString cap(std::string_view s)
{
    // Converts a UTF-8 caption view to a QString of its explicit length.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

FrmProgress::FrmProgress(int mode, int startDelayMs, QWidget *parent)
    : QDialog(parent), mode_(mode)
{
    setObjectName(QStringLiteral("FrmProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    PlaceTwips(ProgressBar1, {120, 240, 4695, 495});
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(startDelayMs);
    connect(Timer1, &QTimer::timeout, this, [this] { emit timerFired(); });
    SetFixedSizeTwips(this, 4935, 1500);

    ChangShowByLanguage();
    justSize();
    ProgressBar1->setValue(0);
    Label2->setText(QStringLiteral("0%"));
    Label2->adjustSize();
}

void FrmProgress::ChangShowByLanguage()
{
    // Mode 2 gets the write caption; every other mode gets the read caption.
    const int item = mode_ == 2 ? 2 : 1;
    setWindowTitle(cap(StrProgressCaption(item, gLanguage)));
    Label1->setText(cap(StrCompletion(gLanguage)));
}

void FrmProgress::justSize()
{
    // The percent label's left edge is fixed at 2880 twips and the caption ends 10 twips before
    // it, so the caption's width decides where it starts.
    const int top = TwipsToPixels(960, this);
    const int left2 = TwipsToPixels(2880, this);
    Label1->adjustSize();
    Label2->move(left2, top);
    Label1->move(left2 - Label1->width() - TwipsToPixels(10, this), top);
}

void FrmProgress::SetProgressValue(int value)
{
    ProgressBar1->setValue(value);
    Label2->setText(QString::number(value) + QLatin1Char('%'));
    // The percent label is resized on each change so that a longer text such as 100% is not cut
    // off.
    Label2->adjustSize();
}

int FrmProgress::progressValue() const { return ProgressBar1->value(); }

QString FrmProgress::percentText() const { return Label2->text(); }

void FrmProgress::finish()
{
    Timer1->stop();
    // Closing becomes possible only here; before this, both the close box and Escape are ignored.
    closable_ = true;
    close();
}

void FrmProgress::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The timer starts only on the first show, and only if finish has not run yet, so hiding and
    // showing the window again cannot start a second transfer.
    if (!closable_ && !timerUsed_) {
        timerUsed_ = true;
        Timer1->start();
    }
}

void FrmProgress::closeEvent(QCloseEvent *e)
{
    if (!closable_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void FrmProgress::reject()
{
    // Without this, Escape would close the dialog through QDialog::reject and skip closeEvent's
    // check.
    if (closable_)
        QDialog::reject();
}
