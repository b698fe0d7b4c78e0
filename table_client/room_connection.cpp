/*
 * Keeps one seat in a room over a blocking network: a thread started by the constructor connects,
 * joins, and connects again after a loss until it is stopped or the seat is over. Callers only
 * queue rolls and commands under m_mutex; that thread sends them between short receives and makes
 * the listener calls. A roll stays in m_unanswered until a record or a refusal answers it, and
 * m_lastSeq marks the last record passed on, so that a new join resumes after it.
 */
#include "table_client/room_connection.h"

#include <algorithm>
#include <set>

#include "table_client/seat_tokens.h"
#include "table_core/hidden_view.h"
#include "table_core/json_reading.h"
#include "table_core/record.h"

namespace table_client {

namespace {

using table_core::Json;

// Refusals after which the seat is gone for good: sitting again would be
// refused the same way.
const std::set<std::string, std::less<>> kEndingErrors = {
    "bad-token", "removed", "room-full", "name-taken", "locked", "closed"};
// Refusals of a roll: the oldest roll still waiting is the one refused (the
// server answers a connection's messages in order).
const std::set<std::string, std::less<>> kRollErrors = {"busy",  "rate-limited", "storage",
                                                        "quota", "bad-ask",      "too-large"};
// Refusals that end the connection but not the seat.
const std::set<std::string, std::less<>> kPassingErrors = {"shutdown", "join-timeout"};

// A message with only the error "busy" gives "the table refused: busy".
std::string sentenceOf(const Json& message) {
    const std::string text = message.value("message", "");
    return text.empty() ? "the table refused: " + message.value("error", "") : text;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order here: m_join has to
// come before m_lastSeq, and m_thread after everything run() uses, since the thread may start
// before the constructor returns.
RoomConnection::RoomConnection(Network& network, RoomListener& listener, JoinRequest join,
                               ConnectionTiming timing)
    : m_network(network),
      m_listener(listener),
      m_join(std::move(join)),
      m_timing(timing),
      m_lastSeq(m_join.since),
      m_thread([this] { run(); }) {}

// Waits for a network call in progress to return. Must not run inside a listener callback: those
// are made on the thread being joined.
RoomConnection::~RoomConnection() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

// Serialised once, so that a resend carries the same nonce. Returns before anything is sent; the
// outcome comes through rollAnswered() or refused().
void RoomConnection::roll(const table_core::RollRequest& request) {
    Json message{{"type", "roll"}};
    table_core::writeRequest(request, message);
    {
        const std::lock_guard lock(m_mutex);
        m_newRolls.push_back({request, message.dump()});
    }
    m_wake.notify_all();
}

void RoomConnection::ask(std::int64_t player, const table_core::RollSpec& dicePool) {
    Json message{{"type", "ask"}, {"player", player}};
    table_core::writeSpec(dicePool, message);
    queue(message.dump());
}

void RoomConnection::reveal() { queue(Json{{"type", "reveal"}}.dump()); }
void RoomConnection::remove(std::int64_t player) {
    queue(Json{{"type", "remove"}, {"player", player}}.dump());
}
void RoomConnection::lock() { queue(Json{{"type", "lock"}}.dump()); }
void RoomConnection::close() { queue(Json{{"type", "close"}}.dump()); }

void RoomConnection::queue(std::string message) {
    {
        const std::lock_guard lock(m_mutex);
        m_outbox.push_back(std::move(message));
    }
    m_wake.notify_all();
}

// True when the whole delay passed, false when stopping. New rolls and commands notify m_wake too,
// but the predicate looks at m_stop alone, so they do not cut the wait short.
bool RoomConnection::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, delay, [this] { return m_stop; });
}

// A failure to connect without `retry` ends the thread at once; with it, or after a lost session,
// the loop pauses for m_timing.retry and opens a new socket.
void RoomConnection::run() {
    m_listener.stateChanged(LinkState::Connecting, {});
    if (!m_join.token && !m_join.tokenFile.empty()) m_join.token = readToken(m_join.tokenFile);
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stop) break;
        }
        auto socket = m_network.openSocket(m_join.room);
        if (!socket.ok()) {
            if (!socket.error.retry) {
                m_listener.stateChanged(LinkState::Ended, socket.error.sentence);
                return;
            }
            m_listener.stateChanged(LinkState::Reconnecting, socket.error.sentence);
        } else if (!session(**socket.value)) {
            return;
        }
        if (!waitOrStop(m_timing.retry)) break;
    }
    m_listener.stateChanged(LinkState::Ended, {});
}

