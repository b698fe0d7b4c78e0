// The chart of an OddsView: a bar per row for the chance of exactly k and a
// line for k or more, in percent, with labelled axes and a legend.
//
// Built on Qt Charts where the Qt has it (Debian's always does). A Qt for
// Windows built here may lack Qt Charts, whose sources cannot always be had;
// there the same chart is drawn with QPainter, so the window, its Save Chart
// and its tests stay the same on every build.
#pragma once

#include <QWidget>
#include <memory>

#include "odds_window/odds_view.h"

namespace odds_window {

class OddsChart final : public QWidget {
    Q_OBJECT

  public:
    explicit OddsChart(QWidget* parent = nullptr);
    ~OddsChart() override;

    void setView(const OddsView& view);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// What both ways of drawing share: the title for a view's measure
// ("Chances of the successes"; none without a measure), and every how many
// rows the x axis names one, so that about eight labels never overlap.
QString chartTitle(const OddsView& view);
int axisLabelStep(int rows);

}  // namespace odds_window
