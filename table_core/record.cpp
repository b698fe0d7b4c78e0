/*
 * Turns a room's records into JSON and back. Going out, toJson picks a bodyJson overload for the
 * record's type and adds the members every record shares; canonicalText passes that to
 * canonicalJson. Coming in, recordFromJson reads the shared members, then readBody chooses by
 * "type" what else to read. The readers throw ReadError at the first bad member, and
 * recordFromJson turns it into the error text of its result.
 */
#include "table_core/record.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "table_core/canonical_json.h"
#include "table_core/limits.h"
#include "table_core/overloaded.h"
#include "table_core/text_rules.h"

namespace table_core {
namespace {

// The bodyJson overloads give only the members of their own type; toJson adds "seq", "time" and
// "type". A new alternative in RecordBody needs an overload here, or the visit in toJson does not
// compile.
Json bodyJson(const EpochRecord& r) {
    return {{"epoch", r.epoch}, {"commitment", toHex(r.commitment)}};
}

Json bodyJson(const RollRecord& r) {
    Json request = Json::object();
    writeRequest(r.request, request);
    return {{"epoch", r.epoch},
            {"player", r.player},
            {"name", r.name},
            {"request", std::move(request)},
            {"result", toJson(r.result)}};
}

Json bodyJson(const AskRecord& r) {
    Json request = Json::object();
    writeSpec(r.dicePool, request);
    return {{"player", r.player}, {"request", std::move(request)}};
}

Json bodyJson(const RevealRecord& r) { return {{"epoch", r.epoch}, {"seed", toHex(r.seed)}}; }

Json bodyJson(const RemoveRecord& r) { return {{"player", r.player}}; }

// An empty object, not a default Json, which would be null.
Json bodyJson(const CloseRecord&) { return Json::object(); }

// Serves commitments and seeds alike, as both are written as 64 digits. The dereference relies on
// fail throwing.
Digest readHex(ObjectReader& reader, const std::string& name) {
    const auto digest = digestFromHex(reader.string(name));
    if (!digest) reader.fail(name, "must be 64 lower-case hex digits");
    return *digest;
}

std::int64_t readEpoch(ObjectReader& reader) { return reader.integer("epoch", 1, kMaxSafeInteger); }

// Player 0 is a valid number, so 0 cannot stand for "no player"; epochs start at 1.
std::int64_t readPlayer(ObjectReader& reader) {
    return reader.integer("player", 0, kMaxPlayerNumber);
}

// Reads the members of one type and leaves `reader` unfinished: recordFromJson calls finish, which
// refuses whatever was not read. The nested request readers are finished here, since the caller
// never sees them.
RecordBody readBody(const std::string& type, ObjectReader& reader) {
    const std::string& what = reader.what();
    if (type == "epoch") {
        EpochRecord r;
        r.epoch = readEpoch(reader);
        r.commitment = readHex(reader, "commitment");
        return r;
    }
    if (type == "roll") {
        RollRecord r;
        r.epoch = readEpoch(reader);
        r.player = readPlayer(reader);
        r.name = reader.string("name");
        if (const std::string refusal = storedNameRefusal(r.name); !refusal.empty()) {
            reader.fail("name", refusal);
        }
        ObjectReader request(reader.object("request"), what + ": request");
        r.request = readRequest(request, kMaxDiceLimit);
        request.finish();
        r.result = readResult(reader.object("result"), what + ": result");
        return r;
    }
    if (type == "ask") {
        AskRecord r;
        r.player = readPlayer(reader);
        ObjectReader request(reader.object("request"), what + ": request");
        r.dicePool = readSpec(request, kMaxDiceLimit);
        request.finish();
        return r;
    }
    if (type == "reveal") {
        RevealRecord r;
        r.epoch = readEpoch(reader);
        r.seed = readHex(reader, "seed");
        return r;
    }
    if (type == "remove") return RemoveRecord{readPlayer(reader)};
    // Nothing is read, so a close record with a member beyond the shared three is refused by the
    // caller's finish.
    if (type == "close") return CloseRecord{};
    reader.fail("type",
                "must be one of \"epoch\", \"roll\", \"ask\", \"reveal\", \"remove\", "
                "\"close\"");
}

}  // namespace

// There is one lambda for each alternative and no catch-all, so a new record type fails to compile
// until it is named here. The names must match those readBody compares with.
const char* recordTypeName(const RecordBody& body) {
    return std::visit(
        Overloaded{[](const EpochRecord&) { return "epoch"; },
                   [](const RollRecord&) { return "roll"; }, [](const AskRecord&) { return "ask"; },
                   [](const RevealRecord&) { return "reveal"; },
                   [](const RemoveRecord&) { return "remove"; },
                   [](const CloseRecord&) { return "close"; }},
        body);
}

Json toJson(const Record& record) {
    Json json = std::visit([](const auto& body) { return bodyJson(body); }, record.body);
    json["seq"] = record.seq;
    json["time"] = record.time;
    // Taken from the body's alternative, so the written type cannot disagree with the members.
    json["type"] = recordTypeName(record.body);
    return json;
}

std::string canonicalText(const Record& record) {
    auto text = canonicalJson(toJson(record));
    // Records are made of integers, booleans, strings, arrays and objects;
    // only a name or label that is not UTF-8, set by hand past the message
    // readers, can get here.
    if (!text) throw std::invalid_argument("a record holds text that is not UTF-8");
    return std::move(*text);
}

Parsed<Record> recordFromJson(const Json& value) {
    std::string what = "record";
    try {
        // The seq is looked up before any checking so that later errors can name the record. Its
        // range is not yet known to be right: a seq of 0 is refused under the name "record seq 0".
        if (value.is_object()) {
            const auto seq = value.find("seq");
            if (seq != value.end() && seq->is_number_integer()) {
                what += " seq " + seq->dump();
            }
        }
        ObjectReader reader(value, what);
        Record record;
        record.seq = reader.integer("seq", 1, kMaxSafeInteger);
        record.time = reader.integer("time", 0, kMaxSafeInteger);
        const std::string type = reader.string("type");
        record.body = readBody(type, reader);
        reader.finish();
        return {std::move(record), {}};
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace table_core
