// The satellite page driven with real key and mouse events: the fixed
// positions, the grid editors, the CSV file and the screenshot.

#include "pages/satellite/Frm_Satellite.h"
#include "pages/satellite/SatCsv.h"
#include "pages/satellite/SatGridRules.h"
#include "pages/satellite/SatRecords.h"

#include "core/document/DocFile.h"
#include "core/lang/LangText.h"
#include "core/model/DatLayout.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Ini.h"
#include "forms/CellEditor.h"
#include "forms/FileChooser.h"
#include "forms/FlexGrid.h"
#include "forms/TestFileChooser.h"
#include "forms/TestMessages.h"
#include "shell/transfer/TransferController.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace SatGrid;

namespace {

const char *const kCsv =
    "\"isOk\",\"TLE_Name\",\"TLE_Line1\",\"TLE_Line2\",\"rxFreq1\",\"txFreq1\",\"TxCdt\",\"RxCdt\","
    "\"EnCtc\",\"DeCtc\",\"EnDcs\",\"DeDcs\",\"AprsTxFreq\",\"ArmTxCdt\",\"ArmCtc\",\"ArmDcs\"\r\n"
    "\"1\",\"AO-91\",\"43017U 17073E   24001.5\",\"97.6523 300.1234 0213456 123.4567 240.1234 14.79\","
    "\"14596000\",\"43575000\",\"1\",\"1\",\"67.0\",\"88.5\",,,\"14582500\",\"0\",,\r\n"
    "\"1\",\"SO-50\",\"27607U 02058C   24001.5\",\"64.5554 100.2345 0081234 210.3456 149.2345 14.80\","
    "\"43679500\",\"14585000\",\"0\",\"2\",,,,\"D023N\",\"0\",\"2\",,\"D754I\"\r\n";

// Writes the bytes unchanged in binary mode, so the CRLF line ends reach the loader as given; the
// temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the page reads it, and a failed open goes unreported.
void writeFile(const QString &path, const std::string &bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// Serialises a whole head record so tests can compare it byte for byte before and after an action
// instead of checking each field.
std::string datBytes(const DocHeadRecord &h) { return toDatBytes(h); }

} // namespace

// Each slot opens a fresh page and drives it only with key and mouse events. The globals gDocHead,
// gFileDocHead and gSatList are shared between slots, so init resets the head records and the page
// itself is expected to clear the table when it opens.
class TestSatellitePage : public QObject {
    Q_OBJECT

private:
    // Holds the program and user folders and every CSV written by the tests; it is removed when
    // the test object is destroyed.
    QTemporaryDir dir_;
    // Installed as the current message sink in initTestCase; it records every shown text and
    // returns the queued answers in order.
    TestMessages messages_;
    // Installed as the current file chooser; tests queue the path it returns in answers and read
    // back each request from asked.
    TestFileChooser files_;
    // Owned here: openPage and cleanup delete it, so at most one page exists at a time.
    Frm_Satellite *page_ = nullptr;

    FlexGrid *grid() const { return page_->MSHFlexGrid1; }
    // Row 0 holds the headers and column 0 the ID, so grid row r shows gSatList[r - 1].
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }
    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // The ini where the page keeps the chosen element source; init deletes it so every test starts
    // with no stored choice.
    std::filesystem::path setupFile() const
    {
        return AppPaths::instance().writableFile("language/mysetup.ini");
    }

    void openPage()
    {
        // The old page is deleted first so its destructor has run before a new one reads the
        // globals.
        delete page_;
        page_ = new Frm_Satellite();
        page_->show();
        page_->activateWindow();
        // Key events go to the focused widget of the active window, so the tests cannot type until
        // the page is active.
        QVERIFY(QTest::qWaitForWindowActive(page_));
    }

