#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "odds_window/odds_chart.h"

namespace odds_window {

struct OddsChart::Parts {
    QChart* chart = nullptr;
    QBarSet* bars = nullptr;
    QLineSeries* line = nullptr;
    QCategoryAxis* axisX = nullptr;
};

OddsChart::OddsChart(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>()) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* bars = new QBarSet(tr("Exactly"));
    auto* barSeries = new QBarSeries;
    barSeries->setBarWidth(0.9);
    barSeries->append(bars);
    auto* line = new QLineSeries;
    line->setName(tr("At least"));
    chart->addSeries(barSeries);
    chart->addSeries(line);
    auto* axisX = new QCategoryAxis;
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto* axisY = new QValueAxis;
    axisY->setRange(0, 100);
    axisY->setTitleText(tr("Chance (%)"));
    axisY->setLabelFormat("%d");
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(barSeries), static_cast<QAbstractSeries*>(line)}) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(tr("Chart of the odds"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    *m_parts = Parts{.chart = chart, .bars = bars, .line = line, .axisX = axisX};
}

OddsChart::~OddsChart() = default;

void OddsChart::setView(const OddsView& view) {
    // Bars and line stand at the row's place; the axis names a few rows.
    QList<qreal> bars;
    QList<QPointF> line;
    bars.reserve(static_cast<qsizetype>(view.rows.size()));
    line.reserve(static_cast<qsizetype>(view.rows.size()));
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        bars << view.rows[i].exactly * 100.0;
        line << QPointF(static_cast<qreal>(i), view.rows[i].atLeast * 100.0);
    }
    m_parts->bars->remove(0, m_parts->bars->count());
    m_parts->bars->append(bars);
    m_parts->line->replace(line);

    QCategoryAxis* axisX = m_parts->axisX;
    for (const QString& label : axisX->categoriesLabels()) axisX->remove(label);
    const auto count = static_cast<int>(view.rows.size());
    const int step = axisLabelStep(count);
    for (int i = 0; i < count; i += step) {
        axisX->append(QString::number(view.rows[static_cast<std::size_t>(i)].k), i);
    }
    axisX->setRange(-0.5, std::max(0.5, count - 0.5));
    axisX->setTitleText(view.measure);
    m_parts->chart->setTitle(chartTitle(view));
}

void OddsChart::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}  // namespace odds_window
