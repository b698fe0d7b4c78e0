#include "odds_window/plan_view.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "engine/conversions.h"
#include "engine/planner.h"

namespace odds_window {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("odds_window", text); }

constexpr int kFewestRows = 30;
constexpr int kRowsPastTheCurrent = 10;

// p as the spin box shows it: "90%", "99.99%".
QString percentText(double chance) {
    QString text = QString::number(chance * 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text + QLatin1Char('%');
}

}  // namespace

QString goalText(bool openTest, int atLeast) {
    if (openTest) return tr("a highest total of at least %1").arg(atLeast);
    return atLeast == 1 ? tr("at least 1 success") : tr("at least %1 successes").arg(atLeast);
}

PlanView computePlanView(const OddsInputs& inputs, const startup::Settings& settings,
                         const PlanGoal& goal) {
    const engine::RollRequest current =
        engine::requestFromEntries(inputs.diceText.toStdString(), inputs.targetText.toStdString(),
                                   inputs.mode, settings.allowSuccess, settings.overNum);
    PlanView view;
    view.openTest = inputs.openTest;
    const QString target = QString::fromStdString(engine::numberText(current.targetNumber));
    const QString goalWords = goalText(inputs.openTest, goal.atLeast);
    // The highest total does not depend on the target number.
    const QString against = inputs.openTest ? QString() : tr(" against %1").arg(target);

    const engine::FewestDice fewest = engine::fewestDice({.targetNumber = current.targetNumber,
                                                          .mode = inputs.mode,
                                                          .allowSuccess = settings.allowSuccess,
                                                          .overNum = settings.overNum,
                                                          .openTest = inputs.openTest,
                                                          .atLeast = goal.atLeast,
                                                          .chance = goal.chance});
    view.fewestDice = fewest.dice;
    if (fewest.dice) {
        const QString dice =
            *fewest.dice == 1 ? tr("1 die gives") : tr("%1 dice give").arg(*fewest.dice);
        view.answer =
            tr("%1 %2 for %3%4.").arg(dice, formatChance(fewest.chance), goalWords, against);
    } else {
        view.answer = tr("No pool up to %1 dice reaches %2 for %3%4.")
                          .arg(QLocale(QLocale::English).toString(engine::kMostDice),
                               percentText(goal.chance), goalWords, against);
    }

    const int rows = std::clamp(static_cast<int>(current.diceCount) + kRowsPastTheCurrent,
                                kFewestRows, engine::kMostDice);
    for (int n = 1; n <= rows; ++n) view.diceCounts.push_back(n);
    const int lastTarget = inputs.mode == engine::DieMode::D8 ? 24 : 20;
    for (int t = 2; t <= lastTarget; ++t) view.targets.push_back(t);

    view.chances.assign(view.diceCounts.size(), std::vector<double>(view.targets.size(), 0.0));
    for (std::size_t column = 0; column < view.targets.size(); ++column) {
        const int t = view.targets[column];
        engine::RollRequest base = current;
        base.targetNumber = t;
        // With Open Test the columns are the highest totals themselves.
        const std::vector<double> byDice =
            engine::chancesByDice(base, inputs.openTest, inputs.openTest ? t : goal.atLeast, rows);
        for (std::size_t row = 0; row < byDice.size(); ++row)
            view.chances[row][column] = byDice[row];
    }
    if (current.diceCount >= 1 && current.diceCount <= rows)
        view.currentRow = current.diceCount - 1;
    // The current pool's column: its target number, or with Open Test the
    // highest total the goal asks for.
    const double columnValue = inputs.openTest ? goal.atLeast : current.targetNumber;
    const auto column =
        std::find(view.targets.begin(), view.targets.end(), static_cast<int>(columnValue));
    if (column != view.targets.end() && static_cast<double>(*column) == columnValue) {
        view.currentColumn = static_cast<int>(column - view.targets.begin());
    }
    return view;
}

}  // namespace odds_window
