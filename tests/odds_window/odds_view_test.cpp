#include "odds_window/odds_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/odds.h"
#include "support/row_name.h"
#include "ui_common/percent_text.h"

namespace {

using odds_window::OddsInputs;
using startup::Settings;
using testing_support::PrintTo;

struct ViewCase {
    const char* name;
    OddsInputs inputs;
    Settings settings = {};
};

class OddsViewTest : public testing::TestWithParam<ViewCase> {};

// Every row is the engine's exact chance for the request Roll would make,
// and the rows run without gaps from the first to the last k whose chance
// is at least 1e-4, so that the chart's value axis shows every bar.
TEST_P(OddsViewTest, RowsAreTheEnginesExactOdds) {
    const ViewCase& c = GetParam();
    const auto view = odds_window::computeOddsView(c.inputs, c.settings);
    ASSERT_TRUE(view.refusal.isEmpty()) << view.refusal.toStdString();

    engine::RollRequest request{.diceCount = static_cast<std::int16_t>(c.inputs.diceText.toInt()),
                                .targetNumber = c.inputs.targetText.toDouble(),
                                .mode = c.inputs.mode,
                                .allowSuccess = c.settings.allowSuccess,
                                .overNum = c.settings.overNum};
    const engine::Distribution d = c.inputs.openTest
                                       ? engine::computeHighestTotalOdds(request)->highest
                                       : engine::computeOdds(request).odds.successes;
    EXPECT_EQ(view.measure, c.inputs.openTest ? "Highest total" : "Successes");
    std::vector<int> expectedKs;
    for (std::size_t k = 0; k < d.exactly.size(); ++k) {
        if (d.exactly[k] >= 1e-4) expectedKs.push_back(static_cast<int>(k));
    }
    ASSERT_FALSE(expectedKs.empty());
    for (int k = expectedKs.front() + 1; k < expectedKs.back(); ++k) {
        if (!std::binary_search(expectedKs.begin(), expectedKs.end(), k)) {
            expectedKs.insert(std::lower_bound(expectedKs.begin(), expectedKs.end(), k), k);
        }
    }
    ASSERT_EQ(view.rows.size(), expectedKs.size());
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const auto k = static_cast<std::size_t>(expectedKs[i]);
        EXPECT_EQ(view.rows[i].k, expectedKs[i]);
        EXPECT_EQ(view.rows[i].exactly, d.exactly[k]);
        EXPECT_EQ(view.rows[i].atLeast, d.atLeast[k]);
    }
}

constexpr auto kD8 = engine::DieMode::D8;

INSTANTIATE_TEST_SUITE_P(
    Table, OddsViewTest,
    testing::Values(
        ViewCase{.name = "SevenD6AgainstFive", .inputs = {.diceText = "7", .targetText = "5"}},
        ViewCase{.name = "D8", .inputs = {.diceText = "12", .targetText = "7", .mode = kD8}},
        ViewCase{.name = "D6BonusOn",
                 .inputs = {.diceText = "9", .targetText = "4"},
                 .settings = {.allowSuccess = true, .overNum = 3}},
        ViewCase{.name = "D8BonusOn",
                 .inputs = {.diceText = "40", .targetText = "6", .mode = kD8},
                 .settings = {.allowSuccess = true, .overNum = 2}},
        ViewCase{.name = "OpenTest",
                 .inputs = {.diceText = "5", .targetText = "4", .openTest = true}},
        ViewCase{.name = "OpenTestD8",
                 .inputs = {.diceText = "300", .targetText = "4", .mode = kD8, .openTest = true}},
        ViewCase{.name = "ZeroDice", .inputs = {.diceText = "0", .targetText = "4"}},
        ViewCase{.name = "LargestPool", .inputs = {.diceText = "32767", .targetText = "4"}}),
    testing_support::RowName());

