/*
 * Builds a roll's result from the engine's outcome, writes and reads it as JSON, and turns it back
 * into the engine's form. A result has one of two shapes, an error sentence alone or the counted
 * numbers, and counted() tells them apart by whether the error is empty. deriveResult runs
 * deriveRoll and passes the outcome through tableResult, so a derived result has the same form as
 * one read from a record and the two can be compared with ==.
 */
#include "table_core/roll_result.h"

#include <cstdint>
#include <limits>

#include "engine/faces.h"
#include "table_core/derivation.h"

namespace table_core {
namespace {

// These texts are stored in records and readResult accepts no others but "", so changing one makes
// existing records with it unreadable.
constexpr const char* kRuleOfOne = "Rule of One!";
constexpr const char* kRuleOfZero = "Rule of Zero!";
// The higher of the two die sizes. A result does not hold its mode, so a 7 passes here even for a
// D6 roll.
constexpr int kMaxFace = 8;

}  // namespace

std::string warningFor(bool allLowest, engine::DieMode mode) {
    if (!allLowest) return {};
    return mode == engine::DieMode::D8 ? kRuleOfZero : kRuleOfOne;
}

TableResult tableResult(const engine::RollOutcome& outcome, engine::DieMode mode) {
    TableResult result;
    if (!outcome.ok()) {
        result.error = engine::rollErrorMessage(outcome.error);
        return result;
    }
    const engine::RollResult& rolled = outcome.result;
    result.totals.assign(rolled.totals.begin(), rolled.totals.end());
    // The engine keeps all faces in one flat list; diceOf splits it by die. When it gives nothing,
    // the faces stay empty beside the totals.
    if (const auto dice = engine::diceOf(mode, rolled.faces)) {
        for (const engine::DieFaces& die : *dice) {
            result.faces.emplace_back(die.faces.begin(), die.faces.end());
        }
    }
    result.successes = rolled.successes;
    result.highest = rolled.highest;
    result.warning = warningFor(rolled.allLowest, mode);
    return result;
}

TableResult deriveResult(const Seed& seed, std::string_view room, std::int64_t player,
                         const RollRequest& request) {
    return tableResult(deriveRoll(seed, room, player, request), request.dicePool.mode);
}

Json toJson(const TableResult& result) {
    if (!result.counted()) return Json{{"error", result.error}};
    return Json{{"totals", result.totals},
                {"faces", result.faces},
                {"successes", result.successes},
                {"highest", result.highest},
                {"warning", result.warning}};
}

TableResult readResult(const Json& value, const std::string& what) {
    ObjectReader reader(value, what);
    TableResult result;
    // The presence of "error" decides the shape. Counted members beside it are left unread, so
    // finish refuses them.
    if (reader.has("error")) {
        result.error = reader.string("error");
        // An empty error would make counted() true for a result without numbers.
        if (result.error.empty()) reader.fail("error", "cannot be empty");
        reader.finish();
        return result;
    }
    // engineResult narrows these numbers to 16 bits, so 32767 is the largest that keeps its value.
    constexpr std::int64_t kMax16 = std::numeric_limits<std::int16_t>::max();
    for (const Json& total : reader.array("totals")) {
        result.totals.push_back(
            static_cast<int>(readInteger(total, 0, kMax16, what + ": each of \"totals\"")));
    }
    for (const Json& die : reader.array("faces")) {
        if (!die.is_array() || die.empty()) {
            throw ReadError(what + ": each of \"faces\" must be an array of a die's faces");
        }
        std::vector<int>& faces = result.faces.emplace_back();
        for (const Json& face : die) {
            faces.push_back(static_cast<int>(readInteger(face, 1, kMaxFace, what + ": each face")));
        }
    }
    result.successes = static_cast<int>(reader.integer("successes", 0, kMax16));
    result.highest = static_cast<int>(reader.integer("highest", 0, kMax16));
    result.warning = reader.string("warning");
    if (!result.warning.empty() && result.warning != kRuleOfOne && result.warning != kRuleOfZero) {
        reader.fail("warning", "must be \"Rule of One!\", \"Rule of Zero!\" or \"\"");
    }
    reader.finish();
    return result;
}

// Flattens the dice in order: faces {{6, 3}, {5}} become 6, 3, 5. The error is not carried over,
// so callers should test counted() first. Either warning sets allLowest, and which one it was is
// lost.
engine::RollResult engineResult(const TableResult& result) {
    engine::RollResult out;
    for (const int total : result.totals) out.totals.push_back(static_cast<std::int16_t>(total));
    out.successes = static_cast<std::int16_t>(result.successes);
    out.highest = static_cast<std::int16_t>(result.highest);
    out.allLowest = !result.warning.empty();
    for (const auto& die : result.faces) {
        for (const int face : die) out.faces.push_back(static_cast<std::uint8_t>(face));
    }
    return out;
}

}  // namespace table_core
