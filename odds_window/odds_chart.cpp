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

int axisLabelStep(int rows) { return std::max(1, (rows + kAxisLabels - 1) / kAxisLabels); }

}  // namespace odds_window
