// The shared table's limits, each named once: what a message, a record and
// a room log may hold. The server, the clients and the checker all read
// them from here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace table_core {

// A client's message longer than this is refused before it is parsed.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{64} * 1024;

// Nesting of any JSON read: a record is five deep inside a room log, a
// message one; anything far deeper is not ours, and is refused before
// anything walks it.
inline constexpr int kMaxJsonDepth = 16;

// The largest integer a record holds: a web page reads every number as a
// double, which is exact up to 2^53 - 1.
inline constexpr std::int64_t kMaxSafeInteger = 9'007'199'254'740'991;

// A nonce: chosen by the player's client, at random, for each roll; a
// base64url text of 16 to 48 random bytes.
inline constexpr std::size_t kMinNonceLength = 22;
inline constexpr std::size_t kMaxNonceLength = 64;

// A rejoin token: given by the server, the same alphabet as a nonce.
inline constexpr std::size_t kMinTokenLength = 22;
inline constexpr std::size_t kMaxTokenLength = 64;

// A room code: 1 to 32 of A-Z, a-z, 0-9, '-' and '_' (no '|', so that the
// derivation's message reads one way only).
inline constexpr std::size_t kMaxRoomCodeLength = 32;

// Characters (Unicode code points) of a roll's label.
inline constexpr std::size_t kMaxLabelCharacters = 200;
// Characters of a player's name, after NFKC normalisation.
inline constexpr std::size_t kMaxNameCharacters = 40;

// Dice in one roll: the server's --max-dice, 1,000 unless it says
// otherwise, and never above what the engine counts (16 bits).
inline constexpr int kDefaultMaxDice = 1000;
inline constexpr int kMaxDiceLimit = 32767;

// Target number and points per bonus success: the engine's 16-bit range.
inline constexpr int kMinTarget = -32768;
inline constexpr int kMaxTarget = 32767;
inline constexpr int kMinOverNum = -32768;
inline constexpr int kMaxOverNum = 32767;

// Player numbers: the game master is 0, players count up from 1.
inline constexpr std::int64_t kGameMaster = 0;
inline constexpr std::int64_t kMaxPlayerNumber = 2'147'483'647;

// An epoch's seed, in bytes.
inline constexpr std::size_t kSeedBytes = 32;

// Hex digits of the chain a client shows as the room's fingerprint.
inline constexpr std::size_t kFingerprintDigits = 8;

}  // namespace table_core
