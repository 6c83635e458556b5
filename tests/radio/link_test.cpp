/*
 * Drives whole transfers through LinkTest and the simulator: read, write, radio information,
 * picture, satellite and dump. For each it checks the exact frames sent, the simulator's memory
 * against gCommData, progress values, resend counts and timing. FakeEncoder takes the place of the
 * prepareWrite hook, and LinkFault runs one transfer per injected fault, which must recover with
 * at most one resend. Other tests cover the resend limit, model and area mismatches, the day's
 * frame log, the CommHandle entry in the ini file, and how a failed port open is classified and
 * explained.
 */
#include "link_fixture.h"

#include "core/platform/Ini.h"
#include "core/text/CodePage.h"
#include "shell/radio/FrameLog.h"

#include <QFile>

#include <fstream>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace frames;
using radiosim::Fault;

namespace {

// The 21 frames of a full read: handshake, ident, 17 block reads from 0x00000 to 0x10000 in steps
// of 0x1000, block 0x50000 and the end frame.
std::vector<Bytes> ReadSequence()
{
    std::vector<Bytes> v{ProgramCmd(), IdentCmd()};
    for (int a = 0; a <= 0x10000; a += 0x1000)
        v.push_back(ReadCmd(a));
    v.push_back(ReadCmd(0x50000));
    v.push_back(EndCmd());
    return v;
}

// True when gCommData equals the simulator memory over the half-open range [from, to).
bool SameRange(const radiosim::Bytes &mem, std::size_t from, std::size_t to)
{
    for (std::size_t a = from; a < to; ++a)
        if (gCommData[a] != mem[a])
            return false;
    return true;
}

// Stands in for the codec: keeps 0x10..0x7F of the radio's block 0 except
// the band edges and the area byte, fills the rest from a document image.
struct FakeEncoder {
    Bytes document = Bytes(0x11000);
    int calls = 0;
    FakeEncoder()
    {
        // A pattern different from the simulator's, so written blocks can be told apart from what
        // the radio held.
        for (std::size_t i = 0; i < document.size(); ++i)
            document[i] = static_cast<std::uint8_t>(i * 17 + (i >> 12) + 3);
    }
    bool operator()()
    {
        ++calls;
        for (std::size_t i = 0; i < document.size(); ++i) {
            // Bytes 0x50 to 0x7F, except 0x70, keep what gCommData already holds from the radio's
            // block 0. The rest of the first 0x11000 bytes come from the document.
            const bool radioOwned = i >= 0x50 && i <= 0x7F && i != 0x70;
            if (!radioOwned)
                gCommData[i] = document[i];
        }
        // Area byte: flag in bit 7, code below it. Flag 1 and code 3 give 0x83, as
        // AreaFlagOfTheRadioIsKept expects.
        gCommData[0x70] = static_cast<std::uint8_t>((gAreaFlag << 7) | gAreaCode);
        return true;
    }
};

} // namespace

TEST_F(LinkTest, FullReadFillsTheImage)
{
    TransferMachine m;
    m.Setup(kModeRead);
    Outcome out = run(m);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(out.mode, kModeRead);
    EXPECT_EQ(out.sent, ReadSequence());
    EXPECT_EQ(out.resends, 0);
    const auto mem = sim->memory();
    EXPECT_TRUE(SameRange(mem, 0, 0x11000));
    EXPECT_TRUE(SameRange(mem, 0x50000, 0x51000));
    // The first byte past block 0x10000 was not read and keeps the fill.
    EXPECT_EQ(gCommData[0x11000], 0xFF);
    EXPECT_EQ(out.progress().back(), 99);
    EXPECT_EQ(sim->sessions(), 1);
    // The global comm mode is back to zero once the transfer has ended.
    EXPECT_EQ(gCommMode, 0);
}

