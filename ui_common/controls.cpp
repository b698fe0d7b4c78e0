#include "ui_common/controls.h"

#include <QLabel>
#include <QPushButton>

namespace ui_common {

QPushButton* makeButton(const QString& caption, const char* name, const QString& accessibleName) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(accessibleName);
    return button;
}

QLabel* makeStatusLabel(const char* name, const QString& accessibleName) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAccessibleName(accessibleName);
    label->hide();
    return label;
}

void showStatus(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace ui_common
