// What the odds window's Plan tab shows for one state of the main window and
// one goal: the table's frame (a row for every pool of 1 to 30 dice, more
// when the main window holds more; a column for every target number of the
// die mode), known at once; the fewest dice that reach the goal, in words;
// and the goal's chance for any block of the table's rows. The last two
// can take long enough to be worked out away from the window (plan_worker.h),
// so each is a function of the plan's query alone.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/planner.h"
#include "engine/roll.h"
#include "odds_window/odds_view.h"
#include "startup/settings.h"

namespace odds_window {

struct PlanGoal {
    int atLeast = 1;      // k
    double chance = 0.9;  // p, 0.0001 to 0.9999
};

// What one plan asks: the main window's pool as Roll would read it, and the
// goal.
struct PlanQuery {
    engine::RollRequest pool;
    bool openTest = false;
    PlanGoal goal;
};

// The table's rows and columns, and where the main window's pool is.
struct PlanTable {
    int rows = 0;              // dice counts 1 to rows
    std::vector<int> targets;  // the columns (with Open Test: highest totals)
    // The main window's own pool, or -1 where it is not in the table.
    int currentRow = -1;
    int currentColumn = -1;
    bool openTest = false;
};

PlanQuery planQuery(const OddsInputs& inputs, const startup::Settings& settings,
                    const PlanGoal& goal);

// Rows from 1 to 30 dice, and up to the main window's count plus 10 when
// that is larger; columns 2 to 20 (D6) or 2 to 24 (D8).
PlanTable planTable(const PlanQuery& query);

// The fewest dice for the goal: engine::fewestDice of the query.
engine::FewestDice fewestDiceFor(const PlanQuery& query);

// "7 dice give 93.75% for at least 2 successes against 4.", or that no pool
// up to 32,767 dice reaches the chance.
QString fewestDiceText(const PlanQuery& query, const engine::FewestDice& fewest);

// One cell: the goal's chance for its pool, and whether it is certain (not
// only 1 in a double's rounding).
struct PlanCell {
    double chance = 0.0;
    bool certain = false;
};
using PlanRows = std::vector<std::vector<PlanCell>>;  // [row][column]

// The cells of the table's rows firstRow..lastRow (0-based, within the
// table): [row - firstRow][column].
PlanRows planChances(const PlanQuery& query, const PlanTable& table, int firstRow, int lastRow);

// A cell as the table writes it, the Chances tab's way.
QString cellText(const PlanCell& cell);

// The goal in words: "at least 2 successes", "a highest total of at least 6".
QString goalText(bool openTest, int atLeast);

}  // namespace odds_window
