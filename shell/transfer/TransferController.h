#pragma once

// Starts every radio transfer of the main window and finishes it: the
// confirmations, the progress window, the model and area messages, and
// the document work at the end. One transfer at a time: every starter,
// the pages' too, asks the busy flag first.

#include "shell/radio/CommLink.h"
#include "shell/radio/TransferMachine.h"
#include "core/image/Codecs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class FrmEMG;
class FrmProgress;
class TransferHost;

struct ControllerTimings {
    int writeStartDelayMs = 100; // after the pages' pending edits are stored
    int progressStartMs = 10;    // after the progress window is shown
};

class TransferController : public QObject {
    Q_OBJECT
public:
    explicit TransferController(TransferHost *host, QObject *parent = nullptr);
    ~TransferController() override;

    // The controller of the run (the last one created), or nullptr.
    static TransferController *current();

    void setCommTimings(const CommTimings &timings) { link_.setTimings(timings); }
    void setTimings(const ControllerTimings &timings) { timings_ = timings; }

    // The starters. Each returns false when it was refused because another
    // transfer runs.
    bool readFromRadio();  // mnuReadFromRadio
    bool writeToRadio();   // mnuWriteToRadio: stores pending edits, starts after a delay
    bool readRadioInfo();  // ReadRMGDataFromRadio
    // The boot picture (40,960 bytes) and the satellite block (image bytes
    // 0x50000 on) for their pages; no confirmation, no progress window.
    bool writePicture(Bytes picture);
    bool writeSatellite(Bytes image);

    // The busy flag: true from a starter until its transfer has ended.
    bool busy() const { return busy_; }
    // For other starters (picture, satellite): take the flag, false when
    // taken; release it when their transfer has ended.
    bool acquire();
    void release();

    CommLink &link() { return link_; }
    TransferMachine &machine() { return machine_; }
    FrmProgress *progressWindow() const;
    FrmEMG *infoWindow() const;

    // Message listing the values that keep a document from being written.
    static QString problemsText(const ImageProblems &problems);
    // What a write that broke off after sending blocks leaves in the radio.
    static QString partlyWrittenText();

signals:
    // The running transfer's progress, 0..100, as the machine reports it
    // (the picture and satellite pages follow it in their own bars).
    void progressChanged(int percent, int mode);
    // Every transfer's end (also a refusal before anything was sent).
    void transferEnded(bool success, int mode);

private:
    void startWrite();
    bool startDirect(int mode);
    bool openPort();
    bool confirm(int mode);
    void showProgress(int mode);
    void closeProgress();
    void onNotice(const TransferNotice &notice);
    void onProgress(int percent);
    void onFinished(bool success, int mode);
    void onFailed(const QString &reason);
    void finishRead();
    void finishRadioInfo();
    void idle(bool success, int mode);
    void setWaitCursor(bool on);

    TransferHost *host_;
    CommLink link_;
    TransferMachine machine_;
    ControllerTimings timings_;
    QTimer writeDelay_;
    QPointer<FrmProgress> progress_;
    QPointer<FrmEMG> info_;
    ImageProblems writeProblems_;
    bool busy_ = false;
    bool waitCursor_ = false;      // the radio information read is under way
    bool blocksWritten_ = false;   // a write got past its checks and sends blocks
    bool readClosedPages_ = false; // a read closed the pages and has not replaced the document
};
