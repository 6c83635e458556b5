// kel7-splash FOLDER: writes StartE.jpg and StartC.jpg into FOLDER.

#include "shell/SplashPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kel7-splash FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The folder is made only when missing, and mkpath creates any missing parents.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "kel7-splash: cannot create %s\n", argv[1]);
        return 1;
    }
    // Languages 1 and 2 each give one JPEG at quality 90. The first failed write exits with 1.
    for (int language : {1, 2}) {
        const QString path = dir.filePath(QString::fromLatin1(SplashFileName(language)));
        if (!DrawSplashPicture(language).save(path, "JPG", 90)) {
            std::fprintf(stderr, "kel7-splash: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
