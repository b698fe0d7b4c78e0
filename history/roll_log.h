// The roll log: every roll the window program or korvessan-roll makes (when
// asked to), kept in an SQLite database that both share.
//
// Flow: a program opens the log once (RollLog over the file's path); the
// main window, after showing a roll, computes its luck and appends it; the
// log window reads pages of it newest first and edits labels; korvessan-roll
// appends with --log and reads with --history. Each write is one
// transaction taken with the write lock at once, in WAL mode with a busy
// timeout, so that two windows and a terminal can write together and
// nothing is lost or doubled. The log can never cost a roll: a file that
// cannot be opened or written pauses the log (pausedReason() says why in one
// sentence) and every call returns empty or false; the next write tries
// again. A file that can be read but not written (a read-only folder or
// file) is still read. A file that is not a database, or fails SQLite's
// quick check, is set aside as "<file>.damaged-YYYYMMDD-HHMMSS" (its
// journal files likewise; "-2", "-3", ... where the name is taken, as no
// file is ever replaced) and a new log is started, which takeNotice() says
// once. Programs open the log under a shared lock on "<file>.lock" and set
// a damaged one aside under the exclusive lock, after looking again whether
// another program has already done so: the file is set aside once, and no
// program makes a new log while another is moving the old one away.
// Nothing else is ever deleted but the oldest rolls past the caps, whose
// space goes back to the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/luck.h"
#include "history/roll_record.h"

namespace history {

class Connection;

// The log's file in the per-user data folder (startup::perUserDataFolder);
// empty when there is no such folder.
inline constexpr const char* kLogFileName = "history.sqlite3";
std::string logFilePath(const std::string& dataFolder);

struct RollLogLimits {
    std::int64_t maxRolls = 100'000;
    std::int64_t maxBytes = std::int64_t{200} * 1024 * 1024;
    // How long a write waits for another program's write to end.
    int busyTimeoutMilliseconds = 2000;
    // Run SQLite's quick check of the whole file when it is opened (the
    // window program does, once a start; korvessan-roll relies on SQLite
    // noticing damage as it reads, to start quickly).
    bool checkOnOpen = true;
    // For tests: the file may not grow past this many pages (0: no limit),
    // as a full disk would stop it.
    std::int64_t maxPageCount = 0;
};

class RollLog {
  public:
    // The log at `path`, opened (and made, with its folder, when missing)
    // when first used, so that a program that never logs pays nothing.
    // Never throws.
    explicit RollLog(std::string path, RollLogLimits limits = {});
    ~RollLog();
    RollLog(const RollLog&) = delete;
    RollLog& operator=(const RollLog&) = delete;

    const std::string& path() const { return m_path; }
    // Opens the log if it is not open yet; false while it is paused.
    bool available() { return ensureOpen() && m_pausedReason.empty(); }
    // Why the log is paused, in one sentence; empty while it works.
    const std::string& pausedReason() const { return m_pausedReason; }
    // A sentence to say once (a damaged file set aside), then empty.
    std::string takeNotice();

    // Appends `record` (its time set to now when 0), sets its id, and drops
    // the oldest rolls past the caps. False when the log is paused.
    bool append(RollRecord& record);

    // Up to `count` rolls older than `beforeId` (0: from the newest), newest
    // first, without their totals (empty); find() gives one with them.
    std::vector<RollRecord> page(std::int64_t beforeId, int count);
    std::optional<RollRecord> find(std::int64_t id);
    // The newest `count` rolls, oldest first, without totals.
    std::vector<RollRecord> latest(int count);
    // Every roll oldest first without totals, or the rolls of `ids`.
    void forEach(const std::function<void(const RollRecord&)>& visit);
    std::vector<RollRecord> withIds(const std::vector<std::int64_t>& ids);

    bool setLabel(std::int64_t id, const std::string& label);
    // Empties the log (and gives the file's space back).
    bool clear();
    // The id of the newest roll; 0 when the log is empty or paused.
    std::int64_t newestId();
    // The luck of every roll newer than `afterId`.
    std::vector<engine::RollLuck> lucksAfter(std::int64_t afterId);

    // Whether the window program keeps a log of its rolls (on unless turned
    // off), remembered in the file.
    bool keepLog();
    bool setKeepLog(bool keep);
    // The language the window program was told to speak ("de", "pt_BR"),
    // remembered in the file; empty for the system's. Reading it makes no
    // file where none is yet.
    std::string language();
    bool setLanguage(const std::string& language);

    // For the pools (pools.h), which live in the same file.
    Connection* connection() { return m_connection.get(); }
    // Runs `work` on the connection; a failure pauses the log with its
    // reason (a damaged file is set aside first). False when paused.
    bool attempt(const std::function<void(Connection&)>& work);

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
    // program already has, and opens the log in its place. Throws.
    void replaceDamaged();
    bool stillDamaged();
    std::string lockPath() const;
    void pause(const std::string& reason);
    void dropPastCaps();

    std::string m_path;
    RollLogLimits m_limits;
    std::unique_ptr<Connection> m_connection;
    std::string m_pausedReason;
    std::string m_notice;
    // Opened only to read: the next write opens it afresh.
    bool m_readOnly = false;
};

}  // namespace history
