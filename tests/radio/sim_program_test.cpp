// The radio-sim program: prints its device path, answers as a radio, takes
// faults from its command line and saves its memory when asked to stop.

#include "link_fixture.h"

#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Sends the handshake frame and returns the three-byte reply.
QByteArray handshake(QSerialPort &port)
{
    port.write(QByteArray("PROGRAM", 7).append('\0'));
    port.waitForBytesWritten(2000);
    QByteArray reply;
    for (int i = 0; i < 50 && reply.size() < 3; ++i)
        if (port.waitForReadyRead(100))
            reply += port.readAll();
    return reply;
}

} // namespace

TEST(RadioSimProgram, AnswersTakesFaultsAndSavesItsMemory)
{
    EnsureCoreApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString save = dir.filePath("radio.bin");
    QProcess sim;
    sim.start(QStringLiteral(KEL7_BIN_DIR "/radio-sim"),
              {"--area", "2", "--save", save, "--fault", "1:nak"});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    const QString path = QString::fromUtf8(sim.readLine()).trimmed();
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();

    QSerialPort port(path);
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    EXPECT_EQ(handshake(port), QByteArray("LW\x06", 3));  // frame 0
    EXPECT_EQ(handshake(port), QByteArray("LW\x15", 3));  // frame 1: 0x15 for 0x06
    port.close();

    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
    std::ifstream in(save.toStdString(), std::ios::binary);
    const std::string mem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(mem.size(), 0x70u);
    EXPECT_EQ(static_cast<unsigned char>(mem[0x70]), 2);
}

TEST(RadioSimProgram, RefusesAFaultItDoesNotKnow)
{
    EnsureCoreApp();
    QProcess sim;
    sim.start(QStringLiteral(KEL7_BIN_DIR "/radio-sim"), {"--fault", "1:melt"});
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_TRUE(sim.readAllStandardError().contains("usage"));
}
