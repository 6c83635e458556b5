// The FleetSync page through real keys and clicks: own fleet and ID, the
// settings lists, and the fleet list's cells.

#include "../shell/ShellFixture.h"

#include "core/document/Defaults.h"
#include "core/model/Globals.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "pages/signalling/FrmFleetSync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace FleetSyncRules;

// Each test resets the FleetSync settings and empties the fleet list, then drives the page through
// tabs, lists and grid cells. The page has a Close button and no OK, so the tests read the
// document straight after each edit to see what was stored.
class tst_FrmFleetSync : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmFleetSync> page;

    FleetSyncInfo &set() { return gDocHead.Option.FleetSet; }
    OptionRec &option() { return gDocHead.Option; }
    // The fleet list grid; rows run from 1 to kRows, with ColFleet and ColId as its columns.
    FlexGrid *grid() const { return page->MSFlexGrid1; }
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }

    void open()
    {
        page = std::make_unique<FrmFleetSync>();
        page->show();
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }
    void showTab(int tab)
    {
        QTabBar *bar = page->SSTab1->tabBar();
        // Clicks the tab's own rectangle so the switch goes through the tab bar as a user's click
        // would.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QTRY_COMPARE(page->SSTab1->currentIndex(), tab);
    }
    void key(QComboBox *list, Qt::Key k)
    {
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, k);
    }
    void clickCell(int row, int col)
    {
        // cellRect is taken in grid coordinates, so the viewport offset is removed to click the
        // same cell inside the viewport.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->cellRect(row, col).center() - grid()->viewport()->pos());
        // A cell click opens the shared editor Text1; the wait makes sure later keys reach it.
        QTRY_VERIFY(page->Text1->hasFocus());
    }
    // Types into the open editor and leaves it with Tab.
    void enter(int row, int col, const QString &text)
    {
        clickCell(row, col);
        page->Text1->selectAll();
        QTest::keyClick(page->Text1, Qt::Key_Delete);
        QTest::keyClicks(page->Text1, text);
        // Tab leaves the editor, which is what commits the cell.
        QTest::keyClick(page->Text1, Qt::Key_Tab);
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        InitFleetSyncSet(set());
        // Entries in FleetIds are counted from 1, so a count of 0 means the list is empty.
        option().FleetIdCount = 0;
    }
    void cleanup()
    {
        page.reset();
        fx.reset();
    }

    void showsNewDocument()
    {
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("FleetSync"));
        // The page opens on tab 1, the fleet list, so tests that change settings switch to tab 0
        // first.
        QCOMPARE(page->SSTab1->currentIndex(), 1);
        // A new document shows a single-space blank item in both own-fleet and own-ID lists.
        QCOMPARE(page->Combo1[ListOwnFleet]->currentText(), QStringLiteral(" "));
        QCOMPARE(page->Combo1[ListOwnId]->currentText(), QStringLiteral(" "));
        QCOMPARE(page->Combo1[ListBaudRate]->currentText(), QStringLiteral("1200"));
        QCOMPARE(page->Combo1[ListTxModDelay]->currentText(), QStringLiteral("400"));
        QCOMPARE(page->Combo1[ListMessageTimer]->currentText(), QStringLiteral("10"));
        QVERIFY(page->Check1->isChecked());
        for (int r = 1; r <= kRows; ++r)
            QVERIFY(cell(r, ColFleet).isEmpty() && cell(r, ColId).isEmpty());
        QVERIFY(page->CommandHelp->isHidden());
        // Clicking into the grid changes nothing.
        const OptionRec before = option();
        // Opening and leaving an empty cell must add no entry to the list.
        clickCell(2, ColFleet);
        QTest::keyClick(page->Text1, Qt::Key_Tab);
        QVERIFY(option() == before);
    }

    void ownFleetAndId()
    {
        open();
        showTab(0);
        // Down from the blank fleet picks "100" and fills the ID with "1000". Both are stored at
        // once as 1, so the shown value is the stored one plus 99 for a fleet and plus 999 for an
        // ID.
        key(page->Combo1[ListOwnFleet], Qt::Key_Down);
        QCOMPARE(page->Combo1[ListOwnFleet]->currentText(), QStringLiteral("100"));
        QCOMPARE(page->Combo1[ListOwnId]->currentText(), QStringLiteral("1000"));
        QCOMPARE(set().OwnFleet, Integer(1));
        QCOMPARE(set().OwnId, Long(1));
        // Both blank items are gone.
        QCOMPARE(page->Combo1[ListOwnFleet]->itemText(0), QStringLiteral("100"));
        QCOMPARE(page->Combo1[ListOwnId]->itemText(0), QStringLiteral("1000"));
        // Focus is still on the fleet list, so fifty more Downs go from 1 to 51, shown as "150".
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(page->Combo1[ListOwnFleet], Qt::Key_Down);
        QCOMPARE(set().OwnFleet, Integer(51));
        key(page->Combo1[ListOwnId], Qt::Key_End);
        // End reaches stored ID 4000, shown as "4999", which fits the plus-999 rule.
        QCOMPARE(set().OwnId, Long(4000));

        key(page->Combo1[ListTxModDelay], Qt::Key_End);
        QCOMPARE(set().TxModDelay, Long(6000));
        key(page->Combo1[ListMessageTimer], Qt::Key_Home);
        QCOMPARE(page->Combo1[ListMessageTimer]->currentText(), QStringLiteral("Off"));
        QCOMPARE(set().MessageTimer, Long(0));
        key(page->Combo1[ListBaudRate], Qt::Key_Down);
        QCOMPARE(set().BaudRate, Integer(1));
        page->Check1->setFocus();
        QTest::keyClick(page->Check1, Qt::Key_Space);
        QCOMPARE(set().PttIdSideTone, Integer(0));

        // Shown again as stored.
        open();
        QCOMPARE(page->Combo1[ListOwnFleet]->currentText(), QStringLiteral("150"));
        QCOMPARE(page->Combo1[ListOwnId]->currentText(), QStringLiteral("4999"));
    }

    void ownIdFirst()
    {
        open();
        showTab(0);
        // Picking an ID first also moves the blank fleet to its first value.
        key(page->Combo1[ListOwnId], Qt::Key_Down);
        QCOMPARE(page->Combo1[ListOwnFleet]->currentText(), QStringLiteral("100"));
        QCOMPARE(set().OwnFleet, Integer(1));
        QCOMPARE(set().OwnId, Long(1));
    }

    void fleetListCells()
    {
        open();
        // "50" is below the fleet range and is raised to "100". The new row's ID becomes "All",
        // stored as 0, and entry 1 records row 3.
        enter(3, ColFleet, QStringLiteral("50"));
        QCOMPARE(cell(3, ColFleet), QStringLiteral("100"));
        QCOMPARE(cell(3, ColId), QStringLiteral("All"));
        QCOMPARE(option().FleetIdCount, Integer(1));
        QCOMPARE(option().FleetIds[1].Row, Integer(3));
        QCOMPARE(option().FleetIds[1].Fleet, Integer(1));
        QCOMPARE(option().FleetIds[1].Id, Long(0));

        // An ID above the range is lowered to "4999", stored as 4000.
        enter(5, ColId, QStringLiteral("99999"));
        QCOMPARE(cell(5, ColId), QStringLiteral("4999"));
        QCOMPARE(option().FleetIds[2].Id, Long(4000));

        // "a" becomes "A", shown as All; no "A" after digits; no paste.
        clickCell(5, ColFleet);
        // An ID or fleet stored as 0 opens in the editor as "All".
        QCOMPARE(page->Text1->text(), QStringLiteral("All"));
        page->Text1->selectAll();
        // Selected text is replaced as keys arrive. "A" is accepted only as the first character,
        // so after "1" the "a" is dropped.
        QTest::keyClicks(page->Text1, QStringLiteral("1a"));
        QCOMPARE(page->Text1->text(), QStringLiteral("1"));
        QTest::keyClick(page->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page->Text1->text(), QStringLiteral("1"));
        QTest::keyClicks(page->Text1, QStringLiteral("234"));
        QCOMPARE(page->Text1->text(), QStringLiteral("123"));  // a fleet has three digits
        QTest::keyClick(page->Text1, Qt::Key_Tab);
        // Fleet "123" is stored as 24, 99 below the shown value.
        QCOMPARE(option().FleetIds[2].Fleet, Integer(24));

        clickCell(3, ColId);
        page->Text1->selectAll();
        QTest::keyClicks(page->Text1, QStringLiteral("a"));
        QCOMPARE(page->Text1->text(), QStringLiteral("A"));
        QTest::keyClick(page->Text1, Qt::Key_Return);   // Enter moves on and commits
        QCOMPARE(cell(3, ColId), QStringLiteral("All"));

        // Emptying a cell empties its row; the later entry moves down.
        clickCell(3, ColFleet);
        page->Text1->selectAll();
        QTest::keyClick(page->Text1, Qt::Key_Delete);
        QTest::mouseClick(page->CommandClose, Qt::LeftButton);
        QCOMPARE(option().FleetIdCount, Integer(1));
        QCOMPARE(option().FleetIds[1].Row, Integer(5));
        QCOMPARE(option().FleetIds[1].Fleet, Integer(24));

        open();
        QCOMPARE(cell(3, ColFleet), QString());
        QCOMPARE(cell(5, ColFleet), QStringLiteral("123"));
        QCOMPARE(cell(5, ColId), QStringLiteral("4999"));
    }

    void chineseCaptions()
    {
        InitLanguage(2);
        option().FleetIdCount = 1;
        // Entry fields go in the order row, fleet, ID: fleet 0 shows as the Chinese "All" and ID 7
        // shows as "1006".
        option().FleetIds[1] = {2, 0, 7};
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("FleetSync(队列同步)"));
        QCOMPARE(page->SSTab1->tabText(1), QStringLiteral("队列表"));
        QCOMPARE(cell(2, ColFleet), QStringLiteral("所有"));
        QCOMPARE(cell(2, ColId), QStringLiteral("1006"));
        QCOMPARE(page->Combo1[ListMessageTimer]->itemText(0), QStringLiteral("关"));
    }
};

QTEST_MAIN(tst_FrmFleetSync)
#include "tst_frmfleetsync.moc"
