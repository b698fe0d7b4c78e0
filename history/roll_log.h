// The roll log: every roll the window program or korvessan-roll makes (when
// asked to), kept in the log's database file (log_database.h), which both
// share.
//
// Flow: a program opens the file once (a storage::Database over
// logFilePath() and logFormat()) and the log over it; the main window,
// after showing a roll, computes its luck and appends it; the log window
// reads pages of it newest first and edits labels; korvessan-roll appends
// with --log and reads with --history. Each write is one transaction taken
// with the write lock at once, so that two windows and a terminal can write
// together and nothing is lost or doubled. The log can never cost a roll: a
// file that cannot be opened or written pauses the log (pausedReason() says
// why in one sentence) and every call returns empty or false; the next
// write tries again. What becomes of a damaged, locked, full or read-only
// file is the database's (storage/database.h); takeNotice() says once that a
// damaged file was set aside. Nothing else is ever deleted but the oldest
// rolls past the caps, whose space goes back to the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/luck.h"
#include "history/log_database.h"
#include "history/roll_record.h"

namespace storage {
class Connection;
class Database;
}  // namespace storage

namespace history {

// How many rolls the log keeps, and in how many bytes of file: past either,
// the oldest go.
struct RollLogLimits {
    std::int64_t maxRolls = 100'000;
    std::int64_t maxBytes = std::int64_t{200} * 1024 * 1024;
};

class RollLog {
  public:
    // The log in `database` (of logFormat()), which must outlive it. Never
    // throws; nothing is opened before the first call.
    explicit RollLog(storage::Database& database, RollLogLimits limits = {});
    RollLog(const RollLog&) = delete;
    RollLog& operator=(const RollLog&) = delete;

    // The file it lives in, which the pools share (pool_store.h).
    storage::Database& database() { return m_database; }
    // Opens the log if it is not open yet; false while it is paused.
    bool available();
    // Why the log is paused; empty while it works. pausedReason() says it
    // in one English sentence.
    std::optional<LogPause> pause() const;
    std::string pausedReason() const;
    // A damaged file set aside, to say once; then empty. takeNotice() says
    // it in one English sentence.
    std::optional<LogSetAside> takeSetAside();
    std::string takeNotice();

    // Appends `record` (its time set to now when 0), sets its id, and drops
    // the oldest rolls past the caps. False when the log is paused.
    bool append(RollRecord& record);

    // Whether rolls are read with their totals and faces, which a page of
    // the log has no use for and which weigh far more than the rest.
    enum class Detail { Summary, Whole };
    // Up to `count` rolls older than `beforeId` (0: from the newest), newest
    // first, without their totals and faces (empty) unless asked for; find()
    // gives one with them.
    std::vector<RollRecord> page(std::int64_t beforeId, int count, Detail detail = Detail::Summary);
    std::optional<RollRecord> find(std::int64_t id);
    // The newest `count` rolls, oldest first, as page() reads them.
    std::vector<RollRecord> latest(int count, Detail detail = Detail::Summary);
    // Every roll oldest first without totals, or the rolls of `ids`.
    void forEach(const std::function<void(const RollRecord&)>& visit);
    std::vector<RollRecord> withIds(const std::vector<std::int64_t>& ids);

    bool setLabel(std::int64_t id, const std::string& label);
    // Empties the log (and gives the file's space back).
    bool clear();
    // The id of the newest roll; 0 when the log is empty or paused.
    std::int64_t newestId();
    // The requests of the rolls made in the room whose code is `code` (at
    // whichever server: a saved log names its room by the code alone),
    // oldest first, each as the roll kept it.
    std::vector<std::string> tableRequests(const std::string& code);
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
    // The shared table's server the window program last joined or created a
    // table at ("http://host:8470"), remembered in the file beside the
    // language; empty when none.
    std::string tableServer();
    bool setTableServer(const std::string& server);

  private:
    std::string setting(const char* key);
    bool setSetting(const char* key, const std::string& value);
    void dropPastCaps(storage::Connection& c);

    storage::Database& m_database;
    RollLogLimits m_limits;
};

}  // namespace history
