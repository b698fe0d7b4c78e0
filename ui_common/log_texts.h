// What became of the roll log's file (history/log_database.h), in the
// player's language: history's English sentences word for word in English,
// which korvessan-roll prints. The file's path, and SQLite's or the
// system's own words within, stay as they are.
#pragma once

#include <QString>

#include "history/log_database.h"

namespace ui_common {

// "The roll log is paused: <path> cannot be opened (...)."
QString logPausedText(const history::LogPause& pause);

// The same for a paused log, empty while it works.
QString logPausedText(const std::optional<history::LogPause>& pause);

// "The roll log <path> was damaged: it was set aside as <name> and a new log
// was started."
QString logSetAsideText(const history::LogSetAside& setAside);

}  // namespace ui_common
