/*
 * Runs one room: it seats people, turns their requests into chained records, and sends each
 * connection the view of a record its player may have. Rolls, asks, removals, reveals and closes
 * become a Change, a build function and a settle function, queued by submit. The committer calls
 * gather, which builds the waiting changes on a copy of the room's state, and later settle, which
 * adopts that copy and sends the records if they were stored. One group at a time is handed in,
 * marked by m_handedIn. When servers share a store, followStore takes in what others committed.
 * Helpers that do not lock are called with m_mutex held.
 */
#include "table/room.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <variant>

#include "table/limits.h"
#include "table_core/canonical_json.h"
#include "table_core/chain.h"
#include "table_core/derivation.h"
#include "table_core/hidden_view.h"
#include "table_core/names.h"
#include "table_core/overloaded.h"
#include "table_core/server_message.h"

namespace table {

namespace {

using table_core::Json;

// Gives the body the next seq, extends the chain with the record's entry and moves the state
// forward in place. Since each chain value is made from the one before, the order of calls is the
// order of the log: on a state with lastSeq 7 the record gets seq 8 and the chain after it. The
// bytes added here are what roll holds against the room's quota. The luck is left empty, and
// gather fills it in.
StoredRecord stamp(RoomState& state, table_core::RecordBody body, std::int64_t time) {
    table_core::Record record{state.lastSeq + 1, time, std::move(body)};
    state.lastSeq = record.seq;
    state.chain = table_core::chainNext(state.chain, table_core::entryOf(record));
    state.bytes += static_cast<std::int64_t>(table_core::canonicalText(record).size());
    state.lastActivity = time;
    return {std::move(record), state.chain, std::nullopt};
}

// What a viewer is sent of a record: the luck only beside the roll itself,
// never beside its hidden view.
table_core::RecordMessage recordMessage(const table_core::LogItem& item,
                                        const StoredRecord& stored) {
    table_core::RecordMessage message{item, stored.chain, std::nullopt, std::nullopt};
    if (std::holds_alternative<table_core::Record>(item)) {
        message.luck = stored.luck;
        message.luckVariance = stored.luckVariance;
    }
    return message;
}

// The item may be a hidden view, but the chain is still the stored record's own, so viewers who
// see different things of a roll get the same chain value for it.
Message messageFor(const table_core::LogItem& item, const StoredRecord& stored) {
    return share(table_core::toJson(recordMessage(item, stored)));
}

}  // namespace

// Fills the seats and open asks from what was loaded. No ask is being answered yet, because no
// roll of this object is under way. m_lastHere starts at the time of loading, or quietSince could
// find a room quiet before anyone had time to connect to it.
Room::Room(LoadedRoom loaded, RoomServices services)
    : m_services(services), m_state(std::move(loaded.state)), m_lastHere(m_services.clock.now()) {
    for (const StoredPlayer& player : loaded.players) seatOf(player);
    for (const table_core::Record& record : loaded.openAsks) {
        const auto& ask = std::get<table_core::AskRecord>(record.body);
        m_asks[record.seq] = {ask.player, ask.dicePool, false};
    }
}

// Finds the player's seat or makes it. An existing seat is returned as it is, with its connections
// and what is left of its roll allowance, even if the stored player differs: names are brought up
// to date by takeSeats and removals by dropSeat.
Room::Seat& Room::seatOf(const StoredPlayer& player) {
    // A roll weighs 1 plus its dice, so the burst is never below maxDice + 1. With maxDice 500 it
    // is at least 501; a smaller burst could not let the largest roll through however long the
    // player waited.
    auto [place, added] = m_seats.try_emplace(
        player.number,
        Seat{player,
             table_core::nameKey(player.name),
             {},
             {kRollWeightPerSecond,
              std::max(kRollWeightBurst, static_cast<double>(m_services.maxDice) + 1.0)}});
    return place->second;
}

// Builds a new room in memory without touching the store. The opening record comes back through
// firstRecord and the room through the return value, with the state already moved past that
// record, so the two belong together when they are kept.
LoadedRoom Room::startNew(const std::string& code, const std::string& name,
                          const std::string& gameMasterToken, RoomServices& services,
                          StoredRecord& firstRecord) {
    LoadedRoom room;
    RoomState& state = room.state;
    const std::int64_t now = services.clock.now();
    state.code = code;
    state.name = name;
    state.created = now;
    state.epoch = 1;
    state.seed = services.seeds.newSeed();
    state.epochStarted = now;
    state.chain = table_core::chainStart(code);
    // The chain has to be started from the code before this, because stamp extends it. The record
    // carries a commitment to the seed, not the seed: that comes out in the RevealRecord which
    // ends the epoch, and can then be checked against the commitment.
    firstRecord =
        stamp(state, table_core::EpochRecord{1, table_core::commitmentOf(state.seed)}, now);
    // The game master is seated from the start with an empty name, which the first join with this
    // token fills in. Until then presence and the joined and left messages pass the seat over.
    // Only the token's hash is kept.
    room.players.push_back({table_core::kGameMaster, "", tokenHash(gameMasterToken), false});
    return room;
}

// The room holds its connections weakly and does not keep them alive, so one that went away
// without a call to leave counts as gone as soon as its pointer has expired.
bool Room::connectedHere(const Seat& seat) {
    return std::any_of(seat.peers.begin(), seat.peers.end(),
                       [](const std::weak_ptr<Peer>& peer) { return !peer.expired(); });
}

bool Room::connected(const Seat& seat) const {
    if (connectedHere(seat)) return true;
    return std::any_of(m_elsewhere.begin(), m_elsewhere.end(), [&](const auto& there) {
        return there.second.players.contains(seat.stored.number);
    });
}

// A snapshot for tellPresenceChanges, to be taken before connections, removals or m_elsewhere are
// changed. Removed seats count as not connected, which is how a removal later shows up as someone
// leaving.
std::map<std::int64_t, bool> Room::whoIsConnected() const {
    std::map<std::int64_t, bool> connectedSeats;
    for (const auto& [number, seat] : m_seats) {
        connectedSeats[number] = !seat.stored.removed && connected(seat);
    }
    return connectedSeats;
}

// Compares each seat with the snapshot and announces only real changes: a second connection of a
// seat, or one that another server already reported, goes from connected to connected and is not
// announced. reportHere is a separate matter: it is set when a seat's first connection here came
// or its last one went, which the other servers need to know even if the room's people see no
// change.
void Room::tellPresenceChanges(const std::map<std::int64_t, bool>& before, bool reportHere) {
    for (const auto& [number, seat] : m_seats) {
        const auto was = before.find(number);
        const bool wasConnected = was != before.end() && was->second;
        const bool isConnected = !seat.stored.removed && connected(seat);
        // A seat missing from the snapshot was not connected then. One without a name is passed
        // over, since there would be nothing to call it in the message.
        if (wasConnected == isConnected || seat.stored.name.empty()) continue;
        if (isConnected) {
            // The player's own seat is left out: join has just sent it the welcome and the
            // presence list.
            sendToAll(share({{"type", "joined"}, {"player", number}, {"name", seat.stored.name}}),
                      number);
        } else {
            sendToAll(share({{"type", "left"}, {"player", number}}));
        }
    }
    if (reportHere && m_services.news) m_services.news->here(m_state.code, localPlayers());
    // Set when people come as well as when they go, so quietSince measures from the last local
    // change.
    if (reportHere) m_lastHere = m_services.clock.now();
}

// Counts seats and not connections: people who are away and the game master, named or not, take up
// room under kMaxPeoplePerRoom, while a removed player's place is free again.
int Room::peopleCount() const {
    int count = 0;
    for (const auto& [number, seat] : m_seats) count += seat.stored.removed ? 0 : 1;
    return count;
}

Json Room::presence() const {
    Json people = Json::array();
    for (const auto& [number, seat] : m_seats) {
        if (seat.stored.removed || seat.stored.name.empty()) continue;
        people.push_back(
            {{"player", number}, {"name", seat.stored.name}, {"connected", connected(seat)}});
    }
    return {{"type", "presence"}, {"people", people}};
}

// Finds or makes the seat, then adds the connection and sends it the welcome, the presence list
// and the records it missed. The lock is held throughout, so no newly settled record can slip in
// between the catch-up and the live messages. A refused join returns its error without a player
// number, and the connection is not added to a seat.
JoinOutcome Room::join(const std::shared_ptr<Peer>& peer, const table_core::JoinMessage& message) {
    const std::lock_guard lock(m_mutex);
    const std::string key = table_core::nameKey(message.name);
    // Compares the keys made by nameKey, not the names as typed. The name of a removed player may
    // be used again, and self keeps a seat from clashing with its own name.
    const auto nameTaken = [&](std::int64_t self) {
        for (const auto& [number, seat] : m_seats) {
            if (number != self && !seat.stored.removed && seat.nameKey == key) return true;
        }
        return false;
    };
    // Removed seats are matched too, so that their owner is told of the removal below and not that
    // the token is unknown.
    const auto seatWithToken = [&](const table_core::Digest& hash) -> Seat* {
        for (auto& [number, candidate] : m_seats) {
            if (candidate.stored.tokenHash == hash) return &candidate;
        }
        return nullptr;
    };
    const Message nameTakenReply =
        errorReply(errors::kNameTaken, "Someone in this room has that name.");
    // What other servers committed since this one last looked, so that
    // the welcome's latest and the records sent are the store's.
    followIfBehind();
    Seat* seat = nullptr;
    std::string newToken;
    try {
        if (message.token) {
            const table_core::Digest hash = tokenHash(*message.token);
            seat = seatWithToken(hash);
            // A seat taken through another server of the table.
            if (seat == nullptr && m_services.store.shared() && followStore()) {
                seat = seatWithToken(hash);
            }
            if (seat == nullptr) {
                return {std::nullopt,
                        errorReply(errors::kBadToken, "That token is not one of this room's.")};
            }
            if (seat->stored.removed) {
                return {std::nullopt, errorReply(errors::kRemoved,
                                                 "The game master removed you from this room.")};
            }
            if (seat->stored.name.empty()) {
                // The game master's name is given at the first join; the
                // store has the last word, another server's join may have
                // named them first.
                if (nameTaken(seat->stored.number)) return {std::nullopt, nameTakenReply};
                if (m_services.store.nameGameMaster(m_state.code, message.name)) {
                    seat->stored.name = message.name;
                    seat->nameKey = key;
                    if (m_services.news) m_services.news->seatsChanged(m_state.code);
                } else {
                    // The store did not take the name, so the seat is read back. If another
                    // server's join named the game master first, followStore fills that name in
                    // and the join goes on under it, whatever name this message gave. If the seat
                    // still has no name, the join is refused.
                    followStore();
                    if (seat->stored.name.empty()) return {std::nullopt, nameTakenReply};
                }
            }
        } else {
            // The closed, locked and full checks concern newcomers only: someone with a valid
            // token comes back to a locked or closed room. They answer from memory what this
            // server already knows, and seatPlayer decides again for the rest.
            if (m_state.closed) {
                return {std::nullopt, errorReply(errors::kClosed, "This room is closed.")};
            }
            if (m_state.locked) {
                return {std::nullopt,
                        errorReply(errors::kLocked, "The game master has locked this room.")};
            }
            if (peopleCount() >= kMaxPeoplePerRoom) {
                return {std::nullopt,
                        errorReply(errors::kRoomFull, "This room has " +
                                                          std::to_string(kMaxPeoplePerRoom) +
                                                          " people already.")};
            }
            // The newcomer has no number yet, so -1 is passed to leave no seat out of the
            // comparison.
            if (nameTaken(-1)) return {std::nullopt, nameTakenReply};
            // The store decides, with the room held: another server may
            // be seating someone at this moment.
            newToken = m_services.secrets.newToken();
            // The store is given the hash. The token itself stays in newToken until the welcome
            // carries it to its owner.
            const SeatOutcome outcome =
                m_services.store.seatPlayer(m_state.code, message.name, tokenHash(newToken));
            // Taken in before the outcome is looked at, so a refusal also brings this server up to
            // date. A Seated outcome relies on it: the new number is looked up with at() below and
            // has to be among these players.
            takeSeats(outcome.players);
            switch (outcome.seating) {
                case Seating::Seated:
                    break;
                case Seating::Closed:
                    return {std::nullopt, errorReply(errors::kClosed, "This room is closed.")};
                case Seating::Locked:
                    // The lock was taken through another server. Remembering it lets the next
                    // newcomer be refused without asking the store.
                    m_state.locked = true;
                    return {std::nullopt,
                            errorReply(errors::kLocked, "The game master has locked this room.")};
                case Seating::Full:
                    return {std::nullopt,
                            errorReply(errors::kRoomFull, "This room has " +
                                                              std::to_string(kMaxPeoplePerRoom) +
                                                              " people already.")};
                case Seating::NameTaken:
                    return {std::nullopt, nameTakenReply};
            }
            seat = &m_seats.at(outcome.number);
            if (m_services.news) m_services.news->seatsChanged(m_state.code);
        }
    } catch (const StoreError&) {
        return {std::nullopt, errorReply(errors::kStorage,
                                         "The table cannot keep your seat just now; try again.")};
    }

    // The snapshot and wasHere have to be taken before the new connection is added, or the seat
    // would seem to have been connected all along and nobody would hear of the join.
    const auto before = whoIsConnected();
    const bool wasHere = connectedHere(*seat);
    std::erase_if(seat->peers, [](const auto& held) { return held.expired(); });
    seat->peers.push_back(peer);
    const std::int64_t number = seat->stored.number;
    Json welcome = {{"type", "welcome"},         {"room", m_state.code},
                    {"roomName", m_state.name},  {"player", number},
                    {"name", seat->stored.name}, {"gameMaster", number == table_core::kGameMaster},
                    {"locked", m_state.locked},  {"closed", m_state.closed},
                    {"latest", m_state.lastSeq}, {"maxDice", m_services.maxDice}};
    // Sent only when the seat was made by this very join. A returning player already has the
    // token, and the room could not repeat it from the hash.
    if (!newToken.empty()) welcome["token"] = newToken;
    peer->send(share(welcome));
    // Made after the connection was added to its seat, so the list already shows this person as
    // connected.
    peer->send(share(presence()));

    // What the client missed, up to a budget; it asks again from the last
    // it got, until it holds "latest".
    std::int64_t after = message.since.value_or(0);
    // The catch-up starts after the last seq the client says it has: since 40 with a latest of 100
    // asks the store for what follows 40. The budget is checked after each message, so it can be
    // passed by one message at most, and one record goes out even if it is larger than the whole
    // budget.
    std::size_t bytes = 0;
    try {
        while (bytes < kMaxCatchUpBytes && after < m_state.lastSeq) {
            const auto page = m_services.store.records(m_state.code, after, kMaxLogPage);
            if (page.empty()) break;
            for (const StoredRecord& stored : page) {
                // A group committed but not yet settled: its records come
                // with the settle, to every connection, this one included.
                if (stored.record.seq > m_state.lastSeq) break;
                // The record is cut to what this player may see, just as sendRecord does for live
                // ones, so catching up does not reveal a hidden roll.
                const Message text = messageFor(table_core::viewFor(stored.record, number), stored);
                bytes += text->size();
                peer->send(text);
                after = stored.record.seq;
                if (bytes >= kMaxCatchUpBytes) break;
            }
        }
    } catch (const StoreError&) {
        peer->send(
            errorReply(errors::kStorage, "The room's earlier records cannot be read just now."));
    }
    // A connection that holds more than this server has sent (it came from
    // another server of the table, and this one has not read the room that
    // far, being at the store with a change of its own) is not sent again
    // what it holds when this server reads it.
    m_heldAhead.erase(peer.get());
    // The entry is keyed by the connection's address, which a later connection may get again. That
    // is why any old entry is erased first, whether or not this client is ahead.
    if (after > m_state.lastSeq) m_heldAhead[peer.get()] = after;
    // Its first connection here: the others hear of it (unless it was
    // connected through another server already), and so do the servers.
    tellPresenceChanges(before, !wasHere);
    return {number, nullptr};
}

// Takes the connection off its seat. The pointer is compared but not followed. The caller should
// still hold the connection at this point: an expired one is already missing from the snapshot, so
// its going would not be announced. The other servers are told only when it was the seat's last
// connection here.
void Room::leave(std::int64_t player, const Peer* peer) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_seats.find(player);
    if (found == m_seats.end()) return;
    Seat& seat = found->second;
    const bool wasHere = connectedHere(seat);
    const auto before = whoIsConnected();
    m_heldAhead.erase(peer);
    std::erase_if(seat.peers, [peer](const std::weak_ptr<Peer>& held) {
        const auto alive = held.lock();
        return !alive || alive.get() == peer;
    });
    tellPresenceChanges(before, wasHere && !connectedHere(seat));
}

