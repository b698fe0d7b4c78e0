#include "odds_window/odds_chart.h"

#include <algorithm>

namespace odds_window {

namespace {

// The x axis names about this many rows; more would overlap.
constexpr int kAxisLabels = 8;

}  // namespace

QString chartTitle(const OddsView& view) {
    return view.measure.isEmpty() ? QString()
                                  : OddsChart::tr("Chances of the %1").arg(view.measure.toLower());
}

int axisLabelStep(int counts) { return std::max(1, (counts + kAxisLabels - 1) / kAxisLabels); }

CountRange countRange(const OddsView& view, const std::optional<OddsView>& pinned) {
    const std::vector<int> counts = shownCounts(view, pinned ? &*pinned : nullptr);
    if (counts.empty()) return {};
    return {counts.front(), counts.back()};
}

}  // namespace odds_window