TEST_F(LinkTest, FullWriteKeepsRadioOwnedBytes)
{
    sim->poke(0x70, 0x80); // area 0, flag set
    const auto before = sim->memory();
    FakeEncoder encoder;
    TransferMachine m;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] { return encoder(); };
    m.setHooks(hooks);
    m.Setup(kModeWrite);
    Outcome out = run(m);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(encoder.calls, 1);
    // Handshake, ident, the read of block 0, 17 block writes and the end frame.
    EXPECT_EQ(out.sent.size(), 21u);
    EXPECT_EQ(out.progress(),
              (std::vector<int>{1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20}));
    // The radio now holds exactly the image the encoder built, and the radio-owned bytes,
    // including area byte 0x80, come through unchanged.
    const auto after = sim->memory();
    for (std::size_t a = 0; a < 0x11000; ++a)
        ASSERT_EQ(after[a], gCommData[a]) << std::hex << a;
    for (std::size_t a = 0x50; a <= 0x7F; ++a)
        if (a != 0x70) {
            EXPECT_EQ(after[a], before[a]) << std::hex << a;
        }
    EXPECT_EQ(after[0x70], 0x80);
    EXPECT_EQ(after[0x10], encoder.document[0x10]); // band edges come from the document
    // Nothing above the written blocks changed.
    EXPECT_TRUE(std::equal(after.begin() + 0x11000, after.end(), before.begin() + 0x11000));
}

// No prepareWrite hook is set, so the write sends gCommData as the read left it, and the radio
// ends as it began.
TEST_F(LinkTest, ReadThenWriteLeavesTheRadioUnchanged)
{
    const auto before = sim->memory();
    TransferMachine m;
    m.Setup(kModeRead);
    ASSERT_TRUE(run(m).success);
    m.Setup(kModeWrite);
    ASSERT_TRUE(run(m).success);
    EXPECT_EQ(sim->memory(), before);
    EXPECT_EQ(sim->sessions(), 2);
}

TEST_F(LinkTest, RadioInformationReadsBlockZero)
{
    TransferMachine m;
    m.Setup(kModeRadioInfo);
    Outcome out = run(m);
    ASSERT_TRUE(out.success);
    // Radio information reads only block 0, so the image past 0x1000 stays 0xFF.
    EXPECT_EQ(out.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd(), ReadCmd(0), EndCmd()}));
    EXPECT_TRUE(SameRange(sim->memory(), 0, 0x1000));
    EXPECT_EQ(gCommData[0x1000], 0xFF);
}

TEST_F(LinkTest, PictureTransfer)
{
    // 40960 bytes are ten 4096-byte picture blocks. Sent, that is one 8-byte command plus ten
    // 4100-byte blocks, eleven frames in all.
    Bytes pic(40960);
    for (std::size_t i = 0; i < pic.size(); ++i)
        pic[i] = static_cast<std::uint8_t>(i * 3 + (i >> 12));
    TransferMachine m;
    m.setPictureData(pic);
    m.Setup(kModePicture);
    Outcome out = run(m);
    ASSERT_TRUE(out.success);
    ASSERT_EQ(out.sent.size(), 11u);
    EXPECT_EQ(out.sent[0], PictureCmd());
    std::size_t bytes = 0;
    for (const auto &f : out.sent)
        bytes += f.size();
    EXPECT_EQ(bytes, 8u + 10u * 4100u);
    EXPECT_EQ(sim->picture(), pic);
    EXPECT_EQ(out.progress(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST_F(LinkTest, SatelliteTransferPausesAfterEachFrame)
{
    // 6273 bytes take two blocks: 4096 at 0x50000 and 2177 at 0x51000. The values run from 2 to
    // 250, so they can never be confused with the zero padding.
    Bytes image(6273);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i % 249 + 2);
    const int satPause = 100;
    CommTimings t = FastTimings();
    t.satellitePauseMs = satPause;
    link.setTimings(t);
    const auto before = sim->memory();
    TransferMachine m;
    m.setSatelliteImage(image);
    m.Setup(kModeSatellite);
    Outcome out = run(m);
    ASSERT_TRUE(out.success);
    ASSERT_EQ(out.sent.size(), 4u);
    EXPECT_EQ(out.sent[0], ProgramCmd());
    EXPECT_EQ(BlockAddress(out.sent[1]), 0x50000);
    EXPECT_EQ(BlockAddress(out.sent[2]), 0x51000);
    EXPECT_EQ(out.sent[3], EndCmd());
    const auto mem = sim->memory();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), mem.begin() + 0x50000));
    // The rest of the second block, up to 0x52000, is padded with zeros.
    for (std::size_t a = 0x50000 + 6273; a < 0x52000; ++a)
        ASSERT_EQ(mem[a], 0) << std::hex << a;
    EXPECT_TRUE(std::equal(mem.begin(), mem.begin() + 0x50000, before.begin()));
    // Each frame waits for the pause after the one before it. Measured on
    // the program's side: the radio may take a frame late on a loaded
    // machine, which shortens the gap it sees to the next one.
    using std::chrono::milliseconds;
    const auto frames = sim->frames();
    ASSERT_EQ(frames.size(), 4u);
    ASSERT_EQ(out.sentAt.size(), 4u);
    // With pauseMs 5 and a satellite pause of 100, frames are handed over at least 105 ms apart.
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(out.sentAt[i] - out.sentAt[i - 1], milliseconds(t.pauseMs + satPause)) << i;
    // Each frame reaches the simulator no sooner than pauseMs after the program handed it over.
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_GE(frames[i].at - out.sentAt[i], milliseconds(t.pauseMs)) << i;
    EXPECT_EQ(out.progress(), (std::vector<int>{67, 100}));
}

