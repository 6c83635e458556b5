// The grid's old indices, current cell, sizes and events, through real
// mouse and key events.

#include "forms/FlexGrid.h"
#include "forms/Twips.h"

#include <QDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A channel-like grid: 65 rows, 12 columns, 7 to 9 hidden.
struct Page : QDialog {
    // Created as a member initializer, so the grid exists before the constructor body adds it to
    // the layout; the dialog owns it as its parent.
    FlexGrid *grid = new FlexGrid(this);
    // FlexGrid indices count the headers, so row 0 and column 0 are the header row and header
    // column. Columns 7 to 9 get width 0, which the tests later read back as hidden Qt columns 6
    // to 8. The header row is 33 px high and the header column 50 px wide.
    Page(int rows = 65)
    {
        auto *lay = new QVBoxLayout(this);
        lay->addWidget(grid);
        grid->setRows(rows);
        grid->setCols(12);
        grid->setColWidth(0, 50);
        grid->setRowHeight(0, 33);
        for (int c = 1; c < 12; ++c)
            grid->setColWidth(c, c >= 7 && c <= 9 ? 0 : 60);
        for (int c = 0; c < 12; ++c)
            grid->setTextMatrix(0, c, QString("H%1").arg(c));
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        // The window is shown and awaited until active so that the real key and mouse events sent
        // by the tests reach the grid; on failure QVERIFY returns from the constructor early,
        // before setFocus.
        resize(900, 400);
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
        grid->setFocus();
    }
    // cellRect is in grid coordinates, and mouse events go to the viewport, so the viewport's
    // offset is subtracted; cellRectangles checks the same relation against visualRect.
    QPoint centre(int r, int c) const
    {
        return grid->cellRect(r, c).center() - grid->viewport()->pos();
    }
};

// Counts any visible child of the viewport as an open editor; findChildren searches recursively by
// default, so nested editor parts are found too.
bool openEditor(FlexGrid *g)
{
    const auto children = g->viewport()->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (w->isVisible())
            return true;
    return false;
}

} // namespace

class TstFlexGrid : public QObject {
    Q_OBJECT
private slots:
    void indicesIncludeHeaders();
    void currentCellAndEnterCell();
    void clickAndDoubleClickDoNotEdit();
    void hiddenColumnsSkippedByCursorKeys();
    void enterReportedNotPassedOn();
    void cellRectangles();
    void rowCountChangeKeepsHeaders();
    void twipsFollowLogicalDpi();
};

// FlexGrid cell (r, c) is table item (r - 1, c - 1); header texts live in header items. For
// example, TextMatrix(0, 3) is horizontalHeaderItem(2) and TextMatrix(64, 0) is
// verticalHeaderItem(63).
void TstFlexGrid::indicesIncludeHeaders()
{
    Page p;
    FlexGrid *g = p.grid;
    QCOMPARE(g->Rows(), 65);
    QCOMPARE(g->Cols(), 12);
    // 65 Rows include the header row, so the model has 64 rows; likewise 12 Cols give 11 columns.
    QCOMPARE(g->rowCount(), 64);
    QCOMPARE(g->TextMatrix(0, 0), QString("H0"));
    QCOMPARE(g->TextMatrix(0, 3), QString("H3"));
    QCOMPARE(g->horizontalHeaderItem(2)->text(), QString("H3"));
    QCOMPARE(g->TextMatrix(64, 0), QString("64"));
    QCOMPARE(g->verticalHeaderItem(63)->text(), QString("64"));

    g->setTextMatrix(5, 3, "Name");
    QCOMPARE(g->item(4, 2)->text(), QString("Name"));
    QCOMPARE(g->TextMatrix(5, 3), QString("Name"));
    QCOMPARE(g->TextMatrix(5, 4), QString()); // never written
    // Out of range: read empty, write nothing.
    g->setTextMatrix(65, 1, "x");
    // Row 65 is one past the last row, column 12 one past the last column, and -1 is negative;
    // none of these writes may grow the table, which the counts below confirm.
    g->setTextMatrix(1, 12, "x");
    g->setTextMatrix(-1, 1, "x");
    QCOMPARE(g->TextMatrix(65, 1), QString());
    QCOMPARE(g->rowCount(), 64);
    QCOMPARE(g->columnCount(), 11);

    // The text array: element r * Cols + c.
    QCOMPARE(g->TextArray(5 * 12 + 3), QString("Name"));
    QCOMPARE(g->TextArray(3), QString("H3"));
    // 2 * 12 + 1 = 25 is cell (2, 1).
    g->setTextArray(2 * 12 + 1, "446.00000");
    QCOMPARE(g->TextMatrix(2, 1), QString("446.00000"));
    QCOMPARE(g->TextArray(-1), QString());
    // The last element is 64 * 12 + 11 = 779, so 780 is out of range and reads empty.
    QCOMPARE(g->TextArray(65 * 12), QString());

    // A header cell's colour can be set and read; a cell never coloured reads as an invalid
    // QColor.
    g->setCellForeColor(0, 1, QColor(0, 0, 155));
    QCOMPARE(g->CellForeColor(0, 1), QColor(0, 0, 155));
    QCOMPARE(g->CellForeColor(2, 2), QColor());
}

