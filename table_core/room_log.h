// A room's log as a client keeps it and the checker reads it: the room's
// code and the record messages the client was sent, in order.
//
//   {"room": "CODE", "records": [ {"type":"record",...}, {"type":"hidden",...} ]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table_core/json_reading.h"
#include "table_core/server_message.h"

namespace table_core {

struct RoomLog {
    std::string room{};
    std::vector<RecordMessage> items{};
};

Json toJson(const RoomLog& log);

// Strict; the error names the item: "item 4: record seq 5: ...".
Parsed<RoomLog> roomLogFromJson(std::string_view text);

}  // namespace table_core
