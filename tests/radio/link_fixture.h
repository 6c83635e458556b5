/*
 * Runs the real CommLink and serial port against a started RadioSim so that one TransferMachine
 * can be driven end to end. SetUp points the program paths at a temporary folder, fixes the clock,
 * resets the model and area globals, fills the image with 0xFF, starts a simulator over patterned
 * memory and sets short timings. run() opens the simulator's device and records every notice, sent
 * frame and end signal into an Outcome. It then spins an event loop until the link reports
 * finished or failed, or a timeout passes. A test that needs other simulator options calls makeSim
 * again before run(). TearDown fails the test if the simulator logged errors, then closes the port
 * and clears the clock override.
 */
#pragma once

// The real serial port, link and step machine against the simulated radio.

#include "core/image/CommData.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Clock.h"
#include "shell/radio/CommLink.h"
#include "shell/radio/TransferMachine.h"
#include "tools/radio-sim/RadioSim.h"
#include "notice_log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

inline void EnsureCoreApp()
{
    // These are static because QCoreApplication keeps references to argc and argv for as long as
    // it lives.
    static int argc = 1;
    static char name[] = "radio_tests";
    static char *argv[] = {name, nullptr};
    // Only one application object is made per process, and every later suite reuses it. It is
    // never deleted.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Short windows: a reply that does not come is noticed in tens of ms.
inline CommTimings FastTimings()
{
    CommTimings t;
    t.pauseMs = 5;
    t.satellitePauseMs = 30;
    t.perByteMs = 1;
    t.windowExtraMs = 250; // wide enough for a loaded machine
    t.gapMs = 250;
    t.firstByteMs = 600;
    t.baud = 0;
    return t;
}

// Collects everything one run reports. The notices vector, progress() and has() come from
// NoticeLog.
struct Outcome : NoticeLog {
    bool finished = false;
    bool success = false;
    bool failed = false;
    int mode = -1;
    QString reason;
    std::vector<Bytes> sent; // as handed to the port, resends included
    // When each was handed over: the program's own clock, before its pause.
    std::vector<std::chrono::steady_clock::time_point> sentAt;
    // Counts the sent frames that the link flagged as resends.
    int resends = 0;
};

class LinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApp(); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppPaths::instance().setProgramDir(dir.path().toStdString());
        AppPaths::instance().setUserDataDir((dir.path() + "/user").toStdString());
        // A fixed local time makes log file names and timestamps predictable. The frame log test
        // reads log20261205.txt.
        SetClockForTests([] { return LocalTime{2026, 12, 5, 10, 20, 30}; });
        gPCModel = "KEL7";
        gAreaCode = 0;
        gAreaFlag = 0;
        // Bytes that no transfer writes stay 0xFF, so tests can check that reading stopped where
        // it should.
        gCommData.fill(0xFF);
        makeSim({});
        link.setTimings(FastTimings());
    }

    void TearDown() override
    {
        if (sim) {
            const auto errors = sim->errors();
            // gtest only builds the streamed message when the expectation fails, so front() is
            // never called on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
        link.closePort();
        sim.reset();
        SetClockForTests({});
    }

    void makeSim(radiosim::Options options)
    {
        // The old simulator is destroyed before the new one is built, so at most one exists at a
        // time.
        sim.reset();
        sim = std::make_unique<radiosim::RadioSim>(options);
        radiosim::Bytes mem(radiosim::kMemorySize);
        // The pattern changes with the offset, the 256-byte page and the 4 KiB block, so a block
        // stored at the wrong address shows up.
        for (std::size_t i = 0; i < mem.size(); ++i)
            mem[i] = static_cast<std::uint8_t>((i * 131 + (i >> 8) * 7) ^ (i >> 12));
        // An area byte of zero matches gAreaCode 0 and gAreaFlag 0 set in SetUp.
        mem[radiosim::kAreaByte] = 0x00;
        sim->setMemory(mem);
        std::string error;
        // An ASSERT in a void helper returns only from makeSim; gtest still records the failure
        // for the test.
        ASSERT_TRUE(sim->start(&error)) << error;
    }

    Outcome run(TransferMachine &m, int timeoutMs = 30000)
    {
        Outcome out;
        PortFailure failure;
        // If the port cannot be opened, the empty Outcome is returned with finished and failed
        // both false.
        if (!link.openPort(sim->slavePath(), &failure)) {
            ADD_FAILURE() << "open: " << PortFailureText(failure, 1);
            return out;
        }
        QEventLoop loop;
        // The handlers capture loop and out by reference, so every connection is kept and removed
        // before either goes out of scope.
        QList<QMetaObject::Connection> c;
        c << QObject::connect(&link, &CommLink::notice, [&](const TransferNotice &n) { out.notices.push_back(n); });
        c << QObject::connect(&link, &CommLink::frameSent, [&](const QByteArray &f, bool resend) {
            out.sent.emplace_back(f.begin(), f.end());
            out.sentAt.push_back(std::chrono::steady_clock::now());
            // The bool adds 0 or 1.
            out.resends += resend;
        });
        c << QObject::connect(&link, &CommLink::finished, [&](bool ok, int mode) {
            out.finished = true;
            out.success = ok;
            out.mode = mode;
            loop.quit();
        });
        c << QObject::connect(&link, &CommLink::failed, [&](const QString &why) {
            out.failed = true;
            out.reason = why;
            loop.quit();
        });
        // If neither finished nor failed arrives in time, this quits the loop, and the check below
        // reports the hang.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        EXPECT_TRUE(link.start(&m));
        loop.exec();
        for (const auto &con : c)
            QObject::disconnect(con);
        EXPECT_TRUE(out.finished || out.failed) << "transfer did not end";
        // The link closes the port itself when a transfer ends, whichever way it ends.
        EXPECT_FALSE(link.isOpen());
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<radiosim::RadioSim> sim;
    CommLink link;
};
