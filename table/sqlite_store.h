// The rooms in one SQLite file, "table.sqlite3" in the data folder: WAL,
// and every commit synced to the disk before it returns, so that a roll
// told to anyone survives a crash or a power cut.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "storage/database.h"
#include "storage/database_format.h"
#include "table/store.h"

namespace table {

inline constexpr const char* kTableFileName = "table.sqlite3";

storage::DatabaseFormat tableFormat();

class SqliteStore final : public Store {
  public:
    explicit SqliteStore(const std::string& dataFolder);

    // Opens (or makes) the file; throws StoreError with the reason when it
    // cannot be used.
    void open();
    const std::string& path() const { return m_database.path(); }

    bool createRoom(const RoomState& state, const StoredPlayer& gameMaster,
                    const StoredRecord& firstRecord) override;
    std::optional<LoadedRoom> loadRoom(const std::string& code) override;
    SeatOutcome seatPlayer(const std::string& code, const std::string& name,
                           const table_core::Digest& tokenHash) override;
    bool nameGameMaster(const std::string& code, const std::string& name) override;
    void lockRoom(const std::string& code) override;
    std::vector<bool> appendMany(const std::vector<RoomChange>& changes) override;
    std::optional<StoredRecord> findRoll(const std::string& code, std::int64_t player,
                                         const std::string& nonce) override;
    std::vector<StoredRecord> records(const std::string& code, std::int64_t after,
                                      std::int64_t limit) override;
    std::vector<std::pair<std::string, std::int64_t>> lastSeqs(
        const std::vector<std::string>& codes) override;
    std::vector<std::string> dueRooms(std::int64_t epochBefore, std::int64_t idleBefore) override;
    void deleteRoom(const std::string& code) override;
    bool holdLease(const std::string& name, const std::string& holder, std::int64_t now,
                   std::int64_t until) override;
    // One server keeps the file.
    bool shared() const override { return false; }
    void check() override;
    std::string where() const override;

  private:
    void run(const std::function<void(storage::Connection&)>& work);

    std::mutex m_mutex;  // one connection, one user at a time
    storage::Database m_database;
};

}  // namespace table
