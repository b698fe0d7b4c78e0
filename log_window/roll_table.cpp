/*
 * Turns keys and double clicks on a row into a signal with its number or an edit in one fixed
 * column, and leaves other events to QTableView.
 */
#include "log_window/roll_table.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace log_window {

void RollTable::keyPressEvent(QKeyEvent* event) {
    // While a label is being edited, Enter ends the editing, as everywhere.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With no current row there is nothing to repeat or edit, so both keys fall through to the
    // base class.
    if (state() != EditingState && currentIndex().isValid()) {
        if (enter) {
            emit repeatRequested(currentIndex().row());
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_F2) {
            editLabel(currentIndex().row());
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void RollTable::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        editLabel(index.row());
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void RollTable::editLabel(int row) {
    const QModelIndex label = model()->index(row, m_labelColumn);
    // Makes the label cell current first, wherever in the row the user was.
    setCurrentIndex(label);
    edit(label);
}

}  // namespace log_window
