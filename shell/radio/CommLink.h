#pragma once

// The serial link of a radio transfer: opens the one port, and for every
// frame the step machine asks for purges, logs, pauses, writes and waits
// for exactly the expected number of reply bytes. A missing, short or
// refused reply sends the frame again, up to nine times. Waiting is done
// with timers; nothing blocks and no event loop is nested.

#include "shell/radio/CommTimings.h"
#include "shell/radio/PortOpen.h"
#include "shell/radio/TransferMachine.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QSerialPort;

inline constexpr const char *kCommErrorText = "Communication Error!";

struct LinkStats {
    int frames = 0;          // frames written, resends included
    long long frameBytes = 0;
    long long replyBytes = 0; // bytes of accepted replies
    long long pauseMs = 0;    // specified pauses spent
};

class CommLink : public QObject {
    Q_OBJECT
public:
    explicit CommLink(QObject *parent = nullptr);
    ~CommLink() override;

    void setTimings(const CommTimings &timings) { timings_ = timings; }
    const CommTimings &timings() const { return timings_; }

    // Opens and configures the device (115200 baud, 8 data bits, no
    // parity, one stop bit); records the handle as "CommHandle".
    bool openPort(const std::string &device, PortFailure *failure = nullptr);
    // Closes the port, records "0"; a running transfer stops silently.
    void closePort();
    bool isOpen() const;

    // Sends the machine's first frame and follows it until the transfer
    // ends (finished) or breaks off (failed). The port must be open.
    bool start(TransferMachine *machine);
    bool running() const { return machine_ != nullptr; }

    const LinkStats &stats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    int retryCount() const { return retry_; }

signals:
    void notice(const TransferNotice &notice);
    void progress(int percent);
    void frameSent(const QByteArray &frame, bool resend);
    void finished(bool success, int mode);
    void failed(const QString &reason);

private:
    enum class State { Idle, Pausing, Writing, OnWire, Window };

    void sendFresh(const Bytes &frame, int replyLen);
    void beginAttempt(bool resend);
    void onPauseDone();
    void onBytesWritten(qint64 n);
    void onWireDone();
    void onReadyRead();
    void onDeadline();
    void process();
    void attemptFailed();
    void apply(const TransferAction &action);
    void stopTimers();
    void endTransfer();
    void writeCommHandle(long handle);

    CommTimings timings_;
    QSerialPort *port_ = nullptr;
    TransferMachine *machine_ = nullptr;
    int mode_ = 0;
    State state_ = State::Idle;
    Bytes saved_;
    int savedLen_ = 0;
    int retry_ = 0;
    Bytes gather_;
    bool complete_ = false;
    qint64 written_ = 0;
    quint64 generation_ = 0; // bumped whenever the port closes
    LinkStats stats_;

    QTimer pauseTimer_;
    QTimer wireTimer_;
    QTimer totalTimer_; // whole reply window, and the write's own limit
    QTimer firstTimer_; // first byte
    QTimer gapTimer_;   // between bytes
};
