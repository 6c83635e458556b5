// The 5-tone page, its special-call dialog and the user tone set dialog,
// driven through their controls by real key and mouse events.

#include "pages/signalling/Frm5Tone.h"
#include "pages/signalling/Frm5ToneDefTS.h"
#include "pages/signalling/FrmSpecial.h"

#include "core/lang/LangText.h"
#include "core/model/Globals.h"
#include "forms/CellEditor.h"
#include "forms/FlexGrid.h"
#include "tests/shell/ShellFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

// Looks up a language-table option by number and returns it as a QString, so expected texts follow
// the language set for the test instead of being written out.
QString option(int key) { return QString::fromStdString(GetLangOption(key)); }

// Builds an in-use call-code record whose CodeLen is counted from the text, so "1E234" gives 5.
// Standard, period and name default to 0, 7 and empty.
ToneCodeRec code(const char *text, Byte standard = 0, Byte period = 7, const char *name = "")
{
    ToneCodeRec e;
    e.InUse = 1;
    e.Code = text;
    e.CodeLen = static_cast<Byte>(std::string(text).size());
    e.Standard = standard;
    e.Period = period;
    e.Name = name;
    return e;
}

// A 5-tone record as a file or a radio gives it.
void fillSample(FiveToneSet &f)
{
    // Starts from a default-constructed set, so no value from an earlier test or fill survives in
    // fields not set below.
    f = FiveToneSet{};
    f.OwnId = "67890";
    f.OwnIdLen = 5;
    f.Standard = 9;      // EEA, whose own period is 40 ms
    f.Period = 5;        // 50 ms stored
    f.DecodeResponse = 1;
    f.Setting4 = 20;
    f.Setting5 = 2;
    f.Setting6 = 3;
    f.Setting7 = 20;
    f.FirstDelay = 9;
    f.PauseTime = 4;
    f.PauseCode = 0;
    f.DecodeTime = 6;
    f.SideTone = 1;
    // Every call-list entry gets period 7 and an empty name, so the entries left unfilled (5
    // onwards) carry no code.
    for (auto &e : f.List) {
        e.Period = 7;
        e.Name = "";
    }
    // Grid row r shows List[r], so these entries fill rows 1 to 4. List[2] ends in the own ID
    // 67890, which makes it one of the own-ID codes the ID test rewrites.
    f.List[1] = code("1E234", 6, 10, "FIRST");
    f.List[2] = code("1234AA67890");
    f.List[3] = code("E1E2345E4142");
    f.List[4] = code("E6E7890");
    f.PttId[1] = code("12345A67890", 2, 4);
    f.PttId[2] = code("9E9", 13, 10);
    f.Info[1].Function = 3;
    f.Info[1].Response = 2;
    f.Info[1].Code = "123";
    f.Info[1].CodeLen = 3;
    f.Info[1].Name = "REVIVE";
}

} // namespace

