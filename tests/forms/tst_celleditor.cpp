// Floating cell editors: placed over their cell, committed to the cell they
// were opened on, never hidden without committing.

#include "forms/CellEditor.h"
#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"
#include "forms/KeyFilter.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

struct Page : QDialog {
    FlexGrid *grid = new FlexGrid(this);
    QLineEdit *other = new QLineEdit(this);
    QLineEdit *text = new QLineEdit;
    QComboBox *list = new QComboBox;
    CellEditor textEditor{grid, text};
    CellEditor listEditor{grid, list};
    QStringList stored;

    Page()
    {
        auto *lay = new QVBoxLayout(this);
        lay->addWidget(grid);
        lay->addWidget(other);
        grid->setRows(65);
        grid->setCols(12);
        for (int c = 1; c < 12; ++c)
            grid->setColWidth(c, c >= 7 && c <= 9 ? 0 : 70);
        list->addItems({"Low", "Middle", "High"});
        for (CellEditor *e : {&textEditor, &listEditor})
            connect(e, &CellEditor::committed, this, [this](int r, int c, const QString &t) {
                stored << QString("%1,%2=%3").arg(r).arg(c).arg(t);
            });
        resize(900, 300);
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
        grid->setFocus();
    }
    QPoint centre(int r, int c) const
    {
        return grid->cellRect(r, c).center() - grid->viewport()->pos();
    }
    QRect cellInViewport(int r, int c) const
    {
        return grid->cellRect(r, c).translated(-grid->viewport()->pos());
    }
};

} // namespace

class TstCellEditor : public QObject {
    Q_OBJECT
private slots:
    void opensOverCellWithItsText();
    void commitsToOpeningCellAfterCursorMoved();
    void enterMovesCursorThenCommits();
    void listEditorPopupIsNotALeave();
    void hiddenFromCodeCommits();
    void commitWithoutHiding();
    void refusesHeadersAndHiddenColumns();
    void customStore();
    void followsItsCellWhenScrolled();
    void pageDeletedWhileOpen();
    void editableListTakesTypedText();
    void editorLeftWithoutAChoiceStoresNothing();
};

void TstCellEditor::opensOverCellWithItsText()
{
    Page p;
    p.grid->setTextMatrix(2, 3, "Repeater");
    p.grid->setCurrent(2, 3);
    QVERIFY(p.textEditor.open());
    QVERIFY(p.text->isVisible());
    QCOMPARE(QApplication::focusWidget(), p.text);
    QCOMPARE(p.text->text(), QString("Repeater"));
    QCOMPARE(p.text->selectedText(), QString("Repeater"));
    QCOMPARE(p.text->geometry(), p.cellInViewport(2, 3));
    QCOMPARE(p.textEditor.row(), 2);
    QCOMPARE(p.textEditor.col(), 3);
    // Typing replaces the selected text.
    QTest::keyClicks(p.text, "Base");
    QCOMPARE(p.text->text(), QString("Base"));
}

void TstCellEditor::commitsToOpeningCellAfterCursorMoved()
{
    Page p;
    QTest::mouseClick(p.grid->viewport(), Qt::LeftButton, {}, p.centre(2, 3));
    QVERIFY(p.textEditor.open());
    QTest::keyClicks(p.text, "abc");
    // The cursor moves by code first, then the operator clicks another cell.
    p.grid->setCurrent(5, 1);
    QTest::mouseClick(p.grid->viewport(), Qt::LeftButton, {}, p.centre(6, 4));
    QVERIFY(!p.text->isVisible());
    QVERIFY(!p.textEditor.isOpen());
    QCOMPARE(p.grid->TextMatrix(2, 3), QString("abc"));
    QCOMPARE(p.grid->TextMatrix(5, 1), QString());
    QCOMPARE(p.grid->TextMatrix(6, 4), QString());
    QCOMPARE(p.grid->Row(), 6);
    QCOMPARE(p.stored, QStringList({"2,3=abc"}));

    // Leaving for another control of the page commits as well.
    QVERIFY(p.textEditor.open(7, 2));
    QTest::keyClicks(p.text, "146.5");
    QTest::mouseClick(p.other, Qt::LeftButton);
    QCOMPARE(p.grid->TextMatrix(7, 2), QString("146.5"));
    QCOMPARE(p.stored.size(), 2);
}

