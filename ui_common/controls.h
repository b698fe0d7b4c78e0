// Controls the secondary windows make alike: a command button that only
// Enter's owner would press by default, and the one-line status that says
// why a window cannot do what it normally does.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace ui_common {

// A button with its caption and objectName, named after its caption for
// assistive tools and described by `description` (accessible_names.h),
// never the default one (Enter belongs to the window's table or boxes).
QPushButton* makeButton(const QString& caption, const char* name, const QString& description);
// The same without its words yet, for a window that sets them (and sets
// them again when the language changes) with setCaption.
QPushButton* makeButton(const char* name);

// Gives `button` its caption, named after it and described by
// `description` (accessible_names.h).
void setCaption(QAbstractButton* button, const QString& caption, const QString& description);

// A word-wrapped label, hidden until there is something to say. What it
// says is what a screen reader reads (and is told of when it changes);
// `description` says what the line is for.
QLabel* makeStatusLabel(const char* name, const QString& description);

// Shows `text` in such a label, hidden again when `text` is empty.
void showStatus(QLabel* label, const QString& text);

}  // namespace ui_common
