// The faces of a roll at the table, derived from the epoch's seed S and
// what the roll is: anyone with S, once it is revealed, gets the same
// faces.
//
//   M = "korvessan-table/1|" CODE "|" player "|" nonce "|" dice "|" mode
//   stream = HMAC-SHA256(S, M "|0") || HMAC-SHA256(S, M "|1") || ...
//
// numbers in plain decimal, mode "D6" or "D8". A die of s sides takes
// bytes b from the stream in order, skipping each b >= 256 - (256 mod s),
// and shows b mod s + 1; the engine draws the faces die by die, die 1
// first, each die until a face that does not explode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/dice.h"
#include "engine/roll.h"
#include "table_core/hashing.h"
#include "table_core/roll_spec.h"
#include "table_core/seed_source.h"

namespace table_core {

// "korvessan-table/1": the version of these rules, in M and in the chain's
// start.
inline constexpr std::string_view kProtocolName = "korvessan-table/1";

// Whether `code` can name a room: 1 to kMaxRoomCodeLength of A-Z a-z 0-9
// '-' '_'.
bool isRoomCode(std::string_view code);

// The commitment to a seed: SHA-256(S).
Digest commitmentOf(const Seed& seed);

// M for one roll.
std::string rollMessage(std::string_view room, std::int64_t player, std::string_view nonce,
                        int dice, engine::DieMode mode);

// The faces one roll's stream gives, one by one.
class SeedFaceSource final : public engine::FaceSource {
  public:
    SeedFaceSource(const Seed& seed, std::string message);

    // The stream's next byte.
    std::uint8_t nextByte();
    // The next face of a die of `sides` sides (1..256), skipping the bytes
    // that would make some faces likelier than others.
    int nextFace(int sides) override;

  private:
    Seed m_seed;
    std::string m_message;
    std::uint64_t m_blockIndex = 0;
    Digest m_block{};
    std::size_t m_used;
};

// The engine's outcome of `request` rolled by `player` in `room` with the
// faces derived from `seed`, keeping its faces.
engine::RollOutcome deriveRoll(const Seed& seed, std::string_view room, std::int64_t player,
                               const RollRequest& request);

}  // namespace table_core