// The exception is a whole seat, not one connection: the player's other connections do not get the
// message either.
void Room::sendToAll(const Message& message, std::optional<std::int64_t> except) {
    for (auto& [number, seat] : m_seats) {
        if (except && number == *except) continue;
        for (const auto& held : seat.peers) {
            if (const auto peer = held.lock()) peer->send(message);
        }
    }
}

void Room::sendView(const std::shared_ptr<Peer>& peer, std::int64_t viewer,
                    const StoredRecord& stored) {
    peer->send(messageFor(table_core::viewFor(stored.record, viewer), stored));
}

// Sends a new record to the connected seats, serialising it at most twice however many there are:
// once in full and once as the hidden view, each when the first seat needs it.
void Room::sendRecord(const StoredRecord& stored) {
    const auto* roll = std::get_if<table_core::RollRecord>(&stored.record.body);
    // Serialised once for those who see it and once for those who do not.
    Message seen;
    Message hidden;
    for (auto& [number, seat] : m_seats) {
        if (seat.peers.empty()) continue;
        // A record that is not a roll is seen by everyone. The hidden branch is therefore reached
        // only with roll set, which makes it right to dereference it there.
        const bool sees = roll == nullptr || table_core::canSee(roll->request.dicePool.visibility,
                                                                roll->player, number);
        Message& message = sees ? seen : hidden;
        if (!message) {
            message = sees ? messageFor(stored.record, stored)
                           : messageFor(table_core::hiddenView(stored.record, *roll), stored);
        }
        for (const auto& held : seat.peers) {
            const auto peer = held.lock();
            if (peer && !holdsAlready(peer.get(), stored.record.seq)) peer->send(message);
        }
    }
}

