// A player's own account of the rolls they sent, for the checker to hold
// the log to: each request, with the seq the server gave it where the
// client kept it (else it is found by its nonce).
//
//   [ {"seq": 5, "request": {...}}, {"request": {...}} ]
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "table_core/json_reading.h"
#include "table_core/roll_spec.h"

namespace table_core {

struct SentRequest {
    std::optional<std::int64_t> seq{};
    RollRequest request{};
    friend bool operator==(const SentRequest&, const SentRequest&) = default;
};

Json toJson(const std::vector<SentRequest>& sent);
Parsed<std::vector<SentRequest>> sentRequestsFromJson(std::string_view text);

}  // namespace table_core
