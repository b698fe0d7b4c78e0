// The records of a room, in the order the server sequences them: each a
// JSON object with "seq" (1, 2, ... without gaps), "time" (milliseconds
// since the Unix epoch, UTC) and "type", and the members of its type.
//
//   epoch   {"epoch": E, "commitment": hex}        an epoch starts
//   roll    {"epoch", "player", "name", "request", "result"}
//   ask     {"player", "request"}                  the game master asks
//   reveal  {"epoch": E, "seed": hex}              an epoch's seed shown
//   remove  {"player"}                             a player removed
//   close   {}                                     the room closed
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "table_core/hashing.h"
#include "table_core/json_reading.h"
#include "table_core/roll_result.h"
#include "table_core/roll_spec.h"
#include "table_core/seed_source.h"

namespace table_core {

struct EpochRecord {
    std::int64_t epoch = 0;  // 1, 2, ...
    Digest commitment{};     // SHA-256 of the epoch's seed
    friend bool operator==(const EpochRecord&, const EpochRecord&) = default;
};

struct RollRecord {
    std::int64_t epoch = 0;
    std::int64_t player = 0;
    std::string name{};  // the roller's name when rolling
    RollRequest request{};
    TableResult result{};
    friend bool operator==(const RollRecord&, const RollRecord&) = default;
};

struct AskRecord {
    std::int64_t player = 0;  // who is asked
    RollSpec dicePool{};
    friend bool operator==(const AskRecord&, const AskRecord&) = default;
};

struct RevealRecord {
    std::int64_t epoch = 0;
    Seed seed{};
    friend bool operator==(const RevealRecord&, const RevealRecord&) = default;
};

struct RemoveRecord {
    std::int64_t player = 0;
    friend bool operator==(const RemoveRecord&, const RemoveRecord&) = default;
};

struct CloseRecord {
    friend bool operator==(const CloseRecord&, const CloseRecord&) = default;
};

using RecordBody =
    std::variant<EpochRecord, RollRecord, AskRecord, RevealRecord, RemoveRecord, CloseRecord>;

struct Record {
    std::int64_t seq = 0;
    std::int64_t time = 0;
    RecordBody body{};
    friend bool operator==(const Record&, const Record&) = default;
};

// "epoch", "roll", "ask", "reveal", "remove", "close".
const char* recordTypeName(const RecordBody& body);

Json toJson(const Record& record);

// The record's canonical JSON: the bytes its entry hash is taken over.
// Throws std::invalid_argument for a record holding text that is not UTF-8
// (the readers never make one).
std::string canonicalText(const Record& record);

// The record `value` holds; every member required, of its kind and range,
// and no other. The error names the record: "record seq 5: request: ...".
Parsed<Record> recordFromJson(const Json& value);

}  // namespace table_core
