// The channel list page driven with real key and mouse events.

#include "pages/channels/ChannelEditHook.h"
#include "pages/channels/frmCommChInfo.h"

#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/lang/LangText.h"
#include "core/document/DocNotices.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "core/text/CodePage.h"
#include "core/ui/UiServices.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "forms/TestMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Empties the whole document. Every record from 1 to kRecordCount becomes an unused channel with
// FFFFFFFF in both frequencies, and the header is cleared. The area is set and its band mode
// applied, and the copy buffer and editing state are reset. init calls it with area 1; tests that
// need another area call it again before opening the page.
void resetDocument(int areaCode)
{
    gDocHead = DocHeadRecord{};
    for (int k = 1; k <= kRecordCount; ++k) {
        FreDataRecord r;
        r.Number = static_cast<Integer>(k);
        r.InUse = 0;
        r.RxFre = "FFFFFFFF";
        r.TxFre = "FFFFFFFF";
        gFreData[k] = r;
    }
    // The area is set before ApplyBandMode so the mode applied is the new area's.
    gAreaCode = static_cast<Integer>(areaCode);
    ApplyBandMode();
    // The copy buffer is emptied so a paste before any copy finds nothing, which clipboardCommands
    // relies on.
    gChannelBufFull = 0;
    gChannelBuf = FreDataRecord{};
    gCHEditOpen = 0;
    gSkipRowSync = 0;
    gEditRow = gEditCol = 0;
}

// Puts a channel in use at global record n, where zone z row r is record (z - 1) * 64 + r. For
// example, zone 3 row 7 is 135, and the VFO page's two rows are 641 and 642. Fields not named here
// keep what resetDocument or the test set, and ScanAdd is always 1.
void putChannel(int n, const char *rx, const char *tx, const char *name = "", long rxTone = 0,
                long txTone = 0, int power = 2, int spacing = 1)
{
    FreDataRecord &r = gFreData[n];
    r.Number = static_cast<Integer>(n);
    r.InUse = 1;
    r.RxFre = rx;
    r.TxFre = tx;
    r.Name = name;
    r.RxTone = rxTone;
    r.TxTone = txTone;
    r.Power = static_cast<Integer>(power);
    r.ScanAdd = 1;
    r.Spacing = static_cast<Integer>(spacing);
}

} // namespace

// Drives the channel page on its own, without the main window. Message and UI services are
// recorded, and the channel edit dialog is replaced by an opener that only counts its calls in
// opened_.
class TestChannelPage : public QObject {
    Q_OBJECT

private:
    RecordingUi ui_;
    TestMessages messages_;
    frmCommChInfo *page_ = nullptr;
    int opened_ = 0;