// Each test gets a fresh shell fixture and the sample document, opens the page as an ordinary
// window and drives it by key and mouse events. Dialogs the page opens modally are handled in
// onModal callbacks set up before the click that opens them.
class TestFrm5Tone : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    // Created by open() and deleted in cleanup(). It stays null in tests that never call open(),
    // where the delete does nothing.
    Frm5Tone *page_ = nullptr;
    // The page reads and writes this global document directly, so the tests check their results
    // there.
    FiveToneSet &doc() { return gDocHead.Signal.FiveTone; }
    FlexGrid *grid() const { return page_->MSHFlexGrid1; }

    // Waits until the page is the active window, so setFocus and the hasFocus checks in the tests
    // act on a window that holds the keyboard focus.
    void open()
    {
        page_ = new Frm5Tone();
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_));
    }
    // The viewport offset is taken off the cell rectangle to give a point for events sent to the
    // viewport. Rows and columns here count from 1.
    QPoint cellPoint(int row, int col) const
    {
        return grid()->cellRect(row, col).center() - grid()->viewport()->pos();
    }
    // The model index counts from 0 while cells count from 1, hence row - 1 and col - 1. Scrolling
    // first keeps a row such as 100 inside the viewport before the click.
    void clickCell(int row, int col)
    {
        grid()->scrollTo(grid()->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellPoint(row, col));
    }
    // Sends a press and release before the double-click event, the order a real double click
    // produces, so the page also sees the first single click.
    void doubleClick(int row, int col)
    {
        grid()->scrollTo(grid()->model()->index(row - 1, col - 1));
        QWidget *vp = grid()->viewport();
        const QPoint p = cellPoint(row, col);
        QTest::mousePress(vp, Qt::LeftButton, {}, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
    }
    // Select-all and Backspace empty the box first, so the typed text replaces the old value
    // instead of being inserted into it. Each key still reaches the box as typed input.
    static void retype(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Chooses item index of a list with the keyboard.
    static void choose(QComboBox *list, int index)
    {
        // Home goes to the first item, then one Down per step. The comparison fails the test if
        // the keys land anywhere else, for example on a shorter list.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), index);
    }

private slots:
    // Resets everything the page reads: a new fixture, the sample in the global document, an empty
    // extra set and special-call mode 0, so no test depends on another.
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        fillSample(doc());
        gFiveToneExtra = FiveToneSet{};
        gSpecialCallMode = 0;
    }
    // Deletes the page before resetting the fixture and clears the pointer, so the next test
    // starts without a page.
    void cleanup()
    {
        delete page_;
        page_ = nullptr;
        fx.reset();
    }

    // Checks that each stored value reaches its control. Stored periods show times ten: Period 5
    // shows 50, and List[1]'s period 10 shows 100.
    void showsTheDocument()
    {
        open();
        QCOMPARE(page_->windowTitle(), option(60052));
        QCOMPARE(page_->Text2->text(), QStringLiteral("67890"));
        QCOMPARE(page_->Combo1[1]->currentText(), QStringLiteral("EEA"));
        QCOMPARE(page_->Combo1[3]->currentText(), QStringLiteral("50")); // the stored period, not EEA's
        QCOMPARE(page_->Combo1[2]->currentIndex(), 1);
        QCOMPARE(page_->Combo1[4]->currentText(), QStringLiteral("200"));
        QCOMPARE(page_->Combo1[5]->currentText(), QStringLiteral("12"));
        QCOMPARE(page_->Combo1[7]->currentText(), QStringLiteral("20"));
        QCOMPARE(page_->Combo1[8]->currentText(), QStringLiteral("90"));
        QCOMPARE(page_->Combo1[10]->currentIndex(), 0);
        // Combo1[9] stays disabled while Combo1[10] is at index 0; settingsRules enables it by
        // choosing another item.
        QVERIFY(!page_->Combo1[9]->isEnabled());
        QVERIFY(page_->Check1->isChecked());
        QVERIFY(page_->Text1->toPlainText().startsWith(QStringLiteral("EEA\n")));

        // The first column numbers rows from 0, so row 1 reads "0" and row 100 reads "99".
        QCOMPARE(grid()->TextMatrix(1, 0), QStringLiteral("0"));
        QCOMPARE(grid()->TextMatrix(100, 0), QStringLiteral("99"));
        QCOMPARE(grid()->TextMatrix(1, 2), QStringLiteral("1E234"));
        // Standard 6 shows as CCIR1, the value settingsRules stores for that same choice.
        QCOMPARE(grid()->TextMatrix(1, 3), QStringLiteral("CCIR1"));
        QCOMPARE(grid()->TextMatrix(1, 4), QStringLiteral("100"));
        QCOMPARE(grid()->TextMatrix(1, 5), QStringLiteral("FIRST"));
        // List[2] ends in the own ID, so the mark column reads ANI and the code column shows only
        // "1234AA", the part before the ID.
        QCOMPARE(grid()->TextMatrix(2, 1), QStringLiteral("ANI"));
        QCOMPARE(grid()->TextMatrix(2, 2), QStringLiteral("1234AA"));
        QCOMPARE(grid()->TextMatrix(3, 1), option(60073));
        QCOMPARE(grid()->TextMatrix(3, 2), QStringLiteral("12345        ") + option(60084) + QStringLiteral("AB"));
        QCOMPARE(grid()->TextMatrix(4, 1), QStringLiteral("PTTID"));
        // PTT-ID code 1, with standard 2 and period 4, shows as ZVEI3 and 40 in its own controls,
        // not in the grid.
        QCOMPARE(page_->Text4[0]->text(), QStringLiteral("12345A67890"));
        QCOMPARE(page_->Combo4[0]->currentText(), QStringLiteral("ZVEI3"));
        QCOMPARE(page_->Combo5[0]->currentText(), QStringLiteral("40"));
        QCOMPARE(page_->Text4[1]->text(), QStringLiteral("9E9"));
        // Info[1].Function 3 selects item 3 of the function list.
        QCOMPARE(page_->Combo7[0]->currentIndex(), 3);
        QCOMPARE(page_->Text5->text(), QStringLiteral("123"));
        QCOMPARE(page_->Text7->text(), QStringLiteral("REVIVE"));
        // The frame title is the language text followed by the number of the info code shown, 1 at
        // opening.
        QCOMPARE(page_->Frame3->title(), QString::fromStdString(GetLangText(3005)) + QStringLiteral("1"));
    }

    void openingAndCancelLeaveTheDocument()
    {
        // A copy taken before opening. FiveToneSet's == then proves that Cancel wrote nothing
        // back.
        const FiveToneSet before = doc();
        open();
        clickCell(5, 2); // an editor opened and left without a choice
        QTest::mouseClick(page_->CommandCANCEL, Qt::LeftButton);
        QVERIFY(!page_->isVisible());
        QVERIFY(doc() == before);
    }

    void settingsRules()
    {
        open();
        choose(page_->Combo1[1], 6); // CCIR1: its period
        // Choosing a standard replaces the period with that standard's own, 100 for CCIR1, and
        // rewrites the first line of Text1 with its name.
        QCOMPARE(page_->Combo1[3]->currentText(), QStringLiteral("100"));
        QVERIFY(page_->Text1->toPlainText().startsWith(QStringLiteral("CCIR1\n")));
        // A later direct choice of period overrides the one the standard brought; index 2 is
        // stored as Period 5.
        choose(page_->Combo1[3], 2);
        choose(page_->Combo1[10], 3); // D
        // Moving the pause code off index 0 enables the pause-time list.
        QVERIFY(page_->Combo1[9]->isEnabled());
        choose(page_->Combo1[9], 5);
        choose(page_->Combo4[1], 9); // EEA for the end code
        // The end code's period follows its standard in the same way: EEA gives 40, stored as 4.
        QCOMPARE(page_->Combo5[1]->currentText(), QStringLiteral("40"));
        page_->Check1->setFocus();
        // Space unchecks the side-tone box, stored as SideTone 0.
        QTest::keyClick(page_->Check1, Qt::Key_Space);
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        QVERIFY(!page_->isVisible());
        QCOMPARE(doc().Standard, 6);
        QCOMPARE(doc().Period, 5);
        // D is stored as pause code 13, and pause-time index 5 as 5.
        QCOMPARE(doc().PauseCode, 13);
        QCOMPARE(doc().PauseTime, 5);
        QCOMPARE(doc().SideTone, 0);
        QCOMPARE(doc().PttId[2].Standard, 9);
        QCOMPARE(doc().PttId[2].Period, 4);
    }

    void callListEditing()
    {
        open();
        // Row 6 has no code, so a click on its code column opens the plain text editor.
        clickCell(6, 2);
        QVERIFY(page_->Text3->isVisible());
        // Text3 drops "g" and upper-cases "a". The second 1 shows as typed but is stored as E, so
        // the record holds "1E2A" with length 4, and the grid shows the stored form.
        QTest::keyClicks(page_->Text3, QStringLiteral("11g2a"));
        QCOMPARE(page_->Text3->text(), QStringLiteral("112A"));
        QTest::keyClick(page_->Text3, Qt::Key_Return);
        QCOMPARE(doc().List[6].Code.trimmedBytes(), std::string("1E2A"));
        QCOMPARE(doc().List[6].CodeLen, 4);
        QCOMPARE(doc().List[6].InUse, 1);
        QCOMPARE(grid()->TextMatrix(6, 2), QStringLiteral("1E2A"));
        // The standard editor opens on the same row; choosing sets the period.
        QVERIFY(page_->Combo2->isVisible());
        // Moving through the standard list sets the period at once, before Return. Six steps reach
        // CCIR1, whose period 100 is stored as 10; Return then stores standard 6.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(page_->Combo2, Qt::Key_Down);
        QCOMPARE(grid()->TextMatrix(6, 4), QStringLiteral("100"));
        QCOMPARE(doc().List[6].Period, 10);
        QTest::keyClick(page_->Combo2, Qt::Key_Return);
        QCOMPARE(doc().List[6].Standard, 6);
        QVERIFY(page_->Combo3->isVisible());
        // Return on Combo3 ends the row and moves the edit to the code column of row 7.
        QTest::keyClick(page_->Combo3, Qt::Key_Return);
        QVERIFY(page_->Text3->isVisible());
        QCOMPARE(page_->openEditor()->row(), 7);

        // Name: "~" and "\" refused, trailing blanks dropped.
        clickCell(6, 5);
        QTest::keyClicks(page_->Text6, QStringLiteral("A~B\\C  "));
        QTest::keyClick(page_->Text6, Qt::Key_Return);
        QCOMPARE(doc().List[6].Name.trimmed(), std::string("ABC"));
        QCOMPARE(grid()->TextMatrix(6, 5), QStringLiteral("ABC"));

        // A row without code opens no standard editor.
        clickCell(8, 3);
        QVERIFY(!page_->Combo2->isVisible());
    }

    void specialRowReset()
    {
        open();
        clickCell(2, 2); // the code of a special row is not edited in place
        QVERIFY(!page_->Text3->isVisible());
        // answers sets the reply the fixture gives to the next message box, here Cancel to the
        // reset question.
        fx->messages.answers = {MsgResult::Cancel};
        doubleClick(2, 2);
        QCOMPARE(fx->messages.texts().last(), QStringLiteral("Reset Special Call of this channel,OK or Not?"));
        // Cancel keeps the record: 11 is the length of "1234AA67890".
        QCOMPARE(doc().List[2].CodeLen, 11);
        fx->messages.answers = {MsgResult::Ok};
        doubleClick(2, 2);
        // After Ok the entry is cleared and marked unused, its mark column is emptied, and the row
        // is open for plain entry in Text3.
        QCOMPARE(doc().List[2].CodeLen, 0);
        QCOMPARE(doc().List[2].InUse, 0);
        QVERIFY(grid()->TextMatrix(2, 1).isEmpty());
        QVERIFY(page_->Text3->isVisible());
    }

    void ownIdChange()
    {
        open();
        // A three-digit ID is refused when the box is left: message 900C appears, the focus stays
        // in Text2 and the stored ID is unchanged.
        retype(page_->Text2, QStringLiteral("123"));
        QTest::keyClick(page_->Text2, Qt::Key_Tab);
        QCOMPARE(fx->messages.texts().last(), QString::fromStdString(GetLangMsg("900C")));
        QVERIFY(page_->Text2->hasFocus());
        QCOMPARE(doc().OwnId.trimmedBytes(), std::string("67890"));

        retype(page_->Text2, QStringLiteral("11111"));
        // Five digits are taken on Tab. 11111 is stored as "1E1E1", because each digit equal to
        // the one before it is written as E.
        QTest::keyClick(page_->Text2, Qt::Key_Tab);
        QCOMPARE(doc().OwnId.trimmedBytes(), std::string("11111"));
        // Own-ID codes carry the new ID in stored form; the function tone stays.
        QCOMPARE(doc().List[2].Code.trimmedBytes(), std::string("1234AA1E1E1"));
        QCOMPARE(grid()->TextMatrix(2, 1), QStringLiteral("ANI"));
        QCOMPARE(grid()->TextMatrix(2, 2), QStringLiteral("1234AA"));
        // The ID part of List[4] and of the PTT-ID code in Text4[0] is rewritten the same way.
        // List[1], which has no ID, is left as it was.
        QCOMPARE(doc().List[4].Code.trimmedBytes(), std::string("E61E1E1"));
        QCOMPARE(page_->Text4[0]->text(), QStringLiteral("12345A1E1E1"));
        QCOMPARE(doc().List[1].Code.trimmedBytes(), std::string("1E234"));
    }

    void infoCodes()
    {
        const FiveToneSet before = doc();
        open();
        // Combo6 picks which info code the frame edits. Index 1 is info code 2, and the title
        // number follows it.
        choose(page_->Combo6, 1); // info code 2
        QCOMPARE(page_->Frame3->title(), QString::fromStdString(GetLangText(3005)) + QStringLiteral("2"));
        choose(page_->Combo7[0], 2); // stun: response 0, fixed
        QVERIFY(!page_->Combo7[1]->isEnabled());
        QCOMPARE(page_->Combo7[1]->currentIndex(), 0);
        choose(page_->Combo7[0], 1); // kill: two responses
        // A kill offers two responses and enables the list again.
        QCOMPARE(page_->Combo7[1]->count(), 2);
        QVERIFY(page_->Combo7[1]->isEnabled());
        page_->Text5->setFocus();
        QTest::keyClicks(page_->Text5, QStringLiteral("123"));
        QTest::keyClicks(page_->Text7, QStringLiteral("KILL"));

        // The kill code shares the revive code: refused, nothing stored.
        fx->messages.clear();
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        // The page stays open and the whole document still equals the copy, so a refused OK stores
        // none of the other edits either.
        QVERIFY(page_->isVisible());
        QCOMPARE(fx->messages.texts(), QStringList{option(60301)});
        QVERIFY(doc() == before);

        // A different code is accepted. The response list was left at its first item, which is
        // stored as Response 0.
        retype(page_->Text5, QStringLiteral("456"));
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        QVERIFY(!page_->isVisible());
        QCOMPARE(doc().Info[2].Function, 1);
        QCOMPARE(doc().Info[2].Response, 0);
        QCOMPARE(doc().Info[2].Code.trimmedBytes(), std::string("456"));
        QCOMPARE(doc().Info[2].Name.trimmed(), std::string("KILL"));
    }

    void infoCodesNeedARevive()
    {
        // Once Info[1]'s function is 0, no info code is a revive.
        doc().Info[1].Function = 0;
        open();
        // Making info code 1 a kill with no revive anywhere is refused on OK with message 60300,
        // and the page stays open.
        choose(page_->Combo7[0], 1);
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        QVERIFY(page_->isVisible());
        QCOMPARE(fx->messages.texts().last(), option(60300));
        QCOMPARE(doc().Info[1].Function, 0);
    }

    void specialCallToTheCallList()
    {
        open();
        clickCell(8, 1); // row 8 current; the mark column has no editor
        // Set before the click, because Command1 opens the dialog modally and the click returns
        // only once it closes. The scope guard rejects the dialog if a check returns early, so the
        // modal loop cannot hang.
        onModal([](QWidget *w) {
            auto *d = qobject_cast<FrmSpecial *>(w);
            QVERIFY(d);
            auto close = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            QVERIFY(waitForActiveWindow(d));
            // The dialog's row number is the grid's label for row 8, "7".
            QCOMPARE(d->Combo1[0]->currentText(), QStringLiteral("7"));
            QVERIFY(d->Frame2->isHidden() && d->Frame4->isHidden());
            d->Combo1[1]->setFocus();
            QTest::keyClick(d->Combo1[1], Qt::Key_Down);
            QTest::keyClick(d->Combo1[1], Qt::Key_Down); // ANI
            // Both detail frames start hidden; choosing ANI shows Frame4.
            QVERIFY(!d->Frame4->isHidden());
            d->Text1[1]->setFocus();
            QTest::keyClick(d->Text1[1], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->Text1[1], QStringLiteral("11111"));
            d->Combo3->setFocus();
            QTest::keyClick(d->Combo3, Qt::Key_Down);
            // Two steps down in Combo3 reach B, which is afterwards remembered as LastFunctionTone
            // 11.
            QTest::keyClick(d->Combo3, Qt::Key_Down); // B
            QTest::mouseClick(d->CommandOK, Qt::LeftButton);
        });
        QTest::mouseClick(page_->Command1, Qt::LeftButton);
        // While the page is open the call holds the word SelfID in place of the own ID, giving
        // length 12. The grid shows the ID typed in the dialog followed by B.
        QCOMPARE(doc().List[8].Code.trimmedBytes(), std::string("1E1E1BSelfID"));
        QCOMPARE(doc().List[8].CodeLen, 12);
        QCOMPARE(doc().List[8].InUse, 1);
        QCOMPARE(grid()->TextMatrix(8, 1), QStringLiteral("ANI"));
        QCOMPARE(grid()->TextMatrix(8, 2), QStringLiteral("11111B"));
        QCOMPARE(gFiveToneExtra.LastFunctionTone, 11);

        // Stored with the own ID: the word never reaches the radio.
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        // On OK the word is replaced by the own ID 67890, so the length falls from 12 to 11.
        QCOMPARE(doc().List[8].Code.trimmedBytes(), std::string("1E1E1B67890"));
        QCOMPARE(doc().List[8].CodeLen, 11);
    }

    void specialCallsToThePttIdCodes()
    {
        open();
        // The remembered function tone, 12 here, preselects C in the next dialog.
        gFiveToneExtra.LastFunctionTone = 12;
        onModal([](QWidget *w) {
            auto *d = qobject_cast<FrmSpecial *>(w);
            QVERIFY(d);
            auto close = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            QVERIFY(waitForActiveWindow(d));
            // Opened for a PTT-ID code, the dialog shows another label and hides the row-number
            // list.
            QCOMPARE(d->Label1[0]->text(), option(60302));
            QVERIFY(d->Combo1[0]->isHidden());
            QCOMPARE(d->Combo3->currentText(), QStringLiteral("C")); // remembered
            d->Combo1[1]->setFocus();
            // End picks the last item of the call-type list.
            QTest::keyClick(d->Combo1[1], Qt::Key_End); // PTT-ID mark
            QTest::mouseClick(d->CommandOK, Qt::LeftButton);
        });
        QTest::mouseClick(page_->Command2, Qt::LeftButton);
        QCOMPARE(page_->Text4[0]->text(), QStringLiteral("E6E7890"));

        // A text call longer than a PTT-ID code holds is refused.
        bool refused = false;
        onModal([&](QWidget *w) {
            auto *d = qobject_cast<FrmSpecial *>(w);
            QVERIFY(d);
            auto close = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            QVERIFY(waitForActiveWindow(d));
            d->Combo1[1]->setFocus();
            QTest::keyClick(d->Combo1[1], Qt::Key_Down); // text call
            d->Text2->setFocus();
            QTest::keyClicks(d->Text2, QStringLiteral("hello1234"));
            // Text2 upper-cases letters as they are typed.
            QCOMPARE(d->Text2->text(), QStringLiteral("HELLO1234"));
            // Nine characters are one too many: OK is refused with message 60319 and the dialog
            // stays open. One Backspace then leaves eight, and the second OK is accepted.
            QTest::mouseClick(d->CommandOK, Qt::LeftButton);
            refused = d->isVisible() && fx->messages.texts().last() == option(60319);
            QTest::keyClick(d->Text2, Qt::Key_End);
            QTest::keyClick(d->Text2, Qt::Key_Backspace);
            QTest::mouseClick(d->CommandOK, Qt::LeftButton);
        });
        QTest::mouseClick(page_->Command3, Qt::LeftButton);
        QVERIFY(refused);
        // The accepted call fills 24 characters and ends in 16 hex digits, two for each of the
        // eight characters kept.
        QCOMPARE(page_->Text4[1]->text().size(), 24);
        QVERIFY(page_->Text4[1]->text().endsWith(QStringLiteral("48454C4C4F313233")));
        // OK on the page stores both PTT-ID codes, with the text call filling all 24 characters of
        // PttId[2].
        QTest::mouseClick(page_->CommandOK, Qt::LeftButton);
        QCOMPARE(doc().PttId[1].Code.trimmedBytes(), std::string("E6E7890"));
        QCOMPARE(doc().PttId[2].CodeLen, 24);
    }

    void userToneSet()
    {
        // The tone set lives in gFiveToneExtra, so the document must stay equal to this copy.
        const FiveToneSet before = doc();
        open();
        onModal([](QWidget *w) {
            auto *d = qobject_cast<Frm5ToneDefTS *>(w);
            QVERIFY(d);
            auto close = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            QVERIFY(waitForActiveWindow(d));
            // A zero value shows as ".0".
            QCOMPARE(d->Text1[0]->text(), QStringLiteral(".0"));
            d->Text1[0]->setFocus();
            QTest::keyClick(d->Text1[0], Qt::Key_A, Qt::ControlModifier);
            // The box keeps only digits and the point, so "2-5,0" becomes "250".
            QTest::keyClicks(d->Text1[0], QStringLiteral("2-5,0"));
            QCOMPARE(d->Text1[0]->text(), QStringLiteral("250"));
            QTest::keyClick(d->Text1[0], Qt::Key_Tab);
            // Leaving the box raises 250 to 288.5, which is stored in tenths as 2885.
            QCOMPARE(d->Text1[0]->text(), QStringLiteral("288.5"));
            d->Text1[10]->setFocus();
            QTest::keyClick(d->Text1[10], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->Text1[10], QStringLiteral("1000.5"));
            QTest::keyClick(d->Text1[10], Qt::Key_Return); // to the next box
            QVERIFY(d->Text1[11]->hasFocus());
            QTest::keyClick(d->Text1[11], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->Text1[11], QStringLiteral("4000"));
            // OK stores each box in tenths: 1000.5 becomes 10005, and 4000 comes back as 31060.
            QTest::mouseClick(d->CommandOK, Qt::LeftButton);
        });
        QTest::mouseClick(page_->CommandToneSet, Qt::LeftButton);
        QCOMPARE(gFiveToneExtra.UserToneSet[0], 2885);
        QCOMPARE(gFiveToneExtra.UserToneSet[10], 10005);
        QCOMPARE(gFiveToneExtra.UserToneSet[11], 31060);
        QCOMPARE(gFiveToneExtra.UserToneSet[1], 2885); // passed through: raised to the limit
        // Box 2 never had the focus, so its 0 stays.
        QCOMPARE(gFiveToneExtra.UserToneSet[2], 0);
        QVERIFY(doc() == before);

        // Cancel keeps the values; the next opening shows them.
        onModal([](QWidget *w) {
            auto *d = qobject_cast<Frm5ToneDefTS *>(w);
            QVERIFY(d);
            auto close = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            QVERIFY(waitForActiveWindow(d));
            // Reopening shows the stored 10005 as "1000.5".
            QCOMPARE(d->Text1[10]->text(), QStringLiteral("1000.5"));
            retype(d->Text1[10], QStringLiteral("500"));
            QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
        });
        QTest::mouseClick(page_->CommandToneSet, Qt::LeftButton);
        // Cancel drops the edit to 500, so entry 10 keeps 10005.
        QCOMPARE(gFiveToneExtra.UserToneSet[10], 10005);
    }

    void screenshotInBothLanguages()
    {
        QImage sheet;
        // Each language gets a page built after InitLanguage, because open() creates a new page.
        for (int language : {1, 2}) {
            InitLanguage(language);
            open();
            clickCell(2, 3);
            QPixmap shot = page_->grab();
            QVERIFY(!shot.isNull());
            if (sheet.isNull()) {
                // The sheet is sized from the first shot, two shots high, and is white wherever
                // nothing is drawn.
                sheet = QImage(shot.width(), shot.height() * 2, QImage::Format_RGB32);
                sheet.fill(Qt::white);
            }
            // Language 1 goes at the top and language 2 one shot height below it.
            QPainter(&sheet).drawPixmap(0, shot.height() * (language - 1), shot);
            // Every label fits its text and ends before its control.
            for (int i = 1; i <= 11; ++i) {
                QLabel *l = page_->Label1[i];
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
                QVERIFY(l->x() >= 0);
                QVERIFY(l->geometry().right() < page_->Combo1[i]->x());
            }
            // Deleted inside the loop, so the next language gets a new page and cleanup finds
            // page_ null.
            delete page_;
            page_ = nullptr;
        }
        // KEL7_BIN_DIR comes from the build. The image goes into a screenshots folder beside that
        // directory, which is created if it is missing.
        const QString dir = QStringLiteral(KEL7_BIN_DIR "/../screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(sheet.save(dir + QStringLiteral("/fivetone.png")));
    }
};

QTEST_MAIN(TestFrm5Tone)
#include "tst_frm5tone.moc"
