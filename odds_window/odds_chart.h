// The chart of an OddsView: a bar per count for the chance of exactly k and
// a line for k or more, over a value axis of the counts, with labelled axes
// and a legend; a pinned pool beside it as outlined bars and a dashed line.
// The line runs over 0 to 100 % (the axis on the left); the bars have a
// scale of their own (on the right), up to the tallest bar's next round
// number, so that a large pool's bars of a few percent are as readable as a
// small pool's. Drawn with QPainter, the same on every platform.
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

// The title for a view's measure ("Chances of the successes"; none without
// a measure); every how many counts the x axis names one, so that about
// eight labels never overlap; the counts the axis runs over (both pools');
// and the top of the bars' scale in percent: the next of 1, 2, 2.5 and 5
// times a power of ten at or above the tallest bar of both pools, at most
// 100.
QString chartTitle(const OddsView& view);
int axisLabelStep(int counts);
struct CountRange {
    int first = 0;
    int last = 0;
    int size() const { return last - first + 1; }
};
CountRange countRange(const OddsView& view, const std::optional<OddsView>& pinned);
double barScaleTop(const OddsView& view, const std::optional<OddsView>& pinned);

}  // namespace odds_window
