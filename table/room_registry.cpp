#include "table/room_registry.h"

#include <chrono>

#include "table/limits.h"
#include "table_core/derivation.h"

namespace table {

namespace {

constexpr const char* kMaintenanceLease = "maintenance";

}  // namespace

RoomRegistry::RoomRegistry(RoomServices services, EventLog& log)
    : m_services(services), m_log(log) {}

CreatedRoom RoomRegistry::create(const std::string& name) {
    // A new code is almost never taken (31^10 codes); a few tries make sure.
    for (int attempt = 0; attempt < 8; ++attempt) {
        CreatedRoom created{m_services.secrets.newRoomCode(), m_services.secrets.newToken()};
        if (m_services.news) m_services.news->listen(created.code);
        StoredRecord first;
        LoadedRoom room =
            Room::startNew(created.code, name, created.gameMasterToken, m_services, first);
        if (!m_services.store.createRoom(room.state, room.players.front(), first)) continue;
        const std::lock_guard lock(m_mutex);
        m_rooms[created.code] = std::make_shared<Room>(std::move(room), m_services);
        return created;
    }
    throw StoreError("no free room code was found");
}

std::shared_ptr<Room> RoomRegistry::find(const std::string& code) {
    if (!table_core::isRoomCode(code)) return nullptr;
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_rooms.find(code); found != m_rooms.end()) return found->second;
    // Heard before it is read: a record another server commits after the
    // read is then told here, never missed between the two.
    if (m_services.news) m_services.news->listen(code);
    auto loaded = m_services.store.loadRoom(code);
    if (!loaded) return nullptr;
    auto room = std::make_shared<Room>(std::move(*loaded), m_services);
    m_rooms[code] = room;
    return room;
}

std::shared_ptr<Room> RoomRegistry::held(const std::string& code) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_rooms.find(code);
    return found == m_rooms.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Room>> RoomRegistry::all() {
    const std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<Room>> rooms;
    rooms.reserve(m_rooms.size());
    for (const auto& [code, room] : m_rooms) rooms.push_back(room);
    return rooms;
}

std::vector<std::string> RoomRegistry::forgetQuiet(std::int64_t before) {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> forgotten;
    for (auto room = m_rooms.begin(); room != m_rooms.end();) {
        // Only this map holds it: no connection, no job with the committer
        // or the workers, and nobody can come by it but through find().
        if (room->second.use_count() == 1 && room->second->quietSince(before)) {
            forgotten.push_back(room->first);
            room = m_rooms.erase(room);
        } else {
            ++room;
        }
    }
    return forgotten;
}

void RoomRegistry::maintain(const std::string& server) {
    const std::int64_t now = m_services.clock.now();
    const auto before = [now](auto age) {
        return now - std::chrono::duration_cast<std::chrono::milliseconds>(age).count();
    };
    const std::int64_t epochBefore = before(kMaxEpochAge);
    const std::int64_t idleBefore = before(kRoomIdleLifetime);
    try {
        // Held for a few rounds: a holder that went away is taken over
        // after that.
        const std::int64_t lease =
            std::chrono::duration_cast<std::chrono::milliseconds>(kMaintenanceInterval * 3).count();
        if (!m_services.store.holdLease(kMaintenanceLease, server, now, now + lease)) return;
        for (const std::string& code : m_services.store.dueRooms(epochBefore, idleBefore)) {
            const auto room = find(code);
            if (!room || !room->maintain(epochBefore, idleBefore)) continue;
            m_services.store.deleteRoom(code);
            const std::lock_guard lock(m_mutex);
            m_rooms.erase(code);
            m_log.event("room " + code + " deleted after a long quiet");
        }
    } catch (const StoreError& error) {
        m_log.event(std::string("maintenance stopped: ") + error.what());
    }
}

}  // namespace table
