// Redrawing the channel list page: a full zone of 64 channels and switching
// between two full zones, against filling the same grid with fixed texts.

#include "pages/channels/ChannelGridRules.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "forms/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// This is the page every benchmark works on. It is set in main before the benchmarks run and
// cleared after they end.
frmCommChInfo *gPage = nullptr;

void fillDocument()
{
    // Records 1 to 128 and those past kChannelCount are in use, so the first two zones are full.
    // For example, k = 1 gives the frequency 145.10125, RX tone 88.5 and TX tone D023N.
    static const char *const tones[] = {"None", "88.5", "D023N", "100.0", "D754I"};
    for (int k = 1; k <= kRecordCount; ++k) {
        FreDataRecord r;
        r.Number = static_cast<Integer>(k);
        r.InUse = k <= 128 || k > kChannelCount ? 1 : 0;
        const std::string f = "14" + std::to_string(4 + k % 4) + "." + std::to_string(10000 + k * 125 % 90000);
        r.RxFre = f;
        r.TxFre = f;
        r.Name = "Channel " + std::to_string(k);
        r.RxTone = ToneTextToCode(tones[k % 5]);
        r.TxTone = ToneTextToCode(tones[(k + 1) % 5]);
        r.Power = static_cast<Integer>(k % 3);
        r.ScanAdd = static_cast<Integer>(k % 2);
        r.Spacing = static_cast<Integer>(k % 2);
        gFreData[k] = r;
    }
}

// The floor: the same 64 rows and eight columns written with fixed texts.
void BM_FixedTexts(benchmark::State &state)
{
    // The texts are written to the columns in the order of ChannelGrid::kFilledColumns.
    // processEvents makes the repaint part of the time, as it is for ShowAllFredata.
    FlexGrid *g = gPage->MSFlexGrid1;
    const QString texts[8] = {QStringLiteral("145.50000"), QStringLiteral("145.50000"),
                              QStringLiteral("Channel 12"), QStringLiteral("88.5"),
                              QStringLiteral("D023N"),      QStringLiteral("High"),
                              QStringLiteral("Add"),        QStringLiteral("25K(Wide)")};
    for (auto _ : state) {
        for (int r = 1; r <= 64; ++r) {
            int i = 0;
            for (int c : ChannelGrid::kFilledColumns)
                g->setTextMatrix(r, c, texts[i++]);
        }
        QApplication::processEvents();
    }
}

// The floor of a zone switch: every cell of the 64 rows written with one of
// two sets of fixed texts in turn, so each pass changes what is shown.
void BM_FixedTextsSwitch(benchmark::State &state)
{
    FlexGrid *g = gPage->MSFlexGrid1;
    const QString sets[2][3] = {{QStringLiteral("145.50000"), QStringLiteral("Channel 12"), QStringLiteral("88.5")},
                                {QStringLiteral("146.52000"), QStringLiteral("Channel 77"), QStringLiteral("D023N")}};
    int which = 0;
    for (auto _ : state) {
        // which alternates 1, 0, 1, and so on. Column c takes text c % 3 of the current set, so
        // every pass rewrites every cell with a different text.
        which = 1 - which;
        for (int r = 1; r <= 64; ++r)
            for (int c = 0; c < ChannelGrid::kColumnCount; ++c)
                g->setTextMatrix(r, c, sets[which][c % 3]);
        QApplication::processEvents();
    }
}

void BM_ShowAllFredata(benchmark::State &state)
{
    for (auto _ : state) {
        // This is a full redraw from the document, followed by the event processing it triggers.
        gPage->ShowAllFredata();
        QApplication::processEvents();
    }
}

void BM_ZoneSwitch(benchmark::State &state)
{
    int zone = 0;
    for (auto _ : state) {
        zone = 1 - zone;
        {
            // The blocker keeps setCurrentIndex from signalling. activated is then emitted once by
            // hand, as a user's choice emits it, so the page switches between zone indexes 0 and
            // 1.
            QSignalBlocker block(gPage->Combo9);
            gPage->Combo9->setCurrentIndex(zone);
        }
        emit gPage->Combo9->activated(zone);
        QApplication::processEvents();
    }
}

BENCHMARK(BM_FixedTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowAllFredata)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedTextsSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoneSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used unless the caller already picked one, so no display is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The language texts from a temporary program folder: nothing is
    // written beside the sources or the built program.
    QTemporaryDir programDir;
    // The language folder is copied recursively. The user data folder lies inside the same
    // temporary folder, which QTemporaryDir removes when programDir goes out of scope.
    const std::filesystem::path prog = programDir.path().toStdString();
    std::filesystem::copy(std::filesystem::path(KEL7_SOURCE_DIR) / "language", prog / "language",
                          std::filesystem::copy_options::recursive);
    AppPaths::instance().setProgramDir(prog);
    AppPaths::instance().setUserDataDir(prog / "user");
    InitLanguage(1);
    InitCTCSSList();
    gAreaCode = 1;
    ApplyBandMode();
    // The document is filled before the page is built, and the page is shown so that its grid is
    // actually painted.
    fillDocument();
    auto page = std::make_unique<frmCommChInfo>();
    page->show();
    gPage = page.get();
    RatioReporter reporter;
    // There are two ratio lines, each against its own floor, which is registered just before it.
    reporter.compare("BM_ShowAllFredata", "BM_FixedTexts", "filling the grid with fixed texts")
        .compare("BM_ZoneSwitch", "BM_FixedTextsSwitch", "writing two sets of fixed texts into the grid in turn");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // gPage is cleared before page destroys the form at the end of main.
    gPage = nullptr;
    return 0;
}
