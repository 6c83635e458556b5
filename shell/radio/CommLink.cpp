/*
 * Drives one serial port through each frame of a transfer, using timers as a state machine.
 * beginAttempt purges and logs, pauseTimer_ delays the write, onBytesWritten waits until the whole
 * frame is out, and wireTimer_ covers the frame's time on the line. The reply window then collects
 * exactly savedLen_ bytes for the TransferMachine. Its action either sends the next frame or ends
 * the transfer, and a timeout, write error or refused reply repeats the saved frame. Every ending
 * closes the port.
 */
#include "shell/radio/CommLink.h"

#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "shell/radio/FrameLog.h"

#include <QSerialPort>

#include <cerrno>

namespace {

// Each timer is single-shot and precise, and the connection is tied to owner, so a timeout is not
// delivered after the link is destroyed.
void setupTimer(QTimer &t, QObject *owner, void (CommLink::*slot)(), CommLink *link)
{
    t.setSingleShot(true);
    t.setTimerType(Qt::PreciseTimer);
    QObject::connect(&t, &QTimer::timeout, owner, [link, slot] { (link->*slot)(); });
}

} // namespace

CommLink::CommLink(QObject *parent) : QObject(parent)
{
    setupTimer(pauseTimer_, this, &CommLink::onPauseDone, this);
    setupTimer(wireTimer_, this, &CommLink::onWireDone, this);
    setupTimer(totalTimer_, this, &CommLink::onDeadline, this);
    // The three reply limits share onDeadline, which acts only in the Writing or Window state.
    setupTimer(firstTimer_, this, &CommLink::onDeadline, this);
    setupTimer(gapTimer_, this, &CommLink::onDeadline, this);
}

CommLink::~CommLink()
{
    if (isOpen())
        closePort();
}

bool CommLink::isOpen() const { return port_ && port_->isOpen(); }

void CommLink::writeCommHandle(long handle)
{
    gCommHandle = handle;
    WriteIniString(AppPaths::instance().writableFile("language/mysetup.ini"), "language", "CommHandle",
                   std::to_string(handle));
}

bool CommLink::openPort(const std::string &device, PortFailure *failure)
{
    if (isOpen())
        closePort();
    delete port_;
    port_ = new QSerialPort(this);
    port_->setPortName(QString::fromStdString(device));
    connect(port_, &QSerialPort::readyRead, this, &CommLink::onReadyRead);
    connect(port_, &QSerialPort::bytesWritten, this, &CommLink::onBytesWritten);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && running()) {
            // The device went away: nothing more can be sent.
            endTransfer();
            emit failed(QString::fromLatin1(kCommErrorText));
        }
    });

    const bool opened = !device.empty() && port_->open(QIODevice::ReadWrite);
    // errno is taken right after open, before the configuration calls can overwrite it; EBUSY
    // counts as in use, like a permission error.
    const int openErrno = errno;
    bool ok = opened && port_->setBaudRate(QSerialPort::Baud115200) &&
              port_->setDataBits(QSerialPort::Data8) && port_->setParity(QSerialPort::NoParity) &&
              port_->setStopBits(QSerialPort::OneStop) && port_->setFlowControl(QSerialPort::NoFlowControl);
    // The handle is recorded as soon as the port opens, even when configuration then fails;
    // closePort below records 0 again.
    writeCommHandle(opened ? long(port_->handle()) : 0);
    if (ok)
        return true;

    PortFailure f;
    if (!opened) {
        const auto err = port_->error();
        const bool busy = err == QSerialPort::PermissionError || openErrno == EBUSY;
        f = ClassifyOpenFailure(device, busy, port_->errorString().toStdString());
        if (err == QSerialPort::DeviceNotFoundError && f.problem == PortProblem::Other)
            f.problem = PortProblem::NoDevice;
    } else {
        f.problem = PortProblem::Other;
        f.device = device;
        f.detail = port_->errorString().toStdString();
        closePort();
    }
    if (failure)
        *failure = f;
    return false;
}

void CommLink::closePort()
{
    // Bumping generation_ first lets a running apply loop see that a handler closed the port.
    ++generation_;
    stopTimers();
    state_ = State::Idle;
    // Clearing machine_ makes running() false; no finished or failed signal is emitted here.
    machine_ = nullptr;
    if (port_ && port_->isOpen())
        port_->close();
    writeCommHandle(0);
}

void CommLink::stopTimers()
{
    pauseTimer_.stop();
    wireTimer_.stop();
    totalTimer_.stop();
    firstTimer_.stop();
    gapTimer_.stop();
}

void CommLink::endTransfer()
{
    closePort();
}

bool CommLink::start(TransferMachine *machine)
{
    if (!machine || !isOpen() || running())
        return false;
    machine_ = machine;
    mode_ = machine->mode();
    apply(machine->Begin());
    return true;
}

void CommLink::sendFresh(const Bytes &frame, int replyLen)
{
    retry_ = 0;
    saved_ = frame;
    savedLen_ = replyLen;
    beginAttempt(false);
}