// One injected fault: what goes wrong, on which received frame, in which mode, and whether one
// resend is expected.
struct FaultCase {
    const char *name;
    Fault fault;
    std::size_t frame; // index among the frames the radio receives
    int mode;
    bool resent;       // the frame goes out again
};

class LinkFault : public LinkTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LinkFault, TransferRecovers)
{
    const FaultCase c = GetParam();
    if (c.fault == Fault::Late) {
        // The late reply comes one pause after the window closes: it is
        // purged before the resend, or taken as the resend's own reply (the
        // same bytes). Either way the frame goes out once more, with as much
        // room for a slow program as for a slow radio.
        CommTimings t = FastTimings();
        t.pauseMs = 200;
        link.setTimings(t);
        // The ident reply is 16 bytes and the end acknowledge one byte, so the first-byte window
        // is worked out for that reply length, and the reply comes a further pause later.
        sim->setLateMs(t.firstByteWindowMs(c.frame == 1 ? 16 : 1) + t.pauseMs);
    }
    sim->addFault(c.frame, c.fault);
    const auto before = sim->memory();
    FakeEncoder encoder;
    TransferMachine m;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] { return encoder(); };
    m.setHooks(hooks);
    m.Setup(c.mode);
    Outcome out = run(m);
    ASSERT_TRUE(out.finished) << c.name;
    EXPECT_TRUE(out.success) << c.name;
    // Extra bytes after a good reply are tolerated without a resend. Every other fault costs
    // exactly one.
    EXPECT_EQ(out.resends, c.resent ? 1 : 0) << c.name;
    // Four frames for radio information and 21 for both read and write, plus the resend when there
    // is one.
    const std::size_t frames = c.mode == kModeRadioInfo ? 4 : 21;
    ASSERT_EQ(out.sent.size(), frames + (c.resent ? 1 : 0));
    // The resent frame directly follows the one that failed and is byte for byte the same.
    if (c.resent) {
        EXPECT_EQ(out.sent[c.frame + 1], out.sent[c.frame]);
    }
    const auto mem = sim->memory();
    if (c.mode == kModeRadioInfo) {
        EXPECT_TRUE(SameRange(mem, 0, 0x1000)) << c.name;
    } else if (c.mode == kModeRead) {
        EXPECT_TRUE(SameRange(mem, 0, 0x11000)) << c.name;
        EXPECT_TRUE(SameRange(mem, 0x50000, 0x51000)) << c.name;
    } else {
        // After a write, the radio's first 0x11000 bytes equal the image built by the encoder.
        for (std::size_t a = 0; a < 0x11000; ++a)
            ASSERT_EQ(mem[a], gCommData[a]) << c.name << " " << std::hex << a;
    }
}

