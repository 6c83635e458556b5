// The alert table page through real clicks and keys: what it shows, which
// cell opens which list, when a choice is stored, OK and Cancel; and its
// screenshot in both languages.

#include "pages/signalling/FrmAlert.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "core/platform/AppPaths.h"
#include "forms/FlexGrid.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// Builds one alert row. Alarm time 9, TX time 4, RX time 2 and cycle 3 are fixed, and they show as
// "10", "5", "3" and "3".
AlertRec Row(Byte enabled, Byte mode, Byte idType, Byte idEntry, Byte zone, Byte channel)
{
    AlertRec r;
    r.Enabled = enabled;
    r.Mode = mode;
    r.IdType = idType;
    r.IdEntry = idEntry;
    r.AlarmTime = 9;
    r.TxTime = 4;
    r.RxTime = 2;
    r.Cycle = 3;
    r.Zone = zone;
    r.Channel = channel;
    return r;
}

// DTMF memories 1 and 3, 5-tone row 37, zones 1 and 3, channels 5 and 64 of zone 3.
void sampleDocument()
{
    // Resets the channel table as well as the head, because the channel lists of the page depend
    // on which channels are in use.
    gDocHead = DocHeadRecord{};
    gFreData = ChannelTable{};
    gDocHead.Signal.Dtmf.Codes[0].Len = 3;
    gDocHead.Signal.Dtmf.Codes[2].Len = 2;
    gDocHead.Signal.FiveTone.List[37].InUse = 1;
    gDocHead.Zone[0].Used = 1;
    gDocHead.Zone[2].Used = 1;
    // The index is the zone index times 64 plus the channel number: 2 × 64 + 5 = 133.
    gFreData[2 * 64 + 5].InUse = 1;
    gFreData[2 * 64 + 64].InUse = 1;
    auto &t = gDocHead.Signal.Alert;
    t[0] = Row(1, 2, 1, 3, 2, 4);    // remote alarm, DTMF M3, zone 3 channel 5
    t[1] = Row(0, 2, 1, 3, 2, 4);    // off
    t[2] = Row(1, 0, 0, 0, 0, 0);    // local alarm
    t[3] = Row(1, 1, 2, 37, 0xFF, 7); // 5-tone 37, no zone
    t[4] = Row(1, 3, 7, 200, 9, 63);  // values outside the lists
    // Row 5 also uses channel mode 1, so its zone cell opens nothing, and cycle 255, which shows
    // as "255".
    t[4].ChannelMode = 1;
    t[4].Cycle = 255;
}

} // namespace

class TestFrmAlert : public QObject {
    Q_OBJECT

private:
    FrmAlert *page_ = nullptr;

    FlexGrid *grid() const { return page_->MSHFlexGrid1; }
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }

    void openPage()
    {
        page_ = new FrmAlert();
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_));
    }

    // cellRect is relative to the grid, so the viewport offset is subtracted. No scrolling is
    // done, so the cell must already be in view.
    void clickCell(int row, int col)
    {
        const QPoint p = grid()->cellRect(row, col).center() - grid()->viewport()->pos();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, p);
    }

    // Chooses an item of the open list with the keys, as the operator can.
    void choose(int index)
    {
        // openList gives the list now open over a cell, or null when none is open. The final
        // compare fails if the keys could not reach the index.
        QComboBox *list = page_->openList();
        QVERIFY(list);
        QVERIFY(list->hasFocus());
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), index);
    }

    // Rows are numbered from 1 as in the grid, while the table starts at 0.
    AlertRec &rec(int row) { return gDocHead.Signal.Alert[row - 1]; }

