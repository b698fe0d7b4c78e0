/*
 * Turns the main window's entries and a goal into a query, and works out from it the table's
 * frame, the sentence on the fewest dice and the cells of a block of rows. The probabilities come
 * from the engine; the code here picks what to ask for and puts the results into cells and words.
 * The functions keep no state between calls, which lets the worker's thread run fewestDiceFor and
 * planChances on its own copies. With Open Test a column is a highest total and not a target
 * number, so the frame, the cells and the sentence each make that distinction.
 */
#include "odds_window/plan_view.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/conversions.h"
#include "engine/odds.h"
#include "ui_common/number_locale.h"
#include "ui_common/percent_text.h"

namespace odds_window {

namespace {

// The plan's words, in the odds window's context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(odds_window)
};

constexpr int kFewestRows = 30;
constexpr int kRowsPastTheCurrent = 10;

}  // namespace

QString goalText(bool openTest, int atLeast) {
    if (openTest) return Words::tr("a highest total of at least %1").arg(atLeast);
    // One success has its own text because %n only gets a proper plural form from a translation;
    // the bare source text would read "1 successes".
    return atLeast == 1 ? Words::tr("at least 1 success")
                        : Words::tr("at least %n successes", nullptr, atLeast);
}

PlanQuery planQuery(const OddsInputs& inputs, const startup::Settings& settings,
                    const PlanGoal& goal) {
    return {.pool = engine::requestFromEntries(inputs.diceText.toStdString(),
                                               inputs.targetText.toStdString(), inputs.mode,
                                               settings.allowSuccess, settings.overNum),
            .openTest = inputs.openTest,
            .goal = goal};
}

PlanTable planTable(const PlanQuery& query) {
    PlanTable table;
    table.openTest = query.openTest;
    const int dice = query.pool.diceCount;
    // 25 dice give 35 rows; 5 dice would give 15 and are raised to 30. The upper bound keeps every
    // row's dice count one the engine can roll.
    table.rows = std::clamp(dice + kRowsPastTheCurrent, kFewestRows, engine::kMostDice);
    const int lastTarget = query.pool.mode == engine::DieMode::D8 ? 24 : 20;
    // The targets run on without gaps from 2, so column c holds c + 2.
    for (int t = 2; t <= lastTarget; ++t) table.targets.push_back(t);
    if (dice >= 1 && dice <= table.rows) table.currentRow = dice - 1;
    // The current pool's column: its target number, or with Open Test the
    // highest total the goal asks for.
    const double columnValue = query.openTest ? query.goal.atLeast : query.pool.targetNumber;
    const auto column =
        std::find(table.targets.begin(), table.targets.end(), static_cast<int>(columnValue));
    // The cast drops any fraction: 4.5 finds the column of 4, and this comparison turns it down,
    // so the pool counts as being in no column.
    if (column != table.targets.end() && static_cast<double>(*column) == columnValue) {
        table.currentColumn = static_cast<int>(column - table.targets.begin());
    }
    return table;
}

// The pool's own dice count is left out, as it is the number being looked for.
engine::FewestDice fewestDiceFor(const PlanQuery& query) {
    return engine::fewestDice({.targetNumber = query.pool.targetNumber,
                               .mode = query.pool.mode,
                               .allowSuccess = query.pool.allowSuccess,
                               .overNum = query.pool.overNum,
                               .openTest = query.openTest,
                               .atLeast = query.goal.atLeast,
                               .chance = query.goal.chance});
}

QString fewestDiceText(const PlanQuery& query, const engine::FewestDice& fewest) {
    // The sentence is put together from parts. The part for the target number brings its own
    // leading space, so that it can be empty with Open Test without leaving a gap before the full
    // stop.
    const QString goalWords = goalText(query.openTest, query.goal.atLeast);
    // The highest total does not depend on the target number.
    const QString against =
        query.openTest
            ? QString()
            : Words::tr(" against %1")
                  .arg(QString::fromStdString(engine::numberText(query.pool.targetNumber)));
    if (fewest.dice) {
        const QString dice = *fewest.dice == 1 ? Words::tr("1 die gives")
                                               : Words::tr("%n dice give", nullptr, *fewest.dice);
        // Certainty is asked for the pool the sentence names, with the dice count found and not
        // the one in the main window.
        engine::RollRequest pool = query.pool;
        pool.diceCount = static_cast<std::int16_t>(*fewest.dice);
        const QString chance = ui_common::percentText(
            fewest.chance,
            {.certain = engine::certainAtLeast(pool, query.openTest, query.goal.atLeast)});
        // One arg call fills all the places at once. Chained calls would search the inserted texts
        // too, and a percentage written with its sign first, such as "%93", would be taken for a
        // place to fill.
        return Words::tr("%1 %2 for %3%4.").arg(dice, chance, goalWords, against);
    }
    return Words::tr("No pool up to %1 dice reaches %2 for %3%4.")
        .arg(ui_common::numberLocale().toString(engine::kMostDice),
             // p as the spin box shows it: "90%", "99.99%".
             ui_common::percentText(query.goal.chance, {.trimmed = true}), goalWords, against);
}

QString cellText(const PlanCell& cell) {
    return ui_common::percentText(cell.chance, {.certain = cell.certain});
}

PlanRows planChances(const PlanQuery& query, const PlanTable& table, int firstRow, int lastRow) {
    // Callers may ask for a whole block that runs past the table: rows 0 to 31 of a table of 30
    // rows become 0 to 29, and a block wholly outside it gives no rows.
    firstRow = std::max(0, firstRow);
    lastRow = std::min(lastRow, table.rows - 1);
    if (lastRow < firstRow) return {};
    PlanRows chances(static_cast<std::size_t>(lastRow - firstRow + 1),
                     std::vector<PlanCell>(table.targets.size()));
    // Goes column by column, because one engine call answers a single target for the whole range
    // of dice counts.
    for (std::size_t column = 0; column < table.targets.size(); ++column) {
        const int t = table.targets[column];
        engine::RollRequest base = query.pool;
        base.targetNumber = t;
        // With Open Test the columns are the highest totals themselves.
        const std::vector<double> byDice =
            engine::chancesByDice(base, query.openTest, query.openTest ? t : query.goal.atLeast,
                                  firstRow + 1, lastRow + 1);
        const int k = query.openTest ? t : query.goal.atLeast;
        // Relies on byDice holding one chance for each dice count asked for, in rising order, as
        // chances has exactly that many rows.
        for (std::size_t row = 0; row < byDice.size(); ++row) {
            engine::RollRequest pool = base;
            // Row 2 of the block that starts at row 32 is 32 + 1 + 2 = 35 dice.
            pool.diceCount = static_cast<std::int16_t>(firstRow + 1 + static_cast<int>(row));
            chances[row][column] = {.chance = byDice[row],
                                    .certain = engine::certainAtLeast(pool, query.openTest, k)};
        }
    }
    return chances;
}

}  // namespace odds_window
