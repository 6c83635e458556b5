/*
 * Tests TransferMachine by playing each transfer against FakeRadio, a fake radio held in memory.
 * The machine returns a TransferAction from Begin and from each OnReply. An action holds the frame
 * to send, the expected reply length, notices, and end and success flags. drive forwards each
 * frame to the fake and hands the reply back until an action ends the run. The tests then check
 * the exact frame sequence, the progress values, the shared image gCommData and other globals.
 * Hooks set before Setup let a test replace write preparation or receive dump bytes.
 */
#include "shell/radio/TransferMachine.h"

#include "core/image/CommData.h"
#include "core/model/Globals.h"
#include "notice_log.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace frames;

namespace {

// A radio answering every frame correctly from its own memory.
struct FakeRadio {
    // 0x52000 bytes reach address 0x51FFF, so the satellite block written at 0x51000 fits.
    Bytes memory = Bytes(0x52000, 0);
    std::string model = "KEL7";
    std::vector<Bytes> written; // data of block writes, in order

    // Picks the answer from the frame's shape. A read request of 6 bytes gets a 4096-byte block
    // built by WriteBlock from memory at the requested address. A 4104-byte write frame has data
    // bytes 6 to 4101 copied into memory.
    Bytes reply(const Bytes &f)
    {
        if (f == ProgramCmd())
            return {'L', 'W', 0x06};
        if (f == IdentCmd()) {
            // The identity reply is 16 bytes: 'I', then at most 7 model characters, then zeros.
            Bytes r(16, 0);
            r[0] = 'I';
            for (std::size_t i = 0; i < model.size() && i < 7; ++i)
                r[1 + i] = static_cast<std::uint8_t>(model[i]);
            return r;
        }
        if (f.size() == 6 && f[0] == 'R') {
            const auto a = BlockAddress(f);
            return WriteBlock(a, memory.data() + a, 4096);
        }
        if (f.size() == 4104 && f[0] == 'W') {
            const auto a = BlockAddress(f);
            std::copy(f.begin() + 6, f.begin() + 4102, memory.begin() + a);
            written.push_back(f);
            return {0x06};
        }
        // Every other frame, such as the end frame or picture data, gets a single 0x06.
        return {0x06};
    }
};

struct Exchange : NoticeLog {
    std::vector<Bytes> sent;
    bool ended = false;
    bool success = false;
};

// The guard of 100 steps makes a machine that never ends fail instead of hanging. Notices are
// appended before the end check, so those of the final action count too. An action that neither
// ends nor sends leaves ended false. Every reply must have the announced length and must be
// accepted.
Exchange drive(TransferMachine &m, FakeRadio &radio)
{
    Exchange run;
    TransferAction a = m.Begin();
    for (int guard = 0; guard < 100; ++guard) {
        run.notices.insert(run.notices.end(), a.notices.begin(), a.notices.end());
        if (a.end) {
            run.ended = true;
            run.success = a.success;
            break;
        }
        if (!a.send)
            break;
        run.sent.push_back(a.frame);
        Bytes r = radio.reply(a.frame);
        EXPECT_EQ(int(r.size()), a.replyLen);
        a = m.OnReply(r);
        EXPECT_TRUE(a.accepted);
    }
    return run;
}

std::vector<Bytes> readFrames(std::initializer_list<int> addrs)
{
    std::vector<Bytes> v;
    for (int a : addrs)
        v.push_back(ReadCmd(a));
    return v;
}

class Machine : public ::testing::Test {
protected:
    // gPCModel matches the fake's default model, and byte 0x70 is set to gAreaCode's value 3 so
    // write runs pass the area check. The memory pattern i*7 + i/4096 differs from block to block,
    // so a block copied from the wrong address shows up.
    void SetUp() override
    {
        gPCModel = "KEL7";
        gAreaCode = 3;
        gAreaFlag = 0;
        // 0xFF marks image bytes that no read has filled.
        gCommData.fill(0xFF);
        for (std::size_t i = 0; i < radio.memory.size(); ++i)
            radio.memory[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
        radio.memory[0x70] = 0x03;
    }
    FakeRadio radio;
    TransferMachine m;
};

} // namespace

// A read sends the handshake, identity, 17 reads from 0x0000 to 0x10000, one read at 0x50000 and
// the end frame: 2 + 17 + 1 + 1 = 21. Afterwards mode and gCommMode are back to 0, and gRadioModel
// holds the model from the identity reply.
TEST_F(Machine, ReadFramesProgressAndImage)
{
    m.Setup(kModeRead);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.success);
    std::vector<Bytes> expect{ProgramCmd(), IdentCmd()};
    for (int a = 0; a <= 0x10000; a += 0x1000)
        expect.push_back(ReadCmd(a));
    expect.push_back(ReadCmd(0x50000));
    expect.push_back(EndCmd());
    EXPECT_EQ(run.sent, expect);
    EXPECT_EQ(run.sent.size(), 21u);
    EXPECT_EQ(run.progress().back(), 99);
    for (std::size_t a : {0x0u, 0x0FFFu, 0x10000u, 0x10FFFu, 0x50000u, 0x50FFFu})
        EXPECT_EQ(gCommData[a], radio.memory[a]) << std::hex << a;
    EXPECT_EQ(gCommData[0x11000], 0xFF); // never read
    EXPECT_EQ(gCommData[0x51000], 0xFF);
    EXPECT_EQ(m.mode(), 0);
    EXPECT_EQ(gCommMode, 0);
    EXPECT_EQ(gRadioModel, "KEL7");
}