// The current cell starts at (1, 1), the first non-header cell. EnterCell fires only when Row or
// Col actually changes, so setting the same row twice counts once.
void TstFlexGrid::currentCellAndEnterCell()
{
    Page p;
    FlexGrid *g = p.grid;
    QCOMPARE(g->Row(), 1);
    QCOMPARE(g->Col(), 1);
    QSignalSpy enter(g, &FlexGrid::EnterCell);
    g->setRow(5);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(g->Row(), 5);
    QCOMPARE(g->Col(), 1);
    g->setRow(5); // unchanged: no event
    QCOMPARE(enter.count(), 1);
    g->setCol(3);
    QCOMPARE(enter.count(), 2);
    // FlexGrid (5, 3) is Qt's current row 4 and column 2.
    QCOMPARE(g->currentRow(), 4);
    QCOMPARE(g->currentColumn(), 2);
    // Headers and out of range: ignored.
    for (int r : {0, 65, -1})
        g->setRow(r);
    for (int c : {0, 12})
        g->setCol(c);
    QCOMPARE(enter.count(), 2);
    QCOMPARE(g->Row(), 5);
    QCOMPARE(g->Col(), 3);
    // setText and Text act on the current cell, here (5, 3).
    g->setText("abc");
    QCOMPARE(g->TextMatrix(5, 3), QString("abc"));
    QCOMPARE(g->Text(), QString("abc"));

    // The cursor keys move the cell and raise EnterCell.
    QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(g->Row(), 6);
    QCOMPARE(enter.count(), 3);
}

// A click sets the current cell and raises EnterCell and Click; a double click raises DblClick but
// opens no editor.
void TstFlexGrid::clickAndDoubleClickDoNotEdit()
{
    Page p;
    FlexGrid *g = p.grid;
    g->setTextMatrix(3, 2, "146.52000");
    QSignalSpy enter(g, &FlexGrid::EnterCell);
    QSignalSpy click(g, &FlexGrid::Click);
    QSignalSpy dbl(g, &FlexGrid::DblClick);
    // centre gives the middle of cell (3, 2) in viewport coordinates, where the mouse event is
    // delivered.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p.centre(3, 2));
    QCOMPARE(g->Row(), 3);
    QCOMPARE(g->Col(), 2);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(click.count(), 1);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p.centre(3, 2));
    QCOMPARE(dbl.count(), 1);
    QVERIFY(!openEditor(g)); // no editor of its own
    // Typing neither edits nor searches.
    QTest::keyClicks(g, "9x");
    QTest::keyClick(g, Qt::Key_F2);
    QVERIFY(!openEditor(g));
    QCOMPARE(g->TextMatrix(3, 2), QString("146.52000"));
    QCOMPARE(g->Row(), 3);
    // Clicking a header cell does not select a whole column or row.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(g->columnViewportPosition(3) + 5, 5));
    QCOMPARE(g->Row(), 3);
    QCOMPARE(g->Col(), 2);
    QCOMPARE(g->selectedItems().size(), 1);
}

void TstFlexGrid::hiddenColumnsSkippedByCursorKeys()
{
    Page p;
    FlexGrid *g = p.grid;
    // Hidden columns report width 0; visible ones report the width set in Page.
    QCOMPARE(g->ColWidth(7), 0);
    QCOMPARE(g->ColWidth(6), 60);
    QCOMPARE(g->ColWidth(0), 50);
    QCOMPARE(g->RowHeight(0), 33);
    // Qt column 6 is FlexGrid column 7, the first of the width-0 columns.
    QVERIFY(g->isColumnHidden(6));
    // Column 6 is the last visible column before the hidden 7 to 9, so Right jumps straight to 10
    // and Left back to 6.
    g->setCurrent(2, 6);
    QTest::keyClick(g, Qt::Key_Right);
    QCOMPARE(g->Col(), 10);
    QTest::keyClick(g, Qt::Key_Left);
    QCOMPARE(g->Col(), 6);
    // Tab leaves the grid instead of walking its cells.
    QTest::keyClick(g, Qt::Key_Tab);
    QCOMPARE(g->Col(), 6);
}

// Return is reported through KeyPress with code 13 but is not passed on: the dialog is not
// accepted and the current row does not move down.
void TstFlexGrid::enterReportedNotPassedOn()
{
    Page p;
    int accepted = 0;
    connect(&p, &QDialog::accepted, [&] { ++accepted; });
    QSignalSpy keys(p.grid, &FlexGrid::KeyPress);
    QTest::keyClick(p.grid, Qt::Key_Return);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), 13);
    QCOMPARE(accepted, 0);
    QVERIFY(p.isVisible());
    QCOMPARE(p.grid->Row(), 1);
}

