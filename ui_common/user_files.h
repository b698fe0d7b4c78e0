// Files the windows write for the player (an export, a chart): where the
// file dialog starts. (The file itself is written whole or not at all by
// startup::replaceFileContents, through the window services' file layer.)
#pragma once

#include <QStandardPaths>
#include <QString>

namespace ui_common {

// The user's folder of that kind (documents, pictures), else the home
// folder: never wherever the program happened to be started from.
QString startFolder(QStandardPaths::StandardLocation kind);

}  // namespace ui_common
