#pragma once

#include <QString>

class QTableWidget;

// The results grid, spoken to only through the four operations of the grid protocol: select
// a row, select a column, set the current cell's text, append a row. Grid row 0 and column 0
// are fixed cells: they are drawn by the view's headers, so they stay in place while the rows
// scroll. Grid row r >= 1 is the view's row r - 1, grid column c >= 1 its column c - 1.
class FlexGrid
{
public:
    // Takes a view and lays it out as the bench's grid: 3 columns, 2 rows, all blank.
    explicit FlexGrid(QTableWidget *view);

    void setRow(int row);
    void setCol(int col);
    void setText(const QString &text);
    void addItem(); // appends an empty row at the bottom and keeps it in view

    int rows() const;
    int cols() const;

    // Reads a cell back, for tests: the benches never read the grid.
    static QString text(const QTableWidget *view, int row, int col);

private:
    QTableWidget *view;
    int row = 0;
    int col = 0;
};