void TstCellEditor::enterMovesCursorThenCommits()
{
    // The usual page pattern: Enter moves the grid's cursor to the next
    // cell, then gives the grid the focus; the value lands on the old cell.
    Page p;
    KeyFilter::install(p.text, KeyRules::numeric, {.onEnter = [&] {
                                                        p.grid->setCol(p.grid->Col() + 1);
                                                        p.grid->setFocus();
                                                    }});
    p.grid->setCurrent(4, 1);
    QVERIFY(p.textEditor.open());
    QTest::keyClicks(p.text, "4x46.1");
    QTest::keyClick(p.text, Qt::Key_Return);
    QCOMPARE(p.grid->Col(), 2);
    QCOMPARE(QApplication::focusWidget(), p.grid);
    QCOMPARE(p.grid->TextMatrix(4, 1), QString("446.1"));
    QCOMPARE(p.grid->TextMatrix(4, 2), QString());

    // Opening on the next cell while still open commits the first one there.
    QVERIFY(p.textEditor.open(4, 2));
    QTest::keyClicks(p.text, "1");
    QVERIFY(p.textEditor.open(4, 3));
    QCOMPARE(p.grid->TextMatrix(4, 2), QString("1"));
    QCOMPARE(p.text->text(), QString());
}

void TstCellEditor::listEditorPopupIsNotALeave()
{
    Page p;
    p.grid->setTextMatrix(3, 6, "Middle");
    QVERIFY(p.listEditor.open(3, 6));
    QCOMPARE(p.list->currentIndex(), 1);
    QCOMPARE(p.list->x(), p.cellInViewport(3, 6).x());
    QCOMPARE(p.list->width(), 70);
    p.list->showPopup();
    QTRY_VERIFY(p.list->view()->isVisible());
    QVERIFY(p.listEditor.isOpen());
    QTest::keyClick(p.list->view(), Qt::Key_Down);
    QTest::keyClick(p.list->view(), Qt::Key_Return);
    QTRY_VERIFY(!p.list->view()->isVisible());
    QVERIFY(p.listEditor.isOpen()); // still open after choosing
    QCOMPARE(p.list->currentText(), QString("High"));
    QVERIFY(p.stored.isEmpty());
    p.grid->setFocus();
    QCOMPARE(p.grid->TextMatrix(3, 6), QString("High"));
    QCOMPARE(p.stored, QStringList({"3,6=High"}));

    // A cell text that is not in the list selects nothing.
    p.grid->setTextMatrix(4, 6, "???");
    QVERIFY(p.listEditor.open(4, 6));
    QCOMPARE(p.list->currentIndex(), -1);
}

void TstCellEditor::hiddenFromCodeCommits()
{
    Page p;
    QVERIFY(p.textEditor.open(9, 3));
    QTest::keyClicks(p.text, "kept");
    p.text->hide();
    QVERIFY(!p.textEditor.isOpen());
    QCOMPARE(p.grid->TextMatrix(9, 3), QString("kept"));
    QCOMPARE(p.stored.size(), 1);
    // Hiding the page is not a commit of its own (the page commits on close).
    QVERIFY(p.textEditor.open(9, 4));
    p.hide();
    QVERIFY(p.textEditor.isOpen());
}

void TstCellEditor::commitWithoutHiding()
{
    Page p;
    QVERIFY(p.listEditor.open(2, 6));
    QTest::keyClick(p.list, Qt::Key_Down); // the first item, chosen by key
    QVERIFY(p.listEditor.commit(false));
    QCOMPARE(p.grid->TextMatrix(2, 6), QString("Low"));
    QVERIFY(p.listEditor.isOpen());
    QVERIFY(p.list->isVisible());
    QVERIFY(p.listEditor.commit()); // closing stores the choice again
    QVERIFY(!p.listEditor.commit()); // closed: nothing more to commit
    QCOMPARE(p.stored, QStringList({"2,6=Low", "2,6=Low"}));
}

void TstCellEditor::refusesHeadersAndHiddenColumns()
{
    Page p;
    for (auto [r, c] : {std::pair{0, 3}, {3, 0}, {3, 7}, {65, 1}, {1, 12}})
        QVERIFY2(!p.textEditor.open(r, c), qPrintable(QString("%1,%2").arg(r).arg(c)));
    QVERIFY(!p.text->isVisible());
}

void TstCellEditor::customStore()
{
    Page p;
    QList<std::tuple<int, int, QString>> calls;
    p.textEditor.setStore([&](int r, int c, const QString &t) {
        calls.append({r, c, t});
        p.grid->setTextMatrix(r, c, t.isEmpty() ? QString() : t + "000");
    });
    QVERIFY(p.textEditor.open(1, 1));
    QTest::keyClicks(p.text, "146.52");
    QTest::keyClick(p.text, Qt::Key_Tab);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(std::get<2>(calls[0]), QString("146.52"));
    QCOMPARE(p.grid->TextMatrix(1, 1), QString("146.52000"));
}

void TstCellEditor::followsItsCellWhenScrolled()
{
    Page p;
    QVERIFY(p.textEditor.open(3, 2));
    p.grid->verticalScrollBar()->setValue(2);
    QCOMPARE(p.text->geometry(), p.cellInViewport(3, 2));
    QCOMPARE(p.textEditor.row(), 3);
}