// Frame indices follow the order of each mode: 0 is the handshake, 1 the ident, 2 the block-0 read
// of a write and 20 the end frame of a read. Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Faults, LinkFault,
    ::testing::Values(
        FaultCase{"NoReplyHandshake", Fault::NoReply, 0, kModeRead, true},
        FaultCase{"NoReplyBlock", Fault::NoReply, 5, kModeRead, true},
        FaultCase{"NoReplyWriteAck", Fault::NoReply, 6, kModeWrite, true},
        FaultCase{"ShortHandshake", Fault::Short, 0, kModeRead, true},
        FaultCase{"ShortIdent", Fault::Short, 1, kModeRead, true},
        FaultCase{"ShortBlock", Fault::Short, 3, kModeRead, true},
        FaultCase{"LateIdent", Fault::Late, 1, kModeRadioInfo, true},
        FaultCase{"LateEndAck", Fault::Late, 3, kModeRadioInfo, true},
        FaultCase{"ExtraBytesHandshake", Fault::Extra, 0, kModeRead, false},
        FaultCase{"ExtraBytesBlock", Fault::Extra, 4, kModeRead, false},
        FaultCase{"ExtraBytesWriteAck", Fault::Extra, 7, kModeWrite, false},
        FaultCase{"WrongFirstByteHandshake", Fault::WrongFirstByte, 0, kModeRead, true},
        FaultCase{"WrongFirstByteIdent", Fault::WrongFirstByte, 1, kModeRead, true},
        FaultCase{"WrongFirstByteBlock", Fault::WrongFirstByte, 8, kModeRead, true},
        FaultCase{"WrongFirstByteWriteAck", Fault::WrongFirstByte, 9, kModeWrite, true},
        FaultCase{"BadChecksumBlock", Fault::BadChecksum, 19, kModeRead, true},
        FaultCase{"BadChecksumBlockZeroOfWrite", Fault::BadChecksum, 2, kModeWrite, true},
        FaultCase{"WrongAddressBlock", Fault::WrongAddress, 10, kModeRead, true},
        FaultCase{"WrongAddressBlockZeroOfWrite", Fault::WrongAddress, 2, kModeWrite, true},
        FaultCase{"NakHandshake", Fault::Nak, 0, kModeWrite, true},
        FaultCase{"NakBlock", Fault::Nak, 12, kModeRead, true},
        FaultCase{"NakWriteAck", Fault::Nak, 19, kModeWrite, true},
        FaultCase{"NakEnd", Fault::Nak, 20, kModeRead, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkTest, TenthFailureEndsWithCommunicationError)
{
    // Ten missed replies to the handshake mean one send and nine resends, then the error. The
    // simulator receives ten frames.
    sim->addFault(0, Fault::NoReply, 10);
    TransferMachine m;
    m.Setup(kModeRead);
    Outcome out = run(m);
    ASSERT_TRUE(out.failed);
    EXPECT_FALSE(out.finished);
    EXPECT_EQ(out.reason, "Communication Error!");
    EXPECT_EQ(out.sent, std::vector<Bytes>(10, ProgramCmd()));
    EXPECT_EQ(sim->frameCount(), 10u);
    // Mode and steps keep their values after a break-off.
    EXPECT_EQ(m.mode(), kModeRead);
    // The step still points at the handshake that never got an answer.
    EXPECT_EQ(m.readStep(), 1);
    EXPECT_EQ(gCommHandle, 0);
}

TEST_F(LinkTest, NinthResendStillSucceeds)
{
    // Nine short replies to the end frame still end in success. Together with the test above, this
    // puts the limit at nine resends.
    sim->addFault(3, Fault::Short, 9);
    TransferMachine m;
    m.Setup(kModeRadioInfo);
    Outcome out = run(m);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(out.resends, 9);
    EXPECT_EQ(out.sent.size(), 4u + 9u);
}

TEST_F(LinkTest, ModelMismatchEndsWithoutEndFrame)
{
    for (int mode : {kModeRead, kModeWrite, kModeRadioInfo}) {
        // frameCount() keeps counting across runs on the same simulator, so frameCount()+1 is the
        // ident of the run that starts next.
        sim->addFault(sim->frameCount() + 1, Fault::OtherModel);
        // A fill other than 0xFF shows that no block was read into the image.
        gCommData.fill(0xEE);
        TransferMachine m;
        m.Setup(mode);
        Outcome out = run(m);
        ASSERT_TRUE(out.finished) << mode;
        EXPECT_FALSE(out.success);
        EXPECT_EQ(out.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd()}));
        ASSERT_TRUE(out.has(TransferNotice::Kind::ModelMismatch));
        // The model mismatch is the first notice. It names the simulator's model and gPCModel from
        // SetUp.
        EXPECT_EQ(out.notices[0].radioModel, "KEL8");
        EXPECT_EQ(out.notices[0].pcModel, "KEL7");
        EXPECT_EQ(gCommData[0], 0xEE);
    }
    EXPECT_EQ(sim->sessions(), 0);
}