void CommLink::beginAttempt(bool resend)
{
    gather_.clear();
    complete_ = false;
    // Purge both directions; late bytes of an earlier attempt go here.
    port_->clear(QSerialPort::AllDirections);
    port_->readAll();
    WriteFrameLog(saved_); // a log that cannot be written is not our business here
    emit frameSent(QByteArray(reinterpret_cast<const char *>(saved_.data()), qsizetype(saved_.size())),
                   resend);
    state_ = State::Pausing;
    stats_.pauseMs += timings_.pauseMs;
    pauseTimer_.start(timings_.pauseMs);
}

void CommLink::onPauseDone()
{
    if (state_ != State::Pausing || !isOpen())
        return;
    // Whatever came in before the frame goes out cannot be its reply.
    port_->clear(QSerialPort::Input);
    port_->readAll();
    written_ = 0;
    state_ = State::Writing;
    ++stats_.frames;
    stats_.frameBytes += qint64(saved_.size());
    // While writing, totalTimer_ limits the write itself, sized like a reply window for the
    // frame's own length: a 4104-byte frame gets 200 * 4104 + 200 = 821000 ms.
    totalTimer_.start(timings_.replyWindowMs(int(saved_.size())));
    if (port_->write(reinterpret_cast<const char *>(saved_.data()), qint64(saved_.size())) < 0) {
        stopTimers();
        attemptFailed();
    }
}

void CommLink::onBytesWritten(qint64 n)
{
    if (state_ != State::Writing)
        return;
    written_ += n;
    if (written_ < qint64(saved_.size()))
        return;
    totalTimer_.stop();
    state_ = State::OnWire;
    // With the defaults, a 4104-byte frame takes (41040000 + 115199) / 115200 = 357 ms on the
    // wire; a satellite frame waits 1000 ms more.
    int ms = timings_.wireMs(qint64(saved_.size()));
    if (mode_ == kModeSatellite) {
        ms += timings_.satellitePauseMs;
        stats_.pauseMs += timings_.satellitePauseMs;
    }
    wireTimer_.start(ms);
}

void CommLink::onWireDone()
{
    if (state_ != State::OnWire)
        return;
    state_ = State::Window;
    // A reply that already arrived in full while writing or on the wire is handled at once.
    if (complete_) {
        process();
        return;
    }
    // A 1-byte ack reply gets a 400 ms window and a 400 ms first-byte limit. A 4104-byte block
    // reply gets 821000 ms in total but only 3400 ms for its first byte.
    totalTimer_.start(timings_.replyWindowMs(savedLen_));
    if (gather_.empty())
        firstTimer_.start(timings_.firstByteWindowMs(savedLen_));
    else
        gapTimer_.start(timings_.gapMs);
}

void CommLink::onReadyRead()
{
    if (!port_)
        return;
    // The port is drained before the state test, so bytes that arrive while idle or pausing are
    // thrown away.
    const QByteArray data = port_->readAll();
    if (state_ != State::Writing && state_ != State::OnWire && state_ != State::Window)
        return;
    if (complete_ || data.isEmpty())
        return;
    const std::size_t want = std::size_t(savedLen_) - gather_.size();
    // Bytes beyond the expected length are dropped, so gather_ never grows past savedLen_.
    const std::size_t take = std::min<std::size_t>(want, std::size_t(data.size()));
    gather_.insert(gather_.end(), reinterpret_cast<const std::uint8_t *>(data.constData()),
                   reinterpret_cast<const std::uint8_t *>(data.constData()) + take);
    if (gather_.size() == std::size_t(savedLen_)) {
        complete_ = true; // further bytes are left for the next purge
        if (state_ == State::Window)
            process();
        return;
    }
    if (state_ == State::Window) {
        firstTimer_.stop();
        // Each chunk restarts the gap limit, while totalTimer_ keeps running across chunks.
        gapTimer_.start(timings_.gapMs);
    }
}

void CommLink::onDeadline()
{
    if (state_ != State::Window && state_ != State::Writing)
        return;
    stopTimers();
    attemptFailed();
}

void CommLink::process()
{
    stopTimers();
    state_ = State::Idle;
    const TransferAction action = machine_->OnReply(gather_);
    // A refused reply is treated like a timeout and sends the same frame again.
    if (!action.accepted) {
        attemptFailed();
        return;
    }
    stats_.replyBytes += qint64(gather_.size());
    apply(action);
}

void CommLink::attemptFailed()
{
    state_ = State::Idle;
    // retry_ counts resends, so with maxResends at 9 a frame is tried ten times before failed is
    // emitted.
    if (retry_ >= timings_.maxResends) {
        endTransfer();
        emit failed(QString::fromLatin1(kCommErrorText));
        return;
    }
    ++retry_;
    beginAttempt(true);
}

void CommLink::apply(const TransferAction &action)
{
    const quint64 gen = generation_;
    for (const TransferNotice &n : action.notices) {
        emit notice(n);
        if (n.kind == TransferNotice::Kind::Progress)
            emit progress(n.value);
        if (gen != generation_)
            return; // closed from a handler
    }
    // An action that neither ends nor sends also closes the link, and finished reports success
    // only when the machine ended with success.
    if (action.end || !action.send) {
        const int mode = mode_;
        endTransfer();
        emit finished(action.end && action.success, mode);
        return;
    }
    sendFresh(action.frame, action.replyLen);
}
