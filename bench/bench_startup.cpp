// Start-up time: from process start to the main window shown, with the
// splash's fixed delay set to 0 (the same as subtracting its 2000 ms),
// against an empty Qt main window started the same way in the same run.

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *kEmptyWindowArg = "--empty-main-window";

// The floor: a process that shows an empty QMainWindow and ends.
int runEmptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(967, 700);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

std::string selfPath()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

bool spawnAndWait(const std::string &program, std::vector<std::string> args)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_EmptyQtMainWindow(benchmark::State &state)
{
    const std::string self = selfPath();
    for (auto _ : state)
        if (!spawnAndWait(self, {kEmptyWindowArg}))
            state.SkipWithError("empty window process failed");
}
BENCHMARK(BM_EmptyQtMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_Kel7StartupToMainWindow(benchmark::State &state)
{
    const std::string program = KEL7_BIN_DIR "/kel7";
    for (auto _ : state)
        if (!spawnAndWait(program, {}))
            state.SkipWithError("kel7 failed to start");
}
BENCHMARK(BM_Kel7StartupToMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kEmptyWindowArg) == 0)
        return runEmptyWindow(argc, argv);

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KEL7_SPLASH_MS", "0", 1);
    setenv("KEL7_QUIT_WHEN_SHOWN", "1", 1);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.compare("BM_Kel7StartupToMainWindow", "BM_EmptyQtMainWindow",
                     "an empty Qt main window's start-up (splash delay excluded)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    return 0;
}