TEST(OddsView, ReadsTheBoxesAsRollDoes) {
    // "2.5" rounds to 2 dice and "4.5" stays a fractional target, as Roll
    // reads them; 2 dice against 4.5 succeed on 5 or more: a third each.
    const auto view = odds_window::computeOddsView({.diceText = "2.5", .targetText = "4.5"}, {});
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(view.rows[0].exactly, 4.0 / 9);
    EXPECT_DOUBLE_EQ(view.rows[2].exactly, 1.0 / 9);
}

TEST(OddsView, SummarySaysTheChancesThatMatter) {
    const auto view = odds_window::computeOddsView({.diceText = "3", .targetText = "4"}, {});
    EXPECT_EQ(view.summary, (QStringList{"At least one success: 87.50%", "Expected successes: 1.50",
                                         "Chance of Rule of One!: 0.46%"}));

    const auto eights =
        odds_window::computeOddsView({.diceText = "1", .targetText = "4", .mode = kD8}, {});
    EXPECT_EQ(eights.summary.value(2), "Chance of Rule of Zero!: 12.50%");

    const auto highest =
        odds_window::computeOddsView({.diceText = "1", .targetText = "4", .openTest = true}, {});
    EXPECT_EQ(highest.summary.value(0), "Expected highest total: 4.20");  // 3.5 x 6/5

    // Points per bonus success 0 with bonus successes on: no roll counts.
    const auto none = odds_window::computeOddsView({.diceText = "2", .targetText = "4"},
                                                   {.allowSuccess = true, .overNum = 0});
    ASSERT_EQ(none.summary.size(), 4);
    EXPECT_TRUE(none.summary[3].startsWith("Cannot be counted: 100.00%. Bonus successes are "))
        << none.summary[3].toStdString();
}

// When 0 falls outside the shown range, its chance moves to the summary.
TEST(OddsView, ChanceOfNothingOutsideTheRangeIsInTheSummary) {
    // 20 dice against 4: no success has chance 2^-20, far below 1e-4.
    const auto view = odds_window::computeOddsView({.diceText = "20", .targetText = "4"}, {});
    ASSERT_FALSE(view.rows.empty());
    EXPECT_GT(view.rows.front().k, 0);
    EXPECT_TRUE(view.summary.contains("Chance of no success: <0.01%"))
        << view.summary.join('|').toStdString();

    const auto highest = odds_window::computeOddsView(
        {.diceText = "20", .targetText = "4", .mode = kD8, .openTest = true}, {});
    EXPECT_GT(highest.rows.front().k, 0);
    EXPECT_TRUE(highest.summary.contains("Chance of a highest total of 0: <0.01%"))
        << highest.summary.join('|').toStdString();

    // Shown in the rows, it is not repeated.
    const auto few = odds_window::computeOddsView({.diceText = "3", .targetText = "4"}, {});
    EXPECT_EQ(few.rows.front().k, 0);
    EXPECT_FALSE(few.summary.join('|').contains("no success"));
}

TEST(OddsView, InputRollWouldRefuseShowsRollsSentence) {
    const auto view = odds_window::computeOddsView({.diceText = "-3", .targetText = "4"}, {});
    EXPECT_EQ(view.refusal.toStdString(),
              engine::rollErrorMessage(engine::RollError::NegativeDiceCount));
    EXPECT_TRUE(view.rows.empty());
}

// The one way a chance is written, in every window.
struct PercentCase {
    const char* name;
    double chance;
    ui_common::PercentStyle style;
    const char* text;
};