    void clickCell(int row, int col)
    {
        // The model index is one less in each direction than the grid's row and column; scrolling
        // first makes sure the cell is visible before its rectangle is measured.
        grid()->scrollTo(grid()->model()->index(row - 1, col - 1));
        // cellRect is in grid coordinates; subtracting the viewport offset gives the point the
        // viewport receives the click at.
        const QPoint p = grid()->cellRect(row, col).center() - grid()->viewport()->pos();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, p);
    }

    void loadCsv(const std::string &text)
    {
        // The path is queued before Load is clicked, so the chooser returns at once without a
        // dialog.
        writeFile(path("load.csv"), text);
        files_.answers = {path("load.csv")};
        QTest::mouseClick(page_->cmdLoadTable, Qt::LeftButton);
    }

    void clickButton(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    void showBaseTab()
    {
        // The page opens on tab 1 (see opensWithAnEmptyTable), and the position boxes live on tab
        // 0, so position tests must switch first.
        QTabBar *bar = page_->SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(page_->SSTab1->currentIndex(), 0);
    }

    // Replaces a box's text by typing, then leaves it with Tab.
    void typeInto(QLineEdit *box, const QString &text)
    {
        // Focus is set and waited for because the key clicks below are only filtered by the box
        // once it owns focus; Ctrl+A and Backspace clear it so each typed character passes the
        // box's own checks one at a time.
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

private slots:
    void initTestCase()
    {
        // Copies both language files under a temporary program folder so InitLanguage finds them
        // there, and points the user folder into the same temporary tree so ini writes never reach
        // a real profile.
        QVERIFY(dir_.isValid());
        const std::filesystem::path root = dir_.path().toStdString();
        std::filesystem::create_directories(root / "program" / "language");
        for (const char *f : {"english.ini", "chinese.ini"})
            std::filesystem::copy_file(std::filesystem::path(KEL7_SOURCE_DIR) / "language" / f,
                                       root / "program" / "language" / f);
        AppPaths::instance().setProgramDir(root / "program");
        AppPaths::instance().setUserDataDir(root / "user");
        // The test sink and chooser stay installed for every slot; cleanupTestCase removes them.
        Messages::setCurrent(&messages_);
        FileChooser::setCurrent(&files_);
    }

    void cleanupTestCase()
    {
        // The page is deleted before the sink and chooser are removed, so its destructor still
        // sees them.
        delete page_;
        page_ = nullptr;
        Messages::setCurrent(nullptr);
        FileChooser::setCurrent(nullptr);
    }

    // Runs before each data row, so every row starts in language 1 with empty chooser and message
    // queues.
    void init()
    {
        InitLanguage(1);
        gDocHead = DocHeadRecord{};
        // gFileDocHead takes the default record before the beacon is set, so gDocHead starts with
        // Set[0] equal to 1 and only fix tab 0 enabled.
        gFileDocHead = gDocHead;
        gDocHead.GpsPos.Set[0] = 1;
        messages_.clear();
        messages_.answers.clear();
        files_.asked.clear();
        files_.answers.clear();
        std::filesystem::remove(setupFile());
    }

    void cleanup()
    {
        delete page_;
        page_ = nullptr;
    }

    // ---- Opening ----

    void opensWithAnEmptyTable()
    {
        // Row 200 is filled before opening to show that opening clears the whole table.
        gSatList[199].isOk = 1;
        gSatList[199].TLE_Name = "LEFT OVER";
        openPage();
        QCOMPARE(page_->windowTitle(), QStringLiteral("GPS Satellite Data Update"));
        QCOMPARE(page_->SSTab1->currentIndex(), 1);
        QCOMPARE(page_->SSTab1->tabText(1), QStringLiteral("GPS Satelite Data"));
        // 200 data rows plus the header row.
        QCOMPARE(grid()->Rows(), 201);
        QCOMPARE(grid()->Cols(), 15);
        QCOMPARE(cell(0, 0), QStringLiteral("ID"));
        QCOMPARE(cell(0, 11), QStringLiteral("Aprs TxFreq(Hz)"));
        QCOMPARE(cell(200, 0), QStringLiteral("200"));
        QCOMPARE(cell(200, 2), QString());
        // Both DCS value columns have zero width, so they are never clicked in these tests.
        QCOMPARE(grid()->ColWidth(ColRxDcs), 0);
        QCOMPARE(grid()->ColWidth(ColTxDcs), 0);
        QCOMPARE(gSatList[199].isOk, 0);
        QCOMPARE(gSatList[199].rxFreq1.trimmed(), std::string("0"));
        QCOMPARE(page_->Combo4->count(), 1024);
        QCOMPARE(page_->Combo4->itemText(512), QStringLiteral("D000I"));
        QCOMPARE(page_->Combo3->itemText(50), QStringLiteral("254.1"));
        QCOMPARE(page_->Combo2->count(), 3);

        // Before a table is loaded, cells open no editor and change nothing.
        const SatTable before = gSatList;
        clickCell(3, ColWrite);
        clickCell(4, ColRx);
        // Scrolling is the other event that stores and closes an editor; with no table loaded it
        // must do nothing either.
        grid()->verticalScrollBar()->setValue(50);
        QVERIFY(!page_->openEditor());
        QVERIFY(gSatList == before);
    }

    // Each row gives the stored ini text and the expected list index; 7, text that is no number
    // and a missing key all leave no item selected.
    void restoresTheElementSource_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("other") << "2" << 2;
        QTest::newRow("first") << "0" << 0;
        QTest::newRow("outside") << "7" << -1;
        QTest::newRow("text") << "x" << -1;
        QTest::newRow("missing") << "" << -1;
    }
    void restoresTheElementSource()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        // An empty row value means the key is not written at all.
        if (!stored.isEmpty())
            QVERIFY(WriteIniString(setupFile(), "language", "curSateLlite", stored.toStdString()));
        openPage();
        QCOMPARE(page_->Combo5->currentIndex(), index);
        QCOMPARE(page_->Text2->isEnabled(), index == 2);
        // Opening only reads the key: a bad or missing value is left as it was.
        QCOMPARE(QString::fromStdString(ReadIniString(setupFile(), "language", "curSateLlite")), stored);

        // Choosing another source keeps it.
        page_->Combo5->setFocus();
        // Up from item 1 and Down from the others moves the selection, and the new index must be
        // written back as its decimal text.
        QTest::keyClick(page_->Combo5, index == 1 ? Qt::Key_Up : Qt::Key_Down);
        const int chosen = page_->Combo5->currentIndex();
        QVERIFY(chosen >= 0);
        QCOMPARE(ReadIniString(setupFile(), "language", "curSateLlite"), std::to_string(chosen));
        QCOMPARE(page_->Text2->isEnabled(), chosen == 2);
    }

    // ---- Fixed positions ----

    void beaconChoosesTheFixTab_data()
    {
        QTest::addColumn<int>("beacon");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("enabled");
        QTest::newRow("off") << 0 << 0 << -1;
        QTest::newRow("fix 1") << 1 << 0 << 0;
        QTest::newRow("fix 8") << 8 << 7 << 7;
        QTest::newRow("radio 255") << 255 << 0 << -1;
    }
    void beaconChoosesTheFixTab()
    {
        QFETCH(int, beacon);
        QFETCH(int, front);
        QFETCH(int, enabled);
        gDocHead.GpsPos.Set[0] = static_cast<Integer>(beacon);
        openPage();
        QCOMPARE(page_->SSTTab0->currentIndex(), front);
        for (int f = 0; f < 8; ++f)
            QCOMPARE(page_->SSTTab0->isTabEnabled(f), f == enabled);
    }

    void beaconListEnablesItsFix()
    {
        openPage();
        showBaseTab();
        QComboBox *beacon = page_->ComboBox1[0];
        beacon->setFocus();
        // init leaves Set[0] at 1, so the list starts on "1" and two Down presses reach "3".
        QTest::keyClick(beacon, Qt::Key_Down); // "2"
        QTest::keyClick(beacon, Qt::Key_Down); // "3"
        QCOMPARE(beacon->currentText(), QStringLiteral("3"));
        QCOMPARE(page_->SSTTab0->currentIndex(), 2);
        for (int f = 0; f < 8; ++f)
            QCOMPARE(page_->SSTTab0->isTabEnabled(f), f == 2);
        // "Off" disables every fix tab without choosing another front tab.
        QTest::keyClick(beacon, Qt::Key_Home); // "Off"
        for (int f = 0; f < 8; ++f)
            QVERIFY(!page_->SSTTab0->isTabEnabled(f));
    }

    void positionsShowAndStore()
    {
        GpsPosRec &gps = gDocHead.GpsPos;
        gps.Set[0] = 1;
        gps.Set[1] = 9;
        gps.Set[2] = 2;
        gps.LatDegree[0] = 35;
        gps.LatMinute[0] = 40;
        // Latitude shows as degrees plus minutes over 60: 35 + 40.87 / 60 = 35.681166..., rounded
        // to five places as 35.68117; longitude 139 + 45.30 / 60 gives 139.75500.
        gps.LatHundredth[0] = 87;
        gps.NorthSouth[0] = 1;
        gps.LonDegree[0] = 139;
        gps.LonMinute[0] = 45;
        gps.LonHundredth[0] = 30;
        // NorthSouth 1 shows "South"; any EastWest outside the list falls back to the first item.
        gps.EastWest[0] = 5; // outside the list: its first item
        gFileDocHead = gDocHead;
        const std::string before = datBytes(gDocHead);
        openPage();
        QCOMPARE(page_->latBox[0]->text(), QStringLiteral("35.68117"));
        QCOMPARE(page_->lonBox[0]->text(), QStringLiteral("139.75500"));
        QCOMPARE(page_->nsList[0]->currentText(), QStringLiteral("South"));
        QCOMPARE(page_->ewList[0]->currentText(), QStringLiteral("East"));
        QCOMPARE(page_->ComboBox1[1]->currentText(), QStringLiteral("9"));
        QCOMPARE(page_->ComboBox1[2]->currentText(), QStringLiteral("High"));
        QCOMPARE(page_->Label3[0]->text(), QStringLiteral("Beacon Position"));
        QCOMPARE(page_->latLabel[3]->text(), QStringLiteral("Latitude"));
        // Every label ends 100 twips left of its control.
        for (int f = 0; f < 8; ++f)
            QVERIFY(page_->latLabel[f]->geometry().right() < page_->latBox[f]->x());

        // Looking and leaving changes nothing.
        showBaseTab();
        page_->latBox[0]->setFocus();
        QTest::keyClick(page_->latBox[0], Qt::Key_Tab);
        // Deleting the page is how it is left; closing must neither write gDocHead nor mark the
        // document modified.
        delete page_;
        page_ = nullptr;
        QCOMPARE(datBytes(gDocHead), before);
        QVERIFY(!IsDocModified());

        openPage();
        showBaseTab();
        // The letter x and the minus are refused as they are typed, leaving "10.1".
        typeInto(page_->latBox[0], QStringLiteral("1x0.-1"));
        QCOMPARE(page_->latBox[0]->text(), QStringLiteral("10.1"));
        QTest::keyClick(page_->latBox[0], Qt::Key_Return); // Enter moves on
        // Enter formats the value to five decimals and moves focus on, as Tab does.
        QCOMPARE(page_->latBox[0]->text(), QStringLiteral("10.10000"));
        QVERIFY(!page_->latBox[0]->hasFocus());
        // 200 is past the longitude range and is clamped to 180.
        typeInto(page_->lonBox[0], QStringLiteral("200"));
        QTest::keyClick(page_->lonBox[0], Qt::Key_Tab);
        QCOMPARE(page_->lonBox[0]->text(), QStringLiteral("180.00000"));
        QVERIFY(datBytes(gDocHead) == before); // stored only by Save Data
        clickButton(page_->cmdSaveData);
        // 10.1 splits into 10 degrees and 0.1 * 60 = 6.0 minutes, so minute 6 and hundredth 0.
        QCOMPARE(gps.LatDegree[0], Integer(10));
        QCOMPARE(gps.LatMinute[0], Integer(6));
        QCOMPARE(gps.LatHundredth[0], Integer(0));
        QCOMPARE(gps.NorthSouth[0], Integer(1));
        QCOMPARE(gps.LonDegree[0], Integer(180));
        // Saving writes the index shown, so the out-of-range 5 becomes 0 for East.
        QCOMPARE(gps.EastWest[0], Integer(0));
        QCOMPARE(gps.Set[1], Integer(9));
        QVERIFY(IsDocModified());
        QVERIFY(messages_.texts().isEmpty());
    }

    void positionBoxRefusesWhatIsNoNumber()
    {
        openPage();
        showBaseTab();
        QLineEdit *box = page_->latBox[0];
        // An empty box is refused on Tab with a message, and focus stays in the box.
        typeInto(box, QString());
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Only 0-9 and decimal point can be entered")});
        QVERIFY(box->hasFocus());
        // A pasted negative number becomes its absolute value; the focus stays.
        messages_.clear();
        // A paste bypasses the per-key filter, so the minus arrives as typed.
        QApplication::clipboard()->setText(QStringLiteral("-12.5"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("-12.5"));
        // The first Tab only turns the value positive and keeps focus; the second formats it to
        // five decimals.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QStringLiteral("12.5"));
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QStringLiteral("12.50000"));
        QVERIFY(messages_.texts().isEmpty());
        // Save Data does not act while a box refuses its text.
        typeInto(box, QStringLiteral("."));
        const std::string before = datBytes(gDocHead);
        clickButton(page_->cmdSaveData);
        QCOMPARE(messages_.texts().size(), 1);
        QCOMPARE(datBytes(gDocHead), before);
    }

    // ---- Grid editors ----

    void writeEditorStoresWhenAnotherCellIsEntered()
    {
        openPage();
        loadCsv(kCsv);
        QVERIFY(page_->gridReady());
        QCOMPARE(cell(2, ColName), QStringLiteral("SO-50"));
        // Row 3 has no record in the file, so its write flag shows "No".
        QCOMPARE(cell(3, ColWrite), QStringLiteral("No"));
        // The first cell is current from the start: clicking it opens nothing.
        clickCell(1, ColWrite);
        QVERIFY(!page_->openEditor());
        clickCell(3, ColWrite);
        // Clicking a Write cell shows the Yes/No list on the current value.
        QVERIFY(!page_->Combo1->isHidden());
        QCOMPARE(page_->Combo1->currentText(), QStringLiteral("No"));
        QTest::keyClick(page_->Combo1, Qt::Key_Down);
        QCOMPARE(page_->Combo1->currentText(), QStringLiteral("Yes"));
        QTest::keyClick(page_->Combo1, Qt::Key_Return);
        // Enter only chooses; the record is written when the grid moves to another cell.
        QCOMPARE(gSatList[2].isOk, Integer(0)); // the choice alone stores nothing
        clickCell(5, ColName);
        QCOMPARE(gSatList[2].isOk, Integer(1));
        QCOMPARE(cell(3, ColWrite), QStringLiteral("Yes"));
        QVERIFY(page_->Combo1->isHidden());
        // Entering the Name cell closes the Write editor and opens none of its own.
        QVERIFY(!page_->openEditor()); // the Name column has no editor
    }

    void numberEditorTakesEightDigits()
    {
        openPage();
        loadCsv(kCsv);
        clickCell(1, ColRx);
        // A frequency cell opens the text editor on the stored digits.
        QVERIFY(!page_->Text1->isHidden());
        QCOMPARE(page_->Text1->text(), QStringLiteral("14596000"));
        QTest::keyClick(page_->Text1, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(page_->Text1, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(page_->Text1, QStringLiteral("1a4. 58-0000"));
        // Only the eight typed digits are kept: the letter, point, space and minus are refused,
        // and the pasted 99 leaves no trace.
        QCOMPARE(page_->Text1->text(), QStringLiteral("14580000"));
        clickCell(1, ColTx);
        // The value is written when another cell is entered, and the new cell opens its own
        // editor.
        QCOMPARE(gSatList[0].rxFreq1.bytes(), std::string_view("14580000"));
        QCOMPARE(cell(1, ColRx), QStringLiteral("14580000"));
        // Emptied: a blank field, an empty cell.
        QTest::keyClick(page_->Text1, Qt::Key_Backspace);
        clickCell(2, ColAprs);
        // An emptied frequency is stored as eight spaces and shown as an empty cell.
        QCOMPARE(gSatList[0].txFreq1.bytes(), std::string_view("        "));
        QCOMPARE(cell(1, ColTx), QString());
        // Row 2's APRS field in the file is 0, so the editor opens on "0".
        QCOMPARE(page_->Text1->text(), QStringLiteral("0"));
    }

    void toneTypeEmptiesTheValueCells()
    {
        openPage();
        loadCsv(kCsv);
        // Row 1's receive type is CTCSS with code 88.5; row 2's receive type is DCS.
        QCOMPARE(cell(1, ColRxCtcss), QStringLiteral("88.5"));
        QCOMPARE(cell(2, ColRxType), QStringLiteral("DCS"));
        QCOMPARE(cell(2, ColArmDcs), QStringLiteral("D754I"));
        // The value columns open only on their own type.
        clickCell(2, ColRxCtcss);
        QVERIFY(!page_->openEditor());
        clickCell(1, ColArmCtcss);
        QVERIFY(!page_->openEditor());
        clickCell(2, ColArmDcs);
        QVERIFY(!page_->Combo4->isHidden());
        QCOMPARE(page_->Combo4->currentText(), QStringLiteral("D754I"));
        // End selects the last of the 1024 codes, stored as index 1023 and shown as D777I.
        QTest::keyClick(page_->Combo4, Qt::Key_End);
        clickCell(1, ColRxType);
        QCOMPARE(gSatList[1].ArmDcs, Integer(1023));
        QCOMPARE(cell(2, ColArmDcs), QStringLiteral("D777I"));
        QCOMPARE(page_->Combo2->currentText(), QStringLiteral("CTCSS"));
        QTest::keyClick(page_->Combo2, Qt::Key_Home); // "Off"
        // Choosing "Off" clears the type and empties the CTCSS cell but keeps the stored code 9.
        clickCell(1, ColName);
        QCOMPARE(gSatList[0].RxCdt, Integer(0));
        QCOMPARE(gSatList[0].DeCtc, Integer(9));
        QCOMPARE(cell(1, ColRxType), QStringLiteral("Off"));
        QCOMPARE(cell(1, ColRxCtcss), QString());
        // Back to CTCSS: the CTCSS cell stays empty until its value is edited.
        clickCell(1, ColRxType);
        QTest::keyClick(page_->Combo2, Qt::Key_Down);
        // Switching back to CTCSS does not refill the cell; the editor opens on the kept code,
        // 88.5.
        clickCell(1, ColRxCtcss);
        QCOMPARE(cell(1, ColRxCtcss), QString());
        QVERIFY(!page_->Combo3->isHidden());
        QCOMPARE(page_->Combo3->currentText(), QStringLiteral("88.5"));
        QTest::keyClick(page_->Combo3, Qt::Key_Down);
        clickCell(1, ColName);
        // Down moves to the next code, 91.5, stored as 10.
        QCOMPARE(cell(1, ColRxCtcss), QStringLiteral("91.5"));
        QCOMPARE(gSatList[0].DeCtc, Integer(10));
    }

    void typeEditorOffersNoHiddenColumn()
    {
        openPage();
        loadCsv(kCsv);
        const auto items = [this] {
            QStringList texts;
            for (int i = 0; i < page_->Combo2->count(); ++i)
                texts << page_->Combo2->itemText(i);
            return texts;
        };
        const QStringList offOrCtcss{QStringLiteral("Off"), QStringLiteral("CTCSS")};
        // The transmit type editor offers only Off and CTCSS.
        clickCell(2, ColTxType);
        QCOMPARE(items(), offOrCtcss);
        QTest::keyClick(page_->Combo2, Qt::Key_End);
        QCOMPARE(page_->Combo2->currentText(), QStringLiteral("CTCSS"));
        clickCell(1, ColArmType);
        QCOMPARE(gSatList[1].TxCdt, Integer(kToneCtcss));
        // The ARM type editor also offers DCS.
        QCOMPARE(items(), (QStringList{QStringLiteral("Off"), QStringLiteral("CTCSS"), QStringLiteral("DCS")}));
        // A DCS receive type from the file: the editor opens on "Off" and,
        // left without a choice, keeps the type, its cell and its code.
        const SatTable before = gSatList;
        // The receive type editor offers no DCS, so a DCS value from the file opens the editor on
        // "Off".
        clickCell(2, ColRxType);
        QCOMPARE(items(), offOrCtcss);
        QCOMPARE(page_->Combo2->currentText(), QStringLiteral("Off"));
        // Leaving without a choice writes nothing, so the record keeps DCS and its code 19.
        clickCell(2, ColName);
        QVERIFY(gSatList == before);
        QCOMPARE(cell(2, ColRxType), QStringLiteral("DCS"));
        QCOMPARE(gSatList[1].DeDcs, Integer(19));
    }

    void scrollingStoresAndCloses()
    {
        openPage();
        loadCsv(kCsv);
        clickCell(2, ColWrite);
        // Row 2 was loaded as "Yes"; Up chooses "No" while the editor stays open.
        QTest::keyClick(page_->Combo1, Qt::Key_Up);
        // Scrolling writes the choice and hides the editor, as entering another cell does.
        grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
        QVERIFY(!page_->openEditor());
        QCOMPARE(gSatList[1].isOk, Integer(0));
        QCOMPARE(cell(2, ColWrite), QStringLiteral("No"));
        // Clicking the same current cell again does not reopen it.
        grid()->verticalScrollBar()->setValue(0);
        // Row 2 is still the current cell, so clicking it again opens no editor.
        clickCell(2, ColWrite);
        QVERIFY(!page_->openEditor());
    }

    void writeAllMarksEveryRow()
    {
        openPage();
        loadCsv(kCsv);
        clickCell(2, ColWrite);
        // The editor's "No" is left pending to show that Write All is not undone by it later.
        QTest::keyClick(page_->Combo1, Qt::Key_Up); // "No", still open
        // Checking Write All marks all 200 records and cells at once.
        QTest::mouseClick(page_->chkWriteALL, Qt::LeftButton);
        for (int r = 1; r <= 200; ++r)
            QCOMPARE(gSatList[static_cast<std::size_t>(r - 1)].isOk, Integer(1));
        QCOMPARE(cell(1, ColWrite), QStringLiteral("Yes"));
        QCOMPARE(cell(200, ColWrite), QStringLiteral("Yes"));
        // Moving on does not write the pending "No" over the Write All result.
        clickCell(5, ColName);
        QCOMPARE(gSatList[1].isOk, Integer(1));
        // Unchecking clears every row again.
        QTest::mouseClick(page_->chkWriteALL, Qt::LeftButton);
        QCOMPARE(gSatList[199].isOk, Integer(0));
        QCOMPARE(cell(200, ColWrite), QStringLiteral("No"));
    }

    // ---- CSV file ----

    void loadStoresTheOpenEditorFirstAndReplacesTheTable()
    {
        openPage();
        std::string longer = kCsv;
        // A third row with only three fields is enough to fill a record.
        longer += "\"1\",\"THIRD\",\"X\"\r\n";
        loadCsv(longer);
        QCOMPARE(cell(3, ColName), QStringLiteral("THIRD"));
        clickCell(3, ColRx);
        // The editor on row 3 is left open with unsaved text when the next file is loaded.
        QTest::keyClicks(page_->Text1, QStringLiteral("123"));
        // A shorter file: no row of the earlier one is left.
        loadCsv(kCsv);
        QCOMPARE(files_.asked.back().request.filter, QStringLiteral("Load SateLite CSV File (*.CSV)|*.CSV"));
        QCOMPARE(cell(3, ColName), QString());
        QCOMPARE(cell(3, ColRx), QString());
        QVERIFY(gSatList[2] == SatRecord{});
        QVERIFY(!page_->openEditor());
    }

    void cancelledOrUnreadableLoadKeepsTheTable()
    {
        openPage();
        loadCsv(kCsv);
        clickCell(1, ColTx);
        QTest::keyClicks(page_->Text1, QStringLiteral("7"));
        // An empty answer stands for a cancelled dialog.
        files_.answers = {QString()};
        clickButton(page_->cmdLoadTable);
        // The open editor was stored first; the table stays.
        QCOMPARE(gSatList[0].txFreq1.trimmed(), std::string("7"));
        QCOMPARE(cell(2, ColName), QStringLiteral("SO-50"));
        // A path that does not exist is reported once, and both table and grid stay as they were.
        files_.answers = {path("missing.csv")};
        clickButton(page_->cmdLoadTable);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("The file cannot be read.")});
        QCOMPARE(cell(2, ColName), QStringLiteral("SO-50"));
        QCOMPARE(gSatList[1].TLE_Name.trimmed(), std::string("SO-50"));
    }

    void badNumberIsReported()
    {
        openPage();
        std::string text = kCsv;
        // 99999 is in the seventh field, the transmit type.
        text += "\"1\",\"BAD\",\"X\",,,,\"99999\"\r\n";
        loadCsv(text);
        // The message quotes the raw line after "Data Error,", and the row is still loaded.
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("Data Error,\"1\",\"BAD\",\"X\",,,,\"99999\"")});
        QCOMPARE(cell(3, ColName), QStringLiteral("BAD"));
    }

    void exportLoadsBackToTheSameTable()
    {
        openPage();
        loadCsv(kCsv);
        // Row 2's Name cell opens no editor, so nothing is pending while exporting.
        clickCell(2, ColName);
        files_.answers = {path("out.csv")};
        clickButton(page_->cmdSaveTable);
        QCOMPARE(files_.asked.back().request.filter, QStringLiteral("Save CSV File (*.CSV)|*.CSV"));
        QFile out(path("out.csv"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray exported = out.readAll();
        QVERIFY(exported.startsWith("\"isOk\",\"TLE_Name\""));
        QVERIFY(exported.contains("\"1\",\"SO-50\","));
        const SatTable before = gSatList;
        files_.answers = {path("out.csv")};
        // Loading the export back must give an equal table.
        clickButton(page_->cmdLoadTable);
        QVERIFY(gSatList == before);

        // A folder that does not exist makes the write fail with a message.
        files_.answers = {path("no-folder/out.csv")};
        clickButton(page_->cmdSaveTable);
        QCOMPARE(messages_.texts(), QStringList{QStringLiteral("The file cannot be written.")});
    }

    void writeAsksFirst()
    {
        // A controller exists here so its busy state can be checked after the refusal.
        TransferController controller(nullptr);
        openPage();
        loadCsv(kCsv);
        clickCell(2, ColWrite);
        // Up leaves "No" pending in the Write editor of row 2.
        QTest::keyClick(page_->Combo1, Qt::Key_Up);
        // The queued Cancel answers the confirmation, so nothing is sent.
        messages_.answers = {MsgResult::Cancel};
        clickButton(page_->cmdWriteData);
        QCOMPARE(messages_.texts(),
                 QStringList{QStringLiteral("Will be written to the radio GPS Satellite Data, continue?")});
        QCOMPARE(messages_.shown.front().buttons, MsgButtons::OkCancel);
        QCOMPARE(messages_.shown.front().icon, MsgIcon::Question);
        QCOMPARE(gSatList[1].isOk, Integer(0)); // stored before the question
        QCOMPARE(page_->ProgressBar1->value(), 0);
        QVERIFY(!controller.busy());
        QVERIFY(page_->cmdWriteData->isEnabled());
    }

    // ---- Screenshot ----

    void screenshot()
    {
        QImage shot;
        QPainter *painter = nullptr;
        int y = 0;
        for (int language : {1, 2}) {
            InitLanguage(language);
            // Beacon 2 brings fix tab 1 to the front, so the position values go into slot 1.
            gDocHead.GpsPos.Set[0] = 2;
            gDocHead.GpsPos.LatDegree[1] = 35;
            gDocHead.GpsPos.LatMinute[1] = 40;
            gDocHead.GpsPos.LonDegree[1] = 139;
            gDocHead.GpsPos.LonMinute[1] = 45;
            openPage();
            if (language == 1)
                loadCsv(kCsv);
            for (int tab : language == 1 ? std::vector<int>{1, 0} : std::vector<int>{0}) {
                page_->SSTab1->setCurrentIndex(tab);
                // Pending layout and paint events run before the grab, so the new tab is drawn.
                QApplication::processEvents();
                const QImage part = page_->grab().toImage();
                if (!painter) {
                    // The image is sized from the first grab, and each grab is drawn below the
                    // last.
                    shot = QImage(part.width(), part.height() * 3, QImage::Format_RGB32);
                    shot.fill(Qt::white);
                    painter = new QPainter(&shot);
                }
                painter->drawImage(0, y, part);
                y += part.height();
            }
        }
        // The painter is ended before saving, so every drawn part is in the saved file.
        delete painter;
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(shot.save(dir + QStringLiteral("/satellite.png")));
        // Language 1 is restored for the slots that follow.
        InitLanguage(1);
    }
};

// Creates the application that the widgets need and runs the private slots in order; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSatellitePage)
#include "tst_satellitepage.moc"