// Runs one connection from its join to its end. True asks run() to connect again, false to stop
// for good.
bool RoomConnection::session(Socket& socket) {
    // Makes queued rolls and commands wait for this connection's own welcome; m_everJoined stays
    // true from an earlier one.
    m_player = -1;
    Json join{{"type", "join"}, {"name", m_join.name}};
    if (m_join.token) join["token"] = *m_join.token;
    if (m_lastSeq > 0) join["since"] = m_lastSeq;
    if (!socket.send(join.dump())) {
        m_listener.stateChanged(LinkState::Reconnecting, "the connection was lost while joining");
        return true;
    }
    auto quiet = std::chrono::steady_clock::now();
    bool pinged = false;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (m_stop) return false;
            if (m_player >= 0 && m_everJoined) {
                // Commands and new rolls go out once the seat is taken.
                while (!m_newRolls.empty()) {
                    // Moved before the send, so that a roll lost with the connection goes out
                    // again after the next welcome. The mutex is released around the send so that
                    // a slow network does not block callers of roll().
                    m_unanswered.push_back(std::move(m_newRolls.front()));
                    m_newRolls.pop_front();
                    const std::string text = m_unanswered.back().text;
                    lock.unlock();
                    socket.send(text);
                    lock.lock();
                }
                while (!m_outbox.empty()) {
                    // Unlike a roll, a command is not kept for another try once it is taken from
                    // the queue.
                    const std::string text = std::move(m_outbox.front());
                    m_outbox.pop_front();
                    lock.unlock();
                    socket.send(text);
                    lock.lock();
                }
            }
        }
        // A notify on m_wake does not interrupt this call, so m_timing.poll bounds how long a new
        // roll or a stop waits while the table is silent.
        const auto text = socket.receive(m_timing.poll);
        if (text) {
            quiet = std::chrono::steady_clock::now();
            pinged = false;
            if (!handle(socket, *text)) return false;
            if (m_rejoin) {
                m_rejoin = false;
                m_player = -1;
                return true;
            }
            continue;
        }
        if (socket.closed()) {
            m_player = -1;
            m_listener.stateChanged(LinkState::Reconnecting, "the connection to the table was lost");
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        // Giving up takes two silent spells: with keepAlive at 30 s, a ping goes out after about
        // 30 s, and the connection is dropped after about 30 s more. Any message, not just the
        // ping's answer, starts the count again.
        if (now - quiet > m_timing.keepAlive) {
            if (pinged) {
                m_player = -1;
                m_listener.stateChanged(LinkState::Reconnecting, "the table stopped answering");
                return true;
            }
            socket.send(Json{{"type", "ping"}}.dump());
            pinged = true;
            quiet = now;
        }
    }
}

// Runs while the welcome is handled, before session() adds any new roll, so that m_unanswered
// stays in sending order; matching a refusal to the oldest roll relies on that.
void RoomConnection::sendPending(Socket& socket) {
    for (const Pending& pending : m_unanswered) socket.send(pending.text);
}

