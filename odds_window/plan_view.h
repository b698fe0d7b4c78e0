// What the odds window's Plan tab shows for one state of the main window and
// one goal: the fewest dice that reach it (as a sentence), and the chance
// of the goal for every pool of 1 to 30 dice (more when the main window
// holds more) against every target number of the die mode.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "odds_window/odds_view.h"
#include "startup/settings.h"

namespace odds_window {

struct PlanGoal {
    int atLeast = 1;      // k
    double chance = 0.9;  // p, 0.0001 to 0.9999
};

struct PlanView {
    // "7 dice give 93.75% for at least 2 successes against 4.", or that no
    // pool up to 32,767 dice reaches the chance.
    QString answer;
    std::optional<int> fewestDice;
    std::vector<int> diceCounts;               // the table's rows
    std::vector<int> targets;                  // its columns (with Open Test: highest totals)
    std::vector<std::vector<double>> chances;  // [row][column]
    // The main window's own pool, or -1 where it is not in the table.
    int currentRow = -1;
    int currentColumn = -1;
    bool openTest = false;
};

// Rows from 1 to 30 dice, and up to the main window's count plus 10 when
// that is larger; columns 2 to 20 (D6) or 2 to 24 (D8).
PlanView computePlanView(const OddsInputs& inputs, const startup::Settings& settings,
                         const PlanGoal& goal);

// The goal in words: "at least 2 successes", "a highest total of at least 6".
QString goalText(bool openTest, int atLeast);

}  // namespace odds_window