// A write first reads block 0, then calls prepareWrite exactly once, then writes 17 blocks. The
// area byte 0x83 passes the check against area 3 and sets gAreaFlag to 1. The progress list skips
// some values and is checked exactly.
TEST_F(Machine, WriteFramesProgressAndArea)
{
    int prepared = 0;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] {
        ++prepared;
        // Block 0 of the radio was read into the image before this.
        EXPECT_EQ(gCommData[0x70], 0x83);
        EXPECT_EQ(m.commAddr(), -4096);
        // Fills blocks 0 to 0x10 with 0xA5 xor the block number, so the first data byte f[6] of
        // write k is 0xA5 ^ k.
        for (std::size_t i = 0; i <= 0x10FFF; ++i)
            gCommData[i] = static_cast<std::uint8_t>(0xA5 ^ (i >> 12));
        return true;
    };
    m.setHooks(hooks);
    radio.memory[0x70] = 0x83; // area 3 with bit 7 set
    m.Setup(kModeWrite);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.success);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(gAreaFlag, 1);
    ASSERT_EQ(run.sent.size(), 21u);
    EXPECT_EQ(run.sent[0], ProgramCmd());
    EXPECT_EQ(run.sent[1], IdentCmd());
    EXPECT_EQ(run.sent[2], ReadCmd(0));
    for (int k = 0; k < 17; ++k) {
        const Bytes &f = run.sent[3 + k];
        ASSERT_EQ(f.size(), 4104u);
        EXPECT_EQ(BlockAddress(f), k * 0x1000);
        EXPECT_EQ(f[6], 0xA5 ^ k);
    }
    EXPECT_EQ(run.sent[20], EndCmd());
    EXPECT_EQ(run.progress(),
              (std::vector<int>{1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20}));
    // 0x10FFF is the last byte of block 0x10, so it holds 0xA5 ^ 0x10.
    EXPECT_EQ(radio.memory[0x10FFF], 0xA5 ^ 0x10);
}

TEST_F(Machine, WriteStopsOnAreaMismatch)
{
    bool prepared = false;
    TransferMachine::Hooks hooks;
    hooks.prepareWrite = [&] { return prepared = true; };
    m.setHooks(hooks);
    // Area 2 against gAreaCode 3: the machine sends the end frame right after block 0, never calls
    // prepareWrite and writes nothing.
    radio.memory[0x70] = 0x02;
    m.Setup(kModeWrite);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_FALSE(run.success);
    EXPECT_FALSE(prepared);
    EXPECT_EQ(run.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd(), ReadCmd(0), EndCmd()}));
    ASSERT_TRUE(run.has(TransferNotice::Kind::AreaMismatch));
    EXPECT_EQ(radio.written.size(), 0u);
    EXPECT_EQ(gAreaFlag, 0);
    // The image holds the radio's block 0 afterwards.
    EXPECT_EQ(gCommData[0x70], 0x02);
    EXPECT_EQ(gCommData[0xFFF], radio.memory[0xFFF]);
}

