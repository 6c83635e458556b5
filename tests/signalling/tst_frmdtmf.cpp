// The DTMF page through real keys and clicks: what it shows, the key
// filters, the ID rewrites, the kill/stun refusal and what OK stores.

#include "../shell/ShellFixture.h"

#include <cstring>

#include "core/document/Defaults.h"
#include "core/document/DocFile.h"
#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/QtText.h"
#include "pages/signalling/FrmDTMF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace DtmfRules;

// Each test builds a fresh shell fixture and DTMF page, edits the global document record directly
// before opening the page, drives the page only through focus, keys and mouse clicks, and then
// checks what the page shows and what the record holds afterwards.
class tst_FrmDTMF : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fx;
    // Replaced on each open(), so a test can open the page a second time and see the record as the
    // first visit left it.
    std::unique_ptr<FrmDTMF> page;

    // A reference into the global document, so writes made here before open() are what the page
    // loads.
    DtmfSettings &rec() { return gDocHead.Signal.Dtmf; }

    void open()
    {
        // Assigning the new page destroys any page an earlier open() created.
        page = std::make_unique<FrmDTMF>();
        page->show();
        QApplication::setActiveWindow(page.get());
        // Key clicks only reach the page once its window is active, so every test waits for this
        // before typing.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }
    void typeInto(QLineEdit *box, const QString &text)
    {
        // Focus is awaited because keyClicks goes through the widget's own key handling, which is
        // where the page filters characters.
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Clearing by selection and Delete keeps the old text out of the result while still
        // passing through the page's key filter.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Works for code records with or without a Used field; the requires expression drops that
    // assignment at compile time for records that lack it.
    template <typename Code>
    static void setCode(Code &c, const char *code)
    {
        c.Code = code;
        // Len follows the C string length, so "123E456" gives 7 and "" gives 0, which also leaves
        // Used at 0.
        c.Len = static_cast<Integer>(std::strlen(code));
        if constexpr (requires { c.Used; })
            c.Used = c.Len > 0;
    }
    // Chooses an item of a list with the keyboard, as an operator does.
    void choose(QComboBox *list, const QString &text)
    {
        const int target = list->findText(text);
        QVERIFY(target >= 0);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // Each step must move the index, so the check after the key stops the loop when the list
        // refuses to move instead of spinning forever.
        while (list->currentIndex() != target) {
            const int before = list->currentIndex();
            QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(list->currentIndex() != before);
        }
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        // Resets the DTMF record to its new-document values, which showsNewDocument then expects
        // on screen, such as ID "000" and separator "*".
        InitDTMFData();
    }
    void cleanup()
    {
        // The page goes first so it is destroyed while the fixture it was opened under still
        // exists.
        page.reset();
        fx.reset();
    }

    void showsNewDocument()
    {
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("DTMF"));
        QCOMPARE(page->Combo1[ListAni]->currentIndex(), 0);
        QCOMPARE(page->Combo1[ListSendTime]->currentText(), QStringLiteral("100ms"));
        // The PTT ID mode list keeps index 3 even though it is hidden, and okStoresEverything
        // expects OK to store that 3 unchanged.
        QCOMPARE(page->Combo1[ListPttIdMode]->currentIndex(), 3);
        QVERIFY(page->Combo1[ListPttIdMode]->isHidden());
        QCOMPARE(page->Text3->text(), QStringLiteral("000"));
        QCOMPARE(page->Combo1[ListSeparator]->currentText(), QStringLiteral("*"));
        QCOMPARE(page->Combo1[ListGroupCode]->currentText(), QStringLiteral("A"));
        QCOMPARE(page->Combo1[ListFirstDigitDelay]->currentText(), QStringLiteral("200"));
        QCOMPARE(page->Combo1[ListPreSendDelay]->currentText(), QStringLiteral("200"));
        QCOMPARE(page->Combo1[ListPostSendDelay]->currentText(), QStringLiteral("200"));
        QCOMPARE(page->Combo1[ListPauseTime]->currentText(), QStringLiteral("50"));
        QVERIFY(!page->Check1->isChecked());
        for (QLineEdit *box : page->Text2)
            QVERIFY(box->text().isEmpty());
        // The kill and stun boxes take their captions from language options, not from fixed text.
        QCOMPARE(page->Label1[kKillBox]->text(), QString::fromStdString(GetLangOption(60093)));
        QCOMPARE(page->Label1[kStunBox]->text(), QString::fromStdString(GetLangOption(60069)));
    }

    void newDocumentResetTimeShownAndStoredByOk()
    {
        // A reset time of 0 matches none of the list's items, so the page has to pick one to show.
        QCOMPARE(rec().ResetTime, Integer(0)); // no item of its list
        // Makes the saved copy equal to the document, so IsDocModified reports only changes made
        // after this point.
        CopyDocToFile();
        const DocHeadRecord before = gDocHead;
        open();
        QCOMPARE(page->Combo1[ListResetTime]->currentText(), QStringLiteral("10"));
        QTest::mouseClick(page->CommandCancel, Qt::LeftButton);
        // Cancel must not write the value the page chose for display back into the document.
        QVERIFY(gDocHead == before);
        QVERIFY(!IsDocModified());
        open();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(page->result(), int(QDialog::Accepted));
        QCOMPARE(rec().ResetTime, Integer(10));
        // Apart from the reset time going from 0 to the shown 10, OK must leave every other byte
        // of the header unchanged.
        DocHeadRecord expected = before;
        expected.Signal.Dtmf.ResetTime = 10;
        QVERIFY(gDocHead == expected); // nothing else
    }

    void valuesWithoutAnItemShownAndStoredByOk()
    {
        // Pre-send 0 and post-send 300 match no list item. Both show as the first item "10" and
        // are stored as 1 on OK, so a value with no item ends up at the list's first item.
        rec().PreSendDelay = 0;
        rec().PostSendDelay = 300;
        rec().PauseTime = 20;
        // Group code 255 shows as item 0 and OK keeps 255, whereas pause time 20 shows as item 0
        // and is stored as 0.
        rec().GroupCode = 255;
        const DtmfSettings before = rec();
        open();
        QCOMPARE(page->Combo1[ListPreSendDelay]->currentText(), QStringLiteral("10"));
        QCOMPARE(page->Combo1[ListPostSendDelay]->currentText(), QStringLiteral("10"));
        QCOMPARE(page->Combo1[ListPauseTime]->currentIndex(), 0);
        QCOMPARE(page->Combo1[ListGroupCode]->currentIndex(), 0);
        // Escape closes the page like Cancel and must leave even the unmatched values untouched.
        QTest::keyClick(page.get(), Qt::Key_Escape);
        QVERIFY(rec() == before);
        open();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(rec().PreSendDelay, Integer(1));
        QCOMPARE(rec().PostSendDelay, Integer(1));
        QCOMPARE(rec().PauseTime, Integer(0));
        QCOMPARE(rec().GroupCode, Integer(255));
    }

    void cancelLeavesTheRecord()
    {
        rec().ResetTime = 12;
        rec().GroupCode = 255;
        // Digit E in a stored code shows as "*", so "12E" appears as "12*".
        setCode(rec().Codes[2], "12E");
        const DtmfSettings before = rec();
        open();
        QCOMPARE(page->Combo1[ListGroupCode]->currentIndex(), 0);
        QCOMPARE(page->Text2[2]->text(), QStringLiteral("12*"));
        typeInto(page->Text2[0], QStringLiteral("999"));
        QTest::mouseClick(page->CommandCancel, Qt::LeftButton);
        QCOMPARE(page->result(), int(QDialog::Rejected));
        QVERIFY(rec() == before);
        // OK without a change stores the same bytes.
        open();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(page->result(), int(QDialog::Accepted));
        QVERIFY(rec() == before);
    }

    void codeBoxKeys()
    {
        open();
        QLineEdit *box = page->Text2[0];
        // Lower-case a is raised to A, while e, E, space and x are refused, so only "1A*#"
        // remains.
        typeInto(box, QStringLiteral("1a*#eE x"));
        QCOMPARE(box->text(), QStringLiteral("1A*#"));
        // Ctrl+V is refused, so text cannot bypass the key filter by pasting.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("1A*#"));
        // Seventeen digits are cut to kCodeLength.
        typeInto(box, QStringLiteral("12345678901234567"));
        QCOMPARE(box->text().size(), kCodeLength);
        // The ID box takes digits only, up to three, so "1a2*34" keeps "123".
        typeInto(page->Text3, QStringLiteral("1a2*34"));
        QCOMPARE(page->Text3->text(), QStringLiteral("123"));
        // Enter moves on and does not press OK.
        QTest::keyClick(page->Text3, Qt::Key_Return);
        QVERIFY(page->isVisible());
        QVERIFY(!page->Text3->hasFocus());
    }

    void separatorRebuildsIdCodes()
    {
        rec().Id = "456";
        // With ID "456", a code that ends in the separator digit E followed by that ID counts as
        // an ID code. "123E789" does not count, and neither do the kill and eot codes shown below.
        setCode(rec().Codes[0], "123E456");
        setCode(rec().Codes[1], "E456");
        setCode(rec().Codes[2], "123E789");
        setCode(rec().Eot, "E456");
        setCode(rec().Kill, "E456");
        open();
        // Choosing "#" rewrites only codes ending in the old separator plus the ID: "123E456"
        // becomes "123#456", while "123E789" and the kill code keep "*".
        choose(page->Combo1[ListSeparator], QStringLiteral("#"));
        QCOMPARE(page->Text2[0]->text(), QStringLiteral("123#456"));
        QCOMPARE(page->Text2[1]->text(), QStringLiteral("#456"));
        QCOMPARE(page->Text2[2]->text(), QStringLiteral("123*789"));
        QCOMPARE(page->Text2[kEotBox]->text(), QStringLiteral("#456"));
        QCOMPARE(page->Text2[kKillBox]->text(), QStringLiteral("*456"));
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        // "#" is stored as separator 15, and the rewritten codes store it as digit F.
        QCOMPARE(rec().Separator, 15);
        QCOMPARE(rec().Codes[0].Code.trimmedBytes(), std::string("123F456"));
        QCOMPARE(rec().Eot.Code.trimmedBytes(), std::string("F456"));
    }

    void idEditRewritesCodes()
    {
        setCode(rec().Codes[0], "123E456");
        setCode(rec().Codes[1], "E999");
        setCode(rec().Codes[2], "123F456");
        open();
        // A one-digit ID is padded to three digits when focus leaves the box: "7" becomes "007".
        typeInto(page->Text3, QStringLiteral("7"));
        QTest::keyClick(page->Text3, Qt::Key_Tab);
        QCOMPARE(page->Text3->text(), QStringLiteral("007"));
        // Every code using the current separator E gets its tail after it replaced by the new ID,
        // even "E999", which never held the old ID "000". "123F456" uses the other separator and
        // stays as it was.
        QCOMPARE(page->Text2[0]->text(), QStringLiteral("123*007"));
        QCOMPARE(page->Text2[1]->text(), QStringLiteral("*007"));
        QCOMPARE(page->Text2[2]->text(), QStringLiteral("123#456"));
    }

    void killEqualsStunIsRefused()
    {
        open();
        typeInto(page->Text2[kKillBox], QStringLiteral("123"));
        typeInto(page->Text2[kStunBox], QStringLiteral("123"));
        // Taken after typing, which shows that nothing typed reaches the record until OK succeeds.
        const DtmfSettings before = rec();
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        // Equal non-empty kill and stun codes raise exactly one message, text 3001. The page stays
        // open with focus on the kill box.
        QCOMPARE(fx->messages.texts(), QStringList{QString::fromStdString(GetLangText(3001))});
        QVERIFY(page->isVisible());
        QTRY_VERIFY(page->Text2[kKillBox]->hasFocus());
        QVERIFY(rec() == before);
        // Empty kill and stun codes are never refused.
        typeInto(page->Text2[kKillBox], QString());
        typeInto(page->Text2[kStunBox], QString());
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(page->result(), int(QDialog::Accepted));
    }

    void okStoresEverything()
    {
        open();
        typeInto(page->Text3, QStringLiteral("123"));
        typeInto(page->Text2[kKillBox], QStringLiteral("123"));
        typeInto(page->Text2[kStunBox], QStringLiteral("124"));
        // "*" and "#" typed into codes are stored as digits E and F, as Codes[4] and Bot below
        // show. Codes[4] also gets Len 3 and Used 1.
        typeInto(page->Text2[4], QStringLiteral("12*"));
        typeInto(page->Text2[kBotBox], QStringLiteral("#1"));
        choose(page->Combo1[ListAni], page->Combo1[ListAni]->itemText(1));
        choose(page->Combo1[ListResetTime], QStringLiteral("25"));
        choose(page->Combo1[ListPauseTime], page->Combo1[ListPauseTime]->itemText(0));
        choose(page->Combo1[ListGroupCode], page->Combo1[ListGroupCode]->itemText(0));
        choose(page->Combo1[ListPreSendDelay], QStringLiteral("10"));
        page->Check1->setFocus();
        QTest::keyClick(page->Check1, Qt::Key_Space);
        QTest::mouseClick(page->CommandOK, Qt::LeftButton);
        QCOMPARE(page->result(), int(QDialog::Accepted));
        const DtmfSettings &d = rec();
        QCOMPARE(d.Id.trimmedBytes(), std::string("123"));
        // The stored kill and stun codes are each one above the typed ones, "123" to "124" and
        // "124" to "125", and the test requires exactly these bytes.
        QCOMPARE(d.Kill.Code.trimmedBytes(), std::string("124"));
        QCOMPARE(d.Stun.Code.trimmedBytes(), std::string("125"));
        QCOMPARE(d.Codes[4].Code.trimmedBytes(), std::string("12E"));
        QCOMPARE(d.Codes[4].Len, Integer(3));
        QCOMPARE(d.Codes[4].Used, Integer(1));
        QCOMPARE(d.Bot.Code.trimmedBytes(), std::string("F1"));
        QCOMPARE(d.Ani, Integer(1));
        QCOMPARE(d.ResetTime, Integer(25));
        // The first items of the pause and group code lists store 0 and 255.
        QCOMPARE(d.PauseTime, Integer(0));
        QCOMPARE(d.GroupCode, Integer(255));
        // The list text "10" is stored as 1.
        QCOMPARE(d.PreSendDelay, Integer(1));
        QCOMPARE(d.SideTone, Integer(1));
        QCOMPARE(d.PttIdMode, Integer(3));
    }

    void chineseCaptions()
    {
        // Language 2 makes captions come from that language's texts, such as "关" for the first ANI
        // item.
        InitLanguage(2);
        open();
        QCOMPARE(page->Frame1->title(), QString::fromStdString(GetLangText(1602)));
        QVERIFY(!page->Frame1->title().isEmpty());
        QCOMPARE(page->Combo1[ListAni]->itemText(0), QStringLiteral("关"));
        QCOMPARE(page->CommandOK->text(), qs(StrOK(2)));
    }
};

QTEST_MAIN(tst_FrmDTMF)
#include "tst_frmdtmf.moc"
