// The bonus rule of one die, shared by the roll itself and by its exact
// odds so that the two can never count differently.
#pragma once

#include <optional>

namespace engine::detail {

// The bonus successes of a die with `total` against `target`: the quotient
// (total - target) / overNum rounded toward minus infinity, and 0 where
// that is negative. Empty when the rounded quotient lies outside
// -32768..32767. Requires overNum != 0.
inline std::optional<int> bonusSuccesses(int total, double target, int overNum) {
    const double quotient = (static_cast<double>(total) - target) / overNum;
    // floor(quotient) fits 16 bits exactly when quotient lies in
    // [-32768, 32768); truncate-and-adjust avoids a library call per die.
    if (!(quotient >= -32768.0 && quotient < 32768.0)) return std::nullopt;
    int bonus = static_cast<int>(quotient);
    bonus -= bonus > quotient;
    return bonus > 0 ? bonus : 0;
}

}  // namespace engine::detail
