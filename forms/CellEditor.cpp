/*
 * Turns one QLineEdit or QComboBox into an in-place editor for FlexGrid cells. open() loads a
 * cell's text, lays the editor over the cell and focuses it. commit() writes the text back through
 * store_ and emits committed, but only when the value was typed, activated or set by the page
 * while the editor was open. Focus leaving for another widget in the same window, or the editor
 * being hidden from code, commits and closes it; header resizes and scrolling move it with its
 * cell.
 */
#include "forms/CellEditor.h"

#include "forms/ComboHelpers.h"
#include "forms/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

CellEditor::CellEditor(FlexGrid *grid, QWidget *editor)
    : QObject(grid), grid_(grid), editor_(editor)
{
    editor->hide();
    // As a child of the viewport, the editor gets its geometry from place() relative to the
    // viewport.
    editor->setParent(grid->viewport());
    editor->installEventFilter(this);
    grid->addEditor(this);
    store_ = [this](int row, int col, const QString &text) {
        // grid_ is null after detach(), so storing then does nothing.
        if (grid_)
            grid_->setTextMatrix(row, col, text);
    };
    // A list's choices: an item activated (typing is watched from open()).
    if (auto *list = qobject_cast<QComboBox *>(editor))
        connect(list, &QComboBox::activated, this, [this] { chosen_ = open_; });
    connect(qApp, &QApplication::focusChanged, this, &CellEditor::focusChanged);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &CellEditor::place);
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, &CellEditor::place);
    connect(grid, &FlexGrid::Scroll, this, &CellEditor::place);
}

CellEditor::~CellEditor()
{
    // After detach(), the grid is no longer told about this editor.
    if (grid_)
        grid_->removeEditor(this);
}

void CellEditor::detach()
{
    open_ = false;
    if (editor_)
        editor_->removeEventFilter(this);
    editor_ = nullptr;
    grid_ = nullptr;
}

QLineEdit *CellEditor::lineEdit() const
{
    return qobject_cast<QLineEdit *>(editor_);
}

QComboBox *CellEditor::comboBox() const
{
    return qobject_cast<QComboBox *>(editor_);
}

QString CellEditor::text() const
{
    if (QLineEdit *e = lineEdit())
        return e->text();
    if (QComboBox *c = comboBox())
        return c->currentText();
    return {};
}

void CellEditor::setText(const QString &text)
{
    if (QLineEdit *e = lineEdit()) {
        e->setText(text);
    } else if (QComboBox *c = comboBox()) {
        const int i = FindComboIndex(c, text);
        c->setCurrentIndex(i);
        if (c->isEditable())
            c->setEditText(text);
    }
    // A value the page sets on an open editor is stored like a choice.
    chosen_ = open_;
}

bool CellEditor::open()
{
    return grid_ && open(grid_->Row(), grid_->Col());
}

bool CellEditor::open(int row, int col)
{
    // A running commit blocks reopening, so the store step cannot reopen the editor.
    if (!grid_ || !editor_ || committing_)
        return false;
    // Row 0, column 0, cells outside the grid and cells of zero width or height never open.
    if (row < 1 || row >= grid_->Rows() || col < 1 || col >= grid_->Cols()
        || grid_->ColWidth(col) == 0 || grid_->RowHeight(row) == 0)
        return false;
    if (open_)
        commit(true);
    row_ = row;
    col_ = col;
    setText(grid_->TextMatrix(row, col));
    chosen_ = false; // the cell's own text is no choice
    QLineEdit *line = lineEdit() ? lineEdit() : comboBox() ? comboBox()->lineEdit() : nullptr;
    // Connected once per line edit, so reopening does not stack handlers.
    if (line && line != typed_) {
        typed_ = line;
        connect(typed_, &QLineEdit::textEdited, this, [this] { chosen_ = open_; });
    }
    open_ = true;
    place();
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
    if (QLineEdit *e = lineEdit())
        e->selectAll();
    return true;
}

void CellEditor::place()
{
    if (!open_ || !grid_ || !editor_)
        return;
    QRect r = grid_->cellRect(row_, col_);
    r.translate(-grid_->viewport()->pos());
    if (comboBox())
        r.setHeight(editor_->sizeHint().height()); // a list keeps its own height
    editor_->setGeometry(r);
}

bool CellEditor::commit(bool hide)
{
    if (!open_ || committing_ || !editor_)
        return false;
    committing_ = true;
    const QString value = text();
    // Row, column and text are fixed before the editor is hidden, and the same values go to store_
    // and to committed.
    const int row = row_, col = col_;
    // Only an entered value is stored; it stays entered while the editor
    // stays open, so closing stores it once more.
    const bool store = chosen_;
    if (hide) {
        chosen_ = false;
        open_ = false;
        // Focus goes to the grid before the hide. committing_ stays set meanwhile, so the focus
        // change and Hide event this causes do not commit again.
        if (editor_->hasFocus() && grid_)
            grid_->setFocus(Qt::OtherFocusReason);
        editor_->hide();
    }
    if (store && store_)
        store_(row, col, value);
    // Cleared before the signal, so a committed handler may open another cell.
    committing_ = false;
    if (store)
        emit committed(row, col, value);
    return true;
}

void CellEditor::focusChanged(QWidget *old, QWidget *now)
{
    if (!open_ || !commitOnLeave_ || committing_ || !editor_ || !old || !now)
        return;
    const bool wasIn = old == editor_ || editor_->isAncestorOf(old);
    const bool isIn = now == editor_ || editor_->isAncestorOf(now);
    // Focus moving into another window, or to or from no widget, leaves the editor open.
    if (wasIn && !isIn && old->window() == now->window())
        commit(true);
}

bool CellEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Hidden from code while open: commit all the same.
    if (event->type() == QEvent::Hide && watched == editor_ && open_ && !committing_
        && editor_->isHidden())
        commit(true);
    return QObject::eventFilter(watched, event);
}
