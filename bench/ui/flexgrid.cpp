/*
 * Maps a grid with fixed first row and column onto a table view, whose headers play the fixed
 * cells. Writing goes through a cursor: setRow and setCol only store a position, and setText
 * checks it against the current size. Appending a row leaves the cursor where it was, so a caller
 * selects the new row before filling it.
 */
#include "flexgrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Enabled is the only flag, so the cell can be neither selected nor edited. The view owns the item
// once it is set.
QTableWidgetItem *blank()
{
    auto *item = new QTableWidgetItem(QString());
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

FlexGrid::FlexGrid(QTableWidget *v)
    : view(v)
{
    view->setColumnCount(2);
    view->setRowCount(1);
    view->setHorizontalHeaderItem(0, blank());
    view->setHorizontalHeaderItem(1, blank());
    view->setVerticalHeaderItem(0, blank());
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setWordWrap(false);
    view->horizontalHeader()->setSectionsClickable(false);
    view->verticalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setHighlightSections(false);
    view->verticalHeader()->setHighlightSections(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setCornerButtonEnabled(false);
}

void FlexGrid::setRow(int r)
{
    row = r;
}

void FlexGrid::setCol(int c)
{
    col = c;
}

void FlexGrid::setText(const QString &text)
{
    // The cursor may hold any value until here; text for a cell outside the grid is dropped.
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return;
    if (row == 0 && col == 0)
        return; // the corner is never written and has no place of its own
    if (row == 0) {
        view->horizontalHeaderItem(col - 1)->setText(text);
    } else if (col == 0) {
        view->verticalHeaderItem(row - 1)->setText(text);
    } else {
        // Body cells get their item on first write; grid row 2, column 1 is the view's item (1,
        // 0).
        QTableWidgetItem *item = view->item(row - 1, col - 1);
        if (!item) {
            item = blank();
            view->setItem(row - 1, col - 1, item);
        }
        item->setText(text);
    }
}

void FlexGrid::addItem()
{
    const int last = view->rowCount();
    view->insertRow(last);
    // setText uses header items without a null check, so each new row needs one at once.
    view->setVerticalHeaderItem(last, blank());
    view->scrollToBottom();
}

int FlexGrid::rows() const
{
    return view->rowCount() + 1;
}

int FlexGrid::cols() const
{
    return view->columnCount() + 1;
}

QString FlexGrid::text(const QTableWidget *view, int row, int col)
{
    if (row == 0 && col == 0)
        return QString();
    const QTableWidgetItem *item = row == 0 ? view->horizontalHeaderItem(col - 1)
            : col == 0                      ? view->verticalHeaderItem(row - 1)
                                            : view->item(row - 1, col - 1);
    return item ? item->text() : QString();
}
