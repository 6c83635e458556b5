// The key assignment page through real key events: the withheld GPS and
// key-15 functions, what showing stores, and each row's field.

#include "pages/settings/FrmKeyAssignm.h"

#include "SettingsPageKit.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "tests/shell/ShellFixture.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

// Every slot runs between init and cleanup, so each test starts with a new fixture and a record
// whose six keys hold the functions 1 to 6.
class tst_KeyAssignm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    // cleanup resets this before fx, so the page never outlives the fixture it was shown in.
    std::unique_ptr<FrmKeyAssignm> page;

    // This is a reference into the global record: values set before open() are what the page
    // shows, and reads after a pick see what the page stored.
    VbArray<Integer, 0, 5> &keys() { return gDocHead.Option.Keys; }
    void open()
    {
        page = std::make_unique<FrmKeyAssignm>();
        QVERIFY(showActive(page.get()));
    }
    // Function texts are numbered from 5300 by code, so name(7) reads text 5307 in the current
    // language.
    static QString name(int code) { return QString::fromStdString(GetLangText(5300 + code)); }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        // The whole record is reset first, then the keys are set, so row r shows name(r + 1).
        gDocHead = DocHeadRecord{};
        for (int k = 0; k < 6; ++k)
            gDocHead.Option.Keys[k] = static_cast<Integer>(k + 1);
        // showingStoresWhatIsShown sets this back to 0 to see key 15 withheld from row 0.
        gNvdData.Values[0] = 1;
    }
    void cleanup()
    {
        page.reset();
        fx.reset();
        // init never sets gGpsOption, so a test that turns it on would otherwise leave it on for
        // the next test.
        gGpsOption = 0;
        gNvdData.Values[0] = 0;
    }

    void rowsShowTheirKeys()
    {
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("Key Setting"));
        QCOMPARE(page->CommandClose->text(), QStringLiteral("&Close"));
        QVERIFY(page->CommandHelp->isHidden());
        QVERIFY(page->Combo1[4]->isHidden());
        QCOMPARE(page->Combo1[4]->count(), 16);
        for (int r = 0; r < 6; ++r)
            QCOMPARE(page->rowList(r)->currentText(), name(r + 1));
        // Each row writes only its own field.
        QVERIFY(pickText(page->rowList(2), name(7)));
        // Picking in row 2 stores 7 in keys()[2]; the loop below checks that no other field moved.
        QCOMPARE(keys()[2], Integer(7));
        QVERIFY(pickText(page->rowList(4), name(0)));
        QCOMPARE(keys()[4], Integer(0));
        for (int k : {0, 1, 3, 5})
            QCOMPARE(keys()[k], Integer(k + 1));
    }

    void withoutTheGpsOptionItsFunctionIsWithheld()
    {
        open();
        // With gGpsOption at 0, the GPS function (code 10) is left out, so there are 15 items
        // instead of 16.
        QCOMPARE(page->rowList(0)->count(), 15);
        QVERIFY(page->rowList(0)->findText(name(10)) < 0);
        // Code 10 is missing, so indices 0 to 9 are codes 0 to 9, index 10 is code 11, and index
        // 11 is code 12.
        pick(page->rowList(0), 11); // the twelfth visible item
        QCOMPARE(page->rowList(0)->currentText(), name(12));
        QCOMPARE(keys()[0], Integer(12));

        gGpsOption = -1;
        // open() replaces the page, so the new gGpsOption is read when the list is built; index 11
        // is then code 11.
        open();
        QCOMPARE(page->rowList(0)->count(), 16);
        pick(page->rowList(0), 11);
        QCOMPARE(keys()[0], Integer(11));
    }

    void showingStoresWhatIsShown()
    {
        gNvdData.Values[0] = 0;
        // Each stored value below cannot be shown on its row, and each is written back as 0 when
        // the page opens.
        keys()[0] = 15;
        keys()[2] = 15;
        keys()[1] = 255;
        keys()[3] = 255;
        keys()[4] = 20;
        keys()[5] = 10; // the GPS function, withheld
        open();
        QCOMPARE(keys()[0], Integer(0));  // key 15 is withheld for this model
        QCOMPARE(keys()[2], Integer(15)); // PF3 keeps it
        QCOMPARE(page->rowList(2)->currentText(), name(15));
        QCOMPARE(page->rowList(1)->currentText(), name(0));
        QCOMPARE(keys()[1], Integer(0));
        QCOMPARE(page->rowList(3)->currentText(), QStringLiteral("None"));
        QCOMPARE(keys()[3], Integer(0));
        // Row 4 held 20, past the last code, so it falls to the first item.
        QCOMPARE(page->rowList(4)->currentIndex(), 0);
        QCOMPARE(keys()[4], Integer(0));
        QCOMPARE(keys()[5], Integer(0));
    }

    void chineseNames()
    {
        InitLanguage(2);
        keys()[3] = 255;
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("键设定"));
        QCOMPARE(page->rowList(3)->currentText(), QStringLiteral("无"));
        QCOMPARE(page->rowList(0)->currentText(), name(1));
    }

    void closeButtonClosesThePage()
    {
        open();
        // This is a copy, not a reference, so it keeps the values from before the close.
        const VbArray<Integer, 0, 5> before = keys();
        QTest::mouseClick(page->CommandClose, Qt::LeftButton);
        // QTRY_VERIFY keeps polling, so a close that finishes through the event loop still passes.
        QTRY_VERIFY(!page->isVisible());
        QCOMPARE(keys(), before);
    }
};

QTEST_MAIN(tst_KeyAssignm)
#include "tst_keyassignm.moc"
