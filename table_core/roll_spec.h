// What a roll at the table asks for: the pool and its settings, its label
// and who may see it (RollSpec, what the game master asks for), and with
// the player's nonce and the ask it answers (RollRequest, what a player
// sends and a roll record keeps). Read and written as JSON members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/roll.h"
#include "table_core/json_reading.h"

namespace table_core {

// Who sees a roll besides the server: everyone; the roller and the game
// master; the game master alone (the roller too only when the roller is
// the game master); the roller alone.
enum class Visibility { Public, GameMaster, Blind, Self };

// "public", "gm", "blind", "self".
const char* visibilityName(Visibility visibility);
std::optional<Visibility> visibilityNamed(std::string_view name);

struct RollSpec {
    int dice = 0;
    int target = 0;
    engine::DieMode mode = engine::DieMode::D6;
    bool openTest = false;
    bool allowSuccess = false;
    int overNum = engine::kDefaultOverNum;
    std::string label{};
    Visibility visibility = Visibility::Public;
    friend bool operator==(const RollSpec&, const RollSpec&) = default;
};

struct RollRequest {
    RollSpec dicePool{};
    std::string nonce{};
    std::optional<std::int64_t> ask{};  // the seq of the ask this roll answers
    friend bool operator==(const RollRequest&, const RollRequest&) = default;
};

// The engine's request for `dicePool` (Open Test is not the engine's: it
// changes what is read from the result, not the roll).
engine::RollRequest engineRequest(const RollSpec& dicePool);

// "7 D6 vs 5", "7 D8 vs 5 open": a roll as the lines of the checker name it.
std::string specText(const RollSpec& dicePool);

// Whether `nonce` is kMinNonceLength to kMaxNonceLength characters of
// A-Z a-z 0-9 '-' '_'.
bool isNonce(std::string_view nonce);

// Writes the pool's eight members into `object`; the request's ten.
void writeSpec(const RollSpec& dicePool, Json& object);
void writeRequest(const RollRequest& request, Json& object);

// Read the same members through `reader`, which still has to finish();
// dice 0..maxDice. Throw ReadError.
RollSpec readSpec(ObjectReader& reader, int maxDice);
RollRequest readRequest(ObjectReader& reader, int maxDice);

}  // namespace table_core
