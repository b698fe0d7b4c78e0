/*
 * Keeps the saved pools as rows of a SQLite table, ordered by a position column and looked up by a
 * case-folded name key. Each change runs its SQL in a callback given to m_database.use(); when
 * that returns false, the caller gets paused() instead of the callback's own result. The
 * operations that go by name call refoldNameKeys() first, so that a freshly folded name is
 * compared with keys folded the same way. Changes are made inside a Transaction whose commit comes
 * last, and an early return leaves without committing.
 */
#include "history/pool_store.h"

#include <map>
#include <set>

#include "base/case_fold.h"
#include "base/utf8.h"
#include "history/log_database.h"
#include "storage/database.h"
#include "storage/sqlite.h"

namespace history {

using storage::Connection;
using storage::Statement;
using storage::Transaction;

namespace {

// readPool() reads these columns by index, so their order here and the indexes there must change
// together.
constexpr const char* kPoolColumns = "id, name, dice, target, mode, open_test";

Pool readPool(const Statement& row) {
    Pool p;
    p.id = row.integer(0);
    p.name = row.text(1);
    p.dice = static_cast<std::int16_t>(row.integer(2));
    p.target = static_cast<std::int16_t>(row.integer(3));
    // A stored mode that names no die mode reads as D6, so the row still gives a pool.
    p.mode = engine::dieModeNamed(row.text(4)).value_or(engine::DieMode::D6);
    p.openTest = row.integer(5) != 0;
    return p;
}

PoolRefusal taken(const std::string& name) {
    return {.kind = PoolRefusal::Kind::NameTaken, .poolName = name};
}

PoolRefusal badName(const TextRefusal& name, std::size_t position = 0) {
    return {.kind = PoolRefusal::Kind::BadName, .name = name, .position = position};
}

// The id of the pool whose name folds to `key`, or 0.
std::int64_t idOfKey(Connection& c, const std::string& key) {
    // Callers take 0 to mean that the name is free; the ids SQLite hands out by itself start at 1.
    Statement query(c, "SELECT id FROM pools WHERE name_key = ?");
    query.bind(1, std::string_view(key));
    return query.step() ? query.integer(0) : 0;
}

// Binds a pool's six stored fields to parameters 1 to 6, in the order
// both statements below name them.
Statement& bindFields(Statement& statement, const Pool& pool) {
    // The key is derived from the name in this one place, so a row's name and name_key are written
    // together and cannot drift apart.
    return statement.bind(1, std::string_view(pool.name))
        .bind(2, std::string_view(base::foldCase(pool.name)))
        .bind(3, std::int64_t{pool.dice})
        .bind(4, std::int64_t{pool.target})
        .bind(5, std::string_view(engine::dieModeName(pool.mode)))
        .bind(6, std::int64_t{pool.openTest});
}

void insert(Connection& c, Pool& pool) {
    // The new position is one past the highest: after 1, 2, 3 it is 4. In an empty table max() is
    // null, coalesce makes it 0, and the first pool gets 1.
    Statement add(c,
                  "INSERT INTO pools (name, name_key, dice, target, mode, open_test, position) "
                  "VALUES (?, ?, ?, ?, ?, ?, (SELECT coalesce(max(position), 0) + 1 FROM pools))");
    bindFields(add, pool).run();
    pool.id = c.lastInsertId();
}

// Leaves position alone, so an edited pool keeps its place. An id that matches no row is no error
// here; update() finds that out from c.changes().
void write(Connection& c, const Pool& pool) {
    Statement change(c,
                     "UPDATE pools SET name = ?, name_key = ?, dice = ?, target = ?, mode = ?, "
                     "open_test = ? WHERE id = ?");
    bindFields(change, pool).bind(7, pool.id).run();
}

// "name (n)" cut so that it stays within the length of a name.
std::string numbered(const std::string& name, int n) {
    const std::string suffix = " (" + std::to_string(n) + ")";
    std::string stem = name;
    // The suffix is plain ASCII, so its size() is also its count of characters, while the stem has
    // to be counted as UTF-8. Were the limit 20, a name of 20 characters with " (2)" would be cut
    // to 16.
    while (!stem.empty() && base::utf8Length(stem) + suffix.size() > kMaxPoolNameCharacters) {
        // Drop the last character whole: its continuation bytes, then the
        // byte that starts it, and nothing of the character before.
        while ((static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80 && stem.size() > 1) {
            // For a stem ending in "é" (C3 A9), A9 is dropped here, C3 stops the loop and is
            // dropped below. The size check leaves one byte for that last pop_back().
            stem.pop_back();
        }
        stem.pop_back();
    }
    return stem + suffix;
}

// Which folding the stored name_keys were made with, kept in the log's
// settings. Files written before the keys were folded by full Unicode case
// folding have none; their keys are made again the first time the pools are
// used, with no change of the file's version, so that older programs can
// still read it.
constexpr const char* kNameKeyFolding = "unicode-full-1";

// Reads all the pools, settles in memory which names must change, then writes every row with its
// new key and records the folding, all in one transaction.
void refoldNameKeys(Connection& c) {
    const auto current = [&c] {
        Statement marker(c, "SELECT value FROM settings WHERE key = 'pool_name_folding'");
        return marker.step() && marker.text(0) == kNameKeyFolding;
    };
    // The usual case ends here, before a transaction is begun.
    if (current()) return;
    Transaction transaction(c);
    if (current()) return;  // another program did it meanwhile
    std::vector<Pool> pools;
    Statement query(c, std::string("SELECT ") + kPoolColumns + " FROM pools ORDER BY position");
    while (query.step()) pools.push_back(readPool(query));
    // Names the old folding told apart may now fold alike ("ΣΟΦΟΣ",
    // "σοφος"): the later one is numbered as an import would number it,
    // past every name there is.
    std::set<std::string> keys;
    // All the folded names are gathered before any is numbered, so a new number cannot take the
    // name of a pool further down: with "ΣΟΦΟΣ", "σοφος" and "σοφος (2)", the second becomes
    // "σοφος (3)".
    for (const Pool& pool : pools) keys.insert(base::foldCase(pool.name));
    // Keys of the pools already passed. The first pool with a given key is not found here and so
    // keeps its name.
    std::set<std::string> kept;
    for (Pool& pool : pools) {
        std::string key = base::foldCase(pool.name);
        if (kept.count(key) != 0) {
            // Numbering starts from the original name on every try, which gives "x (3)" and not "x
            // (2) (3)".
            const std::string name = pool.name;
            for (int n = 2; keys.count(key) != 0; ++n) {
                pool.name = numbered(name, n);
                key = base::foldCase(pool.name);
            }
            keys.insert(key);
        }
        kept.insert(key);
    }
    // Every key out of the way first: a blob never equals a text key, so
    // no row meets another's key half-way through.
    c.execute("UPDATE pools SET name_key = CAST(id AS BLOB)");
    // Pools whose names did not change are written too, since the step before replaced every key.
    for (const Pool& pool : pools) write(c, pool);
    Statement mark(c,
                   "INSERT INTO settings (key, value) VALUES ('pool_name_folding', ?) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    // Stored in the same transaction as the keys, so the marker never names a folding that the
    // keys do not have yet.
    mark.bind(1, std::string_view(kNameKeyFolding)).run();
    transaction.commit();
}

}  // namespace

std::optional<LogPause> PoolStore::pause() const { return logPause(m_database); }

std::string PoolStore::pausedReason() const { return logPausedReason(m_database); }

PoolRefusal PoolStore::paused() const {
    return {.kind = PoolRefusal::Kind::Paused, .pause = logPause(m_database).value_or(LogPause{})};
}

std::string poolRefusalText(const PoolRefusal& refusal) {
    switch (refusal.kind) {
        case PoolRefusal::Kind::None:
            return {};
        case PoolRefusal::Kind::Paused:
            return logPausedText(refusal.pause);
        case PoolRefusal::Kind::BadName:
            // Position 0 means a single pool, where the sentence needs no number; an import counts
            // from 1, so its third pool gives "Pool 3: "name": " and then the reason.
            return refusal.position == 0 ? poolNameRefusalText(refusal.name)
                                         : "Pool " + std::to_string(refusal.position) +
                                               ": \"name\": " + poolNameRefusalText(refusal.name);
        case PoolRefusal::Kind::NameTaken:
            return "A pool named \"" + refusal.poolName + "\" already exists; choose another name.";
        case PoolRefusal::Kind::Gone:
            return "That pool is no longer there.";
    }
    return {};
}

std::vector<Pool> PoolStore::list() {
    std::vector<Pool> pools;
    m_database.use([&](Connection& c) {
        // Emptied inside the callback, so that the list holds only what this run of it reads.
        pools.clear();
        Statement query(c, std::string("SELECT ") + kPoolColumns + " FROM pools ORDER BY position");
        while (query.step()) pools.push_back(readPool(query));
    });
    return pools;
}

std::optional<Pool> PoolStore::find(const std::string& name) {
    std::optional<Pool> found;
    m_database.use([&](Connection& c) {
        refoldNameKeys(c);
        Statement query(c,
                        std::string("SELECT ") + kPoolColumns + " FROM pools WHERE name_key = ?");
        // The name is trimmed and folded as it is when stored, so " dodge " finds "Dodge".
        query.bind(1, std::string_view(base::foldCase(trimmedPoolName(name))));
        if (query.step()) found = readPool(query);
    });
    return found;
}

PoolRefusal PoolStore::add(Pool& pool) {
    pool.name = trimmedPoolName(pool.name);
    // The name rule is applied before the database is touched, so a bad name is reported as such
    // even while the log is paused.
    if (const TextRefusal name = poolNameFault(pool.name)) return badName(name);
    PoolRefusal refusal;
    const bool done = m_database.use([&](Connection& c) {
        refoldNameKeys(c);
        Transaction transaction(c);
        if (idOfKey(c, base::foldCase(pool.name)) != 0) {
            refusal = taken(pool.name);
            return;
        }
        insert(c, pool);
        transaction.commit();
    });
    // `done` tells only whether the database could be used; a name already taken comes back
    // through `refusal`.
    return done ? refusal : paused();
}

PoolRefusal PoolStore::update(const Pool& pool) {
    Pool changed = pool;
    changed.name = trimmedPoolName(changed.name);
    if (const TextRefusal name = poolNameFault(changed.name)) return badName(name);
    PoolRefusal refusal;
    const bool done = m_database.use([&](Connection& c) {
        refoldNameKeys(c);
        Transaction transaction(c);
        const std::int64_t holder = idOfKey(c, base::foldCase(changed.name));
        // The pool itself may hold the key: changing "dodge" to "Dodge" finds its own id and goes
        // on.
        if (holder != 0 && holder != changed.id) {
            refusal = taken(changed.name);
            return;
        }
        write(c, changed);
        // SQLite counts the rows matched, even when the values stay the same, so 0 means that no
        // pool has this id.
        if (c.changes() == 0) {
            refusal.kind = PoolRefusal::Kind::Gone;
            return;
        }
        transaction.commit();
    });
    return done ? refusal : paused();
}

PoolRefusal PoolStore::save(Pool& pool) {
    pool.name = trimmedPoolName(pool.name);
    if (const TextRefusal name = poolNameFault(pool.name)) return badName(name);
    const bool done = m_database.use([&](Connection& c) {
        refoldNameKeys(c);
        Transaction transaction(c);
        // Whatever id the caller passed is replaced: the name alone decides which row is written.
        // An existing pool keeps its id and place but takes the new spelling of its name.
        pool.id = idOfKey(c, base::foldCase(pool.name));
        if (pool.id != 0) {
            write(c, pool);
        } else {
            insert(c, pool);
        }
        transaction.commit();
    });
    return done ? PoolRefusal() : paused();
}

PoolRefusal PoolStore::remove(std::int64_t id) {
    const bool done = m_database.use([&](Connection& c) {
        Transaction transaction(c);
        Statement position(c, "SELECT position FROM pools WHERE id = ?");
        position.bind(1, id);
        if (!position.step()) return;
        // Read before the row is deleted, as the rows to shift are found by it. Deleting place 2
        // of 4 turns 3 and 4 into 2 and 3. move() relies on this, since it takes a missing
        // position for the end of the list.
        const std::int64_t at = position.integer(0);
        Statement drop(c, "DELETE FROM pools WHERE id = ?");
        drop.bind(1, id).run();
        // The places after it close up.
        Statement closeUp(c, "UPDATE pools SET position = position - 1 WHERE position > ?");
        closeUp.bind(1, at).run();
        transaction.commit();
    });
    return done ? PoolRefusal() : paused();
}

PoolRefusal PoolStore::move(std::int64_t id, int by) {
    const bool done = m_database.use([&](Connection& c) {
        Transaction transaction(c);
        Statement position(c, "SELECT position FROM pools WHERE id = ?");
        position.bind(1, id);
        if (!position.step()) return;
        const std::int64_t from = position.integer(0);
        // The pool changes places with the one at exactly this position: from 3 with `by` -1, it
        // goes to 2 and the pool there goes to 3.
        const std::int64_t to = from + by;
        Statement other(c, "SELECT id FROM pools WHERE position = ?");
        other.bind(1, to);
        if (!other.step()) return;  // already first or last
        const std::int64_t otherId = other.integer(0);
        Statement place(c, "UPDATE pools SET position = ? WHERE id = ?");
        place.bind(1, to).bind(2, id).run();
        // SQLite takes new bindings only after a stepped statement is reset. Between the two
        // updates both rows hold the same position, so that column cannot be declared unique.
        place.reset();
        place.bind(1, from).bind(2, otherId).run();
        transaction.commit();
    });
    return done ? PoolRefusal() : paused();
}

PoolRefusal PoolStore::importPools(std::vector<Pool> pools, std::size_t* added) {
    for (std::size_t i = 0; i < pools.size(); ++i) {
        pools[i].name = trimmedPoolName(pools[i].name);
        // All the names are checked before anything is stored, and the first bad one refuses the
        // whole import.
        if (const TextRefusal name = poolNameFault(pools[i].name)) return badName(name, i + 1);
    }
    const bool done = m_database.use([&](Connection& c) {
        refoldNameKeys(c);
        Transaction transaction(c);
        std::set<std::string> keys;
        Statement existing(c, "SELECT name_key FROM pools");
        while (existing.step()) keys.insert(existing.text(0));
        // The number each name goes on from: a file of one name a thousand
        // times numbers each from where the one before stopped.
        std::map<std::string, int> nextNumber;
        for (Pool& pool : pools) {
            const std::string key = base::foldCase(pool.name);
            std::string name = pool.name;
            if (keys.count(key) != 0) {
                // The number stays at the last one used. With "Dodge" stored, importing it twice
                // gives "Dodge (2)", then tries 2 again, finds it taken and moves on to "Dodge
                // (3)".
                int& n = nextNumber.try_emplace(key, 2).first->second;
                name = numbered(pool.name, n);
                while (keys.count(base::foldCase(name)) != 0) name = numbered(pool.name, ++n);
            }
            pool.name = name;
            // The final name is folded again, as numbering may have changed it, so that later
            // pools of the same import see it as taken.
            keys.insert(base::foldCase(name));
            // Each insert sees the ones before it in this transaction, so the pools keep the order
            // they were given in.
            insert(c, pool);
        }
        transaction.commit();
    });
    // The import is all or nothing, so the count is either every pool or 0.
    if (added) *added = done ? pools.size() : 0;
    return done ? PoolRefusal() : paused();
}

}  // namespace history
