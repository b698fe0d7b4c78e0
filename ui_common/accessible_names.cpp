#include "ui_common/accessible_names.h"

#include <QWidget>

namespace ui_common {

QString captionName(const QString& caption) {
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a shown ampersand; a single "&" marks the access key.
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) name += caption[++i];
            continue;
        }
        name += caption[i];
    }
    for (const QString& ellipsis : {QStringLiteral("..."), QStringLiteral("\u2026")}) {
        if (name.endsWith(ellipsis)) name.chop(ellipsis.size());
    }
    return name.trimmed();
}

void nameAfterCaption(QWidget* control, const QString& caption, const QString& description) {
    // Each write tells assistive tools of a change, even of the same text:
    // only real changes are written.
    const QString name = captionName(caption);
    if (control->accessibleName() != name) control->setAccessibleName(name);
    if (control->accessibleDescription() != description) {
        control->setAccessibleDescription(description);
    }
}

}  // namespace ui_common
