/*
 * Turns a client's text into a typed message and a typed message back into JSON. Reading checks
 * the size, parses, finds the type, then lets one ObjectReader take the members that type needs;
 * the reader remembers what was read so that leftovers can be refused at the end. Problems in the
 * members are thrown as ReadError and come back as a code with a sentence. Writing visits the
 * variant and sets the member names that reading asks for.
 */
#include "table_core/client_message.h"

#include <algorithm>
#include <array>

#include "table_core/names.h"
#include "table_core/overloaded.h"
#include "table_core/server_message.h"
#include "table_core/text_rules.h"

namespace table_core {
namespace {

// Names the message in error sentences and lists the choices for an unknown type; a new type needs
// an entry here, a branch in readMessage and a visitor in toJson.
constexpr std::array<const char*, 8> kTypes{"join",   "roll", "ask",   "reveal",
                                            "remove", "lock", "close", "ping"};

ClientMessage readMessage(const std::string& type, ObjectReader& reader, int maxDice) {
    if (type == "join") {
        JoinMessage join;
        auto name = normaliseName(reader.string("name"));
        // Thrown directly because fail() would put the quoted member name in front of the sentence
        // normaliseName already gives.
        if (!name.ok()) throw ReadError(reader.what() + ": " + name.error);
        join.name = std::move(*name.value);
        if (reader.has("token")) {
            join.token = reader.string("token");
            if (!isTokenText(*join.token, kMinTokenLength, kMaxTokenLength)) {
                reader.fail("token", tokenTextRule(kMinTokenLength, kMaxTokenLength));
            }
        }
        // Left empty when absent, which stays distinct from a given 0.
        if (reader.has("since")) join.since = reader.integer("since", 0, kMaxSafeInteger);
        return join;
    }
    if (type == "roll") return RollMessage{readRequest(reader, maxDice)};
    if (type == "ask") {
        AskMessage ask;
        ask.player = reader.integer("player", 0, kMaxPlayerNumber);
        ask.dicePool = readSpec(reader, maxDice);
        return ask;
    }
    if (type == "reveal") return RevealMessage{};
    if (type == "remove") return RemoveMessage{reader.integer("player", 0, kMaxPlayerNumber)};
    if (type == "lock") return LockMessage{};
    if (type == "close") return CloseMessage{};
    if (type == "ping") return PingMessage{};
    std::string names;
    for (const char* name : kTypes) {
        names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    // Reached when no branch matched; fail() does not return, so no message is needed here.
    reader.fail("type", "must be one of " + names);
}

}  // namespace

MessageRead readClientMessage(std::string_view text, const MessageLimits& limits) {
    // Exactly 65,536 bytes still pass; 65,537 are refused before the parser runs.
    if (text.size() > kMaxMessageBytes) {
        return {std::nullopt, kErrorTooLarge,
                "a message can have at most " + std::to_string(kMaxMessageBytes) + " bytes"};
    }
    auto json = parseJson(text);
    if (!json.ok()) return {std::nullopt, kErrorBadMessage, "not JSON: " + json.error};
    try {
        // The type first, so that every later sentence names the message.
        const Json& value = *json.value;
        std::string what = "message";
        if (value.is_object()) {
            const auto it = value.find("type");
            // A missing, non-string or unknown type leaves "message" as the name, and the reader
            // below refuses it.
            if (it != value.end() && it->is_string() &&
                std::find(kTypes.begin(), kTypes.end(), it->get<std::string>()) != kTypes.end()) {
                what = it->get<std::string>();
            }
        }
        ObjectReader reader(value, what);
        const std::string named = reader.string("type");
        // A limit of 50000 becomes 32767 and one of -5 becomes 0.
        const int maxDice = std::clamp(limits.maxDice, 0, kMaxDiceLimit);
        ClientMessage message = readMessage(named, reader, maxDice);
        // Must follow readMessage, since it compares the object with the members read so far: a
        // ping with an extra "x" is refused here.
        reader.finish();
        return {std::move(message), {}, {}};
    } catch (const ReadError& e) {
        return {std::nullopt, kErrorBadMessage, e.what()};
    }
}

Json toJson(const ClientMessage& message) {
    Json json = Json::object();
    std::visit(Overloaded{[&json](const JoinMessage& m) {
                              json["type"] = "join";
                              json["name"] = m.name;
                              // Empty optionals are left out, not written as null, which the
                              // reader would refuse.
                              if (m.token) json["token"] = *m.token;
                              if (m.since) json["since"] = *m.since;
                          },
                          [&json](const RollMessage& m) {
                              json["type"] = "roll";
                              writeRequest(m.request, json);
                          },
                          [&json](const AskMessage& m) {
                              json["type"] = "ask";
                              json["player"] = m.player;
                              writeSpec(m.dicePool, json);
                          },
                          [&json](const RevealMessage&) { json["type"] = "reveal"; },
                          [&json](const RemoveMessage& m) {
                              json["type"] = "remove";
                              json["player"] = m.player;
                          },
                          [&json](const LockMessage&) { json["type"] = "lock"; },
                          [&json](const CloseMessage&) { json["type"] = "close"; },
                          [&json](const PingMessage&) { json["type"] = "ping"; }},
               message);
    return json;
}

}  // namespace table_core
