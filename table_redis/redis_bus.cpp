#include "table_redis/redis_bus.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "table_redis/redis_link.h"
#include "table_redis/replies.h"

namespace table_redis {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kChannelPrefix = "korvessan-table:room:";
// PUBLISHes written and not yet answered: past this they wait in the
// queue (and the queue's bound drops the rest), so that a Redis that
// stops reading cannot make the output buffer grow without end.
constexpr std::size_t kMaxPublishesInFlight = 1024;
// Channels in one SUBSCRIBE when every room is subscribed again.
constexpr std::size_t kChannelsPerSubscribe = 256;
// Of a reply's text shown in the log.
constexpr std::size_t kMaxShownReply = 200;

// What a connection asked while logging in, in order.
enum class Asked { auth, select, ping };

}  // namespace

std::string channelOf(const std::string& room) {
    return std::string(kChannelPrefix) + room;
}

struct RedisBus::State {
    explicit State(RedisAddress parsed) : address(std::move(parsed)), where(address.where()) {
        wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (wake < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    }
    ~State() { ::close(wake); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    const RedisAddress address;
    const std::string where;

    // --- Shared with the callers' threads, under `mutex`.
    struct Op {
        bool subscribe = false;
        std::string room;
        std::uint64_t ticket = 0;
    };
    mutable std::mutex mutex;
    // A subscription stands, an op is done, or the bus stops.
    std::condition_variable changed;
    std::deque<Op> ops;
    std::deque<std::pair<std::string, std::string>> publishes;
    std::uint64_t lastTicket = 0;
    std::uint64_t doneTicket = 0;
    // The rooms whose subscriptions Redis has confirmed.
    std::set<std::string> standing;
    bool running = false;
    bool stopping = false;
    // Counts the stops, so that a subscribe() waiting sees one even when
    // the bus is started again before it wakes.
    std::uint64_t stops = 0;
    // A subscribe() gave up waiting: `reconnected` is due once its
    // subscription stands, since the caller counts on hearing it then.
    bool refused = false;
    std::string problem;
    std::thread thread;
    std::thread::id threadId;
    std::atomic<bool> isConnected{false};
    std::atomic<bool> opsWaiting{false};
    std::atomic<bool> wakePending{false};
    int wake = -1;

    // --- The bus's thread's own.
    enum class Phase { away, connecting, resubscribing, up };
    struct Room {
        bool wanted = false;
        // SUBSCRIBEs and UNSUBSCRIBEs sent and not yet confirmed.
        int inFlight = 0;
    };
    Handlers handlers;
    Link subscriber;
    Link publisher;
    std::deque<Asked> subscriberAsked;
    std::deque<Asked> publisherAsked;
    bool subscriberReady = false;
    bool publisherReady = false;
    Phase phase = Phase::away;
    Clock::time_point retryAt;
    Clock::time_point attemptDeadline;
    std::map<std::string, Room, std::less<>> rooms;
    // Rooms wanted whose subscription is not confirmed yet.
    std::size_t unconfirmed = 0;
    std::size_t publishesInFlight = 0;
    // The bus stood and was lost: `reconnected` is due when it stands again.
    bool wasUp = false;
    // Set while replies are read: the attempt is to be given up.
    std::string failure;

    void wakeUp() {
        if (wakePending.exchange(true)) return;
        const std::uint64_t one = 1;
        // A full counter still wakes the loop: nothing to do on failure.
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }

    void run();
    void beginAttempt(Clock::time_point now);
    void giveUp(std::string why);
    void takeOps();
    void subscribeRoom(const std::string& room);
    void unsubscribeRoom(const std::string& room);
    void sendPublishes();
    void handleLink(Link& link, short revents, bool isSubscriber);
    bool onReply(const redisReply& reply, bool isSubscriber);
    bool onLoginReply(const redisReply& reply, std::deque<Asked>& asked, bool& ready);
    void onPush(const redisReply& reply);
    void beginResubscribing();
    void confirmOrAnnounce();
    void setRoom(Room& room, bool wanted, int inFlight);
    std::string shown(std::string_view text) const;
};

// --- The bus's thread.

void RedisBus::State::run() {
    // hiredis writes with write(2): a connection Redis has closed would
    // raise SIGPIPE, whose default ends the process. Blocked on this
    // thread alone, the write fails with EPIPE instead.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    phase = Phase::away;
    retryAt = Clock::now();
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) break;
        }
        const Clock::time_point now = Clock::now();
        if (phase == Phase::away && now >= retryAt) {
            beginAttempt(now);
        } else if ((phase == Phase::connecting || phase == Phase::resubscribing) &&
                   now >= attemptDeadline) {
            giveUp(where + " did not answer within " +
                   std::to_string(kAttemptTimeout.count()) + " seconds");
        }
        takeOps();
        sendPublishes();

