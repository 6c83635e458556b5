// Wall time of a full read and a full write against the simulated radio in
// wire-speed mode, with the program's own pauses and windows, as a ratio of
// the protocol's floor: the specified pauses plus every byte of every frame
// and reply at 115200 baud, counted in the same run.

#include "core/image/CommData.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "shell/radio/CommLink.h"
#include "shell/radio/TransferMachine.h"
#include "tools/radio-sim/RadioSim.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Opens the port, starts the machine and waits in a local event loop until finished, failed or 120
// seconds pass. Only finished with success makes the result true; failure and timeout leave it
// false.
bool RunTransfer(CommLink &link, TransferMachine &m, const std::string &device)
{
    if (!link.openPort(device))
        return false;
    bool ok = false;
    QEventLoop loop;
    auto a = QObject::connect(&link, &CommLink::finished, [&](bool success, int) {
        ok = success;
        loop.quit();
    });
    auto b = QObject::connect(&link, &CommLink::failed, [&](const QString &) { loop.quit(); });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    link.start(&m);
    loop.exec();
    // The link outlives this call, so both connections are dropped before the locals captured by
    // the lambdas go away.
    QObject::disconnect(a);
    QObject::disconnect(b);
    return ok;
}

void Transfer(benchmark::State &state, int mode)
{
    QTemporaryDir dir;
    // Each run uses a fresh temporary program folder, model KEL7, area 0 and a simulated radio
    // answering at wire speed.
    AppPaths::instance().setProgramDir(dir.path().toStdString());
    gPCModel = "KEL7";
    gAreaCode = 0;
    radiosim::Options options;
    options.wireSpeed = true;
    options.area = 0;
    radiosim::RadioSim sim(options);
    std::string error;
    if (!sim.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // One link serves every iteration, and its statistics are reset before each transfer.
    CommLink link; // the program's timings
    for (auto _ : state) {
        TransferMachine m;
        m.Setup(mode);
        link.resetStats();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = RunTransfer(link, m, sim.slavePath());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!ok) {
            state.SkipWithError("transfer failed");
            return;
        }
        const LinkStats &s = link.stats();
        // The floor is the counted pauses plus 10 bit times per byte at 115200 baud. For example,
        // 11,520 bytes and 500 ms of pauses give 1.0 s plus 0.5 s, which is 1.5 s.
        const double floor = s.pauseMs / 1000.0 + double(s.frameBytes + s.replyBytes) * 10.0 / 115200.0;
        // With UseManualTime, this wall time, measured around the transfer alone, is what the
        // benchmark reports. The counters carry the floor and the ratio.
        state.SetIterationTime(wall);
        state.counters["wall_s"] = wall;
        state.counters["floor_s"] = floor;
        state.counters["ratio"] = wall / floor;
        state.counters["frames"] = s.frames;
    }
}

void BM_FullRead(benchmark::State &state) { Transfer(state, kModeRead); }
void BM_FullWrite(benchmark::State &state) { Transfer(state, kModeWrite); }

} // namespace

// Each benchmark runs a single iteration, with its time set by hand.
BENCHMARK(BM_FullRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullWrite)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
