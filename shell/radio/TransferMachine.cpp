/*
 * Step machine for every radio transfer mode. Begin yields the first frame, and each accepted
 * reply given to OnReply advances readStep_ or writeStep_ through commNextStep, yielding the next
 * frame, progress and mismatch notices, or the end with its success. Read, write and radio info
 * open with PROGRAM and identification and check the model. Dumps go straight to block reads,
 * pictures start with the Picture command, and satellite data follows PROGRAM. Step 69 marks the
 * END command, whose reply ends the transfer.
 */
#include "shell/radio/TransferMachine.h"

#include "core/image/CommData.h"
#include "core/model/Globals.h"

#include <algorithm>

namespace {

// Nearest integer of num / den for num >= 0 (no exact halves occur here).
int roundedRatio(std::int64_t num, std::int64_t den)
{
    // For 5 / 3 this gives (10 + 3) / 6 = 2.
    return static_cast<int>((2 * num + den) / (2 * den));
}

} // namespace

void TransferMachine::Setup(int mode)
{
    mode_ = mode;
    passed68_ = false;
    requested_ = -1;
    switch (mode) {
    case kModeRead:
        readStep_ = 0;
        lastPercent_ = 0;
        // Starting one block below 0 makes the first advance by 4096 land on address 0.
        commAddr_ = -4096;
        break;
    case kModeWrite:
        writeStep_ = 0;
        commAddr_ = -4096;
        lastPercent_ = 0;
        break;
    case kModeRadioInfo:
        commAddr_ = -4096;
        break;
    case kModePicture:
        picLastPercent_ = 0;
        writeStep_ = 1;
        picAddr_ = -4096;
        break;
    case kModeSatellite:
        // The first satellite block is one block above 0x4F000, at 0x50000.
        writeStep_ = 1;
        gpsAddr_ = 0x4F000;
        break;
    default:
        break;
    }
    publish();
}

void TransferMachine::SetupDump(std::int32_t start, std::int32_t end)
{
    Setup(kModeDump);
    // The first read then asks for start itself, and reading stops before dumpEnd_.
    commAddr_ = start - 4096;
    dumpEnd_ = end;
}

TransferAction TransferMachine::Begin()
{
    return mode_ == kModePicture ? SendPicCommand() : CommStart();
}

TransferAction TransferMachine::CommStart()
{
    TransferAction a;
    if (mode_ == kModePicture || mode_ == kModeSatellite) {
        readStep_ = 1;
        sendProgramCmd(a);
    } else {
        // SendProgramCmdForMode
        switch (mode_) {
        case kModeRead:
        case kModeRadioInfo:
        case kModeDump:
            readStep_ = 1;
            writeStep_ = 0;
            break;
        case kModeWrite:
            readStep_ = 0;
            writeStep_ = 1;
            break;
        default:
            readStep_ = 0;
            writeStep_ = 0;
            // An unknown mode is cleared to 0 but still sends PROGRAM; its reply then reaches the
            // default case of commNextStep and ends the transfer without success.
            mode_ = 0;
            break;
        }
        sendProgramCmd(a);
    }
    publish();
    return a;
}

TransferAction TransferMachine::SendPicCommand()
{
    TransferAction a;
    send(a, frames::PictureCmd(), frames::kAckLen);
    publish();
    return a;
}

TransferAction TransferMachine::OnReply(const Bytes &reply)
{
    TransferAction a;
    // A one-byte ack, the three-byte LW ack, a 16-byte identification, or a block reply that
    // echoes requested_ is accepted. Anything else is refused, and the link sends the same frame
    // again.
    if (frames::IsCommAck(reply) || frames::IsRadioAck(reply)) {
        // step machine only
    } else if (frames::IsCommIdent(reply)) {
        radioModel_ = frames::RadioModelOf(reply);
        gRadioModel = radioModel_;
    } else if (frames::IsCommReadBlock(reply) && frames::BlockAddress(reply) == requested_) {
        storeBlock(reply);
    } else {
        a.accepted = false;
        return a;
    }
    commNextStep(a);
    publish();
    return a;
}

void TransferMachine::storeBlock(const Bytes &reply)
{
    const std::int32_t address = frames::BlockAddress(reply);
    const std::uint8_t *data = reply.data() + 6;
    if (mode_ == kModeDump) {
        if (hooks_.dumpSink)
            hooks_.dumpSink(data, frames::kBlock);
        return;
    }
    for (int i = 0; i < frames::kBlock; ++i) {
        const std::int64_t at = std::int64_t(address) + i;
        // Only bytes that fall inside gCommData are copied; the parts of a block outside the image
        // are skipped.
        if (at >= 0 && at < std::int64_t(kCommDataSize))
            gCommData[static_cast<std::size_t>(at)] = data[i];
    }
}

