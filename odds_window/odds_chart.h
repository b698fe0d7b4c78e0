// The chart of an OddsView: a bar per count for the chance of exactly k and
// a line for k or more, in percent, over a value axis of the counts, with
// labelled axes and a legend; a pinned pool beside it as outlined bars and a
// dashed line.
//
// Built on Qt Charts where the Qt has it (Debian's always does). A Qt for
// Windows built here may lack Qt Charts, whose sources cannot always be had;
// there the same chart is drawn with QPainter, so the window, its Save Chart
// and its tests stay the same on every build.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "odds_window/odds_view.h"

namespace odds_window {

class OddsChart final : public QWidget {
    Q_OBJECT

  public:
    explicit OddsChart(QWidget* parent = nullptr);
    ~OddsChart() override;

    void setViews(const OddsView& view, const std::optional<OddsView>& pinned);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// What both ways of drawing share: the title for a view's measure
// ("Chances of the successes"; none without a measure); every how many
// counts the x axis names one, so that about eight labels never overlap;
// and the counts the axis runs over (both pools').
QString chartTitle(const OddsView& view);
int axisLabelStep(int counts);
struct CountRange {
    int first = 0;
    int last = 0;
    int size() const { return last - first + 1; }
};
CountRange countRange(const OddsView& view, const std::optional<OddsView>& pinned);

}  // namespace odds_window
