#include "ui_common/rewrite_on_change.h"

#include <QLineEdit>

namespace ui_common {

void rewriteOnChange(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    // Read text() rather than the signal's argument: after a nested rewrite
    // the outer emission delivers the old text last.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, rule = std::move(rule)] {
        const QString current = box->text();
        const QByteArray utf8 = current.toUtf8();
        const QString normal = QString::fromStdString(
            rule(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
        if (normal != current) box->setText(normal);
    });
}

}  // namespace ui_common