// The radio's area byte 0x02 does not match area code 3. The write stops after reading block 0,
// sends the end frame and never calls the encoder.
TEST_F(LinkTest, AreaMismatchWritesNothing)
{
    gAreaCode = 3;
    sim->poke(0x70, 0x02);
    const auto before = sim->memory();
    FakeEncoder encoder;
    TransferMachine m;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] { return encoder(); };
    m.setHooks(hooks);
    m.Setup(kModeWrite);
    Outcome out = run(m);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.success);
    EXPECT_EQ(encoder.calls, 0);
    EXPECT_EQ(out.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd(), ReadCmd(0), EndCmd()}));
    ASSERT_TRUE(out.has(TransferNotice::Kind::AreaMismatch));
    EXPECT_EQ(sim->memory(), before);

    // The same through a spoiled block 0: the radio's memory says area 0.
    gAreaCode = 0;
    sim->poke(0x70, 0x00);
    // frameCount()+2 is the block-0 read of the next run. The simulator spoils that reply so it
    // reports another area.
    sim->addFault(sim->frameCount() + 2, Fault::OtherArea);
    m.Setup(kModeWrite);
    out = run(m);
    EXPECT_FALSE(out.success);
    EXPECT_TRUE(out.has(TransferNotice::Kind::AreaMismatch));
    EXPECT_EQ(out.sent.size(), 4u);
}

TEST_F(LinkTest, AreaFlagOfTheRadioIsKept)
{
    gAreaCode = 3;
    // 0x83 is flag bit 7 with area code 3. The write takes the flag from the radio, and the
    // encoder rebuilds the same byte.
    sim->poke(0x70, 0x83);
    FakeEncoder encoder;
    TransferMachine m;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] { return encoder(); };
    m.setHooks(hooks);
    m.Setup(kModeWrite);
    ASSERT_TRUE(run(m).success);
    EXPECT_EQ(gAreaFlag, 1);
    EXPECT_EQ(sim->at(0x70), 0x83);
}

TEST_F(LinkTest, AckLetterAccepted)
{
    radiosim::Options o;
    // The simulator acknowledges with 'A' instead of 0x06. makeSim replaces the simulator SetUp
    // made.
    o.ackByte = 'A';
    makeSim(o);
    TransferMachine m;
    m.Setup(kModeWrite);
    Outcome out = run(m);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(out.resends, 0);
}

