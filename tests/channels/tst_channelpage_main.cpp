// The channel list page inside the main window: opened with a new
// document, the channel commands of the menu reach it, and a document read
// from the radio or a file is not changed by looking at it.

#include "pages/channels/ChannelGridRules.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/document/Channels.h"
#include "core/document/DocFile.h"
#include "core/model/Globals.h"
#include "core/freq/Freq.h"
#include "forms/FlexGrid.h"
#include "shell/PageRegistry.h"
#include "tests/transfer/main_window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

// Qt Test cases that drive the channel page frmCommChInfo inside a main window running on a
// simulator. Each test gets a freshly built window from init, which cleanup tears down. The tests
// set the shared globals (gFreData, gAreaCode, gChannelBuf and the page flags) directly and then
// redraw the grid or trigger menu actions. The page is looked up again after every document load
// because a load replaces it. Helper methods turn 1-based grid cells into viewport points and
// synthesize mouse input there, so the page's own editors are exercised.
class TestChannelPageMain : public QObject {
    Q_OBJECT

private:
    // Owned per test: created in init and handed to finish in cleanup.
    std::unique_ptr<MainWindowOnSimulator> fx;

    // Looked up by name on every call instead of cached, since LoadNewDoc swaps the page and
    // closing it leaves nothing to find.
    frmCommChInfo *page() const { return fx->page<frmCommChInfo>("frmCommChInfo"); }

