// A small RAII wrapper over SQLite's C API: a connection, prepared
// statements with bound values, and transactions that roll back unless
// committed. Every failure throws SqliteError with SQLite's own words and
// its primary result code, so that callers can tell a full disk from a
// damaged file. Nothing is ever put into SQL text but constant SQL: values
// always go through bind().
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace storage {

class SqliteError : public std::runtime_error {
  public:
    // SQLite's SQLITE_CORRUPT, for a damage this program finds itself.
    static constexpr int kCorrupt = 11;
    // SQLite's SQLITE_BUSY, for a lock of this program's own held too long.
    static constexpr int kBusy = 5;

    SqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    // SQLite's primary result code (SQLITE_FULL, SQLITE_BUSY, ...).
    int code() const { return m_code; }
    // Whether the file is not a database, or a damaged one.
    bool damaged() const;
    // Whether another connection held the lock past the busy timeout.
    bool busy() const;

  private:
    int m_code;
};

class Connection {
  public:
    // How a file that may not be written is opened only to read it.
    enum class Reading {
        // Beside programs that may be writing it: SQLite needs the files it
        // keeps beside a file in WAL mode (-shm, -wal) to be there already,
        // or to be able to make them.
        Shared,
        // As a file nobody changes (SQLite's "immutable"), without those
        // files: where they cannot be made, as in a read-only folder.
        Immutable,
    };

    // Opens (creating when `create`) the database file at `path`, UTF-8.
    Connection(const std::string& path, bool create);
    // Opens the database file at `path` to read it only.
    Connection(const std::string& path, Reading reading);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs constant SQL without results (several statements allowed).
    void execute(std::string_view sql);
    void setBusyTimeout(int milliseconds);
    std::int64_t lastInsertId() const;
    // The rows the last INSERT, UPDATE or DELETE changed.
    int changes() const;
    sqlite3* handle() const { return m_db; }

  private:
    sqlite3* m_db = nullptr;
};

class Statement {
  public:
    Statement(Connection& connection, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as SQLite numbers them.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bindBlob(int index, const void* data, std::size_t size);
    Statement& bindNull(int index);

    // Steps once: true while a row is there to read.
    bool step();
    // Steps to the end of a statement that returns no rows.
    void run();
    // Ready to run again with new values.
    void reset();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    std::vector<unsigned char> blob(int column) const;
    bool isNull(int column) const;

  private:
    Connection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

// BEGIN IMMEDIATE (the write lock is taken at once, so two writers queue
// up instead of failing half-way), rolled back unless commit() is called.
class Transaction {
  public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Connection& m_connection;
    bool m_done = false;
};

}  // namespace storage
