// The alert table page and the MDC page in the running program: the real
// main window opens them from the tree and the menu; they show a document
// opened from a file and a memory read from the simulated radio; what is
// edited on them survives Save and reopen and reaches the radio memory at
// their regions in a write.

#include "../transfer/main_window_fixture.h"

#include "forms/FlexGrid.h"
#include "pages/signalling/FrmAlert.h"
#include "pages/signalling/Frm_MDC.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr std::size_t kAlertBitmap = 0xFD00;
constexpr std::size_t kAlertRow1 = 0xFD18; // row index 1
constexpr std::size_t kParamRow0 = 0xF588;
constexpr std::size_t kBiis = 0xFC80;

QPoint cellPoint(FlexGrid *g, int row, int col)
{
    g->scrollTo(g->model()->index(row - 1, col - 1));
    return g->cellRect(row, col).center() - g->viewport()->pos();
}

void clickCell(FlexGrid *g, int row, int col)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellPoint(g, row, col));
}

void choose(QComboBox *box, int index)
{
    QVERIFY(box);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

} // namespace

class TestAlertMdcMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowOnSimulator> fx;

    // Clicks the alert node of the tree; f works on the modal page.
    void withAlertPage(std::function<void(FrmAlert *)> f)
    {
        bool ran = false;
        onModal([&](QWidget *w) {
            auto *page = qobject_cast<FrmAlert *>(w);
            QVERIFY(page);
            ran = true;
            QApplication::setActiveWindow(page);
            QVERIFY(QTest::qWaitForWindowActive(page));
            f(page);
            if (page->isVisible())
                QTest::mouseClick(page->CommandCancel, Qt::LeftButton);
        });
        QTreeWidget *tree = fx->win->tree();
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QTreeWidgetItem *node = nullptr;
        for (int i = 0; root && i < root->childCount(); ++i)
            if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("N11"))
                node = root->child(i);
        QVERIFY(node);
        QVERIFY(!node->isDisabled());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        QTRY_VERIFY(ran);
    }

    Frm_MDC *openMdc()
    {
        if (!clickMenuItem(fx->win.get(), "mnuEdit", "mnuMDC"))
            return nullptr;
        QApplication::setActiveWindow(fx->win.get());
        return fx->page<Frm_MDC>("Frm_MDC");
    }

    void showTab(Frm_MDC *page, int tab)
    {
        QTabBar *bar = page->SSTTab0->findChild<QTabBar *>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    // Saves the document under name, clears the values of the two pages
    // and opens the file again by Ctrl+O.
    void saveClearAndReopen(const QString &name)
    {
        const QString path = fx->path(name);
        QVERIFY(fx->saveAs(path));
        gDocHead.Signal.Alert[1] = AlertRec{};
        gDocHead.Mdc = MdcSet{};
        fx->messages.answers = {MsgResult::No};
        fx->files.answers = {path};
        QTest::keyClick(fx->win.get(), Qt::Key_O, Qt::ControlModifier);
    }

    // What the two pages show of the values set by putValues().
    void checkPagesShowValues(const QString &mode, const QString &txTime, const QString &ownId,
                              const QString &paramId, const QString &name)
    {
        withAlertPage([&](FrmAlert *page) {
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(2, 1), QStringLiteral("On"));
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(2, 2), mode);
            QCOMPARE(page->MSHFlexGrid1->TextMatrix(2, 6), txTime);
        });
        Frm_MDC *mdc = openMdc();
        QVERIFY(mdc);
        QCOMPARE(mdc->Text5->text(), ownId);
        QCOMPARE(mdc->MSHFlexGrid[1]->TextMatrix(1, 1), paramId);
        QCOMPARE(mdc->MSHFlexGrid[3]->TextMatrix(1, 4), name);
        QTest::mouseClick(mdc->CommandCANCEL, Qt::LeftButton);
        QTRY_VERIFY(!fx->page("Frm_MDC"));
    }

