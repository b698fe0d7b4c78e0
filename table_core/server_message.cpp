/*
 * Finds a counted roll's luck and turns record messages into JSON and back. Luck is worked out
 * again from the record alone, by handing its pool and result to the engine. Writing lays the
 * chain, luck and variance beside the record or hidden view; reading takes those three off a copy
 * first, then gives what is left to the reader for that kind. Refusals come back as the error text
 * of a Parsed, not as exceptions.
 */
#include "table_core/server_message.h"

namespace table_core {

// Rebuilds the engine's result from the stored one, so the luck depends on nothing but the record.
// Empty when the body is no roll, the roll was not counted, or the engine gives no luck for the
// pool.
std::optional<engine::RollLuck> luckOf(const Record& record) {
    const auto* roll = std::get_if<RollRecord>(&record.body);
    if (!roll || !roll->result.counted()) return std::nullopt;
    const RollSpec& dicePool = roll->request.dicePool;
    const auto pool = engine::PoolLuck::of(engineRequest(dicePool), dicePool.openTest);
    if (!pool) return std::nullopt;
    engine::RollResult result;
    result.totals.assign(roll->result.totals.begin(), roll->result.totals.end());
    result.successes = static_cast<std::int16_t>(roll->result.successes);
    result.highest = static_cast<std::int16_t>(roll->result.highest);
    // The record keeps the warning as text; a non-empty one stands for the engine's flag.
    result.allLowest = !roll->result.warning.empty();
    return pool->luckOf(result);
}

Json toJson(const RecordMessage& message) {
    Json json;
    if (const auto* record = std::get_if<Record>(&message.item)) {
        json = {{"type", "record"}, {"record", toJson(*record)}};
    } else {
        json = toJson(std::get<HiddenRoll>(message.item));
    }
    if (message.chain) json["chain"] = toHex(*message.chain);
    if (message.luck) {
        json["luck"] = *message.luck;
        // Nested under the luck, so a variance without a luck is dropped here, as the reader below
        // would refuse it.
        if (message.luckVariance) json["luckVariance"] = *message.luckVariance;
    }
    return json;
}

Parsed<RecordMessage> recordMessageFromJson(const Json& value) {
    if (!value.is_object()) return {std::nullopt, "a record message must be a JSON object"};
    const auto type = value.find("type");
    if (type == value.end() || !type->is_string() || (*type != "record" && *type != "hidden")) {
        return {std::nullopt, "a record message's \"type\" must be \"record\" or \"hidden\""};
    }
    // The beside members are taken off, so that what is left is read as
    // strictly as a record or hidden view alone.
    Json rest = value;
    // The reader looks at the whole `value`, while each member accepted is erased from `rest`.
    RecordMessage message;
    try {
        ObjectReader reader(value, "record message");
        if (rest.contains("chain")) {
            const auto chain = digestFromHex(reader.string("chain"));
            if (!chain) reader.fail("chain", "must be 64 lower-case hex digits");
            message.chain = chain;
            rest.erase("chain");
        }
        if (rest.contains("luck")) {
            const Json& luck = rest["luck"];
            if (!luck.is_number() || luck.get<double>() < 0.0 || luck.get<double>() > 1.0) {
                reader.fail("luck", "must be a number from 0 to 1");
            }
            message.luck = luck.get<double>();
            rest.erase("luck");
        }
        if (rest.contains("luckVariance")) {
            const Json& variance = rest["luckVariance"];
            // A luck lies in 0..1, so its variance cannot pass 1/4.
            if (!variance.is_number() || variance.get<double>() < 0.0 ||
                variance.get<double>() > 0.25) {
                reader.fail("luckVariance", "must be a number from 0 to 0.25");
            }
            // Works because "luck" was read just above: {"luckVariance": 0.07} alone is refused
            // here.
            if (!message.luck) reader.fail("luckVariance", "comes only beside \"luck\"");
            message.luckVariance = variance.get<double>();
            rest.erase("luckVariance");
        }
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    }
    if (*type == "hidden") {
        auto hidden = hiddenFromJson(rest);
        if (!hidden.ok()) return {std::nullopt, std::move(hidden.error)};
        message.item = std::move(*hidden.value);
        return {std::move(message), {}};
    }
    // A record message has no members of its own beyond these two, so a leftover such as "lucky"
    // is refused by name.
    for (const auto& [name, member] : rest.items()) {
        if (name != "type" && name != "record") {
            return {std::nullopt, "record message: unknown field \"" + name + "\""};
        }
    }
    if (!rest.contains("record")) return {std::nullopt, "record message: \"record\" is missing"};
    auto record = recordFromJson(rest["record"]);
    if (!record.ok()) return {std::nullopt, std::move(record.error)};
    message.item = std::move(*record.value);
    return {std::move(message), {}};
}

Json errorMessage(std::string_view code, std::string_view text) {
    return {{"type", "error"}, {"error", code}, {"message", text}};
}

}  // namespace table_core
