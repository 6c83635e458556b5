// The optional features page through real key events: what it shows, what
// each choice and text stores, the enabling rules, and its screenshot.

#include "pages/settings/FrmOptFeatures.h"

#include "SettingsPageKit.h"
#include "core/document/DocFile.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "tests/shell/ShellFixture.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_OptFeatures : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmOptFeatures> page;

    // This is a reference into the global record, so the checks below read exactly what each pick
    // stored.
    OptFeatures &opt() { return gDocHead.Option.Opt; }
    void open()
    {
        page = std::make_unique<FrmOptFeatures>();
        QVERIFY(showActive(page.get()));
    }
    QComboBox *list(int i) { return page->Combo1[static_cast<std::size_t>(i)]; }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        gDocHead = DocHeadRecord{};
        // The first test expects to see this text in Text1[2] and an empty password box.
        gDocHead.Option.Opt.PowerOnText = "Welcome";
        gDocHead.Option.Opt.PowerOnPassword = "";
        // Only zone 0 is in use, so the zone list holds just "1"; choicesStoreAtOnce adds zone 2.
        gDocHead.Zone[0].Used = 1;
        // The file copy is set equal to the record, and the first test expects IsDocModified to
        // stay false after walking the page.
        gFileDocHead = gDocHead;
    }
    void cleanup()
    {
        page.reset();
        fx.reset();
        // init never sets this, so a test that turns GPS on must not leave it on for the next
        // test.
        gGpsOption = 0;
    }

    void defaultRecordShowsFirstItemsAndChangesNothing()
    {
        const DocHeadRecord before = gDocHead;
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("Optional Features"));
        QCOMPARE(list(0)->currentText(), QStringLiteral("VFO"));
        QCOMPARE(list(1)->currentText(), QStringLiteral("VFO"));
        QCOMPARE(list(2)->currentText(), QStringLiteral("1"));
        QCOMPARE(list(8)->currentText(), QStringLiteral("1.0"));
        QCOMPARE(page->Text1[2]->text(), QStringLiteral("Welcome"));
        QCOMPARE(page->Text1[0]->text(), QString());
        // Lists 7 and 8 follow the VOX switch, 25 follows list 22, and 39 follows the NOAA
        // channel; the row number names any list that fails.
        for (int i : {7, 8, 18, 19, 24, 25, 39})
            QVERIFY2(!list(i)->isEnabled(), qPrintable(QString::number(i)));
        for (int i : {24, 26, 28, 29, 31, 32, 42})
            QVERIFY(list(i)->isHidden());
        QVERIFY(page->Text1[1]->isHidden());
        QVERIFY(page->FraGPS->isHidden());
        // The time zone list stays visible even though the GPS frame is hidden.
        QVERIFY(!list(23)->isHidden());
        // Walking through every control with Tab stores nothing.
        page->Text1[0]->setFocus();
        // Focus is read again on each press, because each Tab moves it to the next control.
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Pending text is committed and the page is destroyed before the record is compared, so
        // nothing it stores afterwards can be missed.
        QVERIFY(page->commitPending());
        page.reset();
        QVERIFY(gDocHead == before);
        QVERIFY(!IsDocModified());
    }

    void choicesStoreAtOnce()
    {
        // With zones 0 and 2 in use, the list shows each as number + 1, so "1" and "3"; picking
        // "3" stores ZoneA 2.
        gDocHead.Zone[2].Used = 1;
        // The page does not rewrite VoxDelay 7, even though it shows "1.0" for it.
        opt().VoxDelay = 7;
        open();
        QCOMPARE(itemsOf(list(2)), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        QCOMPARE(list(8)->currentText(), QStringLiteral("1.0"));
        QCOMPARE(opt().VoxDelay, Integer(7));
        QVERIFY(pickText(list(2), QStringLiteral("3")));
        QCOMPARE(opt().ZoneA, Integer(2));
        QVERIFY(pickText(list(12), QStringLiteral("12")));
        QCOMPARE(opt().BacklightTime, Integer(12));
        QVERIFY(pickText(list(12), QStringLiteral("Always On")));
        QCOMPARE(opt().BacklightTime, Integer(0));
        // A stored number can differ from the text shown: "210" is stored as 14, and below "0" is
        // stored as 12.
        QVERIFY(pickText(list(20), QStringLiteral("210")));
        QCOMPARE(opt().TotTime, Integer(14));
        QVERIFY(pickText(list(23), QStringLiteral("0")));
        QCOMPARE(opt().GpsTimeZone, Integer(12));

        // VOX: the switch enables level and delay; a level leaves the switch.
        pickText(list(8), QStringLiteral("1.5"));
        QCOMPARE(opt().VoxDelay, Integer(7)); // disabled: keys do nothing
        QVERIFY(pickText(list(6), QStringLiteral("On")));
        QCOMPARE(opt().VoxOn, Integer(1));
        QVERIFY(list(7)->isEnabled() && list(8)->isEnabled());
        QVERIFY(pickText(list(8), QStringLiteral("1.5")));
        QCOMPARE(opt().VoxDelay, Integer(15));
        QVERIFY(pickText(list(7), QStringLiteral("1")));
        // Level "1" is stored as 0, and changing the level leaves VoxOn at 1.
        QCOMPARE(opt().VoxLevel, Integer(0));
        QCOMPARE(opt().VoxOn, Integer(1));
        QCOMPARE(list(6)->currentText(), QStringLiteral("On"));
        QVERIFY(pickText(list(6), QStringLiteral("Off")));
        QVERIFY(!list(7)->isEnabled() && !list(8)->isEnabled());

        // Reopened, the page shows what was stored.
        page.reset();
        open();
        QCOMPARE(list(8)->currentText(), QStringLiteral("1.5"));
        QCOMPARE(list(2)->currentText(), QStringLiteral("3"));
    }

    void noaaChannelRulesTheNoaaSwitch()
    {
        open();
        QVERIFY(!list(39)->isEnabled());
        // Choosing a channel sets both the channel and its set flag, and enables the NOAA switch.
        QVERIFY(pickText(list(40), QStringLiteral("4")));
        QCOMPARE(opt().NoaaChannel, Integer(4));
        QCOMPARE(opt().NoaaChannelSet, Integer(1));
        QVERIFY(list(39)->isEnabled());
        QVERIFY(pickText(list(39), QStringLiteral("On")));
        QCOMPARE(opt().WeatherAlertOn, Integer(1));
        // "Off" clears the channel, the set flag and the weather alert, and puts the switch back
        // to Off and disables it.
        QVERIFY(pickText(list(40), QStringLiteral("Off")));
        QCOMPARE(opt().NoaaChannel, Integer(0));
        QCOMPARE(opt().NoaaChannelSet, Integer(0));
        QCOMPARE(opt().WeatherAlertOn, Integer(0));
        QCOMPARE(list(39)->currentText(), QStringLiteral("Off"));
        QVERIFY(!list(39)->isEnabled());
    }

    void gpsOptionShowsTheGpsFrame()
    {
        gGpsOption = -1;
        opt().GpsId = 9;
        opt().AprsOn = 1;
        open();
        QVERIFY(page->FraGPS->isVisible());
        QVERIFY(!list(25)->isEnabled());
        QVERIFY(pickText(list(22), QStringLiteral("On")));
        QVERIFY(list(25)->isEnabled());
        QVERIFY(pickText(list(22), QStringLiteral("Off")));
        QVERIFY(!list(25)->isEnabled());
        // Toggling list 22 changes only what is enabled; GpsId and AprsOn keep their preset
        // values.
        QCOMPARE(opt().GpsId, Integer(9));
        QCOMPARE(opt().AprsOn, Integer(1));
    }

    void textsAreStoredOnLeavingAndPasswordsMasked()
    {
        open();
        QCOMPARE(page->Text1[0]->echoMode(), QLineEdit::Password);
        QCOMPARE(page->Text1[2]->echoMode(), QLineEdit::Normal);
        typeAndLeave(page->Text1[2], QStringLiteral("ABC"));
        // The text is stored padded with spaces to 16 bytes, and longer input is cut to 16.
        QCOMPARE(std::string(opt().PowerOnText.bytes()), std::string("ABC             "));
        typeAndLeave(page->Text1[2], QStringLiteral("0123456789ABCDEFXYZ"));
        QCOMPARE(std::string(opt().PowerOnText.bytes()), std::string("0123456789ABCDEF"));
        typeAndLeave(page->Text1[0], QStringLiteral("1234"));
        // The password is padded with spaces to 8 bytes.
        QCOMPARE(std::string(opt().PowerOnPassword.bytes()), std::string("1234    "));
        // Typed, not left: the commit before a write or a save stores it.
        page->Text1[0]->setFocus();
        QTest::keyClick(page->Text1[0], Qt::Key_5);
        // The key press alone stores nothing; only commitPending or leaving the box stores it.
        QCOMPARE(std::string(opt().PowerOnPassword.bytes()), std::string("1234    "));
        QVERIFY(page->commitPending());
        QCOMPARE(std::string(opt().PowerOnPassword.bytes()), std::string("12345   "));
        // OK stores a box still being edited and closes; nothing is undone.
        page->Text1[2]->setFocus();
        QTest::keyClick(page->Text1[2], Qt::Key_Backspace);
        QTest::mouseClick(page->CommandCancel, Qt::LeftButton);
        // Backspace removed the last of the 16 characters, and clicking CommandCancel still stored
        // the 15 that remained.
        QCOMPARE(opt().PowerOnText.trimmed(), std::string("0123456789ABCDE"));
    }

    // Every shown label ends left of its control and inside the page, in
    // both languages; the screenshot shows the two side by side.
    void captionsFitInBothLanguages()
    {
        // GPS is turned on, so the GPS frame's labels and lists are checked as well.
        gGpsOption = -1;
        QList<QPixmap> shots;
        for (int language : {1, 2}) {
            InitLanguage(language);
            open();
            for (int i = 0; i < OptRules::kLabelCount; ++i) {
                QLabel *l = page->Label1[static_cast<std::size_t>(i)];
                if (l->isHidden())
                    continue;
                // Labels below kListCount pair with Combo1 at the same index; the rest pair with
                // Text1, so index kListCount pairs with Text1[0].
                QWidget *c = i < OptRules::kListCount
                                 ? static_cast<QWidget *>(list(i))
                                 : page->Text1[static_cast<std::size_t>(i - OptRules::kListCount)];
                QVERIFY2(!l->text().isEmpty(), qPrintable(QString::number(i)));
                QVERIFY2(l->geometry().right() < c->geometry().left(), qPrintable(l->text()));
                // Both ends are mapped into page coordinates, so a label starting left of the page
                // or a control reaching past its right edge fails.
                QVERIFY2(l->mapTo(page.get(), QPoint(0, 0)).x() >= 0, qPrintable(l->text()));
                QVERIFY2(c->mapTo(page.get(), QPoint(c->width(), c->height())).x() <= page->width(),
                         qPrintable(l->text()));
                // A label narrower than its size hint would cut off its text.
                QVERIFY(l->width() >= l->sizeHint().width());
            }
            // Hidden lists are skipped; the message gives the width and the size hint that failed.
            for (QComboBox *c : page->Combo1)
                QVERIFY2(c->isHidden() || c->width() >= c->sizeHint().width(),
                         qPrintable(c->objectName() + QStringLiteral(" %1 < %2").arg(c->width()).arg(c->sizeHint().width())));
            // One grab is taken per language, and both are saved into one screenshot.
            shots << page->grab();
        }
        QVERIFY(saveScreenshot(QStringLiteral("options.png"), shots));
    }
};

QTEST_MAIN(tst_OptFeatures)
#include "tst_optfeatures.moc"
