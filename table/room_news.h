// What a room tells the other servers of its table, and what it needs of
// them: a table of one server has none (the rooms are given no news), one
// of several passes it on through its bus (room_relay.h). Called under the
// room's lock: nothing here waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace table {

class RoomNews {
  public:
    virtual ~RoomNews() = default;

    // The room is about to be read from the store: what other servers
    // commit to it from now on must be heard, so hear it first.
    virtual void listen(const std::string& code) = 0;
    // The room's records up to `seq` are committed.
    virtual void committed(const std::string& code, std::int64_t seq) = 0;
    // The room's seats or its lock changed, outside any record.
    virtual void seatsChanged(const std::string& code) = 0;
    // The players connected to the room through this server now.
    virtual void here(const std::string& code, const std::vector<std::int64_t>& players) = 0;
};

}  // namespace table
