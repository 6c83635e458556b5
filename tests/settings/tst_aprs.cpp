// The APRS page through real mouse and key events: the copy that OK stores
// and Cancel drops, the callsign rules and the path editors.

#include "pages/settings/FrmAprs.h"

#include "SettingsPageKit.h"
#include "core/model/Globals.h"
#include "forms/FlexGrid.h"
#include "tests/shell/ShellFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Drives FrmAprs against the global record gDocHead.Aprs. Each test sets up the record, opens a
// fresh page, acts through QTest events and checks the record only after OK or Cancel.
class tst_Aprs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmAprs> page;

    AprsInfo &aprs() { return gDocHead.Aprs; }
    void open()
    {
        page = std::make_unique<FrmAprs>();
        QVERIFY(showActive(page.get()));
    }
    // Path grid: row 1 is path entry 0, with column 0 showing its number, column 1 its call and
    // column 2 its SSID.
    FlexGrid *grid() { return page->MSHFlexGrid1; }
    void clickCell(int col)
    {
        // cellRect is in grid coordinates, so it is shifted by the viewport's offset before the
        // click is sent to the viewport.
        const QRect r = grid()->cellRect(1, col).translated(-grid()->viewport()->pos());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A new document's record.
    static AprsInfo newRecord()
    {
        AprsInfo a;
        // Calls are "0" in a new record; the page shows them as "0".
        a.MyCall = "0";
        a.DestCall = "0";
        for (int k = 0; k <= 7; ++k)
            a.Path[k].Call = "0";
        return a;
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        // Every test starts from the new-document record, so no test sees another's edits.
        gDocHead.Aprs = newRecord();
    }
    void cleanup()
    {
        page.reset();
        fx.reset();
    }

    void newDocumentShowsZeros()
    {
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("APRS"));
        QCOMPARE(page->Text1->text(), QStringLiteral("0"));
        QCOMPARE(page->Text2->text(), QStringLiteral("0"));
        for (QComboBox *c : {page->Combo1, page->Combo2, page->Combo3, page->Combo4})
            QCOMPARE(c->currentText(), QStringLiteral("0"));
        QCOMPARE(grid()->TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(grid()->TextMatrix(1, 1), QStringLiteral("0"));
        QCOMPARE(grid()->TextMatrix(1, 2), QStringLiteral("0"));
        QVERIFY(page->Text2->hasFocus());
        QCOMPARE(page->CommandOK->text(), QStringLiteral("O K"));
        // OK without an edit leaves the record as it was.
        const AprsInfo before = aprs();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QVERIFY(aprs() == before);
    }

    void okStoresTheCopy()
    {
        aprs().Path[3].Call = "KEEP";
        aprs().Path[3].Ssid = 7;
        const AprsInfo before = aprs();
        open();
        // Typing edits only the page's copy; the global record waits for OK.
        typeAndLeave(page->Text1, QStringLiteral("ab"));
        QCOMPARE(page->Text1->text(), QStringLiteral("ab"));
        QVERIFY(aprs() == before); // nothing before OK
        // As the checks after OK show, "-9" stores SSID 9 and "120" stores a pre-carrier of 12.
        QVERIFY(pickText(page->Combo1, QStringLiteral("-9")));
        QVERIFY(pickText(page->Combo3, QStringLiteral("120")));
        // The path call editor opens with the stored call padded to six.
        clickCell(1);
        QVERIFY(page->Text3->isVisible());
        // The editor pads the call "0" to six characters.
        QCOMPARE(page->Text3->text(), QStringLiteral("0     "));
        page->Text3->selectAll();
        QTest::keyClicks(page->Text3, QStringLiteral("WIDE1"));
        // The SSID editor has "-1" and "-2".
        clickCell(2);
        QVERIFY(page->Combo5->isVisible());
        QCOMPARE(grid()->TextMatrix(1, 1), QStringLiteral("WIDE1"));
        // The SSID editor opens with no current item.
        QCOMPARE(page->Combo5->currentIndex(), -1);
        QVERIFY(pickText(page->Combo5, QStringLiteral("-2")));
        // OK without leaving the editor stores it too.
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        // Calls are stored padded with spaces to six bytes.
        QCOMPARE(std::string(aprs().MyCall.bytes()), std::string("ab    "));
        QCOMPARE(aprs().MySsid, Integer(9));
        QCOMPARE(aprs().PreCarrier, Integer(12));
        QCOMPARE(std::string(aprs().Path[0].Call.bytes()), std::string("WIDE1 "));
        QCOMPARE(aprs().Path[0].Ssid, Integer(2));
        // Only path entry 0 was edited, so the other seven, including KEEP at index 3, stay as
        // they were.
        for (int k = 1; k <= 7; ++k)
            QVERIFY(aprs().Path[k] == before.Path[k]);
        // Reopening shows the stored call without its padding, and the stored SSID as "-2".
        open();
        QCOMPARE(page->Text1->text(), QStringLiteral("ab"));
        QCOMPARE(grid()->TextMatrix(1, 2), QStringLiteral("-2"));
    }

    void cancelDropsEverything()
    {
        const AprsInfo before = aprs();
        open();
        typeAndLeave(page->Text2, QStringLiteral("XY"));
        QVERIFY(pickText(page->Combo4, QStringLiteral("50")));
        clickCell(1);
        // Cancel drops even a call still in an open path editor.
        QTest::keyClicks(page->Text3, QStringLiteral("Z"));
        QTest::mouseClick(page->CommandCANCEL, Qt::LeftButton);
        QVERIFY(aprs() == before);
    }

    void valuesOutsideTheListsAndPathSsidWithoutItem()
    {
        // MySsid 20 has no item in Combo1 and shows as 0, PreCarrier 12 shows as 120, and path
        // SSID 5 shows as -5 although the SSID editor has no item for it.
        aprs().MySsid = 20;
        aprs().PreCarrier = 12;
        aprs().Path[0].Ssid = 5;
        open();
        QCOMPARE(page->Combo1->currentText(), QStringLiteral("0"));
        QCOMPARE(page->Combo3->currentText(), QStringLiteral("120"));
        QCOMPARE(grid()->TextMatrix(1, 2), QStringLiteral("-5"));
        clickCell(2);
        QCOMPARE(page->Combo5->currentIndex(), -1);
        clickCell(1); // leaves the SSID editor without a choice
        QCOMPARE(grid()->TextMatrix(1, 2), QStringLiteral("-5"));
        // OK stores what Combo1 shows, so MySsid becomes 0, while the path SSID left without a
        // choice keeps 5.
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(aprs().Path[0].Ssid, Integer(5));
        QCOMPARE(aprs().MySsid, Integer(0));
        QCOMPARE(aprs().PreCarrier, Integer(12));
    }

    void labelsFitInBothLanguages()
    {
        // In each language every label must end left of its control and start inside the page.
        for (int language : {1, 2}) {
            InitLanguage(language);
            open();
            QWidget *controls[] = {page->Text1, page->Text2, page->Combo1, page->Combo2, page->Combo3, page->Combo4};
            for (int i = 0; i < 6; ++i) {
                QLabel *l = page->lblID[static_cast<std::size_t>(i)];
                // lblID[i] labels controls[i]; odd indices are the right column.
                QVERIFY2(l->geometry().right() < controls[i]->x(), qPrintable(l->text()));
                QVERIFY(l->x() >= 0);
                if (i % 2 == 1) // right column labels clear the left column
                    QVERIFY2(l->x() > controls[i - 1]->geometry().right(), qPrintable(l->text()));
            }
            QVERIFY(page->Combo4->geometry().right() < page->width());
        }
    }
};

QTEST_MAIN(tst_Aprs)
#include "tst_aprs.moc"