// Keeps a client that came from a server further ahead from getting records twice. If it joined
// holding 120 while this room was at 115, records 116 to 120 are skipped for it, and 121 is sent
// and drops the entry. This counts on records being sent in the order of their seqs.
bool Room::holdsAlready(const Peer* peer, std::int64_t seq) {
    if (m_heldAhead.empty()) return false;
    const auto held = m_heldAhead.find(peer);
    if (held == m_heldAhead.end()) return false;
    if (seq <= held->second) return true;
    // Past what it held: everything from here on is new to it.
    m_heldAhead.erase(held);
    return false;
}

// Queues a change and hands the room in unless it is handed in already. In that case the change
// waits for gather or, if the group is already built, for the next round that settle starts.
void Room::submit(Change change) {
    m_waiting.push_back(std::move(change));
    if (!m_handedIn) handIn();
}

// The callbacks hold the room by shared pointer, so it lives until its group is settled, and
// changes may capture a plain this. The caller holds m_mutex, which gather and settle take for
// themselves.
void Room::handIn() {
    m_handedIn = true;
    m_services.committer.submit(
        {[self = shared_from_this()] { return self->gather(); },
         [self = shared_from_this()](CommitOutcome outcome) { self->settle(outcome); }});
}

// Adds seats this server has not seen and fills in a missing name. A name already set is kept. A
// removal of a known seat is not copied either: it comes with its RemoveRecord through dropSeat,
// which also tells the connections.
void Room::takeSeats(const std::vector<StoredPlayer>& players) {
    for (const StoredPlayer& player : players) {
        Seat& seat = seatOf(player);
        if (seat.stored.name.empty() && !player.name.empty()) {
            seat.stored.name = player.name;
            seat.nameKey = table_core::nameKey(player.name);
        }
    }
}

