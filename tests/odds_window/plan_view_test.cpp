#include "odds_window/plan_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/row_name.h"

namespace {

using odds_window::OddsInputs;
using odds_window::PlanGoal;
using startup::Settings;
using testing_support::PrintTo;

TEST(PlanView, FewestDiceInWords) {
    // Each die succeeds half the time against 4: 7 dice give 1 - 8/128
    // for two or more, 6 dice only 57/64.
    const auto plan = odds_window::computePlanView({.diceText = "1", .targetText = "4"}, {},
                                                   {.atLeast = 2, .chance = 0.9});
    EXPECT_EQ(plan.fewestDice, 7);
    EXPECT_EQ(plan.answer, "7 dice give 93.75% for at least 2 successes against 4.");
    EXPECT_EQ(plan.chances[5][2], 57.0 / 64);  // 6 dice against 4

    const auto one = odds_window::computePlanView({.diceText = "1", .targetText = "2"}, {},
                                                  {.atLeast = 1, .chance = 0.5});
    EXPECT_EQ(one.answer, "1 die gives 83.33% for at least 1 success against 2.");

    const auto none = odds_window::computePlanView({.diceText = "1", .targetText = "30"}, {},
                                                   {.atLeast = 500, .chance = 0.9999});
    EXPECT_FALSE(none.fewestDice);
    EXPECT_EQ(none.answer,
              "No pool up to 32,767 dice reaches 99.99% for at least 500 successes against 30.");

    // With Open Test the goal is a highest total, whatever the target.
    const auto highest = odds_window::computePlanView(
        {.diceText = "1", .targetText = "4", .openTest = true}, {}, {.atLeast = 6, .chance = 0.9});
    ASSERT_TRUE(highest.fewestDice);
    EXPECT_TRUE(highest.answer.endsWith(" for a highest total of at least 6."))
        << highest.answer.toStdString();
}

TEST(PlanView, RowsAndColumnsAndTheCurrentPool) {
    const auto few = odds_window::computePlanView({.diceText = "7", .targetText = "5"}, {}, {});
    EXPECT_EQ(few.diceCounts.size(), 30u);
    EXPECT_EQ(few.targets.front(), 2);
    EXPECT_EQ(few.targets.back(), 20);
    EXPECT_EQ(few.currentRow, 6);
    EXPECT_EQ(few.currentColumn, 3);

    const auto many = odds_window::computePlanView(
        {.diceText = "45", .targetText = "4.5", .mode = engine::DieMode::D8}, {}, {});
    EXPECT_EQ(many.diceCounts.size(), 55u);
    EXPECT_EQ(many.targets.back(), 24);
    EXPECT_EQ(many.currentRow, 44);
    EXPECT_EQ(many.currentColumn, -1);  // a fractional target has no column
}

struct CellsCase {
    const char* name;
    engine::DieMode mode = engine::DieMode::D6;
    Settings settings = {};
    int atLeast = 1;
};

class PlanCellsTest : public testing::TestWithParam<CellsCase> {};

// Each cell is the number the Chances tab shows for that pool: its "at
// least" for the goal's k, written the same way.
TEST_P(PlanCellsTest, AreTheChancesTabsNumbers) {
    const CellsCase& c = GetParam();
    const auto plan = odds_window::computePlanView({.diceText = "1", .mode = c.mode}, c.settings,
                                                   {.atLeast = c.atLeast});
    int compared = 0;
    for (std::size_t row = 0; row < plan.diceCounts.size(); ++row) {
        for (std::size_t column = 0; column < plan.targets.size(); ++column) {
            const auto odds =
                odds_window::computeOddsView({.diceText = QString::number(plan.diceCounts[row]),
                                              .targetText = QString::number(plan.targets[column]),
                                              .mode = c.mode},
                                             c.settings);
            const odds_window::OddsRow* shown = odds.row(c.atLeast);
            if (!shown) continue;
            const double cell = plan.chances[row][column];
            EXPECT_NEAR(cell, shown->atLeast, 1e-11)
                << plan.diceCounts[row] << " vs " << plan.targets[column];
            EXPECT_EQ(odds_window::formatChance(cell), odds_window::formatChance(shown->atLeast));
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}

INSTANTIATE_TEST_SUITE_P(Table, PlanCellsTest,
                         testing::Values(CellsCase{.name = "D6"},
                                         CellsCase{.name = "D8ThreeSuccesses",
                                                   .mode = engine::DieMode::D8,
                                                   .atLeast = 3},
                                         CellsCase{.name = "BonusOnePoint",
                                                   .settings = {.allowSuccess = true, .overNum = 1},
                                                   .atLeast = 4},
                                         CellsCase{.name = "D8BonusThreePoints",
                                                   .mode = engine::DieMode::D8,
                                                   .settings = {.allowSuccess = true, .overNum = 3},
                                                   .atLeast = 2}),
                         testing_support::RowName());

}  // namespace
