// The rooms the server knows: made by POST /api/rooms, loaded from the
// store when first looked up (their channel heard first, where the table
// has other servers), revealed and deleted by the maintenance.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "table/event_log.h"
#include "table/room.h"

namespace table {

struct CreatedRoom {
    std::string code{};
    std::string gameMasterToken{};
};

class RoomRegistry {
  public:
    RoomRegistry(RoomServices services, EventLog& log);

    // Throws StoreError when the store cannot keep it.
    CreatedRoom create(const std::string& name);
    // The room of `code`, or null when there is none. Throws StoreError.
    std::shared_ptr<Room> find(const std::string& code);
    // The room of `code` if this server holds it already, without reading
    // the store.
    std::shared_ptr<Room> held(const std::string& code);
    // Every room this server holds.
    std::vector<std::shared_ptr<Room>> all();
    // Lets go of the rooms quiet here since before `before` that nothing
    // else holds (no connection, no work), and gives their codes: where
    // the table has several servers, a room nobody plays through this one
    // is neither held nor heard, and is read again when someone comes.
    std::vector<std::string> forgetQuiet(std::int64_t before);
    // Reveals the epochs that have lasted too long and deletes the rooms
    // that have been idle too long, while `server` holds the maintenance's
    // lease: of the servers sharing the rooms, one does it at a time.
    void maintain(const std::string& server);

  private:
    RoomServices m_services;
    EventLog& m_log;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Room>, std::less<>> m_rooms;
};

}  // namespace table