private slots:
    void initTestCase()
    {
        AppPaths::instance().setProgramDir(KEL7_SOURCE_DIR);
    }

    // Every test starts in English with a fresh sample document.
    void init()
    {
        InitLanguage(1);
        sampleDocument();
    }

    void cleanup()
    {
        delete page_;
        page_ = nullptr;
    }

    // The grid has a caption row plus 10 rows, and a number column plus 11 columns. In row 1, mode
    // 2 leaves the alarm-time cell blank, while TX time 4, RX time 2, zone 2 and channel 4 each
    // show one higher.
    void showsTheDocument()
    {
        openPage();
        QCOMPARE(grid()->Rows(), 11);
        QCOMPARE(grid()->Cols(), 12);
        QCOMPARE(cell(0, 0), QStringLiteral("No"));
        QCOMPARE(cell(0, 1), QString::fromStdString(GetLangText(2616)));
        QCOMPARE(cell(0, 11), QString::fromStdString(GetLangText(2611)));
        QCOMPARE(cell(10, 0), QStringLiteral("10"));
        QCOMPARE(page_->windowTitle(), QString::fromStdString(GetLangText(2600)));
        const QStringList row1{"On", QString::fromStdString(GetLangText(2632)), "DTMF", "M3", "", "5", "3",
                               QString::fromStdString(GetLangText(2634)), "3", "5", "3"};
        for (int c = 1; c <= 11; ++c)
            QCOMPARE(cell(1, c), row1[c - 1]);
        // A row that is off shows only "Off".
        QCOMPARE(cell(2, 1), QStringLiteral("Off"));
        for (int c = 2; c <= 11; ++c)
            QCOMPARE(cell(2, c), QString());
        // Row 3 (mode 0) shows its alarm time 9 as "10" and a blank ID kind.
        QCOMPARE(cell(3, 5), QStringLiteral("10"));
        QCOMPARE(cell(3, 3), QString());
        // Row 4 shows 5-tone entry 37 as stored. Its zone 0xFF leaves the zone and channel cells
        // blank.
        QCOMPARE(cell(4, 4), QStringLiteral("37"));
        QCOMPARE(cell(4, 9), QString());
        QCOMPARE(cell(4, 10), QString());
        QCOMPARE(cell(5, 3), QString::fromStdString(GetLangText(2436))); // outside the list: item 0
        QCOMPARE(cell(5, 4), QString());                                 // kind without entries
        QCOMPARE(cell(5, 11), QStringLiteral("255"));
        // Every caption fits its column.
        const QFontMetrics fm(grid()->horizontalHeader()->font());
        for (int c = 1; c <= 11; ++c)
            QVERIFY2(fm.horizontalAdvance(cell(0, c)) < grid()->ColWidth(c), qPrintable(cell(0, c)));
    }

    // A list opens only where the row's state and mode use that cell. The switch column opens even
    // on a row that is off.
    void whichCellsOpenAList()
    {
        openPage();
        clickCell(2, 3); // row off
        QVERIFY(!page_->openList());
        clickCell(2, 1);
        QCOMPARE(page_->openList(), page_->listOfColumn(1));
        QCOMPARE(page_->openList()->currentText(), QStringLiteral("Off"));
        QVERIFY(page_->openList()->isVisible());
        clickCell(3, 6); // mode 0: no TX time
        QVERIFY(!page_->openList());
        clickCell(3, 5);
        QCOMPARE(page_->openList(), page_->listOfColumn(5));
        QCOMPARE(page_->openList()->currentText(), QStringLiteral("10"));
        clickCell(1, 5); // mode 2: no alarm time
        QVERIFY(!page_->openList());
        clickCell(5, 9); // channel mode 1: no zone
        QVERIFY(!page_->openList());
        // The DTMF entry list has 3 items with "M3" current. Zone 3's channel list holds its 2
        // channels in use, with "5" current.
        clickCell(1, 4);
        QComboBox *entry = page_->openList();
        QVERIFY(entry);
        QCOMPARE(entry->count(), 3);
        QCOMPARE(entry->currentText(), QStringLiteral("M3"));
        clickCell(1, 9);
        QCOMPARE(page_->openList()->currentText(), QStringLiteral("3"));
        clickCell(1, 10);
        QCOMPARE(page_->openList()->count(), 2);
        QCOMPARE(page_->openList()->currentText(), QStringLiteral("5"));
        // The list lies over the clicked cell.
        const QRect r = grid()->cellRect(1, 10).translated(-grid()->viewport()->pos());
        QCOMPARE(page_->openList()->geometry().topLeft(), r.topLeft());
        QCOMPARE(page_->openList()->width(), r.width());
        clickCell(4, 10); // no zone: an empty channel list
        QCOMPARE(page_->openList()->count(), 0);
    }

    // Opens every one of the 110 cells and presses OK. The stored values must match the loaded
    // ones, including row 5's values that lie outside the lists.
    void openingAndLeavingChangesNothing()
    {
        const DocHeadRecord before = gDocHead;
        openPage();
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 11; ++c)
                clickCell(r, c);
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        QVERIFY(gDocHead == before);
    }

    // A choice reaches the record only when another cell is clicked or OK is pressed. Each click
    // also opens the next list, so the following choose works on that list.
    void aChoiceIsStoredByTheNextClick()
    {
        openPage();
        clickCell(1, 6);
        choose(9);
        QCOMPARE(rec(1).TxTime, Byte(4)); // not yet
        clickCell(1, 7);
        QCOMPARE(rec(1).TxTime, Byte(9));
        QCOMPARE(cell(1, 6), QStringLiteral("10"));
        // This is the RX-time list, opened by the click on column 7.
        choose(254);
        clickCell(1, 4);
        QCOMPARE(rec(1).RxTime, Byte(254));
        choose(1);
        clickCell(1, 3);
        QCOMPARE(rec(1).IdEntry, Byte(1));
        QCOMPARE(cell(1, 4), QStringLiteral("M1"));
        // Another kind keeps the entry until one is chosen there.
        choose(2);
        clickCell(1, 4);
        QCOMPARE(rec(1).IdType, Byte(2));
        QCOMPARE(rec(1).IdEntry, Byte(1));
        // The 5-tone kind has 2 entry items and shows "Off" for the kept entry 1. Choosing item 1
        // then makes OK store entry 37.
        QCOMPARE(page_->openList()->count(), 2);
        QCOMPARE(page_->openList()->currentText(), QStringLiteral("Off"));
        choose(1);
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton); // OK stores the open list
        QCOMPARE(rec(1).IdEntry, Byte(37));
        QCOMPARE(page_->result(), int(QDialog::Accepted));
    }

    // Choosing mode 0 redraws row 1: the alarm time appears and the ID kind goes blank, while the
    // cycle stays.
    void modeAndOnOffRedrawTheRow()
    {
        openPage();
        clickCell(1, 2);
        choose(0);
        clickCell(1, 5);
        QCOMPARE(rec(1).Mode, Byte(0));
        QCOMPARE(cell(1, 5), QStringLiteral("10"));
        QCOMPARE(cell(1, 3), QString());
        QCOMPARE(cell(1, 11), QStringLiteral("3")); // kept
        QVERIFY(page_->openList()); // the alarm time opens now

        // Off to on stores zone index 0 and shows every column.
        clickCell(2, 1);
        choose(1);
        clickCell(2, 2);
        QCOMPARE(rec(2).Enabled, Byte(1));
        QCOMPARE(rec(2).Zone, Byte(0));
        // The channel keeps its stored value 4.
        QCOMPARE(rec(2).Channel, Byte(4));
        QCOMPARE(cell(2, 9), QStringLiteral("1"));
        QCOMPARE(cell(2, 5), QStringLiteral("10"));
        QCOMPARE(cell(2, 4), QStringLiteral("M3"));

        // Choosing the state a row has already stores nothing: the zone stays.
        clickCell(1, 1);
        choose(0);
        choose(1);
        clickCell(1, 2);
        QCOMPARE(rec(1).Enabled, Byte(1));
        QCOMPARE(rec(1).Zone, Byte(2));
    }

    // Zone 1 (index 0) has no channels in use, so once it is stored the channel list is empty and
    // the channel cell blank. Channel mode 1 then blanks the zone cell and stops it opening.
    void zoneAndChannel()
    {
        openPage();
        clickCell(1, 9);
        choose(0); // zone "1"
        clickCell(1, 10);
        QCOMPARE(rec(1).Zone, Byte(0));
        QCOMPARE(page_->openList()->count(), 0); // no channel in use in zone 1
        QCOMPARE(cell(1, 10), QString());
        clickCell(1, 8);
        choose(1);
        clickCell(1, 11);
        QCOMPARE(rec(1).ChannelMode, Byte(1));
        QCOMPARE(cell(1, 9), QString());
        clickCell(1, 9);
        QVERIFY(!page_->openList());
    }

    // Cycle 7 is stored by the click on column 6. The TX-time choice still open is dropped by
    // Cancel, which ends the dialog as Rejected.
    void cancelDropsTheOpenListOnly()
    {
        openPage();
        clickCell(1, 11);
        choose(7);
        clickCell(1, 6);
        choose(0);
        QTest::mouseClick(page_->CommandCancel, Qt::LeftButton);
        QCOMPARE(rec(1).Cycle, Byte(7));
        QCOMPARE(rec(1).TxTime, Byte(4));
        QCOMPARE(page_->result(), int(QDialog::Rejected));
    }

    // Escape in an open list closes the page without storing the alarm-time choice.
    void escapeActsAsCancel()
    {
        openPage();
        clickCell(3, 5);
        choose(0);
        QTest::keyClick(page_->openList(), Qt::Key_Escape);
        QVERIFY(!page_->isVisible());
        QCOMPARE(rec(3).AlarmTime, Byte(9));
    }

    // Under the Chinese texts, every caption must still fit its column, and the Cancel button must
    // be at least as wide as its size hint.
    void chineseCaptions()
    {
        InitLanguage(2);
        openPage();
        QCOMPARE(page_->windowTitle(), QStringLiteral("紧急报警信息"));
        QCOMPARE(cell(0, 1), QStringLiteral("开关"));
        QCOMPARE(cell(1, 2), QStringLiteral("遥控报警带报警音"));
        QCOMPARE(page_->CommandCancel->text(), QStringLiteral("取消(&C)"));
        const QFontMetrics fm(grid()->horizontalHeader()->font());
        for (int c = 1; c <= 11; ++c)
            QVERIFY2(fm.horizontalAdvance(cell(0, c)) < grid()->ColWidth(c), qPrintable(cell(0, c)));
        QVERIFY(page_->CommandCancel->width() >= page_->CommandCancel->sizeHint().width());
    }

    // Writes build/screenshots/alert.png: the page in English above the page
    // in Chinese, each with a list open.
    void screenshot()
    {
        // One image per language, each taken with the mode list of row 1 open.
        QImage shots[2];
        for (int lang : {1, 2}) {
            InitLanguage(lang);
            sampleDocument();
            openPage();
            clickCell(1, 2);
            QVERIFY(page_->openList());
            shots[lang - 1] = page_->grab().toImage();
            delete page_;
            page_ = nullptr;
        }
        // The sheet takes the width of the wider shot, and the white fill covers the space beside
        // the narrower one.
        QImage both(qMax(shots[0].width(), shots[1].width()), shots[0].height() + shots[1].height(),
                    QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, shots[0]);
        p.drawImage(0, shots[0].height(), shots[1]);
        p.end();
        // KEL7_BIN_DIR is pasted into the literal. mkpath also succeeds when the folder already
        // exists.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(both.save(dir + QStringLiteral("/alert.png")));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, with init before
// it and cleanup after it.
QTEST_MAIN(TestFrmAlert)
#include "tst_frmalert.moc"
