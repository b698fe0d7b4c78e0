// Evaluation of one roll: open-ended dice, successes, bonus successes, the
// highest total, the all-lowest flag and the totals sorted high to low.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dice.h"

namespace engine {

enum class DieMode { D6, D8 };

// "D6" or "D8": the mode as the log, the pools file and the terminal name
// it.
const char* dieModeName(DieMode mode);
// The mode of that name; nothing for any other text.
std::optional<DieMode> dieModeNamed(std::string_view name);

// The points per bonus success a new installation has, and that a missing
// or unreadable setting falls back to.
inline constexpr std::int16_t kDefaultOverNum = 6;

struct RollRequest {
    std::int16_t diceCount = 0;
    double targetNumber = 0.0;
    DieMode mode = DieMode::D6;
    bool allowSuccess = false;
    std::int16_t overNum = kDefaultOverNum;
    friend bool operator==(const RollRequest&, const RollRequest&) = default;
};

struct RollResult {
    std::vector<std::int16_t> totals;  // non-increasing
    std::int16_t successes = 0;
    std::int16_t highest = 0;
    bool allLowest = true;
    // Every face shown, one byte each as the die showed it (D8's 8 as 8), die
    // by die in the order of `totals` (dice of equal totals in the order
    // rolled), each die's faces in the order rolled: a die ends at its first
    // face that does not explode (faces.h reads them). Empty unless the roll
    // was asked to keep them.
    std::vector<std::uint8_t> faces = {};
};

enum class RollError {
    None,
    NegativeDiceCount,  // diceCount < 0: refused before any die is drawn
    DieTotalOverflow,   // a die's total would pass 32767
    SuccessesOverflow,  // the success count would pass 32767
    BonusOutOfRange,    // a floored bonus quotient outside -32768..32767
    OverNumZero,        // bonus successes on and overNum is 0
};

// Either a result (error == None) or a failure with no partial result.
struct RollOutcome {
    RollError error = RollError::None;
    RollResult result;
    bool ok() const { return error == RollError::None; }
};

// The pool in a few words, as every window, the log and the terminal name
// it: "7 D6 vs 5", "7 D8 vs 5 open".
std::string poolText(const RollRequest& request, bool openTest);

// The request the two entry texts make, read as the Roll command reads
// them: the dice count is the leading number of `diceText` rounded to 16
// bits (a value beyond them brought to the nearer bound), the target
// number the leading number of `targetText` as it stands.
RollRequest requestFromEntries(std::string_view diceText, std::string_view targetText, DieMode mode,
                               bool allowSuccess, std::int16_t overNum);

// Rolls request.diceCount open-ended dice from `source`, one value per face,
// all faces of die 1 first. D6: faces 1..6, 6 explodes, lowest face 1.
// D8: faces 1..8 with 8 counted as 0, 7 explodes, lowest face 0.
// A total >= targetNumber is one success. With allowSuccess, every die adds
// max(0, floor((total - targetNumber) / overNum)) more. Every addition is
// guarded to 16 bits; any failure yields the matching RollError and no
// result. A count of 0 gives no totals, 0 successes, Highest 0, AllLowest.
// Runs in time linear in the number of faces drawn.
// With KeepFaces::Yes the result keeps its faces as well; a roll that does
// not keep them costs nothing more for the choice.
enum class KeepFaces { No, Yes };
RollOutcome evaluateRoll(const RollRequest& request, UniformSource& source,
                         KeepFaces keep = KeepFaces::No);
// The same, drawing faces from a FaceSource: the same faces give the same
// result as from any other source.
RollOutcome evaluateRoll(const RollRequest& request, FaceSource& source,
                         KeepFaces keep = KeepFaces::No);

// A plain-words sentence for a failed roll: what went wrong and what to
// change. Empty for RollError::None.
std::string rollErrorMessage(RollError error);

}  // namespace engine
