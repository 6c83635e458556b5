// kel7-icons FOLDER: writes the toolbar's edit icons into FOLDER/icons.

#include "shell/EditIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The application object lives for the whole run, so every icon below is drawn while it
    // exists.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kel7-icons FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also makes FOLDER when it is missing and succeeds when the path exists. Failure
    // returns 1, while bad usage returns 2.
    if (!QDir().mkpath(dir.filePath(QStringLiteral("icons")))) {
        std::fprintf(stderr, "kel7-icons: cannot create %s/icons\n", argv[1]);
        return 1;
    }
    // Each icon is saved as a 32-pixel PNG. The first failed write exits with 1, and icons already
    // written stay.
    for (EditIcon icon : kEditIcons) {
        const QString path = dir.filePath(QString::fromLatin1(EditIconFileName(icon)));
        if (!DrawEditIcon(icon, 32).save(path, "PNG")) {
            std::fprintf(stderr, "kel7-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
