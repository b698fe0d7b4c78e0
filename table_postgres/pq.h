// libpq behind a few owners: a connection, a statement's values, a
// result. Values always travel apart from the statement's text, as text
// or, for bytes, binary; the server never sees one spliced into SQL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace table_postgres {

// A statement's values, $1, $2, ... in the order added.
class Params {
  public:
    Params& text(std::string value);
    Params& integer(std::int64_t value);
    Params& real(double value);
    Params& boolean(bool value);
    Params& bytes(const std::uint8_t* data, std::size_t size);
    Params& null();

    int count() const { return static_cast<int>(m_values.size()); }
    // For PQexecPrepared: pointers into this object, valid while it lives.
    std::vector<const char*> values() const;
    const int* lengths() const { return m_lengths.data(); }
    const int* formats() const { return m_formats.data(); }

  private:
    std::vector<std::string> m_values;
    std::vector<bool> m_null;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

// A statement's answer, its values read as text (libpq's default).
class Result {
  public:
    explicit Result(pg_result* result);

    int rows() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;
    std::int64_t integer(int row, int column) const;
    double real(int row, int column) const;
    bool boolean(int row, int column) const;
    std::vector<std::uint8_t> bytes(int row, int column) const;
    // Rows an INSERT, UPDATE or DELETE touched.
    std::int64_t affected() const;

  private:
    struct Free {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Free> m_result;
};

class Connection {
  public:
    // Connects; throws table::StoreError, whose text never holds the
    // connection string (it may hold a password).
    explicit Connection(const std::string& conninfo);

    // Prepares `sql` under `name` on this connection.
    void prepare(const std::string& name, const std::string& sql);
    // Runs the statement prepared under `name`; throws table::StoreError.
    Result run(const std::string& name, const Params& params = {});
    // A one-off statement with values (the schema's upgrade).
    Result runOnce(const std::string& sql, const Params& params = {});
    // A statement with no values: BEGIN, COMMIT, the schema's DDL.
    void execute(const std::string& sql);

    // Whether the connection still stands, outside any transaction, so
    // that it may serve again.
    bool reusable() const;
    bool broken() const;

  private:
    Result checked(pg_result* result, const std::string& what);

    struct Finish {
        void operator()(pg_conn* connection) const;
    };
    std::unique_ptr<pg_conn, Finish> m_connection;
};

// "database NAME on HOST:PORT", for the log: the parts of a connection
// string that are not secret. Empty when libpq cannot read it.
std::string describeDatabase(const std::string& conninfo);

}  // namespace table_postgres