private slots:
    void init()
    {
        fx = std::make_unique<MainWindowOnSimulator>();
        RegisterKnownPages();
        QVERIFY(fx->show());
        QVERIFY(fx->start());
    }
    void cleanup() { MainWindowOnSimulator::finish(fx); }

    void showValuesOfAFileAndOfARadioRead()
    {
        AlertRec &a = gDocHead.Signal.Alert[1];
        a = AlertRec{};
        a.Enabled = 1;
        a.Mode = 1;
        a.TxTime = 19;
        MdcSet &m = gDocHead.Mdc;
        m.LocalId = 1234;
        m.ParamRows[0].Id = 42;
        m.Ids[0] = {1, 77, 2, "ALPHA"};
        saveClearAndReopen(QStringLiteral("a.dat"));
        QCOMPARE(gDocHead.Mdc.LocalId, Integer(1234));
        checkPagesShowValues(QString::fromStdString(GetLangText(2631)), QStringLiteral("20"),
                             QStringLiteral("1234"), QStringLiteral("42"), QStringLiteral("ALPHA"));

        // The radio holds other values: row 2 on, mode 3, TX time 8 s; own ID
        // 2345, parameter row 1 ID 1205, decode entry 1 "BRAVO".
        const radiosim::Bytes mem = fx->sim.memory();
        fx->sim.poke(kAlertBitmap, mem[kAlertBitmap] & ~0x02);
        fx->sim.poke(kAlertRow1 + 3, 8);
        fx->sim.poke(kAlertRow1 + 7, 3);
        fx->sim.poke(kBiis, 0x09);
        fx->sim.poke(kBiis + 1, 0x29);
        fx->sim.poke(kParamRow0 + 1, 0x12);
        fx->sim.poke(kParamRow0 + 2, 0x05);
        fx->sim.poke(0xF5D8, mem[0xF5D8] & ~0x01);
        const char bravo[] = "BRAVO\0\0\0";
        for (std::size_t i = 0; i < 8; ++i)
            fx->sim.poke(0xF5F0 + 4 + i, std::uint8_t(bravo[i]));
        QTRY_COMPARE(QApplication::activeWindow(), fx->win.get());
        QVERIFY(fx->read());
        checkPagesShowValues(QString::fromStdString(GetLangText(2633)), QStringLiteral("8"),
                             QStringLiteral("2345"), QStringLiteral("1205"), QStringLiteral("BRAVO"));
    }

    void editsReachTheFileAndTheRadio()
    {
        gDocHead.Signal.Alert[1] = AlertRec{};
        gDocHead.Mdc.Ids[0] = {1, 5, 0, "X"};

        // Alert row 2: on, mode "Local And Remote Alarm", TX time 10 s.
        withAlertPage([&](FrmAlert *page) {
            clickCell(page->MSHFlexGrid1, 2, 1);
            choose(page->openList(), 1);
            clickCell(page->MSHFlexGrid1, 2, 2);
            choose(page->openList(), 3);
            clickCell(page->MSHFlexGrid1, 2, 6);
            choose(page->openList(), 9);
            QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        });
        QCOMPARE(gDocHead.Signal.Alert[1].Mode, Byte(3));
        QCOMPARE(gDocHead.Signal.Alert[1].TxTime, Byte(9));

        // MDC: own ID 4321, parameter row 1 ID 77, decode entry 1 "CHARLIE".
        Frm_MDC *mdc = openMdc();
        QVERIFY(mdc);
        mdc->Text5->setFocus();
        mdc->Text5->selectAll();
        QTest::keyClicks(mdc->Text5, QStringLiteral("4321"));
        showTab(mdc, 0);
        clickCell(mdc->MSHFlexGrid[1], 1, 1);
        QTest::keyClicks(mdc->Text1, QStringLiteral("77"));
        showTab(mdc, 1);
        clickCell(mdc->MSHFlexGrid[3], 1, 4);
        QTest::keyClicks(mdc->Text4, QStringLiteral("CHARLIE"));
        QTest::mouseClick(mdc->CommandOK, Qt::LeftButton);
        QTRY_VERIFY(!fx->page("Frm_MDC"));
        QCOMPARE(gDocHead.Mdc.LocalId, Integer(4321));

        // Saved, then reopened.
        saveClearAndReopen(QStringLiteral("b.dat"));
        QVERIFY2(gDocHead.Mdc.LocalId == 4321, qPrintable(fx->messages.texts().join(QStringLiteral(" | "))));
        checkPagesShowValues(QString::fromStdString(GetLangText(2633)), QStringLiteral("10"),
                             QStringLiteral("4321"), QStringLiteral("77"), QStringLiteral("CHARLIE"));

        // Written to the radio, at the alert and MDC regions.
        QTRY_COMPARE(QApplication::activeWindow(), fx->win.get());
        QVERIFY(fx->write());
        const radiosim::Bytes mem = fx->sim.memory();
        QCOMPARE(mem[kAlertBitmap] & 0x02, 0);
        QCOMPARE(int(mem[kAlertRow1 + 3]), 10); // TX time + 1
        QCOMPARE(int(mem[kAlertRow1 + 7]), 3);  // mode
        QCOMPARE(int(mem[kBiis]), 0x10);
        QCOMPARE(int(mem[kBiis + 1]), 0xE1);
        QCOMPARE(int(mem[kParamRow0 + 1]), 0x00);
        QCOMPARE(int(mem[kParamRow0 + 2]), 0x77);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&mem[0xF5F0 + 4]), 8),
                 QByteArray("CHARLIE\0", 8));
    }
};

QTEST_MAIN(TestAlertMdcMain)
#include "tst_frmalert_mdc_main.moc"
