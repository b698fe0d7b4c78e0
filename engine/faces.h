// Reading the faces a roll kept (RollResult::faces): one byte a face, die by
// die, each die's faces up to the first that does not explode. What the roll
// log stores, what korvessan-roll --faces prints and the windows show, and
// what anyone checking a roll recomputes the totals from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/roll.h"

namespace engine {

struct DieFaces {
    std::span<const std::uint8_t> faces;  // as shown, D8's 8 as 8
    int total = 0;
};

// The dice the faces make, in their order; empty when a face is not one of
// the mode's or the last die stops while it still explodes (faces that are
// not a roll's).
std::optional<std::vector<DieFaces>> diceOf(DieMode mode, std::span<const std::uint8_t> faces);

// One die's faces joined by `separator`: "6+6+2", or "6 + 6 + 2".
std::string facesText(const DieFaces& die, const std::string& separator);

}  // namespace engine