TEST_F(LinkTest, DumpWithSystemTimings)
{
    // The program's own pauses and windows, on one short exchange with one
    // lost acknowledge: handshake, end frame, end frame again.
    link.setTimings(CommTimings{});
    // Frame 1 is the end frame of the dump. Its acknowledge is lost, so the end frame goes out a
    // second time.
    sim->addFault(1, Fault::NoReply);
    TransferMachine m;
    m.SetupDump(0, 0);
    const auto t0 = std::chrono::steady_clock::now();
    Outcome out = run(m);
    const auto elapsed = std::chrono::steady_clock::now() - t0;
    ASSERT_TRUE(out.success);
    EXPECT_EQ(out.sent, (std::vector<Bytes>{ProgramCmd(), EndCmd(), EndCmd()}));
    const auto frames = sim->frames();
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(out.sentAt.size(), 3u);
    using std::chrono::milliseconds;
    // No frame reaches the radio before its 200 ms pause is over, and the
    // end frame's pause starts only after the handshake's reply.
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_GE(frames[i].at - out.sentAt[i], milliseconds(200)) << i;
    // The end frame reaches the radio at least 200 ms after the handshake does.
    EXPECT_GE(frames[1].at - frames[0].at, milliseconds(200));
    // The 200 ms pause, then the 400 ms window for one byte, on the
    // program's clock (the radio may take a frame late on a loaded machine).
    EXPECT_GE(out.sentAt[2] - out.sentAt[1], milliseconds(600));
    // The upper bound leaves room for a loaded machine without hiding an extra window.
    EXPECT_LT(out.sentAt[2] - out.sentAt[1], milliseconds(1200));
    // Three 200 ms pauses plus one 400 ms window come to 1000 ms.
    EXPECT_GE(elapsed, milliseconds(1000));
}

TEST_F(LinkTest, SilentRadioOnBlockReadIsNoticedQuickly)
{
    // A block reply's first byte has 3.4 s, not the whole 200 ms per byte;
    // here the first-byte window is shortened alone.
    CommTimings t;
    EXPECT_EQ(t.firstByteWindowMs(4104), 3400);
    EXPECT_EQ(t.firstByteWindowMs(16), 3400);
    EXPECT_EQ(t.firstByteWindowMs(3), 800);
    EXPECT_EQ(t.firstByteWindowMs(1), 400);
    // The whole reply window is 200 ms per byte plus 200 ms: 821000 ms for a 4104-byte block.
    EXPECT_EQ(t.replyWindowMs(4104), 200 * 4104 + 200);
    t.firstByteMs = 300;
    t.pauseMs = 1;
    t.maxResends = 0;
    t.baud = 0;
    link.setTimings(t);
    // Frame 2 is the block-0 read. With no resends allowed, the run fails once the 300 ms
    // first-byte window runs out, not the per-byte window.
    sim->addFault(2, Fault::NoReply);
    TransferMachine m;
    m.Setup(kModeRadioInfo);
    const auto t0 = std::chrono::steady_clock::now();
    Outcome out = run(m);
    const auto elapsed = std::chrono::steady_clock::now() - t0;
    EXPECT_TRUE(out.failed);
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

TEST_F(LinkTest, ReplyWithALongGapIsShort)
{
    // The first half of the block, then silence: the gap ends the attempt.
    sim->addFault(2, Fault::Short);
    TransferMachine m;
    m.Setup(kModeRadioInfo);
    const auto t0 = std::chrono::steady_clock::now();
    Outcome out = run(m);
    EXPECT_TRUE(out.success);
    EXPECT_EQ(out.resends, 1);
    // The 250 ms gap of FastTimings ends the half-received reply, so the run with its resend stays
    // well under two seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2000));
}

TEST_F(LinkTest, FrameLogHasOneLinePerFrameSent)
{
    // Frame 3 is the first block write. Losing its acknowledge adds one resend, which makes 22
    // frames and 22 log lines.
    sim->addFault(3, Fault::NoReply);
    FakeEncoder encoder;
    // Passwords in the document.
    for (int a = kPasswordFirst; a <= kPasswordLast; ++a)
        encoder.document[std::size_t(a)] = 0x31;
    TransferMachine m;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] { return encoder(); };
    m.setHooks(hooks);
    m.Setup(kModeWrite);
    Outcome out = run(m);
    ASSERT_TRUE(out.success);
    // The file is named after the fixed test date, in the temporary program folder.
    std::ifstream f(dir.path().toStdString() + "/log20261205.txt", std::ios::binary);
    ASSERT_TRUE(f.good());
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Each line must end in CR LF; a last line without it fails the test.
    while (at < all.size()) {
        const std::size_t e = all.find("\r\n", at);
        ASSERT_NE(e, std::string::npos);
        lines.push_back(all.substr(at, e - at));
        at = e + 2;
    }
    ASSERT_EQ(lines.size(), out.sent.size());
    EXPECT_EQ(lines.size(), 22u);
    // Each line is quoted: a timestamp, "---", a label passed through encodeText, ": " and the
    // frame in hex.
    EXPECT_EQ(lines[0], "\"2026-12-05 10:20:30---" + encodeText("\xE5\x8F\x91\xE9\x80\x81\xE6\x95\xB0\xE6\x8D\xAE") +
                            ": 50 52 4F 47 52 41 4D 00\"");
    EXPECT_EQ(lines[3], lines[4]); // the resend
    // Block 0x0C000 is the 16th frame: passwords masked, the radio got them.
    const std::string &block = lines[3 + 1 + 0xC];
    EXPECT_NE(block.find("57 00 00 C0 00 00"), std::string::npos);
    // Sixteen masked bytes appear in the log as "**".
    EXPECT_NE(block.find(std::string("** ") + "** ** ** ** ** ** ** ** ** ** ** ** ** ** **"), std::string::npos);
    // Only the log is masked; the radio received the real bytes.
    EXPECT_EQ(sim->at(kPasswordFirst), 0x31);
    EXPECT_EQ(sim->at(kPasswordLast), 0x31);
}