void TstCellEditor::pageDeletedWhileOpen()
{
    // The page commits in its close handling; a page deleted outright takes
    // its open editor with it without touching the dead grid.
    auto *page = new QWidget;
    auto *lay = new QVBoxLayout(page);
    auto *grid = new FlexGrid(page);
    lay->addWidget(grid);
    grid->setRows(5);
    grid->setCols(4);
    auto *editor = new CellEditor(grid, new QLineEdit);
    int stores = 0;
    editor->setStore([&](int, int, const QString &) { ++stores; });
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page));
    QVERIFY(editor->open(2, 2));
    QTest::keyClicks(editor->lineEdit(), "x");
    delete page;
    QCOMPARE(stores, 0);
}

void TstCellEditor::editableListTakesTypedText()
{
    Page p;
    auto *tone = NewEditableCombo();
    tone->addItems({"None", "67.0", "D023N"});
    CellEditor toneEditor(p.grid, tone);
    connect(&toneEditor, &CellEditor::committed, &p, [&p](int r, int c, const QString &t) {
        p.stored << QString("%1,%2=%3").arg(r).arg(c).arg(t);
    });
    p.grid->setTextMatrix(2, 4, "D023N");
    QVERIFY(toneEditor.open(2, 4));
    QCOMPARE(tone->currentIndex(), 2);
    tone->lineEdit()->selectAll();
    QTest::keyClicks(tone, "88.5");
    QCOMPARE(tone->currentText(), QString("88.5"));
    // Into the line edit and back is no leave; the grid is.
    tone->lineEdit()->setFocus();
    tone->setFocus();
    QVERIFY(toneEditor.isOpen());
    p.grid->setFocus();
    QCOMPARE(p.grid->TextMatrix(2, 4), QString("88.5"));
    QCOMPARE(tone->count(), 3);
    // A cell text that is no item is taken as typed text.
    p.grid->setTextMatrix(3, 4, "100.0");
    QVERIFY(toneEditor.open(3, 4));
    QCOMPARE(tone->currentText(), QString("100.0"));
}

void TstCellEditor::editorLeftWithoutAChoiceStoresNothing()
{
    Page p;
    auto *tone = NewEditableCombo();
    tone->addItems({"None", "67.0", "D023N"});
    CellEditor toneEditor(p.grid, tone);
    connect(&toneEditor, &CellEditor::committed, &p, [&p](int r, int c, const QString &t) {
        p.stored << QString("%1,%2=%3").arg(r).arg(c).arg(t);
    });
    // Cell texts from outside the page: in the list, not in it, empty.
    p.grid->setTextMatrix(2, 6, "Middle");
    p.grid->setTextMatrix(3, 6, "462.56250");
    p.grid->setTextMatrix(5, 4, "254.1");
    for (int row : {2, 3, 4}) {
        QVERIFY(p.listEditor.open(row, 6));
        p.grid->setFocus(); // left
        QVERIFY(!p.listEditor.isOpen());
    }
    // The popup opened and closed with Escape is no choice either.
    QVERIFY(p.listEditor.open(3, 6));
    p.list->showPopup();
    QTRY_VERIFY(p.list->view()->isVisible());
    QTest::keyClick(p.list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!p.list->view()->isVisible());
    QVERIFY(p.listEditor.commit());
    QVERIFY(toneEditor.open(5, 4));
    QVERIFY(toneEditor.commit());
    // A text box too: its text as the cell holds it is no entry.
    p.grid->setTextMatrix(6, 2, "999.99999");
    QVERIFY(p.textEditor.open(6, 2));
    QTest::keyClick(p.text, Qt::Key_End);
    p.grid->setFocus();
    QVERIFY(p.stored.isEmpty());
    QCOMPARE(p.grid->TextMatrix(6, 2), QString("999.99999"));
    QCOMPARE(p.grid->TextMatrix(2, 6), QString("Middle"));
    QCOMPARE(p.grid->TextMatrix(3, 6), QString("462.56250"));
    QCOMPARE(p.grid->TextMatrix(4, 6), QString());
    QCOMPARE(p.grid->TextMatrix(5, 4), QString("254.1"));

    // A choice by key, typed text and a value the page sets are stored.
    QVERIFY(p.listEditor.open(3, 6));
    QTest::keyClick(p.list, Qt::Key_Down);
    p.grid->setFocus();
    QVERIFY(toneEditor.open(5, 4));
    tone->lineEdit()->selectAll();
    QTest::keyClicks(tone, "OFF");
    p.grid->setFocus();
    QVERIFY(p.listEditor.open(4, 6));
    p.listEditor.setText("High");
    QVERIFY(p.listEditor.commit());
    QCOMPARE(p.stored, QStringList({"3,6=Low", "5,4=OFF", "4,6=High"}));
}

QTEST_MAIN(TstCellEditor)
#include "tst_celleditor.moc"