        int timeout = -1;
        if (phase != Phase::up) {
            const Clock::time_point until = phase == Phase::away ? retryAt : attemptDeadline;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            // Rounded up, so that the loop does not spin through the last
            // millisecond.
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count() + 1));
        }
        pollfd fds[3] = {{wake, POLLIN, 0},
                         {subscriber.fd(), subscriber.events(), 0},
                         {publisher.fd(), publisher.events(), 0}};
        const int subscriberFd = fds[1].fd;
        const int publisherFd = fds[2].fd;
        if (::poll(fds, 3, timeout) < 0) continue;  // EINTR
        if (fds[0].revents != 0) {
            // Drained first, then open to wake-ups again: a wake-up written
            // between the two would otherwise be drained while the flag
            // still said one was pending, and every wake-up after it skipped.
            // What was queued before the flag clears is taken just below.
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
            wakePending.store(false);
        }
        // What callers asked before these replies came is done first: an
        // unsubscribe() that returned is not to see its room's message.
        takeOps();
        if (fds[1].revents != 0 && subscriber.fd() == subscriberFd) {
            handleLink(subscriber, fds[1].revents, true);
        }
        if (fds[2].revents != 0 && publisher.fd() == publisherFd && publisherFd >= 0) {
            handleLink(publisher, fds[2].revents, false);
        }
    }
    subscriber.close();
    publisher.close();
    rooms.clear();
    unconfirmed = 0;
}

void RedisBus::State::beginAttempt(Clock::time_point now) {
    subscriberAsked.clear();
    publisherAsked.clear();
    subscriberReady = false;
    publisherReady = false;
    publishesInFlight = 0;
    failure.clear();
    for (Link* link : {&subscriber, &publisher}) {
        if (!link->open(address)) {
            giveUp(where + " cannot be reached: " + link->problem());
            return;
        }
    }
    // The login, the same on both: each connection is its own client.
    for (auto [link, asked] : {std::pair{&subscriber, &subscriberAsked},
                               std::pair{&publisher, &publisherAsked}}) {
        if (address.password) {
            if (address.user && !address.user->empty()) {
                link->command({"AUTH", *address.user, *address.password});
            } else {
                link->command({"AUTH", *address.password});
            }
            asked->push_back(Asked::auth);
        }
        if (address.database) {
            link->command({"SELECT", std::to_string(*address.database)});
            asked->push_back(Asked::select);
        }
        link->command({"PING"});
        asked->push_back(Asked::ping);
    }
    phase = Phase::connecting;
    attemptDeadline = now + kAttemptTimeout;
}

void RedisBus::State::giveUp(std::string why) {
    subscriber.close();
    publisher.close();
    if (phase == Phase::up) wasUp = true;
    phase = Phase::away;
    retryAt = Clock::now() + kRetryInterval;
    subscriberReady = false;
    publisherReady = false;
    publishesInFlight = 0;
    failure.clear();
    // Nothing is in flight on a connection that is gone.
    for (auto it = rooms.begin(); it != rooms.end();) {
        if (!it->second.wanted) {
            it = rooms.erase(it);
        } else {
            setRoom(it->second, true, 0);
            ++it;
        }
    }
    const std::lock_guard lock(mutex);
    isConnected.store(false);
    standing.clear();
    publishes.clear();
    problem = std::move(why);
}

