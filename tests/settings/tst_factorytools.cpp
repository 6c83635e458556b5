// The factory test values page and the setting-group export in the real
// main window, in factory test mode.

#include "../transfer/main_window_fixture.h"

#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "core/image/CommData.h"
#include "pages/settings/FrmTestData.h"
#include "pages/settings/Frm_TFM.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Opens FrmTestData and Frm_TFM as modal dialogs through the main window's menus, with gTestMode
// set, and checks gTestData, the document and the files afterwards.
class tst_FactoryTools : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    // Registers a handler for the next modal window, then clicks the menu item. The handler checks
    // the window's type, waits until it is active and runs f. If f left the window open, the
    // handler presses Escape so the modal call returns. ran proves the handler ran.
    template <class Dialog>
    void withDialog(const char *menu, const char *item, const std::function<void(Dialog *)> &f)
    {
        bool ran = false;
        onModal([&](QWidget *w) {
            auto *dlg = qobject_cast<Dialog *>(w);
            QVERIFY(dlg);
            QVERIFY(waitForActiveWindow(dlg));
            f(dlg);
            ran = true;
            if (dlg->isVisible())
                QTest::keyClick(dlg, Qt::Key_Escape);
        });
        QVERIFY(clickMenuItem(fx->win.get(), menu, item));
        QTRY_VERIFY(ran);
    }
    void withTestData(const std::function<void(FrmTestData *)> &f)
    {
        withDialog<FrmTestData>("mnuEdit", "mnuTestData", f);
    }
    static QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // A click on the box itself (the control is wider than its caption).
    static void tick(QCheckBox *c)
    {
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // Select all and Backspace clear the box through key events, so the box's key handling sees
    // every change.
    static void retype(QLineEdit *box, const QString &keys)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        // Factory test mode is set before the window shows; cleanup sets it back to 0.
        gTestMode = 1;
        // Registers both pages under their names so the menu items can create them with the main
        // window as parent.
        PageRegistry::add(QString::fromLatin1(PageName::TestData),
                          [](QWidget *parent) -> QWidget * { return new FrmTestData(parent); });
        PageRegistry::add(QString::fromLatin1(PageName::Tfm),
                          [](QWidget *parent) -> QWidget * { return new Frm_TFM(parent); });
        NewDocData();
        gTestData = TestValues{};
        // gTestDataDoc starts equal to gTestData.
        gTestDataDoc = gTestData;
        QVERIFY(fx->show());
        // Drops the messages from start-up so each test sees only its own.
        fx->messages.clear();
    }
    void cleanup()
    {
        MainWindowOnSimulator::finish(fx);
        gTestMode = 0;
    }

    void typingIsNormalised_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // These cases repeat the rule tests through real typing. For example, "abc" reads as 0xABC
        // = 2748, above FF, so box 0 shows FF.
        QTest::newRow("0: 1FF") << 0 << QStringLiteral("1FF") << QStringLiteral("FF") << 255;
        QTest::newRow("3: 1FF kept") << 3 << QStringLiteral("1FF") << QStringLiteral("1FF") << 511;
        QTest::newRow("8: 1000") << 8 << QStringLiteral("1000") << QStringLiteral("FFF") << 4095;
        QTest::newRow("8: FFFF") << 8 << QStringLiteral("FFFF") << QStringLiteral("0") << 0;
        QTest::newRow("8: 800") << 8 << QStringLiteral("800") << QStringLiteral("800") << 2048;
        QTest::newRow("0: ab") << 0 << QStringLiteral("ab") << QStringLiteral("AB") << 171;
        QTest::newRow("0: abc") << 0 << QStringLiteral("abc") << QStringLiteral("FF") << 255;
        QTest::newRow("1: 0A") << 1 << QStringLiteral("0A") << QStringLiteral("A") << 10;
        QTest::newRow("2: xyz") << 2 << QStringLiteral("x!z") << QStringLiteral("0") << 0;
        QTest::newRow("4: 12345") << 4 << QStringLiteral("12345") << QStringLiteral("FF") << 255;
    }
    void typingIsNormalised()
    {
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        withTestData([&](FrmTestData *dlg) {
            retype(dlg->box(box), keys);
            QCOMPARE(dlg->box(box)->text(), shown);
            QTest::mouseClick(button(dlg, "CommandOK"), Qt::LeftButton);
        });
        // gTestData changes only on OK, so this reads the value stored as the dialog closed.
        QCOMPARE(int(gTestData[box]), stored);
    }

    void enterFollowsTheTabOrder()
    {
        withTestData([&](FrmTestData *dlg) {
            const std::pair<int, QWidget *> cases[] = {
                {0, button(dlg, "CommandOK")}, {8, button(dlg, "Command1_1")}, {5, dlg->box(4)}, {12, dlg->box(11)}};
            for (auto [from, to] : cases) {
                dlg->box(from)->setFocus();
                QTest::keyClick(dlg->box(from), Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), to);
            }
            QVERIFY(dlg->isVisible()); // Enter never closes the page
            // Box 13 is hidden, yet OK still limits its stored value, as the next test shows.
            QVERIFY(dlg->box(13)->isHidden());
        });
    }

    // Box 0 shows 300 as FF and box 2 shows -5 as 0, and OK stores those shown values. Hidden box
    // 13 is limited to 255 as well, while values 14 and 15 keep what was stored.
    void storedValuesOutsideTheBoxesAndTheUnshownValues()
    {
        gTestData[0] = 300;
        gTestData[2] = -5;
        gTestData[13] = 0x1234;
        gTestData[14] = -7;
        gTestData[15] = 4321;
        withTestData([&](FrmTestData *dlg) {
            QCOMPARE(dlg->box(0)->text(), QStringLiteral("FF"));
            QCOMPARE(dlg->box(2)->text(), QStringLiteral("0"));
            QTest::mouseClick(button(dlg, "CommandOK"), Qt::LeftButton);
        });
        QCOMPARE(int(gTestData[0]), 255);
        QCOMPARE(int(gTestData[2]), 0);
        QCOMPARE(int(gTestData[13]), 255);
        QCOMPARE(int(gTestData[14]), -7);
        QCOMPARE(int(gTestData[15]), 4321);
    }

    void openAndCancelChangesNothing()
    {
        gDocFileName = fx->path(QStringLiteral("doc.dat")).toStdString();
        gTestData[3] = 0x7FF;
        gTestData[14] = 99;
        // After the save the document counts as unmodified. Cancel and an untouched OK must both
        // leave it so.
        CopyDocToFile();
        QVERIFY(!IsDocModified());
        withTestData([&](FrmTestData *dlg) { QTest::mouseClick(button(dlg, "CommandCancel"), Qt::LeftButton); });
        withTestData([&](FrmTestData *dlg) { QTest::mouseClick(button(dlg, "CommandOK"), Qt::LeftButton); });
        QVERIFY(!IsDocModified());
        QCOMPARE(int(gTestData[3]), 0x7FF);
    }

    void savedValuesLoadBackTheSame()
    {
        gDocFileName = fx->path(QStringLiteral("mine.dat")).toStdString();
        gTestData[15] = 77;
        const QString ted = fx->path(QStringLiteral("values"));
        withTestData([&](FrmTestData *dlg) {
            retype(dlg->box(1), QStringLiteral("3C"));
            retype(dlg->box(8), QStringLiteral("ABC"));
            // fx->files.answers queues the name the next file dialog returns; the page appends
            // .ted, as the read below shows.
            fx->files.answers = {ted};
            QTest::mouseClick(button(dlg, "Command1_1"), Qt::LeftButton);
            // The dialog is offered the document's name with .dat replaced by .ted.
            QCOMPARE(fx->files.asked.back().request.fileName, fx->path(QStringLiteral("mine.ted")));
            QTest::mouseClick(button(dlg, "CommandCancel"), Qt::LeftButton);
        });
        QCOMPARE(int(gTestData[1]), 0); // Save alone stores nothing in the document
        TestValues onDisk{};
        QVERIFY(ReadTestDataFile((ted + QStringLiteral(".ted")).toStdString(), onDisk));
        QCOMPARE(int(onDisk[1]), 0x3C);
        QCOMPARE(int(onDisk[8]), 0xABC);
        // Value 15, set before the page opened, is saved along with the typed boxes.
        QCOMPARE(int(onDisk[15]), 77);

        // Zeroes the values so that Load followed by OK must bring every value back from the file.
        gTestData = TestValues{};
        withTestData([&](FrmTestData *dlg) {
            fx->files.answers = {ted + QStringLiteral(".ted")};
            QTest::mouseClick(button(dlg, "Command1_0"), Qt::LeftButton);
            QCOMPARE(dlg->box(8)->text(), QStringLiteral("ABC"));
            QTest::mouseClick(button(dlg, "CommandOK"), Qt::LeftButton);
        });
        QVERIFY(gTestData == onDisk);
        QVERIFY(fx->messages.texts().isEmpty());
    }

    void fileErrorsAreReportedAndTheDocumentIsNeverOverwritten()
    {
        gDocFileName = fx->path(QStringLiteral("doc.dat")).toStdString();
        QVERIFY(SaveDocFile());
        // Keeps the saved document's bytes to show that no later save touches them.
        const QByteArray docBytes = [&] {
            QFile f(fx->path(QStringLiteral("doc.dat")));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const QString shortFile = fx->path(QStringLiteral("short.ted"));
        QFile f(shortFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A ten-byte file, which the Load below reports as a file error.
        f.write("0123456789");
        f.close();
        gTestData[4] = 0x42;
        withTestData([&](FrmTestData *dlg) {
            // The answers go in click order: the short file for Load, the document itself for the
            // first Save and a path in a missing folder for the second.
            fx->files.answers = {shortFile, fx->path(QStringLiteral("doc.dat")),
                                 fx->path(QStringLiteral("no/such/folder/x.ted"))};
            QTest::mouseClick(button(dlg, "Command1_0"), Qt::LeftButton);
            // The failed load leaves box 4 showing its stored 0x42.
            QCOMPARE(dlg->box(4)->text(), QStringLiteral("42"));
            QTest::mouseClick(button(dlg, "Command1_1"), Qt::LeftButton);
            QTest::mouseClick(button(dlg, "Command1_1"), Qt::LeftButton);
            QTest::mouseClick(button(dlg, "CommandCancel"), Qt::LeftButton);
        });
        // Each of the three failures reports the same message.
        QCOMPARE(fx->messages.texts(), QStringList(3, QStringLiteral("file error.")));
        QFile doc(fx->path(QStringLiteral("doc.dat")));
        QVERIFY(doc.open(QIODevice::ReadOnly));
        QVERIFY(doc.readAll() == docBytes);
    }

    // Exports groups 0 and 4 of a document read from the simulated radio and compares every
    // exported line with the radio's memory.
    void exportGroupsFromARadioRead()
    {
        // The document comes from the simulated radio.
        NewDocData();
        QVERIFY(fx->start());
        CopyDocToFile(); // nothing to save before the read
        // Queues Ok as the answer to the next message box.
        fx->messages.answers = {MsgResult::Ok};
        QVERIFY(fx->read());
        // The radio's memory after the read is what the exported bytes are checked against.
        const radiosim::Bytes radio = fx->sim.memory();

        const QString out = fx->path(QStringLiteral("groups.TFM"));
        withDialog<Frm_TFM>("mnuHelp", "MnuHelpTFM", [&](Frm_TFM *dlg) {
            // gTfmFormOpen is 1 while the page is open and returns to 0 once it closes.
            QCOMPARE(gTfmFormOpen, 1);
            // Check 1 ticks 2 and 3 with it, and ticking 3 again clears all three. After ticking 0
            // and 4, only groups 0 and 4 are exported.
            tick(dlg->check(1));
            QVERIFY(dlg->check(2)->isChecked() && dlg->check(3)->isChecked());
            tick(dlg->check(3));
            QVERIFY(!dlg->check(1)->isChecked() && !dlg->check(2)->isChecked());
            tick(dlg->check(0));
            tick(dlg->check(4));
            QVERIFY(!dlg->check(2)->isChecked());
            // The first Save dialog is answered empty, a cancel that keeps the page open. The
            // second answer names the output file, and the page closes.
            fx->files.answers = {QString(), out};
            QTest::mouseClick(button(dlg, "Command1"), Qt::LeftButton); // cancelled: stays open
            QVERIFY(dlg->isVisible());
            QTest::mouseClick(button(dlg, "Command1"), Qt::LeftButton);
            QTRY_VERIFY(!dlg->isVisible());
        });
        QCOMPARE(gTfmFormOpen, 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // There are 21 blocks of 17 lines. Splitting on LF leaves a CR on every line and one empty
        // piece after the last.
        QCOMPARE(lines.size(), 21 * 17 + 1);
        QStringList expected;
        for (int block : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 22, 23, 24, 25}) {
            expected << QStringLiteral("%1,0\r").arg(block);
            for (int k = 0; k < 16; ++k)
                expected << QStringLiteral("%1\r").arg(radio[std::size_t(16 * block + k)]);
        }
        expected << QString();
        QStringList got;
        for (const QByteArray &l : lines)
            got << QString::fromLatin1(l);
        QCOMPARE(got, expected);
    }

    void screenshots()
    {
        // Screenshots go beside the build directory: the test values page once per language, plus
        // the export page.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots/");
        QDir().mkpath(dir);
        for (int lang : {1, 2}) {
            SetLanguage(lang);
            const QString suffix = lang == 1 ? QString() : QStringLiteral("-zh");
            withTestData([&](FrmTestData *dlg) {
                QVERIFY(dlg->grab().save(dir + QStringLiteral("testdata") + suffix + QStringLiteral(".png")));
            });
        }
        withDialog<Frm_TFM>("mnuHelp", "MnuHelpTFM", [&](Frm_TFM *dlg) {
            QVERIFY(dlg->grab().save(dir + QStringLiteral("tfm-export.png")));
        });
        // Back to language 1 so later tests do not start in the other language.
        SetLanguage(1);
    }
};

QTEST_MAIN(tst_FactoryTools)
#include "tst_factorytools.moc"