    // Data rows and columns count from 1; row 0 holds the headers and column 0 the row labels.
    FlexGrid *grid() const { return page_->MSFlexGrid1; }
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }

    void openPage()
    {
        // Each test opens its own page, and cleanup deletes it.
        page_ = new frmCommChInfo();
        page_->show();
        page_->activateWindow();
        // Waits until the page is the active window so focus and key clicks reach its editors.
        QVERIFY(QTest::qWaitForWindowActive(page_));
    }

    QPoint cellPoint(int row, int col) const
    {
        return grid()->cellRect(row, col).center() - grid()->viewport()->pos();
    }

    void doubleClick(int row, int col)
    {
        // The cell is scrolled into view first through the model index one less on both axes, so
        // lower rows such as 64 can be reached.
        grid()->scrollTo(grid()->model()->index(row - 1, col - 1));
        QWidget *vp = grid()->viewport();
        const QPoint p = cellPoint(row, col);
        // Press, release, double click, release is the order in which a real double click arrives.
        // The double-click event is marked spontaneous so the grid takes it as user input, which
        // an event sent by sendEvent otherwise is not.
        QTest::mousePress(vp, Qt::LeftButton, {}, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&dbl);
        QApplication::sendEvent(vp, &dbl);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
    }

    void clickCell(int row, int col)
    {
        grid()->scrollTo(grid()->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellPoint(row, col));
    }

    // Types text character by character, as an input method delivers it.
    static void typeText(QWidget *w, const QString &text)
    {
        // Each event carries the character as text with key code 0, the way an input method
        // commits text. This tests the name boxes' byte limits on text that does not come from
        // ordinary key codes.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }

    // Chooses a zone as the operator does: focus the selector and use the keys.
    void chooseZone(int index)
    {
        // Focus comes first, then arrow keys, so the zone change runs through the list's own key
        // handling. index is the list position, which is the zone number minus one, as gCurZone
        // shows in zoneSwitching.
        page_->Combo9->setFocus();
        while (page_->Combo9->currentIndex() < index)
            QTest::keyClick(page_->Combo9, Qt::Key_Down);
        while (page_->Combo9->currentIndex() > index)
            QTest::keyClick(page_->Combo9, Qt::Key_Up);
    }

private slots:
    void initTestCase()
    {
        // Points the program's directory at the source tree, then sets language 1, builds the tone
        // list and installs the recording services before any page is made.
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
        InitLanguage(1);
        InitCTCSSList();
        SetUiServices(&ui_);
        Messages::setCurrent(&messages_);
        // Every request to open the channel edit dialog only increments opened_, so
        // spacingEnterOpensChannelEdit can count them.
        SetChannelEditOpener([this] { ++opened_; });
    }

    void cleanupTestCase()
    {
        // The hooks are removed in the reverse order of initTestCase.
        SetChannelEditOpener(nullptr);
        Messages::setCurrent(nullptr);
        SetUiServices(nullptr);
    }

    void init()
    {
        resetDocument(1); // HAM 2
        // Language 1 is set again because chineseListsAndHeaders switches to 2. The recorded
        // messages and the open count start empty for every test.
        InitLanguage(1);
        ui_.messages.clear();
        messages_.clear();
        opened_ = 0;
    }

    void cleanup()
    {
        delete page_;
        page_ = nullptr;
        // Deleting the page must leave gCHForm null.
        QCOMPARE(gCHForm, nullptr);
    }

    void layoutAndLists()
    {
        openPage();
        // The 65 rows are the header plus 64 channels. Columns 7 to 9 exist, with headers such as
        // PTT ID, but are drawn with width zero.
        QCOMPARE(grid()->Rows(), 65);
        QCOMPARE(grid()->Cols(), 12);
        QCOMPARE(cell(0, 2), QStringLiteral("TX FreQuency"));
        QCOMPARE(cell(0, 9), QStringLiteral("PTT ID"));
        QCOMPARE(cell(64, 0), QStringLiteral("64"));
        QCOMPARE(cell(1, 11), QStringLiteral(">>"));
        for (int c : {7, 8, 9})
            QCOMPARE(grid()->ColWidth(c), 0);
        // Each editor list's size is fixed by the page. Combo1, the tone list, has 266 entries,
        // five more than toneTexts finds for a channel named DCS1.
        QCOMPARE(page_->Combo1->count(), 266);
        QCOMPARE(page_->Combo2->count(), 3);
        QCOMPARE(page_->Combo4_0->count(), 2);
        QCOMPARE(page_->Combo5->count(), 3);
        QCOMPARE(page_->Combo4_1->count(), 2);
        QCOMPARE(page_->Combo3->count(), 2);
        QCOMPARE(page_->Combo7->count(), 4);
        QCOMPARE(page_->Combo8->count(), 261);
        QCOMPARE(page_->Combo10->count(), 31);
        QCOMPARE(page_->Combo9->count(), 11);
        QVERIFY(page_->Text1->isHidden());
        QVERIFY(page_->CommandAreaFreqs->isHidden());
        QCOMPARE(page_->windowTitle(), QStringLiteral("Channel 1 --- Channel 1]"));
        QCOMPARE(gCHPageOpen, 1);
    }

    void chineseListsAndHeaders()
    {
        // The language is set before the page opens, so headers, list items and cell texts are
        // built in it. Power 2 shows item 2 of Combo2, and tone 0 shows item 0 of Combo1.
        InitLanguage(2);
        putChannel(1, "145.50000", "145.50000", "", 0, 0, 2, 0);
        openPage();
        QCOMPARE(cell(0, 1), QStringLiteral("接收频率"));
        QCOMPARE(cell(0, 9), QStringLiteral("PTT ID"));
        QCOMPARE(page_->Combo2->itemText(2), QStringLiteral("高"));
        QCOMPARE(page_->Combo1->itemText(0), QStringLiteral("无"));
        QCOMPARE(cell(1, 4), QStringLiteral("无"));
        QCOMPARE(cell(1, 6), QStringLiteral("高"));
        QCOMPARE(cell(1, 10), QStringLiteral("12.5K(窄带)"));
        QCOMPARE(page_->windowTitle(), QStringLiteral("信道 1 --- 信道 1]"));
    }

    void typingFrequencyCreatesChannelAndEnterMovesOn()
    {
        openPage();
        // A double click on RX of an empty row opens the text editor. Return stores 146.52 as
        // 146.52000, puts the channel in use, copies the value into TX and moves to column 2 of
        // the same row.
        doubleClick(3, 1);
        QVERIFY(page_->Text1->isVisible());
        QTest::keyClicks(page_->Text1, "146.52");
        QTest::keyClick(page_->Text1, Qt::Key_Return);
        QCOMPARE(gFreData[3].InUse, Integer(1));
        QCOMPARE(gFreData[3].RxFre.trimmed(), std::string("146.52000"));
        QCOMPARE(cell(3, 1), QStringLiteral("146.52000"));
        QCOMPARE(cell(3, 2), QStringLiteral("146.52000"));
        QVERIFY(page_->Text1->isHidden());
        QCOMPARE(grid()->Row(), 3);
        QCOMPARE(grid()->Col(), 2);

        // Enter on the grid opens the TX editor; Enter there moves to the name.
        QTest::keyClick(grid(), Qt::Key_Return);
        // The TX editor opens holding the stored TX. After Backspace and typing, only 147.00000 is
        // stored, and Return moves to the name column.
        QVERIFY(page_->Text1->isVisible());
        QCOMPARE(page_->Text1->text(), QStringLiteral("146.52000"));
        QTest::keyClick(page_->Text1, Qt::Key_Backspace);
        QTest::keyClicks(page_->Text1, "147.00");
        QTest::keyClick(page_->Text1, Qt::Key_Return);
        QCOMPARE(grid()->Col(), 3);
        QVERIFY(page_->Text1->isHidden());
        QCOMPARE(gFreData[3].TxFre.trimmed(), std::string("147.00000"));
        QCOMPARE(cell(3, 2), QStringLiteral("147.00000"));
    }

    void frequencyBoxDropsLettersAndPaste()
    {
        openPage();
        // The box accepts only digits and the point: typing 1a4-,5 leaves 145, and Ctrl+V of
        // 145.000 adds nothing.
        doubleClick(1, 1);
        QApplication::clipboard()->setText(QStringLiteral("145.000"));
        QTest::keyClicks(page_->Text1, "1a4-,5");
        QTest::keyClick(page_->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page_->Text1->text(), QStringLiteral("145"));
    }

    void enterInEmptyRxMovesToNextRowAndWraps()
    {
        openPage();
        // Return with nothing typed on row 64 wraps to row 1, column 1, and creates no channel.
        doubleClick(64, 1);
        QTest::keyClick(page_->Text1, Qt::Key_Return);
        QCOMPARE(grid()->Row(), 1);
        QCOMPARE(grid()->Col(), 1);
        QVERIFY(page_->Text1->isHidden());
        QCOMPARE(gFreData[64].InUse, Integer(0));
    }

    void nameWithoutRxMovesToRx()
    {
        openPage();
        // Row 5 has no channel, so the name editor does not open and the cursor goes to the RX
        // column of the same row.
        doubleClick(5, 3);
        QVERIFY(page_->Text2->isHidden());
        QCOMPARE(grid()->Col(), 1);
        QCOMPARE(grid()->Row(), 5);
    }

    void decodeWithoutTxOpensTx()
    {
        // A TX of FFFFFFFF counts as missing, so the decode column sends the cursor to column 2
        // and opens the TX editor there.
        putChannel(5, "145.00000", "FFFFFFFF");
        openPage();
        doubleClick(5, 4);
        QCOMPARE(grid()->Col(), 2);
        QVERIFY(page_->Text1->isVisible());
    }

    void txStartsWithRx()
    {
        putChannel(5, "145.00000", "FFFFFFFF");
        openPage();
        // RX is opened and left unchanged with Tab; the TX editor then starts from the RX value,
        // and the cell already shows it.
        doubleClick(5, 1);
        QTest::keyClick(grid(), Qt::Key_Tab); // leave without change
        doubleClick(5, 2);
        QVERIFY(page_->Text1->isVisible());
        QCOMPARE(page_->Text1->text(), QStringLiteral("145.00000"));
        QCOMPARE(cell(5, 2), QStringLiteral("145.00000"));
    }

    void powerEnterStoresItsOwnRow()
    {
        putChannel(10, "145.00000", "145.00000", "", 0, 0, 0);
        putChannel(11, "146.00000", "146.00000", "", 0, 0, 0);
        openPage();
        // Power 0 shows Low. One Down stores 1 at once while the list stays open. A second Down
        // with Return stores 2, hides the list and moves to row 11, column 1, leaving row 11's
        // power as it was.
        doubleClick(10, 6);
        QVERIFY(page_->Combo2->isVisible());
        QCOMPARE(page_->Combo2->currentText(), QStringLiteral("Low"));
        QTest::keyClick(page_->Combo2, Qt::Key_Down); // armed: stored at once
        QCOMPARE(gFreData[10].Power, Integer(1));
        QVERIFY(page_->Combo2->isVisible());
        QTest::keyClick(page_->Combo2, Qt::Key_Down);
        QTest::keyClick(page_->Combo2, Qt::Key_Return);
        QCOMPARE(grid()->Row(), 11);
        QCOMPARE(grid()->Col(), 1);
        QVERIFY(page_->Combo2->isHidden());
        QCOMPARE(gFreData[10].Power, Integer(2));
        QCOMPARE(gFreData[11].Power, Integer(0));
        QCOMPARE(cell(10, 6), QStringLiteral("High"));
        QCOMPARE(cell(11, 6), QStringLiteral("Low"));
    }

    void powerEnterOnLastRowWraps()
    {
        // Return in the power list of row 64 wraps to row 1, column 1.
        putChannel(64, "145.00000", "145.00000");
        openPage();
        doubleClick(64, 6);
        QTest::keyClick(page_->Combo2, Qt::Key_Return);
        QCOMPARE(grid()->Row(), 1);
        QCOMPARE(grid()->Col(), 1);
    }

    void listEditorsStore_data()
    {
        // One Up from the values putChannel gives below, power 2 and spacing 1, lands on Middle
        // and 12.5K(Narrow).
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        QTest::newRow("power") << 6 << QStringLiteral("Middle");
        QTest::newRow("spacing") << 10 << QStringLiteral("12.5K(Narrow)");
    }

    void listEditorsStore()
    {
        QFETCH(int, col);
        QFETCH(QString, expected);
        putChannel(7, "145.00000", "145.00000", "", 0, 0, 2, 1);
        openPage();
        doubleClick(7, col);
        // openEditor yields the editor now open; for these columns its widget is a list.
        QComboBox *list = qobject_cast<QComboBox *>(page_->openEditor()->widget());
        QVERIFY(list && list->isVisible());
        QTest::keyClick(list, Qt::Key_Up);
        // Tab alone both stores the choice and hides the list, making power 1 or spacing 0.
        QTest::keyClick(list, Qt::Key_Tab); // leaving stores and hides
        QVERIFY(list->isHidden());
        QCOMPARE(cell(7, col), expected);
        if (col == 6)
            QCOMPARE(gFreData[7].Power, Integer(1));
        else
            QCOMPARE(gFreData[7].Spacing, Integer(0));
    }

    // Values as files and radio reads hold them, many outside the page's
    // lists: opening every editor and leaving it without a choice (Tab,
    // Enter, a click elsewhere) changes no byte of the document.
    void editorsLeftWithoutAChoiceKeepTheDocument_data()
    {
        // Each row runs with the given area and zone index. base is that zone's first record less
        // one, so zone index 1 uses records 65 to 67.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("zone");
        QTest::newRow("GMRS, zone 02") << 2 << 1;
        QTest::newRow("HAM 2, zone 01") << 1 << 0;
    }
    void editorsLeftWithoutAChoiceKeepTheDocument()
    {
        QFETCH(int, area);
        QFETCH(int, zone);
        resetDocument(area);
        const int base = zone * 64;
        // Off the GMRS list, a DCS code the reduced list lacks, odd values.
        putChannel(base + 1, "145.52500", "151.82000", "FROM RADIO", 0x8017, 0x0885, 0, 0);
        putChannel(base + 2, "462.55000", "467.55000", "DCS1", 0xC023, 0, 2, 1);
        gFreData[base + 2].OptSignal = 7; // beyond the signalling list
        gFreData[base + 2].DtmfPttId = 9;
        // Row 3: no channel, hidden settings from the file.
        gFreData[base + 3].Power = 2;
        gFreData[base + 3].Spacing = 1;
        gFreData[base + 3].ScanAdd = 1;
        // The zone name is emptied and the file copies are taken last, so the document starts
        // unmodified, as checked below.
        gDocHead.Zone[zone].Name = "";
        gFileDocHead = gDocHead;
        gFileFreData = gFreData;
        openPage();
        if (zone > 0)
            chooseZone(zone);
        // The encoded document is the byte-for-byte baseline that every editor must leave
        // unchanged.
        const std::string before = EncodeDocument(gDocHead, gFreData);
        QVERIFY(!IsDocModified());
        // how 0 leaves with Tab, 1 with Return and 2 with a click on row 5's name cell, outside
        // the three rows tried. With no focus widget, Tab and Return fall back to the click.
        auto leaveWith = [this](int how) {
            QWidget *w = QApplication::focusWidget();
            if (how == 0 && w)
                QTest::keyClick(w, Qt::Key_Tab);
            else if (how == 1 && w)
                QTest::keyClick(w, Qt::Key_Return);
            else
                clickCell(5, 3);
        };
        // Three ways to leave, three rows and ten columns make 90 editors. Each is followed by
        // commitPending, which must succeed, and a comparison of the encoded document that names
        // the failing row, column and way.
        for (int how = 0; how < 3; ++how)
            for (int row = 1; row <= 3; ++row)
                for (int col = 1; col <= 10; ++col) {
                    doubleClick(row, col);
                    leaveWith(how);
                    QVERIFY(page_->commitPending());
                    const std::string now = EncodeDocument(gDocHead, gFreData);
                    QVERIFY2(now == before, qPrintable(QStringLiteral("row %1 col %2 leave %3").arg(row).arg(col).arg(how)));
                }
        // Besides the bytes, the document must not be flagged as modified and no message may
        // appear.
        QVERIFY(!IsDocModified());
        QVERIFY(messages_.shown.isEmpty());
        QVERIFY(ui_.messages.empty());
        QCOMPARE(cell(1, 1), QStringLiteral("145.52500"));
    }

    void offToneStoresNoTone()
    {
        // Both tones start at 0x0885. OFF typed on RX and an empty text on TX must both show None
        // and store 0.
        putChannel(7, "145.00000", "145.00000", "", 0x0885, 0x0885);
        openPage();
        for (const auto &[col, typed] : {std::pair{4, QStringLiteral("OFF")}, std::pair{5, QString()}}) {
            doubleClick(7, col);
            QComboBox *tone = page_->Combo1;
            QVERIFY(tone->isVisible());
            tone->lineEdit()->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(tone->lineEdit(), Qt::Key_Backspace);
            else
                QTest::keyClicks(tone->lineEdit(), typed);
            QTest::keyClick(tone, Qt::Key_Tab);
            QCOMPARE(cell(7, col), QStringLiteral("None"));
        }
        QCOMPARE(gFreData[7].RxTone, Long(0));
        QCOMPARE(gFreData[7].TxTone, Long(0));
    }

    void spacingOnEmptyRowIsNotStored()
    {
        // On a row without a channel the spacing choice is dropped: the record stays unused and
        // the cell stays empty.
        openPage();
        doubleClick(9, 10);
        QVERIFY(page_->Combo3->isVisible());
        QTest::keyClick(page_->Combo3, Qt::Key_Down);
        QTest::keyClick(page_->Combo3, Qt::Key_Tab);
        QCOMPARE(gFreData[9].InUse, Integer(0));
        QCOMPARE(cell(9, 10), QString());
    }

    void spacingEnterOpensChannelEdit()
    {
        // Return in the spacing list, a double click on the >> column and the edit button each
        // call the opener once.
        putChannel(2, "145.00000", "145.00000");
        openPage();
        doubleClick(2, 10);
        QTest::keyClick(page_->Combo3, Qt::Key_Return);
        QCOMPARE(opened_, 1);
        doubleClick(2, 11);
        QCOMPARE(opened_, 2);
        QTest::mouseClick(page_->CommandCHInfoEdit, Qt::LeftButton);
        QCOMPARE(opened_, 3);
    }

    void toneTexts_data()
    {
        // name is the channel's name, typed the text entered, shown the cell text after Tab and
        // code the RX tone stored. Text that is not in the list leaves the channel's 88.5, 0x0885.
        // A channel named DCS1 gets the shorter list, which lacks 62.5 and D017N.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        QTest::newRow("short ctcss") << "" << "67" << "67.0" << 0x0670;
        QTest::newRow("dcs") << "" << "D023I" << "D023I" << 0xC023;
        QTest::newRow("none") << "" << "None" << "None" << 0;
        QTest::newRow("not a tone") << "" << "67.1" << "88.5" << 0x0885;
        QTest::newRow("garbage") << "" << "xyz" << "88.5" << 0x0885;
        QTest::newRow("reduced ok") << "DCS1" << "OFF" << "None" << 0;
        QTest::newRow("reduced lacks 62.5") << "DCS1" << "62.5" << "88.5" << 0x0885;
        QTest::newRow("reduced lacks D017N") << "DCS1" << "D017N" << "88.5" << 0x0885;
        QTest::newRow("full has 62.5") << "" << "62.5" << "62.5" << 0x0625;
    }

    void toneTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, code);
        putChannel(4, "145.00000", "145.00000", name.toUtf8().constData(), 0x0885, 0x0885);
        openPage();
        doubleClick(4, 4);
        QVERIFY(page_->Combo1->isVisible());
        // The list offered depends on the channel's name: 261 entries for DCS1, 266 otherwise.
        QCOMPARE(page_->Combo1->count(), name == QLatin1String("DCS1") ? 261 : 266);
        page_->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(page_->Combo1, typed);
        QTest::keyClick(page_->Combo1, Qt::Key_Tab);
        QVERIFY(page_->Combo1->isHidden());
        QCOMPARE(cell(4, 4), shown);
        QCOMPARE(static_cast<int>(gFreData[4].RxTone), code);
    }

    void toneTypingIsCutToFive()
    {
        // Tone text is cut to five characters as it is typed, so 123.456 keeps only five.
        putChannel(4, "145.00000", "145.00000");
        openPage();
        doubleClick(4, 5);
        page_->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(page_->Combo1, "123.456");
        QCOMPARE(page_->Combo1->currentText().size(), 5);
    }

    void toneEnterMovesToNextColumn()
    {
        // Return in the TX tone column stores 100 as 0x1000, shows 100.0 and moves to column 6.
        putChannel(4, "145.00000", "145.00000");
        openPage();
        doubleClick(4, 5);
        page_->Combo1->lineEdit()->selectAll();
        QTest::keyClicks(page_->Combo1, "100");
        QTest::keyClick(page_->Combo1, Qt::Key_Return);
        QCOMPARE(grid()->Col(), 6);
        QCOMPARE(gFreData[4].TxTone, Long(0x1000));
        QCOMPARE(cell(4, 5), QStringLiteral("100.0"));
    }

    void channelName()
    {
        // Names stop at 16 characters, so Repeater North 12345 is kept as Repeater North 1.
        putChannel(6, "145.00000", "145.00000");
        openPage();
        doubleClick(6, 3);
        QVERIFY(page_->Text2->isVisible());
        QTest::keyClicks(page_->Text2, "Repeater North 12345");
        QCOMPARE(page_->Text2->text(), QStringLiteral("Repeater North 1"));
        QTest::keyClick(page_->Text2, Qt::Key_Tab);
        QCOMPARE(gFreData[6].Name.trimmed(), std::string("Repeater North 1"));
        QCOMPARE(cell(6, 3), QStringLiteral("Repeater North 1"));
    }

    void namesLimitedByEncodedLength()
    {
        // The limit counts encoded bytes in code page 936, where each of these characters takes
        // two bytes. 16 bytes hold eight of them, so the ninth is refused.
        QCOMPARE(textCodePage(), CodePage::Cp936);
        putChannel(6, "145.00000", "145.00000");
        openPage();
        doubleClick(6, 3);
        typeText(page_->Text2, QStringLiteral("一二三四五六七八九"));
        QCOMPARE(page_->Text2->text(), QStringLiteral("一二三四五六七八"));
        QTest::keyClick(page_->Text2, Qt::Key_Tab);
        QCOMPARE(gFreData[6].Name.trimmed(), std::string("一二三四五六七八"));

        // One byte left: no half character.
        doubleClick(6, 3);
        // With a at the front, seven characters make 15 bytes and the eighth would make 17, so it
        // is refused whole.
        page_->Text2->selectAll();
        typeText(page_->Text2, QStringLiteral("a一二三四五六七八"));
        QCOMPARE(page_->Text2->text(), QStringLiteral("a一二三四五六七"));

        // The zone name has the same 16-byte limit: of ten characters typed, eight are kept.
        page_->Text3->setFocus();
        page_->Text3->selectAll();
        typeText(page_->Text3, QStringLiteral("区域名称区域名称区域"));
        QTest::keyClick(page_->Text3, Qt::Key_Tab);
        QCOMPARE(gDocHead.Zone[0].Name.trimmed(), std::string("区域名称区域名称"));
    }

    void switchingZoneStoresOpenEditor()
    {
        // An open name editor is stored when the zone changes, and zone 2's row 2, record 66,
        // stays unused.
        putChannel(2, "145.00000", "145.00000");
        openPage();
        doubleClick(2, 3);
        QTest::keyClicks(page_->Text2, "Before switch");
        chooseZone(1);
        QVERIFY(page_->Text2->isHidden());
        QCOMPARE(gFreData[2].Name.trimmed(), std::string("Before switch"));
        QCOMPARE(gFreData[66].InUse, Integer(0));
    }

    void gmrsZoneOne()
    {
        // In area 2, zone 01, the RX and TX editors do not open on rows 1 and 30, nor does the
        // power list on row 1, while row 8's power list opens.
        resetDocument(2);
        putChannel(1, "462.56250", "462.56250", "", 0, 0, 0);
        putChannel(8, "462.56250", "462.56250", "", 0, 0, 0);
        openPage();
        for (int col : {1, 2}) {
            doubleClick(1, col);
            QVERIFY(!page_->openEditor());
            doubleClick(30, col);
            QVERIFY(!page_->openEditor());
        }
        doubleClick(1, 6);
        QVERIFY(!page_->openEditor());
        doubleClick(8, 6);
        QVERIFY(page_->Combo2->isVisible());
        QTest::keyClick(page_->Combo2, Qt::Key_Tab);

        // Row 31 takes its frequency from the list, stored when it is left.
        doubleClick(31, 1);
        // From row 31 the RX editor is a list, starting empty. Two Downs pick 462.58750, and
        // leaving stores it and puts the channel in use.
        QVERIFY(page_->Combo10->isVisible());
        QCOMPARE(page_->Combo10->currentText(), QString());
        QTest::keyClick(page_->Combo10, Qt::Key_Down);
        QTest::keyClick(page_->Combo10, Qt::Key_Down);
        QTest::keyClick(page_->Combo10, Qt::Key_Tab);
        QVERIFY(page_->Combo10->isHidden());
        QCOMPARE(gFreData[31].InUse, Integer(1));
        QCOMPARE(gFreData[31].RxFre.trimmed(), std::string("462.58750"));
        QCOMPARE(cell(31, 1), QStringLiteral("462.58750"));

        // A choice still open is stored by the page's commit.
        QCOMPARE(cell(31, 2), QStringLiteral("462.58750"));
        // TX opens on the value RX gave it; one Down moves to 462.61250, and commitPending stores
        // it without the list being left.
        doubleClick(31, 2);
        QVERIFY(page_->Combo10->isVisible());
        QCOMPARE(page_->Combo10->currentText(), QStringLiteral("462.58750"));
        QTest::keyClick(page_->Combo10, Qt::Key_Down);
        QCOMPARE(page_->Combo10->currentText(), QStringLiteral("462.61250"));
        QVERIFY(page_->commitPending());
        QVERIFY(page_->Combo10->isHidden());
        QCOMPARE(QString::fromStdString(gFreData[31].TxFre.trimmed()), QStringLiteral("462.61250"));

        // Zone 02 has no fixed rows.
        chooseZone(1);
        // On zone 02 the RX list opens on row 1.
        doubleClick(1, 1);
        QVERIFY(page_->Combo10->isVisible());
    }

    void pmrRestrictions_data()
    {
        QTest::addColumn<int>("area");
        QTest::newRow("PMR+FREENET") << 3;
        QTest::newRow("PMR") << 4;
    }

    void pmrRestrictions()
    {
        // For both areas RX, TX and power do not open, while name, RX tone and spacing do.
        QFETCH(int, area);
        resetDocument(area);
        putChannel(2, "446.00625", "446.00625");
        openPage();
        for (int col : {1, 2, 6}) {
            doubleClick(2, col);
            QVERIFY2(!page_->openEditor(), qPrintable(QString::number(col)));
        }
        doubleClick(2, 3);
        QVERIFY(page_->Text2->isVisible());
        doubleClick(2, 4);
        QVERIFY(page_->Combo1->isVisible());
        doubleClick(2, 10);
        QVERIFY(page_->Combo3->isVisible());
    }

    void zoneSwitching()
    {
        // Records at the first and last rows of zone 3, the first row of zone 4 and both VFO rows
        // test how grid rows map onto records; zone 3's rows 1 to 64 are records 129 to 192.
        putChannel(1, "145.00000", "145.00000", "one");
        putChannel(129, "146.00000", "146.00000", "z3 first");
        putChannel(192, "147.00000", "147.00000", "z3 last");
        putChannel(193, "148.00000", "148.00000", "z4 first");
        putChannel(641, "430.00000", "430.00000");
        putChannel(642, "431.00000", "431.00000");
        gDocHead.Zone[2].Name = "Hills";
        openPage();
        QCOMPARE(cell(1, 3), QStringLiteral("one"));
        chooseZone(2);
        QCOMPARE(gCurZone, 3);
        QCOMPARE(cell(1, 3), QStringLiteral("z3 first"));
        QCOMPARE(cell(64, 3), QStringLiteral("z3 last"));
        QCOMPARE(page_->Text3->text(), QStringLiteral("Hills"));
        QVERIFY(page_->windowTitle().startsWith(QStringLiteral("Channel 3 --- ")));

        // List index 10 is the VFO page: three grid rows, labelled VFOA and VFOB, showing records
        // 641 and 642, with the zone name box and its label hidden.
        chooseZone(10);
        QCOMPARE(gCurZone, 11);
        QCOMPARE(grid()->Rows(), 3);
        QCOMPARE(cell(1, 0), QStringLiteral("VFOA"));
        QCOMPARE(cell(2, 0), QStringLiteral("VFOB"));
        QCOMPARE(cell(1, 1), QStringLiteral("430.00000"));
        QCOMPARE(cell(2, 1), QStringLiteral("431.00000"));
        QVERIFY(page_->Text3->isHidden());
        QVERIFY(page_->lbl->isHidden());
        QVERIFY(page_->windowTitle().startsWith(QStringLiteral("Channel 11 --- ")));

        // Back on index 0, the 64 rows, the >> column and the zone name box return.
        chooseZone(0);
        QCOMPARE(grid()->Rows(), 65);
        QCOMPARE(cell(64, 0), QStringLiteral("64"));
        QCOMPARE(cell(64, 11), QStringLiteral(">>"));
        QCOMPARE(cell(1, 3), QStringLiteral("one"));
        QVERIFY(!page_->Text3->isHidden());
    }

    void storedZoneSelection_data()
    {
        // ZoneSel from the header picks the list position on opening. 25 and -1 fall back to
        // position 0, and in every row gCurZone is the position plus one.
        QTest::addColumn<int>("zoneSel");
        QTest::addColumn<int>("index");
        QTest::newRow("zone 04") << 3 << 3;
        QTest::newRow("vfo") << 10 << 10;
        QTest::newRow("25") << 25 << 0;
        QTest::newRow("-1") << -1 << 0;
    }

    void storedZoneSelection()
    {
        QFETCH(int, zoneSel);
        QFETCH(int, index);
        // Record 193 is row 1 of zone 4, list position 3.
        gDocHead.ZoneSel = static_cast<Integer>(zoneSel);
        putChannel(193, "145.00000", "145.00000", "z4");
        openPage();
        QCOMPARE(page_->Combo9->currentIndex(), index);
        QCOMPARE(gCurZone, index + 1);
        if (index == 3)
            QCOMPARE(cell(1, 3), QStringLiteral("z4"));
        if (index == 10)
            QCOMPARE(cell(1, 0), QStringLiteral("VFOA"));
    }

    void vfoPageEditsTheVfo()
    {
        // Row 1 of the VFO page edits record 641.
        putChannel(641, "430.00000", "430.00000");
        openPage();
        chooseZone(10);
        doubleClick(1, 3);
        QTest::keyClicks(page_->Text2, "Calling");
        QTest::keyClick(page_->Text2, Qt::Key_Tab);
        QCOMPARE(gFreData[641].Name.trimmed(), std::string("Calling"));
        QCOMPARE(cell(1, 3), QStringLiteral("Calling"));
    }

    void clipboardCommands()
    {
        putChannel(1, "145.00000", "145.00000", "source");
        openPage();
        // Paste before any copy does nothing.
        clickCell(5, 1);
        // Commands are single letters: V pastes, C copies, X cuts and D deletes. This paste on row
        // 5, before any copy, leaves record 5 unused.
        page_->SetCHEdit(QStringLiteral("V"));
        QCOMPARE(gFreData[5].InUse, Integer(0));

        // Copies from zone 1 row 1 and pastes onto zone 3 row 7. Record 135 gets the channel with
        // its Number set to 135, and the source stays in use.
        clickCell(1, 1);
        page_->SetCHEdit(QStringLiteral("C"));
        chooseZone(2);
        clickCell(7, 1);
        page_->SetCHEdit(QStringLiteral("V"));
        QCOMPARE(gFreData[135].InUse, Integer(1));
        QCOMPARE(gFreData[135].Number, Integer(135));
        QCOMPARE(cell(7, 3), QStringLiteral("source"));
        QCOMPARE(gFreData[1].InUse, Integer(1));

        // Cut empties the row; paste restores it elsewhere.
        page_->SetCHEdit(QStringLiteral("X"));
        // The cut empties record 135, but the buffer still holds the channel, so the paste on row
        // 9 puts it on record 137.
        QCOMPARE(gFreData[135].InUse, Integer(0));
        QCOMPARE(cell(7, 1), QString());
        clickCell(9, 1);
        page_->SetCHEdit(QStringLiteral("V"));
        QCOMPARE(cell(9, 3), QStringLiteral("source"));

        // Delete acts at once.
        page_->SetCHEdit(QStringLiteral("D"));
        // No confirmation message appears for the delete.
        QCOMPARE(gFreData[137].InUse, Integer(0));
        QCOMPARE(cell(9, 1), QString());
        QVERIFY(messages_.texts().isEmpty());
        page_->SetCHEdit(QStringLiteral("Q"));
    }

    void clipboardOnVfoPage()
    {
        // On the VFO page, cut and delete change nothing and leave the buffer empty, while copy
        // fills it. A later paste there of zone 1's row 3 leaves VFO A's name as vfo a.
        putChannel(641, "430.00000", "430.00000", "vfo a");
        putChannel(3, "145.00000", "145.00000", "three");
        openPage();
        chooseZone(10);
        clickCell(1, 1);
        page_->SetCHEdit(QStringLiteral("X"));
        page_->SetCHEdit(QStringLiteral("D"));
        QCOMPARE(gFreData[641].InUse, Integer(1));
        QCOMPARE(gChannelBufFull, 0);
        page_->SetCHEdit(QStringLiteral("C"));
        QCOMPARE(gChannelBufFull, 1);
        QCOMPARE(gChannelBuf.Name.trimmed(), std::string("vfo a"));
        chooseZone(0);
        clickCell(3, 1);
        page_->SetCHEdit(QStringLiteral("C"));
        chooseZone(10);
        clickCell(1, 1);
        page_->SetCHEdit(QStringLiteral("V"));
        QCOMPARE(gFreData[641].Name.trimmed(), std::string("vfo a"));
    }

    void clipboardCommandStoresOpenEditorFirst()
    {
        // Copying while a name editor is open stores the typed name first, so the buffer holds
        // new.
        putChannel(1, "145.00000", "145.00000", "old");
        openPage();
        doubleClick(1, 3);
        page_->Text2->selectAll();
        QTest::keyClicks(page_->Text2, "new");
        page_->SetCHEdit(QStringLiteral("C"));
        QCOMPARE(gChannelBuf.Name.trimmed(), std::string("new"));
    }

    void zoneName()
    {
        // Zone index 4 names gDocHead.Zone[4]. Its 16 characters are kept as typed, trailing space
        // included, and only the trimmed reading drops the space.
        openPage();
        chooseZone(4);
        page_->Text3->setFocus();
        QTest::keyClicks(page_->Text3, "Coast road trip 99");
        QCOMPARE(page_->Text3->text(), QStringLiteral("Coast road trip "));
        QTest::keyClick(page_->Text3, Qt::Key_Tab);
        QCOMPARE(gDocHead.Zone[4].Name.trimmed(), std::string("Coast road trip"));
        QCOMPARE(std::string(gDocHead.Zone[4].Name.bytes()), std::string("Coast road trip "));
    }

    void commitPendingStoresOpenEditor()
    {
        // commitPending stores the open name and hides the editor.
        putChannel(2, "145.00000", "145.00000");
        openPage();
        doubleClick(2, 3);
        QTest::keyClicks(page_->Text2, "Pending");
        QVERIFY(page_->commitPending());
        QCOMPARE(gFreData[2].Name.trimmed(), std::string("Pending"));
        QVERIFY(page_->Text2->isHidden());
    }

    void closingStoresOpenEditor()
    {
        // Close also stores the open name, and it clears gCHPageOpen.
        putChannel(2, "145.00000", "145.00000");
        openPage();
        doubleClick(2, 3);
        QTest::keyClicks(page_->Text2, "Closing");
        QTest::mouseClick(page_->CommandClose, Qt::LeftButton);
        QCOMPARE(gFreData[2].Name.trimmed(), std::string("Closing"));
        QCOMPARE(gCHPageOpen, 0);
    }

    void reShowGridEmptiesRemovedChannel()
    {
        putChannel(3, "145.00000", "145.00000", "gone");
        // reShowGrid redraws one row from its record, emptying the row for an unused channel;
        // SetGridData redraws all rows.
        openPage();
        QCOMPARE(cell(3, 3), QStringLiteral("gone"));
        gFreData[3].InUse = 0;
        page_->reShowGrid(3);
        QCOMPARE(cell(3, 1), QString());
        QCOMPARE(cell(3, 3), QString());
        putChannel(4, "146.00000", "146.00000", "back");
        page_->SetGridData();
        QCOMPARE(cell(4, 3), QStringLiteral("back"));
    }

    void followsDocumentNotices()
    {
        putChannel(3, "145.00000", "145.00000", "three");
        putChannel(67, "146.00000", "146.00000", "zone two");
        // Record 3 is changed directly. A notice with false leaves the cell as it was, a notice
        // for record 67 in zone 2 does not touch row 3, and a plain notice redraws it.
        openPage();
        gFreData[3].Name = "renamed";
        AnnounceChannel(3, false); // the grid drew it itself
        QCOMPARE(cell(3, 3), QStringLiteral("three"));
        AnnounceChannel(67); // another zone's channel: row 3 stays
        QCOMPARE(cell(3, 3), QStringLiteral("three"));
        AnnounceChannel(3);
        QCOMPARE(cell(3, 3), QStringLiteral("renamed"));

        // Zones: every channel of the shown zone is written (a batch apply).
        putChannel(10, "147.00000", "147.00000", "batch");
        // A zones notice redraws every row of the shown zone, picking up record 10, which was
        // written directly.
        AnnounceZones();
        QCOMPARE(cell(10, 3), QStringLiteral("batch"));

        // A closed page no longer follows.
        QTest::mouseClick(page_->CommandClose, Qt::LeftButton);
        // After Close the page ignores notices, so row 3 keeps renamed.
        gFreData[3].Name = "after close";
        AnnounceChannel(3);
        AnnounceZones();
        QCOMPARE(cell(3, 3), QStringLiteral("renamed"));
    }

    void editDialogReloadsOnGridChannelAndChanges()
    {
        // A stand-in for the channel edit dialog: it reloads when the grid's
        // channel changes and on every channel notice.
        putChannel(1, "145.00000", "145.00000", "one");
        // Counts both the grid's channel-change signal and channel notices, and records each
        // notice's record number.
        openPage();
        int reloads = 0;
        std::vector<int> records;
        connect(page_, &frmCommChInfo::gridChannelChanged, page_, [&] { ++reloads; });
        NoticeSubscription dialog = SubscribeDocNotices([&](const DocNotice &n) {
            if (n.change == DocChange::Channel) {
                ++reloads;
                records.push_back(n.record);
            }
        });
        // Clicking another row sends the signal, and gEditRow follows the row clicked.
        clickCell(2, 1);
        QVERIFY(reloads > 0);
        QCOMPARE(gEditRow, 2);
        int before = reloads;
        clickCell(1, 1);
        QVERIFY(reloads > before);
        before = reloads;
        // Copy sends no signal or notice, while cut sends exactly one and empties the row.
        page_->SetCHEdit(QStringLiteral("C")); // copy changes nothing
        QCOMPARE(reloads, before);
        page_->SetCHEdit(QStringLiteral("X"));
        QCOMPARE(reloads, before + 1);
        QCOMPARE(cell(1, 1), QString());
        // A typed name: core stores it and announces the channel.
        putChannel(1, "145.00000", "145.00000", "one");
        // The channel is put back, and a zones notice redraws it before the name editor runs.
        AnnounceZones();
        QCOMPARE(cell(1, 3), QStringLiteral("one"));
        before = reloads;
        records.clear();
        // Leaving the name editor stores the name and sends notices, every one of them for record
        // 1.
        doubleClick(1, 3);
        page_->Text2->selectAll();
        QTest::keyClicks(page_->Text2, "typed");
        QTest::keyClick(page_->Text2, Qt::Key_Tab);
        QCOMPARE(gFreData[1].Name.trimmed(), std::string("typed"));
        QCOMPARE(cell(1, 3), QStringLiteral("typed"));
        QVERIFY(reloads > before);
        QVERIFY(!records.empty());
        for (int r : records)
            QCOMPARE(r, 1);
    }

    void screenshot()
    {
        // Five sample channels and a zone name fill the page for the picture, and row 3's name
        // cell is selected before the grab.
        putChannel(1, "145.50000", "145.50000", "Calling", 0, 0, 2, 1);
        putChannel(2, "146.52000", "146.52000", "Simplex", 0x0885, 0x0885, 1, 1);
        putChannel(3, "438.50000", "430.90000", "Repeater N", 0x8023, 0x8023, 2, 0);
        putChannel(4, "433.50000", "433.50000", "Hiking", 0x1000, 0, 0, 0);
        putChannel(5, "144.80000", "144.80000", "APRS", 0, 0, 2, 0);
        gDocHead.Zone[0].Name = "Local";
        openPage();
        clickCell(3, 3);
        QImage image = page_->grab().toImage();
        QVERIFY(!image.isNull());
        // Written to the same screenshots folder as the dialog pictures, under KEL7_BIN_DIR's
        // parent.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(image.save(dir + QStringLiteral("/channel-page.png")));
    }
};

QTEST_MAIN(TestChannelPage)
#include "tst_channelpage.moc"