// Marks the seat removed, closes its connections and tells the others. The snapshot comes first so
// that the loss shows as a change, and the farewell goes out before the list is cleared. The seat
// itself stays in the map, so its token is still recognised as that of a removed player.
void Room::dropSeat(std::int64_t player) {
    const auto found = m_seats.find(player);
    if (found == m_seats.end()) return;
    const auto before = whoIsConnected();
    Seat& seat = found->second;
    const bool wasHere = connectedHere(seat);
    seat.stored.removed = true;
    const Message farewell =
        errorReply(errors::kRemoved, "The game master removed you from this room.");
    for (const auto& held : seat.peers) {
        if (const auto removed = held.lock()) removed->closeWith(farewell);
    }
    seat.peers.clear();
    tellPresenceChanges(before, wasHere);
}

// Reads what the store holds beyond this room's state and takes it over, returning the records it
// added. Everything is read before anything in the room is changed, so a failed read, a gap or a
// store that is behind gives nullopt and leaves the room as it was.
std::optional<std::vector<StoredRecord>> Room::followStore() {
    std::optional<LoadedRoom> loaded;
    std::vector<StoredRecord> taken;
    try {
        loaded = m_services.store.loadRoom(m_state.code);
        // A room the store holds less of than this server has sent was
        // restored from an older copy: its seqs are not given out again.
        if (!loaded || loaded->state.lastSeq < m_state.lastSeq) return std::nullopt;
        // Read after the room's state, so every record up to its seq is in.
        std::int64_t after = m_state.lastSeq;
        // Records have to follow one another without a gap and stop at the loaded state's seq.
        // From 10 to a loaded 13 that means 11, 12 and 13. If the page also holds a 14, committed
        // between the two reads, it is left for a later follow, and the half-used page ends the
        // loop.
        while (after < loaded->state.lastSeq) {
            const auto page = m_services.store.records(m_state.code, after, kMaxLogPage);
            for (const StoredRecord& stored : page) {
                if (stored.record.seq != after + 1 || stored.record.seq > loaded->state.lastSeq) {
                    break;
                }
                taken.push_back(stored);
                after = stored.record.seq;
            }
            if (page.empty() || after != page.back().record.seq) break;
        }
        if (after != loaded->state.lastSeq) return std::nullopt;
    } catch (const StoreError&) {
        return std::nullopt;
    }
    takeSeats(loaded->players);
    // A lock only ever goes on. If either side has it the room stays locked although the state is
    // replaced, and the seats are told only if it is news to this server.
    const bool lockedNow = loaded->state.locked && !m_state.locked;
    const bool locked = m_state.locked || loaded->state.locked;
    m_state = loaded->state;
    m_state.locked = locked;
    std::map<std::int64_t, OpenAsk> asks;
    for (const table_core::Record& record : loaded->openAsks) {
        const auto& ask = std::get<table_core::AskRecord>(record.body);
        const auto held = m_asks.find(record.seq);
        // An ask that a roll of this server is just answering keeps that mark, or a second roll
        // could be accepted for it. Asks the store no longer lists as open drop out with the swap.
        asks[record.seq] = {ask.player, ask.dicePool,
                            held != m_asks.end() && held->second.answering};
    }
    m_asks.swap(asks);
    for (const StoredRecord& stored : taken) {
        if (const auto* roll = std::get_if<table_core::RollRecord>(&stored.record.body)) {
            std::pair key{roll->player, roll->request.nonce};
            // The same player and nonce is being rolled here while its record has already come
            // from the store. The mark makes finishRoll's build give no entry, so the request does
            // not end up in the log twice.
            if (m_rolling.contains(key)) m_madeElsewhere.insert(std::move(key));
        }
        sendRecord(stored);
        // Done after sendRecord, so the removed player still gets the record of the removal before
        // the connection is closed.
        if (const auto* removal = std::get_if<table_core::RemoveRecord>(&stored.record.body)) {
            dropSeat(removal->player);
        }
    }
    if (lockedNow) sendToAll(share({{"type", "locked"}}));
    // Cleared only once the store has been taken in. After a failure the flags stay as they are,
    // and gather tries again.
    m_mayBeBehind = false;
    m_followWanted = false;
    return taken;
}

// Asks the store for the last seq first and loads the room only if that is higher. With a group
// handed in nothing is read, since that group may already be built on the present state.
void Room::followIfBehind() {
    if (!m_services.store.shared() || m_handedIn) return;
    try {
        const auto seqs = m_services.store.lastSeqs({m_state.code});
        if (!seqs.empty() && seqs.front().second > m_state.lastSeq) followStore();
    } catch (const StoreError&) {
        // Served from what this server holds; the next follow catches up.
    }
}

