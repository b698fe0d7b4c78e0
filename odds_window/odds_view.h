// What the odds window shows for one state of the main window: the rows of
// its table and chart, the summary lines, or the sentence that refuses the
// input. Computed from the entry texts exactly as Roll reads them, the die
// mode, Open Test and the current settings, with the engine's exact odds;
// its words and numbers in the language spoken when it is computed.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/roll.h"
#include "startup/settings.h"

namespace odds_window {

// The main window's state that the odds depend on.
struct OddsInputs {
    QString diceText = "1";
    QString targetText = "4";
    engine::DieMode mode = engine::DieMode::D6;
    bool openTest = false;
    friend bool operator==(const OddsInputs&, const OddsInputs&) = default;
};

struct OddsRow {
    int k = 0;
    double exactly = 0.0;
    double atLeast = 0.0;
    // Whether the chance is 1 for certain, not only in a double's rounding.
    bool certainExactly = false;
    bool certainAtLeast = false;
};

struct OddsView {
    // Set when Roll would refuse the input: Roll's own sentence, and
    // nothing else is shown.
    QString refusal;
    // "Successes", or "Highest total" with Open Test.
    QString measure;
    // The chart's title: "Chances of the successes", "Chances of the highest
    // total".
    QString title;
    // The pool in a few words, "7 D6 vs 5", as a pinned pool is named.
    QString pool;
    // Every k from the first to the last whose chance is at least
    // kShownChance, in order.
    std::vector<OddsRow> rows;
    QStringList summary;

    // The row of k; null when it is not shown.
    const OddsRow* row(int k) const;
};

// Counts below this chance are left out of table and chart (the chance of
// 0, when left out, is in the summary).
inline constexpr double kShownChance = 1e-4;

OddsView computeOddsView(const OddsInputs& inputs, const startup::Settings& settings);

// A row's chances as the table writes them: "29.63%", "<0.01%", ">99.99%",
// "100.00%" only where certain.
QString exactlyText(const OddsRow& row);
QString atLeastText(const OddsRow& row);

// The names of the chances' columns (and of the chart's series): "Exactly",
// "At least".
QString exactlyName();
QString atLeastName();

// The counts shown for `view` and, when given, a pinned pool's view, in order.
std::vector<int> shownCounts(const OddsView& view, const OddsView* pinned);

// A column of a pinned pool, named by it: "Exactly (7 D6 vs 5)".
QString pinnedHeader(const OddsView& pinned, const QString& column);

// The rows as tab-separated text with a header line, lines ended by CR LF;
// with a pinned pool, its two columns as well.
QString tableText(const OddsView& view, const OddsView* pinned = nullptr);

}  // namespace odds_window