void TransferMachine::commNextStep(TransferAction &a)
{
    bool again = true;
    // Steps that send nothing set again and run the next step in the same call; the loop stops
    // when a step leaves again false or commEnd has run.
    while (again && !a.end) {
        again = false;
        switch (mode_) {
        case kModeRead:
            switch (readStep_) {
            case 1: readStep_ = 2; again = true; break;
            case 2: readStep_ = 3; sendIdentCmd(a); break;
            case 3:
                if (!checkRadioModel(a)) {
                    commEnd(a, false);
                } else {
                    readStep_ = 4;
                    again = true;
                }
                break;
            case 4:
            // Step 5 repeats one read per reply until sendReadCmd passes kImageEnd and switches to
            // step 69 with END.
            case 5: readStep_ = 5; sendReadCmd(a); break;
            case 69: commEnd(a, true); break;
            default: commEnd(a, false); break;
            }
            break;
        case kModeRadioInfo:
            switch (readStep_) {
            case 1: readStep_ = 2; again = true; break;
            case 2: readStep_ = 3; sendIdentCmd(a); break;
            case 3:
                if (!checkRadioModel(a)) {
                    commEnd(a, false);
                } else {
                    // Radio info reads only the block at address 0, then sends END on its reply.
                    readStep_ = 5;
                    sendReadCmd(a);
                }
                break;
            case 4: readStep_ = 5; sendReadCmd(a); break;
            case 5: readStep_ = 69; commFinish(a); break;
            case 69: commEnd(a, true); break;
            default: commEnd(a, false); break;
            }
            break;
        case kModeDump:
            switch (readStep_) {
            case 1: readStep_ = 4; again = true; break;
            case 4:
            case 5: readStep_ = 5; readToFileNext(a); break;
            case 69: commEnd(a, true); break;
            default: commEnd(a, false); break;
            }
            break;
        case kModeWrite:
            switch (writeStep_) {
            case 1: writeStep_ = 2; again = true; break;
            case 2: writeStep_ = 3; sendIdentCmd(a); break;
            case 3:
                if (!checkRadioModel(a)) {
                    commEnd(a, false);
                } else {
                    writeStep_ = 41;
                    again = true;
                }
                break;
            case 41: writeStep_ = 43; sendReadCmd(a); break;
            case 43: {
                // The top bit of the area byte sets gAreaFlag, and its low seven bits must equal
                // gAreaCode; 0x85 gives flag 1 and code 5.
                const std::uint8_t area = gCommData[kAreaByte];
                gAreaFlag = (area >> 7) & 1;
                if ((area & 0x7F) == gAreaCode) {
                    writeStep_ = 4;
                } else {
                    writeStep_ = 68;
                    TransferNotice n;
                    n.kind = TransferNotice::Kind::AreaMismatch;
                    n.value = area;
                    a.notices.push_back(n);
                }
                again = true;
                break;
            }
            case 4:
                // The area check read moved commAddr_ to 0, so it is reset to let the write start
                // at address 0.
                commAddr_ = -4096;
                // prepareWrite may veto the write; the transfer then only sends END and ends
                // without success.
                if (hooks_.prepareWrite && !hooks_.prepareWrite()) {
                    writeStep_ = 68;
                    again = true;
                    break;
                }
                writeStep_ = 5;
                sendWriteBlock(a);
                break;
            case 5: writeStep_ = 5; sendWriteBlock(a); break;
            case 68:
                // passed68_ makes the reply to END end the transfer with failure.
                passed68_ = true;
                writeStep_ = 69;
                commFinish(a);
                break;
            case 69: commEnd(a, !passed68_); break;
            default: commEnd(a, false); break;
            }
            break;
        case kModePicture:
        case kModeSatellite:
            switch (writeStep_) {
            case 1:
                if (mode_ == kModePicture) {
                    // Once sendPicBlock runs past the picture, it sets step 69, and the loop ends
                    // the transfer successfully in the same call.
                    if (sendPicBlock(a))
                        again = true;
                } else {
                    sendGpsDataBlock(a);
                }
                break;
            case 69: commEnd(a, true); break;
            default: commEnd(a, false); break;
            }
            break;
        default:
            commEnd(a, false);
            break;
        }
    }
}

bool TransferMachine::checkRadioModel(TransferAction &a)
{
    if (gPCModel == radioModel_)
        return true;
    TransferNotice n;
    n.kind = TransferNotice::Kind::ModelMismatch;
    n.pcModel = gPCModel;
    n.radioModel = radioModel_;
    a.notices.push_back(n);
    return false;
}

void TransferMachine::send(TransferAction &a, Bytes frame, int replyLen)
{
    a.send = true;
    a.frame = std::move(frame);
    a.replyLen = replyLen;
}

void TransferMachine::sendProgramCmd(TransferAction &a)
{
    send(a, frames::ProgramCmd(), frames::kRadioAckLen);
}

void TransferMachine::sendIdentCmd(TransferAction &a)
{
    send(a, frames::IdentCmd(), frames::kIdentLen);
}

void TransferMachine::sendEndCmd(TransferAction &a)
{
    send(a, frames::EndCmd(), frames::kAckLen);
}