// Called with a seq, it does nothing if the room is already that far; without one it reads the
// store in any case. While a group is handed in the wish is only noted, and gather or settle
// carries it out.
void Room::follow(std::optional<std::int64_t> seq) {
    const std::lock_guard lock(m_mutex);
    if (seq && *seq <= m_state.lastSeq) return;
    // A group at the store would find the room moved on: it follows first.
    if (m_handedIn) {
        m_followWanted = true;
        return;
    }
    followStore();
}

// Builds the group for the committer. The waiting changes are applied in order to m_inGroup.after,
// a copy, while m_state stays as it was until settle, so joins and checks in the meantime see only
// what is settled.
std::optional<RoomChange> Room::gather() {
    const std::lock_guard lock(m_mutex);
    if (m_mayBeBehind || m_followWanted) followStore();
    // settle leaves m_committing empty, so the swap also empties m_waiting for changes that come
    // while the group is at the store.
    m_committing.swap(m_waiting);
    m_inGroup = {m_state, {}, {}};
    m_recordsOf.clear();
    const std::int64_t now = m_services.clock.now();
    for (Change& change : m_committing) {
        // Each change sees the ones before it in the group, stored or not: a roll queued behind a
        // close finds the room closed and gives no entries. The builder may also change the state
        // itself, as endEpoch does with the epoch and seed.
        std::vector<Entry> entries = change.build(m_inGroup.after);
        for (Entry& entry : entries) {
            m_inGroup.records.push_back(stamp(m_inGroup.after, std::move(entry.body), now));
            if (entry.luck) {
                m_inGroup.records.back().luck = entry.luck->luck;
                m_inGroup.records.back().luckVariance = entry.luck->variance;
            }
        }
        // How many records belong to this change, so that settle can share them out again. The
        // entries' bodies have been moved from, but the vector still has its length.
        m_recordsOf.push_back(entries.size());
    }
    // Has to come after the loop, because it is remove's builders that fill m_removing.
    m_inGroup.removedPlayers.assign(m_removing.begin(), m_removing.end());
    return m_inGroup;
}

// Finishes the group gather built. If the store did not confirm it, the room is first read back to
// learn what is really there. Then the group counts as committed, is built again on newer records,
// or fails, and in the end each change hears its outcome once.
void Room::settle(CommitOutcome outcome) {
    const std::lock_guard lock(m_mutex);
    bool committed = outcome == CommitOutcome::Committed;
    bool sentAlready = false;  // the group's records came back from the store
    bool buildAgain = false;   // on what another server committed
    if (!committed && !m_inGroup.records.empty()) {
        // The store may hold this very group (the commit's answer was lost
        // on its way) or another server's records where it would have
        // gone: what it holds is taken in either way, and tells which.
        const auto taken = followStore();
        if (taken) {
            const StoredRecord& last = m_inGroup.records.back();
            // Each chain value depends on those before it, so the same value at the last seq means
            // the whole group is in the store. Another server's record at that seq would have a
            // different one.
            sentAlready = std::any_of(taken->begin(), taken->end(), [&](const StoredRecord& kept) {
                return kept.record.seq == last.record.seq && kept.chain == last.chain;
            });
            committed = sentAlready;
            // The count goes up only for a stale group that is not in the store, because the other
            // conditions are tested first. After kMaxStaleRounds rounds in a row the changes fail
            // and are not tried again.
            buildAgain =
                !committed && outcome == CommitOutcome::Stale && ++m_staleRounds <= kMaxStaleRounds;
        } else {
            // The store could not be taken in, so it is not known whether the group is there.
            // gather reads it again before building anything more.
            m_mayBeBehind = true;
        }
    }
    if (committed) m_staleRounds = 0;
    if (committed && !sentAlready && !m_inGroup.records.empty()) {
        // The lock is not a record's: one taken while the group was at the
        // disk stays.
        const bool locked = m_state.locked;
        m_state = m_inGroup.after;
        m_state.locked = locked;
    }
    if (buildAgain) {
        // The same changes, in their order and before any that came since,
        // built again on the room as the store holds it.
        std::vector<Change> again;
        // A change that gave no records has already answered its player while it was built, if
        // there was anything to say. It is settled now, because building it again could send the
        // same error twice.
        for (std::size_t i = 0; i < m_committing.size(); ++i) {
            if (m_recordsOf[i] == 0) {
                if (m_committing[i].settle) m_committing[i].settle(Outcome::Refused, 0);
            } else {
                again.push_back(std::move(m_committing[i]));
            }
        }
        std::move(m_waiting.begin(), m_waiting.end(), std::back_inserter(again));
        m_waiting = std::move(again);
        m_committing.clear();
        m_inGroup = {};
        // The removals are built afresh. Left in here, they would make remove's builder take its
        // own first attempt for an earlier removal and refuse.
        m_removing.clear();
        // m_handedIn is still true from the round before, so submit would only queue. The next
        // round has to be started directly.
        handIn();
        return;
    }
    // Walks the changes and their records side by side. With counts 1, 0 and 2 and a first seq of
    // 8, the first change gets record 8, the second gets none and seq 0, and the third gets 9 and
    // 10 and is told 9.
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_committing.size(); ++i) {
        const std::size_t count = m_recordsOf[i];
        const std::int64_t seq = count == 0 ? 0 : m_inGroup.records[next].record.seq;
        // A change's records go out before its settle function runs, so a removed player receives
        // the record before dropSeat closes the connection. If they came back from the store,
        // followStore has sent them already.
        if (committed && !sentAlready) {
            for (std::size_t r = next; r < next + count; ++r) sendRecord(m_inGroup.records[r]);
        }
        next += count;
        const Outcome settled = count == 0  ? Outcome::Refused
                                : committed ? Outcome::Committed
                                            : Outcome::Failed;
        // Runs with m_mutex held, so a settle function must not lock the room again.
        if (m_committing[i].settle) m_committing[i].settle(settled, seq);
    }
    // The other servers are told even if the records came back through followStore: the group was
    // still this server's, though its answer was lost.
    if (committed && !m_inGroup.records.empty() && m_services.news) {
        m_services.news->committed(m_state.code, m_inGroup.after.lastSeq);
    }
    m_committing.clear();
    m_inGroup = {};
    m_removing.clear();
    m_handedIn = false;
    // With changes waiting, the next gather does any follow that was asked for; otherwise it is
    // done here.
    if (!m_waiting.empty()) {
        handIn();
    } else if (m_followWanted) {
        followStore();
    }
}

