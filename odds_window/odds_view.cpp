#include "odds_window/odds_view.h"

#include <QCoreApplication>

#include "engine/odds.h"
#include "ui_common/texts.h"

namespace odds_window {

namespace {

std::vector<OddsRow> shownRows(const engine::Distribution& d) {
    std::vector<OddsRow> rows;
    for (std::size_t k = 0; k < d.exactly.size(); ++k) {
        if (k == 0 || d.exactly[k] >= kShownChance) {
            rows.push_back({static_cast<int>(k), d.exactly[k], d.atLeast[k]});
        }
    }
    return rows;
}

QString number(double value) { return QString::number(value, 'f', 2); }

QString tr(const char* text) { return QCoreApplication::translate("odds_window", text); }

}  // namespace

QString formatChance(double chance) {
    if (chance <= 0.0) return QStringLiteral("0.00%");
    if (chance >= 1.0) return QStringLiteral("100.00%");
    const double percent = chance * 100.0;
    if (percent > 99.99) return QStringLiteral(">99.99%");
    const QString text = QString::number(percent, 'f', 2);
    if (text == QLatin1String("0.00")) return QStringLiteral("<0.01%");
    return text + QLatin1Char('%');
}

OddsView computeOddsView(const OddsInputs& inputs, const startup::Settings& settings) {
    // The request exactly as the Roll command builds it.
    const engine::RollRequest request =
        engine::requestFromEntries(inputs.diceText.toStdString(), inputs.targetText.toStdString(),
                                   inputs.mode, settings.allowSuccess, settings.overNum);

    OddsView view;
    const engine::OddsOutcome outcome = engine::computeOdds(request);
    if (!outcome.ok()) {
        view.refusal = QString::fromStdString(engine::rollErrorMessage(outcome.error));
        return view;
    }
    const engine::Odds& odds = outcome.odds;
    const QString lowest = ui_common::lowestFacesWarning(inputs.mode);
    if (inputs.openTest) {
        const auto highest = engine::computeHighestTotalOdds(request);
        view.measure = tr("Highest total");
        view.rows = shownRows(highest->highest);
        view.summary << tr("Expected highest total: %1").arg(number(highest->mean));
    } else {
        const engine::Distribution& d = odds.successes;
        view.measure = tr("Successes");
        view.rows = shownRows(d);
        const double atLeastOne = d.atLeast.size() > 1 ? d.atLeast[1] : d.atLeast[0] - d.exactly[0];
        view.summary << tr("At least one success: %1").arg(formatChance(atLeastOne));
        view.summary
            << tr("Expected successes: %1").arg(odds.mean ? number(*odds.mean) : tr("none"));
    }
    view.summary << QStringLiteral("%1: %2").arg(lowest, formatChance(odds.allLowest));
    if (odds.fail > 0) {
        view.summary << tr("Cannot be counted: %1. %2")
                            .arg(formatChance(odds.fail),
                                 QString::fromStdString(engine::rollErrorMessage(odds.failReason)));
    }
    return view;
}

QString tableText(const OddsView& view) {
    QString text = view.measure + QLatin1Char('\t') + tr("Exactly") + QLatin1Char('\t') +
                   tr("At least") + QStringLiteral("\r\n");
    for (const OddsRow& row : view.rows) {
        text += QString::number(row.k) + QLatin1Char('\t') + formatChance(row.exactly) +
                QLatin1Char('\t') + formatChance(row.atLeast) + QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace odds_window
