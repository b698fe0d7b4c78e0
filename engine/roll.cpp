#include "engine/roll.h"

#include <algorithm>

#include "engine/bonus_rule.h"
#include "engine/conversions.h"
#include "engine/die_shape.h"

namespace engine {

namespace {

void sortHighToLow(std::vector<std::int16_t>& totals, std::int16_t highest) {
    if (totals.size() < 2) return;
    std::vector<std::int32_t> counts(static_cast<std::size_t>(highest) + 1, 0);
    for (std::int16_t t : totals) ++counts[static_cast<std::size_t>(t)];
    std::size_t out = 0;
    for (int value = highest; value >= 0; --value) {
        for (std::int32_t c = counts[static_cast<std::size_t>(value)]; c > 0; --c) {
            totals[out++] = static_cast<std::int16_t>(value);
        }
    }
}

RollOutcome fail(RollError error) {
    RollOutcome outcome;
    outcome.error = error;
    return outcome;
}

// The per-die loop, specialised per mode so that the face rules are
// constants. It runs once per die of pools of up to 32,767 dice, so the
// bookkeeping avoids unpredictable branches where a plain expression does
// (the success test, the all-lowest flag); the range checks stay branches,
// in the order the rules give them, because they almost never fire.
template <DieMode kMode>
RollOutcome evaluateDice(const RollRequest& request, UniformSource& source) {
    constexpr bool kD8 = kMode == DieMode::D8;
    constexpr detail::DieShape kShape = detail::shapeOf(kMode);

    const int count = request.diceCount;
    const double target = request.targetNumber;
    const bool allowSuccess = request.allowSuccess;
    const int overNum = request.overNum;

    RollOutcome outcome;
    RollResult& result = outcome.result;
    result.totals.resize(static_cast<std::size_t>(count));
    std::int16_t* totals = result.totals.data();

    // Totals almost always stay small: count them as they come, so the
    // sort needs no second pass over the list unless a large one turns up.
    constexpr int kSmall = 64;
    std::int32_t smallCounts[kSmall] = {};
    bool anyLarge = false;

    int successes = 0;
    int highest = 0;
    bool allLowest = true;
    for (int die = 0; die < count; ++die) {
        int total = 0;
        int face = 0;
        do {
            face = kShape.valueOf(kD8 ? rollD8(source) : rollD6(source));
            allLowest &= face == kShape.firstFace;
            total += face;
            if (total > kInt16Max) return fail(RollError::DieTotalOverflow);
        } while (face == kShape.step);

        successes += static_cast<double>(total) >= target;
        if (successes > kInt16Max) return fail(RollError::SuccessesOverflow);

        if (allowSuccess) {
            if (overNum == 0) return fail(RollError::OverNumZero);
            std::optional<int> bonus = detail::bonusSuccesses(total, target, overNum);
            if (!bonus) return fail(RollError::BonusOutOfRange);
            successes += *bonus;
            if (successes > kInt16Max) return fail(RollError::SuccessesOverflow);
        }

        highest = total > highest ? total : highest;
        totals[die] = static_cast<std::int16_t>(total);
        if (total < kSmall) {
            ++smallCounts[total];
        } else {
            anyLarge = true;
        }
    }

    result.successes = static_cast<std::int16_t>(successes);
    result.highest = static_cast<std::int16_t>(highest);
    result.allLowest = allLowest;
    if (anyLarge) {
        sortHighToLow(result.totals, result.highest);
    } else {
        std::int16_t* out = totals;
        for (int value = highest; value >= 0; --value) {
            out = std::fill_n(out, smallCounts[value], static_cast<std::int16_t>(value));
        }
    }
    return outcome;
}

}  // namespace

const char* dieModeName(DieMode mode) { return mode == DieMode::D8 ? "D8" : "D6"; }

std::optional<DieMode> dieModeNamed(std::string_view name) {
    if (name == "D6") return DieMode::D6;
    if (name == "D8") return DieMode::D8;
    return std::nullopt;
}

RollRequest requestFromEntries(std::string_view diceText, std::string_view targetText, DieMode mode,
                               bool allowSuccess, std::int16_t overNum) {
    return RollRequest{.diceCount = entryValue(diceText),
                       .targetNumber = leadingNumber(targetText),
                       .mode = mode,
                       .allowSuccess = allowSuccess,
                       .overNum = overNum};
}

RollOutcome evaluateRoll(const RollRequest& request, UniformSource& source) {
    if (request.diceCount < 0) return fail(RollError::NegativeDiceCount);
    return request.mode == DieMode::D8 ? evaluateDice<DieMode::D8>(request, source)
                                       : evaluateDice<DieMode::D6>(request, source);
}

std::string rollErrorMessage(RollError error) {
    switch (error) {
        case RollError::None:
            return {};
        case RollError::NegativeDiceCount:
            return "The number of dice cannot be negative. Enter 0 or more dice and roll again.";
        case RollError::DieTotalOverflow:
            return "A die exploded past 32767, the largest total that can be counted. "
                   "Roll again.";
        case RollError::SuccessesOverflow:
            return "The roll earned more than 32767 successes, the most that can be counted. "
                   "Roll fewer dice, raise the target number, or raise the points per bonus "
                   "success in About and Options.";
        case RollError::BonusOutOfRange:
            return "A bonus success count came out beyond -32768 to 32767, the range that can "
                   "be counted. Change the target number or the points per bonus success in "
                   "About and Options.";
        case RollError::OverNumZero:
            return "Bonus successes are allowed, but the points per bonus success are 0. Set "
                   "them to another number in About and Options, or turn bonus successes off.";
    }
    return {};
}

}  // namespace engine