// Speaks to the seat and not to the connection that asked, which may have gone while a roll was
// being worked out. The player's other connections hear it as well.
void Room::tellSeat(std::int64_t player, const Message& message) {
    const auto seat = m_seats.find(player);
    if (seat == m_seats.end()) return;
    for (const auto& held : seat->second.peers) {
        if (const auto peer = held.lock()) peer->send(message);
    }
}

void Room::handle(std::int64_t player, const std::shared_ptr<Peer>& peer,
                  const table_core::ClientMessage& message) {
    // Returns true when the player was refused and has been told so, which is why the callers go
    // on only on false.
    const auto gameMasterOnly = [&]() {
        if (player == table_core::kGameMaster) return false;
        peer->send(errorReply(errors::kGameMasterOnly, "Only the game master can do that."));
        return true;
    };
    std::visit(
        table_core::Overloaded{
            [&](const table_core::JoinMessage&) {
                peer->send(errorReply(errors::kAlreadyJoined,
                                      "This connection has joined the room already."));
            },
            [&](const table_core::RollMessage& roll) { this->roll(player, peer, roll.request); },
            [&](const table_core::AskMessage& ask) {
                if (!gameMasterOnly()) this->ask(peer, ask);
            },
            [&](const table_core::RevealMessage&) {
                if (gameMasterOnly()) return;
                // endEpoch does not lock, because maintain calls it with the lock already held.
                // The other handlers called here take it for themselves.
                const std::lock_guard lock(m_mutex);
                endEpoch(false, peer);
            },
            [&](const table_core::RemoveMessage& remove) {
                if (!gameMasterOnly()) this->remove(peer, remove.player);
            },
            [&](const table_core::LockMessage&) {
                if (!gameMasterOnly()) lock(peer);
            },
            [&](const table_core::CloseMessage&) {
                if (gameMasterOnly()) return;
                const std::lock_guard lock(m_mutex);
                endEpoch(true, peer);
            },
            [&](const table_core::PingMessage&) {
                peer->send(share({{"type", "pong"}}));
            },
        },
        message);
}

// Checks a request and hands the dice to a worker; the record itself is made later, in finishRoll.
// The order matters: a repeated request is caught before it can be charged to the player's
// allowance or fail because its ask has been answered.
void Room::roll(std::int64_t player, const std::shared_ptr<Peer>& peer,
                const table_core::RollRequest& request) {
    const std::lock_guard lock(m_mutex);
    if (m_state.closed) {
        peer->send(errorReply(errors::kClosed, "This room is closed."));
        return;
    }
    // The same request again, while it is being rolled: its record reaches
    // every connection of the seat.
    if (m_rolling.contains({player, request.nonce})) return;
    try {
        // The nonce names the request, so one sent again after its roll was stored gets the stored
        // record, on this connection alone, and no new dice.
        if (const auto made = m_services.store.findRoll(m_state.code, player, request.nonce)) {
            sendView(peer, player, *made);
            return;
        }
    } catch (const StoreError&) {
        peer->send(errorReply(errors::kStorage, "The table cannot roll just now; try again."));
        return;
    }
    OpenAsk* answered = nullptr;
    if (request.ask) {
        const auto found = m_asks.find(*request.ask);
        // The ask must be open, meant for this player, not being answered by another roll, and for
        // an equal dice pool. It stays in the map until the answer is committed.
        if (found == m_asks.end() || found->second.player != player || found->second.answering ||
            !(found->second.dicePool == request.dicePool)) {
            peer->send(errorReply(errors::kBadAsk,
                                  "That roll does not answer an open ask to you with its pool "
                                  "and visibility."));
            return;
        }
        answered = &found->second;
    }
    // Only rolls are held to the quota. Asks, removals and reveals are not, so a room with a full
    // log can still be closed.
    if (m_state.bytes >= kRoomStorageQuotaBytes) {
        peer->send(errorReply(errors::kQuota, "This room's log is full."));
        return;
    }
    Seat& seat = m_seats.at(player);
    // A roll of 5 dice costs 6. The allowance is charged after the other checks, so a request
    // refused by them costs nothing.
    if (!seat.rolls.take(1.0 + request.dicePool.dice, m_services.clock.now())) {
        peer->send(errorReply(errors::kRateLimited,
                              "Too many dice at once: wait a moment and roll again."));
        return;
    }
    // The epoch and seed are copied because the worker derives the roll without the lock. If the
    // epoch has ended by the time the record is built, finishRoll notices from the copy.
    const bool queued = m_services.workers.submit(
        [self = shared_from_this(), player, request, epoch = m_state.epoch, seed = m_state.seed] {
            self->finishRoll(player, request, epoch, seed);
        });
    if (!queued) {
        peer->send(errorReply(errors::kBusy, "The table is busy: roll again in a moment."));
        return;
    }
    // Marked only once the work is queued, or a refused request would block its nonce for good.
    // The lock is still held, so finishRoll cannot submit the roll before both marks are in place.
    m_rolling.insert({player, request.nonce});
    if (answered != nullptr) answered->answering = true;
}

