#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "odds_window/odds_chart.h"

namespace odds_window {

namespace {

// A pinned pool's look beside the live one: the same colours, outlined
// bars and a dashed line.
void outline(QBarSet* bars, QColor colour) {
    bars->setColor(Qt::transparent);
    bars->setBorderColor(colour);
}

}  // namespace

struct OddsChart::Parts {
    QChart* chart = nullptr;
    QBarSeries* barSeries = nullptr;
    QBarSet* bars = nullptr;
    QBarSet* pinnedBars = nullptr;
    QLineSeries* line = nullptr;
    QLineSeries* pinnedLine = nullptr;
    QValueAxis* axisX = nullptr;      // the counts, as shown
    QValueAxis* barPlaces = nullptr;  // the bars' own places 0, 1, ..., not shown
};

OddsChart::OddsChart(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>()) {
    Parts& p = *m_parts;
    p.chart = new QChart;
    p.chart->setAnimationOptions(QChart::NoAnimation);
    p.chart->legend()->setAlignment(Qt::AlignBottom);
    p.bars = new QBarSet(tr("Exactly"));
    p.barSeries = new QBarSeries;
    p.barSeries->setBarWidth(0.9);
    p.barSeries->append(p.bars);
    p.line = new QLineSeries;
    p.line->setName(tr("At least"));
    p.pinnedLine = new QLineSeries;
    p.chart->addSeries(p.barSeries);
    p.chart->addSeries(p.line);
    p.chart->addSeries(p.pinnedLine);
    // Bars stand at their index: a hidden axis of indexes, in step with the
    // shown axis of counts, puts the bar of count k at k.
    p.axisX = new QValueAxis;
    p.axisX->setLabelFormat("%d");
    p.axisX->setTickType(QValueAxis::TicksDynamic);
    p.barPlaces = new QValueAxis;
    p.barPlaces->setVisible(false);
    auto* axisY = new QValueAxis;
    axisY->setRange(0, 100);
    axisY->setTitleText(tr("Chance (%)"));
    axisY->setLabelFormat("%d");
    p.chart->addAxis(p.axisX, Qt::AlignBottom);
    p.chart->addAxis(p.barPlaces, Qt::AlignBottom);
    p.chart->addAxis(axisY, Qt::AlignLeft);
    p.barSeries->attachAxis(p.barPlaces);
    p.barSeries->attachAxis(axisY);
    for (QLineSeries* line : {p.line, p.pinnedLine}) {
        line->attachAxis(p.axisX);
        line->attachAxis(axisY);
    }
    QPen dashed = p.pinnedLine->pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    p.pinnedLine->setPen(dashed);
    p.pinnedLine->setVisible(false);
    auto* view = new QChartView(p.chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(tr("Chart of the odds"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

OddsChart::~OddsChart() = default;

void OddsChart::setViews(const OddsView& view, const std::optional<OddsView>& pinned) {
    Parts& p = *m_parts;
    const CountRange range = countRange(view, pinned);
    // Bar values for every count of the range; the line through the rows.
    auto fill = [&range](const OddsView& v, QBarSet* bars, QLineSeries* line) {
        QList<qreal> heights(range.size(), 0.0);
        QList<QPointF> points;
        for (const OddsRow& row : v.rows) {
            heights[row.k - range.first] = row.exactly * 100.0;
            points << QPointF(row.k, row.atLeast * 100.0);
        }
        bars->remove(0, bars->count());
        bars->append(heights);
        line->replace(points);
    };
    fill(view, p.bars, p.line);
    if (pinned) {
        if (!p.pinnedBars) {
            p.pinnedBars = new QBarSet(QString());
            p.barSeries->append(p.pinnedBars);
            outline(p.pinnedBars, p.bars->color());
        }
        // One legend entry for the pinned pool, by its name: the legend
        // has room for about four, and the outlined bar says which it is.
        p.pinnedBars->setLabel(pinned->pool);
        p.pinnedLine->setName(pinned->pool);
        QPen dashed = p.pinnedLine->pen();
        dashed.setColor(p.line->color());
        p.pinnedLine->setPen(dashed);
        fill(*pinned, p.pinnedBars, p.pinnedLine);
    } else if (p.pinnedBars) {
        p.barSeries->remove(p.pinnedBars);  // deletes it
        p.pinnedBars = nullptr;
    }
    p.pinnedLine->setVisible(pinned.has_value());
    for (QLegendMarker* marker : p.chart->legend()->markers(p.pinnedLine))
        marker->setVisible(false);

    const int step = axisLabelStep(range.size());
    p.axisX->setTickAnchor(range.first);
    p.axisX->setTickInterval(step);
    p.barPlaces->setRange(-0.5, range.size() - 0.5);
    p.axisX->setRange(range.first - 0.5, range.last + 0.5);
    p.axisX->setTitleText(view.measure);
    p.chart->setTitle(chartTitle(view));
}

void OddsChart::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}  // namespace odds_window
