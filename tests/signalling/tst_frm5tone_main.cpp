// The 5-tone page inside the real main window: it shows a document opened
// from a file and one read from the simulated radio; its edits survive
// Save and reopen and reach the radio memory at their region in a write.

#include "pages/signalling/Frm5Tone.h"

#include "core/document/DocFile.h"
#include "core/model/Globals.h"
#include "forms/FlexGrid.h"
#include "tests/transfer/main_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Runs the page inside the main window on the simulated radio. Documents come from a saved file or
// from a radio read, the page is opened modally from the menu, and results are checked in the
// global document and in the simulator's memory.
class TestFrm5ToneMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    FiveToneSet &doc() { return gDocHead.Signal.FiveTone; }
    // Opens the page from the Edit menu and runs f on it while it is shown.
    void withPage(std::function<void(Frm5Tone *)> f)
    {
        // onModal is set before the menu action fires. ran, polled with QTRY_VERIFY, fails the
        // test if the page never appears, and the last wait needs f to have closed the page with
        // OK or Cancel.
        bool ran = false;
        onModal([&](QWidget *w) {
            auto *page = qobject_cast<Frm5Tone *>(w);
            QVERIFY(page);
            f(page);
            ran = true;
        });
        fx->win->action(QStringLiteral("mnutone5"))->trigger();
        QTRY_VERIFY(ran);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    static QPoint cellPoint(FlexGrid *g, int row, int col)
    {
        // Scrolls the cell into view first. Cells count from 1 and model indexes from 0, and the
        // point returned is in viewport coordinates.
        g->scrollTo(g->model()->index(row - 1, col - 1));
        return g->cellRect(row, col).center() - g->viewport()->pos();
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        // Pages are registered before the window is shown and the simulator is started.
        RegisterKnownPages();
        QVERIFY(fx->show());
        QVERIFY(fx->start());
    }
    // finish tears down the fixture it is given.
    void cleanup() { MainWindowOnSimulator::finish(fx); }

    void fileEditSaveReopenAndWrite()
    {
        // A document file with 5-tone values.
        doc().OwnId = "24680";
        doc().OwnIdLen = 5;
        // Standard 6 and List[1]'s standard 11 show on the page as CCIR1 and NATEL.
        doc().Standard = 6;
        doc().Period = 10;
        doc().List[1].InUse = 1;
        doc().List[1].Code = "9E9";
        doc().List[1].CodeLen = 3;
        doc().List[1].Standard = 11;
        const QString path = fx->path(QStringLiteral("five.dat"));
        QVERIFY(fx->saveAs(path));
        // LoadNewDoc replaces the document, as the changed own ID shows before the file is opened
        // again.
        fx->win->LoadNewDoc();
        QVERIFY(doc().OwnId.trimmedBytes() != "24680");
        QVERIFY(fx->open(path));
        QCOMPARE(doc().OwnId.trimmedBytes(), std::string("24680"));

        withPage([&](Frm5Tone *page) {
            QCOMPARE(page->Text2->text(), QStringLiteral("24680"));
            QCOMPARE(page->Combo1[1]->currentText(), QStringLiteral("CCIR1"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(1, 2), QStringLiteral("9E9"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(1, 3), QStringLiteral("NATEL"));
            // Edits: a call-list code, the own ID and a PTT-ID code.
            FlexGrid *g = page->MSHFlexGrid1;
            // Row 10 has no code, so the click opens Text3. "1223" is stored as "12E3", with the
            // repeated 2 written as E.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellPoint(g, 10, 2));
            QTest::keyClicks(page->Text3, QStringLiteral("1223"));
            QTest::keyClick(page->Text3, Qt::Key_Return);
            page->Text2->setFocus();
            QTest::keyClick(page->Text2, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(page->Text2, QStringLiteral("13579"));
            page->Text4[0]->setFocus();
            // "445" in the first PTT-ID code is stored as "4E5".
            QTest::keyClicks(page->Text4[0], QStringLiteral("445"));
            QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        });
        QCOMPARE(doc().List[10].Code.trimmedBytes(), std::string("12E3"));
        QCOMPARE(doc().OwnId.trimmedBytes(), std::string("13579"));

        // Save and reopen.
        fx->messages.clear();
        fx->win->fileSave();
        fx->win->LoadNewDoc();
        QVERIFY(fx->open(path));
        QCOMPARE(doc().List[10].Code.trimmedBytes(), std::string("12E3"));
        QCOMPARE(doc().List[10].InUse, 1);
        QCOMPARE(doc().OwnId.trimmedBytes(), std::string("13579"));
        QCOMPARE(doc().PttId[1].Code.trimmedBytes(), std::string("4E5"));

        // Write: the call list, its bitmap, the PTT-ID code and the own ID.
        QVERIFY(fx->write());
        const radiosim::Bytes mem = fx->sim.memory();
        auto bytes = [&](std::size_t address, std::size_t n) {
            return radiosim::Bytes(mem.begin() + std::ptrdiff_t(address), mem.begin() + std::ptrdiff_t(address + n));
        };
        // Entries lie 32 bytes apart from 0xE680, so entry 10 starts at 0xE680 + 32 * 9. Each
        // holds standard, period and length, then two code characters per byte, here 0x12 and 0xE3
        // for "12E3".
        QCOMPARE(bytes(0xE680 + 32 * 9, 5), (radiosim::Bytes{0, 7, 4, 0x12, 0xE3}));
        QCOMPARE(bytes(0xE680, 5), (radiosim::Bytes{11, 7, 3, 0x9E, 0x9E}));
        QCOMPARE(int(mem[0xF381] & 0x02), 0); // entry 10 in use
        QCOMPARE(bytes(0xF400, 5), (radiosim::Bytes{0, 7, 3, 0x4E, 0x5E}));
        // The own ID is written one digit per byte from 0xF443.
        QCOMPARE(bytes(0xF443, 5), (radiosim::Bytes{1, 3, 5, 7, 9}));
    }

    void radioReadShowsOnThePage()
    {
        // Entry 1 gets standard 6, period 10, length 5 and code bytes that show as "123E5". The
        // values 9 and 4 at 0xF441 and 0xF442 show as EEA and 40, and the digits 9 to 5 as
        // "98765".
        for (auto [address, value] : std::initializer_list<std::pair<std::size_t, std::uint8_t>>{
                 {0xE680, 6}, {0xE681, 10}, {0xE682, 5}, {0xE683, 0x12}, {0xE684, 0x3E}, {0xE685, 0x5E},
                 {0xF441, 9}, {0xF442, 4},
                 {0xF443, 9}, {0xF444, 8}, {0xF445, 7}, {0xF446, 6}, {0xF447, 5}})
            fx->sim.poke(address, value);
        QVERIFY(fx->read()); // the set-up's document is discarded
        // Cancel must leave the whole read document equal to this copy.
        const DocHeadRecord before = gDocHead;
        withPage([](Frm5Tone *page) {
            QCOMPARE(page->Text2->text(), QStringLiteral("98765"));
            QCOMPARE(page->Combo1[1]->currentText(), QStringLiteral("EEA"));
            QCOMPARE(page->Combo1[3]->currentText(), QStringLiteral("40"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(1, 2), QStringLiteral("123E5"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(1, 3), QStringLiteral("CCIR1"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(1, 4), QStringLiteral("100"));
            QTest::mouseClick(page->CommandCANCEL, Qt::LeftButton);
        });
        QVERIFY(gDocHead == before);
    }
};

QTEST_MAIN(TestFrm5ToneMain)
#include "tst_frm5tone_main.moc"
