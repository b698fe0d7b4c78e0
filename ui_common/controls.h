// Controls the secondary windows make alike: a command button that only
// Enter's owner would press by default, and the one-line status that says
// why a window cannot do what it normally does.
#pragma once

#include <QString>

class QLabel;
class QPushButton;

namespace ui_common {

// A button with its caption, objectName and accessible name, never the
// default one (Enter belongs to the window's table or boxes).
QPushButton* makeButton(const QString& caption, const char* name, const QString& accessibleName);

// A word-wrapped label, hidden until there is something to say.
QLabel* makeStatusLabel(const char* name, const QString& accessibleName);

// Shows `text` in such a label, hidden again when `text` is empty.
void showStatus(QLabel* label, const QString& text);

}  // namespace ui_common
