// Start-up time: from process start to the main window shown, with the
// splash's fixed delay set to 0 (the same as subtracting its 2000 ms),
// against an empty Qt main window started the same way in the same run.
// The program runs from a copy in a temporary program folder with a
// temporary settings location, so the files beside the built program and
// the user's Qt settings are never rewritten.

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

namespace fs = std::filesystem;

std::string gProgram = KEL7_BIN_DIR "/kel7";

// A program folder of its own: the program and the data files beside it,
// with Version.ini in its parent, as the build lays them out.
bool copyProgramFolder(const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    fs::create_directories(to / "bin", ec);
    for (const char *name : {"kel7", "language", "Init", "icons", "dec.tbl", "StartE.jpg", "StartC.jpg"}) {
        if (!fs::exists(from / name, ec))
            continue;
        fs::copy(from / name, to / "bin" / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec)
            return false;
    }
    if (fs::exists(from.parent_path() / "Version.ini", ec))
        fs::copy_file(from.parent_path() / "Version.ini", to / "Version.ini", ec);
    return !ec && fs::exists(to / "bin" / "kel7");
}

void BM_Kel7StartupToMainWindow(benchmark::State &state)
{
    const std::string program = gProgram;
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

    char pattern[] = "/tmp/kel7_bench_startup_XXXXXX";
    const char *made = mkdtemp(pattern);
    if (!made) {
        std::fprintf(stderr, "bench_startup: cannot make a temporary folder\n");
        return 1;
    }
    const fs::path work(made);
    if (!copyProgramFolder(KEL7_BIN_DIR, work / "program")) {
        std::fprintf(stderr, "bench_startup: cannot copy the program to %s\n", made);
        fs::remove_all(work);
        return 1;
    }
    gProgram = (work / "program" / "bin" / "kel7").string();
    // Qt settings and the per-user data folder: temporary too.
    setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.compare("BM_Kel7StartupToMainWindow", "BM_EmptyQtMainWindow",
                     "an empty Qt main window's start-up (splash delay excluded)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::error_code ec;
    fs::remove_all(work, ec);
    return 0;
}
