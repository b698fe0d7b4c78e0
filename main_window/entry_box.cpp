#include "main_window/entry_box.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace main_window {

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool first = !m_focusedBefore;
    m_focusedBefore = true;
    switch (event->reason()) {
        case Qt::MouseFocusReason:
            // The press that gave the focus would place the caret and undo a
            // selection made now: select after it.
            m_selectOnPress = true;
            break;
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            // The focus only comes back from a menu it never really left.
            break;
        case Qt::ActiveWindowFocusReason:
            // The window's first focus at start-up counts; coming back from
            // another window keeps the caret where the user left it.
            if (first) selectAll();
            break;
        default:
            selectAll();
            break;
    }
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (m_selectOnPress) {
        m_selectOnPress = false;
        selectAll();
    }
}

}  // namespace main_window
