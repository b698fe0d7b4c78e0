// The log file's tables and their versions (PRAGMA user_version), and the
// steps that bring an older file up to this version of the program.
#pragma once

namespace history {

class Connection;

// The version this program writes. 1: the rolls and the log's settings;
// 2: the saved pools as well.
inline constexpr int kSchemaVersion = 2;

// The file's version (0 for a new file). Reading it is the first read of
// the file: a file that is not a database fails here.
int schemaVersion(Connection& connection);

// SQLite's quick check of the whole file: false when it finds damage.
bool quickCheck(Connection& connection);

// Brings a file of version `version` up to kSchemaVersion, in one
// transaction. A file of a newer version is refused (SqliteError), and left
// as it is.
void upgradeSchema(Connection& connection, int version);

}  // namespace history