void TransferMachine::sendReadCmd(TransferAction &a)
{
    commAddr_ += frames::kBlock;
    // Addresses above 0x10000 and below 0x50000 are skipped: after block 0x10000 the next read is
    // 0x50000, not 0x11000.
    if (commAddr_ > 0x10000 && commAddr_ < 0x50000)
        commAddr_ = 0x50000;
    // At or past kImageEnd no read is sent, and commFinish sends END instead.
    if (commAddr_ < kImageEnd) {
        showCommSpeed(a);
        requested_ = commAddr_;
        send(a, frames::ReadCmd(commAddr_), frames::kBlockReplyLen);
    } else {
        commFinish(a);
    }
}

void TransferMachine::sendWriteBlock(TransferAction &a)
{
    commAddr_ += frames::kBlock;
    // kWriteLast is the last block address written, inclusive.
    if (commAddr_ <= kWriteLast) {
        showCommSpeed(a);
        send(a, frames::WriteBlock(commAddr_, gCommData.data() + commAddr_, frames::kBlock),
             frames::kAckLen);
    } else {
        commFinish(a);
    }
}

void TransferMachine::readToFileNext(TransferAction &a)
{
    commAddr_ += frames::kBlock;
    if (commAddr_ < dumpEnd_) {
        requested_ = commAddr_;
        send(a, frames::ReadCmd(commAddr_), frames::kBlockReplyLen);
    } else {
        commFinish(a);
        TransferNotice n;
        n.kind = TransferNotice::Kind::DumpComplete;
        a.notices.push_back(n);
    }
}

bool TransferMachine::sendPicBlock(TransferAction &a)
{
    picAddr_ += frames::kBlock;
    if (picAddr_ >= kPictureSize) {
        writeStep_ = 69;
        return true;
    }
    // Progress is reported only when the rounded percent changes.
    const int p = std::min(100, roundedRatio(std::int64_t(picAddr_) * 100, kPictureSize));
    if (p != picLastPercent_) {
        picLastPercent_ = p;
        progress(a, p);
    }
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    // Blocks past the loaded picture, and the tail of a short last block, are padded with zeros by
    // PictureBlock.
    if (picture_.size() > std::size_t(picAddr_)) {
        data = picture_.data() + picAddr_;
        size = std::min<std::size_t>(frames::kBlock, picture_.size() - picAddr_);
    }
    send(a, frames::PictureBlock(data, size), frames::kAckLen);
    return false;
}

void TransferMachine::sendGpsDataBlock(TransferAction &a)
{
    gpsAddr_ += frames::kBlock;
    // After the last block, END is sent with progress 100 and step 69, so the reply to END ends
    // the transfer with success.
    if (gpsAddr_ > kSatBase + kSatImageSize - 1) {
        progress(a, 100);
        writeStep_ = 69;
        sendEndCmd(a);
        return;
    }
    const int p = std::min(100, roundedRatio(std::int64_t(gpsAddr_ - kSatBase) * 100, 6144));
    if (p != gpsLastPercent_) {
        gpsLastPercent_ = p;
        progress(a, p);
    }
    std::uint8_t data[frames::kBlock] = {};
    for (int k = 0; k < frames::kBlock; ++k) {
        const std::int32_t index = gpsAddr_ + k - kSatBase;
        // Bytes outside the satellite image or beyond the loaded data stay zero.
        if (index >= 0 && index < kSatImageSize && std::size_t(index) < satellite_.size())
            data[k] = satellite_[std::size_t(index)];
    }
    send(a, frames::WriteBlock(gpsAddr_, data, sizeof data), frames::kAckLen);
}

void TransferMachine::commFinish(TransferAction &a)
{
    switch (mode_) {
    case kModeRead:
    case kModeRadioInfo:
    case kModeDump:
        readStep_ = 69;
        sendEndCmd(a);
        break;
    case kModePicture:
        readStep_ = 69;
        send(a, frames::PictureEndCmd(), frames::kAckLen);
        break;
    case kModeWrite:
        writeStep_ = 69;
        sendEndCmd(a);
        break;
    default:
        // Any other mode ends without success and sends no frame.
        commEnd(a, false);
        break;
    }
}

void TransferMachine::commEnd(TransferAction &a, bool success)
{
    a.send = false;
    // Because send is false and the frame is cleared, CommLink closes the port and emits finished.
    a.frame.clear();
    a.replyLen = 0;
    a.end = true;
    a.success = success;
    mode_ = 0;
    readStep_ = 0;
    writeStep_ = 0;
}

void TransferMachine::showCommSpeed(TransferAction &a)
{
    const int p = roundedRatio(std::int64_t(commAddr_) * 100, kImageEnd);
    // Progress rises only by at least one whole percent; lastPercent_ starts at 0, so address 0
    // reports nothing.
    if (p - lastPercent_ < 1)
        return;
    lastPercent_ = p;
    progress(a, p);
}

void TransferMachine::progress(TransferAction &a, int value)
{
    TransferNotice n;
    n.kind = TransferNotice::Kind::Progress;
    n.value = value;
    a.notices.push_back(n);
}

void TransferMachine::publish() const
{
    // The globals hold the values from the last Setup, Begin, CommStart, SendPicCommand or
    // accepted OnReply.
    gCommMode = mode_;
    gReadStep = readStep_;
    gWriteStep = writeStep_;
}