TEST_F(Machine, WriteRefusedByPreparationSendsNothing)
{
    TransferMachine::Hooks hooks;
    // A refusing hook still leaves handshake, identity, read 0 and end on the wire, and no block
    // is written.
    hooks.prepareWrite = [] { return false; };
    m.setHooks(hooks);
    m.Setup(kModeWrite);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_FALSE(run.success);
    EXPECT_EQ(run.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd(), ReadCmd(0), EndCmd()}));
    EXPECT_TRUE(radio.written.empty());
}

// In every mode, a wrong model stops after the identity frame with no end frame. It gives exactly
// one ModelMismatch notice holding both models and returns the mode to 0.
TEST_F(Machine, ModelMismatchEndsWithoutEndFrame)
{
    for (int mode : {kModeRead, kModeWrite, kModeRadioInfo}) {
        radio.model = "KEL8";
        m.Setup(mode);
        Exchange run = drive(m, radio);
        ASSERT_TRUE(run.ended) << mode;
        EXPECT_FALSE(run.success);
        EXPECT_EQ(run.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd()})) << mode;
        ASSERT_EQ(run.notices.size(), 1u);
        EXPECT_EQ(run.notices[0].kind, TransferNotice::Kind::ModelMismatch);
        EXPECT_EQ(run.notices[0].pcModel, "KEL7");
        EXPECT_EQ(run.notices[0].radioModel, "KEL8");
        EXPECT_EQ(m.mode(), 0);
    }
    // Case counts.
    radio.model = "kel7";
    m.Setup(kModeRead);
    EXPECT_FALSE(drive(m, radio).success);
}

TEST_F(Machine, RadioInformationReadsBlockZeroOnly)
{
    // Only block 0 is read, so 0x1000 keeps its 0xFF fill.
    m.Setup(kModeRadioInfo);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.success);
    EXPECT_EQ(run.sent, (std::vector<Bytes>{ProgramCmd(), IdentCmd(), ReadCmd(0), EndCmd()}));
    EXPECT_EQ(gCommData[0x70], 0x03);
    EXPECT_EQ(gCommData[0x1000], 0xFF);
}

TEST_F(Machine, DumpGoesToTheSink)
{
    Bytes dumped;
    TransferMachine::Hooks hooks;
    hooks.dumpSink = [&](const std::uint8_t *d, std::size_t n) { dumped.insert(dumped.end(), d, d + n); };
    m.setHooks(hooks);
    // A dump sends no identity frame. The end address 0x3000 is exclusive, so three reads give 3 *
    // 4096 = 12288 bytes. These go to dumpSink in address order.
    m.SetupDump(0x0000, 0x3000);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.success);
    std::vector<Bytes> expect{ProgramCmd()};
    for (const auto &f : readFrames({0x0000, 0x1000, 0x2000}))
        expect.push_back(f);
    expect.push_back(EndCmd());
    EXPECT_EQ(run.sent, expect);
    ASSERT_EQ(dumped.size(), 12288u);
    EXPECT_TRUE(std::equal(dumped.begin(), dumped.end(), radio.memory.begin()));
    EXPECT_TRUE(run.has(TransferNotice::Kind::DumpComplete));
    EXPECT_EQ(gCommData[0], 0xFF); // the image is not touched
}

