/*
 * Runs each radio transfer from the UI side. It takes a busy flag, checks and opens the port, asks
 * for confirmation, and hands the TransferMachine to a CommLink, which reports back through
 * notice, progress, finished and failed. Read and write go through a FrmProgress whose timer
 * starts the link; radio info uses a wait cursor and ends in a FrmEMG; picture and satellite
 * writes start at once. Every path that has taken the flag ends in idle, which frees the flag,
 * restores the cursor and emits transferEnded.
 */
#include "shell/transfer/TransferController.h"

#include "core/image/CommData.h"
#include "core/image/CommFrame.h"
#include "core/image/ImageText.h"
#include "core/image/Validate.h"
#include "core/lang/Captions.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/text/TextUtil.h"
#include "forms/Messages.h"
#include "shell/radio/PortOpen.h"
#include "shell/transfer/FrmEMG.h"
#include "shell/transfer/FrmProgress.h"
#include "shell/transfer/TransferHost.h"

#include <QApplication>
#include <QWidget>

namespace {

// Set by each new controller and cleared only by that same controller's destructor.
TransferController *gController = nullptr;

QString cap(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void say(const QString &text)
{
    Messages::current().show(text, MsgButtons::Ok);
}

// At most this many problems are listed; the remainder is counted on one final line.
constexpr int kProblemLines = 20;

} // namespace

TransferController::TransferController(TransferHost *host, QObject *parent)
    : QObject(parent), host_(host)
{
    gController = this;
    writeDelay_.setSingleShot(true);
    connect(&writeDelay_, &QTimer::timeout, this, &TransferController::startWrite);
    connect(&link_, &CommLink::notice, this, &TransferController::onNotice);
    connect(&link_, &CommLink::progress, this, &TransferController::onProgress);
    connect(&link_, &CommLink::finished, this, &TransferController::onFinished);
    connect(&link_, &CommLink::failed, this, &TransferController::onFailed);

    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [this] {
        // The document was validated before the port was opened; this
        // only fails if it changed since.
        ClearCommData();
        // blocksWritten_ turns true only when encoding succeeded, which means blocks will follow;
        // onFailed uses it to warn about a partly written memory.
        writeProblems_ = SetAllCommData();
        blocksWritten_ = writeProblems_.empty();
        return blocksWritten_;
    };
    machine_.setHooks(std::move(hooks));
}

TransferController::~TransferController()
{
    // The destructor releases whatever a transfer left open. The progress window is ended through
    // finish, because it refuses any other close. The info window is disconnected first, so its
    // finished handler cannot call back into this object while it is deleted.
    if (gController == this)
        gController = nullptr;
    writeDelay_.stop();
    setWaitCursor(false);
    if (progress_)
        progress_->finish();
    if (info_) {
        info_->disconnect(this);
        delete info_;
    }
    link_.closePort();
}

TransferController *TransferController::current() { return gController; }

FrmProgress *TransferController::progressWindow() const { return progress_; }

FrmEMG *TransferController::infoWindow() const { return info_; }

bool TransferController::acquire()
{
    // Returns false while another transfer holds the flag; nothing else changes then.
    if (busy_)
        return false;
    busy_ = true;
    return true;
}

void TransferController::release() { busy_ = false; }

void TransferController::setWaitCursor(bool on)
{
    // Qt override cursors stack, so the flag ensures each set is matched by exactly one restore.
    if (on == waitCursor_)
        return;
    waitCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TransferController::idle(bool success, int mode)
{
    busy_ = false;
    setWaitCursor(false);
    // A read that closed the pages but did not replace the document asks the host to keep the
    // document it has.
    if (readClosedPages_) {
        readClosedPages_ = false;
        if (host_)
            host_->documentKept();
    }
    emit transferEnded(success, mode);
}

QString TransferController::problemsText(const ImageProblems &problems)
{
    QString text = gLanguage == 1 ? QStringLiteral("The data cannot be written to the radio:")
                                  : QStringLiteral("数据不能写入对讲机:");
    int n = 0;
    for (const ImageProblem &p : problems) {
        // The check fires on the 21st problem, so 25 problems give 20 lines plus "(5 more)", and
        // exactly 20 problems give no extra line.
        if (n++ == kProblemLines) {
            const QString more = gLanguage == 1 ? QStringLiteral("\r\n... (%1 more)") : QStringLiteral("\r\n... (另有 %1 项)");
            text += more.arg(problems.size() - kProblemLines);
            break;
        }
        text += QStringLiteral("\r\n") + utf8(p.page);
        // An entry of zero or less is left out of the line.
        if (p.entry > 0)
            text += QLatin1Char(' ') + QString::number(p.entry);
        text += QLatin1Char(' ') + utf8(p.field) + QStringLiteral(": \"") + utf8(p.value) + QLatin1Char('"');
    }
    return text;
}

bool TransferController::openPort()
{
    PortFailure failure;
    if (link_.openPort(gComPort, &failure))
        return true;
    // The general text and the port's failure reason are joined by a line break, or either one is
    // shown alone when the other is empty.
    QString text = utf8(GetLangText(2002));
    const QString why = utf8(PortFailureText(failure, gLanguage));
    if (!why.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + why;
    say(text);
    return false;
}

bool TransferController::confirm(int mode)
{
    const Caption &c = mode == kModeRead ? StrReadFromRadio : StrWriteToRadio;
    // Only Ok counts as consent; Cancel, or closing the message in any other way, declines.
    return Messages::current().show(cap(c(gLanguage)), MsgButtons::OkCancel, MsgIcon::Question) == MsgResult::Ok;
}

bool TransferController::readFromRadio()
{
    // A false return means another transfer is running; true means the request was handled, even
    // when it ended at once.
    if (!acquire())
        return false;
    if (host_ && !host_->keepOrSaveDocument()) {
        idle(false, kModeRead);
        return true;
    }
    if (host_)
        host_->closeAllPages();
    // Set after the pages close, so that any later exit through idle makes the host keep its
    // document.
    readClosedPages_ = true;
    machine_.Setup(kModeRead);
    if (!openPort()) {
        machine_.Setup(kModeIdle);
        idle(false, kModeRead);
        return true;
    }
    if (!confirm(kModeRead)) {
        link_.closePort();
        machine_.Setup(kModeIdle);
        idle(false, kModeRead);
        return true;
    }
    showProgress(kModeRead);
    return true;
}

bool TransferController::writeToRadio()
{
    if (!acquire())
        return false;
    if (host_ && !host_->commitPendingEdits()) {
        idle(false, kModeWrite);
        return true;
    }
    // The write starts only after the delay; the busy flag stays held in the meantime.
    writeDelay_.start(timings_.writeStartDelayMs);
    return true;
}

void TransferController::startWrite()
{
    // The machine is set up before the checks, and each failing exit sets it back to idle.
    machine_.Setup(kModeWrite);
    writeProblems_.clear();
    blocksWritten_ = false;
    // Nothing is sent unless the whole document can be encoded.
    const ImageProblems problems = ValidateForWrite();
    if (!problems.empty()) {
        machine_.Setup(kModeIdle);
        say(problemsText(problems));
        idle(false, kModeWrite);
        return;
    }
    if (!openPort()) {
        machine_.Setup(kModeIdle);
        idle(false, kModeWrite);
        return;
    }
    if (!confirm(kModeWrite)) {
        link_.closePort();
        machine_.Setup(kModeIdle);
        idle(false, kModeWrite);
        return;
    }
    showProgress(kModeWrite);
}

bool TransferController::readRadioInfo()
{
    if (!acquire())
        return false;
    // No progress window for this short read: the cursor shows it runs.
    setWaitCursor(true);
    machine_.Setup(kModeRadioInfo);
    if (!openPort()) {
        machine_.Setup(kModeIdle);
        idle(false, kModeRadioInfo);
        return true;
    }
    // The image is cleared before the link starts, so the reply blocks fill an empty image.
    ClearCommData();
    if (!link_.start(&machine_)) {
        link_.closePort();
        machine_.Setup(kModeIdle);
        idle(false, kModeRadioInfo);
    }
    return true;
}

bool TransferController::writePicture(Bytes picture)
{
    if (!acquire())
        return false;
    machine_.setPictureData(std::move(picture));
    startDirect(kModePicture);
    return true;
}

bool TransferController::writeSatellite(Bytes image)
{
    if (!acquire())
        return false;
    machine_.setSatelliteImage(std::move(image));
    startDirect(kModeSatellite);
    return true;
}

bool TransferController::startDirect(int mode)
{
    machine_.Setup(mode);
    if (openPort() && link_.start(&machine_))
        return true;
    link_.closePort();
    machine_.Setup(kModeIdle);
    idle(false, mode);
    return false;
}

void TransferController::showProgress(int mode)
{
    // The link does not start here; it starts when the window's timer fires after the first show.
    // A failed start closes the port and the window and then goes idle.
    progress_ = new FrmProgress(mode, timings_.progressStartMs, host_ ? host_->hostWindow() : nullptr);
    connect(progress_, &FrmProgress::timerFired, this, [this, mode] {
        if (!link_.start(&machine_)) {
            link_.closePort();
            machine_.Setup(kModeIdle);
            closeProgress();
            idle(false, mode);
        }
    });
    progress_->show();
}

void TransferController::closeProgress()
{
    if (!progress_)
        return;
    // The active state is read before finish, which closes the window.
    const bool wasActive = progress_->isActiveWindow();
    progress_->finish();
    progress_ = nullptr;
    // The keys go back to the main window.
    if (QWidget *w = host_ ? host_->hostWindow() : nullptr; w && wasActive)
        w->activateWindow();
}

void TransferController::onProgress(int percent)
{
    if (progress_)
        progress_->SetProgressValue(percent);
    // The percent is also emitted for modes without a progress window.
    emit progressChanged(percent, machine_.mode());
}

void TransferController::onNotice(const TransferNotice &notice)
{
    switch (notice.kind) {
    case TransferNotice::Kind::ModelMismatch:
        // A model mismatch only shows a message; the transfer continues or ends as the machine
        // decides.
        say(cap(StrModelTypeWrong(gLanguage)) + QStringLiteral("\r\nPC is ") + utf8(GetModelName(notice.pcModel)) +
            QStringLiteral("\r\nRadio is ") + utf8(GetModelName(notice.radioModel)));
        break;
    case TransferNotice::Kind::AreaMismatch:
        // The progress window is closed before the message, because the machine will not write
        // after an area mismatch.
        closeProgress();
        say(cap(StrBandDifferent(gLanguage)));
        break;
    default:
        break;
    }
}

QString TransferController::partlyWrittenText()
{
    return gLanguage == 1
               ? QStringLiteral("The radio may now hold a partly written memory. Writing to the radio again completes it.")
               : QStringLiteral("对讲机中现在可能只写入了部分数据。再次写入对讲机即可完成。");
}

void TransferController::onFailed(const QString &reason)
{
    const int mode = machine_.mode();
    // The partly-written warning is added only when a write failed after its encoding succeeded.
    if (mode == kModeWrite && blocksWritten_)
        say(reason + QStringLiteral("\r\n") + partlyWrittenText());
    else
        say(reason);
    closeProgress();
    idle(false, mode);
}

void TransferController::onFinished(bool success, int mode)
{
    // Modes below radio info, that is read and write, use a progress window; the other modes do
    // not.
    if (mode < kModeRadioInfo)
        closeProgress();
    if (!success) {
        // Problems are listed only when prepareWrite's encoding failed; other failures have
        // already been reported.
        if (mode == kModeWrite && !writeProblems_.empty())
            say(problemsText(writeProblems_));
        idle(false, mode);
        return;
    }
    switch (mode) {
    case kModeRead:
        finishRead();
        say(cap(StrDataCompleted(1, gLanguage)));
        idle(true, mode);
        break;
    case kModeWrite:
        say(cap(StrDataCompleted(2, gLanguage)));
        idle(true, mode);
        break;
    case kModeRadioInfo:
        // idle is not called here; it waits until the info window is finished, so the busy flag
        // stays held while the window is open.
        finishRadioInfo();
        break;
    case kModePicture:
        say(QStringLiteral("Write Picture Data Success!"));
        idle(true, mode);
        break;
    case kModeSatellite:
        say(QStringLiteral("Write Satelite Data Success!"));
        idle(true, mode);
        break;
    default:
        idle(true, mode);
        break;
    }
}

void TransferController::finishRead()
{
    // gNoRangeMsg is 1 only while the reply data is decoded and the document is replaced.
    gNoRangeMsg = 1;
    if (host_)
        host_->closeAllPages();
    // Decoded into a scratch copy; the document is replaced at the end.
    GetAllCommData();
    // Cleared before documentReplaced, so that the idle that follows does not also call
    // documentKept.
    readClosedPages_ = false;
    // The decoded data counts as a new, unsaved document.
    gDocFileName = "new.dat";
    gIsNewDoc = 1;
    if (host_)
        host_->documentReplaced();
    gNoRangeMsg = 0;
}

void TransferController::finishRadioInfo()
{
    // The radio's values are shown; the document keeps its own area.
    Integer area = 0;
    int flag = 0;
    int gps = 0;
    // The area value is passed only to the window; the flag and GPS option are stored in globals.
    GetCommDataByRadioInfo(gCommData, area, flag, gps);
    gAreaFlag = flag;
    gGpsOption = gps;
    setWaitCursor(false);
    info_ = new FrmEMG(area, host_ ? host_->hostWindow() : nullptr);
    connect(info_, &QDialog::finished, this, [this] {
        const bool wasActive = info_ && info_->isActiveWindow();
        // info_ is cleared before idle so that the destructor does not delete the window a second
        // time.
        info_ = nullptr;
        if (QWidget *w = host_ ? host_->hostWindow() : nullptr; w && wasActive)
            w->activateWindow();
        idle(true, kModeRadioInfo);
    });
    info_->show();
}
