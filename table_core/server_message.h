// What the server sends a client about the records: each record the client
// may see, or the hidden view of a roll it may not, with the chain after it
// and, beside a counted roll, its luck and that luck's variance over the
// roll's pool (which anyone can work out again, so they are not part of the
// record; a client sums them into a player's luck at the table). A client
// that keeps these messages in order, under {"room": CODE, "records":
// [...]}, has a room log the checker reads. And the one error message.
//
//   {"type":"record","record":{...},"chain":hex,"luck":0.42,"luckVariance":0.07}
//   {"type":"hidden","seq":6,...,"entry":hex,"chain":hex}
//   {"type":"error","error":"bad-message","message":"roll: \"dice\" ..."}
#pragma once

#include <optional>
#include <string_view>

#include "engine/luck.h"
#include "table_core/hashing.h"
#include "table_core/hidden_view.h"
#include "table_core/json_reading.h"
#include "table_core/record.h"

namespace table_core {

struct RecordMessage {
    LogItem item{};
    std::optional<Digest> chain{};  // the chain after this record, as the server has it
    std::optional<double> luck{};   // a counted roll's, 0..1
    // The variance of that luck over the roll's pool; only beside `luck`.
    std::optional<double> luckVariance{};
};

// A counted roll's luck and its variance as the engine works them out
// (engine::PoolLuck over the roll's own pool); empty for any other record
// or a roll that was not counted.
std::optional<engine::RollLuck> luckOf(const Record& record);

Json toJson(const RecordMessage& message);
// Strict: a record, a hidden view, "chain" and "luck" optional, and
// "luckVariance" optional beside "luck".
Parsed<RecordMessage> recordMessageFromJson(const Json& value);

// Error codes the readers of this library give reasons for: a message
// longer than kMaxMessageBytes, and one that is not a valid message.
inline constexpr std::string_view kErrorTooLarge = "too-large";
inline constexpr std::string_view kErrorBadMessage = "bad-message";

Json errorMessage(std::string_view code, std::string_view text);

}  // namespace table_core
