#include "table/room_relay.h"

#include <algorithm>

#include "table/limits.h"

namespace table {

namespace {

using table_core::Json;

// How long a room's lookup waits for its channel to be heard; past it the
// room is read anyway, and heard from the bus's next reconnection (the
// poll covers it meanwhile).
constexpr std::chrono::seconds kListenWait{2};
// Messages on the bus are a few dozen bytes; anything far larger is not
// one of ours.
constexpr std::size_t kMaxBusMessage = 4096;

std::int64_t milliseconds(std::chrono::seconds duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}  // namespace

RoomRelay::RoomRelay(Store& store, Bus* bus, Clock& clock, std::string server, EventLog& log)
    : m_store(store), m_bus(bus), m_clock(clock), m_server(std::move(server)), m_log(log) {}

RoomRelay::~RoomRelay() { stop(); }

void RoomRelay::start(RoomRegistry& rooms) {
    m_rooms = &rooms;
    if (m_bus) {
        m_bus->start(
            {[this](const std::string& code, const std::string& text) { heard(code, text); },
             [this] {
                 {
                     const std::lock_guard lock(m_mutex);
                     m_followAll = true;
                 }
                 m_wake.notify_one();
             }});
    }
    m_thread = std::thread([this] { run(); });
}

void RoomRelay::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
    if (m_bus) m_bus->stop();
}

bool RoomRelay::busReachable() const { return m_bus != nullptr && m_bus->connected(); }

void RoomRelay::publish(const std::string& code, const char* member, table_core::Json value) {
    if (!m_bus) return;
    m_bus->publish(code, Json{{"from", m_server}, {member, std::move(value)}}.dump());
}

void RoomRelay::listen(const std::string& code) {
    if (!m_bus) return;
    // A bus that is away is not waited for: the room is heard once it
    // comes back, and polled until then.
    const bool reachable = m_bus->connected();
    if (m_bus->subscribe(code, reachable ? std::chrono::milliseconds(kListenWait)
                                         : std::chrono::milliseconds(0))) {
        publish(code, "hello", true);
    }
}

void RoomRelay::committed(const std::string& code, std::int64_t seq) { publish(code, "seq", seq); }

void RoomRelay::seatsChanged(const std::string& code) { publish(code, "seats", true); }

void RoomRelay::here(const std::string& code, const std::vector<std::int64_t>& players) {
    publish(code, "here", players);
}

void RoomRelay::heard(const std::string& code, const std::string& text) {
    if (text.size() > kMaxBusMessage) return;
    const auto parsed = table_core::parseJson(text);
    if (!parsed.ok() || !parsed.value->is_object()) return;
    const Json& message = *parsed.value;
    const auto from = message.find("from");
    if (from == message.end() || !from->is_string() || *from == m_server) return;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto seq = message.find("seq"); seq != message.end()) {
            if (!seq->is_number_integer()) return;
            const std::int64_t number = seq->get<std::int64_t>();
            // The highest seq heard, unless the room is wanted whole.
            const auto wanted = m_toFollow.find(code);
            if (wanted == m_toFollow.end()) {
                m_toFollow.emplace(code, number);
            } else if (wanted->second) {
                wanted->second = std::max(*wanted->second, number);
            }
        } else if (message.contains("seats")) {
            m_toFollow[code] = std::nullopt;
        } else if (const auto players = message.find("here"); players != message.end()) {
            if (!players->is_array() || players->size() > kMaxPeoplePerRoom) return;
            std::vector<std::int64_t> numbers;
            for (const Json& player : *players) {
                if (!player.is_number_integer()) return;
                numbers.push_back(player.get<std::int64_t>());
            }
            m_heardHere.push_back({code, from->get<std::string>(), std::move(numbers)});
        } else if (message.contains("hello")) {
            m_hellos.push_back(code);
        } else {
            return;
        }
    }
    m_wake.notify_one();
}

