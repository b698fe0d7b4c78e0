// How a control is named for assistive tools. A voice-control user says
// what the control shows, so its accessible name starts with its caption
// (without the access-key marker and a closing "..."); what it does, at
// more length, is its accessible description, which a screen reader reads
// after the name. A label that shows changing text (a status, an answer,
// a summary) has no accessible name of its own: its text is its name, and
// Qt tells assistive tools each time the text changes.
#pragma once

#include <QString>

class QWidget;

namespace ui_common {

// "C&lear Log..." -> "Clear Log"; "Rock && Roll" -> "Rock & Roll".
QString captionName(const QString& caption);

// Names `control` after `caption` and describes it with `description`.
void nameAfterCaption(QWidget* control, const QString& caption, const QString& description);

}  // namespace ui_common
