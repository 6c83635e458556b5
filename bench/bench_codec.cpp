// Encoding and decoding a full 640-channel document, against a plain copy
// of the memory image measured in the same run.

#include "core/freq/Freq.h"
#include "core/image/CommFrame.h"
#include "core/image/ImageText.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {


// Every record is in use, with frequencies given in 10 Hz units. Record 1 gets RX 430.0125 MHz and
// TX 435.0125 MHz, and each later record steps 12.5 kHz higher. Every zone gets a name, and the
// scan range is 400 to 480.
void fullDocument()
{
    for (int i = 1; i <= kRecordCount; ++i) {
        FreDataRecord &r = gFreData[i];
        r = FreDataRecord{};
        r.Number = static_cast<Integer>(i);
        r.InUse = 1;
        r.RxFre = FreqTextFrom10Hz(43000000 + 1250L * i);
        r.TxFre = FreqTextFrom10Hz(43500000 + 1250L * i);
        r.RxTone = 0x0885;
        r.TxTone = 0x8023;
        r.Power = 2;
        r.ScanAdd = i % 2;
        r.ScrambleFreq = 3000;
        r.Name = "CHANNEL " + IntToStr(i);
    }
    for (int z = 0; z < kZoneCount; ++z)
        gDocHead.Zone[z].Name = "ZONE " + IntToStr(z + 1);
    gDocHead.Option.Scan.MaxFreq = "480";
    gDocHead.Option.Scan.MinFreq = "400";
}

void BM_ImageCopy(benchmark::State &state)
{
    // The destination is allocated once. DoNotOptimize and ClobberMemory keep the copy from being
    // dropped as unused.
    auto copy = std::make_unique<CommImage>();
    for (auto _ : state) {
        std::memcpy(copy->data(), gCommData.data(), kCommDataSize);
        benchmark::DoNotOptimize(copy->data());
        benchmark::ClobberMemory();
    }
}

void BM_Encode(benchmark::State &state)
{
    fullDocument();
    for (auto _ : state) {
        // Each pass encodes into a cleared image, so every pass does the same work.
        ClearCommData();
        auto problems = SetAllCommData();
        benchmark::DoNotOptimize(problems);
    }
}

void BM_Decode(benchmark::State &state)
{
    fullDocument();
    // The image is encoded once before timing, so each decode reads a full document back.
    ClearCommData();
    SetAllCommData();
    for (auto _ : state) {
        GetAllCommData();
        benchmark::DoNotOptimize(gFreData[1].InUse);
    }
}

BENCHMARK(BM_ImageCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Both ratio lines are against the plain image copy, which is registered and measured first.
    reporter.compare("BM_Encode", "BM_ImageCopy", "the 331,777-byte image copy")
        .compare("BM_Decode", "BM_ImageCopy", "the 331,777-byte image copy");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
