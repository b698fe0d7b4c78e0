/*
 * Writes a room's log as JSON and reads it back, handing each item to the record message
 * functions. Reading stops at the first bad item and returns no partial log. Items are checked one
 * by one and never against each other, so gaps or repeats in seq pass here.
 */
#include "table_core/room_log.h"

#include "table_core/derivation.h"

namespace table_core {

Json toJson(const RoomLog& log) {
    Json items = Json::array();
    for (const RecordMessage& item : log.items) items.push_back(toJson(item));
    return {{"room", log.room}, {"records", std::move(items)}};
}

Parsed<RoomLog> roomLogFromJson(std::string_view text) {
    auto json = parseJson(text);
    if (!json.ok()) return {std::nullopt, "not JSON: " + json.error};
    RoomLog log;
    try {
        ObjectReader reader(*json.value, "room log");
        log.room = reader.string("room");
        if (!isRoomCode(log.room)) reader.fail("room", "is not a room code");
        // Refers into `json`, which must outlive the loop below.
        const Json& records = reader.array("records");
        reader.finish();
        std::size_t number = 0;
        for (const Json& item : records) {
            // Counts positions from 1, independent of any seq.
            ++number;
            auto message = recordMessageFromJson(item);
            if (!message.ok()) {
                return {std::nullopt, "item " + std::to_string(number) + ": " + message.error};
            }
            log.items.push_back(std::move(*message.value));
        }
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    }
    return {std::move(log), {}};
}

}  // namespace table_core
