// Start-up to the main window: the splash hands over after its delay or
// a click, and the main window opens with the channel list page.

#include "ShellFixture.h"

#include "core/platform/Locale.h"
#include "core/startup/Startup.h"
#include "pages/channels/frmCommChInfo.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QTreeWidget>

// Runs the program's start-up through StartupHooks so the test holds the splash and main window it
// creates, and checks when and how often the hand-over from splash to main window happens.
class tst_Startup : public QObject {
    Q_OBJECT

private:
    // Made new in init and dropped in cleanup, so each test function starts with its own fixture.
    std::unique_ptr<ShellFixture> fx;
    // Set by the createMainWindow hook and deleted in cleanup; each test's start makes a new one.
    frmMain *mainForm = nullptr;
    // A QPointer, so it turns null when the splash deletes itself after handing over; the tests
    // wait for that with QTRY_VERIFY(!splash).
    QPointer<frmSplash> splash;
    // Counts hand-over callbacks; the tests expect exactly 1 after a delay or a click, so a
    // hand-over that ran twice would show up here.
    int shown = 0;

    // Runs the start-up as the program does.
    void start(int splashMs)
    {
        StartupHooks hooks;
        // The splash's callback uses mainForm, so the createMainWindow hook must have run before
        // the splash hands over; the tests find mainForm set, and still hidden, as soon as Main
        // returns.
        hooks.showSplash = [this, splashMs] {
            splash = new frmSplash([this] {
                ++shown;
                mainForm->showMain();
            }, splashMs);
            splash->show();
        };
        hooks.createMainWindow = [this] { mainForm = new frmMain; };
        // Returns with the splash still up, since the tests check it is visible straight after
        // start.
        Main(hooks);
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        // The program's own pages, the channel list page among them.
        RegisterKnownPages();
        // The test object lives across test functions, so the count from the previous test is
        // cleared.
        shown = 0;
    }
    void cleanup()
    {
        delete mainForm;
        mainForm = nullptr;
        delete splash;
        fx.reset();
        SetLocaleCodeOverride("");
    }

    void splashHandsOverAfterItsDelay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "409" << "StartE.jpg" << "KEL7[KEL71:";
        QTest::newRow("Chinese") << "804" << "StartC.jpg" << "KEL7[KEL71:";
    }
    void splashHandsOverAfterItsDelay()
    {
        QFETCH(QString, locale);
        QFETCH(QString, picture);
        QFETCH(QString, title);
        // The picture the splash loads is the one of its language.
        QImage marker(20, 20, QImage::Format_RGB32);
        // A 20 by 20 picture saved under the language's file name; finding the splash's pixmap at
        // exactly that size shows it loaded this file and did not draw its own.
        marker.fill(Qt::red);
        QVERIFY(marker.save(fx->path(picture), "JPG"));
        SetLocaleCodeOverride(locale.toStdString());
        // Started before the start-up, so an elapsed time of at least 150 ms shows the splash held
        // the main window back for its whole delay.
        QElapsedTimer t;
        t.start();
        start(150);
        QVERIFY(splash && splash->isVisible());
        QVERIFY(splash->pictureLoaded());
        QCOMPARE(splash->picLogo->pixmap().size(), QSize(20, 20));
        QVERIFY(mainForm && !mainForm->isVisible());
        QTRY_VERIFY(mainForm->isVisible());
        QVERIFY(t.elapsed() >= 150);
        QCOMPARE(shown, 1);
        QTRY_VERIFY(!splash);
        QVERIFY(mainForm->windowTitle().startsWith(title));
        QVERIFY(mainForm->findPage(QStringLiteral("frmCommChInfo")));
        QCOMPARE(mainForm->findPage(QStringLiteral("frmCommChInfo")), static_cast<QWidget *>(gCHForm));
        QVERIFY(mainForm->action("mnuCHEdit")->isVisible());
        QCOMPARE(mainForm->action("mnuFile")->text(),
                 locale == "804" ? QStringLiteral("文件&F") : QStringLiteral("&File"));
        QCOMPARE(mainForm->tree()->topLevelItem(0)->childCount(), 11);
    }

    void clickOnSplashShowsMainWindowAtOnce()
    {
        // A delay of one minute, so only the click can hand over while the test runs.
        start(60000);
        QVERIFY(splash);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTest::mouseClick(splash->picLogo, Qt::LeftButton);
        // Checked without waiting: the click shows the main window at once.
        QVERIFY(mainForm->isVisible());
        QCOMPARE(shown, 1);
        QTRY_VERIFY(!splash);
        // After the splash is gone and its timer has had time, the count stays at 1, so the
        // pending delay does not hand over a second time.
        QTest::qWait(30);
        QCOMPARE(shown, 1);
    }

    void missingPictureIsDrawn()
    {
        // No picture file is written in this test, so the splash cannot load one and must draw its
        // pixmap itself.
        start(60000);
        QVERIFY(!splash->pictureLoaded());
        QVERIFY(!splash->picLogo->pixmap().isNull());
        // Escape does not close the splash.
        QTest::keyClick(splash, Qt::Key_Escape);
        QVERIFY(splash->isVisible());
        QCOMPARE(shown, 0);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
