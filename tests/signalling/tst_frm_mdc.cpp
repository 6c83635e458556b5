// The MDC page through real clicks and keys: what the four grids and the
// BIIS boxes show, which editor a cell opens and when it is stored, the key
// filters, OK and Cancel; and its screenshot in both languages.

#include "pages/signalling/Frm_MDC.h"

#include "core/document/DocNotices.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Resets the whole document head and fills only the MDC set. Every other field keeps the value the
// empty record gives it, so the tests that compare the whole record see only what the page
// changed.
void sampleDocument()
{
    gDocHead = DocHeadRecord{};
    MdcSet &m = gDocHead.Mdc;
    // Only rows 1 and 5 of grid 1, row 2 of grid 2, entries 1 and 2 of the decode list and row 3
    // of the PTT ID map are filled. Every other row is zero, which is why a fresh editor on row 2
    // of grid 1 shows "0".
    m.ParamRows[0] = {1, 1, 1205, 1, 2, 3, 4, 0};
    m.ParamRows[4] = {0, 1, 7, 255, 0, 0, 255, 11};
    m.PttIdRows[1] = {600, 5, 1, 0, 1, 0, 0, 1};
    // Entry 1 is switched on and entry 2 off, so the decode list shows values for the first entry
    // and blank cells for the second.
    m.Ids[0] = {1, 1234, 3, "UNIT1"};
    m.Ids[1] = {0, 77, 2, "HIDDEN"};
    m.PttIdMap[2] = {4, 3};
    m.SideTone = 1;
    m.LocalId = 321;
    m.GroupId = 45;
    // Text7 shows this value in hex, as "A5".
    m.SyncHeader = 0xA5;
    m.CarrierTime = 7;
    m.CountryCode = 40; // outside the list, as a radio image may give
}

} // namespace

class TestFrmMdc : public QObject {
    Q_OBJECT

private:
    // The page under test. It is built by openPage and deleted in cleanup, or earlier by a test
    // that opens a second page.
    Frm_MDC *page_ = nullptr;

    FlexGrid *grid(int g) const { return page_->MSHFlexGrid[static_cast<std::size_t>(g)]; }
    // Row 0 and column 0 of a grid hold the captions and the row numbers, so data cells start at
    // row 1 and column 1.
    QString cell(int g, int row, int col) const { return grid(g)->TextMatrix(row, col); }
    // Returns null when that grid column's editor is not a combo box.
    QComboBox *list(int g, int col) const { return qobject_cast<QComboBox *>(page_->editorOf(g, col)); }

