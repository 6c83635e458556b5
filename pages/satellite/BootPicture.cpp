/*
 * Turns a picture file into the program-wide boot picture. DecodePicture reads any format the Qt
 * image reader knows into a 32-bit pixel buffer. LoadBootPicture then passes that buffer through
 * PicToBin and PackPicData into the one BootPicture that gBootPicture keeps. When decoding fails,
 * the stored picture is left as it was.
 */
#include "pages/satellite/BootPicture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>

BootPicture &gBootPicture()
{
    // Built on the first call and kept until the program ends, so every caller shares this one
    // object.
    static BootPicture picture;
    return picture;
}

PixelBuffer DecodePicture(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    // peek does not move the read position, so for a non-BMP file the reader below still starts at
    // the first byte.
    const QByteArray head = file.peek(2);
    if (head == "BM") {
        // Qt's reader takes a cut file and fills in what is missing.
        const QByteArray bytes = file.readAll();
        const std::string problem =
            CheckBmpHeader(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        if (!problem.empty()) {
            error = QString::fromStdString(problem);
            return {};
        }
        // readAll left the position at the end of the file; rewinding lets QImageReader decode the
        // same open file from its start.
        file.seek(0);
    }
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        return {};
    }
    if (image.width() <= 0 || image.height() <= 0) {
        error = QStringLiteral("empty picture");
        return {};
    }
    // 0xffRRGGBB: in memory blue, green, red, unused.
    image = image.convertToFormat(QImage::Format_RGB32);
    // Each scan line is copied whole into the matching row of the new buffer, bytesPerRow bytes at
    // a time.
    PixelBuffer b = PixelBuffer::blank(image.width(), image.height(), 4);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(b.pixel(0, y), image.constScanLine(y), std::size_t(b.bytesPerRow));
    return b;
}

QString LoadBootPicture(const QString &path)
{
    QString error;
    PixelBuffer source = DecodePicture(path, error);
    // An empty byte buffer is how DecodePicture signals failure; the held picture stays and the
    // reason goes back to the caller.
    if (source.bytes.empty())
        return error;
    BootPicture &pic = gBootPicture();
    pic.pixels = PicToBin(source);
    pic.data = PackPicData(pic.pixels);
    // Set last, so loaded only becomes true once both pixels and data hold the new picture.
    pic.loaded = true;
    return {};
}
