// Opening and saving a full document file, against a plain read and write
// of the same 6,508,684 bytes measured in the same run.

#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "core/platform/VbNumber.h"
#include "core/ui/UiServices.h"

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder sits in the temporary directory and is named after the process id. It is created on
// the first call and kept in a static for every later call; main removes it at the end.
fs::path benchDir()
{
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("kel7_bench_docfile_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void fullDocument()
{
    // Area code 0 and its band mode are set first. Then every record is filled and the file is
    // saved once, so each benchmark starts from the same file on disk.
    gAreaCode = 0;
    ApplyBandMode();
    for (int i = 1; i <= kRecordCount; ++i) {
        FreDataRecord &r = gFreData[i];
        r = FreDataRecord{};
        r.Number = static_cast<Integer>(i);
        r.InUse = 1;
        r.RxFre = FreqTextFrom10Hz(43000000 + 1250L * i);
        r.TxFre = FreqTextFrom10Hz(43500000 + 1250L * i);
        r.Power = 2;
        r.Name = "CHANNEL " + IntToStr(i);
    }
    for (int z = 0; z < kZoneCount; ++z)
        gDocHead.Zone[z].Name = "ZONE " + IntToStr(z + 1);
    // The file functions below are called without a path and go by this name.
    gDocFileName = (benchDir() / "doc.dat").string();
    SaveDocFile();
}

// The floor: the same bytes read and written plainly (write through a
// temporary file and a rename, as a save does).
void BM_PlainReadWrite(benchmark::State &state)
{
    fullDocument();
    const fs::path plain = benchDir() / "plain.bin";
    for (auto _ : state) {
        std::string bytes;
        // The floor reads the whole saved file and writes it back through WriteFileAtomic to a
        // separate file, leaving doc.dat untouched.
        ReadWholeFile(gDocFileName, bytes);
        benchmark::DoNotOptimize(bytes.data());
        WriteFileAtomic(plain, bytes);
    }
}

void BM_OpenDocFile(benchmark::State &state)
{
    fullDocument();
    for (auto _ : state) {
        bool ok = OpenDocFile();
        benchmark::DoNotOptimize(ok);
    }
}

void BM_SaveDocFile(benchmark::State &state)
{
    fullDocument();
    for (auto _ : state) {
        bool ok = SaveDocFile();
        benchmark::DoNotOptimize(ok);
    }
}

void BM_OpenAndSave(benchmark::State &state)
{
    fullDocument();
    for (auto _ : state) {
        // The save runs only when the open succeeded.
        bool ok = OpenDocFile() && SaveDocFile();
        benchmark::DoNotOptimize(ok);
    }
}

BENCHMARK(BM_PlainReadWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDocFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The program folder is the benchmark folder, and the document version check is set to one
    // that always accepts.
    AppPaths::instance().setProgramDir(benchDir());
    SetDocVersionCheck([] { return true; });
    RatioReporter reporter;
    // One description is shared by the three ratio lines, which all compare against the same
    // floor.
    const char *plain = "a plain read and write of the 6,508,684 bytes";
    reporter.compare("BM_OpenDocFile", "BM_PlainReadWrite", plain)
        .compare("BM_SaveDocFile", "BM_PlainReadWrite", plain)
        .compare("BM_OpenAndSave", "BM_PlainReadWrite", plain);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    // Because an error_code is passed, a failed removal is ignored rather than throwing.
    fs::remove_all(benchDir(), ec);
    return 0;
}
