/*
 * Plays a pool at a shared table over the network, and checks a room's log against the requests
 * this user sent there. The two halves meet in two places: the token file, written when a seat is
 * given and read again to fetch the log, and the roll log, where each request is kept as JSON
 * together with the sequence number the table gave it. A check collects those requests for the
 * room the log names and hands them to the verifier with the text. Output and messages are
 * gathered in strings and returned with a status; nothing is printed here.
 */
#include "roll_cli/table_command.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/conversions.h"
#include "engine/luck.h"
#include "history/roll_log.h"
#include "history/roll_record.h"
#include "roll_cli/output.h"
#include "table_client/room_link.h"
#include "table_client/seat_tokens.h"
#include "table_client/table_session.h"
#include "table_core/hidden_view.h"
#include "table_core/limits.h"
#include "table_core/sent_requests.h"
#include "table_core/verify.h"

namespace roll_cli {

namespace {

using table_core::Json;

// The table takes a whole target number, so the request's double is rounded to the nearest, halves
// away from zero: 4.5 goes out as 5.
table_core::RollSpec specOf(const Options& o, const engine::RollRequest& request) {
    return {.dice = request.diceCount,
            .target = static_cast<int>(std::lround(request.targetNumber)),
            .mode = request.mode,
            .openTest = o.openTest,
            .allowSuccess = request.allowSuccess,
            .overNum = request.overNum,
            .label = o.label.value_or(""),
            .visibility =
                table_core::visibilityNamed(o.visibility).value_or(table_core::Visibility::Public)};
}

// Rolling and verifying both take the path from here, so a token kept by a roll is found when the
// same room's log is fetched.
std::string tokenFileOf(const Environment& env, const table_client::RoomLink& link) {
    return table_client::tokenPath(env.tokenFolder, link);
}

// The whole text of the file `path`, or empty with `error` set.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    // Binary mode, so that no platform translates line ends and the verifier gets the file's own
    // bytes.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    // A file of 70000 bytes arrives as 65536 and then 4464. The loop ends on a count of 0, which
    // means either the end of the file or a read error.
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    // Tells the two apart, and has to be asked before fclose, after which the stream may not be
    // used. After an error the part already read is dropped.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return text;
}

}  // namespace

Output runTableRoll(const Options& o, const engine::RollRequest& request, const Environment& env,
                    history::RollLog& log) {
    const std::string& eol = env.lineEnd;
    // Comes before everything else because the network is a pointer that may be null and is
    // dereferenced below.
    if (!env.network) return refused(2, "the shared table is not in this build", eol);
    const table_client::ParsedLink parsed = table_client::parseRoomLink(o.tableLink);
    if (!parsed.ok()) return refused(2, "--table: " + parsed.error, eol);
    const table_client::RoomLink& link = *parsed.link;
    table_client::RollAtTable roll;
    roll.name = o.playerName.value_or("");
    roll.request.dicePool = specOf(o, request);
    try {
        // The nonce becomes part of roll.request, which is both sent and, once answered, logged.
        // Failing to make one ends the command before anything is sent.
        roll.request.nonce = table_client::makeNonce();
    } catch (const std::runtime_error& e) {
        return refused(1, e.what(), eol);
    }
    const std::string tokenFile = tokenFileOf(env, link);
    roll.token = table_client::readToken(tokenFile);
    // A new seat's token is kept before the roll is sent: a roll retried
    // after a lost answer comes back to the same seat, with the same nonce.
    std::string tokenProblem;
    // A token that cannot be written does not stop the roll: the callback only notes the problem,
    // which is added to the error text at the end.
    const table_client::RollReply reply = table_client::rollAtTable(
        *env.network, link, roll, {},
        [&](const std::string& token) { tokenProblem = table_client::writeToken(tokenFile, token); });
    if (!reply.ok()) return refused(1, "the roll at the table failed: " + reply.error, eol);

    const table_core::RecordMessage& message = *reply.message;
    const std::int64_t seq = table_core::seqOf(message.item);
    const auto* record = std::get_if<table_core::Record>(&message.item);
    // Stays null unless the item is a Record whose body is a RollRecord; the last branch below
    // reports that case as a blind roll.
    const auto* rolled = record ? std::get_if<table_core::RollRecord>(&record->body) : nullptr;
    std::string out;
    std::string err;
    int status = 0;
    // Result and luck keep their defaults unless the roll was counted, and are logged that way
    // with facesKept false.
    engine::RollResult result;
    engine::RollLuck luck;
    bool counted = false;
    if (rolled && rolled->result.counted()) {
        counted = true;
        result = table_core::engineResult(rolled->result);
        // Worked out even without --luck, since the logged record carries the luck too.
        const auto pool = engine::PoolLuck::of(request, o.openTest);
        if (pool) luck = pool->luckOf(result);
        out += rollText(result, engine::numberText(request.diceCount),
                        engine::numberText(request.targetNumber), true, o.openTest, eol) +
               eol;
        if (o.faces) out += facesLine(request.mode, result.faces) + eol;
        if (o.luck) out += luckLine(luck.luck) + eol;
    } else if (rolled) {
        // The server's words reach the terminal only with their controls escaped.
        err = "korvessan-roll: " + escapedControls(rolled->result.error) + eol;
        // No early return: the table, commitment and chain lines still follow, and the request is
        // still logged.
        status = 1;
    } else {
        out += "rolled blind: only the game master sees the result" + eol;
    }
    const std::string fingerprint =
        message.chain ? table_core::toHex(*message.chain).substr(0, table_core::kFingerprintDigits)
                      : std::string("unknown");
    out += "table " + table_client::linkText(link) + " seq " + std::to_string(seq) + " player " +
           std::to_string(reply.player) + eol;
    out += "commitment " +
           (reply.commitment.empty() ? "unknown" : escapedControls(reply.commitment)) + eol;
    out += "chain " + fingerprint + eol;

    // What the checker holds the log to: the request as sent, with its seq.
    history::RollRecord logged{.source = history::Source::Terminal,
                               .label = o.label.value_or(""),
                               .request = request,
                               .openTest = o.openTest,
                               .synopsis = true,
                               .result = result,
                               .facesKept = counted,
                               .luck = luck.luck,
                               .luckVariance = luck.variance};
    logged.tableRoom = table_client::linkText(link);
    // toJson takes a list, so a list of one is built and its only element stored. runVerify puts
    // the brackets back around all of a room's requests.
    logged.tableRequest = table_core::toJson(std::vector<table_core::SentRequest>{
        {.seq = seq, .request = roll.request}})[0]
                              .dump();
    // Done whether or not --log was given, because runVerify reads the requests from here. A
    // failure adds a message but leaves the status alone: the roll already stands at the table.
    if (!log.append(logged)) {
        err += "korvessan-roll: " + log.pausedReason() + " The roll was not logged." + eol;
    }
    if (!tokenProblem.empty()) {
        err +=
            "korvessan-roll: the seat's token was not kept: " + escapedControls(tokenProblem) + eol;
    }
    return {status, std::move(out), std::move(err)};
}

