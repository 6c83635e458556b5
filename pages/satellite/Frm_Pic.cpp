/*
 * Dialog that previews the boot picture and writes it to the radio. Open Picture loads a file into
 * gBootPicture and redraws the preview. Write Picture hands gBootPicture().data to the current
 * TransferController and follows its progress and end signals. While a write runs, writing_
 * disables both buttons and keeps the dialog open through closeEvent and reject. The connections
 * made for a write are removed when it ends or fails to start.
 */
#include "pages/satellite/Frm_Pic.h"

#include "pages/satellite/BootPicture.h"

#include "core/lang/LangText.h"
#include "forms/FileChooser.h"
#include "forms/Messages.h"
#include "forms/QtText.h"
#include "shell/transfer/TransferController.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString langText(int id) { return qs(GetLangText(id)); }

} // namespace

Frm_Pic::Frm_Pic(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(langText(30500));

    picture1_ = new QLabel(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    // The label has exactly the picture's size, so the preview is shown at one pixel per radio
    // pixel.
    picture1_->setFixedSize(kPicWidth, kPicHeight);
    picture1_->setFrameShape(QFrame::Box);
    picture1_->setAutoFillBackground(true);
    picture1_->setStyleSheet(QStringLiteral("background: black"));

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(0);

    commandOpenPic_ = new QPushButton(QStringLiteral("Open Picture"), this);
    commandOpenPic_->setObjectName(QStringLiteral("Command_OpenPic"));
    commandWrite_ = new QPushButton(QStringLiteral("Write Picture"), this);
    commandWrite_->setObjectName(QStringLiteral("Command_Write"));
    for (QPushButton *b : {commandOpenPic_, commandWrite_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(120);
    }
    connect(commandOpenPic_, &QPushButton::clicked, this, &Frm_Pic::openPicture);
    connect(commandWrite_, &QPushButton::clicked, this, &Frm_Pic::writePicture);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(commandOpenPic_);
    buttons->addWidget(commandWrite_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture1_, 0, Qt::AlignHCenter);
    layout->addWidget(progressBar1_);
    layout->addLayout(buttons);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A reopened dialog shows the picture kept from an earlier load.
    if (gBootPicture().loaded)
        showPreview();
}

void Frm_Pic::SetProgressValue(int value)
{
    progressBar1_->setValue(value);
}

void Frm_Pic::showPreview()
{
    const PixelBuffer &p = gBootPicture().pixels;
    // The QImage wraps the buffer's bytes without copying them; copy() gives the pixmap its own
    // pixels, independent of later changes to the buffer.
    QImage image(p.bytes.data(), p.width, p.height, p.bytesPerRow, QImage::Format_RGB32);
    picture1_->setPixmap(QPixmap::fromImage(image.copy()));
}

void Frm_Pic::openPicture()
{
    FileRequest request;
    request.filter = langText(30510) + QStringLiteral(" (*.bmp;*.jpg)|*.bmp;*.jpg");
    const QString path = FileChooser::current().openFile(request);
    if (path.isEmpty())
        return;
    // LoadBootPicture replaces the held picture only on success, so after an error the preview
    // still shows the previous picture.
    const QString error = LoadBootPicture(path);
    if (!error.isEmpty()) {
        MsgBox(QStringLiteral("转换失败: ") + error, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    MsgBox(QStringLiteral("Open Picture OK"));
    showPreview();
}

void Frm_Pic::writePicture()
{
    if (!gBootPicture().loaded) {
        MsgBox(langText(30515));
        return;
    }
    TransferController *controller = TransferController::current();
    // With no controller, or one already transferring, the click is ignored without a message.
    if (!controller || controller->busy())
        return;
    // The bar is cleared before the question, so a bar left from an earlier write resets even if
    // the user cancels.
    SetProgressValue(0);
    if (MsgBox(langText(6000), MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok)
        return;
    // Runs once per write: it drops every connection from the controller to this dialog, the
    // progress one included, so the next write does not add duplicate handlers.
    connect(controller, &TransferController::transferEnded, this, [this, controller](bool, int) {
        disconnect(controller, nullptr, this, nullptr);
        setWriting(false);
    });
    connect(controller, &TransferController::progressChanged, this, [this](int percent, int) {
        SetProgressValue(percent);
    });
    setWriting(true);
    // A false return is handled as a write that never started, so the connections and buttons are
    // restored here rather than in the end handler.
    if (!controller->writePicture(gBootPicture().data)) {
        disconnect(controller, nullptr, this, nullptr);
        setWriting(false);
    }
}

void Frm_Pic::setWriting(bool on)
{
    writing_ = on;
    commandOpenPic_->setEnabled(!on);
    commandWrite_->setEnabled(!on);
}

void Frm_Pic::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the dialog open until the write ends.
    if (writing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void Frm_Pic::reject()
{
    // reject is also reached by Escape, so it is blocked while writing just as closing is.
    if (!writing_)
        QDialog::reject();
}
