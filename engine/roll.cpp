#include "engine/roll.h"

#include <algorithm>
#include <stdexcept>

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

// The kept faces put in the order of the totals: dice of higher totals
// first, dice of equal totals in the order rolled. A counting sort by total
// (no total passes `highest`), then each die's faces copied once.
std::vector<std::uint8_t> facesInTotalsOrder(const std::vector<std::uint8_t>& rolled,
                                             const std::vector<std::uint32_t>& dieStarts,
                                             const std::vector<std::int16_t>& dieTotals,
                                             int highest) {
    // Where the faces of each total begin: the higher totals' faces first.
    std::vector<std::uint32_t> facesOfTotal(static_cast<std::size_t>(highest) + 2, 0);
    const std::size_t dice = dieTotals.size();
    auto lengthOf = [&](std::size_t die) {
        const std::uint32_t end =
            die + 1 < dice ? dieStarts[die + 1] : static_cast<std::uint32_t>(rolled.size());
        return end - dieStarts[die];
    };
    for (std::size_t die = 0; die < dice; ++die) {
        facesOfTotal[static_cast<std::size_t>(dieTotals[die])] += lengthOf(die);
    }
    std::uint32_t at = 0;
    for (int total = highest; total >= 0; --total) {
        const std::uint32_t length = facesOfTotal[static_cast<std::size_t>(total)];
        facesOfTotal[static_cast<std::size_t>(total)] = at;
        at += length;
    }
    std::vector<std::uint8_t> faces(rolled.size());
    for (std::size_t die = 0; die < dice; ++die) {
        std::uint32_t& next = facesOfTotal[static_cast<std::size_t>(dieTotals[die])];
        const std::uint32_t length = lengthOf(die);
        std::copy_n(rolled.begin() + dieStarts[die], length, faces.begin() + next);
        next += length;
    }
    return faces;
}

// The per-die loop, specialised per mode so that the face rules are
// constants, per source so that drawing a face is one call, and on whether
// the faces are kept, so that a roll that does not keep them pays nothing
// for it. It runs once per die of pools of up to 32,767 dice, so the
// bookkeeping avoids unpredictable branches where a plain expression does
// (the success test, the all-lowest flag); the range checks stay branches,
// in the order the rules give them, because they almost never fire.
template <DieMode kMode, bool kKeep, typename Draw>
RollOutcome evaluateDice(const RollRequest& request, Draw draw) {
    constexpr detail::DieShape kShape = detail::shapeOf(kMode);

    const int count = request.diceCount;
    const double target = request.targetNumber;
    const bool allowSuccess = request.allowSuccess;
    const int overNum = request.overNum;

    RollOutcome outcome;
    RollResult& result = outcome.result;
    result.totals.resize(static_cast<std::size_t>(count));
    std::int16_t* totals = result.totals.data();

    // The faces as rolled, and where each die's begin; put in the totals'
    // order at the end.
    std::vector<std::uint8_t> rolled;
    std::vector<std::uint32_t> dieStarts;
    if constexpr (kKeep) {
        rolled.reserve(static_cast<std::size_t>(count) * 6 / 5 + 8);
        dieStarts.reserve(static_cast<std::size_t>(count));
    }

    // Totals almost always stay small: count them as they come, so the
    // sort needs no second pass over the list unless a large one turns up.
    constexpr int kSmall = 64;
    std::int32_t smallCounts[kSmall] = {};
    bool anyLarge = false;

    int successes = 0;
    int highest = 0;
    bool allLowest = true;
    for (int die = 0; die < count; ++die) {
        if constexpr (kKeep) dieStarts.push_back(static_cast<std::uint32_t>(rolled.size()));
        int total = 0;
        int face = 0;
        do {
            const int shown = draw();
            if constexpr (kKeep) rolled.push_back(static_cast<std::uint8_t>(shown));
            face = kShape.valueOf(shown);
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

    if constexpr (kKeep) {
        result.faces = facesInTotalsOrder(rolled, dieStarts, result.totals, highest);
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

// Chooses the specialisation for the request's mode and the caller's wish.
template <typename DrawOfSides>
RollOutcome evaluateWith(const RollRequest& request, KeepFaces keep, DrawOfSides drawOfSides) {
    if (request.diceCount < 0) return fail(RollError::NegativeDiceCount);
    const bool d8 = request.mode == DieMode::D8;
    auto d6Draw = [&] { return drawOfSides.template operator()<6>(); };
    auto d8Draw = [&] { return drawOfSides.template operator()<8>(); };
    if (keep == KeepFaces::Yes) {
        return d8 ? evaluateDice<DieMode::D8, true>(request, d8Draw)
                  : evaluateDice<DieMode::D6, true>(request, d6Draw);
    }
    return d8 ? evaluateDice<DieMode::D8, false>(request, d8Draw)
              : evaluateDice<DieMode::D6, false>(request, d6Draw);
}

}  // namespace

const char* dieModeName(DieMode mode) { return mode == DieMode::D8 ? "D8" : "D6"; }

std::optional<DieMode> dieModeNamed(std::string_view name) {
    if (name == "D6") return DieMode::D6;
    if (name == "D8") return DieMode::D8;
    return std::nullopt;
}

std::string poolText(const RollRequest& request, bool openTest) {
    std::string text = numberText(request.diceCount) + " " + dieModeName(request.mode) + " vs " +
                       numberText(request.targetNumber);
    if (openTest) text += " open";
    return text;
}

RollRequest requestFromEntries(std::string_view diceText, std::string_view targetText, DieMode mode,
                               bool allowSuccess, std::int16_t overNum) {
    return RollRequest{.diceCount = entryValue(diceText),
                       .targetNumber = leadingNumber(targetText),
                       .mode = mode,
                       .allowSuccess = allowSuccess,
                       .overNum = overNum};
}

RollOutcome evaluateRoll(const RollRequest& request, UniformSource& source, KeepFaces keep) {
    return evaluateWith(request, keep, [&]<int kSides>() -> int {
        return kSides == 8 ? rollD8(source) : rollD6(source);
    });
}

RollOutcome evaluateRoll(const RollRequest& request, FaceSource& source, KeepFaces keep) {
    return evaluateWith(request, keep, [&]<int kSides>() -> int {
        const int face = source.nextFace(kSides);
        // A source that breaks its promise must not make a die of it.
        if (face < 1 || face > kSides) throw std::out_of_range("a face source gave no face");
        return face;
    });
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
