// A roll record's result: the totals high to low, each die's faces in the
// same order, the successes, the highest total and the all-lowest warning,
// as the engine counts them; or, for a roll the engine cannot count, its
// sentence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/roll.h"
#include "table_core/json_reading.h"
#include "table_core/roll_spec.h"
#include "table_core/seed_source.h"

namespace table_core {

struct TableResult {
    std::string error{};  // engine::rollErrorMessage's text; empty when counted
    std::vector<int> totals{};
    std::vector<std::vector<int>> faces{};
    int successes = 0;
    int highest = 0;
    std::string warning{};  // "Rule of One!", "Rule of Zero!" or ""
    bool counted() const { return error.empty(); }
    friend bool operator==(const TableResult&, const TableResult&) = default;
};

// "Rule of One!" (D6) or "Rule of Zero!" (D8) when every face was the
// lowest, else "".
std::string warningFor(bool allLowest, engine::DieMode mode);

// The result of an outcome rolled in `mode` that kept its faces.
TableResult tableResult(const engine::RollOutcome& outcome, engine::DieMode mode);

// The counted result as the engine's: what a window shows and the roll log
// keeps of a roll made at the table, its faces in the order of the totals.
engine::RollResult engineResult(const TableResult& result);

// What `request` by `player` in `room` rolls with `seed`: the result a roll
// record holds.
TableResult deriveResult(const Seed& seed, std::string_view room, std::int64_t player,
                         const RollRequest& request);

Json toJson(const TableResult& result);
// Checks kinds and ranges only (totals 0..32767, faces 1..8, the warning
// one of three); whether the numbers agree is the checker's question.
// Throws ReadError.
TableResult readResult(const Json& value, const std::string& what);

}  // namespace table_core
