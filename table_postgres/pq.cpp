/*
 * Carries values to PostgreSQL through libpq, checks each answer and turns its text into C++
 * types. Params keeps parallel lists that Connection passes to libpq for the length of one call.
 * Each answer goes through Connection::checked, which takes ownership of it and throws StoreError
 * on failure, so callers only hold the Result of a statement that succeeded. Results are always
 * asked for as text, and the reading methods of Result depend on that.
 */
#include "table_postgres/pq.h"

#include <libpq-fe.h>

#include <array>
#include <charconv>
#include <cstring>

#include "table/store.h"

namespace table_postgres {

using table::StoreError;

namespace {

// libpq's messages end with a line break, and may run to several lines.
std::string oneLine(const char* message) {
    // A std::string must not be built from a null pointer. Line breaks at the end are cut before
    // the inner ones become spaces, so none is left as a trailing space.
    std::string text = message == nullptr ? "" : message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// The server's notices ("relation ... already exists, skipping") are not
// the table's events: libpq would print them on standard error, the log.
void ignoreNotice(void* /*unused*/, const char* /*message*/) {}

// Gives -1 for anything but a hex digit, which Result::bytes turns into an error.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Every adder grows all four lists by one, so that an index means the same value in each. libpq
// ignores the length of a text value and reads to its terminating zero, hence the 0.
Params& Params::text(std::string value) {
    m_values.push_back(std::move(value));
    m_null.push_back(false);
    m_lengths.push_back(0);
    m_formats.push_back(0);
    return *this;
}

Params& Params::integer(std::int64_t value) { return text(std::to_string(value)); }

Params& Params::real(double value) {
    // The shortest text that reads back as the same double.
    std::array<char, 32> buffer{};
    // to_chars writes no terminating zero and ignores the locale, so the text is cut at `end` and
    // has a point for its decimal sign. The longest such double takes 24 characters, within the
    // 32.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) throw StoreError("a number cannot be written for the database");
    return text(std::string(buffer.data(), end));
}

Params& Params::boolean(bool value) { return text(value ? "true" : "false"); }

// Format 1 is binary: the length is given, so zero bytes within the data are kept.
Params& Params::bytes(const std::uint8_t* data, std::size_t size) {
    m_values.emplace_back(reinterpret_cast<const char*>(data), size);
    m_null.push_back(false);
    m_lengths.push_back(static_cast<int>(size));
    m_formats.push_back(1);
    return *this;
}

Params& Params::null() {
    // The empty text only keeps the lists in step. The flag makes values() give a null pointer,
    // which libpq sends as NULL, where an empty string would be a value.
    text({});
    m_null.back() = true;
    return *this;
}

// Adding another value may move the strings, so the pointers must be taken after the last one is
// added.
std::vector<const char*> Params::values() const {
    std::vector<const char*> pointers;
    pointers.reserve(m_values.size());
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        pointers.push_back(m_null[i] ? nullptr : m_values[i].data());
    }
    return pointers;
}

void Result::Free::operator()(pg_result* result) const { PQclear(result); }

Result::Result(pg_result* result) : m_result(result) {}

int Result::rows() const { return PQntuples(m_result.get()); }

// PQgetvalue gives empty text for a NULL as well as for an empty string; only this tells them
// apart.
bool Result::isNull(int row, int column) const {
    return PQgetisnull(m_result.get(), row, column) != 0;
}

std::string Result::text(int row, int column) const {
    return {PQgetvalue(m_result.get(), row, column),
            static_cast<std::size_t>(PQgetlength(m_result.get(), row, column))};
}

std::int64_t Result::integer(int row, int column) const {
    const char* value = PQgetvalue(m_result.get(), row, column);
    const char* end = value + PQgetlength(m_result.get(), row, column);
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(value, end, number);
    // The whole field must be a number that fits: "12x", an empty field (so a NULL too) and a
    // value beyond 64 bits all throw.
    if (error != std::errc{} || stop != end) throw StoreError("a stored number cannot be read");
    return number;
}

double Result::real(int row, int column) const {
    const char* value = PQgetvalue(m_result.get(), row, column);
    const char* end = value + PQgetlength(m_result.get(), row, column);
    double number = 0;
    const auto [stop, error] = std::from_chars(value, end, number);
    if (error != std::errc{} || stop != end) throw StoreError("a stored number cannot be read");
    return number;
}

// PostgreSQL writes a boolean as "t" or "f", though Params sends "true" or "false". A NULL reads
// as false.
bool Result::boolean(int row, int column) const {
    return std::strcmp(PQgetvalue(m_result.get(), row, column), "t") == 0;
}

std::vector<std::uint8_t> Result::bytes(int row, int column) const {
    // bytea as text is "\x" and two hex digits a byte.
    const std::string value = text(row, column);
    // An empty bytea is just the two-character prefix and passes, giving no bytes. Text in the
    // server's older escape format, without the prefix, is refused.
    if (value.size() < 2 || value[0] != '\\' || value[1] != 'x' || value.size() % 2 != 0) {
        throw StoreError("stored bytes cannot be read");
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve((value.size() - 2) / 2);
    for (std::size_t i = 2; i < value.size(); i += 2) {
        const int high = hexValue(value[i]);
        const int low = hexValue(value[i + 1]);
        if (high < 0 || low < 0) throw StoreError("stored bytes cannot be read");
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// libpq gives empty text for a statement that has no count; the parse then fails and the number
// stays 0. An INSERT skipped by ON CONFLICT DO NOTHING also counts 0.
std::int64_t Result::affected() const {
    const char* count = PQcmdTuples(m_result.get());
    std::int64_t number = 0;
    std::from_chars(count, count + std::strlen(count), number);
    return number;
}

void Connection::Finish::operator()(pg_conn* connection) const { PQfinish(connection); }

Connection::Connection(const std::string& conninfo) {
    const std::string where = describeDatabase(conninfo);
    // A message about a string libpq cannot read may quote it, password
    // and all: this one names no part of it.
    if (where.empty()) throw StoreError("the database's connection string cannot be read");
    // The string's own settings win over these defaults: later values
    // override earlier ones, and the string expands in dbname's place.
    const std::array<const char*, 4> keywords{"connect_timeout", "fallback_application_name",
                                              "dbname", nullptr};
    // Paired with the keywords by position; the timeout is in seconds. The 1 in the call below
    // makes libpq expand dbname as a whole connection string.
    const std::array<const char*, 4> values{"5", "korvessan-table", conninfo.c_str(), nullptr};
    m_connection.reset(PQconnectdbParams(keywords.data(), values.data(), 1));
    if (!m_connection) throw StoreError("cannot connect to " + where + ": out of memory");
    // A failed attempt still returns an object, which holds the message. m_connection owns it
    // already, so the throw also frees it.
    if (PQstatus(m_connection.get()) != CONNECTION_OK) {
        throw StoreError("cannot connect to " + where + ": " +
                         oneLine(PQerrorMessage(m_connection.get())));
    }
    PQsetNoticeProcessor(m_connection.get(), ignoreNotice, nullptr);
}

Result Connection::checked(pg_result* result, const std::string& what) {
    // Owned before anything can throw, so a refused result is cleared as well. The message points
    // into it, and is copied into the error before that happens.
    Result owned(result);
    const ExecStatusType status =
        result == nullptr ? PGRES_FATAL_ERROR : PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* message = result == nullptr ? PQerrorMessage(m_connection.get())
                                                : PQresultErrorMessage(result);
        throw StoreError("the database refused " + what + ": " + oneLine(message));
    }
    return owned;
}

void Connection::prepare(const std::string& name, const std::string& sql) {
    // With no parameter types given, the server infers them from the columns, which is why numbers
    // can travel as text.
    checked(PQprepare(m_connection.get(), name.c_str(), sql.c_str(), 0, nullptr),
            "to prepare " + name);
}

Result Connection::run(const std::string& name, const Params& params) {
    // These pointers lead into params, and both last until the call, which waits for the answer,
    // has returned.
    const std::vector<const char*> values = params.values();
    return checked(PQexecPrepared(m_connection.get(), name.c_str(), params.count(), values.data(),
                                  params.lengths(), params.formats(), 0),
                   name);
}

// libpq takes only one command here; a text of several goes through execute().
Result Connection::runOnce(const std::string& sql, const Params& params) {
    const std::vector<const char*> values = params.values();
    return checked(PQexecParams(m_connection.get(), sql.c_str(), params.count(), nullptr,
                                values.data(), params.lengths(), params.formats(), 0),
                   "a statement");
}

void Connection::execute(const std::string& sql) {
    // PQexec accepts several statements in one text, as the schema's script needs. An error names
    // only the first word: a BEGIN with an isolation level is reported as "BEGIN".
    checked(PQexec(m_connection.get(), sql.c_str()), sql.substr(0, sql.find(' ')));
}

// Idle means no transaction is open: one left unfinished, or failed and not rolled back, makes
// this false.
bool Connection::reusable() const {
    return PQstatus(m_connection.get()) == CONNECTION_OK &&
           PQtransactionStatus(m_connection.get()) == PQTRANS_IDLE;
}

// Reads the state libpq last noted and sends nothing, so a lost server shows only after a call has
// failed.
bool Connection::broken() const { return PQstatus(m_connection.get()) != CONNECTION_OK; }

std::string describeDatabase(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    // The message may quote the string, so it is freed unread.
    PQfreemem(error);
    if (options == nullptr) return {};
    std::string database;
    std::string host;
    std::string port;
    for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        // An option the string does not set has no value here.
        if (option->val == nullptr) continue;
        const std::string keyword = option->keyword;
        if (keyword == "dbname") database = option->val;
        if (keyword == "host") host = option->val;
        if (keyword == "port") port = option->val;
    }
    PQconninfoFree(options);
    // For example, "dbname=rooms host=db port=5433" gives "PostgreSQL database rooms on db:5433";
    // without a port, nothing follows the host.
    return "PostgreSQL database " + (database.empty() ? std::string("(the user's)") : database) +
           " on " + (host.empty() ? std::string("the local socket") : host) +
           (port.empty() ? "" : ":" + port);
}

}  // namespace table_postgres
