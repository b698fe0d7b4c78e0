// The server's messages besides records: the welcome after a join, who is
// at the table, joins and leaves, the lock, the answer to a ping, and the
// error codes of its own, each with the sentence a player reads.
//
//   {"type":"welcome","room":CODE,"roomName":...,"player":N,"name":...,
//    "gameMaster":bool,"token":T (a new player's only),"locked":bool,
//    "closed":bool,"latest":SEQ,"maxDice":N}
//   {"type":"presence","people":[{"player":N,"name":...,"connected":bool}]}
//   {"type":"joined","player":N,"name":...}   {"type":"left","player":N}
//   {"type":"locked"}   {"type":"pong"}
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "table_core/json_reading.h"

namespace table {

// Error codes besides table_core's too-large and bad-message.
namespace errors {
inline constexpr std::string_view kNotJoined = "not-joined";
inline constexpr std::string_view kAlreadyJoined = "already-joined";
inline constexpr std::string_view kJoinTimeout = "join-timeout";
inline constexpr std::string_view kNoRoom = "no-room";
inline constexpr std::string_view kBadToken = "bad-token";
inline constexpr std::string_view kRemoved = "removed";
inline constexpr std::string_view kRoomFull = "room-full";
inline constexpr std::string_view kNameTaken = "name-taken";
inline constexpr std::string_view kLocked = "locked";
inline constexpr std::string_view kClosed = "closed";
inline constexpr std::string_view kGameMasterOnly = "game-master-only";
inline constexpr std::string_view kNoPlayer = "no-player";
inline constexpr std::string_view kBadAsk = "bad-ask";
inline constexpr std::string_view kRateLimited = "rate-limited";
inline constexpr std::string_view kBusy = "busy";
inline constexpr std::string_view kQuota = "quota";
inline constexpr std::string_view kStorage = "storage";
inline constexpr std::string_view kSlowReader = "slow-reader";
inline constexpr std::string_view kShutdown = "shutdown";
}  // namespace errors

using Message = std::shared_ptr<const std::string>;

// The message's text, made once for every seat it goes to.
Message share(const table_core::Json& json);
Message errorReply(std::string_view code, std::string_view sentence);

}  // namespace table
