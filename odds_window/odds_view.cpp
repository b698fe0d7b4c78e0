/*
 * Turns inputs and settings into rows and finished texts that the table and chart only have to lay
 * out. computeOddsView asks the engine for the distribution, cuts it to the counts worth showing
 * and words the summary; a refused request yields a view that holds the refusal alone. shownCounts
 * and tableText combine a live view with a pinned one, and tableText finds the chances by count
 * through OddsView::row. That lookup relies on shownRows producing rows without gaps.
 */
#include "odds_window/odds_view.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "engine/odds.h"
#include "ui_common/number_locale.h"
#include "ui_common/percent_text.h"
#include "ui_common/texts.h"

namespace odds_window {

namespace {

// Every k from the first to the last whose chance is worth showing, so
// that the chart's axis runs without gaps; the likeliest k when none is.
std::vector<OddsRow> shownRows(const engine::Distribution& d, const engine::RollRequest& request,
                               bool openTest) {
    // Starts past the end, so that an unchanged value afterwards means no chance reached the
    // threshold.
    std::size_t first = d.exactly.size();
    std::size_t last = 0;
    for (std::size_t k = 0; k < d.exactly.size(); ++k) {
        if (d.exactly[k] >= kShownChance) {
            first = std::min(first, k);
            last = k;
        }
    }
    if (first == d.exactly.size()) {
        first = last = static_cast<std::size_t>(
            std::max_element(d.exactly.begin(), d.exactly.end()) - d.exactly.begin());
    }
    std::vector<OddsRow> rows;
    // Counts between the ends stay even when they are below the threshold: chances 0.00005, 0.2,
    // 0.00003, 0.3 give first 1 and last 3, so 2 is kept. The size test matters for an empty
    // distribution, where first and last are both 0 and there is nothing to read.
    for (std::size_t k = first; k <= last && k < d.exactly.size(); ++k) {
        const auto count = static_cast<long long>(k);
        rows.push_back({.k = static_cast<int>(k),
                        .exactly = d.exactly[k],
                        .atLeast = d.atLeast[k],
                        .certainExactly = engine::certainExactly(request, openTest, count),
                        .certainAtLeast = engine::certainAtLeast(request, openTest, count)});
    }
    return rows;
}

// When the shown range starts above 0, the chance of 0 goes to the summary.
void sayTheChanceOfNothing(OddsView& view, const engine::Distribution& d, const QString& what) {
    if (view.rows.empty() || view.rows.front().k == 0 || d.exactly.empty()) return;
    // An impossible 0 gets no line; one that is merely too rare for the table does.
    if (!(d.exactly[0] > 0.0)) return;
    view.summary << what.arg(ui_common::percentText(d.exactly[0]));
}

QString number(double value) { return ui_common::numberLocale().toString(value, 'f', 2); }

// The odds window's words that are not a widget's own.
struct Words {
    // Gives the free functions here a tr() with the translation context odds_window.
    Q_DECLARE_TR_FUNCTIONS(odds_window)
};

}  // namespace

QString exactlyName() { return Words::tr("Exactly"); }

QString atLeastName() { return Words::tr("At least"); }

QString exactlyText(const OddsRow& row) {
    // The certain flag travels with the number, because a chance a hair below 1 can round to 1.0
    // in a double and must not be written as 100.00%.
    return ui_common::percentText(row.exactly, {.certain = row.certainExactly});
}

QString atLeastText(const OddsRow& row) {
    return ui_common::percentText(row.atLeast, {.certain = row.certainAtLeast});
}

OddsView computeOddsView(const OddsInputs& inputs, const startup::Settings& settings) {
    // The request exactly as the Roll command builds it.
    const engine::RollRequest request =
        engine::requestFromEntries(inputs.diceText.toStdString(), inputs.targetText.toStdString(),
                                   inputs.mode, settings.allowSuccess, settings.overNum);

    OddsView view;
    const engine::OddsOutcome outcome = engine::computeOdds(request);
    // Returning here leaves the rows and summary empty and the pool unnamed, so a user of the view
    // tests refusal first.
    if (!outcome.ok()) {
        view.refusal = ui_common::rollErrorText(outcome.error);
        return view;
    }
    const engine::Odds& odds = outcome.odds;
    const QString lowest = ui_common::lowestFacesWarning(inputs.mode);
    view.pool = ui_common::poolText(request, inputs.openTest);
    if (inputs.openTest) {
        const auto highest = engine::computeHighestTotalOdds(request);
        view.measure = Words::tr("Highest total");
        view.title = Words::tr("Chances of the highest total");
        view.rows = shownRows(highest->highest, request, true);
        view.summary << Words::tr("Expected highest total: %1").arg(number(highest->mean));
        sayTheChanceOfNothing(view, highest->highest,
                              Words::tr("Chance of a highest total of 0: %1"));
    } else {
        const engine::Distribution& d = odds.successes;
        view.measure = Words::tr("Successes");
        view.title = Words::tr("Chances of the successes");
        view.rows = shownRows(d, request, false);
        // Without an entry for 1, the chance of one or more is what remains of 0 or more once
        // exactly 0 is taken away, for instance 1.0 - 1.0 = 0.
        const double atLeastOne = d.atLeast.size() > 1 ? d.atLeast[1] : d.atLeast[0] - d.exactly[0];
        view.summary << Words::tr("At least one success: %1")
                            .arg(ui_common::percentText(
                                atLeastOne,
                                {.certain = engine::certainAtLeast(request, false, 1)}));
        view.summary << Words::tr("Expected successes: %1")
                            .arg(odds.mean ? number(*odds.mean) : Words::tr("none"));
        sayTheChanceOfNothing(view, d, Words::tr("Chance of no success: %1"));
    }
    // Zero dice meet this condition trivially, which is the one case marked certain.
    view.summary << Words::tr("Chance of %1: %2")
                        .arg(lowest, ui_common::percentText(odds.allLowest,
                                                            {.certain = request.diceCount == 0}));
    if (odds.fail > 0) {
        view.summary << Words::tr("Cannot be counted: %1. %2")
                            // No points per bonus success fail every roll by rule.
                            .arg(ui_common::percentText(
                                     odds.fail, {.certain = odds.failReason ==
                                                            engine::RollError::OverNumZero}),
                                 ui_common::rollErrorText(odds.failReason));
    }
    return view;
}

const OddsRow* OddsView::row(int k) const {
    // The rows run without gaps.
    if (rows.empty() || k < rows.front().k || k > rows.back().k) return nullptr;
    // With rows for 3 to 8, for example, k = 5 is at index 5 - 3 = 2.
    return &rows[static_cast<std::size_t>(k - rows.front().k)];
}

std::vector<int> shownCounts(const OddsView& view, const OddsView* pinned) {
    std::vector<int> counts;
    for (const OddsRow& r : view.rows) counts.push_back(r.k);
    if (pinned) {
        for (const OddsRow& r : pinned->rows) counts.push_back(r.k);
    }
    // Two pools can overlap, and unique drops only neighbouring duplicates, so the sort has to
    // come first: 0 1 2 and 1 2 3 become 0 1 2 3.
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

QString pinnedHeader(const OddsView& pinned, const QString& column) {
    return QStringLiteral("%1 (%2)").arg(column, pinned.pool);
}

QString tableText(const OddsView& view, const OddsView* pinned) {
    const QString exactly = exactlyName();
    const QString atLeast = atLeastName();
    QString text = view.measure + QLatin1Char('\t') + exactly + QLatin1Char('\t') + atLeast;
    if (pinned) {
        text += QLatin1Char('\t') + pinnedHeader(*pinned, exactly) + QLatin1Char('\t') +
                pinnedHeader(*pinned, atLeast);
    }
    text += QStringLiteral("\r\n");
    // A count one pool does not show has no chance worth showing there.
    auto chances = [](const OddsView& v, int k) {
        const OddsRow* r = v.row(k);
        // A missing row still yields the tab between its two cells, which keeps the columns after
        // it in place.
        return r ? exactlyText(*r) + QLatin1Char('\t') + atLeastText(*r) : QStringLiteral("\t");
    };
    for (int k : shownCounts(view, pinned)) {
        text += QString::number(k) + QLatin1Char('\t') + chances(view, k);
        if (pinned) text += QLatin1Char('\t') + chances(*pinned, k);
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace odds_window
