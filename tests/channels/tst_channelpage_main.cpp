// The channel list page inside the main window: opened with a new
// document, and the channel commands of the menu reach it.

#include "pages/channels/ChannelGridRules.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/model/Globals.h"
#include "forms/FlexGrid.h"
#include "shell/MainWindow.h"
#include "shell/PageRegistry.h"
#include "tests/shell/ShellFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

class TestChannelPageMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<frmMain> win;

    frmCommChInfo *page() const
    {
        return qobject_cast<frmCommChInfo *>(win->findPage(QStringLiteral("frmCommChInfo")));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        RegisterKnownPages();
        win = std::make_unique<frmMain>();
        win->showMain();
        QApplication::setActiveWindow(win.get());
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
    }

    void cleanup()
    {
        win.reset();
        fx.reset();
    }

    void openedWithTheNewDocument()
    {
        frmCommChInfo *p = page();
        QVERIFY(p);
        QCOMPARE(gCHForm, p);
        QCOMPARE(gCHPageOpen, 1);
        QVERIFY(win->action(QStringLiteral("MnuCHCopy"))->isEnabled());

        // A new document replaces the page by one showing the new table.
        gFreData[1].InUse = 1;
        gFreData[1].RxFre = "145.00000";
        win->LoadNewDoc();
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
        p->SetGridData();
        p->MSFlexGrid1->setCurrent(2, 1);
        gChannelBufFull = 0;
        QVERIFY(clickMenuItem(win.get(), "mnuEdit", "MnuCHCopy") ||
                clickMenuItem(win.get(), "mnuCHEdit", "MnuCHCopy"));
        QTRY_COMPARE(gChannelBufFull, 1);
        QCOMPARE(gChannelBuf.Name.trimmed(), std::string("menu copy"));

        p->MSFlexGrid1->setCurrent(5, 1);
        win->action(QStringLiteral("MnuCHPaste"))->trigger();
        QCOMPARE(gFreData[5].InUse, Integer(1));
        QCOMPARE(p->MSFlexGrid1->TextMatrix(5, 3), QStringLiteral("menu copy"));

        win->action(QStringLiteral("MnuCHDelete"))->trigger();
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
        for (int k = 1; k <= kChannelCount; ++k)
            gFreData[k].InUse = 0;
        p->SetGridData();
        g->setCurrent(4, 1);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(p->Text1->isVisible());
        // Out of every range: core stores the lower limit and the row is redrawn.
        QTest::keyClicks(p->Text1, "999");
        QTest::keyClick(p->Text1, Qt::Key_Return);
        QCOMPARE(gFreData[4].InUse, Integer(1));
        const QString stored = QString::fromStdString(gFreData[4].RxFre.trimmed());
        QVERIFY(stored != QStringLiteral("999.00000"));
        QCOMPARE(g->TextMatrix(4, 1), stored);
    }

    void closingThePageHidesTheCommands()
    {
        frmCommChInfo *p = page();
        QVERIFY(p);
        QMdiSubWindow *w = qobject_cast<QMdiSubWindow *>(p->parentWidget());
        QVERIFY(w);
        w->close();
        QTRY_VERIFY(page() == nullptr);
        QCOMPARE(gCHPageOpen, 0);
        QVERIFY(!win->action(QStringLiteral("MnuCHCopy"))->isEnabled());
    }
};

QTEST_MAIN(TestChannelPageMain)
#include "tst_channelpage_main.moc"
