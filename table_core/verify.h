// Checking a room's log without trusting the server: the chain; the
// sequence without gaps; every epoch's commitment before its rolls and its
// revealed seed against that commitment; every visible roll's faces,
// totals, successes, highest total and warning worked out again from the
// seed; no nonce used twice by one player; answers to asks as asked; and,
// where the player gives them, their own requests as they sent them.
// What `korvessan-roll --verify FILE` runs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table_core/room_log.h"
#include "table_core/sent_requests.h"

namespace table_core {

// The exit statuses: everything checked agrees; something differs; the
// input is not a room log; nothing differs but some rolls' epochs are not
// yet revealed, so nothing about those rolls is proven.
enum class VerifyStatus { Verified = 0, Differs = 1, NotARoomLog = 2, Unrevealed = 3 };

struct VerifyReport {
    VerifyStatus status = VerifyStatus::Verified;
    // One line a roll, and one for each problem outside a roll, in the
    // order of the log: "seq 5 Ada 7 D6 vs 5: verified".
    std::vector<std::string> lines{};
    // The counts, the chain and its fingerprint, and the conclusion.
    std::vector<std::string> summary{};
};

VerifyReport verifyRoomLog(const RoomLog& log, std::span<const SentRequest> mine = {});
// Reads the log first; a text that is not one gives NotARoomLog and says
// why.
VerifyReport verifyRoomLog(std::string_view text, std::span<const SentRequest> mine = {});

}  // namespace table_core