void RedisBus::State::takeOps() {
    if (!opsWaiting.load()) return;
    std::deque<Op> taken;
    {
        const std::lock_guard lock(mutex);
        taken.swap(ops);
        opsWaiting.store(false);
    }
    if (taken.empty()) return;
    for (const Op& op : taken) {
        if (op.subscribe) {
            subscribeRoom(op.room);
        } else {
            unsubscribeRoom(op.room);
        }
    }
    {
        const std::lock_guard lock(mutex);
        for (const Op& op : taken) {
            if (!op.subscribe) standing.erase(op.room);
        }
        doneTicket = taken.back().ticket;
    }
    changed.notify_all();
}

void RedisBus::State::subscribeRoom(const std::string& room) {
    Room& state = rooms[room];
    if (state.wanted) return;
    // Before the connections stand, the resubscription takes it along.
    const bool send = phase == Phase::resubscribing || phase == Phase::up;
    if (send) subscriber.command({"SUBSCRIBE", channelOf(room)});
    setRoom(state, true, state.inFlight + (send ? 1 : 0));
}

void RedisBus::State::unsubscribeRoom(const std::string& room) {
    const auto it = rooms.find(room);
    if (it == rooms.end() || !it->second.wanted) return;
    if (phase == Phase::resubscribing || phase == Phase::up) {
        subscriber.command({"UNSUBSCRIBE", channelOf(room)});
        setRoom(it->second, false, it->second.inFlight + 1);
    } else {
        rooms.erase(it);
    }
    if (phase == Phase::resubscribing) confirmOrAnnounce();
}

void RedisBus::State::sendPublishes() {
    if (phase != Phase::up) return;
    std::vector<std::pair<std::string, std::string>> taken;
    {
        const std::lock_guard lock(mutex);
        while (!publishes.empty() && publishesInFlight + taken.size() < kMaxPublishesInFlight) {
            taken.push_back(std::move(publishes.front()));
            publishes.pop_front();
        }
    }
    for (const auto& [room, message] : taken) {
        publisher.command({"PUBLISH", channelOf(room), message});
        ++publishesInFlight;
    }
}

void RedisBus::State::handleLink(Link& link, short revents, bool isSubscriber) {
    const bool wasReady = isSubscriber ? subscriberReady : publisherReady;
    const bool standsStill = link.handle(
        revents, [this, isSubscriber](const redisReply& reply) { return onReply(reply, isSubscriber); });
    if (!failure.empty()) {
        giveUp(failure);
    } else if (!standsStill) {
        giveUp(where + (wasReady ? " went away: " : " cannot be reached: ") + link.problem());
    }
}

bool RedisBus::State::onReply(const redisReply& reply, bool isSubscriber) {
    if (isSubscriber) {
        if (!subscriberReady) return onLoginReply(reply, subscriberAsked, subscriberReady);
        onPush(reply);
        return failure.empty();
    }
    if (!publisherReady) return onLoginReply(reply, publisherAsked, publisherReady);
    // A PUBLISH answered (with the number of its listeners, or an error
    // that only costs the message). One that nobody asked for is dropped.
    if (publishesInFlight > 0) --publishesInFlight;
    return true;
}

bool RedisBus::State::onLoginReply(const redisReply& reply, std::deque<Asked>& asked,
                                   bool& ready) {
    if (asked.empty()) return true;
    const Asked what = asked.front();
    asked.pop_front();
    const std::string_view status = statusOf(reply);
    const std::string_view error = errorOf(reply);
    switch (what) {
    case Asked::auth:
        if (status == "OK") return true;
        failure = where + (error.empty() ? " answered AUTH as no Redis does"
                                         : " refused the URI's password: " + shown(error));
        return false;
    case Asked::select:
        if (status == "OK") return true;
        failure = where + " refused database " + std::to_string(address.database.value_or(0)) +
                  (error.empty() ? "" : ": " + shown(error));
        return false;
    case Asked::ping:
        if (status == "PONG") break;
        if (error.substr(0, 6) == "NOAUTH") {
            failure = where +
                      " asks for a password: give it in the URI, as redis://:PASSWORD@HOST:PORT";
        } else {
            failure = where + (error.empty() ? " answered PING as no Redis does"
                                             : " did not answer PING: " + shown(error));
        }
        return false;
    }
    ready = true;
    if (subscriberReady && publisherReady) beginResubscribing();
    return true;
}

