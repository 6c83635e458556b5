/*
 * Maps the old one-based flex grid indices onto QTableWidget. Row 0 and column 0 are Qt header
 * items plus the corner button, so cell (r, c) lives at table index (r-1, c-1). itemAt() is the
 * single translation point and creates items on demand with the column's stored alignment. The
 * corner's text and colour are kept in fields and painted by the event filter. Registered
 * CellEditors are detached in the destructor before the viewport they live in goes away.
 */
#include "forms/FlexGrid.h"

#include "forms/CellEditor.h"
#include "forms/KeyFilter.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    // Editing is left entirely to CellEditor, and Tab moves the focus out of the grid instead of
    // between cells.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setMinimumSectionSize(1);
    }
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Filtering the corner button lets eventFilter paint the corner cell with cornerText_.
    if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // A current cell of -1 (an emptied grid) raises nothing, and quietCurrent_ silences the
        // first placement made by ensureCurrent().
        if (r >= 0 && c >= 0 && !quietCurrent_)
            emit EnterCell();
    });
    connect(this, &QTableWidget::cellClicked, this, [this] { emit Click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit DblClick(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

FlexGrid::~FlexGrid()
{
    // The editors live in the viewport and die with it: stop them first.
    const auto editors = editors_;
    for (CellEditor *e : editors)
        e->detach();
}

void FlexGrid::addEditor(CellEditor *editor)
{
    editors_.append(editor);
}

void FlexGrid::removeEditor(CellEditor *editor)
{
    editors_.removeAll(editor);
}

void FlexGrid::ensureCurrent()
{
    if (rowCount() > 0 && columnCount() > 0 && (currentRow() < 0 || currentColumn() < 0)) {
        // The old grid starts on cell (1, 1) without an EnterCell.
        quietCurrent_ = true;
        setCurrentCell(0, 0);
        quietCurrent_ = false;
    }
}

void FlexGrid::setRows(int rows)
{
    const int old = rowCount();
    // rows counts the header, so setRows(65) gives 64 table rows; any value below 1 gives none.
    setRowCount(qMax(0, rows - 1));
    // New fixed cells are empty (not numbered).
    for (int r = old + 1; r < Rows(); ++r)
        itemAt(r, 0, true);
    ensureCurrent();
}

void FlexGrid::setCols(int cols)
{
    const int old = columnCount();
    setColumnCount(qMax(0, cols - 1));
    // alignments_ holds one entry per table column. New columns start centred, and the resize
    // drops the entries of removed columns.
    for (int c = old; c < columnCount(); ++c)
        alignments_.append(Qt::AlignCenter);
    alignments_.resize(columnCount());
    for (int c = old + 1; c < Cols(); ++c)
        itemAt(0, c, true);
    ensureCurrent();
}

int FlexGrid::Row() const
{
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

int FlexGrid::Col() const
{
    return currentColumn() < 0 ? 0 : currentColumn() + 1;
}

void FlexGrid::setRow(int row)
{
    // Keeps the current column, or uses column 1 when no cell is current.
    setCurrent(row, Col() > 0 ? Col() : 1);
}

void FlexGrid::setCol(int col)
{
    setCurrent(Row() > 0 ? Row() : 1, col);
}

void FlexGrid::setCurrent(int row, int col)
{
    // Headers (index 0) and indices past the last cell are ignored, so code can never make a
    // header current.
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
        return;
    setCurrentCell(row - 1, col - 1);
}

QTableWidgetItem *FlexGrid::headerItem(int row, int col) const
{
    if (row == 0)
        return horizontalHeaderItem(col - 1);
    return verticalHeaderItem(row - 1);
}

QTableWidgetItem *FlexGrid::itemAt(int row, int col, bool create)
{
    // The corner (0, 0) has no item; its text and colour live in cornerText_ and cornerColor_.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || (row == 0 && col == 0))
        return nullptr;
    QTableWidgetItem *it = row == 0 || col == 0 ? headerItem(row, col) : item(row - 1, col - 1);
    if (it || !create)
        return it;
    it = new QTableWidgetItem;
    // New items take their column's alignment, so setColAlignment never needs to create body items
    // in advance.
    const Qt::Alignment align = col == 0 ? colAlignment0_ : alignments_.value(col - 1);
    it->setTextAlignment(align);
    if (row == 0)
        setHorizontalHeaderItem(col - 1, it);
    else if (col == 0)
        setVerticalHeaderItem(row - 1, it);
    else
        setItem(row - 1, col - 1, it);
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (row == 0 && col == 0)
        return cornerText_;
    // itemAt with create = false only reads, so the const cast changes nothing.
    auto *self = const_cast<FlexGrid *>(this);
    QTableWidgetItem *it = self->itemAt(row, col, false);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row == 0 && col == 0) {
        cornerText_ = text;
        if (auto *corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
        return;
    }
    if (QTableWidgetItem *it = itemAt(row, col, true))
        it->setText(text);
}

QString FlexGrid::TextArray(int index) const
{
    // With Cols() = 5, index 7 reads cell (1, 2). Cols() is at least 1, so the division is always
    // defined.
    return index < 0 ? QString() : TextMatrix(index / Cols(), index % Cols());
}

void FlexGrid::setTextArray(int index, const QString &text)
{
    if (index >= 0)
        setTextMatrix(index / Cols(), index % Cols(), text);
}

int FlexGrid::ColWidth(int col) const
{
    if (col == 0)
        return verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    if (col < 1 || col >= Cols() || isColumnHidden(col - 1))
        return 0;
    return columnWidth(col - 1);
}

void FlexGrid::setColWidth(int col, int width)
{
    width = qMax(0, width);
    if (col == 0) {
        verticalHeader()->setVisible(width > 0);
        verticalHeader()->setFixedWidth(width);
        return;
    }
    if (col < 1 || col >= Cols())
        return;
    // Width 0 hides the column without changing its stored width.
    setColumnHidden(col - 1, width == 0);
    if (width > 0)
        setColumnWidth(col - 1, width);
}

int FlexGrid::RowHeight(int row) const
{
    if (row == 0)
        return horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    if (row < 1 || row >= Rows() || isRowHidden(row - 1))
        return 0;
    return rowHeight(row - 1);
}

void FlexGrid::setRowHeight(int row, int height)
{
    height = qMax(0, height);
    if (row == 0) {
        horizontalHeader()->setVisible(height > 0);
        horizontalHeader()->setFixedHeight(height);
        return;
    }
    if (row < 1 || row >= Rows())
        return;
    setRowHidden(row - 1, height == 0);
    if (height > 0)
        QTableWidget::setRowHeight(row - 1, height);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols())
        return;
    if (col == 0)
        colAlignment0_ = alignment;
    else
        alignments_[col - 1] = alignment;
    // Header items are created so the alignment sticks. Body cells without items get the alignment
    // later from alignments_ in itemAt. The corner returns no item and is painted with
    // colAlignment0_.
    for (int r = 0; r < Rows(); ++r)
        if (QTableWidgetItem *it = itemAt(r, col, r == 0 || col == 0))
            it->setTextAlignment(alignment);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    if (row == 0 && col == 0) {
        cornerColor_ = color;
        return;
    }
    if (QTableWidgetItem *it = itemAt(row, col, true))
        it->setForeground(color);
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    if (row == 0 && col == 0)
        return cornerColor_;
    auto *self = const_cast<FlexGrid *>(this);
    QTableWidgetItem *it = self->itemAt(row, col, false);
    // An item without a foreground brush gives an invalid QColor, the same result as a missing
    // cell.
    return it && it->foreground().style() != Qt::NoBrush ? it->foreground().color() : QColor();
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return {};
    int x, w, y, h;
    if (col == 0) {
        x = verticalHeader()->x();
        w = ColWidth(0);
    } else {
        // columnViewportPosition already follows scrolling; adding the viewport's offset turns it
        // into this widget's coordinates.
        x = viewport()->x() + columnViewportPosition(col - 1);
        w = ColWidth(col);
    }
    if (row == 0) {
        y = horizontalHeader()->y();
        h = RowHeight(0);
    } else {
        y = viewport()->y() + rowViewportPosition(row - 1);
        h = RowHeight(row);
    }
    return QRect(x, y, w, h);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    const int code = KeyCodeOf(event);
    // Enter is accepted and kept from the base class, so it stops here. Other keys with a code are
    // reported and then handled normally. Keys with a negative code go only to the base class.
    if (code == 13) {
        emit KeyPress(13);
        event->accept();
        return;
    }
    if (code >= 0)
        emit KeyPress(code);
    QTableWidget::keyPressEvent(event);
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The corner cell (0, 0) shows its text like the other headers.
    if (event->type() == QEvent::Paint && watched != viewport()) {
        auto *corner = qobject_cast<QWidget *>(watched);
        if (corner && corner->parentWidget() == this) {
            QPainter painter(corner);
            QStyleOptionHeader opt;
            opt.initFrom(corner);
            opt.state |= QStyle::State_Raised;
            opt.rect = corner->rect();
            opt.position = QStyleOptionHeader::OnlyOneSection;
            opt.text = cornerText_;
            opt.textAlignment = colAlignment0_;
            if (cornerColor_.isValid())
                opt.palette.setColor(QPalette::ButtonText, cornerColor_);
            corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
            // Returning true skips the button's own painting, so the corner shows only this header
            // drawing.
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}