// Derives the result and its luck before taking the lock, so the room is not held up by the dice.
// The seq and time of 0 only fill out the record that luckOf takes; stamp gives the real ones.
void Room::finishRoll(std::int64_t player, const table_core::RollRequest& request,
                      std::int64_t epoch, const table_core::Seed& seed) {
    table_core::RollRecord roll{
        epoch, player, {}, request, table_core::deriveResult(seed, m_state.code, player, request)};
    std::optional<engine::RollLuck> luck = table_core::luckOf(table_core::Record{0, 0, roll});

    const std::lock_guard lock(m_mutex);
    // Mutable because a change of epoch replaces the roll and its luck. The builder may run again
    // after a stale round, and then compares the epoch it last rolled in with that of the newer
    // state.
    const auto build = [this, player, roll, luck](RoomState& next) mutable -> std::vector<Entry> {
        Seat& seat = m_seats.at(player);
        // m_removing covers a removal earlier in the same group, which does not show on the seat
        // until it is settled.
        if (seat.stored.removed || m_removing.contains(player)) return {};
        // Rolled by another server of the table: its record came here
        // from the store, to every connection of the seat.
        if (m_madeElsewhere.contains({player, roll.request.nonce})) return {};
        if (next.closed) {
            tellSeat(player, errorReply(errors::kClosed, "This room is closed."));
            return {};
        }
        if (next.epoch != roll.epoch) {
            // The seed was revealed while this roll waited: it is rolled in
            // the new epoch, whose seed nobody knows yet.
            roll.epoch = next.epoch;
            roll.result = table_core::deriveResult(next.seed, next.code, player, roll.request);
            luck = table_core::luckOf(table_core::Record{0, 0, roll});
        }
        roll.name = seat.stored.name;
        return {{roll, luck}};
    };
    // Runs whatever the outcome, so the nonce is freed and a failed roll can be sent again. The
    // ask is looked up afresh because followStore may have replaced the map or dropped the ask. It
    // closes if the roll was committed and is otherwise open again.
    const auto settle = [this, player, nonce = request.nonce, ask = request.ask](Outcome outcome,
                                                                                 std::int64_t) {
        m_rolling.erase({player, nonce});
        m_madeElsewhere.erase({player, nonce});
        const auto asked = ask ? m_asks.find(*ask) : m_asks.end();
        if (asked != m_asks.end()) {
            asked->second.answering = false;
            if (outcome == Outcome::Committed) m_asks.erase(asked);
        }
        if (outcome == Outcome::Failed) {
            tellSeat(player,
                     errorReply(errors::kStorage, "The roll could not be kept: send it again."));
        }
    };
    submit({build, settle});
}

void Room::ask(const std::shared_ptr<Peer>& peer, const table_core::AskMessage& message) {
    const std::lock_guard lock(m_mutex);
    const std::int64_t player = message.player;
    const auto noPlayer = [peer] {
        peer->send(errorReply(errors::kNoPlayer, "There is no such player in this room."));
    };
    // Checked now for a quick answer and again in the builder, since the player may be removed
    // while the change waits.
    const auto target = m_seats.find(player);
    if (target == m_seats.end() || player == table_core::kGameMaster ||
        target->second.stored.removed) {
        noPlayer();
        return;
    }
    const auto build = [this, peer, player, pool = message.dicePool,
                        noPlayer](RoomState& next) -> std::vector<Entry> {
        if (next.closed) {
            peer->send(errorReply(errors::kClosed, "This room is closed."));
            return {};
        }
        if (m_seats.at(player).stored.removed || m_removing.contains(player)) {
            noPlayer();
            return {};
        }
        return {{table_core::AskRecord{player, pool}}};
    };
    const auto settle = [this, peer, player, pool = message.dicePool](Outcome outcome,
                                                                      std::int64_t seq) {
        // Open only once its record is stored, under that record's seq, which is the number a roll
        // names in request.ask to answer it.
        if (outcome == Outcome::Committed) m_asks[seq] = {player, pool, false};
        if (outcome == Outcome::Failed) {
            peer->send(errorReply(errors::kStorage, "The ask could not be kept; try again."));
        }
    };
    submit({build, settle});
}

void Room::remove(const std::shared_ptr<Peer>& peer, std::int64_t player) {
    const std::lock_guard lock(m_mutex);
    const auto noPlayer = [peer] {
        peer->send(errorReply(errors::kNoPlayer, "There is no such player in this room."));
    };
    const auto target = m_seats.find(player);
    if (target == m_seats.end() || player == table_core::kGameMaster ||
        target->second.stored.removed) {
        noPlayer();
        return;
    }
    const auto build = [this, player, noPlayer](RoomState&) -> std::vector<Entry> {
        if (m_seats.at(player).stored.removed || m_removing.contains(player)) {
            noPlayer();
            return {};
        }
        // Changes later in this group see the player as going: their rolls and asks to them give
        // no entries, and a second removal is refused. settle empties the set.
        m_removing.insert(player);
        return {{table_core::RemoveRecord{player}}};
    };
    const auto settle = [this, peer, player](Outcome outcome, std::int64_t) {
        if (outcome == Outcome::Failed) {
            peer->send(errorReply(errors::kStorage, "The player could not be removed; try again."));
        }
        // The seat is dropped only after the removal is stored. If storing fails, the player stays
        // and keeps the connection.
        if (outcome == Outcome::Committed) dropSeat(player);
    };
    submit({build, settle});
}

// A lock is not a record, so it goes straight to the store without a Change. It can therefore land
// while a group is out, which is why settle and followStore carry the flag over when they replace
// the state.
void Room::lock(const std::shared_ptr<Peer>& peer) {
    const std::lock_guard lock(m_mutex);
    if (m_state.locked) return;
    try {
        m_services.store.lockRoom(m_state.code);
    } catch (const StoreError&) {
        peer->send(errorReply(errors::kStorage, "The room could not be locked; try again."));
        return;
    }
    m_state.locked = true;
    sendToAll(share({{"type", "locked"}}));
    if (m_services.news) m_services.news->seatsChanged(m_state.code);
}

// Reveals the current seed and then either closes the room or opens the next epoch, as one change,
// so both records are stored together. The caller holds m_mutex. peer is null when maintain asks,
// and then nobody is sent an error.
void Room::endEpoch(bool close, const std::shared_ptr<Peer>& peer,
                    std::function<void(Outcome)> settle) {
    const auto build = [this, close, peer](RoomState& next) -> std::vector<Entry> {
        if (next.closed) {
            if (peer) peer->send(errorReply(errors::kClosed, "This room is closed."));
            return {};
        }
        // Taken before the state moves on, or the new seed would be the one given away. Ending
        // epoch 3 gives a reveal of epoch 3 with its seed, then an EpochRecord for 4 with only the
        // commitment to the new one.
        std::vector<Entry> entries{{table_core::RevealRecord{next.epoch, next.seed}}};
        if (close) {
            // Set on the group's state, so changes behind this one in the same group already find
            // the room closed.
            next.closed = true;
            entries.push_back({table_core::CloseRecord{}});
        } else {
            next.epoch += 1;
            next.seed = m_services.seeds.newSeed();
            next.epochStarted = m_services.clock.now();
            entries.push_back(
                {table_core::EpochRecord{next.epoch, table_core::commitmentOf(next.seed)}});
        }
        return entries;
    };
    submit({build, [close, peer, settle = std::move(settle)](Outcome outcome, std::int64_t) {
                if (outcome == Outcome::Failed && peer) {
                    peer->send(errorReply(errors::kStorage,
                                          close ? "The room could not be closed; try again."
                                                : "The seed could not be revealed; try again."));
                }
                // Called for each outcome, a refusal included; maintain waits on it for an idle
                // room and would otherwise wait for good.
                if (settle) settle(outcome);
            }});
}

