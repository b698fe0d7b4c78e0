/*
 * Converts a roll's pool and request between their structs, their JSON members and the engine's
 * own request. readRequest builds on readSpec and writeRequest on writeSpec, so a request is one
 * flat object with the pool's members beside the nonce and ask. The readers check each value as
 * they take it and stop at the first bad one. They leave finish to the caller, who may have more
 * members to read.
 */
#include "table_core/roll_spec.h"

#include <array>
#include <utility>

#include "table_core/limits.h"
#include "table_core/text_rules.h"

namespace table_core {
namespace {

// Used in both directions, so that what is written can be read back. A new Visibility needs a row
// and a larger array size.
constexpr std::array<std::pair<Visibility, const char*>, 4> kVisibilityNames{{
    {Visibility::Public, "public"},
    {Visibility::GameMaster, "gm"},
    {Visibility::Blind, "blind"},
    {Visibility::Self, "self"},
}};

}  // namespace

const char* visibilityName(Visibility visibility) {
    for (const auto& [value, name] : kVisibilityNames) {
        if (value == visibility) return name;
    }
    // Reached only for a value without a row in the table.
    return "public";
}

// The match is exact, including case: "gm" is found, "GM" is not.
std::optional<Visibility> visibilityNamed(std::string_view name) {
    for (const auto& [value, text] : kVisibilityNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

// The casts to 16 bits check nothing, so the ranges must have been checked before: 40000 dice
// would turn into -25536.
engine::RollRequest engineRequest(const RollSpec& dicePool) {
    return {.diceCount = static_cast<std::int16_t>(dicePool.dice),
            .targetNumber = static_cast<double>(dicePool.target),
            .mode = dicePool.mode,
            .allowSuccess = dicePool.allowSuccess,
            .overNum = static_cast<std::int16_t>(dicePool.overNum)};
}

std::string specText(const RollSpec& dicePool) {
    return std::to_string(dicePool.dice) + " " + engine::dieModeName(dicePool.mode) + " vs " +
           std::to_string(dicePool.target) + (dicePool.openTest ? " open" : "");
}

bool isNonce(std::string_view nonce) {
    return isTokenText(nonce, kMinNonceLength, kMaxNonceLength);
}

// Writes every member, defaults included, because readSpec requires each of them.
void writeSpec(const RollSpec& dicePool, Json& object) {
    object["dice"] = dicePool.dice;
    object["target"] = dicePool.target;
    object["mode"] = engine::dieModeName(dicePool.mode);
    object["openTest"] = dicePool.openTest;
    object["allowSuccess"] = dicePool.allowSuccess;
    object["overNum"] = dicePool.overNum;
    object["label"] = dicePool.label;
    object["visibility"] = visibilityName(dicePool.visibility);
}

void writeRequest(const RollRequest& request, Json& object) {
    writeSpec(request.dicePool, object);
    object["nonce"] = request.nonce;
    // Left out rather than written as null when the roll answers no ask; readRequest goes by the
    // member's presence.
    if (request.ask) object["ask"] = *request.ask;
}

RollSpec readSpec(ObjectReader& reader, int maxDice) {
    RollSpec dicePool;
    dicePool.dice = static_cast<int>(reader.integer("dice", 0, maxDice));
    dicePool.target = static_cast<int>(reader.integer("target", kMinTarget, kMaxTarget));
    const std::string mode = reader.string("mode");
    const auto dieMode = engine::dieModeNamed(mode);
    if (!dieMode) reader.fail("mode", "must be \"D6\" or \"D8\"");
    // Relies on fail throwing above; the same holds for the visibility below.
    dicePool.mode = *dieMode;
    dicePool.openTest = reader.boolean("openTest");
    dicePool.allowSuccess = reader.boolean("allowSuccess");
    dicePool.overNum = static_cast<int>(reader.integer("overNum", kMinOverNum, kMaxOverNum));
    dicePool.label = reader.string("label");
    if (const std::string refusal = labelRefusal(dicePool.label); !refusal.empty()) {
        reader.fail("label", refusal);
    }
    const std::string visibility = reader.string("visibility");
    const auto seen = visibilityNamed(visibility);
    if (!seen) {
        reader.fail("visibility", "must be one of \"public\", \"gm\", \"blind\", \"self\"");
    }
    dicePool.visibility = *seen;
    return dicePool;
}

RollRequest readRequest(ObjectReader& reader, int maxDice) {
    RollRequest request;
    request.dicePool = readSpec(reader, maxDice);
    request.nonce = reader.string("nonce");
    if (!isNonce(request.nonce)) {
        reader.fail("nonce", tokenTextRule(kMinNonceLength, kMaxNonceLength));
    }
    // An ask is named by its record's seq, hence the same range as a seq.
    if (reader.has("ask")) request.ask = reader.integer("ask", 1, kMaxSafeInteger);
    return request;
}

}  // namespace table_core
