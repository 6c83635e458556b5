#pragma once

// The step machine of every radio transfer. It decides, after each accepted
// reply, which frame goes out next, and moves the bytes of the memory image
// gCommData. It never touches the port: CommStart() and OnReply() return
// what the link has to do.

#include "shell/radio/BlockFrames.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum TransferMode {
    kModeIdle = 0,
    kModeRead = 1,
    kModeWrite = 2,
    kModeRadioInfo = 3,
    kModePicture = 4,
    kModeSatellite = 5,
    kModeDump = 6,
};

struct TransferNotice {
    enum class Kind {
        Progress,      // value: percent for the mode's progress display
        ModelMismatch, // pcModel, radioModel
        AreaMismatch,  // value: the radio's area byte; the write will not happen
        DumpComplete,  // every dump block has been handed to the sink
    };
    Kind kind = Kind::Progress;
    int value = 0;
    std::string pcModel;
    std::string radioModel;
};

struct TransferAction {
    bool accepted = true; // false: the reply was refused, send the frame again
    std::vector<TransferNotice> notices; // in order, before the frame goes out
    bool send = false;
    Bytes frame;
    int replyLen = 0;
    bool end = false;     // close the port; the transfer is over
    bool success = false; // with end
};

class TransferMachine {
public:
    static constexpr std::int32_t kImageEnd = 0x51000;   // read stops here
    static constexpr std::int32_t kWriteLast = 0x10000;  // last block written
    static constexpr std::int32_t kSatBase = 0x50000;
    static constexpr std::int32_t kSatImageSize = 6273;  // 0x50000 .. 0x51880
    static constexpr std::int32_t kPictureSize = 40960;
    static constexpr int kAreaByte = 0x70;

    struct Hooks {
        // Mode 2, after block 0 was read and the area matched: clear and
        // encode the image. False stops the write before any block is sent.
        std::function<bool()> prepareWrite;
        // Mode 6: every block's data bytes in order.
        std::function<void(const std::uint8_t *, std::size_t)> dumpSink;
    };
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // What the starters set before the port is opened.
    void Setup(int mode);
    void SetupDump(std::int32_t start, std::int32_t end);
    void setPictureData(Bytes data) { picture_ = std::move(data); }
    void setSatelliteImage(Bytes data) { satellite_ = std::move(data); }

    // The first frame of the mode set up: the picture command in mode 4,
    // otherwise CommStart.
    TransferAction Begin();
    TransferAction CommStart();
    TransferAction SendPicCommand();
    // An awaited reply of exactly the length asked for.
    TransferAction OnReply(const Bytes &reply);

    int mode() const { return mode_; }
    int readStep() const { return readStep_; }
    int writeStep() const { return writeStep_; }
    std::int32_t commAddr() const { return commAddr_; }
    int lastPercent() const { return lastPercent_; }
    const std::string &radioModel() const { return radioModel_; }

private:
    void commNextStep(TransferAction &a);
    bool checkRadioModel(TransferAction &a);
    void sendProgramCmd(TransferAction &a);
    void sendIdentCmd(TransferAction &a);
    void sendReadCmd(TransferAction &a);
    void sendWriteBlock(TransferAction &a);
    void sendEndCmd(TransferAction &a);
    void readToFileNext(TransferAction &a);
    bool sendPicBlock(TransferAction &a); // true: no block left, step 69
    void sendGpsDataBlock(TransferAction &a);
    void commFinish(TransferAction &a);
    void commEnd(TransferAction &a, bool success);
    void showCommSpeed(TransferAction &a);
    void progress(TransferAction &a, int value);
    void storeBlock(const Bytes &reply);
    void send(TransferAction &a, Bytes frame, int replyLen);
    void publish() const;

    Hooks hooks_;
    int mode_ = 0;
    int readStep_ = 0;
    int writeStep_ = 0;
    std::int32_t commAddr_ = -4096;
    std::int32_t requested_ = -1; // address of the read request in flight
    int lastPercent_ = 0;
    bool passed68_ = false;
    std::string radioModel_;
    std::int32_t dumpEnd_ = 0;
    std::int32_t picAddr_ = -4096;
    int picLastPercent_ = 0;
    std::int32_t gpsAddr_ = 0x4F000;
    int gpsLastPercent_ = 0; // kept between writes
    Bytes picture_;
    Bytes satellite_;
};
