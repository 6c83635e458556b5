// Converting a 1920 x 1080 JPEG into the radio's boot picture, against
// decoding the same file alone with QImage in the same run.

#include "pages/satellite/BootPicture.h"

#include "bench/RatioReporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// This is the path of the generated JPEG inside main's temporary folder.
QString gJpeg;

void makeJpeg(const QString &path)
{
    // The image is a 1920 x 1080 pattern whose colours come from the low bytes of x, y and x ^ y.
    // It is saved as a JPEG at quality 90.
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    image.save(path, "JPG", 90);
}

void BM_DecodeJpeg(benchmark::State &state)
{
    for (auto _ : state) {
        QImage image = QImageReader(gJpeg).read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ConvertJpeg(benchmark::State &state)
{
    for (auto _ : state) {
        // An empty text means the conversion worked. Any other text ends the benchmark with that
        // text as its error.
        QString error = LoadBootPicture(gJpeg);
        benchmark::DoNotOptimize(gBootPicture().data.data());
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
}

BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertJpeg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object is created before any image is made, and dir holds the JPEG until
    // main returns.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    gJpeg = dir.filePath(QStringLiteral("picture.jpg"));
    makeJpeg(gJpeg);
    RatioReporter reporter;
    // One ratio line gives the conversion time over the plain decode, which is measured just
    // before it.
    reporter.compare("BM_ConvertJpeg", "BM_DecodeJpeg", "decoding the same JPEG alone with QImage");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
