// Files the windows write for the player (an export, a chart): where the
// file dialog starts, and a file written whole or not at all.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <string>

namespace ui_common {

// The user's folder of that kind (documents, pictures), else the home
// folder: never wherever the program happened to be started from.
QString startFolder(QStandardPaths::StandardLocation kind);

// Writes `bytes` as the whole of the file at `path`. Empty when done; else
// why not, and the file is as it was (no half file is ever left).
QString writeWholeFile(const QString& path, const std::string& bytes);

}  // namespace ui_common
