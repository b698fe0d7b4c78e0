// The rooms in a PostgreSQL database that several korvessan-table
// processes may share. Every commit waits for the database's own (its
// synchronous_commit), and a room's seqs stay gap-free across servers:
// a change is written only where the room still holds the seq it
// follows, so a second server's rolls for the same room never interleave.
#pragma once

#include <string>

#include "table/store.h"
#include "table_postgres/connection_pool.h"

namespace table_postgres {

// Connections one process keeps to the database: the committer's, and a
// few for the rooms read meanwhile.
inline constexpr int kConnections = 4;

class PostgresStore final : public table::Store {
  public:
    // `conninfo`: a libpq connection string, "postgresql://...". It may
    // hold a password: it is never logged nor put in an error's text.
    explicit PostgresStore(std::string conninfo, int connections = kConnections);

    // Connects, and makes or upgrades the tables; throws table::StoreError
    // with the reason when the database cannot be used.
    void open();

    bool createRoom(const table::RoomState& state, const table::StoredPlayer& gameMaster,
                    const table::StoredRecord& firstRecord) override;
    std::optional<table::LoadedRoom> loadRoom(const std::string& code) override;
    table::SeatOutcome seatPlayer(const std::string& code, const std::string& name,
                                  const table_core::Digest& tokenHash) override;
    bool nameGameMaster(const std::string& code, const std::string& name) override;
    void lockRoom(const std::string& code) override;
    std::vector<bool> appendMany(const std::vector<table::RoomChange>& changes) override;
    std::optional<table::StoredRecord> findRoll(const std::string& code, std::int64_t player,
                                                const std::string& nonce) override;
    std::vector<table::StoredRecord> records(const std::string& code, std::int64_t after,
                                             std::int64_t limit) override;
    std::vector<std::pair<std::string, std::int64_t>> lastSeqs(
        const std::vector<std::string>& codes) override;
    std::vector<std::string> dueRooms(std::int64_t epochBefore, std::int64_t idleBefore) override;
    void deleteRoom(const std::string& code) override;
    bool holdLease(const std::string& name, const std::string& holder, std::int64_t now,
                   std::int64_t until) override;
    bool shared() const override { return true; }
    void check() override;
    std::string where() const override;

  private:
    std::string m_conninfo;
    std::string m_where;
    ConnectionPool m_pool;
};

}  // namespace table_postgres