    // Waits until the window is active, because the focus checks and key clicks of the tests
    // depend on it.
    void openPage()
    {
        page_ = new Frm_MDC();
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_));
    }

    // Clicks the tab header as the operator would. Cells on a hidden tab cannot be clicked, and
    // the compare shows the switch happened.
    void showTab(int tab)
    {
        QTabBar *bar = page_->SSTTab0->findChild<QTabBar *>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(page_->SSTTab0->currentIndex(), tab);
    }

    // The grid counts its caption row and column as 0, so the model index is one lower in each
    // direction. Scrolling first brings the cell into view. cellRect is taken relative to the
    // grid, so the viewport's offset is subtracted to click in viewport coordinates.
    void clickCell(int g, int row, int col)
    {
        FlexGrid *gr = grid(g);
        gr->scrollTo(gr->model()->index(row - 1, col - 1));
        const QPoint p = gr->cellRect(row, col).center() - gr->viewport()->pos();
        QTest::mouseClick(gr->viewport(), Qt::LeftButton, {}, p);
    }

    // Moves the current item one key press at a time, so every change goes through the page's own
    // key handling. The previous click must already have opened and focused the box.
    void choose(QComboBox *box, int index)
    {
        QVERIFY(box->isVisible());
        QVERIFY(box->hasFocus());
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }

    // Clears the box with a Backspace key instead of setText, so the page's key filter sees every
    // edit. An empty text leaves the box empty.
    void typeInto(QLineEdit *box, const QString &text)
    {
        QVERIFY(box->isVisible());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    void clickOK() { QTest::mouseClick(page_->CommandOK, Qt::LeftButton); }

private slots:
    // Sets the program directory to the source tree once, before any page is built.
    void initTestCase() { AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR); }

    // Runs before each test, so every test starts with English texts and the same sample values,
    // whatever an earlier test changed.
    void init()
    {
        InitLanguage(1);
        sampleDocument();
    }

    // Deleting a null page_ does nothing, so a test that deleted its own page only has to null the
    // pointer.
    void cleanup()
    {
        delete page_;
        page_ = nullptr;
    }

    // A freshly opened page starts on tab 2, where the BIIS boxes Text5 to Text7 and the two combo
    // boxes sit.
    void showsTheDocument()
    {
        openPage();
        QCOMPARE(page_->SSTTab0->currentIndex(), 2);
        QCOMPARE(page_->windowTitle(), QStringLiteral("MDC"));
        QCOMPARE(page_->SSTTab0->tabText(1), QStringLiteral("Decode ID List"));
        QCOMPARE(page_->FraMDC->title(), QStringLiteral("MDC参数"));
        QCOMPARE(page_->Frame1->title(), QStringLiteral("MDC Ptt ID"));
        QCOMPARE(page_->CommandOK->text(), QStringLiteral("O K"));
        QCOMPARE(cell(1, 0, 2), QStringLiteral("Pre Time(ms)"));
        QCOMPARE(cell(3, 100, 0), QStringLiteral("100"));
        // Row 1 holds {1, 1, 1205, 1, 2, 3, 4, 0}. The ID 1205 shows as stored, the next three
        // values show ten times larger (1 shows as 10), the fourth shows as stored, and the last
        // value 0 shows as 29. In row 5, 255 shows as 2550 and the last value 11 as 40.
        const QStringList p1{"1205", "10", "20", "30", "4", "29"};
        const QStringList p5{"7", "2550", "0", "0", "255", "40"};
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(cell(1, 1, c), p1[c - 1]);
            QCOMPARE(cell(1, 5, c), p5[c - 1]);
        }
        // Row 2 of grid 2 holds {600, 5, 1, 0, 1, 0, 0, 1}. The six switches show as On or Off in
        // columns 1 to 6, and 600 and 5 show a hundred times larger in columns 7 and 8.
        const QStringList t2{"On", "Off", "On", "Off", "Off", "On", "60000", "500"};
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(cell(2, 2, c), t2[c - 1]);
        // Entry 1 {1, 1234, 3, "UNIT1"} shows its ID, its code 3 as "Pi-" and its name. Entry 2 is
        // off, so only its switch column has text.
        QCOMPARE(cell(3, 1, 2), QStringLiteral("1234"));
        QCOMPARE(cell(3, 1, 3), QStringLiteral("Pi-"));
        QCOMPARE(cell(3, 1, 4), QStringLiteral("UNIT1"));
        QCOMPARE(cell(3, 2, 1), QStringLiteral("Off"));
        QCOMPARE(cell(3, 2, 2), QString());
        // PttIdMap[2] = {4, 3} lands in row 3, and both values show one higher.
        QCOMPARE(cell(4, 3, 1), QStringLiteral("List 5"));
        QCOMPARE(cell(4, 3, 2), QStringLiteral("PTT ID 4"));
        QVERIFY(page_->Check1->isChecked());
        QCOMPARE(page_->Text5->text(), QStringLiteral("321"));
        QCOMPARE(page_->Text6->text(), QStringLiteral("45"));
        QCOMPARE(page_->Text7->text(), QStringLiteral("A5"));
        // Carrier time 7 shows as "70". Country code 40 matches none of the 32 items, so the box
        // shows "-". Grid 2's column 7 list has 601 items.
        QCOMPARE(page_->Combo15->currentText(), QStringLiteral("70"));
        QCOMPARE(page_->Combo16->currentText(), QStringLiteral("-"));
        QCOMPARE(page_->Combo16->count(), 32);
        QCOMPARE(list(2, 7)->count(), 601);
        // Labels stand right before their controls.
        QWidget *controls[] = {page_->Text5, page_->Text6, page_->Text7, page_->Combo15, page_->Combo16};
        // Label1[i] pairs with controls[i]. Each label must end left of its control and start
        // inside the page.
        for (int i = 0; i < 5; ++i) {
            QLabel *l = page_->Label1[static_cast<std::size_t>(i)];
            QVERIFY(l->geometry().right() < controls[i]->x());
            QVERIFY(l->x() >= 0);
        }
    }

    // A click on a cell opens its editor. A click on another cell first stores the open editor,
    // then opens the new one.
    void cellsOpenTheirEditorsAndCommitOnTheNextCell()
    {
        openPage();
        showTab(0);
        clickCell(1, 2, 1);
        QVERIFY(page_->Text1->isVisible());
        QVERIFY(page_->Text1->hasFocus());
        QCOMPARE(page_->Text1->text(), QStringLiteral("0"));
        typeInto(page_->Text1, QStringLiteral("12a-345"));
        QCOMPARE(page_->Text1->text(), QStringLiteral("1234")); // digits, four at most
        // The click on column 6 stores 1234 into ParamRows[1].Id, redraws the cell and hides Text1
        // before the level list opens.
        clickCell(1, 2, 6);
        QCOMPARE(gDocHead.Mdc.ParamRows[1].Id, Integer(1234));
        QCOMPARE(cell(1, 2, 1), QStringLiteral("1234"));
        QVERIFY(page_->Text1->isHidden());
        QComboBox *level = list(1, 6);
        QCOMPARE(level->currentText(), QStringLiteral("29"));
        // Index 11 of the level list shows as "40" once it is stored.
        choose(level, 11);
        // The arrow keys on the grid move on and open the next cell's editor.
        clickCell(1, 2, 5);
        QCOMPARE(gDocHead.Mdc.ParamRows[1].Param5, Integer(11));
        QCOMPARE(cell(1, 2, 6), QStringLiteral("40"));
        QCOMPARE(list(1, 5)->currentText(), QStringLiteral("0"));
        // The grid needs the focus for Left to reach it. Left moves from column 5 to column 4,
        // opening column 4's list and hiding column 5's.
        grid(1)->setFocus();
        QTest::keyClick(grid(1), Qt::Key_Left);
        QVERIFY(list(1, 4)->isVisible());
        QVERIFY(list(1, 4)->hasFocus());
        QVERIFY(list(1, 5)->isHidden());
        // The flags the page never shows stay as they were.
        QCOMPARE(gDocHead.Mdc.ParamRows[0].FlagA, Byte(1));
        QCOMPARE(gDocHead.Mdc.ParamRows[0].FlagB, Byte(1));
        QCOMPARE(gDocHead.Mdc.ParamRows[4].FlagB, Byte(1));
    }

    // Each grid keeps its own open editor. A click in grid 2 stores grid 2's choice but leaves
    // grid 1's list open and unstored, and OK then stores both.
    void editorsOfOtherGridsWaitForOk()
    {
        openPage();
        showTab(0);
        clickCell(1, 1, 2);
        choose(list(1, 2), 5);
        clickCell(2, 1, 7);
        choose(list(2, 7), 3);
        clickCell(2, 1, 1);
        QCOMPARE(gDocHead.Mdc.PttIdRows[0].Value1, Long(3));
        QCOMPARE(gDocHead.Mdc.ParamRows[0].Param1, Integer(1)); // still open in grid 1
        QVERIFY(list(1, 2)->isVisible());
        choose(list(2, 1), 1);
        clickOK();
        QCOMPARE(gDocHead.Mdc.ParamRows[0].Param1, Integer(5));
        QCOMPARE(gDocHead.Mdc.PttIdRows[0].Switch1, Integer(1));
    }

    // On tab 3, ListNo 2 is stored by the click on the next cell. The PTT ID choice still open in
    // its list and the Local ID typed into Text5 are both dropped by Cancel, which also hides the
    // page.
    void cancelKeepsCommittedCellsOnly()
    {
        openPage();
        showTab(3);
        clickCell(4, 1, 1);
        choose(list(4, 1), 2);
        clickCell(4, 1, 2);
        choose(list(4, 2), 4);
        showTab(2);
        typeInto(page_->Text5, QStringLiteral("9"));
        QTest::mouseClick(page_->CommandCANCEL, Qt::LeftButton);
        QVERIFY(!page_->isVisible());
        QCOMPARE(gDocHead.Mdc.PttIdMap[0].ListNo, Byte(2));
        QCOMPARE(gDocHead.Mdc.PttIdMap[0].PttId, Byte(0));
        QCOMPARE(gDocHead.Mdc.LocalId, Integer(321));
    }

    // Entry 2 is off, so its ID and code cells open nothing. Once its switch is set On, the click
    // on column 2 stores the switch and then opens Text3 with the kept ID 77.
    void decodeIdList()
    {
        openPage();
        showTab(1);
        clickCell(3, 2, 2); // entry off: nothing opens, twice
        QVERIFY(!page_->openEditor(3));
        clickCell(3, 2, 3);
        QVERIFY(!page_->openEditor(3));
        clickCell(3, 2, 1);
        choose(list(3, 1), 1);
        clickCell(3, 2, 2); // the change of cell stores "On" first
        QCOMPARE(gDocHead.Mdc.Ids[1].Enabled, Integer(1));
        QVERIFY(page_->Text3->isVisible());
        QCOMPARE(page_->Text3->text(), QStringLiteral("77"));
        QCOMPARE(cell(3, 2, 4), QStringLiteral("HIDDEN"));
        // "0012" is stored as 12, and the cell then reads "12".
        typeInto(page_->Text3, QStringLiteral("0012"));
        QTest::keyClick(page_->Text3, Qt::Key_Return); // moves the focus on
        QVERIFY(!page_->Text3->hasFocus());
        clickCell(3, 2, 4);
        QCOMPARE(gDocHead.Mdc.Ids[1].Id, Integer(12));
        QCOMPARE(cell(3, 2, 2), QStringLiteral("12"));
        QCOMPARE(page_->Text4->text(), QStringLiteral("HIDDEN"));
        // The name is stored as "NEW NAME", without the "+", once column 3 is clicked.
        typeInto(page_->Text4, QStringLiteral("NEW NAME+"));
        clickCell(3, 2, 3);
        QCOMPARE(gDocHead.Mdc.Ids[1].Name.text(), std::string("NEW NAME"));
        // An empty ID box keeps the stored ID.
        clickCell(3, 1, 2);
        typeInto(page_->Text3, QString());
        clickCell(3, 1, 3);
        QCOMPARE(gDocHead.Mdc.Ids[0].Id, Integer(1234));
        QCOMPARE(cell(3, 1, 2), QStringLiteral("1234"));
        // Switching an entry off hides its values and keeps them.
        clickCell(3, 1, 1);
        choose(list(3, 1), 0);
        clickCell(3, 3, 1);
        QCOMPARE(cell(3, 1, 4), QString());
        QCOMPARE(gDocHead.Mdc.Ids[0].Name.trimmed(), std::string("UNIT1"));
    }

    // Text7 takes only hex digits, turns them into capitals and holds four at most, so "aG- f"
    // leaves "AF". Home and Delete then make room for a fourth F.
    void syncHeaderAndKeyFilters()
    {
        openPage();
        QLineEdit *sync = page_->Text7;
        sync->setFocus();
        sync->selectAll();
        QTest::keyClick(sync, Qt::Key_Backspace);
        QTest::keyClicks(sync, QStringLiteral("aG- f"));
        QCOMPARE(sync->text(), QStringLiteral("AF"));
        QTest::keyClick(sync, Qt::Key_Backspace);
        QCOMPARE(sync->text(), QStringLiteral("A"));
        QTest::keyClicks(sync, QStringLiteral("fff9"));
        QCOMPARE(sync->text(), QStringLiteral("AFFF")); // four at most
        QTest::keyClick(sync, Qt::Key_Home);
        QTest::keyClick(sync, Qt::Key_Delete);
        QTest::keyClicks(sync, QStringLiteral("F"));
        QCOMPARE(sync->text(), QStringLiteral("FFFF"));
        sync->selectAll();
        // Ctrl+X leaves the text as it is.
        QTest::keyClick(sync, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(sync->text(), QStringLiteral("FFFF"));
        page_->Text6->setFocus();
        QCOMPARE(sync->text(), QStringLiteral("F000")); // limited when it loses the focus
        // Ctrl+V leaves Text6 unchanged.
        QTest::keyClick(page_->Text6, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page_->Text6->text(), QStringLiteral("45"));
        // Limited also when OK comes first.
        sync->setFocus();
        sync->selectAll();
        QTest::keyClicks(sync, QStringLiteral("FFFF"));
        clickOK();
        // OK stores the limited 0xF000, and the untouched Local ID stays 321.
        QCOMPARE(gDocHead.Mdc.SyncHeader, Long(0xF000));
        QCOMPARE(gDocHead.Mdc.LocalId, Integer(321));
    }

    // OK stores all the BIIS boxes at once. "0012" becomes 12, the emptied sync box keeps 0xA5,
    // the click turns the side tone off, and the chosen indexes 31 and 255 become the country code
    // and the carrier time.
    void biisStoredByOk()
    {
        openPage();
        typeInto(page_->Text5, QStringLiteral("0012"));
        typeInto(page_->Text7, QString()); // empty: keeps the stored value
        QTest::mouseClick(page_->Check1, Qt::LeftButton);
        page_->Combo16->setFocus();
        choose(page_->Combo16, 31);
        page_->Combo15->setFocus();
        choose(page_->Combo15, 255);
        clickOK();
        const MdcSet &m = gDocHead.Mdc;
        QCOMPARE(m.LocalId, Integer(12));
        QCOMPARE(m.GroupId, Integer(45));
        QCOMPARE(m.SyncHeader, Long(0xA5));
        QCOMPARE(m.SideTone, Integer(0));
        QCOMPARE(m.CountryCode, Integer(31));
        QCOMPARE(m.CarrierTime, Long(255));
    }

    // Opens every cell of rows 1 to 5 in every grid, each on the tab holding its grid, then
    // presses OK. The only field expected to change is the country code.
    void openingAndLeavingChangesNothing()
    {
        const DocHeadRecord before = gDocHead;
        openPage();
        for (int g = 1; g <= 4; ++g) {
            // Grids 1 and 2 lie on tab 0, grid 3 on tab 1 and grid 4 on tab 3.
            showTab(g == 1 || g == 2 ? 0 : g == 3 ? 1 : 3);
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c < grid(g)->Cols(); ++c)
                    clickCell(g, r, c);
        }
        clickOK();
        // OK stores the country shown for the code outside the list, and nothing else.
        QCOMPARE(gDocHead.Mdc.CountryCode, Integer(0));
        // Puts back the one field OK changed, so the equality check covers every other field.
        gDocHead.Mdc.CountryCode = before.Mdc.CountryCode;
        QVERIFY(gDocHead == before);
    }

    // Carrier time 300 has no item, so its box shows "0". Cancel leaves 300 and 40 in the
    // document, while OK on a fresh page stores 0 for both.
    void cancelKeepsAValueWithoutAnItem()
    {
        const DocHeadRecord before = gDocHead;
        gDocHead.Mdc.CarrierTime = 300;
        openPage();
        QCOMPARE(page_->Combo15->currentText(), QStringLiteral("0"));
        QCOMPARE(page_->Combo16->currentText(), QStringLiteral("-"));
        QTest::mouseClick(page_->CommandCANCEL, Qt::LeftButton);
        QCOMPARE(gDocHead.Mdc.CarrierTime, Long(300));
        QCOMPARE(gDocHead.Mdc.CountryCode, Integer(40));
        // Deletes the first page here; openPage replaces page_, and cleanup deletes the second
        // page.
        delete page_;
        openPage();
        clickOK();
        QCOMPARE(gDocHead.Mdc.CarrierTime, Long(0));
        QCOMPARE(gDocHead.Mdc.CountryCode, Integer(0));
        gDocHead.Mdc.CarrierTime = before.Mdc.CarrierTime;
        gDocHead.Mdc.CountryCode = before.Mdc.CountryCode;
        QVERIFY(gDocHead == before);
    }

    // The notice of a whole new document closes the open ID editor without storing "55" and
    // reloads the boxes from the new values. OK afterwards still leaves ID 1205.
    void anotherDocumentIsShown()
    {
        openPage();
        showTab(0);
        clickCell(1, 1, 1);
        typeInto(page_->Text1, QStringLiteral("55"));
        sampleDocument();
        gDocHead.Mdc.LocalId = 999;
        AnnounceWholeDocument();
        QVERIFY(!page_->openEditor(1));
        QCOMPARE(page_->Text5->text(), QStringLiteral("999"));
        QCOMPARE(gDocHead.Mdc.ParamRows[0].Id, Integer(1205));
        clickOK();
        QCOMPARE(gDocHead.Mdc.ParamRows[0].Id, Integer(1205));
    }

    // Language 2 gives Chinese tab texts and On/Off items. Every column caption must still fit its
    // column width.
    void chineseCaptions()
    {
        InitLanguage(2);
        openPage();
        QCOMPARE(page_->SSTTab0->tabText(1), QStringLiteral("解码ID列表"));
        QCOMPARE(cell(2, 2, 1), QStringLiteral("开"));
        QCOMPARE(cell(2, 2, 2), QStringLiteral("关"));
        QCOMPARE(list(3, 1)->itemText(1), QStringLiteral("开"));
        QCOMPARE(page_->FraMDC->title(), QStringLiteral("MDC参数"));
        QCOMPARE(page_->CommandCANCEL->text(), QStringLiteral("Cancel"));
        QCOMPARE(page_->Label1[3]->text(), QStringLiteral("载波时间(毫秒)"));
        for (int g = 1; g <= 4; ++g) {
            const QFontMetrics fm(grid(g)->horizontalHeader()->font());
            for (int c = 1; c < grid(g)->Cols(); ++c)
                QVERIFY2(fm.horizontalAdvance(cell(g, 0, c)) < grid(g)->ColWidth(c), qPrintable(cell(g, 0, c)));
        }
    }

    // Writes build/screenshots/mdc.png: the four tabs in English (left) and
    // Chinese (right).
    void screenshot()
    {
        // One list of four tab images per language: index 0 holds English and index 1 holds
        // Chinese.
        QList<QImage> columns[2];
        for (int lang : {1, 2}) {
            InitLanguage(lang);
            sampleDocument();
            openPage();
            for (int tab = 0; tab < 4; ++tab) {
                showTab(tab);
                columns[lang - 1] << page_->grab().toImage();
            }
            // Deleted and nulled here, so cleanup does not delete the page again.
            delete page_;
            page_ = nullptr;
        }
        // The sheet is sized from the first English image: two images wide and four high. Each
        // image is placed at the column of its language and the row of its tab.
        const QSize one = columns[0].front().size();
        QImage all(2 * one.width(), 4 * one.height(), QImage::Format_RGB32);
        all.fill(Qt::white);
        QPainter p(&all);
        for (int l = 0; l < 2; ++l)
            for (int t = 0; t < 4; ++t)
                p.drawImage(l * one.width(), t * one.height(), columns[l][t]);
        p.end();
        // KEL7_BIN_DIR is pasted into the literal, so it must be a string-literal macro. mkpath
        // also succeeds when the folder already exists.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(all.save(dir + QStringLiteral("/mdc.png")));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, with init before
// it and cleanup after it.
QTEST_MAIN(TestFrmMdc)
#include "tst_frm_mdc.moc"
