// The saved pools, in the roll log's database file (log_database.h: their
// own table, under the same schema version), in the order the player keeps
// them.
//
// Every change is one transaction: adding, editing, deleting, moving and
// importing either happen whole or not at all. A name is taken only once,
// whatever its case (by base::foldCase, kept as each pool's name_key; a
// file whose keys were folded otherwise has them made again on first use,
// numbering a name that now folds as an earlier one's). A change that is
// refused says why (PoolRefusal); a database that cannot be used leaves the
// list as it could be read (or empty), with the log's reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/log_database.h"
#include "history/pool.h"

namespace storage {
class Database;
}

namespace history {

// Why a change to the pools was refused, told apart so that each program
// words it in its own language; poolRefusalText() gives the English words.
struct PoolRefusal {
    enum class Kind {
        None,       // done
        Paused,     // the database cannot be used: `pause`
        BadName,    // the name rule refused the name: `name`
        NameTaken,  // a pool of that name, `poolName`, exists already
        Gone,       // the pool is no longer there
    };
    Kind kind = Kind::None;
    LogPause pause{};
    TextRefusal name{};
    // For BadName in an import: the pool's place in it, counted from 1.
    std::size_t position = 0;
    std::string poolName{};
    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const PoolRefusal&, const PoolRefusal&) = default;
};

// In one English sentence: "A pool named "Dodge" already exists; choose
// another name."; empty for Kind::None.
std::string poolRefusalText(const PoolRefusal& refusal);

class PoolStore {
  public:
    // The pools in `database` (of logFormat()), which must outlive the store.
    explicit PoolStore(storage::Database& database) : m_database(database) {}

    // Every pool in order; empty when the database cannot be read.
    std::vector<Pool> list();
    // The pool of that name, whatever its case.
    std::optional<Pool> find(const std::string& name);

    // Each returns Kind::None when done, else why not; nothing is changed
    // then. The name is trimmed of blanks first.
    PoolRefusal add(Pool& pool);           // at the end
    PoolRefusal update(const Pool& pool);  // the pool of pool.id
    PoolRefusal save(Pool& pool);          // replaces the pool of that name, or adds
    PoolRefusal remove(std::int64_t id);
    PoolRefusal move(std::int64_t id, int by);  // -1: up one place, +1: down one
    // Adds `pools` after the existing ones, a name already taken getting
    // " (2)", " (3)" and so on; `added` tells how many.
    PoolRefusal importPools(std::vector<Pool> pools, std::size_t* added = nullptr);

    // Why the database could not be used, or empty; pausedReason() in one
    // English sentence.
    std::optional<LogPause> pause() const;
    std::string pausedReason() const;

  private:
    PoolRefusal paused() const;

    storage::Database& m_database;
};

}  // namespace history
