// Validate/LostFocus on focus changes, driven by real Tab keys and clicks.

#include "forms/CommitPage.h"
#include "forms/FocusCommit.h"
#include "forms/Filling.h"
#include "forms/SelectAllOnFocus.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A page with three boxes; a and the combo are watched.
struct Page : QWidget, CommitPage {
    // The three line edits and the combo are laid out as a, b, combo, c, which is the Tab order
    // the tests rely on.
    QLineEdit *a, *b, *c;
    QComboBox *combo;
    FocusCommit *commit;
    QStringList log;
    // When set to true, the watched validate handler is expected to cancel the leave, which keeps
    // the focus in a.
    bool refuse = false; // a's validate cancels while its text is "bad"

    Page()
    {
        auto *lay = new QVBoxLayout(this);
        a = new QLineEdit(this);
        b = new QLineEdit(this);
        combo = new QComboBox(this);
        combo->addItems({"x", "y", "z"});
        c = new QLineEdit(this);
        for (QWidget *w : {static_cast<QWidget *>(a), static_cast<QWidget *>(b),
                           static_cast<QWidget *>(combo), static_cast<QWidget *>(c)})
            lay->addWidget(w);
        commit = new FocusCommit(this);
        // watch takes a validate handler, which may set cancel to true to keep the focus, and a
        // lost-focus handler. The log records their order and the text they saw.
        commit->watch(
            a,
            [this](QWidget *, bool &cancel) {
                log << "validate a:" + a->text();
                cancel = a->text() == "bad";
            },
            [this](QWidget *) { log << "lost a:" + a->text(); });
        commit->watch(
            combo, [this](QWidget *, bool &) { log << "validate combo"; },
            [this](QWidget *) { log << "lost combo"; });
    }
    // Per the tests, this yields true when the focused control is unwatched, outside this page, or
    // passes validate, and false when validate cancels.
    bool commitPending() override { return validateControls(this); }
};

// Waits until the window is active so that setFocus and synthesized keys produce real focus
// changes; a failed QVERIFY only returns from this helper.
void showActive(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TstFocusCommit : public QObject {
    Q_OBJECT
private slots:
    void tabRunsValidateThenLostFocus();
    void cancelKeepsFocus();
    void clickLeavesToo();
    void cancelledClickDoesNotPressButton();
    void popupAndOtherWindowIgnored();
    void handlerMovingFocusStartsNoSecondRound();
    void validateControlsCommitsFocusedControl();
    void commitAllPages();
    void fillingGuardNests();
    void selectAllOnFocus();
};

// Tab out of a runs validate before lost focus, both seeing the typed "12", and the focus reaches
// b.
void TstFocusCommit::tabRunsValidateThenLostFocus()
{
    Page p;
    showActive(&p);
    p.a->setFocus();
    QTest::keyClicks(p.a, "12");
    QTest::keyClick(p.a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.b);
    QCOMPARE(p.log, QStringList({"validate a:12", "lost a:12"}));
    // Leaving an unwatched box runs nothing.
    QTest::keyClick(p.b, Qt::Key_Tab);
    QCOMPARE(p.log.size(), 2);
}

// A cancelling validate keeps the focus in a and skips its lost-focus handler; once the text is
// mended, the next Tab runs both.
void TstFocusCommit::cancelKeepsFocus()
{
    Page p;
    showActive(&p);
    p.a->setFocus();
    QTest::keyClicks(p.a, "bad");
    QTest::keyClick(p.a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.a);
    QCOMPARE(p.log, QStringList({"validate a:bad"}));
    // Mended value: the next Tab leaves.
    p.a->setText("good");
    QTest::keyClick(p.a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.b);
    QCOMPARE(p.log, QStringList({"validate a:bad", "validate a:good", "lost a:good"}));
}

// A mouse click into another box is a leave just as Tab is.
void TstFocusCommit::clickLeavesToo()
{
    Page p;
    showActive(&p);
    p.a->setFocus();
    QTest::keyClicks(p.a, "7");
    QTest::mouseClick(p.c, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), p.c);
    QCOMPARE(p.log, QStringList({"validate a:7", "lost a:7"}));
}

// When validate cancels, the click that would take the focus is swallowed: clicked is not emitted
// and the button is not left pressed down.
void TstFocusCommit::cancelledClickDoesNotPressButton()
{
    Page p;
    auto *ok = new QPushButton("OK", &p);
    p.layout()->addWidget(ok);
    int clicks = 0;
    connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    showActive(&p);
    p.a->setFocus();
    QTest::keyClicks(p.a, "bad");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(clicks, 0);
    QCOMPARE(QApplication::focusWidget(), p.a);
    QVERIFY(!ok->isDown());
    // Mended: the next click leaves and presses.
    p.a->setText("1");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(p.log.last(), QString("lost a:1"));
}

void TstFocusCommit::popupAndOtherWindowIgnored()
{
    Page p;
    showActive(&p);
    p.combo->setFocus();
    QCOMPARE(QApplication::focusWidget(), p.combo);
    // Showing the page gave a the first focus, so moving to the combo by code already runs a's
    // pair with empty text.
    QCOMPARE(p.log, QStringList({"validate a:", "lost a:"})); // a had the first focus
    p.log.clear();
    // The popup takes the focus while it is open; this must not count as the combo being left.
    p.combo->showPopup();
    QTRY_VERIFY(p.combo->view()->isVisible());
    QTest::keyClick(p.combo->view(), Qt::Key_Down);
    QTest::keyClick(p.combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!p.combo->view()->isVisible());
    QCOMPARE(p.combo->currentIndex(), 1);
    QVERIFY2(p.log.isEmpty(), qPrintable(p.log.join(',')));

    // Another window taking the focus (a dialog) is not a leave.
    QWidget other;
    auto *otherBox = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherBox->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), otherBox);
    other.close();
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QVERIFY2(p.log.isEmpty(), qPrintable(p.log.join(',')));

    // A real move within the page still counts.
    QTest::keyClick(p.combo, Qt::Key_Tab);
    QCOMPARE(p.log, QStringList({"validate combo", "lost combo"}));
}

