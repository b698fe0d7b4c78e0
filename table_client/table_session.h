// The client's side of the table's protocol (docs/table.md), over a
// Network: creating a room, rolling at a room, and fetching its log.
//
// A roll is sent with the player's own nonce and sent again, with that same
// nonce, after a lost connection, until the server acknowledges it: the
// server rolls a nonce once per seat, so a request sent twice is rolled
// once and the answer that was lost comes back. The seat's token, given at
// the first join, is handed to `onToken` before the roll is first sent, so
// that the caller keeps it even when everything after fails.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "table_client/network.h"
#include "table_client/room_link.h"
#include "table_core/roll_spec.h"
#include "table_core/server_message.h"

namespace table_client {

// A fresh nonce: 24 bytes from libsodium's random generator in base64url
// (32 characters). Throws std::runtime_error where libsodium cannot start.
std::string makeNonce();

// How long and how often a roll is tried.
struct RetryPolicy {
    int attempts = 5;                          // connections in all
    std::chrono::milliseconds answer{15'000};  // a join's or roll's answer
    std::chrono::milliseconds pause{1'000};    // between attempts
};

struct RollAtTable {
    std::string name{};
    std::optional<std::string> token{};  // the seat's, when this user has one
    table_core::RollRequest request{};   // with its nonce
};

struct RollReply {
    std::string error{};  // why the roll was not acknowledged; empty when it was
    std::string token{};  // the seat's token (new or the one given)
    std::int64_t player = -1;
    // The roll as the server recorded it (a hidden view for a blind roll of
    // a player), with the chain after it.
    std::optional<table_core::RecordMessage> message{};
    // The commitment of the roll's epoch, lower-case hex, when known.
    std::string commitment{};
    int attempts = 0;  // connections it took
    bool ok() const { return error.empty() && message.has_value(); }
};

RollReply rollAtTable(Network& network, const RoomLink& room, const RollAtTable& roll,
                      const RetryPolicy& retry,
                      const std::function<void(const std::string& token)>& onToken = {});

struct CreatedRoom {
    std::string error{};
    std::string code{};
    std::string gmToken{};
};

// POST /api/rooms {"name": NAME} to the server `server` names.
CreatedRoom createRoom(Network& network, const RoomLink& server, const std::string& name);

struct FetchedLog {
    std::string error{};
    std::string text{};  // {"room": CODE, "records": [...]}, every page joined
};

// GET /api/rooms/CODE/log, page after page of `pageSize` (at most 500)
// records from seq 1, as the token's seat may see them, joined into one
// room log.
FetchedLog fetchLog(Network& network, const RoomLink& room, const std::string& token,
                    int pageSize = 500);

}  // namespace table_client
