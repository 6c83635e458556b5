// The print list and programming password dialogs, which no menu reaches,
// and the status bar clock.

#include "ShellFixture.h"

#include "core/platform/Clock.h"
#include "shell/MainWindow.h"
#include "shell/PasswordDialog.h"
#include "shell/PrintListDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class tst_Dialogs : public QObject {
    Q_OBJECT
private slots:
    // OK (Command1) with no item ticked only shows a message and keeps the dialog open; with an
    // item ticked it records the choice, shows nothing more and still stays open.
    void printListNeedsATickAndNeverPrints()
    {
        ShellFixture fx;
        FrmPrintList dlg;
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Print List"));
        QCOMPARE(dlg.Check1[0]->text(), QStringLiteral("Channel Infomation"));
        QTest::mouseClick(dlg.Command1, Qt::LeftButton);
        QCOMPARE(fx.messages.texts(), QStringList{"Please select printing items."});
        QVERIFY(dlg.isVisible());

        QTest::mouseClick(dlg.CommandSelAll, Qt::LeftButton);
        for (QCheckBox *c : dlg.Check1)
            QVERIFY(c->isChecked());
        QTest::mouseClick(dlg.CommandClrAll, Qt::LeftButton);
        for (QCheckBox *c : dlg.Check1)
            QVERIFY(!c->isChecked());
        // The click lands 8 pixels from the left edge, at half the height, so it hits the check
        // box's own box rather than empty space at the centre of a wide widget.
        QTest::mouseClick(dlg.Check1[6], Qt::LeftButton, {}, QPoint(8, dlg.Check1[6]->height() / 2));
        QVERIFY(dlg.Check1[6]->isChecked());
        QTest::mouseClick(dlg.Command1, Qt::LeftButton);
        QVERIFY(dlg.printFlags[6]);
        QVERIFY(!dlg.printFlags[0]);
        // The count is still one, so the second OK showed no message of its own.
        QCOMPARE(fx.messages.shown.size(), 1);
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.Command2, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
    }

    void passwordStoresTheTrimmedText()
    {
        ShellFixture fx;
        // Language 2 gives the Chinese caption checked below.
        InitLanguage(2);
        frm_NewPasswrod dlg;
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("编程密码"));
        QVERIFY(gPassWordShown);
        dlg.Text1->setFocus();
        // Typing "12 456" leaves "12 4", so the field takes at most four characters; Backspace
        // then leaves "12 ", and OK stores it trimmed to "12".
        QTest::keyClicks(dlg.Text1, QStringLiteral("12 456"));
        QCOMPARE(dlg.Text1->text(), QStringLiteral("12 4"));
        QTest::keyClick(dlg.Text1, Qt::Key_Backspace);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        QCOMPARE(gNewPassWord, QStringLiteral("12"));
        QVERIFY(gPassWordOK);

        // A second dialog closed with Cancel clears gPassWordOK again.
        frm_NewPasswrod again;
        again.show();
        QTest::mouseClick(again.CommandCancel, Qt::LeftButton);
        QVERIFY(!gPassWordOK);
        InitLanguage(1);
    }

    void statusBarShowsDateAndTime()
    {
        ShellFixture fx;
        LocalTime t{2026, 3, 4, 5, 6, 7};
        // The lambda captures t by reference, so changing t.second below changes what the clock
        // reports without installing a new function.
        SetClockForTests([&t] { return t; });
        frmMain win;
        win.showMain();
        QCOMPARE(win.statusPanel(4)->text(), QStringLiteral("2026-03-04"));
        QCOMPARE(win.statusPanel(5)->text(), QStringLiteral("05:06:07"));
        t.second = 8;
        // The panel is refreshed on its own, so the test polls for up to 3000 ms for the new
        // second to appear.
        QTRY_COMPARE_WITH_TIMEOUT(win.statusPanel(5)->text(), QStringLiteral("05:06:08"), 3000);
        // The lambda holds a reference to t, which ends with this test, so an empty function is
        // handed over in its place.
        SetClockForTests({});
    }
};

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
