// Draws the main window offscreen and writes build/screenshots/main-window.png
// (main-window-zh.png in Chinese) so the window can be looked at.

#include "ShellFixture.h"

#include "shell/MainWindow.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

class tst_Screenshot : public QObject {
    Q_OBJECT
private slots:
    void mainWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << 1 << QStringLiteral("main-window.png");
        QTest::newRow("Chinese") << 2 << QStringLiteral("main-window-zh.png");
    }
    void mainWindow()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        ShellFixture fx;
        InitLanguage(language);
        RegisterKnownPages(); // the real pages
        frmMain win;
        win.showMain();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.resize(1280, 960); // room for the channel page beside the tree
        QMdiSubWindow *sub = win.mdiArea()->subWindowList().value(0);
        QVERIFY(sub);
        // The page shows whole: its window is not smaller than the page.
        QTRY_VERIFY(sub->contentsRect().width() >= sub->widget()->width() &&
                    sub->contentsRect().height() >= sub->widget()->height());
        const QPixmap shot = win.grab();
        QVERIFY(!shot.isNull());
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        const QString file = dir + QLatin1Char('/') + name;
        QVERIFY(shot.save(file));
        QImage back(file);
        QCOMPARE(back.size(), shot.size());
        QVERIFY(back.width() > 600 && back.height() > 400);
        InitLanguage(1);
    }
};

QTEST_MAIN(tst_Screenshot)
#include "tst_screenshot.moc"
