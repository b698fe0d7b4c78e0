/*
 * Wraps SQLite's C interface in objects that release what they hold when they go, and turns its
 * error codes into SqliteError. A Connection holds the open database; Statements and Transactions
 * refer to it and must end before it does, since SQLite refuses to close over an unfinalized
 * statement. A Statement is prepared, bound and stepped, its columns read while it stands on a
 * row, then reset to run again.
 */
#include "storage/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "base/paths.h"

namespace storage {

namespace {

[[noreturn]] void fail(sqlite3* db, int code) {
    const char* words = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // An extended code carries its plain code in the low byte: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
    // gives 5 (SQLITE_BUSY), the kind of code damaged() and busy() compare with.
    throw SqliteError(code & 0xff, words ? words : "unknown SQLite error");
}

void check(sqlite3* db, int code) {
    if (code != SQLITE_OK) fail(db, code);
}

sqlite3* openDatabase(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db,
                                     flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    if (code != SQLITE_OK) {
        const std::string words = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // A failed open can still leave a handle to close; its message is copied first, since
        // closing frees it.
        sqlite3_close(db);
        throw SqliteError(code & 0xff, words);
    }
    return db;
}

// `path` as an SQLite URI ("file:///home/..." or "file:///C:/..."): folders
// separated by '/', and every byte that could be read as a URI's syntax
// written as %XX.
std::string fileUri(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), base::kFolderSeparator, '/');
    std::string uri = "file:";
    if (slashed.starts_with('/')) {
        uri += "//";
    } else if (slashed.size() >= 2 && slashed[1] == ':') {
        uri += "///";  // a drive letter
    }
    for (char c : slashed) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '-' || c == '_' ||
            c == '~' || c == ':') {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri;
}

}  // namespace

static_assert(SqliteError::kCorrupt == SQLITE_CORRUPT);
static_assert(SqliteError::kBusy == SQLITE_BUSY);

bool SqliteError::damaged() const { return m_code == SQLITE_NOTADB || m_code == SQLITE_CORRUPT; }

bool SqliteError::busy() const { return m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED; }

Connection::Connection(const std::string& path, bool create)
    : m_db(openDatabase(path, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0))) {}

// Immutable makes SQLite skip locking and change detection, which holds good only while nobody
// writes the file; mode=ro still locks.
Connection::Connection(const std::string& path, Reading reading)
    : m_db(openDatabase(
          fileUri(path) + (reading == Reading::Immutable ? "?immutable=1" : "?mode=ro"),
          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {}

Connection::~Connection() { sqlite3_close(m_db); }

void Connection::execute(std::string_view sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string words = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw SqliteError(code & 0xff, words);
    }
}

void Connection::setBusyTimeout(int milliseconds) {
    check(m_db, sqlite3_busy_timeout(m_db, milliseconds));
}

std::int64_t Connection::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

int Connection::changes() const { return sqlite3_changes(m_db); }

Statement::Statement(Connection& connection, std::string_view sql) : m_connection(connection) {
    check(connection.handle(),
          sqlite3_prepare_v2(connection.handle(), sql.data(), static_cast<int>(sql.size()),
                             &m_statement, nullptr));
}

Statement::~Statement() { sqlite3_finalize(m_statement); }

// Parameters count from 1, columns from 0; SQLite refuses to bind while a statement is in mid-run,
// until reset().
Statement& Statement::bind(int index, std::int64_t value) {
    check(m_connection.handle(), sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(m_connection.handle(), sqlite3_bind_double(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    check(m_connection.handle(),
          sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindBlob(int index, const void* data, std::size_t size) {
    // A zero-length blob is still a blob, not NULL.
    const int code = size == 0 ? sqlite3_bind_zeroblob(m_statement, index, 0)
                               : sqlite3_bind_blob(m_statement, index, data, static_cast<int>(size),
                                                   SQLITE_TRANSIENT);
    check(m_connection.handle(), code);
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(m_connection.handle(), sqlite3_bind_null(m_statement, index));
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The statement must be reset before it can run again, whatever failed.
    sqlite3_reset(m_statement);
    // The reset leaves the failed step's error on the connection, so fail() still finds its words
    // there.
    fail(m_connection.handle(), code);
}

void Statement::run() {
    while (step()) {
    }
}

// sqlite3_reset() keeps the bindings, so they are cleared apart: a parameter not bound again is
// NULL. Its result is ignored because it only repeats a failure that step() has already thrown.
void Statement::reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Statement::real(int column) const { return sqlite3_column_double(m_statement, column); }

std::string Statement::text(int column) const {
    // Fetched before its size: the fetch may convert the value to UTF-8, and the size is then that
    // of the converted bytes. NULL reads as an empty string; isNull() tells them apart.
    const auto* bytes = sqlite3_column_text(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

std::vector<unsigned char> Statement::blob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

Transaction::Transaction(Connection& connection) : m_connection(connection) {
    // IMMEDIATE takes the write lock now, so the wait for another writer happens here, and the
    // version upgradeSchema() reads next cannot change before its commit.
    m_connection.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_done) return;
    try {
        m_connection.execute("ROLLBACK");
    } catch (const SqliteError&) {
        // Nothing was committed; a failed rollback leaves it so.
    }
}

void Transaction::commit() {
    m_connection.execute("COMMIT");
    // Reached only when COMMIT succeeded: a busy COMMIT throws with the transaction still open,
    // and the destructor rolls it back.
    m_done = true;
}

}  // namespace storage
