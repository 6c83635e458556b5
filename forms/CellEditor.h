#pragma once

// A floating editor for one FlexGrid cell: a QLineEdit (text) or a QComboBox
// (list) placed over the cell it was opened on. It remembers that cell and
// commits to it, whatever the grid's cursor did meanwhile. It is never hidden
// without committing: leaving it for another widget of the window commits
// and hides it (unless turned off), commit() does, opening it on another cell
// does, and hiding the widget from code does.
//
// It stores only a value the operator entered (text typed or pasted, a list
// item picked by mouse, keys or wheel) or that the page set with setText()
// while it is open: an editor opened and left without a choice stores
// nothing, even when the cell's text is none of a list's items or outside
// what the page would accept.
//
//     CellEditor name(grid, ui.text2);
//     name.setStore([&](int row, int col, const QString &text) { ... });
//     connect(grid, &FlexGrid::DblClick, [&] { name.open(); });

#include <QObject>
#include <QPointer>
#include <functional>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QWidget;

class CellEditor : public QObject {
    Q_OBJECT
public:
    // Stores a committed value. The default writes the text into the cell.
    using Store = std::function<void(int row, int col, const QString &text)>;

    // editor: a QLineEdit or a QComboBox; it becomes a hidden child of the
    // grid's cell area.
    CellEditor(FlexGrid *grid, QWidget *editor);
    ~CellEditor() override;

    void setStore(Store store) { store_ = std::move(store); }
    // Commit when the focus leaves the editor for another widget of the window
    // (default on). Popups and other windows never count.
    void setCommitOnLeave(bool on) { commitOnLeave_ = on; }

    // Commits an open editor, then opens on the cell: loads its text (a list
    // selects the item with that text; an editable list takes the text), places
    // the editor over it, shows it and gives it the focus (a text is selected
    // whole). Header cells and hidden cells open nothing: returns false.
    bool open(int row, int col);
    bool open(); // the grid's current cell

    bool isOpen() const { return open_; }
    int row() const { return row_; }
    int col() const { return col_; }
    QWidget *widget() const { return editor_; }
    QLineEdit *lineEdit() const;
    QComboBox *comboBox() const;

    // The editor's text (a list's current text).
    QString text() const;
    void setText(const QString &text);

    // Stores the text into the cell it was opened on, when a value was
    // entered since it opened; hide = false keeps the editor open (a list
    // choice stored at once, and again when it closes). Returns false when
    // closed.
    bool commit(bool hide = true);

    // Places the editor over its cell again (after a resize).
    void place();

signals:
    // A value was stored (not emitted for an editor left without a choice).
    void committed(int row, int col, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FlexGrid;
    void detach(); // the grid is going away
    void focusChanged(QWidget *old, QWidget *now);

    QPointer<FlexGrid> grid_;
    QPointer<QWidget> editor_;
    Store store_;
    bool commitOnLeave_ = true;
    bool open_ = false;
    bool committing_ = false;
    bool chosen_ = false; // a value to store
    QPointer<QLineEdit> typed_; // the line typed into (a text box, an editable list)
    int row_ = 0;
    int col_ = 0;
};
