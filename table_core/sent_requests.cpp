/*
 * Writes a player's sent requests as a JSON array and reads them back with the same request
 * functions the records use. One bad entry refuses the whole list.
 */
#include "table_core/sent_requests.h"

#include "table_core/limits.h"

namespace table_core {

Json toJson(const std::vector<SentRequest>& sent) {
    Json list = Json::array();
    for (const SentRequest& item : sent) {
        Json request = Json::object();
        writeRequest(item.request, request);
        Json entry = {{"request", std::move(request)}};
        // Omitted when unknown, which the reader takes as no seq.
        if (item.seq) entry["seq"] = *item.seq;
        list.push_back(std::move(entry));
    }
    return list;
}

Parsed<std::vector<SentRequest>> sentRequestsFromJson(std::string_view text) {
    auto json = parseJson(text);
    if (!json.ok()) return {std::nullopt, "not JSON: " + json.error};
    if (!json.value->is_array()) return {std::nullopt, "my requests must be a JSON array"};
    std::vector<SentRequest> sent;
    try {
        for (const Json& item : *json.value) {
            // Earlier entries have all been stored by now, so the size plus one is this entry's
            // position: the third is "my request 3".
            const std::string what = "my request " + std::to_string(sent.size() + 1);
            ObjectReader reader(item, what);
            SentRequest entry;
            if (reader.has("seq")) entry.seq = reader.integer("seq", 1, kMaxSafeInteger);
            ObjectReader request(reader.object("request"), what + ": request");
            entry.request = readRequest(request, kMaxDiceLimit);
            // Both objects are finished, so an unknown member is refused at either level.
            request.finish();
            reader.finish();
            sent.push_back(std::move(entry));
        }
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    }
    return {std::move(sent), {}};
}

}  // namespace table_core
