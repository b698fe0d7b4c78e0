#include "storage/database.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "storage/lock_file.h"
#include "storage/schema.h"
#include "storage/set_aside.h"
#include "storage/sqlite.h"

namespace storage {

namespace {

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

DatabaseFailure failureOf(DatabaseFailure::Stage stage, const SqliteError& error) {
    if (const auto* newer = dynamic_cast<const NewerVersionError*>(&error)) {
        return {.stage = stage,
                .cause = DatabaseFailure::Cause::NewerVersion,
                .fileVersion = newer->fileVersion()};
    }
    if (error.busy()) return {.stage = stage, .cause = DatabaseFailure::Cause::Locked};
    return {.stage = stage, .cause = DatabaseFailure::Cause::Other, .detail = error.what()};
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

const char* autoVacuumPragma(AutoVacuum autoVacuum) {
    return autoVacuum == AutoVacuum::Full ? "PRAGMA auto_vacuum = FULL"
                                          : "PRAGMA auto_vacuum = INCREMENTAL";
}

}  // namespace

std::string failureText(const DatabaseFailure& failure, const std::string& newerVersion) {
    std::string reason;
    switch (failure.cause) {
        case DatabaseFailure::Cause::NoPath:
            reason = "it has no path";
            break;
        case DatabaseFailure::Cause::Locked:
            reason = "another program held it locked for too long";
            break;
        case DatabaseFailure::Cause::NewerVersion:
            reason = newerVersion + " (file version " + std::to_string(failure.fileVersion) + ")";
            break;
        case DatabaseFailure::Cause::NotSetAside:
            reason = "it is damaged and could not be set aside: " + failure.detail;
            break;
        case DatabaseFailure::Cause::Other:
            reason = failure.detail;
            break;
    }
    const char* stage = failure.stage == DatabaseFailure::Stage::Opening ? "cannot be opened ("
                                                                         : "cannot be used (";
    return stage + reason + ")";
}

Database::Database(std::string path, DatabaseFormat format, DatabaseLimits limits)
    : m_path(std::move(path)), m_format(std::move(format)), m_limits(limits) {}

Database::~Database() = default;

std::string Database::failureText() const {
    return m_failure ? storage::failureText(*m_failure, m_format.newerVersion) : std::string();
}

std::string Database::takeSetAside() { return std::exchange(m_setAside, {}); }

bool Database::stillDamaged() {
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

void Database::replaceDamaged() {
    m_connection.reset();
    std::unique_ptr<LockFile> lock;
    if (m_format.lockFile) {
        lock = std::make_unique<LockFile>(m_path + ".lock");
        if (!lock->opened()) throw SetAsideError(lock->error());
        take(*lock, LockFile::Kind::Exclusive, m_limits.busyTimeoutMilliseconds);
    }
    // Another program may have found the same damage first, set the file
    // aside and begun a new one in its place: that one is used as it is.
    if (stillDamaged()) m_setAside = setAsideDamaged(m_path, nowSeconds());
    // The new file is made while no other program can open the path.
    openWaitingForOthers();
}

void Database::openForWriting() {
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    {
        // Where the lock file can be neither made nor opened, in a folder
        // that cannot be written, no program can make or set aside a
        // database there either: the file is opened without it.
        std::unique_ptr<LockFile> lock;
        if (m_format.lockFile) {
            lock = std::make_unique<LockFile>(m_path + ".lock");
            if (lock->opened()) {
                take(*lock, LockFile::Kind::Shared, m_limits.busyTimeoutMilliseconds);
            }
        }
        try {
            openWaitingForOthers();
            return;
        } catch (const SqliteError& error) {
            m_connection.reset();
            if (!error.damaged() || !m_format.setAsideDamaged) throw;
        }
    }
    replaceDamaged();
}

bool Database::openForReading() {
    std::error_code ignored;
    if (!std::filesystem::exists(m_path, ignored)) return false;
    // Where SQLite cannot make the files it keeps beside a file in WAL mode,
    // the file is read as one nobody changes: only when no WAL beside it
    // holds commits not yet in the file itself.
    const bool walHoldsCommits =
        std::filesystem::file_size(m_path + "-wal", ignored) > 0 && !ignored;
    for (const Connection::Reading reading :
         {Connection::Reading::Shared, Connection::Reading::Immutable}) {
        if (reading == Connection::Reading::Immutable && walHoldsCommits) break;
        try {
            auto connection = std::make_unique<Connection>(m_path, reading);
            connection->setBusyTimeout(m_limits.busyTimeoutMilliseconds);
            // A file of a newer version is not read, nor a new empty one.
            const int version = schemaVersion(*connection);
            if (version < 1 || version > m_format.version()) return false;
            m_connection = std::move(connection);
            m_readOnly = true;
            return true;
        } catch (const SqliteError&) {
            // Read as a file nobody changes, next.
        }
    }
    return false;
}

void Database::openFile() {
    m_connection = std::make_unique<Connection>(m_path, true);
    Connection& c = *m_connection;
    c.setBusyTimeout(m_limits.busyTimeoutMilliseconds);
    // Reading the header finds a file that is not a database at all.
    const int version = schemaVersion(c);
    if (m_limits.checkOnOpen && version > 0 && !quickCheck(c)) {
        throw SqliteError(SqliteError::kCorrupt, "it failed SQLite's quick check");
    }
    // SQLite takes auto_vacuum only before anything is written to the file,
    // the switch to WAL included; a file made without it is converted by
    // upgradeSchema.
    if (version == 0 && m_format.autoVacuum != AutoVacuum::None) {
        c.execute(autoVacuumPragma(m_format.autoVacuum));
    }
    std::string journal = m_format.wal ? "PRAGMA journal_mode=WAL; " : "";
    c.execute(journal + (m_format.synchronous == Synchronous::Full ? "PRAGMA synchronous=FULL;"
                                                                   : "PRAGMA synchronous=NORMAL;"));
    if (m_limits.maxPageCount > 0) {
        Statement limit(c, "PRAGMA max_page_count = " + std::to_string(m_limits.maxPageCount));
        limit.run();
    }
    upgradeSchema(c, version, m_format);
}

void Database::openWaitingForOthers() {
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

bool Database::ensureOpen() {
    // An open file stays open through a pause (a lock held too long, a full
    // disk): the next use tries it again as it is.
    if (m_connection) return true;
    using Stage = DatabaseFailure::Stage;
    using Cause = DatabaseFailure::Cause;
    if (m_path.empty()) {
        m_failure = DatabaseFailure{.stage = Stage::Opening, .cause = Cause::NoPath};
        return false;
    }
    m_readOnly = false;
    DatabaseFailure failure;
    // Reading must work where writing cannot (a read-only folder or file),
    // but not where the file is damaged or another program holds it.
    bool mayRead = true;
    try {
        openForWriting();
        m_failure.reset();
        return true;
    } catch (const SqliteError& error) {
        failure = failureOf(Stage::Opening, error);
        mayRead = !error.busy() && !error.damaged();
    } catch (const SetAsideError& error) {
        failure = {.stage = Stage::Opening, .cause = Cause::NotSetAside, .detail = error.what()};
        mayRead = false;
    } catch (const std::filesystem::filesystem_error& error) {
        failure = {
            .stage = Stage::Opening, .cause = Cause::Other, .detail = error.code().message()};
    } catch (const std::exception& error) {
        failure = {.stage = Stage::Opening, .cause = Cause::Other, .detail = error.what()};
    }
    m_connection.reset();
    if (mayRead && openForReading()) {
        m_failure.reset();
        return true;
    }
    m_failure = failure;
    return false;
}

bool Database::use(const std::function<void(Connection&)>& work) {
    if (!ensureOpen()) return false;
    using Stage = DatabaseFailure::Stage;
    using Cause = DatabaseFailure::Cause;
    try {
        try {
            work(*m_connection);
        } catch (const SqliteError& error) {
            // Damage found while working: set the file aside and carry on in
            // a new one.
            if (!error.damaged() || m_readOnly || !m_format.setAsideDamaged) throw;
            replaceDamaged();
            work(*m_connection);
        }
        m_failure.reset();
        return true;
    } catch (const SqliteError& error) {
        m_failure = failureOf(Stage::Using, error);
        // A file still damaged after a fresh start is not kept open, nor one
        // opened only to read: the next use tries to write it again.
        if (error.damaged() || m_readOnly) m_connection.reset();
    } catch (const SetAsideError& error) {
        m_failure = DatabaseFailure{
            .stage = Stage::Using, .cause = Cause::NotSetAside, .detail = error.what()};
        m_connection.reset();
    } catch (const std::exception& error) {
        m_failure =
            DatabaseFailure{.stage = Stage::Using, .cause = Cause::Other, .detail = error.what()};
        m_connection.reset();
    }
    return false;
}

}  // namespace storage
