#include "history/roll_log.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "base/paths.h"
#include "history/lock_file.h"
#include "history/schema.h"
#include "history/set_aside.h"
#include "history/sqlite.h"

namespace history {

namespace {

// The totals as 16-bit little-endian numbers, highest first.
std::vector<unsigned char> packTotals(const std::vector<std::int16_t>& totals) {
    std::vector<unsigned char> bytes;
    bytes.reserve(totals.size() * 2);
    for (std::int16_t total : totals) {
        const auto value = static_cast<std::uint16_t>(total);
        bytes.push_back(static_cast<unsigned char>(value & 0xff));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
    }
    return bytes;
}

std::vector<std::int16_t> unpackTotals(const std::vector<unsigned char>& bytes) {
    std::vector<std::int16_t> totals(bytes.size() / 2);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        totals[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return totals;
}

// The columns every query reads, in this order (the totals last, read only
// where asked for).
constexpr const char* kColumns =
    "id, time, source, label, dice, target, mode, open_test, synopsis, allow_success, "
    "over_num, successes, highest, all_lowest, luck, luck_variance";

RollRecord readRecord(const Statement& row) {
    RollRecord r;
    r.id = row.integer(0);
    r.time = row.integer(1);
    r.source = row.text(2) == "terminal" ? Source::Terminal : Source::Window;
    r.label = row.text(3);
    r.request.diceCount = static_cast<std::int16_t>(row.integer(4));
    r.request.targetNumber = row.real(5);
    r.request.mode = engine::dieModeNamed(row.text(6)).value_or(engine::DieMode::D6);
    r.openTest = row.integer(7) != 0;
    r.synopsis = row.integer(8) != 0;
    r.request.allowSuccess = row.integer(9) != 0;
    r.request.overNum = static_cast<std::int16_t>(row.integer(10));
    r.result.successes = static_cast<std::int16_t>(row.integer(11));
    r.result.highest = static_cast<std::int16_t>(row.integer(12));
    r.result.allLowest = row.integer(13) != 0;
    r.luck = row.real(14);
    r.luckVariance = row.real(15);
    return r;
}

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string describe(const SqliteError& error) {
    if (error.busy()) return "another program held it locked for too long";
    return error.what();
}

// Waits for the lock as SQLite waits for its own, up to the busy timeout.
void take(LockFile& lock, LockFile::Kind kind, int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!lock.tryLock(kind)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw SqliteError(SqliteError::kBusy, "its lock file was held too long");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::string logFilePath(const std::string& dataFolder) {
    if (dataFolder.empty()) return {};
    return base::joinFolder(dataFolder, kLogFileName);
}

RollLog::RollLog(std::string path, RollLogLimits limits)
    : m_path(std::move(path)), m_limits(limits) {}

RollLog::~RollLog() = default;

std::string RollLog::takeNotice() { return std::exchange(m_notice, {}); }

void RollLog::pause(const std::string& reason) {
    m_pausedReason = "The roll log is paused: " + m_path + " " + reason + ".";
}

std::string RollLog::lockPath() const { return m_path + ".lock"; }

bool RollLog::stillDamaged() {
    std::error_code ignored;
    if (!std::filesystem::exists(m_path, ignored)) return false;
    try {
        Connection check(m_path, false);
        check.setBusyTimeout(m_limits.busyTimeoutMilliseconds);
        schemaVersion(check);
        return !quickCheck(check);
    } catch (const SqliteError& error) {
        if (error.damaged()) return true;
        throw;
    }
}

void RollLog::replaceDamaged() {
    m_connection.reset();
    LockFile lock(lockPath());
    if (!lock.opened()) throw SetAsideError(lock.error());
    take(lock, LockFile::Kind::Exclusive, m_limits.busyTimeoutMilliseconds);
    // Another program may have found the same damage first, set the file
    // aside and begun a new log in its place: that one is used as it is.
    if (stillDamaged()) {
        const std::string aside = setAsideDamaged(m_path, nowSeconds());
        m_notice = "The roll log " + m_path + " was damaged: it was set aside as " + aside +
                   " and a new log was started.";
    }
    // The new log is made while no other program can open the path.
    openWaitingForOthers();
}

void RollLog::openForWriting() {
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    {
        // Where the lock file can be neither made nor opened, in a folder
        // that cannot be written, no program can make or set aside a log
        // there either: the log is opened without it.
        LockFile lock(lockPath());
        if (lock.opened()) take(lock, LockFile::Kind::Shared, m_limits.busyTimeoutMilliseconds);
        try {
            openWaitingForOthers();
            return;
        } catch (const SqliteError& error) {
            m_connection.reset();
            if (!error.damaged()) throw;
        }
    }
    replaceDamaged();
}

bool RollLog::openForReading() {
    std::error_code ignored;
    if (!std::filesystem::exists(m_path, ignored)) return false;
    // Where SQLite cannot make the files it keeps beside a log in WAL mode,
    // the log is read as a file nobody changes: only when no WAL beside it
    // holds rolls not yet in the file itself.
    const bool walHoldsRolls = std::filesystem::file_size(m_path + "-wal", ignored) > 0 && !ignored;
    for (const Connection::Reading reading :
         {Connection::Reading::Shared, Connection::Reading::Immutable}) {
        if (reading == Connection::Reading::Immutable && walHoldsRolls) break;
        try {
            auto connection = std::make_unique<Connection>(m_path, reading);
            connection->setBusyTimeout(m_limits.busyTimeoutMilliseconds);
            // A file of a newer version is not read, nor a new empty one.
            const int version = schemaVersion(*connection);
            if (version < 1 || version > kSchemaVersion) return false;
            m_connection = std::move(connection);
            m_readOnly = true;
            return true;
        } catch (const SqliteError&) {
            // Read as a file nobody changes, next.
        }
    }
    return false;
}

void RollLog::openFile() {
    m_connection = std::make_unique<Connection>(m_path, true);
    Connection& c = *m_connection;
    c.setBusyTimeout(m_limits.busyTimeoutMilliseconds);
    // Reading the header finds a file that is not a database at all.
    const int version = schemaVersion(c);
    if (m_limits.checkOnOpen && version > 0 && !quickCheck(c)) {
        throw SqliteError(SqliteError::kCorrupt, "it failed SQLite's quick check");
    }
    // A new file gives back the space of dropped rolls when asked. SQLite
    // takes this only before anything is written to the file, the switch to
    // WAL included; a file made without it is converted by upgradeSchema.
    if (version == 0) c.execute("PRAGMA auto_vacuum = INCREMENTAL");
    // Several writers at once, and a committed roll survives the program
    // being killed right after.
    c.execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    if (m_limits.maxPageCount > 0) {
        Statement limit(c, "PRAGMA max_page_count = " + std::to_string(m_limits.maxPageCount));
        limit.run();
    }
    upgradeSchema(c, version);
}

void RollLog::openWaitingForOthers() {
    // Making a new file WAL, or bringing it to this version, needs the file
    // to itself for a moment; another program doing the same just then is
    // waited for, up to the busy timeout, rather than taken for a failure.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(m_limits.busyTimeoutMilliseconds);
    for (;;) {
        try {
            openFile();
            return;
        } catch (const SqliteError& error) {
            m_connection.reset();
            if (!error.busy() || std::chrono::steady_clock::now() >= deadline) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool RollLog::ensureOpen() {
    // An open file stays open through a pause (a lock held too long, a full
    // disk): the next attempt tries it again as it is.
    if (m_connection) return true;
    if (m_path.empty()) {
        m_pausedReason = "The roll log is paused: there is no per-user data folder to keep it in.";
        return false;
    }
    m_readOnly = false;
    std::string reason;
    // Reading must work where writing cannot (a read-only folder or file),
    // but not where the file is damaged or another program holds it.
    bool mayRead = true;
    try {
        openForWriting();
        m_pausedReason.clear();
        return true;
    } catch (const SqliteError& error) {
        reason = describe(error);
        mayRead = !error.busy() && !error.damaged();
    } catch (const SetAsideError& error) {
        reason = std::string("it is damaged and could not be set aside: ") + error.what();
        mayRead = false;
    } catch (const std::filesystem::filesystem_error& error) {
        reason = error.code().message();
    } catch (const std::exception& error) {
        reason = error.what();
    }
    m_connection.reset();
    if (mayRead && openForReading()) {
        m_pausedReason.clear();
        return true;
    }
    pause("cannot be opened (" + reason + ")");
    return false;
}

bool RollLog::attempt(const std::function<void(Connection&)>& work) {
    if (!ensureOpen()) return false;
    try {
        try {
            work(*m_connection);
        } catch (const SqliteError& error) {
            // Damage found while working: set the file aside and carry on in
            // a new one.
            if (!error.damaged() || m_readOnly) throw;
            replaceDamaged();
            work(*m_connection);
        }
        m_pausedReason.clear();
        return true;
    } catch (const SqliteError& error) {
        pause("cannot be used (" + describe(error) + ")");
        // A file still damaged after a fresh start is not kept open, nor one
        // opened only to read: the next attempt tries to write it again.
        if (error.damaged() || m_readOnly) m_connection.reset();
    } catch (const SetAsideError& error) {
        pause(std::string("cannot be used (it is damaged and could not be set aside: ") +
              error.what() + ")");
        m_connection.reset();
    } catch (const std::exception& error) {
        pause(std::string("cannot be used (") + error.what() + ")");
        m_connection.reset();
    }
    return false;
}

bool RollLog::append(RollRecord& record) {
    if (record.time == 0) record.time = nowSeconds();
    return attempt([&](Connection& c) {
        Transaction transaction(c);
        Statement insert(c,
                         "INSERT INTO rolls (time, source, label, dice, target, mode, open_test, "
                         "synopsis, allow_success, over_num, successes, highest, all_lowest, "
                         "luck, luck_variance, totals) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const std::vector<unsigned char> totals = packTotals(record.result.totals);
        insert.bind(1, record.time)
            .bind(2, std::string_view(sourceName(record.source)))
            .bind(3, std::string_view(record.label))
            .bind(4, std::int64_t{record.request.diceCount})
            .bind(5, record.request.targetNumber)
            .bind(6, std::string_view(engine::dieModeName(record.request.mode)))
            .bind(7, std::int64_t{record.openTest})
            .bind(8, std::int64_t{record.synopsis})
            .bind(9, std::int64_t{record.request.allowSuccess})
            .bind(10, std::int64_t{record.request.overNum})
            .bind(11, std::int64_t{record.result.successes})
            .bind(12, std::int64_t{record.result.highest})
            .bind(13, std::int64_t{record.result.allLowest})
            .bind(14, record.luck)
            .bind(15, record.luckVariance)
            .bindBlob(16, totals.data(), totals.size());
        insert.run();
        record.id = c.lastInsertId();
        dropPastCaps();
        transaction.commit();
    });
}

void RollLog::dropPastCaps() {
    Connection& c = *m_connection;
    auto rolls = [&c] {
        Statement count(c, "SELECT n FROM roll_count");
        count.step();
        return count.integer(0);
    };
    // The oldest go first; ids only grow, so the oldest are the lowest.
    Statement dropOldest(
        c, "DELETE FROM rolls WHERE id IN (SELECT id FROM rolls ORDER BY id LIMIT ?)");
    bool dropped = false;
    if (const std::int64_t over = rolls() - m_limits.maxRolls; over > 0) {
        dropOldest.bind(1, over).run();
        dropped = true;
    }
    // The bytes in use: the file's pages less the free ones. Past the cap,
    // the oldest tenth goes, until it fits; the space is given back below.
    auto bytesInUse = [&c] {
        Statement pages(c,
                        "SELECT (SELECT page_count FROM pragma_page_count) - "
                        "(SELECT freelist_count FROM pragma_freelist_count), "
                        "(SELECT page_size FROM pragma_page_size)");
        pages.step();
        return pages.integer(0) * pages.integer(1);
    };
    while (bytesInUse() > m_limits.maxBytes) {
        const std::int64_t count = rolls();
        if (count == 0) break;
        dropOldest.reset();
        dropOldest.bind(1, std::max<std::int64_t>(1, count / 10)).run();
        dropped = true;
    }
    if (dropped) c.execute("PRAGMA incremental_vacuum");
}

std::vector<RollRecord> RollLog::page(std::int64_t beforeId, int count) {
    std::vector<RollRecord> rows;
    attempt([&](Connection& c) {
        rows.clear();
        Statement query(c, std::string("SELECT ") + kColumns +
                               " FROM rolls WHERE id < ? ORDER BY id DESC LIMIT ?");
        query.bind(1, beforeId > 0 ? beforeId : INT64_MAX).bind(2, std::int64_t{count});
        while (query.step()) rows.push_back(readRecord(query));
    });
    return rows;
}

std::optional<RollRecord> RollLog::find(std::int64_t id) {
    std::optional<RollRecord> found;
    attempt([&](Connection& c) {
        Statement query(c, std::string("SELECT ") + kColumns + ", totals FROM rolls WHERE id = ?");
        query.bind(1, id);
        if (query.step()) {
            found = readRecord(query);
            found->result.totals = unpackTotals(query.blob(16));
        }
    });
    return found;
}

std::vector<RollRecord> RollLog::latest(int count) {
    std::vector<RollRecord> rows = page(0, count);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void RollLog::forEach(const std::function<void(const RollRecord&)>& visit) {
    attempt([&](Connection& c) {
        Statement query(c, std::string("SELECT ") + kColumns + " FROM rolls ORDER BY id");
        while (query.step()) visit(readRecord(query));
    });
}

std::vector<RollRecord> RollLog::withIds(const std::vector<std::int64_t>& ids) {
    std::vector<RollRecord> rows;
    attempt([&](Connection& c) {
        rows.clear();
        Statement query(c, std::string("SELECT ") + kColumns + " FROM rolls WHERE id = ?");
        for (std::int64_t id : ids) {
            query.reset();
            query.bind(1, id);
            if (query.step()) rows.push_back(readRecord(query));
        }
    });
    return rows;
}

bool RollLog::setLabel(std::int64_t id, const std::string& label) {
    if (!labelRefusal(label).empty()) return false;
    return attempt([&](Connection& c) {
        Statement update(c, "UPDATE rolls SET label = ? WHERE id = ?");
        update.bind(1, std::string_view(label)).bind(2, id).run();
    });
}

bool RollLog::clear() {
    return attempt([](Connection& c) {
        Transaction transaction(c);
        c.execute("DELETE FROM rolls; PRAGMA incremental_vacuum;");
        transaction.commit();
    });
}

std::int64_t RollLog::newestId() {
    std::int64_t newest = 0;
    attempt([&](Connection& c) {
        Statement query(c, "SELECT coalesce(max(id), 0) FROM rolls");
        query.step();
        newest = query.integer(0);
    });
    return newest;
}

std::vector<engine::RollLuck> RollLog::lucksAfter(std::int64_t afterId) {
    std::vector<engine::RollLuck> lucks;
    attempt([&](Connection& c) {
        lucks.clear();
        Statement query(c, "SELECT luck, luck_variance FROM rolls WHERE id > ? ORDER BY id");
        query.bind(1, afterId);
        while (query.step()) lucks.push_back({query.real(0), query.real(1)});
    });
    return lucks;
}

bool RollLog::keepLog() {
    bool keep = true;
    attempt([&](Connection& c) {
        Statement query(c, "SELECT value FROM settings WHERE key = 'keep_log'");
        if (query.step()) keep = query.text(0) != "0";
    });
    return keep;
}

bool RollLog::setKeepLog(bool keep) {
    return attempt([keep](Connection& c) {
        Statement update(c,
                         "INSERT INTO settings (key, value) VALUES ('keep_log', ?) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        update.bind(1, std::string_view(keep ? "1" : "0")).run();
    });
}

std::string RollLog::language() {
    // Asked at every start-up: a program that has never logged a roll is
    // not made to create the log for it.
    std::error_code ignored;
    if (!m_connection && (m_path.empty() || !std::filesystem::exists(m_path, ignored))) return {};
    std::string language;
    attempt([&](Connection& c) {
        Statement query(c, "SELECT value FROM settings WHERE key = 'language'");
        if (query.step()) language = query.text(0);
    });
    return language;
}

bool RollLog::setLanguage(const std::string& language) {
    return attempt([&language](Connection& c) {
        Statement update(c,
                         "INSERT INTO settings (key, value) VALUES ('language', ?) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        update.bind(1, std::string_view(language)).run();
    });
}

}  // namespace history
