// The embedded message page through real key events: the two lines' key
// filter, limit and stored form.

#include "pages/settings/FrmEmbMsg.h"

#include "SettingsPageKit.h"
#include "core/document/DocFile.h"
#include "core/model/Globals.h"
#include "tests/shell/ShellFixture.h"

#include <QInputMethodEvent>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Drives FrmEmbMsg against gDocHead.Option.EmbMsg, whose two lines are 32-byte fields. init copies
// the header into gFileDocHead so a test can tell whether the page changed it.
class tst_EmbMsg : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> fx;
    std::unique_ptr<FrmEmbMsg> page;

    EmbMsgRec &msg() { return gDocHead.Option.EmbMsg; }
    void open()
    {
        page = std::make_unique<FrmEmbMsg>();
        QVERIFY(showActive(page.get()));
    }

private slots:
    void init()
    {
        fx = std::make_unique<ShellFixture>();
        // A single NUL padded with spaces is an empty line.
        msg().Line1.setBytes(std::string_view("\0", 1), ' ');
        msg().Line2.setBytes(std::string_view("\0", 1), ' ');
        gFileDocHead = gDocHead;
    }
    void cleanup()
    {
        page.reset();
        fx.reset();
    }

    void newDocumentShowsEmptyLinesAndStaysUnmodified()
    {
        open();
        QCOMPARE(page->windowTitle(), QStringLiteral("Embedded Message"));
        QCOMPARE(page->CommandClose->text(), QStringLiteral("&Close"));
        QCOMPARE(page->Text1[0]->text(), QString());
        page->Text1[0]->setFocus();
        // Return moves focus from line to line and then to Close without changing the header.
        QTest::keyClick(page->Text1[0], Qt::Key_Return);
        QVERIFY(page->Text1[1]->hasFocus());
        QTest::keyClick(page->Text1[1], Qt::Key_Return);
        QVERIFY(page->CommandClose->hasFocus());
        QVERIFY(gDocHead == gFileDocHead);
    }

    void typedLinesAreStoredWithOneNul()
    {
        open();
        page->Text1[0]->setFocus();
        QTest::keyClicks(page->Text1[0], QStringLiteral("HELLO"));
        QTest::keyClick(page->Text1[0], Qt::Key_Return);
        // Stored as the text, one NUL, then spaces up to 32 bytes.
        QCOMPARE(msg().Line1.bytes(), std::string_view("HELLO\0                          ", 32));
        QVERIFY(IsDocModified());

        // 32 characters: no NUL; a 33rd cannot be typed.
        const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        // The 33rd character, "6", is refused.
        QTest::keyClicks(page->Text1[1], full + QStringLiteral("6"));
        QCOMPARE(page->Text1[1]->text(), full);
        // commitPending stores the focused line; a full line fills all 32 bytes with no NUL.
        QVERIFY(page->commitPending());
        QCOMPARE(QString::fromLatin1(msg().Line2.bytes().data(), 32), full);
        page.reset();
        open();
        QCOMPARE(page->Text1[1]->text(), full);
    }

    void keyFilter()
    {
        open();
        page->Text1[0]->setFocus();
        QTest::keyClick(page->Text1[0], Qt::Key_A);
        // A key event carrying a character outside Latin-1 adds nothing, and neither does the same
        // kind of text committed through an input method below.
        QTest::sendKeyEvent(QTest::Click, page->Text1[0], Qt::Key_unknown, QStringLiteral("中"), Qt::NoModifier);
        QTest::keyClicks(page->Text1[0], QStringLiteral("b"));
        QCOMPARE(page->Text1[0]->text(), QStringLiteral("ab"));
        QInputMethodEvent ime;
        ime.setCommitString(QStringLiteral("中文"));
        QApplication::sendEvent(page->Text1[0], &ime);
        QCOMPARE(page->Text1[0]->text(), QStringLiteral("ab"));
        page->Text1[0]->selectAll();
        // Pasting the copied "ab" at the end leaves the text as it was, and Ctrl+X removes nothing
        // either.
        QTest::keyClick(page->Text1[0], Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(page->Text1[0], Qt::Key_End);
        QTest::keyClick(page->Text1[0], Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page->Text1[0]->text(), QStringLiteral("ab"));
        QTest::keyClick(page->Text1[0], Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(page->Text1[0]->text(), QStringLiteral("ab"));
    }

    void lineWithoutNulShowsWholeAndStaysUnchanged()
    {
        // KEEP padded with spaces has no NUL, so all 32 bytes are shown.
        msg().Line2.setBytes("KEEP", ' ');
        const EmbMsgRec before = msg();
        open();
        QCOMPARE(page->Text1[1]->text().size(), 32);
        page->Text1[1]->setFocus();
        // Tab and Close without typing must leave every byte, padding included, as it was.
        QTest::keyClick(page->Text1[1], Qt::Key_Tab);
        QTest::mouseClick(page->CommandClose, Qt::LeftButton);
        QVERIFY(msg() == before);
    }
};

QTEST_MAIN(tst_EmbMsg)
#include "tst_embmsg.moc"
