// What a client sends the server, one JSON object a message, "type" naming
// it:
//
//   join   {name, token?, since?}   take a seat (again, with the token)
//   roll   {dice, target, mode, openTest, allowSuccess, overNum, label,
//           visibility, nonce, ask?}
//   ask    {player, dice, target, mode, openTest, allowSuccess, overNum,
//           label, visibility}      the game master asks a player to roll
//   reveal {}  remove {player}  lock {}  close {}  ping {}
//
// Read strictly: every member of its kind and range, none missing but the
// optional ones, none unknown. Who may send which is the server's rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "table_core/json_reading.h"
#include "table_core/limits.h"
#include "table_core/roll_spec.h"

namespace table_core {

struct JoinMessage {
    std::string name{};  // NFKC, trimmed (normaliseName)
    std::optional<std::string> token{};
    std::optional<std::int64_t> since{};  // the last seq the client holds
    friend bool operator==(const JoinMessage&, const JoinMessage&) = default;
};

struct RollMessage {
    RollRequest request{};
    friend bool operator==(const RollMessage&, const RollMessage&) = default;
};

struct AskMessage {
    std::int64_t player = 0;
    RollSpec dicePool{};
    friend bool operator==(const AskMessage&, const AskMessage&) = default;
};

struct RevealMessage {
    friend bool operator==(const RevealMessage&, const RevealMessage&) = default;
};
struct RemoveMessage {
    std::int64_t player = 0;
    friend bool operator==(const RemoveMessage&, const RemoveMessage&) = default;
};
struct LockMessage {
    friend bool operator==(const LockMessage&, const LockMessage&) = default;
};
struct CloseMessage {
    friend bool operator==(const CloseMessage&, const CloseMessage&) = default;
};
struct PingMessage {
    friend bool operator==(const PingMessage&, const PingMessage&) = default;
};

using ClientMessage = std::variant<JoinMessage, RollMessage, AskMessage, RevealMessage,
                                   RemoveMessage, LockMessage, CloseMessage, PingMessage>;

// The server's own limits on what it takes.
struct MessageLimits {
    int maxDice = kDefaultMaxDice;  // --max-dice, at most kMaxDiceLimit
};

struct MessageRead {
    std::optional<ClientMessage> message{};
    // kErrorTooLarge or kErrorBadMessage, with the sentence, when refused.
    std::string_view code{};
    std::string error{};
    bool ok() const { return message.has_value(); }
};

// The message `text` holds. Text over kMaxMessageBytes is refused unread.
MessageRead readClientMessage(std::string_view text, const MessageLimits& limits);

// The message as a client writes it; reading it back gives it again.
Json toJson(const ClientMessage& message);

}  // namespace table_core
