/*
 * Looks up a dialog's starting folder through Qt.
 */
#include "ui_common/user_files.h"

#include <QDir>

namespace ui_common {

QString startFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    // Empty means Qt could determine no location; a non-empty path may still not exist.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

}  // namespace ui_common
