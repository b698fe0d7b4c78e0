// The planner against hand values and against a plain scan of every dice
// count, and its table against the odds of each pool.
#include "engine/planner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/odds.h"
#include "support/row_name.h"

namespace {

engine::RollRequest pool(int dice, double target, engine::DieMode mode, bool bonus, int over) {
    return {.diceCount = static_cast<std::int16_t>(dice),
            .targetNumber = target,
            .mode = mode,
            .allowSuccess = bonus,
            .overNum = static_cast<std::int16_t>(over)};
}

TEST(FewestDice, SevenD6ForTwoSuccessesAgainstFourAtNinetyPercent) {
    const auto answer = engine::fewestDice({.targetNumber = 4, .atLeast = 2, .chance = 0.9});
    ASSERT_TRUE(answer.dice);
    EXPECT_EQ(*answer.dice, 7);
    EXPECT_EQ(answer.chance, 0.9375);
    EXPECT_TRUE(answer.exact);
    const auto byDice =
        engine::chancesByDice(pool(0, 4, engine::DieMode::D6, false, 6), false, 2, 1, 7);
    EXPECT_EQ(byDice[5], 0.890625);  // six dice miss 90%
    EXPECT_EQ(byDice[6], 0.9375);
}

TEST(FewestDice, NoneWhenNoPoolReachesTheChance) {
    const auto start = std::chrono::steady_clock::now();
    const auto answer = engine::fewestDice({.targetNumber = 30, .atLeast = 500, .chance = 0.9999});
    EXPECT_FALSE(answer.dice);
    // A search, not a scan of 32,767 pools.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(engine::fewestDice({.allowSuccess = true, .overNum = 0, .atLeast = 1}).dice);
}

TEST(FewestDice, HighestTotalIsTheClosedForm) {
    // A highest total of at least 6 from D6: 1 - (5/6)^n >= 0.5 from n = 4.
    const auto answer = engine::fewestDice({.openTest = true, .atLeast = 6, .chance = 0.5});
    ASSERT_TRUE(answer.dice);
    EXPECT_EQ(*answer.dice, 4);
    EXPECT_NEAR(answer.chance, 1 - 625.0 / 1296, 1e-15);
    EXPECT_EQ(*engine::fewestDice({.openTest = true, .atLeast = 1, .chance = 0.99}).dice, 1);
}

// Bonus successes worth no points fail every roll, Open Test or not.
TEST(FewestDice, NoOpenTestPoolWhenEveryRollFails) {
    EXPECT_FALSE(
        engine::fewestDice(
            {.allowSuccess = true, .overNum = 0, .openTest = true, .atLeast = 1, .chance = 0.5})
            .dice);
}

// Near the limits the count can pass 32767 and fail the roll: the chance
// then falls again, and the search must still find the first pool.
TEST(FewestDice, CountsPast32767AreMissesNotSuccesses) {
    const engine::PlanGoal goal{
        .targetNumber = 1, .allowSuccess = true, .overNum = 1, .atLeast = 32000, .chance = 0.5};
    const auto answer = engine::fewestDice(goal);
    ASSERT_TRUE(answer.dice);
    const int n = *answer.dice;
    EXPECT_GE(engine::chanceOfAtLeast(pool(n, 1, engine::DieMode::D6, true, 1), false, 32000), 0.5);
    EXPECT_LT(engine::chanceOfAtLeast(pool(n - 1, 1, engine::DieMode::D6, true, 1), false, 32000),
              0.5);
    // Asked for more than the rolls that do not overflow can give: none.
    EXPECT_FALSE(engine::fewestDice({.targetNumber = 1,
                                     .allowSuccess = true,
                                     .overNum = 1,
                                     .atLeast = 32767,
                                     .chance = 0.9})
                     .dice);
}

// The goals where a count can pass 32767: the chance rises and falls with
// the dice, and the answer lies near the top or nowhere. Each answer is the
// first pool whose odds meet p (the pool before misses it), as the odds
// themselves say; the answers are those of a scan of every pool.
struct NearTheTopCase {
    const char* name;
    engine::DieMode mode;
    int atLeast;
    double chance;
    double target;
    int overNum;
    std::optional<int> dice;
};

class NearTheTopTest : public testing::TestWithParam<NearTheTopCase> {};

TEST_P(NearTheTopTest, AnswersAsTheOddsDo) {
    const NearTheTopCase& c = GetParam();
    const auto answer = engine::fewestDice({.targetNumber = c.target,
                                            .mode = c.mode,
                                            .allowSuccess = true,
                                            .overNum = static_cast<std::int16_t>(c.overNum),
                                            .atLeast = c.atLeast,
                                            .chance = c.chance});
    ASSERT_EQ(answer.dice, c.dice);
    if (!c.dice) return;
    const int n = *c.dice;
    const auto at = [&](int dice) {
        return engine::chanceOfAtLeast(pool(dice, c.target, c.mode, true, c.overNum), false,
                                       c.atLeast);
    };
    EXPECT_GE(at(n), c.chance);
    EXPECT_LT(at(n - 1), c.chance);
    EXPECT_EQ(answer.chance, at(n));
}

INSTANTIATE_TEST_SUITE_P(Table, NearTheTopTest,
                         testing::Values(NearTheTopCase{.name = "D6None32767At1Pct",
                                                        .mode = engine::DieMode::D6,
                                                        .atLeast = 32767,
                                                        .chance = 0.01,
                                                        .target = 1,
                                                        .overNum = 1,
                                                        .dice = std::nullopt},
                                         NearTheTopCase{.name = "D8None32700At30Pct",
                                                        .mode = engine::DieMode::D8,
                                                        .atLeast = 32700,
                                                        .chance = 0.3,
                                                        .target = 1,
                                                        .overNum = 1,
                                                        .dice = std::nullopt},
                                         NearTheTopCase{.name = "D6Top32000At50Pct",
                                                        .mode = engine::DieMode::D6,
                                                        .atLeast = 32000,
                                                        .chance = 0.5,
                                                        .target = 1,
                                                        .overNum = 1,
                                                        .dice = 7620},
                                         NearTheTopCase{.name = "D8Top32000At50Pct",
                                                        .mode = engine::DieMode::D8,
                                                        .atLeast = 32000,
                                                        .chance = 0.5,
                                                        .target = 1,
                                                        .overNum = 1,
                                                        .dice = 8002},
                                         NearTheTopCase{.name = "D6Top30000At90PctVs4",
                                                        .mode = engine::DieMode::D6,
                                                        .atLeast = 30000,
                                                        .chance = 0.9,
                                                        .target = 4,
                                                        .overNum = 1,
                                                        .dice = 17939},
                                         NearTheTopCase{.name = "D8Top30000At90PctVs4",
                                                        .mode = engine::DieMode::D8,
                                                        .atLeast = 30000,
                                                        .chance = 0.9,
                                                        .target = 4,
                                                        .overNum = 1,
                                                        .dice = 17419},
                                         NearTheTopCase{.name = "D6Points6Vs12",
                                                        .mode = engine::DieMode::D6,
                                                        .atLeast = 1000,
                                                        .chance = 0.9,
                                                        .target = 12,
                                                        .overNum = 6,
                                                        .dice = 31435}),
                         testing_support::RowName());

struct ScanCase {
    engine::DieMode mode;
    bool bonus;
    int over;
    double target;
};

class SearchAgainstScanTest : public testing::TestWithParam<ScanCase> {};

// The first n up to 2,000 whose chance meets p, by trying each in turn.
std::optional<int> scanned(const engine::RollRequest& base, int k, double p) {
    for (int n = 1; n <= 2000; ++n) {
        engine::RollRequest request = base;
        request.diceCount = static_cast<std::int16_t>(n);
        if (engine::chanceOfAtLeast(request, false, k) >= p) return n;
    }
    return std::nullopt;
}

TEST_P(SearchAgainstScanTest, FindsTheFirstPoolThatMeetsTheGoal) {
    const ScanCase& c = GetParam();
    for (int k : {1, 2, 3, 5, 8, 13, 21, 34, 50}) {
        // Chances like 1/2 can be met exactly, where the closed form and the
        // sum may part by an ulp: the goals here fall between the pools.
        for (double p : {0.55, 0.9, 0.99}) {
            const engine::PlanGoal goal{.targetNumber = c.target,
                                        .mode = c.mode,
                                        .allowSuccess = c.bonus,
                                        .overNum = static_cast<std::int16_t>(c.over),
                                        .atLeast = k,
                                        .chance = p};
            const auto answer = engine::fewestDice(goal);
            const auto expected = scanned(pool(1, c.target, c.mode, c.bonus, c.over), k, p);
            if (expected) {
                ASSERT_TRUE(answer.dice) << "k " << k << " p " << p;
                EXPECT_EQ(*answer.dice, *expected) << "k " << k << " p " << p;
            } else {
                EXPECT_TRUE(!answer.dice || *answer.dice > 2000) << "k " << k << " p " << p;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchAgainstScanTest,
    testing::Values(
        ScanCase{engine::DieMode::D6, false, 6, 4}, ScanCase{engine::DieMode::D8, false, 6, 6},
        ScanCase{engine::DieMode::D6, true, 1, 4}, ScanCase{engine::DieMode::D8, true, 1, 5},
        ScanCase{engine::DieMode::D6, true, 3, 5}, ScanCase{engine::DieMode::D8, true, 3, 4},
        ScanCase{engine::DieMode::D6, true, 6, 6}, ScanCase{engine::DieMode::D8, true, 6, 7}),
    [](const testing::TestParamInfo<ScanCase>& row) {
        return std::string(row.param.mode == engine::DieMode::D8 ? "D8" : "D6") +
               (row.param.bonus ? "Points" + std::to_string(row.param.over) : "NoBonus") +
               "Target" + std::to_string(static_cast<int>(row.param.target));
    });

// Every cell of the plan is the chance the odds give for that pool.
TEST(ChancesByDice, AreTheOddsOfEachPool) {
    for (const auto& base :
         {pool(0, 5, engine::DieMode::D6, true, 1), pool(0, 6, engine::DieMode::D8, false, 6),
          pool(0, 3, engine::DieMode::D6, true, 3)}) {
        for (int k : {1, 4, 12}) {
            const auto chances = engine::chancesByDice(base, false, k, 1, 40);
            ASSERT_EQ(chances.size(), 40u);
            for (int n = 1; n <= 40; ++n) {
                engine::RollRequest request = base;
                request.diceCount = static_cast<std::int16_t>(n);
                EXPECT_NEAR(chances[static_cast<std::size_t>(n - 1)],
                            engine::chanceOfAtLeast(request, false, k), 1e-11)
                    << n << " dice, k " << k;
            }
        }
    }
    // Without bonus successes n dice earn at most n: more is no chance at
    // all, not a rounding's remainder.
    const auto fewDice =
        engine::chancesByDice(pool(0, 2, engine::DieMode::D6, false, 6), false, 3, 1, 3);
    EXPECT_EQ(fewDice[0], 0.0);
    EXPECT_EQ(fewDice[1], 0.0);
    EXPECT_GT(fewDice[2], 0.5);

    const auto highest =
        engine::chancesByDice(pool(0, 4, engine::DieMode::D8, false, 6), true, 7, 1, 3);
    EXPECT_NEAR(highest[2], 1 - std::pow(7.0 / 8, 3), 1e-15);
    // With bonus successes worth no points no roll can be counted, whatever
    // its highest total.
    EXPECT_EQ(engine::chancesByDice(pool(0, 4, engine::DieMode::D6, true, 0), true, 6, 1, 3),
              std::vector<double>(3, 0.0));
}

// A block of rows anywhere is the odds of each of its pools, where a count
// can pass 32767 too: at least 32,000 successes against 1 lies between
// near none and near certain around 7,620 dice, and falls again after.
TEST(ChancesByDice, BlocksAnywhereAreTheOddsOfEachPool) {
    struct Block {
        engine::RollRequest base;
        int atLeast;
        int first;
        int last;
    };
    const Block blocks[] = {
        {pool(0, 1, engine::DieMode::D6, true, 1), 32000, 7600, 7640},
        {pool(0, 1, engine::DieMode::D8, true, 1), 32000, 7990, 8010},
        {pool(0, 4, engine::DieMode::D6, true, 1), 2, 32760, 32767},
        {pool(0, 6, engine::DieMode::D6, true, 1), 20000, 14000, 14010},
        {pool(0, 4, engine::DieMode::D6, false, 6), 16000, 32000, 32010},
    };
    int between = 0;
    for (const Block& b : blocks) {
        const auto chances = engine::chancesByDice(b.base, false, b.atLeast, b.first, b.last);
        ASSERT_EQ(chances.size(), static_cast<std::size_t>(b.last - b.first + 1));
        for (int n = b.first; n <= b.last; n += 4) {
            engine::RollRequest request = b.base;
            request.diceCount = static_cast<std::int16_t>(n);
            const double chance = chances[static_cast<std::size_t>(n - b.first)];
            EXPECT_NEAR(chance, engine::chanceOfAtLeast(request, false, b.atLeast), 1e-11)
                << n << " dice against " << b.base.targetNumber << ", k " << b.atLeast;
            if (chance > 0.01 && chance < 0.99) ++between;
        }
    }
    EXPECT_GT(between, 8);  // not only the easy none and all
}

}  // namespace
