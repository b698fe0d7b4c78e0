// The rooms' tables in PostgreSQL, made and upgraded by the server itself
// when it starts: the version reached is kept in schema_version, and
// servers starting together take turns, so that each step runs once.
#pragma once

#include "table_postgres/pq.h"

namespace table_postgres {

inline constexpr int kSchemaVersion = 3;

// Brings the database to kSchemaVersion; throws table::StoreError, also
// when a newer korvessan-table has upgraded it past what this one knows.
void upgradeSchema(Connection& connection);

}  // namespace table_postgres
