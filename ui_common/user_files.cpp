#include "ui_common/user_files.h"

#include <QDir>
#include <QSaveFile>

namespace ui_common {

QString startFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString writeWholeFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size &&
        file.commit()) {
        return {};
    }
    return file.errorString();
}

}  // namespace ui_common
