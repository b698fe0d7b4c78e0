// The server's limits, each named once. The ones an operator may want to
// change are options (options.h); the rest are fixed here.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace table {

// People in one room, the game master included (removed players do not
// count).
inline constexpr int kMaxPeoplePerRoom = 50;

// A connection that has not sent its join within this time is closed.
inline constexpr std::chrono::seconds kJoinTimeout{10};
// An HTTP request's header and body must arrive within this time.
inline constexpr std::chrono::seconds kHttpTimeout{10};
// The idle ping and what may wait for a connection are options
// (kDefaultIdlePingSeconds, kDefaultSendQueueBytes).
// Records sent on a join with `since`: at most this many bytes; the rest is
// fetched with another join or the log.
inline constexpr std::size_t kMaxCatchUpBytes = std::size_t{512} * 1024;
// An HTTP request's body (a room's creation is a few bytes).
inline constexpr std::size_t kMaxHttpBodyBytes = std::size_t{64} * 1024;

// Rolls are weighed by their dice: each costs 1 + dice from a bucket that
// refills at this rate a second and holds at most the burst (or one roll
// of --max-dice dice, when that is more). Ten 1,000-dice rolls a second
// are refused, while a group rolling a few pools a second never meets it.
inline constexpr double kRollWeightPerSecond = 2000.0;
inline constexpr double kRollWeightBurst = 4000.0;

// Lookups of rooms that do not exist, per address: a burst, then one every
// few seconds, so that codes cannot be guessed by trying.
inline constexpr double kFailedLookupBurst = 10.0;
inline constexpr double kFailedLookupsPerSecond = 0.2;

// Room records a GET of the log returns at most.
inline constexpr std::int64_t kMaxLogPage = 500;

// What one room may keep, in bytes of records; past it, rolls are refused.
inline constexpr std::int64_t kRoomStorageQuotaBytes = std::int64_t{64} * 1024 * 1024;

// Luck jobs waiting for the workers at most; past it, rolls are refused as
// busy instead of queued without end.
inline constexpr std::size_t kMaxQueuedRolls = 4096;

// An epoch is revealed after this time in any case, and a room without
// activity for kRoomIdleLifetime is revealed and deleted.
inline constexpr std::chrono::hours kMaxEpochAge{24 * 7};
inline constexpr std::chrono::hours kRoomIdleLifetime{24 * 30};
// How often the rooms are looked over for those two.
inline constexpr std::chrono::minutes kMaintenanceInterval{10};

// Where servers share the rooms: the groups in a row a room's changes may
// lose to other servers' records (each time built again on them) before
// they fail and their senders are told to try again.
inline constexpr int kMaxStaleRounds = 16;
// Each server says who is connected through it this often, and what a
// server said is forgotten after kPresenceLifetime without its saying it
// again (it went away, and its connections with it).
inline constexpr std::chrono::seconds kPresenceInterval{10};
inline constexpr std::chrono::seconds kPresenceLifetime{30};
// Where servers share the rooms, a room with no connection through this
// server for this long is let go of (and its channel no longer heard).
inline constexpr std::chrono::minutes kQuietRoomLifetime{10};
// While the bus is away (or there is none), the rooms with connections here
// are read from the store this often.
inline constexpr std::chrono::seconds kStorePollInterval{1};

// How long a stopping server waits for its connections to close.
inline constexpr std::chrono::seconds kShutdownGrace{2};

}  // namespace table