// Row 4 is set to 40 px and column 3 is 60 px wide, so the current cell's rectangle measures 60 by
// 40.
void TstFlexGrid::cellRectangles()
{
    Page p;
    FlexGrid *g = p.grid;
    g->setRowHeight(4, 40);
    g->setCurrent(4, 3);
    const QRect r(g->CellLeft(), g->CellTop(), g->CellWidth(), g->CellHeight());
    QCOMPARE(r.size(), QSize(60, 40));
    // The whole column width and row height, grid line included.
    QCOMPARE(r.translated(-g->viewport()->pos()).topLeft(),
             g->visualRect(g->model()->index(3, 2)).topLeft());
    // Header row and column: the header sizes.
    QCOMPARE(g->cellRect(0, 3).height(), 33);
    QCOMPARE(g->cellRect(0, 3).x(), r.x());
    QCOMPARE(g->cellRect(4, 0).width(), 50);
    QCOMPARE(g->cellRect(4, 0).y(), r.y());
    // No columns among 1 to 3 are hidden and nothing is scrolled, so the header column ends
    // exactly two 60 px columns (1 and 2) left of column 3: r.x() - 120.
    QCOMPARE(g->cellRect(4, 0).right() + 1, r.x() - 2 * 60);
    // Row 70 is past the 65 rows, so the rectangle is null.
    QVERIFY(g->cellRect(70, 1).isNull());

    // Scrolling moves the rectangles and is reported.
    QSignalSpy scroll(g, &FlexGrid::Scroll);
    // A single scrollbar change may raise Scroll more than once, hence the lower bound; after
    // scrolling down, row 4's rectangle lies higher than before.
    g->verticalScrollBar()->setValue(3);
    QVERIFY(scroll.count() >= 1);
    QVERIFY(g->cellRect(4, 3).y() < r.y());
}

void TstFlexGrid::rowCountChangeKeepsHeaders()
{
    Page p;
    FlexGrid *g = p.grid;
    // Shrinking to 3 rows removes row 40, so the current row must be clamped into the remaining
    // data rows 1 to 2.
    g->setCurrent(40, 2);
    g->setRows(3); // the VFO rows
    QCOMPARE(g->Rows(), 3);
    QVERIFY(g->Row() >= 1 && g->Row() <= 2);
    QCOMPARE(g->TextMatrix(0, 5), QString("H5"));
    g->setTextMatrix(1, 0, "VFOA");
    // Growing back keeps the text written while small; rows added now start empty.
    g->setRows(65);
    QCOMPARE(g->TextMatrix(1, 0), QString("VFOA"));
    // New header cells are empty until written, also on screen.
    QCOMPARE(g->TextMatrix(40, 0), QString());
    // Qt shows section numbers when a header has no text, so the header item must exist and the
    // model's header data must be an empty string for the new row 40.
    QVERIFY(g->verticalHeaderItem(39));
    QCOMPARE(g->model()->headerData(39, Qt::Vertical).toString(), QString());
    // Column 13 is added as Qt column 12 with an empty header, while column 8 keeps its width 0.
    g->setCols(14);
    QCOMPARE(g->model()->headerData(12, Qt::Horizontal).toString(), QString());
    QCOMPARE(g->ColWidth(8), 0);
}

// 1440 twips make one inch, so 1440 twips equal logicalDpiX pixels. At 96 dpi, 1440 * 3 / 96 / 2 +
// 1 = 45 / 2 + 1 = 23 twips, which is 23 * 96 / 1440 ≈ 1.53 px and rounds to 2. The round trip may
// be off by at most one pixel's worth of twips: 15 at 96 dpi.
void TstFlexGrid::twipsFollowLogicalDpi()
{
    QWidget w;
    const int dpi = w.logicalDpiX();
    QCOMPARE(TwipsToPixels(1440, &w), dpi);
    QCOMPARE(TwipsToPixels(0, &w), 0);
    QCOMPARE(PixelsToTwips(dpi, &w), 1440);
    QCOMPARE(TwipsToPixels(1440), dpi); // the primary screen
    // Rounded to the nearest pixel, both signs.
    QCOMPARE(TwipsToPixels(1440 * 3 / dpi / 2 + 1, &w) , 2);
    QCOMPARE(TwipsToPixels(-1440, &w), -dpi);
    for (int tw : {500, 800, 1500, 2000, 11955})
        QVERIFY(qAbs(PixelsToTwips(TwipsToPixels(tw, &w), &w) - tw) <= 1440 / dpi);
}

QTEST_MAIN(TstFlexGrid)
#include "tst_flexgrid.moc"