void RoomRelay::poll() {
    std::vector<std::string> codes;
    std::map<std::string, std::int64_t> held;
    for (const auto& room : m_rooms->all()) {
        if (room->playersHere().empty()) continue;
        codes.push_back(room->code());
        held[room->code()] = room->lastSeq();
    }
    if (codes.empty()) return;
    try {
        for (const auto& [code, seq] : m_store.lastSeqs(codes)) {
            if (seq > held[code]) {
                if (const auto room = m_rooms->held(code)) room->follow(seq);
            }
        }
    } catch (const StoreError&) {
        // The store is away too: the rooms' own commits say so to their
        // people, and the next poll tries again.
    }
}

void RoomRelay::refreshPresence() {
    const std::int64_t now = m_clock.now();
    for (const auto& room : m_rooms->all()) {
        const std::vector<std::int64_t> players = room->playersHere();
        if (!players.empty()) here(room->code(), players);
        room->forgetPresence(now);
    }
    // The rooms nobody has played through this server for a while are
    // heard no longer.
    for (const std::string& code : m_rooms->forgetQuiet(
             now -
             std::chrono::duration_cast<std::chrono::milliseconds>(kQuietRoomLifetime).count())) {
        if (m_bus) m_bus->unsubscribe(code);
    }
}

void RoomRelay::run() {
    using Steady = std::chrono::steady_clock;
    const bool shared = m_store.shared();
    auto nextPoll = Steady::now();
    auto nextPresence = Steady::now() + kPresenceInterval;
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        const auto ready = [this] {
            return m_stopping || m_followAll || !m_toFollow.empty() || !m_heardHere.empty() ||
                   !m_hellos.empty();
        };
        // A shared store wakes the relay every poll interval, so that a bus
        // that went away is found out and the polling starts.
        if (m_bus || shared) {
            auto wakeAt = m_bus ? nextPresence : nextPoll;
            if (shared) wakeAt = std::min(wakeAt, nextPoll);
            m_wake.wait_until(lock, wakeAt, ready);
        } else {
            m_wake.wait(lock, ready);
        }
        if (m_stopping) break;
        auto toFollow = std::exchange(m_toFollow, {});
        auto heardHere = std::exchange(m_heardHere, {});
        auto hellos = std::exchange(m_hellos, {});
        const bool followAll = std::exchange(m_followAll, false);
        lock.unlock();

        const std::int64_t until = m_clock.now() + milliseconds(kPresenceLifetime);
        for (const HeardHere& heard : heardHere) {
            if (const auto room = m_rooms->held(heard.code)) {
                room->heardHere(heard.server, heard.players, until);
            }
        }
        if (followAll) {
            // Whatever was said while the bus was away is lost, both ways:
            // every room held follows the store, says again how far it has
            // committed (another server that kept hearing the bus would
            // not know) and who is here, and asks who is there.
            m_log.event("the bus is back: following every room held");
            for (const auto& room : m_rooms->all()) {
                room->follow();
                committed(room->code(), room->lastSeq());
                const std::vector<std::int64_t> players = room->playersHere();
                publish(room->code(), "hello", true);
                if (!players.empty()) here(room->code(), players);
            }
        }
        for (const auto& [code, seq] : toFollow) {
            if (const auto room = m_rooms->held(code)) room->follow(seq);
        }
        for (const std::string& code : hellos) {
            if (const auto room = m_rooms->held(code)) {
                const std::vector<std::int64_t> players = room->playersHere();
                if (!players.empty()) here(code, players);
            }
        }
        if (shared && Steady::now() >= nextPoll) {
            if (!busReachable()) poll();
            nextPoll = Steady::now() + kStorePollInterval;
        }
        if (m_bus && Steady::now() >= nextPresence) {
            refreshPresence();
            nextPresence = Steady::now() + kPresenceInterval;
        }
        lock.lock();
    }
}

}  // namespace table
