// What a database file is, as the program that keeps it declares it: its
// tables version by version, and how the file is to be kept (journal,
// syncing, giving space back, the lock file, what becomes of a damaged
// file). The roll log (history/log_database.h) is one such file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace storage {

class Connection;

// What one version of the tables adds to the version before it: constant
// SQL and, where SQL cannot say it, a function run after it; both in the
// transaction of the upgrade.
struct SchemaStep {
    int version = 0;
    std::string sql{};
    std::function<void(Connection&)> upgrade{};
};

// Whether the file gives the space of deleted rows back to the disk
// (SQLite's PRAGMA auto_vacuum): never, at every commit, or when asked
// ("PRAGMA incremental_vacuum").
enum class AutoVacuum { None, Full, Incremental };

// How surely a commit has reached the disk when it returns (SQLite's PRAGMA
// synchronous): NORMAL loses nothing but the last commits on a power cut in
// WAL mode; FULL not even those.
enum class Synchronous { Normal, Full };

struct DatabaseFormat {
    // Versions 1, 2, 3 ... in order: a new file takes every step, an older
    // file the steps past its version.
    std::vector<SchemaStep> steps{};
    // Why a file of a newer version than the last step is refused, in the
    // words of its owner ("it was written by a newer version of ..."); the
    // file's version is added.
    std::string newerVersion{};
    // Set on a new file before anything is written; an older file without it
    // is rebuilt with it when it is upgraded.
    AutoVacuum autoVacuum = AutoVacuum::None;
    // Write-ahead logging: readers and one writer at once, from several
    // programs.
    bool wal = true;
    Synchronous synchronous = Synchronous::Full;
    // "<file>.lock", taken shared by every program while it opens the file
    // and exclusively while one sets a damaged file aside (lock_file.h).
    bool lockFile = true;
    // A file that is not a database, or fails SQLite's quick check, is set
    // aside (set_aside.h) and a new one begun; otherwise the database cannot
    // be used until the file is mended or removed.
    bool setAsideDamaged = true;

    // The version this program writes: the last step's.
    int version() const { return steps.empty() ? 0 : steps.back().version; }
};

}  // namespace storage
