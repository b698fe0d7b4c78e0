/*
 * Rolls at a room over a socket, and creates rooms and fetches their logs over HTTP. rollAtTable
 * opens one connection per try and lets an Attempt join, send the roll and wait for its answer.
 * The reply and the epochs' commitments live outside the tries, so a token or commitment learned
 * on a lost connection serves the next one. The welcome must come before the roll is sent, because
 * it gives the player number by which the answer is recognised. When the roll's commitment is
 * still unknown at the end, fetchLog supplies the records to look for it in.
 */
#include "table_client/table_session.h"

#include <sodium.h>

#include <map>
#include <set>
#include <stdexcept>

#include "table_core/json_reading.h"
#include "table_core/record.h"

namespace table_client {

namespace {

using table_core::Json;

// A multiple of three, so base64 comes out without a remainder: 24 / 3 * 4 = 32 characters.
constexpr std::size_t kNonceBytes = 24;

// The server's error codes after which trying again may succeed: it is
// stopping, its workers or its disk are busy, or the seat rolled too fast.
const std::set<std::string, std::less<>> kPassingErrors = {"shutdown", "busy", "storage",
                                                           "rate-limited", "join-timeout"};

// The seq of a log item as the server sends it, or 0.
std::int64_t seqOfItem(const Json& item) {
    // An item of type "record" carries its seq inside the nested "record" object, other items at
    // their own top level. The 0 for a missing seq makes fetchLog stop paging.
    if (!item.is_object()) return 0;
    const Json* holder = &item;
    if (item.value("type", "") == "record") {
        const auto record = item.find("record");
        if (record == item.end() || !record->is_object()) return 0;
        holder = &*record;
    }
    const auto seq = holder->find("seq");
    return seq != holder->end() && seq->is_number_integer() ? seq->get<std::int64_t>() : 0;
}

// Prefers the server's own sentence and falls back on its code: {"error": "busy"} gives "the table
// refused: busy".
std::string errorSentence(const Json& message) {
    const std::string text = message.value("message", "");
    return text.empty() ? "the table refused: " + message.value("error", "") : text;
}

// One connection's try: join, send the roll, wait for its record.
struct Attempt {
    RollReply& reply;
    // Epoch number to commitment in hex. Owned by rollAtTable and filled by answers() as records
    // pass, across all connections of one roll.
    std::map<std::int64_t, std::string>& commitments;
    bool retry = true;  // false once the server refused for good

    // `again` decides whether rollAtTable opens another connection; the sentence reaches the
    // caller if no later try succeeds.
    void fail(std::string sentence, bool again) {
        reply.error = std::move(sentence);
        retry = again;
    }

    // Notes an epoch's commitment; true when `item` is the answer to
    // `request` by `player`.
    bool answers(const Json& json, const table_core::RollRequest& request) {
        const auto parsed = table_core::recordMessageFromJson(json);
        if (!parsed.ok()) return false;
        const table_core::RecordMessage& message = *parsed.value;
        if (const auto* record = std::get_if<table_core::Record>(&message.item)) {
            if (const auto* epoch = std::get_if<table_core::EpochRecord>(&record->body)) {
                commitments[epoch->epoch] = table_core::toHex(epoch->commitment);
            }
            const auto* roll = std::get_if<table_core::RollRecord>(&record->body);
            // The nonce alone is not enough: it is unique per seat, so the player must match too.
            if (roll && roll->player == reply.player && roll->request.nonce == request.nonce) {
                reply.message = message;
                // The epoch's record may not have been among those received. The commitment then
                // stays empty, and rollAtTable looks for it in the log.
                const auto known = commitments.find(roll->epoch);
                if (known != commitments.end()) reply.commitment = known->second;
                return true;
            }
            return false;
        }
        // A blind roll of a player comes back to them as its hidden view
        // alone; it is theirs when it comes after the roll was sent.
        const auto& hidden = std::get<table_core::HiddenRoll>(message.item);
        if (request.dicePool.visibility == table_core::Visibility::Blind &&
            hidden.player == reply.player) {
            reply.message = message;
            return true;
        }
        return false;
    }

