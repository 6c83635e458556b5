#pragma once

// A grid with the old flex grid's indices over QTableWidget: row 0 and
// column 0 are the fixed header row and column; cells are counted from 1.
// Rows() and Cols() include the headers (65 rows = header + 64 cells).
// The grid never edits a cell itself: pages place a CellEditor over it.
//
// Sizes are pixels (see Twips.h). A column of width 0 is hidden; the cursor
// keys skip it. Enter on the grid is reported as KeyPress(13) and goes no
// further (it does not reach a dialog's default button).

#include <QTableWidget>

class CellEditor;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    int Rows() const { return rowCount() + 1; }
    int Cols() const { return columnCount() + 1; }
    void setRows(int rows);
    void setCols(int cols);

    // The current cell (1.. when the grid has cells, else 0).
    int Row() const;
    int Col() const;
    // Make a cell current (raises EnterCell when it changes). Header or out
    // of range indices are ignored.
    void setRow(int row);
    void setCol(int col);
    void setCurrent(int row, int col);

    // Any cell, headers included; out of range reads "" and writes nothing.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Cell (index / Cols(), index % Cols()): the old text array.
    QString TextArray(int index) const;
    void setTextArray(int index, const QString &text);
    // The current cell's text.
    QString Text() const { return TextMatrix(Row(), Col()); }
    void setText(const QString &text) { setTextMatrix(Row(), Col(), text); }

    int ColWidth(int col) const;
    void setColWidth(int col, int width);
    int RowHeight(int row) const;
    void setRowHeight(int row, int height);
    // Alignment of every cell of a column, header included.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setCellForeColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;

    // The current cell's rectangle in this widget's coordinates.
    int CellLeft() const { return cellRect(Row(), Col()).x(); }
    int CellTop() const { return cellRect(Row(), Col()).y(); }
    int CellWidth() const { return cellRect(Row(), Col()).width(); }
    int CellHeight() const { return cellRect(Row(), Col()).height(); }
    // Any cell's rectangle in this widget's coordinates (headers included).
    QRect cellRect(int row, int col) const;

signals:
    void EnterCell();           // the current cell changed, by the operator or by code
    void Click();               // a cell was clicked
    void DblClick();            // a cell was double-clicked
    void KeyPress(int keyCode); // a key with a character (13 for Enter)
    void Scroll();              // the cells scrolled

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class CellEditor;
    void addEditor(CellEditor *editor);
    void removeEditor(CellEditor *editor);
    void ensureCurrent();
    QTableWidgetItem *headerItem(int row, int col) const;
    QTableWidgetItem *itemAt(int row, int col, bool create);

    QString cornerText_;
    QColor cornerColor_;
    Qt::Alignment colAlignment0_ = Qt::AlignCenter;
    QList<Qt::Alignment> alignments_;
    QList<CellEditor *> editors_;
    bool quietCurrent_ = false;
};