void RedisBus::State::onPush(const redisReply& reply) {
    // Redis answers a SUBSCRIBE it refuses (a user whose ACL leaves the
    // channels out) with an error: that subscription would never stand,
    // and the log is to say why rather than that Redis did not answer.
    if (const std::string_view error = errorOf(reply); !error.empty()) {
        failure = where + " refused a subscription: " + shown(error);
        return;
    }
    const Push push = readPush(reply);
    if (push.kind == Push::Kind::other ||
        push.channel.substr(0, kChannelPrefix.size()) != kChannelPrefix) {
        return;
    }
    const std::string_view room = push.channel.substr(kChannelPrefix.size());
    if (push.kind == Push::Kind::message) {
        if (push.payload.size() > kMaxMessageBytes) return;
        takeOps();
        const auto it = rooms.find(room);
        if (it == rooms.end() || !it->second.wanted || !handlers.message) return;
        handlers.message(it->first, std::string(push.payload));
        return;
    }
    // A confirmation is taken only for a command in flight: one
    // that comes unasked changes nothing.
    const auto it = rooms.find(room);
    if (it == rooms.end() || it->second.inFlight == 0) return;
    Room& state = it->second;
    setRoom(state, state.wanted, state.inFlight - 1);
    if (state.inFlight == 0) {
        if (!state.wanted) {
            rooms.erase(it);
        } else if (phase == Phase::up) {
            {
                const std::lock_guard lock(mutex);
                standing.insert(it->first);
            }
            changed.notify_all();
        }
    }
    confirmOrAnnounce();
}

void RedisBus::State::beginResubscribing() {
    phase = Phase::resubscribing;
    std::vector<std::string> channels;
    const auto flush = [&] {
        if (channels.empty()) return;
        std::vector<std::string_view> arguments{"SUBSCRIBE"};
        arguments.insert(arguments.end(), channels.begin(), channels.end());
        subscriber.command(arguments);
        channels.clear();
    };
    for (auto& [room, state] : rooms) {
        if (!state.wanted) continue;
        channels.push_back(channelOf(room));
        setRoom(state, true, 1);
        if (channels.size() == kChannelsPerSubscribe) flush();
    }
    flush();
    confirmOrAnnounce();
}

// Once every subscription wanted is confirmed: the bus stands again (and
// says so), or a subscribe() that gave up waiting learns it is heard now.
void RedisBus::State::confirmOrAnnounce() {
    if (unconfirmed > 0 || (phase != Phase::resubscribing && phase != Phase::up)) return;
    bool announce = false;
    {
        const std::lock_guard lock(mutex);
        if (phase == Phase::resubscribing) {
            phase = Phase::up;
            standing.clear();
            for (const auto& [room, state] : rooms) {
                if (state.wanted) standing.insert(room);
            }
            isConnected.store(true);
            problem.clear();
            announce = wasUp;
            wasUp = false;
        }
        announce = announce || refused;
        refused = false;
    }
    changed.notify_all();
    if (announce && handlers.reconnected) handlers.reconnected();
}

void RedisBus::State::setRoom(Room& room, bool wanted, int inFlight) {
    const bool before = room.wanted && room.inFlight > 0;
    room.wanted = wanted;
    room.inFlight = inFlight;
    const bool after = room.wanted && room.inFlight > 0;
    if (after && !before) ++unconfirmed;
    if (before && !after) --unconfirmed;
}