TEST_F(LinkTest, UnwritableLogDoesNotStopTheTransfer)
{
    // A folder where the day's log file should be.
    ASSERT_TRUE(std::filesystem::create_directories(dir.path().toStdString() + "/log20261205.txt"));
    TransferMachine m;
    m.Setup(kModeRadioInfo);
    EXPECT_TRUE(run(m).success);
}

TEST_F(LinkTest, CommHandleRecordedOnOpenAndClose)
{
    const auto ini = AppPaths::instance().writableFile("language/mysetup.ini");
    ASSERT_TRUE(link.openPort(sim->slavePath()));
    // The handle is stored as text under the language section of mysetup.ini and matches
    // gCommHandle.
    const std::string open = ReadIniString(ini, "language", "CommHandle");
    EXPECT_NE(open, "0");
    EXPECT_EQ(open, std::to_string(gCommHandle));
    EXPECT_GT(gCommHandle, 0);
    link.closePort();
    EXPECT_EQ(ReadIniString(ini, "language", "CommHandle"), "0");
    EXPECT_EQ(gCommHandle, 0);

    PortFailure failure;
    // A failed open leaves the stored handle at "0" and reports NoDevice with the path in the
    // text.
    EXPECT_FALSE(link.openPort("/dev/no-such-serial-device", &failure));
    EXPECT_EQ(failure.problem, PortProblem::NoDevice);
    EXPECT_EQ(ReadIniString(ini, "language", "CommHandle"), "0");
    EXPECT_NE(PortFailureText(failure, 1).find("No such device: /dev/no-such-serial-device"),
              std::string::npos);
}

TEST_F(LinkTest, PortAlreadyInUse)
{
    CommLink first;
    ASSERT_TRUE(first.openPort(sim->slavePath()));
    PortFailure failure;
    // A second open of the same device should be refused as InUse. Where the system allows it, the
    // test is skipped.
    if (link.openPort(sim->slavePath(), &failure)) {
        link.closePort();
        GTEST_SKIP() << "the system lets this user open the line twice";
    }
    EXPECT_EQ(failure.problem, PortProblem::InUse) << PortFailureText(failure, 1);
    first.closePort();
}

