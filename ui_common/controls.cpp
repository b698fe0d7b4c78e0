/*
 * Builds buttons and status labels, and writes a button's caption and accessible name together
 * through setCaption. The widgets come without a parent, so the caller must give them one.
 */
#include "ui_common/controls.h"

#include <QLabel>
#include <QPushButton>

#include "ui_common/accessible_names.h"

namespace ui_common {

QPushButton* makeButton(const QString& caption, const char* name, const QString& description) {
    QPushButton* button = makeButton(name);
    setCaption(button, caption, description);
    return button;
}

QPushButton* makeButton(const char* name) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    // In a dialog, push buttons are auto-default unless told otherwise.
    button->setAutoDefault(false);
    return button;
}

void setCaption(QAbstractButton* button, const QString& caption, const QString& description) {
    button->setText(caption);
    nameAfterCaption(button, caption, description);
}

QLabel* makeStatusLabel(const char* name, const QString& description) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAccessibleDescription(description);
    // An explicit hide keeps the label hidden when its window is shown.
    label->hide();
    return label;
}

void showStatus(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace ui_common