// Gives the log as the token's owner may see it, or nothing for a token that is unknown or whose
// player was removed. The lock covers only the search for the seat, so reading the store does not
// hold up the room. A StoreError from that read goes on to the caller.
std::optional<Json> Room::logFor(const std::string& token, std::int64_t from, std::int64_t limit) {
    std::int64_t viewer = table_core::kNoPlayer;
    {
        const std::lock_guard lock(m_mutex);
        const table_core::Digest hash = tokenHash(token);
        const auto find = [&] {
            for (const auto& [number, seat] : m_seats) {
                if (seat.stored.tokenHash == hash && !seat.stored.removed) viewer = number;
            }
        };
        find();
        // A seat taken through another server of the table.
        if (viewer == table_core::kNoPlayer && m_services.store.shared() && followStore()) find();
    }
    if (viewer == table_core::kNoPlayer) return std::nullopt;
    Json records = Json::array();
    // from is the first seq wanted, while the store is asked for what comes after a seq: 50
    // becomes 49, and 1, 0 or a negative number becomes 0, the start of the log.
    for (const StoredRecord& stored :
         m_services.store.records(m_state.code, std::max<std::int64_t>(from, 1) - 1, limit)) {
        records.push_back(
            table_core::toJson(recordMessage(table_core::viewFor(stored.record, viewer), stored)));
    }
    return Json{{"room", m_state.code}, {"records", records}};
}

// Presence is not announced, as nobody is left to hear it. It takes no lock; maintain holds it
// around the call.
void Room::closeAll(const Message& lastMessage) {
    for (auto& [number, seat] : m_seats) {
        for (const auto& held : seat.peers) {
            if (const auto peer = held.lock()) peer->closeWith(lastMessage);
        }
        seat.peers.clear();
    }
}

// Closes a room idle since before idleBefore, or starts a new epoch if the present one began
// before epochBefore. True means the room was idle, is closed and has let its connections go. For
// an idle room the call blocks until the committer has settled the close, so it must not run on
// the thread that does the settling.
bool Room::maintain(std::int64_t epochBefore, std::int64_t idleBefore) {
    // Shared because the callback is kept in a std::function, which has to be copyable, and
    // because it may run after this method has returned, as it does for a mere change of epoch.
    const auto closing = std::make_shared<std::promise<bool>>();
    std::future<bool> closed = closing->get_future();
    {
        const std::lock_guard lock(m_mutex);
        const bool idle = m_state.lastActivity < idleBefore;
        if (!m_state.closed && (idle || m_state.epochStarted < epochBefore)) {
            endEpoch(idle, nullptr, [closing](Outcome outcome) {
                // A refusal counts as success: endEpoch's builder refuses only when the room is
                // closed already.
                closing->set_value(outcome != Outcome::Failed);
            });
        } else {
            // Nothing was submitted that would fill the promise, and an idle room that is already
            // closed still waits on it below.
            closing->set_value(true);
        }
        if (!idle) return false;
    }
    // An idle room's close is waited for (without the lock, which the
    // committer takes); an old epoch's reveal is not.
    if (!closed.get()) return false;
    const std::lock_guard lock(m_mutex);
    closeAll(errorReply(errors::kClosed, "This room has closed after a long quiet."));
    return true;
}

// Takes another server's word for which players it has, good until the given time. The list
// replaces that server's earlier one, and an empty list drops the server.
void Room::heardHere(const std::string& server, const std::vector<std::int64_t>& players,
                     std::int64_t until) {
    const std::lock_guard lock(m_mutex);
    // A seat taken through that server that this one has not seen.
    const bool unknown = std::any_of(players.begin(), players.end(), [this](std::int64_t player) {
        return !m_seats.contains(player);
    });
    if (unknown && !m_handedIn) followStore();
    // Taken after the follow, which may itself announce people leaving, so those are not announced
    // twice. The others are not told in turn, since nobody connected or left here.
    const auto before = whoIsConnected();
    if (players.empty()) {
        m_elsewhere.erase(server);
    } else {
        m_elsewhere[server] = {{players.begin(), players.end()}, until};
    }
    tellPresenceChanges(before, false);
}

// An entry lasts through its until time: with until 1000 it is kept at 1000 and dropped at 1001.
// Its players are announced as having left unless they are connected here or through another
// server.
void Room::forgetPresence(std::int64_t now) {
    const std::lock_guard lock(m_mutex);
    const auto before = whoIsConnected();
    // A server that stopped saying who it has went away with them.
    std::erase_if(m_elsewhere, [now](const auto& there) { return there.second.until < now; });
    tellPresenceChanges(before, false);
}

// For callers without the lock; code that already holds it uses localPlayers.
std::vector<std::int64_t> Room::playersHere() {
    const std::lock_guard lock(m_mutex);
    return localPlayers();
}

std::vector<std::int64_t> Room::localPlayers() const {
    std::vector<std::int64_t> players;
    for (const auto& [number, seat] : m_seats) {
        if (!seat.stored.removed && connectedHere(seat)) players.push_back(number);
    }
    return players;
}

// True only if no player is connected here, the last local change is older than the given time,
// and no change is queued or with the committer.
bool Room::quietSince(std::int64_t before) {
    const std::lock_guard lock(m_mutex);
    return localPlayers().empty() && m_lastHere < before && !m_handedIn && m_waiting.empty();
}

// The seq of the settled state; records of a group still at the store are not counted.
std::int64_t Room::lastSeq() {
    const std::lock_guard lock(m_mutex);
    return m_state.lastSeq;
}

}  // namespace table
