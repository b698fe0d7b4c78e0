// One SQLite database file through its whole life, whatever it holds: made
// (with its folder) and brought to the version of its format when first
// used, opened with a busy timeout (and in WAL mode, where its format asks)
// so that several programs read and write it at once, read where it cannot
// be written, set aside when damaged, and paused, never thrown out of, when
// it cannot be used.
//
// A program opens each file once (a Database over its path and format) and
// hands it to the stores that keep their tables in it (history::RollLog,
// history::PoolStore); they run their work through use(). A file that cannot
// be opened or written pauses the database (failure() says why) and use()
// returns false; the next use tries again. A file that can be read but not
// written (a read-only folder or file) is still read. A damaged file (not a
// database, or failing SQLite's quick check) is set aside
// ("<file>.damaged-YYYYMMDD-HHMMSS", set_aside.h) and a new one begun,
// which takeSetAside() tells once; or, where its format says so, the
// database stays paused. Programs open the file under a shared lock on
// "<file>.lock" and set a damaged one aside under the exclusive lock, after
// looking again whether another program already has: the file is set aside
// once, and no program makes a new file while another is moving the old one
// away.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "storage/database_format.h"

namespace storage {

class Connection;

// Why a database cannot be used, told apart so that each program words it
// in its own language; failureText() gives the English words.
struct DatabaseFailure {
    enum class Stage {
        Opening,  // "cannot be opened (...)"
        Using,    // "cannot be used (...)"
    };
    enum class Cause {
        NoPath,        // the database has no path
        Locked,        // another program held it locked too long
        NewerVersion,  // written by a newer version of its owner
        NotSetAside,   // damaged, and could not be set aside: `detail` says why
        Other,         // SQLite's or the system's own words, in `detail`
    };
    Stage stage = Stage::Opening;
    Cause cause = Cause::Other;
    // The system's or SQLite's words (English), for NotSetAside and Other.
    std::string detail{};
    // The file's own version, for NewerVersion.
    int fileVersion = 0;
    friend bool operator==(const DatabaseFailure&, const DatabaseFailure&) = default;
};

// `failure` in the words that follow the file's path in a sentence:
// "cannot be opened (another program held it locked for too long)".
// `newerVersion` is the format's words for a file of a newer version.
std::string failureText(const DatabaseFailure& failure, const std::string& newerVersion);

struct DatabaseLimits {
    // How long a write waits for another program's write to end.
    int busyTimeoutMilliseconds = 2000;
    // Run SQLite's quick check of the whole file when it is opened (a
    // program that must start quickly leaves it to SQLite to notice damage
    // as it reads).
    bool checkOnOpen = true;
    // For tests: the file may not grow past this many pages (0: no limit),
    // as a full disk would stop it.
    std::int64_t maxPageCount = 0;
};

class Database {
  public:
    // The database at `path`, opened when first used, so that a program that
    // never uses it pays nothing. An empty path is a database that cannot be
    // used. Never throws.
    Database(std::string path, DatabaseFormat format, DatabaseLimits limits = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& path() const { return m_path; }
    // Opens the file if it is not open yet; false while it cannot be used.
    bool available() { return ensureOpen() && !m_failure; }
    // Why the file cannot be used; empty while it works, and until it is
    // first used.
    const std::optional<DatabaseFailure>& failure() const { return m_failure; }
    // The same in words, to follow its path in a sentence: "cannot be
    // opened (...)" or "cannot be used (...)"; empty while it works.
    std::string failureText() const;
    // The name a damaged file was set aside under, once; then empty.
    std::string takeSetAside();

    // Runs `work` on the open file. Damage found while it runs sets the file
    // aside (where the format says so) and runs it again in the new one;
    // any other failure (an SqliteError or any exception) makes failure() say
    // why. False when the work failed or the file cannot be used.
    bool use(const std::function<void(Connection&)>& work);

  private:
    bool ensureOpen();
    // Opens the file to write it, under the shared lock; a damaged file is
    // replaced (below). Throws.
    void openForWriting();
    // Opens the file only to read it, where it cannot be written; false
    // where it cannot be read either.
    bool openForReading();
    void openFile();
    void openWaitingForOthers();
    // Under the exclusive lock: sets the damaged file aside, unless another
    // program already has, and opens a new file in its place. Throws.
    void replaceDamaged();
    bool stillDamaged();

    std::string m_path;
    DatabaseFormat m_format;
    DatabaseLimits m_limits;
    std::unique_ptr<Connection> m_connection;
    std::optional<DatabaseFailure> m_failure;
    std::string m_setAside;
    // Opened only to read: the next use opens it afresh.
    bool m_readOnly = false;
};

}  // namespace storage