    QPoint cellPoint(int row, int col) const
    {
        FlexGrid *g = page()->MSFlexGrid1;
        // The model index is 0-based while cellRect takes 1-based cells, so cell (4, 1) scrolls to
        // index (3, 0); scrolling first keeps the target inside the visible viewport.
        g->scrollTo(g->model()->index(row - 1, col - 1));
        // Subtracting the viewport's position turns the grid-relative rectangle into viewport
        // coordinates, which the mouse events below are sent in.
        return g->cellRect(row, col).center() - g->viewport()->pos();
    }
    void doubleClick(int row, int col)
    {
        QWidget *vp = page()->MSFlexGrid1->viewport();
        const QPoint p = cellPoint(row, col);
        // A press and release come before the double-click event, following the order a real
        // double click produces.
        QTest::mousePress(vp, Qt::LeftButton, {}, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(vp, &dbl);
    }

    // Opens every editor of rows 1-3 and leaves it by Tab or by a click
    // elsewhere; the document stays byte for byte as it was, and so does
    // its modified state (a radio read is unsaved, a file is not).
    void leaveEveryEditor(const char *source, bool modified)
    {
        // Snapshot of the encoded document; every editor opened below is compared against it.
        const std::string before = EncodeDocument(gDocHead, gFreData);
        QCOMPARE(IsDocModified(), modified);
        // Zone 2, where the GMRS frequency lists apply.
        QComboBox *zones = page()->Combo9;
        zones->setFocus();
        // Starting from index 0, one Down key selects index 1; the compare guards that the zone
        // really changed.
        QTest::keyClick(zones, Qt::Key_Down);
        QCOMPARE(zones->currentIndex(), 1);
        // Both ways of leaving × 3 rows × 10 columns gives 60 editor openings.
        for (bool byTab : {true, false})
            for (int row = 1; row <= 3; ++row)
                for (int col = 1; col <= 10; ++col) {
                    doubleClick(row, col);
                    // If no widget took focus, or in click mode, the editor is left by clicking
                    // cell (6, 3), which lies outside rows 1-3.
                    if (QWidget *w = QApplication::focusWidget(); byTab && w)
                        QTest::keyClick(w, Qt::Key_Tab);
                    else
                        QTest::mouseClick(page()->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cellPoint(6, 3));
                    // Pending edits must commit before the document can be compared.
                    QVERIFY(page()->commitPending());
                    // The failure message names the case, for example "file: row 2 col 7".
                    QVERIFY2(EncodeDocument(gDocHead, gFreData) == before,
                             qPrintable(QStringLiteral("%1: row %2 col %3").arg(source).arg(row).arg(col)));
                }
        QVERIFY2(IsDocModified() == modified, source);
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        RegisterKnownPages();
        QVERIFY(fx->show());
    }

    void cleanup() { MainWindowOnSimulator::finish(fx); }

    void openedWithTheNewDocument()
    {
        frmCommChInfo *p = page();
        QVERIFY(p);
        // While the page is open, gCHForm points to it and gCHPageOpen is 1.
        QCOMPARE(gCHForm, p);
        QCOMPARE(gCHPageOpen, 1);
        QVERIFY(fx->win->action(QStringLiteral("MnuCHCopy"))->isEnabled());

        // A new document replaces the page by one showing the new table.
        gFreData[1].InUse = 1;
        gFreData[1].RxFre = "145.00000";
        fx->win->LoadNewDoc();
        // Polled because the page is replaced through the event loop.
        QTRY_VERIFY(page() != nullptr);
        QVERIFY(page() != p);
        const QString rx = gFreData[1].InUse
                               ? QString::fromStdString(ChannelGrid::CellTexts(gFreData[1])[1])
                               : QString();
        QCOMPARE(page()->MSFlexGrid1->TextMatrix(1, 1), rx);
    }

    void menuCommandsReachThePage()
    {
        frmCommChInfo *p = page();
        QVERIFY(p);
        FreDataRecord &src = gFreData[2];
        src.Number = 2;
        src.InUse = 1;
        src.RxFre = "146.00000";
        src.TxFre = "146.00000";
        src.Name = "menu copy";
        // Redraws the grid from gFreData after the direct edit.
        p->SetGridData();
        p->MSFlexGrid1->setCurrent(2, 1);
        // Cleared so the later compare proves the copy command set it.
        gChannelBufFull = 0;
        // The copy item may sit in either menu; the check passes if clicking it in either one
        // works.
        QVERIFY(clickMenuItem(fx->win.get(), "mnuEdit", "MnuCHCopy") ||
                clickMenuItem(fx->win.get(), "mnuCHEdit", "MnuCHCopy"));
        QTRY_COMPARE(gChannelBufFull, 1);
        QCOMPARE(gChannelBuf.Name.trimmed(), std::string("menu copy"));

        // Paste and delete both act on the current row 5; column 3 shows the name.
        p->MSFlexGrid1->setCurrent(5, 1);
        fx->win->action(QStringLiteral("MnuCHPaste"))->trigger();
        QCOMPARE(gFreData[5].InUse, Integer(1));
        QCOMPARE(p->MSFlexGrid1->TextMatrix(5, 3), QStringLiteral("menu copy"));

        fx->win->action(QStringLiteral("MnuCHDelete"))->trigger();
        QCOMPARE(gFreData[5].InUse, Integer(0));
        QCOMPARE(p->MSFlexGrid1->TextMatrix(5, 3), QString());
    }

    void gridEditsRedrawThroughTheMainWindow()
    {
        frmCommChInfo *p = page();
        QVERIFY(p);
        FlexGrid *g = p->MSFlexGrid1;
        if (gAreaCode == 2 || gAreaCode == 3 || gAreaCode == 4)
            QSKIP("the area's frequencies are fixed");
        // Every record is emptied, so row 4 starts without a channel.
        for (int k = 1; k <= kChannelCount; ++k)
            gFreData[k].InUse = 0;
        p->SetGridData();
        g->setCurrent(4, 1);
        g->setFocus();
        // Return on the grid opens the Text1 editor for the current cell.
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(p->Text1->isVisible());
        // Out of every range: core stores the lower limit and the row is redrawn.
        QTest::keyClicks(p->Text1, "999");
        QTest::keyClick(p->Text1, Qt::Key_Return);
        QCOMPARE(gFreData[4].InUse, Integer(1));
        const QString stored = QString::fromStdString(gFreData[4].RxFre.trimmed());
        QVERIFY(stored != QStringLiteral("999.00000"));
        // The stored value must differ from what was typed and must appear in the redrawn cell.
        QCOMPARE(g->TextMatrix(4, 1), stored);
    }

    void lookingAtRadioAndFileDocumentsChangesNothing()
    {
        // A GMRS radio holding frequencies off the area's lists, a DCS code
        // the reduced list lacks, signalling beyond its list, and a row
        // without a channel whose hidden settings are not the defaults.
        gAreaCode = 2;
        ApplyBandMode();
        for (int k = 1; k <= kChannelCount; ++k)
            gFreData[k].InUse = 0;
        // Each record gets the same power, scan and spacing values; only frequencies, name and
        // tones vary.
        auto put = [](int n, const char *rx, const char *tx, const char *name, long rxTone, long txTone) {
            FreDataRecord &r = gFreData[n];
            r.Number = static_cast<Integer>(n);
            r.InUse = 1;
            r.RxFre = rx;
            r.TxFre = tx;
            r.Name = name;
            r.RxTone = rxTone;
            r.TxTone = txTone;
            r.Power = 2;
            r.ScanAdd = 1;
            r.Spacing = 1;
        };
        put(65, "145.52500", "151.82000", "FROM RADIO", 0x8017, 0x0885);
        put(66, "462.55000", "467.55000", "DCS1", 0xC023, 0);
        gFreData[66].OptSignal = 7;
        gFreData[66].DtmfPttId = 9;
        gFreData[67].Power = 0;
        gFreData[67].Spacing = 0;
        gFreData[67].ScanAdd = 0;
        // Zone counts are rebuilt after the records were changed directly.
        RecountZones(kEveryZone);
        QVERIFY(fx->start());
        fx->win->LoadNewDoc();
        QVERIFY(fx->read());
        // The checks after the read confirm the area, frequencies and empty record survived the
        // round trip.
        QCOMPARE(gAreaCode, Integer(2));
        QTRY_VERIFY(page() != nullptr);
        QCOMPARE(gFreData[65].RxFre.trimmed(), std::string("145.52500"));
        QCOMPARE(gFreData[67].InUse, Integer(0));
        // A radio read leaves the document modified.
        leaveEveryEditor("radio read", true);
        // With zone 2 chosen by leaveEveryEditor, grid row 1 shows record 65 and row 2 shows
        // record 66.
        QCOMPARE(page()->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("145.52500"));

        const QString path = fx->path(QStringLiteral("gmrs.dat"));
        // After saving and reopening, the document counts as unmodified.
        QVERIFY(fx->saveAs(path));
        fx->win->LoadNewDoc();
        QVERIFY(fx->open(path));
        QTRY_VERIFY(page() != nullptr);
        leaveEveryEditor("file", false);
        QCOMPARE(page()->MSFlexGrid1->TextMatrix(2, 3), QStringLiteral("DCS1"));
    }

    void closingThePageHidesTheCommands()
    {
        frmCommChInfo *p = page();
        QVERIFY(p);
        // The page sits inside an MDI subwindow, and closing that closes the page.
        QMdiSubWindow *w = qobject_cast<QMdiSubWindow *>(p->parentWidget());
        QVERIFY(w);
        w->close();
        QTRY_VERIFY(page() == nullptr);
        // Closing resets the open flag and disables the channel commands.
        QCOMPARE(gCHPageOpen, 0);
        QVERIFY(!fx->win->action(QStringLiteral("MnuCHCopy"))->isEnabled());
    }
};

// The moc include is needed because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestChannelPageMain)
#include "tst_channelpage_main.moc"