// False when the seat is over. Text that is not JSON parses to a discarded value instead of
// throwing, and is skipped like any other non-object.
bool RoomConnection::handle(Socket& socket, const std::string& text) {
    const Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) return true;
    const std::string type = message.value("type", "");
    if (type == "welcome") {
        Welcome welcome{.roomName = message.value("roomName", ""),
                        .player = message.value("player", std::int64_t{-1}),
                        .name = message.value("name", ""),
                        .gameMaster = message.value("gameMaster", false),
                        .locked = message.value("locked", false),
                        .closed = message.value("closed", false),
                        .latest = message.value("latest", std::int64_t{0}),
                        .maxDice = message.value("maxDice", 0),
                        .token = m_join.token.value_or("")};
        if (message.contains("token") && message["token"].is_string()) {
            welcome.token = message["token"];
            // The seat is this one from now on, after any reconnection.
            m_join.token = welcome.token;
        }
        m_player = welcome.player;
        m_everJoined = true;
        // Kept before any roll is sent, once the table has taken the token:
        // a token the table refused never replaces a good one.
        if (!m_tokenKept && !m_join.tokenFile.empty() && m_join.token) {
            // Written only when the file holds another token. A failed write leaves m_tokenKept
            // false, so that the next welcome tries again.
            if (readToken(m_join.tokenFile) != m_join.token) {
                welcome.tokenProblem = writeToken(m_join.tokenFile, *m_join.token);
            }
            m_tokenKept = welcome.tokenProblem.empty();
        }
        m_listener.welcomed(welcome);
        m_listener.stateChanged(LinkState::Connected, {});
        // The rolls whose answers were lost go again, with their nonces.
        sendPending(socket);
        return true;
    }
    if (type == "presence") {
        m_people.clear();
        for (const Json& person : message.value("people", Json::array())) {
            if (!person.is_object()) continue;
            m_people.push_back({person.value("player", std::int64_t{-1}),
                                person.value("name", ""), person.value("connected", false)});
        }
        m_listener.peopleChanged(m_people);
        return true;
    }
    if (type == "joined" || type == "left") {
        const std::int64_t player = message.value("player", std::int64_t{-1});
        auto found = std::find_if(m_people.begin(), m_people.end(),
                                  [player](const Person& p) { return p.player == player; });
        // Someone coming back keeps their entry and only turns connected; a `left` for an unknown
        // player adds nothing.
        if (found == m_people.end() && type == "joined") {
            m_people.push_back({player, message.value("name", ""), true});
        } else if (found != m_people.end()) {
            found->connected = type == "joined";
        }
        m_listener.peopleChanged(m_people);
        return true;
    }
    if (type == "locked") {
        m_listener.lockedChanged(true);
        return true;
    }
    if (type == "error") {
        const std::string code = message.value("error", "");
        const std::string sentence = sentenceOf(message);
        if (kEndingErrors.contains(code)) {
            m_listener.refused({}, code, sentence);
            m_listener.stateChanged(LinkState::Ended, sentence);
            return false;
        }
        if (kPassingErrors.contains(code)) return true;  // the server closes; we come back
        // With no roll waiting, the refusal goes to the general case below, with an empty nonce.
        if (kRollErrors.contains(code) && !m_unanswered.empty()) {
            const std::string nonce = m_unanswered.front().request.nonce;
            m_unanswered.erase(m_unanswered.begin());
            m_listener.refused(nonce, code, sentence);
            return true;
        }
        m_listener.refused({}, code, sentence);
        return true;
    }
    if (type != "record" && type != "hidden") return true;
    const auto parsed = table_core::recordMessageFromJson(message);
    if (!parsed.ok()) return true;
    const table_core::RecordMessage& record = *parsed.value;
    const std::int64_t seq = table_core::seqOf(record.item);

    // Which waiting roll this answers, if any: its own record by the
    // nonce, or a blind roll's hidden view, the oldest blind roll waiting.
    auto answered = m_unanswered.end();
    if (const auto* r = std::get_if<table_core::Record>(&record.item)) {
        if (const auto* rolled = std::get_if<table_core::RollRecord>(&r->body)) {
            if (rolled->player == m_player) {
                answered = std::find_if(m_unanswered.begin(), m_unanswered.end(),
                                        [rolled](const Pending& p) {
                                            return p.request.nonce == rolled->request.nonce;
                                        });
            }
        }
    } else if (std::get<table_core::HiddenRoll>(record.item).player == m_player &&
               seq > m_lastSeq) {
        // Matched by order, not by nonce. The seq test above keeps a hidden view already counted
        // from answering a later blind roll.
        answered = std::find_if(m_unanswered.begin(), m_unanswered.end(), [](const Pending& p) {
            return p.request.dicePool.visibility == table_core::Visibility::Blind;
        });
    }

    // With m_lastSeq at 7, record 8 is passed on and 10 forces a new join, leaving its roll
    // unanswered for now. A repeated 7 is not passed on again, yet may still answer a roll that
    // was sent twice.
    if (seq == m_lastSeq + 1) {
        m_lastSeq = seq;
        m_listener.recordReceived(record);
    } else if (seq > m_lastSeq + 1) {
        // A record was skipped (the join's records stopped short): joining
        // again from the last one held fetches the rest, in order.
        m_rejoin = true;
        return true;
    }
    if (answered != m_unanswered.end()) {
        // Copied out first, since the erase destroys the roll that holds it.
        const std::string nonce = answered->request.nonce;
        m_unanswered.erase(answered);
        m_listener.rollAnswered(nonce, record);
    }
    if (const auto* r = std::get_if<table_core::Record>(&record.item)) {
        if (std::holds_alternative<table_core::CloseRecord>(r->body)) {
            m_listener.stateChanged(LinkState::Ended, "the table was closed");
            return false;
        }
        // A removed player leaves the list altogether, where `left` only marks them disconnected.
        if (const auto* removed = std::get_if<table_core::RemoveRecord>(&r->body)) {
            std::erase_if(m_people,
                          [removed](const Person& p) { return p.player == removed->player; });
            m_listener.peopleChanged(m_people);
        }
    }
    return true;
}

}  // namespace table_client
