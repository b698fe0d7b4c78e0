// A database file's version (PRAGMA user_version) and the upgrade that
// brings an older file to the version of its format (database_format.h).
#pragma once

#include <string>

#include "storage/sqlite.h"

namespace storage {

// A file of a newer version than its format knows, which is left as it is.
class NewerVersionError : public SqliteError {
  public:
    NewerVersionError(int fileVersion, const std::string& message)
        : SqliteError(1, message), m_fileVersion(fileVersion) {}
    int fileVersion() const { return m_fileVersion; }

  private:
    int m_fileVersion;
};

class Connection;
struct DatabaseFormat;

// The file's version (0 for a new file). Reading it is the first read of
// the file: a file that is not a database fails here.
int schemaVersion(Connection& connection);

// SQLite's quick check of the whole file: false when it finds damage.
bool quickCheck(Connection& connection);

// Brings a file of version `version` to format.version(), in one
// transaction, taking the steps past its version in order (a file without
// the format's auto_vacuum is first rebuilt with it by VACUUM, which no
// transaction may hold). A file of a newer version is refused
// (NewerVersionError, with format.newerVersion), and left as it is.
void upgradeSchema(Connection& connection, int version, const DatabaseFormat& format);

}  // namespace storage