TEST(PortOpen, ReasonTexts)
{
    PortFailure f;
    f.device = "/dev/ttyUSB0";
    f.problem = PortProblem::NoPermission;
    f.group = "dialout";
    const std::string en = PortFailureText(f, 1);
    EXPECT_NE(en.find("/dev/ttyUSB0"), std::string::npos);
    EXPECT_NE(en.find("\"dialout\""), std::string::npos);
    EXPECT_NE(PortFailureText(f, 2).find("dialout"), std::string::npos);
    f.problem = PortProblem::InUse;
    EXPECT_NE(PortFailureText(f, 1).find("already in use"), std::string::npos);
    // A default PortFailure gives an empty text.
    EXPECT_EQ(PortFailureText({}, 1), "");

    EXPECT_EQ(ClassifyOpenFailure("/nonexistent/tty", true, "").problem, PortProblem::NoDevice);
    EXPECT_EQ(ClassifyOpenFailure("", false, "").problem, PortProblem::NoDevice);
    // /dev/null exists and can be opened, so it is classed as InUse rather than NoDevice.
    EXPECT_EQ(ClassifyOpenFailure("/dev/null", true, "").problem, PortProblem::InUse);
    // Root ignores file permissions, so the mode-0 file test only runs for other users.
    if (::geteuid() != 0) {
        QTemporaryDir d;
        const std::string path = d.path().toStdString() + "/tty";
        std::ofstream(path).put('x');
        ::chmod(path.c_str(), 0);
        PortFailure p = ClassifyOpenFailure(path, true, "");
        EXPECT_EQ(p.problem, PortProblem::NoPermission);
        EXPECT_TRUE(p.group.empty()); // the group may not use it either
    }
}

TEST(PortOpen, GroupNamedOnlyWhenItGrantsAccess)
{
    const group *dialout = ::getgrnam("dialout");
    if (!dialout)
        GTEST_SKIP() << "no dialout group on this system";
    // Only the group's id is used. The cases then vary the owner group and the mode bits.
    const unsigned gid = dialout->gr_gid;
    struct Case {
        const char *name;
        unsigned gid;
        unsigned mode;
        const char *group;
    };
    const Case cases[] = {
        {"group may read and write", gid, 0660, "dialout"},
        {"group may only read", gid, 0640, ""},
        {"owner alone", gid, 0600, ""},
        {"owned by root's group", 0, 0660, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A group is named only when it is not gid 0 and has both read and write bits: 0660 names
        // it, while 0640 and 0600 do not.
        EXPECT_EQ(GroupGrantingAccess(c.gid, S_IFCHR | c.mode), c.group);
    }

    // A device owned by root: no group to join, only the plain refusal.
    PortFailure f;
    f.device = "/dev/ttyS0";
    f.problem = PortProblem::NoPermission;
    // With no group set, the text is the plain refusal and suggests neither a group nor usermod.
    EXPECT_EQ(PortFailureText(f, 1), "No permission to open /dev/ttyS0: your user may not read and write this device.");
    EXPECT_EQ(PortFailureText(f, 2).find("dialout"), std::string::npos);
    EXPECT_EQ(PortFailureText(f, 1).find("usermod"), std::string::npos);
}

TEST_F(LinkTest, RadioGoneEndsTheTransferAtOnce)
{
    // The line goes away in the middle of a read: no nine resends.
    sim->addFault(4, Fault::NoReply, 10);
    int sent = 0;
    auto c = QObject::connect(&link, &CommLink::frameSent, [&](const QByteArray &, bool) {
        // The single-shot lambda captures sim by reference, and the fixture keeps sim alive until
        // TearDown.
        if (++sent == 5)
            QTimer::singleShot(20, [&] { sim->unplug(); });
    });
    TransferMachine m;
    m.Setup(kModeRead);
    const auto t0 = std::chrono::steady_clock::now();
    Outcome out = run(m);
    QObject::disconnect(c);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.reason, "Communication Error!");
    // Fewer than eight frames and under 2.5 s show the link gave up at once instead of resending.
    EXPECT_LT(out.sent.size(), 8u);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2500));
}