// A reply's text for the log: printable, short, and left out should it
// hold the password.
std::string RedisBus::State::shown(std::string_view text) const {
    if (address.password && !address.password->empty() &&
        text.find(*address.password) != std::string_view::npos) {
        return "(its answer is left out)";
    }
    std::string out;
    for (const char c : text.substr(0, kMaxShownReply)) out += (c >= ' ' && c <= '~') ? c : '?';
    return out;
}

// --- The callers' side.

RedisBus::RedisBus(const std::string& uri) : m_state(std::make_unique<State>(parseRedisUri(uri))) {
    m_state->problem = "the bus to " + m_state->where + " is not started";
}

RedisBus::~RedisBus() {
    stop();
}

void RedisBus::start(Handlers handlers) {
    State& s = *m_state;
    const std::lock_guard lock(s.mutex);
    if (s.running) return;
    s.stopping = false;
    s.refused = false;
    s.wasUp = false;
    s.problem = s.where + " is not reached yet";
    s.handlers = std::move(handlers);
    // The thread waits for this lock before it reads anything.
    s.thread = std::thread([&s] { s.run(); });
    s.threadId = s.thread.get_id();
    s.running = true;
}

void RedisBus::stop() {
    State& s = *m_state;
    {
        const std::lock_guard lock(s.mutex);
        if (!s.running) return;
        s.stopping = true;
        ++s.stops;
    }
    s.changed.notify_all();
    s.wakeUp();
    s.thread.join();
    s.handlers = {};
    const std::lock_guard lock(s.mutex);
    s.running = false;
    s.isConnected.store(false);
    s.standing.clear();
    // The ops dropped count as done: a bus started again takes only new ones.
    s.ops.clear();
    s.doneTicket = s.lastTicket;
    s.publishes.clear();
    s.opsWaiting.store(false);
    s.problem = "the bus to " + s.where + " is stopped";
}

bool RedisBus::subscribe(const std::string& room, std::chrono::milliseconds wait) {
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    if (!s.running || s.stopping) return false;
    // A room that stands with nothing still waiting for the bus's thread is
    // heard already: no wait, however short, can tell it otherwise. With an
    // op still queued (an unsubscribe of this room, say), it waits its turn.
    if (s.doneTicket == s.lastTicket && s.standing.count(room) > 0) return true;
    const std::uint64_t ticket = ++s.lastTicket;
    s.ops.push_back({.subscribe = true, .room = room, .ticket = ticket});
    s.opsWaiting.store(true);
    if (std::this_thread::get_id() == s.threadId) {
        const bool heard = s.standing.count(room) > 0;
        if (!heard) s.refused = true;
        return heard;
    }
    const std::uint64_t stops = s.stops;
    lock.unlock();
    s.wakeUp();
    lock.lock();
    const bool heard = s.changed.wait_for(lock, wait, [&] {
        return s.stops != stops || (s.doneTicket >= ticket && s.standing.count(room) > 0);
    });
    if (s.stops != stops) return false;
    if (!heard) s.refused = true;
    return heard;
}

void RedisBus::unsubscribe(const std::string& room) {
    State& s = *m_state;
    {
        const std::lock_guard lock(s.mutex);
        if (!s.running || s.stopping) return;
        s.ops.push_back({.subscribe = false, .room = room, .ticket = ++s.lastTicket});
        s.opsWaiting.store(true);
    }
    s.wakeUp();
}

void RedisBus::publish(const std::string& room, std::string message) {
    if (message.size() > kMaxMessageBytes) return;
    State& s = *m_state;
    {
        const std::lock_guard lock(s.mutex);
        if (!s.isConnected.load() || s.publishes.size() >= kPublishQueueLimit) return;
        s.publishes.emplace_back(room, std::move(message));
    }
    s.wakeUp();
}

bool RedisBus::connected() const {
    return m_state->isConnected.load();
}

std::string RedisBus::where() const {
    return m_state->where;
}

std::string RedisBus::problem() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->problem;
}

}  // namespace table_redis
