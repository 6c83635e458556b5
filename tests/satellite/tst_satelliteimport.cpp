// The orbital element imports and the update of the satellite page against
// local HTTP and TLS servers on 127.0.0.1 (no test reaches the internet).

#include "pages/satellite/Frm_Satellite.h"
#include "pages/satellite/SatGridRules.h"
#include "pages/satellite/SatRecords.h"
#include "pages/satellite/TleFetch.h"
#include "pages/satellite/TleImport.h"
#include "tle_server.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "forms/FileChooser.h"
#include "forms/FlexGrid.h"
#include "forms/TestFileChooser.h"
#include "forms/TestMessages.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <filesystem>
#include <fstream>

using namespace SatGrid;

#if defined(__SANITIZE_ADDRESS__)
// The peak memory test measures what the program holds: AddressSanitizer's
// quarantine of freed blocks would add to the peak what is already freed.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=0";
}
#endif

namespace {

// Three element sets in the usual three-line form. kIss ends its lines with CRLF and the other two
// with LF, so both line endings are read.
const QByteArray kIss = "ISS (ZARYA)\r\n"
                        "1 25544U 98067A   24001.50000000  .00016717  00000-0  10270-3 0  9005\r\n"
                        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n";
const QByteArray kSo50 = "SAUDISAT 1C (SO-50)\n"
                         "1 27607U 02058C   24002.25000000  .00000500  00000-0  80000-4 0  9991\n"
                         "2 27607  64.5554 100.2345 0081234 210.3456 149.2345 14.80000000 12345\n";
const QByteArray kOther = "MY CUBESAT\n"
                          "1 99999U 24001A   24003.75000000  .00000100  00000-0  10000-4 0  9999\n"
                          "2 99999  97.0000  10.0000 0001000  90.0000 270.0000 15.00000000100011\n";

// Certificates and keys for the TLS servers. ca.pem is added as an authority in initTestCase and
// server.pem is accepted through it; selfsigned.pem is not.
const QString kData = QStringLiteral(KEL7_TEST_DATA "/tls/");
// The last message of every failed download, compared in full by many tests.
const QString kFailed = QStringLiteral("GPS data was not successfully downloaded,exit");
// 4 MiB, the same cap openPage sets. endlessAnswerEndsAtTheCap sets it again and bounds the memory
// growth by it.
constexpr qint64 kDefaultCap = 4 * 1024 * 1024;

// A captive portal's login page. Line 6, a name line, holds "iss" (in
// "permission"), line 9 "iss " (in "dismiss ").
const QByteArray kPortal = "<!DOCTYPE html>\n"
                           "<html>\n"
                           "<head><title>Network login</title></head>\n"
                           "<body>\n"
                           "<h1>Welcome</h1>\n"
                           "<form method=\"post\" action=\"/login\">\n"
                           "<p>You need permission to use this network.</p>\n"
                           "<input name=\"user\"><input name=\"pass\" type=\"password\">\n"
                           "<button type=\"submit\">Log in</button></form>\n"
                           "<p>Guests may dismiss this page after logging in.</p>\n"
                           "</body>\n"
                           "</html>\n";

// Bytes of no text at all (a fixed pseudo-random sequence).
QByteArray binaryBytes()
{
    QByteArray b;
    // A linear congruential step from a fixed seed, keeping the top byte of each state. The 8192
    // bytes are therefore the same in every run.
    quint32 x = 20240101;
    for (int i = 0; i < 8192; ++i) {
        x = x * 1103515245u + 12345u;
        b += char(x >> 24);
    }
    return b;
}

// The process's peak resident size in kB, and its reset where the system
// allows it (otherwise the peak so far stays the base).
qint64 peakKiB()
{
    // On Linux, VmHWM in /proc/self/status is the peak resident size in kB. A line like "VmHWM:
    // 5120 kB" gives 5120: the label is cut, the rest trimmed, and the first word taken. -1 means
    // the file or line is absent; endlessAnswerEndsAtTheCap refuses this through its base > 0
    // check.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}
void resetPeak()
{
    // On Linux, writing 5 to clear_refs resets VmHWM to the current resident size. If the file
    // cannot be opened, nothing is reset.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

namespace {

// Input queued as a window system queues the operator's input; QTest sends
// its events at once instead, past any event loop that would hold input back.
using Queue = QWindowSystemInterface::AsynchronousDelivery;

// A left click on a widget, queued as the window system queues it.
void queueClick(QWidget *w)
{
    // The events go to the top-level window's handle, so the point is given twice, both at the
    // widget's centre: relative to that window and on the screen.
    QWidget *top = w->window();
    const QPoint centre = w->rect().center();
    const QPointF local = w->mapTo(top, centre);
    const QPointF global = w->mapToGlobal(centre);
    // A press and then a release, each queued. On the release no button is held any more, while
    // LeftButton still names the button that changed.
    QWindowSystemInterface::handleMouseEvent<Queue>(top->windowHandle(), local, global, Qt::LeftButton,
                                                    Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                                                    Qt::MouseEventNotSynthesized);
    QWindowSystemInterface::handleMouseEvent<Queue>(top->windowHandle(), local, global, Qt::NoButton,
                                                    Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                                                    Qt::MouseEventNotSynthesized);
}

// The window's close button of the window manager, queued likewise.
void queueClose(QWidget *top)
{
    // The close request a window manager would send, queued to the top-level window's handle,
    // which the window must already have.
    QWindowSystemInterface::handleCloseEvent<Queue>(top->windowHandle());
}

} // namespace

class TestSatelliteImport : public QObject {
    Q_OBJECT

private:
    // Holds the program and user directories set in initTestCase, and the CSV and text files the
    // tests write.
    QTemporaryDir dir_;
    // Installed as the current message handler and file chooser in initTestCase. messages_ records
    // what the page shows; files_ answers its file questions in order.
    TestMessages messages_;
    TestFileChooser files_;
    // Owned by the fixture: openPage recreates it and cleanup deletes it.
    Frm_Satellite *page_ = nullptr;
    // A new local server for each test, so answers and requests never carry over.
    std::unique_ptr<TleServer> http_;

    std::filesystem::path setupFile() const { return AppPaths::instance().writableFile("language/mysetup.ini"); }
    // Row 0 is the grid's heading. The first satellite is row 1, and gSatList[0] holds the same
    // satellite.
    QString cell(int row, int col) const { return page_->MSHFlexGrid1->TextMatrix(row, col); }

    void openPage()
    {
        // Deleting first keeps a single page alive when a test opens it again.
        delete page_;
        page_ = new Frm_Satellite();
        // The second value of the pair is the size cap that endlessAnswerEndsAtTheCap runs into.
        // stalledServiceEndsTheQuery sets the first value to 300 and expects the message that the
        // server did not answer in time.
        page_->setFetchLimits({20000, 4 * 1024 * 1024}, 20000);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_));
    }
    void chooseSource(int index)
    {
        // Home selects item 0 and each Down moves one item further, as the operator's keys would.
        // The closing check fails if the combo did not take the keys.
        page_->Combo5->setFocus();
        QTest::keyClick(page_->Combo5, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(page_->Combo5, Qt::Key_Down);
        QCOMPARE(page_->Combo5->currentIndex(), index);
    }
    void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A table the operator keeps: the ISS marked Write, with its own element
    // lines and frequencies.
    void loadTable()
    {
        const QString csv = dir_.filePath(QStringLiteral("kept.csv"));
        // Binary mode keeps the CRLF line ends as written. The ISS row is marked 1 and holds
        // element lines and a frequency of its own, which later tests expect a failed download to
        // keep.
        std::ofstream(csv.toStdString(), std::ios::binary)
            << "\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"TLE_Line2\",\"rxFreq1\"\r\n"
               "\"1\",\"ISS (ZARYA)\",\"OLD LINE 1\",\"OLD LINE 2\",\"43780000\"\r\n"
               "\"0\",\"SO-50\",\"OLD\",\"OLD\",\"1\"\r\n";
        files_.answers = {csv};
        click(page_->cmdLoadTable);
        // Confirms the load took place. Clearing the messages leaves each test only its own to
        // compare.
        QCOMPARE(cell(1, ColName), QStringLiteral("ISS (ZARYA)"));
        messages_.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const std::filesystem::path root = dir_.path().toStdString();
        // The two shipped language files are copied into the temporary program directory, whose
        // language folder the page is given.
        std::filesystem::create_directories(root / "program" / "language");
        for (const char *f : {"english.ini", "chinese.ini"})
            std::filesystem::copy_file(std::filesystem::path(KEL7_SOURCE_DIR) / "language" / f,
                                       root / "program" / "language" / f);
        AppPaths::instance().setProgramDir(root / "program");
        AppPaths::instance().setUserDataDir(root / "user");
        Messages::setCurrent(&messages_);
        FileChooser::setCurrent(&files_);
        InitLanguage(1);
        // The test authority signs the TLS server's certificate.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        auto cas = config.caCertificates();
        // The authority is added to the default configuration's list rather than replacing it.
        // Servers signed by it are accepted, while selfsigned.pem still is not.
        cas += QSslCertificate::fromPath(kData + QStringLiteral("ca.pem"));
        config.setCaCertificates(cas);
        QSslConfiguration::setDefaultConfiguration(config);
    }

    void cleanupTestCase()
    {
        Messages::setCurrent(nullptr);
        FileChooser::setCurrent(nullptr);
    }

    void init()
    {
        http_ = std::make_unique<TleServer>();
        // Written before openPage, so the new page's source list shows this test's server
        // addresses, as sourceListShowsTheAddresses checks.
        WriteIniString(setupFile(), "language", "SatDailyUrl", (http_->base() + "/tle/dailytle.txt").toStdString());
        WriteIniString(setupFile(), "language", "SatServiceUrl", http_->base().toStdString());
        WriteIniString(setupFile(), "language", "curSateLlite", "");
        messages_.clear();
        files_.answers.clear();
        openPage();
    }

    void cleanup()
    {
        delete page_;
        page_ = nullptr;
        http_.reset();
    }

    void sourceListShowsTheAddresses()
    {
        QCOMPARE(page_->Combo5->itemText(0), http_->base() + QStringLiteral("/tle/dailytle.txt"));
        QCOMPARE(page_->Combo5->itemText(1),
                 http_->base() + QStringLiteral("/NORAD/elements/gp.php?{QUERY}=VALUE[&FORMAT=VALUE]"));
        QCOMPARE(page_->Combo5->itemText(2), QStringLiteral("Other"));
    }

    void dailyFileFillsTheTable()
    {
        // The daily file holds the three sets and then a name with no lines after it.
        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {200, kIss + kSo50 + kOther + "TRAILING NAME\r\n"};
        chooseSource(0);
        click(page_->Command1);
        QCOMPARE(messages_.texts(), QStringList());
        QVERIFY(page_->gridReady());
        QCOMPARE(cell(1, ColName), QStringLiteral("ISS (ZARYA)"));
        QCOMPARE(cell(2, ColName), QStringLiteral("SAUDISAT 1C (SO-50)"));
        QCOMPARE(cell(3, ColName), QStringLiteral("MY CUBESAT"));
        // Row 4 stays empty: the trailing name without element lines makes no row.
        QCOMPARE(cell(4, ColName), QString()); // the set left short is not applied
        QCOMPARE(gSatList[0].TLE_Line1.trimmed(), std::string("24001.50000000  .00016717"));
        QCOMPARE(gSatList[0].rxFreq1.trimmed(), std::string("43780000"));
        // SO-50 gets 43679500 and ISS 43780000, though the downloaded text holds no frequency. The
        // new MY CUBESAT row is marked No, while SO-50 is Yes.
        QCOMPARE(gSatList[1].rxFreq1.trimmed(), std::string("43679500"));
        QCOMPARE(cell(2, ColWrite), QStringLiteral("Yes"));
        QCOMPARE(cell(3, ColWrite), QStringLiteral("No"));

        // Again: nothing appended, the element lines refreshed in place.
        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {200, kSo50};
        // Changed by hand, so the second download shows that it refreshes element lines but leaves
        // the frequency.
        gSatList[1].rxFreq1 = "1";
        click(page_->Command1);
        QCOMPARE(cell(4, ColName), QString());
        QCOMPARE(gSatList[1].rxFreq1.trimmed(), std::string("1"));
    }

    void failuresLeaveTheTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("not found") << 404;
    }
    void failuresLeaveTheTable()
    {
        QFETCH(int, status);
        // The body is a valid set, so only the status makes the download fail.
        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {status, kIss};
        chooseSource(0);
        const SatTable before = gSatList;
        click(page_->Command1);
        QCOMPARE(int(messages_.texts().size()), 2);
        // The first message starts with the error prefix and carries the title LW. kFailed
        // follows, and both the table and the grid's readiness stay as before.
        QVERIFY(messages_.texts().first().startsWith(QStringLiteral("error：")));
        QCOMPARE(messages_.shown.first().title, QStringLiteral("LW"));
        QCOMPARE(messages_.texts().last(), QStringLiteral("GPS data was not successfully downloaded,exit"));
        QVERIFY(gSatList == before);
        QVERIFY(!page_->gridReady());
    }

    void noSourceChosenFetchesNothing()
    {
        // No source is selected until chooseSource runs; without one the page sends no request at
        // all.
        QCOMPARE(page_->Combo5->currentIndex(), -1);
        click(page_->Command1);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("GPS data was not successfully downloaded,exit")});
        QVERIFY(http_->requests.isEmpty());
    }

    void queryByName()
    {
        // The root must answer first. Each name is then queried percent-encoded: spaces become
        // %20, brackets %28 and %29, and & becomes %26.
        http_->answers[QStringLiteral("/")] = {200, "service"};
        const QString query = QStringLiteral("/NORAD/elements/gp.php?NAME=%1&FORMAT=tle");
        http_->answers[query.arg(QStringLiteral("ISS%20%28ZARYA%29"))] = {200, kIss};
        // Answered with status 200 but holding no set. That name adds no row, so MY CUBESAT
        // follows ISS directly.
        http_->answers[query.arg(QStringLiteral("SAUDISAT%201C%20%28SO-50%29"))] = {200, "No GP data found\n"};
        http_->answers[query.arg(QStringLiteral("CAS-2T%20%26%20KS-1Q"))] = {200, kOther};
        chooseSource(1);
        click(page_->Command1);
        QCOMPARE(messages_.texts(), QStringList());
        // The root request plus one query for each of 98 names. Names not in answers get the
        // server's fallback answer.
        QCOMPARE(int(http_->requests.size()), 1 + 98);
        // Characters such as * and ' are encoded too, as %2A and %27.
        QVERIFY(http_->requests.contains(query.arg(QStringLiteral("POLYTECH-UNIVERSE%203%20%28R%2A%29"))));
        QVERIFY(http_->requests.contains(query.arg(QStringLiteral("ES%27HAIL%202"))));
        QCOMPARE(cell(1, ColName), QStringLiteral("ISS (ZARYA)"));
        // The row takes its name from the answer's name line, MY CUBESAT, not from the name that
        // was queried.
        QCOMPARE(cell(2, ColName), QStringLiteral("MY CUBESAT"));
        QCOMPARE(cell(1, ColRx), QStringLiteral("43780000"));
        QCOMPARE(page_->ProgressBar1->value(), TleQueryProgress(6));
        QFile abc(QString::fromStdString((AppPaths::instance().userDataDir() / "abc.txt").string()));
        QVERIFY(abc.open(QIODevice::ReadOnly));
        // The downloaded sets are also written to abc.txt in the user data directory, beginning
        // with the ISS set in CRLF lines.
        QVERIFY(abc.readAll().startsWith("ISS (ZARYA)\r\n1 25544U"));
    }

    // One name answered with a page of other text (status 200) costs that
    // name only: the sets of the names after it are all taken, and the
    // copy in abc.txt holds just the sets.
    void queryByNameSkipsAnAnswerOfOtherText_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("one line") << QByteArray("<html><body>Service busy</body></html>\n");
        // Eleven of the portal's twelve lines, cut before the closing </html>.
        QTest::newRow("portal page of eleven lines") << kPortal.left(kPortal.indexOf("</html>"));
        QTest::newRow("binary bytes") << binaryBytes();
    }
    void queryByNameSkipsAnAnswerOfOtherText()
    {
        QFETCH(QByteArray, page);
        http_->answers[QStringLiteral("/")] = {200, "service"};
        const QString query = QStringLiteral("/NORAD/elements/gp.php?NAME=%1&FORMAT=tle");
        // OSCAR 7 (AO-7) is answered with the row's page, and the three names answered with sets
        // come after it.
        http_->answers[query.arg(QStringLiteral("OSCAR%207%20%28AO-7%29"))] = {200, page};
        http_->answers[query.arg(QStringLiteral("ISS%20%28ZARYA%29"))] = {200, kIss};
        http_->answers[query.arg(QStringLiteral("SAUDISAT%201C%20%28SO-50%29"))] = {200, kSo50};
        http_->answers[query.arg(QStringLiteral("CAS-2T%20%26%20KS-1Q"))] = {200, kOther};
        chooseSource(1);
        click(page_->Command1);
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(cell(1, ColName), QStringLiteral("ISS (ZARYA)"));
        QCOMPARE(cell(2, ColName), QStringLiteral("SAUDISAT 1C (SO-50)"));
        QCOMPARE(cell(3, ColName), QStringLiteral("MY CUBESAT"));
        QCOMPARE(cell(4, ColName), QString());
        QCOMPARE(page_->ProgressBar1->value(), TleQueryProgress(9));
        QFile abc(QString::fromStdString((AppPaths::instance().userDataDir() / "abc.txt").string()));
        QVERIFY(abc.open(QIODevice::ReadOnly));
        // The copy holds just the three sets, with every line end made CRLF. CRLF is first folded
        // to LF and each LF is then widened, so kIss's CRLF and the others' LF end up alike. No
        // byte of the skipped page is in it.
        QCOMPARE(abc.readAll(), QByteArray(kIss + kSo50 + kOther).replace("\r\n", "\n").replace("\n", "\r\n"));
    }

    void queryByNameNeedsTheService()
    {
        // No answer for / is set; the test's comment says the root then answers 404. Only the root
        // is requested, never a name.
        chooseSource(1); // the service root answers 404
        click(page_->Command1);
        QCOMPARE(messages_.texts().last(), QStringLiteral("GPS data was not successfully downloaded,exit"));
        QCOMPARE(http_->requests, QStringList{QStringLiteral("/")});
    }

    void otherAddressOverTls()
    {
        TleServer tls(kData + QStringLiteral("server.pem"), kData + QStringLiteral("server.key"));
        tls.answers[QStringLiteral("/mine.txt")] = {200, kOther};
        chooseSource(2);
        QVERIFY(page_->Text2->isEnabled());
        const QString address = tls.base().mid(QStringLiteral("https://").size()) + QStringLiteral("/mine.txt");
        QTest::keyClicks(page_->Text2, QStringLiteral("  ") + address + QStringLiteral(" "));
        click(page_->Command1);
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(tls.requests, QStringList{QStringLiteral("/mine.txt")});
        QCOMPARE(cell(1, ColName), QStringLiteral("MY CUBESAT"));
    }

    void selfSignedCertificateFails()
    {
        // A certificate the added authority did not sign. The connection fails before any request
        // reaches the server, and the grid stays empty.
        TleServer tls(kData + QStringLiteral("selfsigned.pem"), kData + QStringLiteral("selfsigned.key"));
        tls.answers[QStringLiteral("/mine.txt")] = {200, kOther};
        chooseSource(2);
        QTest::keyClicks(page_->Text2, tls.base() + QStringLiteral("/mine.txt"));
        click(page_->Command1);
        QCOMPARE(int(messages_.texts().size()), 2);
        QVERIFY(messages_.texts().first().startsWith(QStringLiteral("error：")));
        QVERIFY(tls.requests.isEmpty());
        QCOMPARE(cell(1, ColName), QString());
    }

    void otherSchemesAreNotFetched()
    {
        chooseSource(2);
        // An ftp address is not fetched, and neither is the empty field that follows; both end in
        // kFailed.
        QTest::keyClicks(page_->Text2, QStringLiteral("ftp://127.0.0.1/x.txt"));
        click(page_->Command1);
        QCOMPARE(messages_.texts().last(), QStringLiteral("GPS data was not successfully downloaded,exit"));
        page_->Text2->clear();
        messages_.clear();
        click(page_->Command1); // an empty address
        QCOMPARE(messages_.texts().last(), QStringLiteral("GPS data was not successfully downloaded,exit"));
    }

    void updateRefreshesOnlyElementLines()
    {
        const QString csv = dir_.filePath(QStringLiteral("t.csv"));
        std::ofstream(csv.toStdString(), std::ios::binary)
            << "\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"rxFreq1\"\r\n"
               "\"1\",\"SO-50\",\"OLD\",\"12345678\"\r\n"
               "\"0\",\"UNRELATED\",\"KEEP\",\"1\"\r\n";
        files_.answers = {csv};
        click(page_->cmdLoadTable);
        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {200, kSo50 + kOther};
        chooseSource(0);
        // The SO-50 row takes the element lines of SAUDISAT 1C (SO-50) but keeps its own name and
        // frequency. UNRELATED is untouched, and the MY CUBESAT set is not appended.
        click(page_->cmdHttpUpdate);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("CSV Update Complete!")});
        QCOMPARE(gSatList[0].TLE_Name.trimmed(), std::string("SO-50"));
        QCOMPARE(gSatList[0].TLE_Line1.trimmed(), std::string("24002.25000000  .00000500"));
        QCOMPARE(gSatList[0].rxFreq1.trimmed(), std::string("12345678"));
        QCOMPARE(gSatList[1].TLE_Line1.trimmed(), std::string("KEEP"));
        QCOMPARE(cell(3, ColName), QString()); // nothing appended
    }

    void fileImport()
    {
        const QString file = dir_.filePath(QStringLiteral("elements.txt"));
        std::ofstream(file.toStdString(), std::ios::binary) << (kSo50 + kIss).toStdString();
        // An empty path is a cancelled chooser: no message and no row.
        files_.answers = {QString()};
        click(page_->Command2);
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(cell(1, ColName), QString());
        files_.answers = {file};
        click(page_->Command2);
        QCOMPARE(cell(1, ColName), QStringLiteral("SAUDISAT 1C (SO-50)"));
        QCOMPARE(cell(2, ColName), QStringLiteral("ISS (ZARYA)"));
        QCOMPARE(cell(2, ColWrite), QStringLiteral("Yes"));

        // More sets than rows: refused whole.
        std::string many;
        // 201 sets. The refusal shows two messages and leaves row 1 as the earlier import set it.
        for (int i = 0; i < 201; ++i)
            many += kOther.toStdString();
        std::ofstream(file.toStdString(), std::ios::binary) << many;
        files_.answers = {file};
        click(page_->Command2);
        QCOMPARE(messages_.texts(), (QStringList{QStringLiteral("GPS Data Down Error"),
                                                 QStringLiteral("GPS data File is Error")}));
        QCOMPARE(cell(1, ColName), QStringLiteral("SAUDISAT 1C (SO-50)"));
    }

    // An answer without end stops at the size cap whatever its framing; the
    // program's memory grows by a read buffer, not by what is offered.
    void endlessAnswerEndsAtTheCap_data()
    {
        QTest::addColumn<int>("send");
        QTest::newRow("chunked") << int(CannedAnswer::Send::Chunked);
        QTest::newRow("declared length") << int(CannedAnswer::Send::Declared);
        QTest::newRow("no length") << int(CannedAnswer::Send::Unframed);
    }
    void endlessAnswerEndsAtTheCap()
    {
        QFETCH(int, send);
        // The same valid set sent under each framing, in an answer that goes on without end.
        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {200, kIss, CannedAnswer::Send(send)};
        page_->setFetchLimits({20000, kDefaultCap}, 20000);
        chooseSource(0);
        const SatTable before = gSatList;
        // The peak is reset and read just before the click, so the measured growth covers the
        // download. Where the reset is not allowed, the earlier peak serves as the base.
        resetPeak();
        const qint64 base = peakKiB();
        QVERIFY(base > 0);
        click(page_->Command1);
        const qint64 grown = peakKiB() - base;
        QCOMPARE(messages_.texts(), (QStringList{QStringLiteral("error：The answer is too large."), kFailed}));
        // The cap and a few MB; taking in all that is offered grew it by
        // hundreds of MB.
        QVERIFY2(grown < (kDefaultCap + 8 * 1024 * 1024) / 1024,
                 qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(grown)));
        // The server had streamed less than its own limit, so the page, not the server, ended the
        // answer.
        QVERIFY(http_->streamed < http_->streamLimit);
        QVERIFY(gSatList == before);
    }

    // A service that takes the name queries and never answers them, or that
    // cannot be reached after its root check, ends the query at its first
    // name; the table stays as it was.
    void stalledServiceEndsTheQuery_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("update");
        QTest::newRow("no answer, Http Download") << false << false;
        QTest::newRow("no answer, Http CSV Update") << false << true;
        QTest::newRow("cannot connect, Http Download") << true << false;
        QTest::newRow("cannot connect, Http CSV Update") << true << true;
    }
    void stalledServiceEndsTheQuery()
    {
        QFETCH(bool, refused);
        QFETCH(bool, update);
        loadTable();
        http_->answers[QStringLiteral("/")] = {200, "service"};
        // listenFor = 1 leaves only the root check reachable, so the first name meets a refused
        // connection. Send::Never instead takes the name queries and never answers them.
        if (refused)
            http_->listenFor = 1; // the root check only
        else
            http_->fallback.send = CannedAnswer::Send::Never;
        // 300 as the first limit ends the stall quickly. The check below allows 5000 ms in all, so
        // the query must stop at the first name rather than wait on each of the 98.
        page_->setFetchLimits({300, kDefaultCap}, 20000);
        chooseSource(1);
        const SatTable before = gSatList;
        QElapsedTimer clock;
        clock.start();
        click(update ? page_->cmdHttpUpdate : page_->Command1);
        const qint64 ms = clock.elapsed();
        QCOMPARE(int(messages_.texts().size()), 2);
        QCOMPARE(messages_.texts().first(), refused ? QStringLiteral("error：Connection refused")
                                                    : QStringLiteral("error：The server did not answer in time."));
        QCOMPARE(messages_.texts().last(), kFailed);
        // The root, then (when it can still be reached) the first name only.
        QCOMPARE(int(http_->requests.size()), refused ? 1 : 2);
        QVERIFY2(ms < 5000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QVERIFY(gSatList == before);
        QCOMPARE(cell(1, ColName), QStringLiteral("ISS (ZARYA)"));
    }

    // A page of something else answered with status 200 is no element text:
    // no row is added or changed, the ISS row named like a line of it keeps
    // its element lines, and the download fails.
    void answerOfNoElementsStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("update");
        // Each row pairs a body with source 0 or 2 and with one of the two buttons. For source 2,
        // the daily file's address is typed into the own-address field.
        QTest::newRow("portal page, Http Download") << kPortal << 0 << false;
        QTest::newRow("portal page, Http CSV Update") << kPortal << 0 << true;
        QTest::newRow("portal page at an own address, Http Download") << kPortal << 2 << false;
        QTest::newRow("portal page at an own address, Http CSV Update") << kPortal << 2 << true;
        QTest::newRow("binary bytes, Http Download") << binaryBytes() << 0 << false;
        QTest::newRow("binary bytes, Http CSV Update") << binaryBytes() << 0 << true;
    }
    void answerOfNoElementsStoresNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, source);
        QFETCH(bool, update);
        loadTable();
        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {200, body};
        chooseSource(source);
        if (source == 2)
            QTest::keyClicks(page_->Text2, http_->base() + QStringLiteral("/tle/dailytle.txt"));
        const SatTable before = gSatList;
        click(update ? page_->cmdHttpUpdate : page_->Command1);
        // Exactly one request: the body is fetched once and nothing follows it.
        QCOMPARE(http_->requests, QStringList{QStringLiteral("/tle/dailytle.txt")});
        QCOMPARE(messages_.texts(),
                 (QStringList{QStringLiteral("error：The answer holds no orbital elements."), kFailed}));
        QVERIFY(gSatList == before);
        // The ISS row from loadTable keeps its Write mark, and no row 3 is added.
        QCOMPARE(cell(1, ColWrite), QStringLiteral("Yes"));
        QCOMPARE(cell(3, ColName), QString());
    }

    // The file import takes the well-formed sets only, from row 0; a file
    // without one fails and leaves the table.
    void fileImportTakesWellFormedSetsOnly()
    {
        loadTable();
        const SatTable before = gSatList;
        const QString file = dir_.filePath(QStringLiteral("portal.txt"));
        // Neither body holds a well-formed set. Each is refused with two messages and leaves the
        // table unchanged.
        for (const QByteArray &bytes : {kPortal, binaryBytes()}) {
            std::ofstream(file.toStdString(), std::ios::binary | std::ios::trunc) << bytes.toStdString();
            files_.answers = {file};
            messages_.clear();
            click(page_->Command2);
            QCOMPARE(messages_.texts(), (QStringList{QStringLiteral("GPS Data Down Error"),
                                                     QStringLiteral("GPS data File is Error")}));
            QVERIFY(gSatList == before);
        }
        // A set whose line 2 is cut short, between two good ones.
        const QByteArray cut = "CUT SHORT\n"
                               "1 99998U 24001A   24003.75000000  .00000100  00000-0  10000-4 0  9999\n"
                               "2 99998  97.0000  10.0000 0001000  90.0000 270.0000 15.0000000010001\n";
        std::ofstream(file.toStdString(), std::ios::binary | std::ios::trunc)
            << (kSo50 + kPortal.left(kPortal.indexOf("<body>")) + cut + kIss).toStdString();
        files_.answers = {file};
        messages_.clear();
        click(page_->Command2);
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(cell(1, ColName), QStringLiteral("SAUDISAT 1C (SO-50)"));
        QCOMPARE(cell(2, ColName), QStringLiteral("ISS (ZARYA)"));
        QCOMPARE(gSatList[1].TLE_Line1.trimmed(), std::string("24001.50000000  .00016717"));
    }

    // The operator clicks "Http Download" again and closes the window while a
    // slow download runs: neither is acted on, then or after it. The page
    // refuses to close meanwhile, also as a child window.
    void inputDuringADownloadIsDropped_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("own window") << false;
        QTest::newRow("child of a main window") << true;
    }
    void inputDuringADownloadIsDropped()
    {
        QFETCH(bool, child);
        QMainWindow main;
        QMdiSubWindow *sub = nullptr;
        // The page is the fixture's: the main window must not delete it.
        auto release = qScopeGuard([&] {
            if (child)
                page_->setParent(nullptr);
        });
        if (child) {
            auto *area = new QMdiArea;
            main.setCentralWidget(area);
            sub = area->addSubWindow(page_);
            sub->move(0, 0);
            main.resize(page_->width() + 200, page_->height() + 200);
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
        }
        QWidget *top = child ? static_cast<QWidget *>(&main) : page_;
        const QPoint centre = page_->Command1->rect().center();
        // The click must land on Command1, so nothing may cover its centre in the top window.
        QCOMPARE(top->childAt(page_->Command1->mapTo(top, centre)), page_->Command1);

        http_->answers[QStringLiteral("/tle/dailytle.txt")] = {200, kIss, CannedAnswer::Send::Whole, 200};
        bool closed = true;
        // Runs when the server receives a request. On the first, it queues a second click and a
        // close, and also asks the page or its subwindow to close at once, which must be refused.
        http_->onRequest = [&](const QString &) {
            if (http_->requests.size() != 1)
                return;
            queueClick(page_->Command1);
            queueClose(top);
            closed = child ? sub->close() : page_->close();
        };
        chooseSource(0);
        click(page_->Command1);
        // Input held back by the download would come now.
        QCoreApplication::processEvents();
        // Still only one request: the queued second click started no download.
        QCOMPARE(http_->requests, QStringList{QStringLiteral("/tle/dailytle.txt")});
        QVERIFY(!closed);
        QVERIFY(top->isVisible());
        QVERIFY(page_->isVisible());
        QCOMPARE(messages_.texts(), QStringList());
        QCOMPARE(cell(1, ColName), QStringLiteral("ISS (ZARYA)"));
        // Command1 is enabled again once the download has ended.
        QVERIFY(page_->Command1->isEnabled());
    }
};

QTEST_MAIN(TestSatelliteImport)
#include "tst_satelliteimport.moc"
