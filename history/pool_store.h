// The saved pools, in the roll log's database file (log_database.h: their
// own table, under the same schema version), in the order the player keeps
// them.
//
// Every change is one transaction: adding, editing, deleting, moving and
// importing either happen whole or not at all. A name is taken only once,
// whatever its case (by base::foldCase, kept as each pool's name_key; a
// file whose keys were folded otherwise has them made again on first use,
// numbering a name that now folds as an earlier one's). A change that is
// refused says why in a sentence; a database that cannot be used leaves the
// list as it could be read (or empty), with the log's reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/pool.h"

namespace storage {
class Database;
}

namespace history {

class PoolStore {
  public:
    // The pools in `database` (of logFormat()), which must outlive the store.
    explicit PoolStore(storage::Database& database) : m_database(database) {}

    // Every pool in order; empty when the database cannot be read.
    std::vector<Pool> list();
    // The pool of that name, whatever its case.
    std::optional<Pool> find(const std::string& name);

    // Each returns empty when done, else the sentence why not; nothing is
    // changed then. The name is trimmed of blanks first.
    std::string add(Pool& pool);           // at the end
    std::string update(const Pool& pool);  // the pool of pool.id
    std::string save(Pool& pool);          // replaces the pool of that name, or adds
    std::string remove(std::int64_t id);
    std::string move(std::int64_t id, int by);  // -1: up one place, +1: down one
    // Adds `pools` after the existing ones, a name already taken getting
    // " (2)", " (3)" and so on; `added` tells how many.
    std::string importPools(std::vector<Pool> pools, std::size_t* added = nullptr);

    // Why the database could not be used, or empty.
    std::string pausedReason() const;

  private:
    storage::Database& m_database;
};

}  // namespace history
