// Opening pages as MDI children: one copy per page, cascade only on open.

#include "forms/ShowChildForm.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace {
class FrmSample : public QLabel {
    Q_OBJECT
public:
    FrmSample() { setText("sample"); }
};
} // namespace

class TstShowChildForm : public QObject {
    Q_OBJECT
private slots:
    void openTwiceGivesOneCopyWithoutCascade();
    void closedPageOpensAnew();
    void minimizedPageIsRestored();
    void pageClassOverload();
    void fixedSizePageIsNotClipped();
};

void TstShowChildForm::openTwiceGivesOneCopyWithoutCascade()
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    int built = 0;
    auto make = [&] {
        ++built;
        return new QLabel("page");
    };
    QMdiSubWindow *a = ShowChildForm(&area, "frmA", make);
    QVERIFY(a && a->isVisible());
    QMdiSubWindow *b = ShowChildForm(&area, "frmB", make);
    QCOMPARE(built, 2);
    QCOMPARE(area.activeSubWindow(), b);
    QCOMPARE(a->widget()->objectName(), QString("frmA"));

    // Opening a new page cascades; opening an open one does not.
    a->move(300, 200);
    b->move(10, 20);
    QMdiSubWindow *again = ShowChildForm(&area, "frmA", make);
    QCOMPARE(again, a);
    QCOMPARE(built, 2);
    QCOMPARE(area.subWindowList().size(), 2);
    QCOMPARE(area.activeSubWindow(), a);
    QCOMPARE(a->pos(), QPoint(300, 200));
    QCOMPARE(b->pos(), QPoint(10, 20));

    ShowChildForm(&area, "frmC", make);
    QVERIFY(a->pos() != QPoint(300, 200) || b->pos() != QPoint(10, 20));
}

void TstShowChildForm::closedPageOpensAnew()
{
    QMdiArea area;
    area.show();
    int built = 0;
    auto make = [&] {
        ++built;
        return new QLabel("page");
    };
    QMdiSubWindow *a = ShowChildForm(&area, "frmA", make);
    QPointer<QMdiSubWindow> gone = a;
    // Closed and reopened in one handler (as a language change does), before
    // the closed window is deleted.
    a->close();
    QMdiSubWindow *reopened = ShowChildForm(&area, "frmA", make);
    QCOMPARE(built, 2);
    QVERIFY(reopened != a);
    QVERIFY(reopened->isVisible());
    QTRY_VERIFY(gone.isNull()); // the closed one is deleted
    QCOMPARE(area.subWindowList().size(), 1);
}

void TstShowChildForm::minimizedPageIsRestored()
{
    QMdiArea area;
    area.show();
    QMdiSubWindow *a = ShowChildForm(&area, "frmA", [] { return new QLabel("a"); });
    ShowChildForm(&area, "frmB", [] { return new QLabel("b"); });
    a->showMinimized();
    QCOMPARE(ShowChildForm(&area, "frmA", [] { return new QLabel("again"); }), a);
    QVERIFY(!a->isMinimized());
    QCOMPARE(area.activeSubWindow(), a);
}

void TstShowChildForm::pageClassOverload()
{
    QMdiArea area;
    area.show();
    QMdiSubWindow *s1 = ShowChildForm<FrmSample>(&area);
    QMdiSubWindow *s2 = ShowChildForm<FrmSample>(&area);
    QCOMPARE(s1, s2);
    QVERIFY(qobject_cast<FrmSample *>(s1->widget()));
    QVERIFY(FindChildForm(&area, s1->widget()->objectName()) == s1);
}

QTEST_MAIN(TstShowChildForm)
#include "tst_showchildform.moc"

// Cascading fits windows to the area; a page of fixed size must still show
// whole (the area scrolls instead).
void TstShowChildForm::fixedSizePageIsNotClipped()
{
    QMdiArea area;
    area.resize(500, 400);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    auto make = [] {
        auto *page = new QWidget;
        page->setFixedSize(860, 740);
        return page;
    };
    QMdiSubWindow *a = ShowChildForm(&area, "frmA", make);
    QMdiSubWindow *b = ShowChildForm(&area, "frmB", make);
    for (QMdiSubWindow *sub : {a, b}) {
        QVERIFY(sub->contentsRect().width() >= 860);
        QVERIFY(sub->contentsRect().height() >= 740);
        QCOMPARE(sub->widget()->size(), QSize(860, 740));
    }
}