void TstFocusCommit::handlerMovingFocusStartsNoSecondRound()
{
    Page p;
    int validateB = 0;
    // b gets only a validate handler; a is watched again, and the expected log holds only the new
    // handlers' entries, so these replace a's earlier ones.
    p.commit->watch(p.b, [&](QWidget *, bool &) { ++validateB; });
    // a's lost-focus handler sends the focus on to c (as Enter-moves-on does).
    p.commit->watch(
        p.a, [&](QWidget *, bool &) { p.log << "validate a"; },
        [&](QWidget *) {
            p.log << "lost a";
            p.c->setFocus();
        });
    showActive(&p);
    p.a->setFocus();
    // Tab moves toward b, but a's lost-focus handler sends the focus on to c. b is never treated
    // as left (its validate never runs), and busy is false once it is all over.
    QTest::keyClick(p.a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.c);
    QCOMPARE(p.log, QStringList({"validate a", "lost a"}));
    QCOMPARE(validateB, 0);
    QVERIFY(!p.commit->busy());
}

// validateControls runs validate, then lost focus, on the focused watched control without moving
// the focus; a cancel makes it return false and skips lost focus.
void TstFocusCommit::validateControlsCommitsFocusedControl()
{
    Page p;
    showActive(&p);
    // Focus in an unwatched box: nothing to do.
    p.b->setFocus();
    p.log.clear();
    QVERIFY(p.commitPending());
    QVERIFY(p.log.isEmpty());

    p.a->setFocus();
    QTest::keyClicks(p.a, "5");
    QVERIFY(p.commitPending());
    QCOMPARE(p.log, QStringList({"validate a:5", "lost a:5"}));
    QCOMPARE(QApplication::focusWidget(), p.a); // the focus stays

    p.log.clear();
    p.a->setText("bad");
    QVERIFY(!p.commitPending());
    QCOMPARE(p.log, QStringList({"validate a:bad"}));
    QCOMPARE(QApplication::focusWidget(), p.a);

    // Another page's focused control is not this page's business.
    Page other;
    p.a->setText("1");
    p.log.clear();
    QVERIFY(other.commitPending());
    QVERIFY(p.log.isEmpty());
}

// CommitAllPages commits the sub-windows that are pages, skipping the QLineEdit; p2 has no focused
// watched control, so its log stays empty. A cancel on p1 makes it return false, and a null area
// returns true.
void TstFocusCommit::commitAllPages()
{
    QMdiArea area;
    auto *p1 = new Page;
    auto *p2 = new Page;
    area.addSubWindow(p1);
    area.addSubWindow(p2);
    area.addSubWindow(new QLineEdit); // not a page: skipped
    area.resize(600, 600);
    showActive(&area);
    area.setActiveSubWindow(area.subWindowList().at(0));
    p1->a->setFocus();
    QTest::keyClicks(p1->a, "9");
    QVERIFY(CommitAllPages(&area));
    QCOMPARE(p1->log, QStringList({"validate a:9", "lost a:9"}));
    QVERIFY(p2->log.isEmpty());

    p1->a->setText("bad");
    QVERIFY(!CommitAllPages(&area));
    QVERIFY(CommitAllPages(nullptr));
}

// The guard sets the flag; it stays true until the outermost guard ends, even after an inner guard
// is destroyed.
void TstFocusCommit::fillingGuardNests()
{
    bool filling = false;
    {
        Filling outer(filling);
        QVERIFY(filling);
        {
            Filling inner(filling);
            QVERIFY(filling);
        }
        QVERIFY(filling); // still inside the outer fill
    }
    QVERIFY(!filling);
}

// Installing twice must behave like once. Focus by code or by Tab selects the whole text, so
// typing "4" replaces "146.52000".
void TstFocusCommit::selectAllOnFocus()
{
    Page p;
    SelectAllOnFocus(p.b);
    SelectAllOnFocus(p.b); // once is enough
    showActive(&p);
    p.b->setText("146.52000");
    // From code and by keyboard: whole text selected.
    p.b->setFocus();
    QCOMPARE(p.b->selectedText(), QString("146.52000"));
    QTest::keyClicks(p.b, "4");
    QCOMPARE(p.b->text(), QString("4"));
    p.a->setFocus();
    p.b->setText("12345");
    QTest::keyClick(p.a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.b);
    QCOMPARE(p.b->selectedText(), QString("12345"));
    // A click places the cursor instead.
    p.a->setFocus();
    // A click at x = 2 places the cursor at position 0 with no selection, rather than selecting
    // all.
    QTest::mouseClick(p.b, Qt::LeftButton, {}, QPoint(2, p.b->height() / 2));
    QCOMPARE(QApplication::focusWidget(), p.b);
    QVERIFY(!p.b->hasSelectedText());
    QCOMPARE(p.b->cursorPosition(), 0);
}

QTEST_MAIN(TstFocusCommit)
#include "tst_focuscommit.moc"
