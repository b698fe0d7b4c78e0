/*
 * Stores rolls and a few settings in an SQLite database, each query or change being a lambda
 * handed to m_database.use(). A roll goes in through append(), which inserts it and trims the log
 * in one transaction; rolls come out through SELECT texts from roll_columns, each with its own
 * WHERE or ORDER BY, and readRoll(). The object holds just the database reference and the limits,
 * so nothing read is cached between calls. Writers pass on what use() returns, while readers start
 * from an empty or default value and return it when nothing was read.
 */
#include "history/roll_log.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <system_error>

#include "history/roll_columns.h"
#include "storage/database.h"
#include "storage/sqlite.h"

namespace history {

using storage::Connection;
using storage::Statement;
using storage::Transaction;

namespace {

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RollLog::RollLog(storage::Database& database, RollLogLimits limits)
    : m_database(database), m_limits(limits) {}

bool RollLog::available() { return m_database.available(); }

std::optional<LogPause> RollLog::pause() const { return logPause(m_database); }

std::optional<LogSetAside> RollLog::takeSetAside() { return takeLogSetAside(m_database); }

std::string RollLog::pausedReason() const { return logPausedReason(m_database); }

std::string RollLog::takeNotice() { return takeLogNotice(m_database); }

bool RollLog::append(RollRecord& record) {
    // 0 means that no time was given. The caller's record is changed here even if the write then
    // fails.
    if (record.time == 0) record.time = nowSeconds();
    return m_database.use([&](Connection& c) {
        Transaction transaction(c);
        Statement insert(c, insertRollSql());
        bindRoll(insert, record);
        insert.run();
        // Set before the commit, so the id counts only when append() returns true.
        record.id = c.lastInsertId();
        dropPastCaps(c);
        transaction.commit();
    });
}

// Applies the cap on rolls first, then the one on bytes. It runs inside the transaction of
// append(), so the new roll and the removals it causes are committed together.
void RollLog::dropPastCaps(Connection& c) {
    auto rolls = [&c] {
        // The count comes from roll_count, not from counting the rows here; the loop below needs
        // it to fall as rolls are deleted.
        Statement count(c, "SELECT n FROM roll_count");
        count.step();
        return count.integer(0);
    };
    // The oldest go first; ids only grow, so the oldest are the lowest.
    Statement dropOldest(
        c, "DELETE FROM rolls WHERE id IN (SELECT id FROM rolls ORDER BY id LIMIT ?)");
    bool dropped = false;
    // With 100,003 rolls and a cap of 100,000, the 3 lowest ids go.
    if (const std::int64_t over = rolls() - m_limits.maxRolls; over > 0) {
        dropOldest.bind(1, over).run();
        dropped = true;
    }
    // The bytes in use: the file's pages less the free ones. Past the cap,
    // the oldest tenth goes, until it fits; the space is given back below.
    auto bytesInUse = [&c] {
        // Deleted rows leave free pages in the file until the vacuum, so without subtracting them
        // the loop would not see its own progress. 1,000 pages with 200 free, of 4,096 bytes each,
        // are 3,276,800 bytes in use.
        Statement pages(c,
                        "SELECT (SELECT page_count FROM pragma_page_count) - "
                        "(SELECT freelist_count FROM pragma_freelist_count), "
                        "(SELECT page_size FROM pragma_page_size)");
        pages.step();
        return pages.integer(0) * pages.integer(1);
    };
    while (bytesInUse() > m_limits.maxBytes) {
        const std::int64_t count = rolls();
        // What is left in an empty log is not rolls, so no further deletion could bring the size
        // under the cap and the loop would not end.
        if (count == 0) break;
        // The statement may have run already, for the cap on rolls or in the last turn, and SQLite
        // takes new values only after a reset.
        dropOldest.reset();
        // 1,000 rolls lose 100, then the 900 left lose 90. Below 10 rolls the tenth rounds down to
        // 0, and the minimum of 1 keeps the loop moving.
        dropOldest.bind(1, std::max<std::int64_t>(1, count / 10)).run();
        dropped = true;
    }
    if (dropped) c.execute("PRAGMA incremental_vacuum");
}

// Pages by id and not by offset, so rolls added between two calls do not shift the next page. With
// ids 1 to 10, page(0, 3) gives 10, 9, 8 and page(8, 3) gives 7, 6, 5. SQLite reads a negative
// LIMIT as no limit.
std::vector<RollRecord> RollLog::page(std::int64_t beforeId, int count, Detail detail) {
    const bool withDetail = detail == Detail::Whole;
    std::vector<RollRecord> rows;
    m_database.use([&](Connection& c) {
        // Starts each run of the lambda from nothing, so that a repeated run could not double the
        // rows.
        rows.clear();
        Statement query(c, selectRollsSql(withDetail) + " WHERE id < ? ORDER BY id DESC LIMIT ?");
        query.bind(1, beforeId > 0 ? beforeId : INT64_MAX).bind(2, std::int64_t{count});
        while (query.step()) rows.push_back(readRoll(query, withDetail));
    });
    return rows;
}

// Empty both when no roll has this id and when the log could not be read.
std::optional<RollRecord> RollLog::find(std::int64_t id) {
    std::optional<RollRecord> found;
    m_database.use([&](Connection& c) {
        Statement query(c, selectRollsSql(true) + " WHERE id = ?");
        query.bind(1, id);
        if (query.step()) found = readRoll(query, true);
    });
    return found;
}

// Takes the newest rolls first and then turns them round, 10, 9, 8 into 8, 9, 10; an ascending
// query with the same LIMIT would pick the oldest rolls instead.
std::vector<RollRecord> RollLog::latest(int count, Detail detail) {
    std::vector<RollRecord> rows = page(0, count, detail);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// Calls `visit` while the query is still open, one roll at a time, without gathering them. Each
// record is a temporary, so a visitor must copy what it wants to keep.
void RollLog::forEach(const std::function<void(const RollRecord&)>& visit) {
    m_database.use([&](Connection& c) {
        Statement query(c, selectRollsSql(false) + " ORDER BY id");
        while (query.step()) visit(readRoll(query, false));
    });
}

// Follows the order of `ids`, repeats included. An id with no roll is skipped, so the result can
// be shorter and its positions need not match those of `ids`.
std::vector<RollRecord> RollLog::withIds(const std::vector<std::int64_t>& ids) {
    std::vector<RollRecord> rows;
    m_database.use([&](Connection& c) {
        rows.clear();
        Statement query(c, selectRollsSql(false) + " WHERE id = ?");
        for (std::int64_t id : ids) {
            query.reset();
            query.bind(1, id);
            if (query.step()) rows.push_back(readRoll(query, false));
        }
    });
    return rows;
}

bool RollLog::setLabel(std::int64_t id, const std::string& label) {
    // Refused before the database is touched. Past this check, an id that no roll has is no error:
    // the UPDATE just changes no row.
    if (!labelRefusal(label).empty()) return false;
    return m_database.use([&](Connection& c) {
        Statement update(c, "UPDATE rolls SET label = ? WHERE id = ?");
        update.bind(1, std::string_view(label)).bind(2, id).run();
    });
}

bool RollLog::clear() {
    return m_database.use([](Connection& c) {
        Transaction transaction(c);
        // The settings stay. As the id is AUTOINCREMENT, later rolls go on from the old numbers,
        // so an id remembered from before the clearing still works with lucksAfter().
        c.execute("DELETE FROM rolls; PRAGMA incremental_vacuum;");
        transaction.commit();
    });
}

std::int64_t RollLog::newestId() {
    std::int64_t newest = 0;
    m_database.use([&](Connection& c) {
        // max() over no rows is NULL, which coalesce() turns into the 0 of an empty log.
        Statement query(c, "SELECT coalesce(max(id), 0) FROM rolls");
        query.step();
        newest = query.integer(0);
    });
    return newest;
}

std::vector<engine::RollLuck> RollLog::lucksAfter(std::int64_t afterId) {
    std::vector<engine::RollLuck> lucks;
    m_database.use([&](Connection& c) {
        lucks.clear();
        Statement query(c, "SELECT luck, luck_variance FROM rolls WHERE id > ? ORDER BY id");
        query.bind(1, afterId);
        while (query.step()) lucks.push_back({query.real(0), query.real(1)});
    });
    return lucks;
}

std::vector<std::string> RollLog::tableRequests(const std::string& code) {
    std::vector<std::string> requests;
    m_database.use([&](Connection& c) {
        requests.clear();
        Statement query(c,
                        "SELECT table_request FROM rolls WHERE table_request IS NOT NULL AND "
                        "substr(table_room, -length(?1) - 3) = '/r/' || ?1 ORDER BY id");
        query.bind(1, std::string_view(code));
        while (query.step()) requests.push_back(query.text(0));
    });
    return requests;
}

bool RollLog::keepLog() {
    // Stays true when the setting was never written or cannot be read; only a stored "0" turns the
    // log off.
    bool keep = true;
    m_database.use([&](Connection& c) {
        Statement query(c, "SELECT value FROM settings WHERE key = 'keep_log'");
        if (query.step()) keep = query.text(0) != "0";
    });
    return keep;
}

bool RollLog::setKeepLog(bool keep) {
    return m_database.use([keep](Connection& c) {
        Statement update(c,
                         "INSERT INTO settings (key, value) VALUES ('keep_log', ?) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        update.bind(1, std::string_view(keep ? "1" : "0")).run();
    });
}

std::string RollLog::language() { return setting("language"); }

bool RollLog::setLanguage(const std::string& language) { return setSetting("language", language); }

std::string RollLog::tableServer() { return setting("table_server"); }

bool RollLog::setTableServer(const std::string& server) {
    return setSetting("table_server", server);
}

std::string RollLog::setting(const char* key) {
    // Asked at every start-up: a program that has never logged a roll is
    // not made to create the log for it.
    std::error_code ignored;
    const std::string& path = m_database.path();
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file.
    if (path.empty() || !std::filesystem::exists(std::filesystem::path(path), ignored)) return {};
    std::string value;
    m_database.use([&](Connection& c) {
        Statement query(c, "SELECT value FROM settings WHERE key = ?");
        query.bind(1, std::string_view(key));
        if (query.step()) value = query.text(0);
    });
    return value;
}

// Inserts the key or replaces its value. An empty value is stored as a row, which setting()
// returns just like a key that is absent.
bool RollLog::setSetting(const char* key, const std::string& value) {
    return m_database.use([key, &value](Connection& c) {
        Statement update(c,
                         "INSERT INTO settings (key, value) VALUES (?, ?) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        update.bind(1, std::string_view(key)).bind(2, std::string_view(value)).run();
    });
}

}  // namespace history
