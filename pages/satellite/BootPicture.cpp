#include "pages/satellite/BootPicture.h"

#include <QImage>
#include <QImageReader>

#include <cstring>

BootPicture &gBootPicture()
{
    static BootPicture picture;
    return picture;
}

PixelBuffer DecodePicture(const QString &path, QString &error)
{
    QImageReader reader(path);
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
    PixelBuffer b = PixelBuffer::blank(image.width(), image.height(), 4);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(b.pixel(0, y), image.constScanLine(y), std::size_t(b.bytesPerRow));
    return b;
}

QString LoadBootPicture(const QString &path)
{
    QString error;
    PixelBuffer source = DecodePicture(path, error);
    if (source.bytes.empty())
        return error;
    BootPicture &pic = gBootPicture();
    pic.pixels = PicToBin(source);
    pic.data = PackPicData(pic.pixels);
    pic.loaded = true;
    return {};
}
