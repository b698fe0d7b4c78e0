// Who sees a roll, and what the others are shown instead: its place in the
// room (seq, time, who rolled) and its entry hash, so that their chain
// still moves on exactly as everyone else's.
//
//   {"type":"hidden","seq":6,"time":...,"player":2,"name":"Bo","entry":hex}
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "table_core/hashing.h"
#include "table_core/json_reading.h"
#include "table_core/record.h"
#include "table_core/roll_spec.h"

namespace table_core {

// A viewer who is no player of the room (an onlooker): sees public rolls.
inline constexpr std::int64_t kNoPlayer = -1;

// Whether `viewer` sees a roll of `roller` with this visibility: public,
// everyone; gm, the roller and the game master; blind, the game master
// alone; self, the roller alone.
bool canSee(Visibility visibility, std::int64_t roller, std::int64_t viewer);

struct HiddenRoll {
    std::int64_t seq = 0;
    std::int64_t time = 0;
    std::int64_t player = 0;
    std::string name{};
    Digest entry{};
    friend bool operator==(const HiddenRoll&, const HiddenRoll&) = default;
};

// What a viewer holds of one record: the record, or a roll's hidden view.
using LogItem = std::variant<Record, HiddenRoll>;

// The hidden view of a roll record.
HiddenRoll hiddenView(const Record& record, const RollRecord& roll);

// What `viewer` is shown of `record`: every record but a roll they cannot
// see as it is.
LogItem viewFor(const Record& record, std::int64_t viewer);

std::int64_t seqOf(const LogItem& item);
Digest entryOf(const LogItem& item);

Json toJson(const HiddenRoll& hidden);
// Strict, as records are.
Parsed<HiddenRoll> hiddenFromJson(const Json& value);

}  // namespace table_core