TEST_F(Machine, PictureFramesAndProgress)
{
    Bytes pic(40960);
    // Block k (0 to 9) is filled with k + 1, so a frame's first and last data bytes show which
    // slice it carries.
    for (std::size_t i = 0; i < pic.size(); ++i)
        pic[i] = static_cast<std::uint8_t>(i / 4096 + 1);
    m.setPictureData(pic);
    m.Setup(kModePicture);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.success);
    // The picture command plus 10 frames of 4100 bytes: 4096 data bytes then four zeros. Nine
    // progress notices run from 10 to 90.
    ASSERT_EQ(run.sent.size(), 11u);
    EXPECT_EQ(run.sent[0], PictureCmd());
    for (int k = 0; k < 10; ++k) {
        const Bytes &f = run.sent[1 + k];
        ASSERT_EQ(f.size(), 4100u);
        EXPECT_EQ(f[0], k + 1);
        EXPECT_EQ(f[4095], k + 1);
        EXPECT_EQ(f[4096] | f[4097] | f[4098] | f[4099], 0);
    }
    EXPECT_EQ(run.progress(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST_F(Machine, SatelliteFramesAndProgress)
{
    Bytes image(6273);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i % 251 + 1);
    m.setSatelliteImage(image);
    m.Setup(kModeSatellite);
    Exchange run = drive(m, radio);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.success);
    // 6273 = 4096 + 2177: block 0x50000 is full, block 0x51000 holds 2177 bytes and zeros. Image
    // byte 6272 lands at 0x51000 + 2176 = 0x51880.
    ASSERT_EQ(run.sent.size(), 4u);
    EXPECT_EQ(run.sent[0], ProgramCmd());
    const Bytes &b1 = run.sent[1];
    const Bytes &b2 = run.sent[2];
    EXPECT_EQ(BlockAddress(b1), 0x50000);
    EXPECT_EQ(BlockAddress(b2), 0x51000);
    EXPECT_TRUE(IsCheckSumOk(b1, 1));
    EXPECT_TRUE(IsCheckSumOk(b2, 1));
    EXPECT_TRUE(std::equal(b1.begin() + 6, b1.begin() + 4102, image.begin()));
    EXPECT_TRUE(std::equal(b2.begin() + 6, b2.begin() + 6 + 2177, image.begin() + 4096));
    for (int k = 2177; k < 4096; ++k)
        ASSERT_EQ(b2[6 + k], 0) << k;
    EXPECT_EQ(run.sent[3], EndCmd());
    EXPECT_EQ(run.progress(), (std::vector<int>{67, 100}));
    EXPECT_EQ(radio.memory[0x51880], image[6272]);
}

TEST_F(Machine, RefusedReplies)
{
    m.Setup(kModeRead);
    TransferAction a = m.Begin();
    // A handshake NAK (0x15) and an empty reply are both refused, and the machine keeps waiting at
    // the same step.
    EXPECT_FALSE(m.OnReply({'L', 'W', 0x15}).accepted);
    EXPECT_FALSE(m.OnReply({}).accepted);
    a = m.OnReply({'L', 'W', 0x06});
    ASSERT_TRUE(a.accepted);
    EXPECT_EQ(a.frame, IdentCmd());
    a = m.OnReply(radio.reply(IdentCmd()));
    EXPECT_EQ(a.frame, ReadCmd(0));
    EXPECT_EQ(m.readStep(), 5);

    // A valid block for another address is not the reply asked for.
    Bytes other = WriteBlock(0x1000, radio.memory.data() + 0x1000, 4096);
    EXPECT_FALSE(m.OnReply(other).accepted);
    EXPECT_EQ(gCommData[0x1000], 0xFF);
    Bytes bad = radio.reply(ReadCmd(0));
    // Byte 4102 follows the 4096 data bytes. Flipping it makes the frame fail, and the failed
    // reply leaves readStep, commAddr and the image as they were.
    bad[4102] ^= 0xFF;
    EXPECT_FALSE(m.OnReply(bad).accepted);
    EXPECT_EQ(m.readStep(), 5);
    EXPECT_EQ(m.commAddr(), 0);
    a = m.OnReply(radio.reply(ReadCmd(0)));
    ASSERT_TRUE(a.accepted);
    EXPECT_EQ(a.frame, ReadCmd(0x1000));
}

TEST_F(Machine, AckLetterAndUnknownStep)
{
    m.Setup(kModeWrite);
    m.Begin();
    m.OnReply({'L', 'W', 0x06});
    m.OnReply(radio.reply(IdentCmd()));
    m.OnReply(radio.reply(ReadCmd(0)));
    // In write mode a single 'A' counts as an acknowledgement and moves on to block 0x1000.
    TransferAction a = m.OnReply({'A'}); // a block write acknowledged with 'A'
    ASSERT_TRUE(a.accepted);
    EXPECT_EQ(BlockAddress(a.frame), 0x1000);

    // Mode 0 has no steps: any reply ends the transfer unsuccessfully.
    TransferMachine idle;
    TransferAction start = idle.CommStart();
    EXPECT_EQ(start.frame, ProgramCmd());
    TransferAction end = idle.OnReply({'L', 'W', 0x06});
    EXPECT_TRUE(end.end);
    EXPECT_FALSE(end.success);
}
