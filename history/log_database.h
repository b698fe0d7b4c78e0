// The roll log's database file, "history.sqlite3" in the per-user data
// folder, which the window program and korvessan-roll share: its tables
// version by version and how it is kept (storage::DatabaseFormat), and the
// sentences that tell the player what became of it. The rolls and the log's
// settings (roll_log.h) and the saved pools (pool_store.h) live in it.
#pragma once

#include <optional>
#include <string>

#include "storage/database.h"
#include "storage/database_format.h"

namespace history {

inline constexpr const char* kLogFileName = "history.sqlite3";

// The log's file in the per-user data folder (startup::perUserDataFolder);
// empty when there is no such folder.
std::string logFilePath(const std::string& dataFolder);

// The version this program writes. 1: the rolls and the log's settings;
// 2: the saved pools as well; 3: the file gives the space of dropped rolls
// back to the disk (auto_vacuum INCREMENTAL), which files of versions 1
// and 2 never did; 4: each roll's faces.
inline constexpr int kSchemaVersion = 5;

// The log's file: those versions; WAL, so that two windows and a terminal
// write at once; synchronous NORMAL, so that a committed roll survives the
// program being killed right after; the space of dropped rolls given back
// when asked; opened under "history.sqlite3.lock"; a damaged file set aside.
storage::DatabaseFormat logFormat();

// Why the log (and so the pools) is paused: its file (empty where there is
// no per-user data folder to keep it in) and what became of it.
struct LogPause {
    std::string path{};
    storage::DatabaseFailure failure{};
    friend bool operator==(const LogPause&, const LogPause&) = default;
};
std::optional<LogPause> logPause(const storage::Database& database);
// The pause in one English sentence, as korvessan-roll says it: "The roll
// log is paused: <path> cannot be opened (...)."
std::string logPausedText(const LogPause& pause);
// Both at once; empty while the log works.
std::string logPausedReason(const storage::Database& database);

// A damaged log set aside (its file, and the name it was set aside under)
// and a new one started: told once, then empty.
struct LogSetAside {
    std::string path{};
    std::string aside{};
    friend bool operator==(const LogSetAside&, const LogSetAside&) = default;
};
std::optional<LogSetAside> takeLogSetAside(storage::Database& database);
// In one English sentence.
std::string logSetAsideText(const LogSetAside& setAside);
// Both at once; empty when there is nothing to tell.
std::string takeLogNotice(storage::Database& database);

}  // namespace history
