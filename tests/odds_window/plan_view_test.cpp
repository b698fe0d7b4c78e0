/*
 * Checks the dice planner from text inputs through to finished numbers and sentences. planQuery
 * turns the inputs, settings and goal into a query, planTable derives the table's rows and target
 * columns from it, and planChances fills a block of those rows. The fixed tests pin the answer
 * sentences and the table's shape. The parameterized test recomputes each sampled cell with the
 * engine and also compares its text with the odds view wherever that view lists the count. Rows
 * count from zero, so row r stands for r + 1 dice.
 */
#include "odds_window/plan_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/planner.h"
#include "support/row_name.h"

namespace {

using odds_window::OddsInputs;
using odds_window::PlanGoal;
using startup::Settings;
using testing_support::PrintTo;

// The fewest dice for a goal, in words, as the answer line says it.
QString answerFor(const OddsInputs& inputs, const Settings& settings, const PlanGoal& goal) {
    // The same query goes to the search and to the sentence, so the goal named in the words is the
    // one searched for.
    const odds_window::PlanQuery query = odds_window::planQuery(inputs, settings, goal);
    return odds_window::fewestDiceText(query, odds_window::fewestDiceFor(query));
}

TEST(PlanView, FewestDiceInWords) {
    // Each die succeeds half the time against 4: 7 dice give 1 - 8/128
    // for two or more, 6 dice only 57/64.
    const auto query = odds_window::planQuery({.diceText = "1", .targetText = "4"}, {},
                                              {.atLeast = 2, .chance = 0.9});
    EXPECT_EQ(odds_window::fewestDiceFor(query).dice, 7);
    EXPECT_EQ(answerFor({.diceText = "1", .targetText = "4"}, {}, {.atLeast = 2, .chance = 0.9}),
              "7 dice give 93.75% for at least 2 successes against 4.");
    const auto table = odds_window::planTable(query);
    // Both row bounds are inclusive, so 5, 5 yields one row at index 0. Columns start at target 2,
    // which puts target 4 at index 2. 57/64 has an exact binary form, so no tolerance is needed.
    EXPECT_EQ(odds_window::planChances(query, table, 5, 5)[0][2].chance, 57.0 / 64);  // 6 dice vs 4

    // One die reaches 2 on five faces of six, 83.33%, which already passes the 50% asked for. The
    // wording must turn singular for both the die and the success.
    EXPECT_EQ(answerFor({.diceText = "1", .targetText = "2"}, {}, {.atLeast = 1, .chance = 0.5}),
              "1 die gives 83.33% for at least 1 success against 2.");
    // The search ends at 32,767, the largest count a std::int16_t can hold, and the sentence then
    // states the goal as out of reach.
    EXPECT_EQ(
        answerFor({.diceText = "1", .targetText = "30"}, {}, {.atLeast = 500, .chance = 0.9999}),
        "No pool up to 32,767 dice reaches 99.99% for at least 500 successes against 30.");

    // With Open Test the goal is a highest total, whatever the target.
    const QString highest = answerFor({.diceText = "1", .targetText = "4", .openTest = true}, {},
                                      {.atLeast = 6, .chance = 0.9});
    EXPECT_TRUE(highest.endsWith(" for a highest total of at least 6.")) << highest.toStdString();
}

TEST(PlanView, RowsAndColumnsAndTheCurrentPool) {
    // A small pool still gets 30 rows. 7 dice are row 6, and target 5 is column 3, after 2, 3 and
    // 4.
    const auto few = odds_window::planTable(
        odds_window::planQuery({.diceText = "7", .targetText = "5"}, {}, {}));
    EXPECT_EQ(few.rows, 30);
    EXPECT_EQ(few.targets.front(), 2);
    EXPECT_EQ(few.targets.back(), 20);
    EXPECT_EQ(few.currentRow, 6);
    EXPECT_EQ(few.currentColumn, 3);

    // 45 dice outgrow the 30 rows, and the table runs ten past the pool, to 55. The die type moves
    // the last column: 24 for D8, 20 for D6.
    const auto many = odds_window::planTable(odds_window::planQuery(
        {.diceText = "45", .targetText = "4.5", .mode = engine::DieMode::D8}, {}, {}));
    EXPECT_EQ(many.rows, 55);
    EXPECT_EQ(many.targets.back(), 24);
    EXPECT_EQ(many.currentRow, 44);
    EXPECT_EQ(many.currentColumn, -1);  // a fractional target has no column

    // At the largest pool no further rows follow, so the current row is also the last one.
    const auto most = odds_window::planTable(
        odds_window::planQuery({.diceText = "32767", .targetText = "6"}, {}, {}));
    EXPECT_EQ(most.rows, 32767);
    EXPECT_EQ(most.currentRow, 32766);
}

struct CellsCase {
    const char* name;
    engine::DieMode mode = engine::DieMode::D6;
    Settings settings = {};
    int atLeast = 1;
    // The main window's dice, and the block of the table's rows compared
    // (every columnStep-th column).
    int dice = 1;
    // Zero-based and inclusive at both ends: the defaults cover 1 to 30 dice.
    int firstRow = 0;
    int lastRow = 29;
    std::size_t columnStep = 1;
    // A strict lower bound on the cells checked, not the exact number.
    int compared = 50;
};

class PlanCellsTest : public testing::TestWithParam<CellsCase> {};

// Each cell is the number the Chances tab shows for that pool: its "at
// least" for the goal's k, written the same way.
TEST_P(PlanCellsTest, AreTheChancesTabsNumbers) {
    const CellsCase& c = GetParam();
    // c.dice only has to make the table tall enough for lastRow; the count behind each cell comes
    // from its own row.
    const auto query = odds_window::planQuery({.diceText = QString::number(c.dice), .mode = c.mode},
                                              c.settings, {.atLeast = c.atLeast});
    const auto table = odds_window::planTable(query);
    const auto chances = odds_window::planChances(query, table, c.firstRow, c.lastRow);
    // Stops here on a wrong size, because the loop takes its length from chances and would
    // otherwise check too few or too many rows.
    ASSERT_EQ(chances.size(), static_cast<std::size_t>(c.lastRow - c.firstRow + 1));
    int compared = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const int dice = c.firstRow + static_cast<int>(i) + 1;
        for (std::size_t column = 0; column < table.targets.size(); column += c.columnStep) {
            // Starting from the query's pool keeps its mode and settings; only the dice and the
            // target differ from cell to cell.
            engine::RollRequest pool = query.pool;
            pool.diceCount = static_cast<std::int16_t>(dice);
            pool.targetNumber = table.targets[column];
            const double cell = chances[i][column].chance;
            const double expected = engine::chanceOfAtLeast(pool, false, c.atLeast);
            // The two results may round differently in the last digits, so they are compared
            // within 1e-11, while the displayed texts below must match exactly.
            EXPECT_NEAR(cell, expected, 1e-11) << dice << " vs " << table.targets[column];
            // Where the Chances tab lists the count, the same number.
            const auto odds =
                odds_window::computeOddsView({.diceText = QString::number(dice),
                                              .targetText = QString::number(table.targets[column]),
                                              .mode = c.mode},
                                             c.settings);
            // row() gives null for a count the view does not list; such a cell is checked by
            // number alone.
            if (const odds_window::OddsRow* shown = odds.row(c.atLeast)) {
                EXPECT_EQ(odds_window::cellText(chances[i][column]),
                          odds_window::atLeastText(*shown));
            }
            ++compared;
        }
    }
    // Keeps the test from passing on an empty table. For three rows and targets 2 to 20 taken in
    // steps of three, 3 x 7 = 21 cells pass the bound of 10.
    EXPECT_GT(compared, c.compared);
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
                                                   .atLeast = 2},
                                         // The last rows with the most dice, where a count
                                         // can pass 32767 and fail the roll.
                                         CellsCase{.name = "TopRowsBonusOnePoint",
                                                   .settings = {.allowSuccess = true, .overNum = 1},
                                                   .atLeast = 2,
                                                   .dice = 32767,
                                                   .firstRow = 32764,
                                                   .lastRow = 32766,
                                                   .columnStep = 3,
                                                   .compared = 10},
                                         CellsCase{.name = "TopRowsD8ManySuccesses",
                                                   .mode = engine::DieMode::D8,
                                                   .settings = {.allowSuccess = true, .overNum = 1},
                                                   .atLeast = 20000,
                                                   .dice = 32767,
                                                   .firstRow = 32765,
                                                   .lastRow = 32766,
                                                   .columnStep = 4,
                                                   .compared = 8}),
                         testing_support::RowName());

}  // namespace