class PercentTextTest : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentTextTest, WritesTheChance) {
    EXPECT_EQ(ui_common::percentText(GetParam().chance, GetParam().style).toStdString(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PercentTextTest,
    testing::Values(PercentCase{"Zero", 0.0, {}, "0.00%"},
                    PercentCase{"OneWhenCertain", 1.0, {.certain = true}, "100.00%"},
                    // 1 - 6^-21 is 1 in a double: not certain, never "100.00%".
                    PercentCase{"OneOnlyInTheRounding", 1.0, {}, ">99.99%"},
                    PercentCase{"Typical", 0.296296, {}, "29.63%"},
                    PercentCase{"TinyButNotZero", 4e-5, {}, "<0.01%"},
                    PercentCase{"RoundsUpToOneHundredth", 0.00005, {}, "0.01%"},
                    PercentCase{"AlmostCertain", 0.99995, {}, ">99.99%"},
                    PercentCase{"JustAboveTheBound", 0.999901, {}, ">99.99%"},
                    PercentCase{"AtTheBound", 0.9999, {}, "99.99%"},
                    PercentCase{"HalfRoundsUp", 0.65625, {}, "65.63%"},
                    PercentCase{"HalfJustBelowInTheLastBit", 0.65625 - 1e-16, {}, "65.63%"},
                    PercentCase{"AtTheBoundInTheLastBit", 0.9999 + 1e-16, {}, "99.99%"},
                    // Whole percentages, as luck and a session's chance read.
                    PercentCase{"WholeTypical", 0.58, {.decimals = 0}, "58%"},
                    PercentCase{"WholeNearlyAll", 0.996, {.decimals = 0}, ">99%"},
                    PercentCase{"WholeNearlyNone", 0.004, {.decimals = 0}, "<1%"},
                    // A goal as the player typed it.
                    PercentCase{"GoalTrimmed", 0.9, {.trimmed = true}, "90%"},
                    PercentCase{"GoalWithDecimals", 0.9999, {.trimmed = true}, "99.99%"}),
    testing_support::RowName());

// "100.00%" only where the event is certain: at least one success with 21
// dice against 2 misses with 6^-21, which a double cannot tell from 0.
TEST(OddsView, OnlyACertainChanceReadsOneHundred) {
    const auto many = odds_window::computeOddsView({.diceText = "21", .targetText = "2"}, {});
    EXPECT_TRUE(many.summary.contains("At least one success: >99.99%"))
        << many.summary.join('|').toStdString();
    const auto sure = odds_window::computeOddsView({.diceText = "3", .targetText = "1"}, {});
    EXPECT_TRUE(sure.summary.contains("At least one success: 100.00%"))
        << sure.summary.join('|').toStdString();
    ASSERT_EQ(sure.rows.size(), 1u);  // all three succeed
    EXPECT_EQ(odds_window::exactlyText(sure.rows.front()), "100.00%");
    EXPECT_EQ(odds_window::atLeastText(sure.rows.front()), "100.00%");
}

TEST(TableText, IsTabSeparatedWithAHeader) {
    const auto view = odds_window::computeOddsView({.diceText = "2", .targetText = "4"}, {});
    EXPECT_EQ(odds_window::tableText(view).toStdString(),
              "Successes\tExactly\tAt least\r\n"
              "0\t25.00%\t100.00%\r\n"
              "1\t50.00%\t75.00%\r\n"
              "2\t25.00%\t25.00%\r\n");
}

// A pinned pool adds its two columns, named by it; a count only one pool
// shows leaves the other's cells empty rather than guessing.
TEST(TableText, PinnedPoolAddsItsColumns) {
    const auto live = odds_window::computeOddsView({.diceText = "2", .targetText = "4"}, {});
    const auto pinned = odds_window::computeOddsView({.diceText = "1", .targetText = "4"}, {});
    EXPECT_EQ(pinned.pool, "1 D6 vs 4");
    EXPECT_EQ(odds_window::tableText(live, &pinned).toStdString(),
              "Successes\tExactly\tAt least\tExactly (1 D6 vs 4)\tAt least (1 D6 vs 4)\r\n"
              "0\t25.00%\t100.00%\t50.00%\t100.00%\r\n"
              "1\t50.00%\t75.00%\t50.00%\t50.00%\r\n"
              "2\t25.00%\t25.00%\t\t\r\n");
}

}  // namespace