// Whatever keeps the check from starting is refused with status 2; once it has run, the status is
// the report's own.
Output runVerify(const Options& o, const Environment& env, history::RollLog& log) {
    const std::string& eol = env.lineEnd;
    std::string text;
    const std::string& source = o.verifySource;
    // Anything containing "://" is taken for a link, and anything else, such as room.json, for a
    // file.
    const bool isLink = source.find("://") != std::string::npos;
    if (isLink) {
        if (!env.network) return refused(2, "the shared table is not in this build", eol);
        const table_client::ParsedLink parsed = table_client::parseRoomLink(source);
        if (!parsed.ok()) return refused(2, "--verify: " + parsed.error, eol);
        // A token given on the command line wins over the kept one, which is then not read at all.
        std::optional<std::string> token = o.token;
        if (!token) token = table_client::readToken(tokenFileOf(env, *parsed.link));
        if (!token) {
            return refused(2,
                           "--verify " + source +
                               " needs --token TOKEN (no token is kept for "
                               "that room)",
                           eol);
        }
        const table_client::FetchedLog fetched =
            table_client::fetchLog(*env.network, *parsed.link, *token);
        if (!fetched.error.empty()) {
            return refused(2, "the room's log could not be read: " + fetched.error, eol);
        }
        text = fetched.text;
    } else {
        std::string error;
        const auto read = readWholeFile(absolutePath(source, env.workingFolder), error);
        if (!read) return refused(2, error, eol);
        text = *read;
    }
    // The requests this user sent in the room the log names.
    std::vector<table_core::SentRequest> mine;
    // Parsed here only to learn the room's name. Text that is no JSON object with a string "room"
    // leaves the list empty and still goes to the verifier, which gets the raw text.
    const auto json = table_core::parseJson(text);
    if (json.ok() && json.value->is_object() && json.value->contains("room") &&
        (*json.value)["room"].is_string()) {
        std::string array = "[";
        for (const std::string& request : log.tableRequests((*json.value)["room"])) {
            // The opening bracket alone has size 1, so the first request gets no comma: A and B
            // give [A,B], and no requests give [].
            array += (array.size() > 1 ? "," : "") + request;
        }
        const auto sent = table_core::sentRequestsFromJson(array + "]");
        if (sent.ok()) mine = *sent.value;
    }
    const table_core::VerifyReport report = table_core::verifyRoomLog(text, mine);
    std::string out;
    // A log file is anyone's text: its names reach the terminal escaped.
    for (const std::string& line : report.lines) out += escapedControls(line) + eol;
    for (const std::string& line : report.summary) out += escapedControls(line) + eol;
    return {static_cast<int>(report.status), std::move(out), {}};
}

}  // namespace roll_cli
