#include "ui_common/controls.h"

#include <QLabel>
#include <QPushButton>

#include "ui_common/accessible_names.h"

namespace ui_common {

QPushButton* makeButton(const QString& caption, const char* name, const QString& description) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    nameAfterCaption(button, caption, description);
    return button;
}

QLabel* makeStatusLabel(const char* name, const QString& description) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAccessibleDescription(description);
    label->hide();
    return label;
}

void showStatus(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace ui_common
