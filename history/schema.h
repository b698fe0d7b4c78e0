// The log file's tables and their versions (PRAGMA user_version), and the
// steps that bring an older file up to this version of the program.
#pragma once

namespace history {

class Connection;

// The version this program writes. 1: the rolls and the log's settings;
// 2: the saved pools as well; 3: the file gives the space of dropped rolls
// back to the disk (auto_vacuum INCREMENTAL), which files of versions 1
// and 2 never did.
inline constexpr int kSchemaVersion = 3;

// The file's version (0 for a new file). Reading it is the first read of
// the file: a file that is not a database fails here.
int schemaVersion(Connection& connection);

// SQLite's quick check of the whole file: false when it finds damage.
bool quickCheck(Connection& connection);

// Brings a file of version `version` up to kSchemaVersion, in one
// transaction (a file of version 1 or 2 is first rebuilt with VACUUM, which
// no transaction may hold). A file of a newer version is refused
// (SqliteError), and left as it is.
void upgradeSchema(Connection& connection, int version);

}  // namespace history
