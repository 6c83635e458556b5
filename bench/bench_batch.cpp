// Batch Apply over all 640 channels (and the two VFOs): stepped RX and TX
// frequencies, stepped tones and numbered names with the other fields,
// against a plain loop that assigns the same fields fixed values.

#include "pages/channels/BatchRules.h"
#include "pages/channels/ChannelGridRules.h"

#include "core/document/Channels.h"
#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

using namespace Batch;

namespace {

// Every flag is set and every channel is chosen. Each stepped field is a triple of start text,
// step text and direction: RX runs from 400 up by 12.5, TX has its own start at 410 and goes up by
// 25, decode starts at 3 and goes up by 7, and encode starts at 100 and goes down by 3. Names are
// CH followed by a number counting up from 001.
BatchInput fullInput()
{
    BatchInput in;
    in.flags.fill(1);
    in.allChannels = true;
    in.rx = {"400", "12.5", Up};
    in.txOwnStart = true;
    in.tx = {"410", "25", Up};
    in.tones = ChannelGrid::FullToneList(1);
    in.decodeStart = 3;
    in.decode = {{}, "7", Up};
    in.encodeAsDecode = false;
    in.encodeStart = 100;
    in.encode = {{}, "3", Down};
    in.numberedName = true;
    in.name = "CH";
    in.nameNumber = {"001", "1", Up};
    in.power = 2;
    in.spacing = 1;
    in.dtmfCode = "M3";
    in.reverse = 1;
    return in;
}

// The floor: the same fields of the same records set to fixed values.
void BM_PlainAssignments(benchmark::State &state)
{
    // The fixed texts are built once, outside the timed loop, so each pass only copies them into
    // the records.
    const FixedText<9> rx("400.00000"), tx("410.00000");
    const FixedText<16> name("CH001");
    for (auto _ : state) {
        for (int i = 1; i <= kRecordCount; ++i) {
            FreDataRecord &r = gFreData[i];
            r.Number = static_cast<Integer>(i);
            r.InUse = 1;
            r.RxFre = rx;
            r.TxFre = tx;
            r.RxTone = 0x885;
            r.TxTone = 0x8023;
            r.Name = name;
            r.Spacing = 1;
            r.Power = 2;
            r.OptSignal = 0;
            r.SigCode[0] = 2;
            r.SigCode[1] = 0;
            r.SigCode[2] = 0;
            r.Reverse = 1;
            r.SquelchMode = 0;
            r.DtmfPttId = 0;
            r.BusyLock = 0;
            r.TxDisable = 0;
            r.ScanAdd = 0;
            r.TalkAround = 0;
        }
        // The floor also recomputes the zone counts and the channel total, so that pass over the
        // records is part of its time.
        RecountZones();
        benchmark::DoNotOptimize(gFreData[kRecordCount]);
    }
}

void BM_ApplyAllChannels(benchmark::State &state)
{
    const BatchInput in = fullInput();
    double x = 0;
    // The random source is deterministic: each call adds 0.1 and returns to 0 once the value
    // passes 0.9, so every run sees the same sequence.
    const RandomSource random = [&x] { return x = x > 0.9 ? 0 : x + 0.1; };
    for (auto _ : state) {
        ApplyBatch(in, random);
        benchmark::DoNotOptimize(gFreData[kRecordCount]);
    }
}

BENCHMARK(BM_PlainAssignments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyAllChannels)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The language texts, tone list, area code and band mode are set up once from the source
    // folder's files, before any benchmark runs.
    AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
    InitLanguage(1);
    InitCTCSSList();
    gAreaCode = 5;
    ApplyBandMode();
    RatioReporter reporter;
    // The ratio line divides each BM_ApplyAllChannels run by the last BM_PlainAssignments run,
    // which is registered first and so is measured first.
    reporter.compare("BM_ApplyAllChannels", "BM_PlainAssignments",
                     "assigning the same fields fixed values in a plain loop");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
