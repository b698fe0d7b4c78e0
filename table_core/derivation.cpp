/*
 * Computes a roll's faces from a seed and the roll's details, so equal inputs give equal faces.
 * deriveRoll builds the message and gives it to a SeedFaceSource, from which the engine draws;
 * each face takes bytes from a 32-byte HMAC block, replaced by the next one when used up.
 */
#include "table_core/derivation.h"

#include <utility>

#include "table_core/limits.h"
#include "table_core/text_rules.h"

namespace table_core {

bool isRoomCode(std::string_view code) { return isTokenText(code, 1, kMaxRoomCodeLength); }

Digest commitmentOf(const Seed& seed) { return sha256(seed); }

std::string rollMessage(std::string_view room, std::int64_t player, std::string_view nonce,
                        int dice, engine::DieMode mode) {
    std::string message(kProtocolName);
    message.append("|").append(room);
    message.append("|").append(std::to_string(player));
    message.append("|").append(nonce);
    message.append("|").append(std::to_string(dice));
    message.append("|").append(engine::dieModeName(mode));
    return message;
}

// m_used starts at the block's size, so the first nextByte() computes block 0 instead of handing
// out zeros.
SeedFaceSource::SeedFaceSource(const Seed& seed, std::string message)
    : m_seed(seed), m_message(std::move(message)), m_used(m_block.size()) {}

std::uint8_t SeedFaceSource::nextByte() {
    if (m_used == m_block.size()) {
        m_block = hmacSha256(m_seed, m_message + "|" + std::to_string(m_blockIndex));
        ++m_blockIndex;
        m_used = 0;
    }
    return m_block[m_used++];
}

int SeedFaceSource::nextFace(int sides) {
    // 256 - (256 mod s) is the largest multiple of s a byte can reach
    // below 256: the bytes under it give each face equally often.
    const int usable = 256 - 256 % sides;
    while (true) {
        const int b = nextByte();
        // With 6 sides usable is 252: byte 251 shows face 6, and 252 to 255 are skipped. With 8
        // sides no byte is skipped.
        if (b < usable) return b % sides + 1;
    }
}

engine::RollOutcome deriveRoll(const Seed& seed, std::string_view room, std::int64_t player,
                               const RollRequest& request) {
    SeedFaceSource source(seed, rollMessage(room, player, request.nonce, request.dicePool.dice,
                                            request.dicePool.mode));
    return engine::evaluateRoll(engineRequest(request.dicePool), source, engine::KeepFaces::Yes);
}

}  // namespace table_core