    // Ends either with reply.message set or through fail(), and rollAtTable tells the two apart by
    // the message.
    void run(Socket& socket, const RollAtTable& roll, const RetryPolicy& policy,
             const std::function<void(const std::string&)>& onToken) {
        Json join{{"type", "join"}, {"name", roll.name}};
        // On a later try this is the token the first welcome gave. Joining without it would take a
        // new seat, where the server would not know the nonce and would roll again.
        if (!reply.token.empty()) join["token"] = reply.token;
        if (!socket.send(join.dump())) return fail("the connection was lost while joining", true);
        // The welcome.
        for (;;) {
            // Each receive is given the full policy.answer, so the limit applies to the silence
            // between messages and not to the whole wait.
            const auto text = socket.receive(policy.answer);
            if (!text) return fail("the table did not answer the join", true);
            // With exceptions off, unreadable text yields a discarded value, which is no object;
            // its type becomes empty and the message is skipped.
            const Json message = Json::parse(*text, nullptr, false);
            const std::string type = message.is_object() ? message.value("type", "") : "";
            if (type == "error") {
                const std::string code = message.value("error", "");
                return fail(errorSentence(message), kPassingErrors.contains(code));
            }
            // Anything else that arrives ahead of the welcome is passed over.
            if (type != "welcome") continue;
            reply.player = message.value("player", std::int64_t{-1});
            // A welcome without a token leaves the one already held in place.
            if (message.contains("token") && message["token"].is_string()) {
                reply.token = message["token"];
                if (onToken) onToken(reply.token);
            }
            break;
        }
        Json request{{"type", "roll"}};
        table_core::writeRequest(roll.request, request);
        // The records the join sends come first (they carry the epochs'
        // commitments), then, among others' messages, the roll's own.
        if (!socket.send(request.dump())) {
            return fail("the connection was lost sending the roll", true);
        }
        for (;;) {
            const auto text = socket.receive(policy.answer);
            if (!text) return fail("the table did not acknowledge the roll", true);
            const Json message = Json::parse(*text, nullptr, false);
            if (!message.is_object()) continue;
            const std::string type = message.value("type", "");
            // An error's nonce is not looked at: any error while waiting ends this try, and its
            // code decides whether another follows.
            if (type == "error") {
                const std::string code = message.value("error", "");
                return fail(errorSentence(message), kPassingErrors.contains(code));
            }
            if ((type == "record" || type == "hidden") && answers(message, roll.request)) {
                // An earlier try may have left its error here, and ok() needs it empty.
                reply.error.clear();
                return;
            }
        }
    }
};

}  // namespace

std::string makeNonce() {
    // sodium_init returns 1 when the library is already running, so a negative value alone means
    // failure and repeated calls are fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    unsigned char bytes[kNonceBytes];
    randombytes_buf(bytes, sizeof bytes);
    // The length macro counts the terminating NUL, giving 33 here; the resize below cuts the text
    // back to its 32 characters.
    std::string text(
        sodium_base64_ENCODED_LEN(kNonceBytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, sizeof bytes,
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    text.resize(text.find('\0'));
    return text;
}

RollReply rollAtTable(Network& network, const RoomLink& room, const RollAtTable& roll,
                      const RetryPolicy& retry,
                      const std::function<void(const std::string& token)>& onToken) {
    RollReply reply;
    reply.token = roll.token.value_or("");
    std::map<std::int64_t, std::string> commitments;
    // The same roll.request, and so the same nonce, goes out on each try.
    for (int attempt = 1; attempt <= retry.attempts; ++attempt) {
        if (attempt > 1) network.pause(retry.pause);
        reply.attempts = attempt;
        auto socket = network.openSocket(room);
        if (!socket.ok()) {
            reply.error = socket.error.sentence;
            // The network layer says whether opening may work later; if not, the remaining tries
            // are given up.
            if (!socket.error.retry) break;
            continue;
        }
        Attempt step{reply, commitments};
        step.run(**socket.value, roll, retry, onToken);
        if (reply.message) break;
        if (!step.retry) break;
    }
    if (reply.message) {
        reply.error.clear();
        if (reply.commitment.empty()) {
            // The join sent records up to a limit: an old epoch's commitment
            // is read from the log.
            const auto* record = std::get_if<table_core::Record>(&reply.message->item);
            const auto* rolled =
                record ? std::get_if<table_core::RollRecord>(&record->body) : nullptr;
            // A hidden view is not a RollRecord, so `rolled` is null and no log is fetched for it.
            // A log that does not parse leaves the commitment empty, while the roll itself still
            // counts as answered.
            if (rolled && !reply.token.empty()) {
                const FetchedLog log = fetchLog(network, room, reply.token);
                const auto parsed = table_core::parseJson(log.text);
                if (parsed.ok() && parsed.value->is_object()) {
                    for (const Json& item : parsed.value->value("records", Json::array())) {
                        const auto message = table_core::recordMessageFromJson(item);
                        if (!message.ok()) continue;
                        const auto* r = std::get_if<table_core::Record>(&message.value->item);
                        const auto* epoch =
                            r ? std::get_if<table_core::EpochRecord>(&r->body) : nullptr;
                        if (epoch && epoch->epoch == rolled->epoch) {
                            reply.commitment = table_core::toHex(epoch->commitment);
                        }
                    }
                }
            }
        }
    } else if (reply.error.empty()) {
        // Reached, for example, when retry.attempts is below 1 and no connection was tried.
        reply.error = "the table did not acknowledge the roll";
    }
    // The count is added when the last allowed try was used: five failures of five end in "(tried
    // 5 times)", while a final refusal on the second of five keeps its plain sentence.
    if (!reply.ok() && reply.attempts >= retry.attempts && !reply.error.empty() &&
        retry.attempts > 1) {
        reply.error += " (tried " + std::to_string(reply.attempts) + " times)";
    }
    return reply;
}

CreatedRoom createRoom(Network& network, const RoomLink& server, const std::string& name) {
    const auto response = network.http(server, {.method = "POST",
                                                .target = "/api/rooms",
                                                .body = Json{{"name", name}}.dump(),
                                                .bearer = {}});
    if (!response.ok()) return {response.error.sentence, {}, {}};
    const Json json = Json::parse(response.value->body, nullptr, false);
    // Success is status 201 with an object as the body. Otherwise an object is read as the
    // server's error, and for any other body the status is all there is to report.
    if (response.value->status != 201 || !json.is_object()) {
        return {json.is_object()
                    ? errorSentence(json)
                    : "the table answered HTTP " + std::to_string(response.value->status),
                {},
                {}};
    }
    return {{}, json.value("room", ""), json.value("gmToken", "")};
}

// Gives the whole log or an error: when a later page fails, the pages already joined are dropped.
FetchedLog fetchLog(Network& network, const RoomLink& room, const std::string& token,
                    int pageSize) {
    Json records = Json::array();
    std::int64_t from = 1;
    for (;;) {
        const auto response = network.http(
            room, {.method = "GET",
                   .target = "/api/rooms/" + room.code + "/log?from=" + std::to_string(from) +
                             "&limit=" + std::to_string(pageSize),
                   .body = {},
                   .bearer = token});
        if (!response.ok()) return {response.error.sentence, {}};
        // Parsed before the status is checked, because a refusal's body may hold the sentence to
        // show.
        const Json page = Json::parse(response.value->body, nullptr, false);
        if (response.value->status != 200) {
            return {page.is_object()
                        ? errorSentence(page)
                        : "the table answered HTTP " + std::to_string(response.value->status),
                    {}};
        }
        if (!page.is_object() || !page.contains("records") || !page["records"].is_array()) {
            return {"the table's answer is not a room log", {}};
        }
        const Json& items = page["records"];
        std::int64_t last = 0;
        for (const Json& item : items) {
            records.push_back(item);
            // Ends as the seq of the page's last item, so the next page starts right after it;
            // this relies on items coming in ascending order.
            last = seqOfItem(item);
        }
        // A short page is the last: with 620 records and pages of 500, the second starts at 501,
        // holds 120 and ends the loop. A full page whose last seq is missing or lies before `from`
        // ends it too, since asking on would repeat the same records forever.
        if (items.size() < static_cast<std::size_t>(pageSize) || last < from) break;
        from = last + 1;
    }
    return {{}, Json{{"room", room.code}, {"records", std::move(records)}}.dump()};
}

}  // namespace table_client
