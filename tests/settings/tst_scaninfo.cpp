// The scan page through real key events: the limit boxes' key filter and
// range rules, the lists' stored positions, what showing stores.

#include "pages/settings/FrmScanInfo.h"

#include "SettingsPageKit.h"
#include "core/document/DocFile.h"
#include "core/freq/Freq.h"
#include "core/model/Globals.h"
#include "core/platform/VbNumber.h"
#include "forms/MessagesUi.h"
#include "tests/shell/ShellFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_ScanInfo : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmScanInfo> page;
    // init installs this as the UI services and cleanup removes it before destroying it, so no
    // destroyed object stays installed.
    std::unique_ptr<MessagesUi> ui;

    ScanInfo &scan() { return gDocHead.Option.Scan; }
    void open()
    {
        page = std::make_unique<FrmScanInfo>();
        QVERIFY(showActive(page.get()));
    }
    QComboBox *list(int i) { return page->Combo1[static_cast<std::size_t>(i)]; }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        ui = std::make_unique<MessagesUi>();
        SetUiServices(ui.get());
        gAreaCode = 5;
        // The area code is set before ApplyBandMode; limitBoxes reads gTxFreMin and gRxFreMin
        // instead of fixed numbers.
        ApplyBandMode();
        gDocHead.Option.Scan = ScanInfo{};
        // Shown with five decimals, so "174" appears as "174.00000".
        scan().MaxFreq = "174";
        scan().MinFreq = "136";
        // Lists store positions: LookBackTime 2 shows "0.7", and PriorityChannel 4 shows "5".
        scan().LookBackTime = 2;
        scan().PriorityChannel = 4;
    }
    void cleanup()
    {
        page.reset();
        SetUiServices(nullptr);
        ui.reset();
        fx.reset();
    }

    void showsTheRecord()
    {
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("Scan Information"));
        QCOMPARE(page->Text1->text(), QStringLiteral("174.00000"));
        QCOMPARE(page->Text2->text(), QStringLiteral("136.00000"));
        QCOMPARE(list(2)->currentText(), QStringLiteral("0.7"));
        QCOMPARE(list(7)->currentText(), QStringLiteral("5"));
        QCOMPARE(list(23)->currentText(), QStringLiteral("TO"));
        for (int hidden : {1, 3, 13, 14, 21})
            QVERIFY(list(hidden)->isHidden());
        QVERIFY(page->CommandHelp->isHidden());
        // Labels end left of their controls.
        for (int i : {0, 2, 4, 5, 6, 7, 22, 23})
            QVERIFY(page->Label1[static_cast<std::size_t>(i)]->geometry().right() < list(i)->x());
        // Showing a valid record must raise no message.
        QVERIFY(fx->messages.texts().isEmpty());
    }

    void positionsOutsideTheListsAreHeldAsZero()
    {
        scan().PriorityChannel = 64;
        scan().DcsScanType = 7;
        open();
        // 64 is beyond the priority list, so it shows the first item and stores 0; DcsScanType 7
        // is beyond its list and is stored as 0 too.
        QCOMPARE(list(7)->currentText(), QStringLiteral("1"));
        QCOMPARE(scan().PriorityChannel, Integer(0));
        QCOMPARE(scan().DcsScanType, Integer(0));
    }

    void listsStoreTheirPositions()
    {
        open();
        QVERIFY(pickText(list(2), QStringLiteral("3.0")));
        // Positions are stored, not the shown text: "3.0" is 25 here but 29 in list 5, and channel
        // "12" is stored as 11.
        QCOMPARE(scan().LookBackTime, Integer(25));
        QVERIFY(pickText(list(5), QStringLiteral("3.0")));
        QCOMPARE(scan().DropoutDelay, Integer(29));
        QVERIFY(pickText(list(7), QStringLiteral("12")));
        QCOMPARE(scan().PriorityChannel, Integer(11));
        QVERIFY(pickText(list(22), QStringLiteral("On")));
        QCOMPARE(scan().PriorityScan, Integer(1));
    }

    void limitBoxes()
    {
        open();
        // Letters and clipboard keys are refused; digits and "." pass.
        page->Text1->setFocus();
        page->Text1->selectAll();
        QTest::keyClick(page->Text1, Qt::Key_Delete);
        // Letters are dropped as they are typed, so "1a4b5.1c2345" becomes "145.12345".
        QTest::keyClicks(page->Text1, QStringLiteral("1a4b5.1c2345"));
        QCOMPARE(page->Text1->text(), QStringLiteral("145.12345"));
        QTest::keyClick(page->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page->Text1->text(), QStringLiteral("145.12345"));
        // Enter stores and moves on.
        QTest::keyClick(page->Text1, Qt::Key_Return);
        QVERIFY(!page->Text1->hasFocus());
        // The record keeps only 8 characters, "145.1234", while the box still shows all nine.
        QCOMPARE(scan().MaxFreq.trimmed(), std::string("145.1234"));
        QCOMPARE(page->Text1->text(), QStringLiteral("145.12345"));

        // Outside every transmit range: the lowest transmit limit, silently.
        typeAndLeave(page->Text2, QStringLiteral("999"));
        // A value outside every transmit range becomes the lowest transmit limit, with no message;
        // the record keeps its first 8 characters.
        const QString lowestTx = QString::fromStdString(Format(gTxFreMin[0], "000.00000"));
        QCOMPARE(page->Text2->text(), lowestTx);
        QCOMPARE(QString::fromStdString(scan().MinFreq.trimmed()), lowestTx.left(8));
        QVERIFY(fx->messages.texts().isEmpty());

        // Cleared: the warning, then the lowest receive limit.
        typeAndLeave(page->Text1, QString());
        // An empty box gives a single warning, and then the box gets the lowest receive limit.
        QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Frequency is out of range.")});
        QCOMPARE(page->Text1->text(), QString::fromStdString(Format(gRxFreMin[0], "000.00000")));
    }

    void untouchedBoxesKeepTheirStoredForm()
    {
        // A MinFreq the page cannot read shows as an empty box, and MaxFreq "145.5" is not
        // rewritten to a longer form.
        scan().MinFreq = "FFFFFFFF";
        scan().MaxFreq = "145.5";
        const ScanInfo before = scan();
        open();
        QCOMPARE(page->Text2->text(), QString());
        page->Text2->setFocus();
        QTest::keyClick(page->Text2, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(page->commitPending());
        // Tabbing through boxes that were never edited stores nothing and raises no message.
        QVERIFY(scan() == before);
        QVERIFY(fx->messages.texts().isEmpty());
    }

    void chineseCaptions()
    {
        InitLanguage(2);
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("扫描信息"));
        QCOMPARE(list(23)->currentText(), QStringLiteral("时间"));
        QCOMPARE(page->Label1[5]->text(), QStringLiteral("扫描接收恢复延迟时间[秒]"));
        for (int i : {0, 2, 4, 5, 6, 7, 22, 23})
            QVERIFY(page->Label1[static_cast<std::size_t>(i)]->x() >= 0);
        QVERIFY(page->Label2[0]->x() >= 0);
    }
};

QTEST_MAIN(tst_ScanInfo)
#include "tst_scaninfo.moc"
