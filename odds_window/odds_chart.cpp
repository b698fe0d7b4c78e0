/*
 * Paints the odds of a view, with a pinned one beside it if there is one, on two scales in one
 * plot. setViews stores copies and asks for a repaint; paintEvent works out everything anew from
 * those copies, the font and the widget's size, so no computed layout has to be kept up to date.
 * The free functions settle the numbers: the span of the x axis, the spacing of its labels and the
 * top of the bars' scale. The bars' scale comes first in painting, because the width of its labels
 * decides where the plot ends.
 */
#include "odds_window/odds_chart.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui_common/number_locale.h"

namespace odds_window {

namespace {

// The x axis names about this many rows; more would overlap.
constexpr int kAxisLabels = 8;
// Each y axis is divided into this many steps.
constexpr int kAxisSteps = 5;

const QColor kBarColour(0x20, 0x9f, 0xdf);
const QColor kLineColour(0x99, 0xca, 0x53);
const QColor kGridColour(0xd8, 0xd8, 0xd8);

// A tick's label: "2.5", "40", "0.02" (German "2,5").
QString tickText(double percent) { return ui_common::numberLocale().toString(percent, 'g', 4); }

}  // namespace

QString chartTitle(const OddsView& view) { return view.title; }

// Rounds counts / 8 up, so at most eight labels come out: 8 counts give step 1, 9 give 2 and thus
// five labels, 20 give 3 and thus seven. The minimum of 1 keeps the label loop in paintEvent
// moving even for 0 counts.
int axisLabelStep(int counts) { return std::max(1, (counts + kAxisLabels - 1) / kAxisLabels); }

// Takes just the first and the last count, so it relies on shownCounts giving them in ascending
// order. Without counts the range is 0 to 0, whose size() is 1, and the axis still has one slot.
CountRange countRange(const OddsView& view, const std::optional<OddsView>& pinned) {
    const std::vector<int> counts = shownCounts(view, pinned ? &*pinned : nullptr);
    if (counts.empty()) return {};
    return {counts.front(), counts.back()};
}

// A tallest bar of 31.25 % has the power 10; 10, 20 and 25 are too low, so the top is 50. One of
// 3.2 % has the power 1 and gets 5. Both pools count, so pinning one can change the height of the
// live bars.
double barScaleTop(const OddsView& view, const std::optional<OddsView>& pinned) {
    double tallest = 0.0;
    for (const OddsView* v : {&view, pinned ? &*pinned : nullptr}) {
        if (!v) continue;
        for (const OddsRow& row : v->rows) tallest = std::max(tallest, row.exactly * 100.0);
    }
    // Without rows, or with chances of 0 only, there is no logarithm to take, so the full scale is
    // used.
    if (!(tallest > 0.0)) return 100.0;
    const double power = std::pow(10.0, std::floor(std::log10(tallest)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // A hair of slack: a bar of exactly 50 % keeps 50 as its top.
        if (tallest <= step * power * (1 + 1e-12)) return std::min(100.0, step * power);
    }
    return 100.0;
}

// Defined here, so the header needs only the name. unique_ptr must see the full type to delete it,
// which is why the destructor is defaulted below and not in the class.
struct OddsChart::Parts {
    OddsView view;
    std::optional<OddsView> pinned;
};

OddsChart::OddsChart(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>()) {
    // Qt then does not clear the widget before painting, so paintEvent has to cover every pixel.
    // Its white fill does that and must stay ahead of the early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

OddsChart::~OddsChart() = default;

// update() only queues a repaint, so several calls in a row can end in one paint of the last
// views. An empty pinned removes the second pool.
void OddsChart::setViews(const OddsView& view, const std::optional<OddsView>& pinned) {
    m_parts->view = view;
    m_parts->pinned = pinned;
    update();
}

void OddsChart::paintEvent(QPaintEvent* /*event*/) {
    const OddsView& view = m_parts->view;
    const std::optional<OddsView>& pinned = m_parts->pinned;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);

    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    QFont titleFont = font();
    titleFont.setBold(true);

    // The bars' scale, and its labels' width.
    const double barTop = barScaleTop(view, pinned);
    // Measures the very ticks drawn further down: a top of 2.5 gives 0, 0.5, 1, 1.5, 2 and 2.5,
    // and the widest sets the right margin.
    int barLabels = 0;
    for (int i = 0; i <= kAxisSteps; ++i) {
        barLabels =
            std::max(barLabels, metrics.horizontalAdvance(tickText(barTop * i / kAxisSteps)));
    }

    // Title above, legend and the x axis's labels and title below, the
    // line's axis (title and labels) to the left, the bars' to the right.
    const int left = line + metrics.horizontalAdvance(QStringLiteral("100")) + 14;
    const int top = 2 * line;
    const int right = width() - line - barLabels - 14;
    const int bottom = height() - 4 * line - 8;
    // A widget too small for a plot of about 20 pixels each way stays blank white.
    if (right - left < 20 || bottom - top < 20) return;
    const QRect plot(QPoint(left, top), QPoint(right, bottom));

    painter.setFont(titleFont);
    painter.drawText(QRect(0, 0, width(), top), Qt::AlignCenter, chartTitle(view));
    painter.setFont(font());

    auto yOf = [&](double percent) { return plot.bottom() - percent / 100.0 * plot.height(); };
    // With barTop at 50, a chance of 25 % stands halfway up as a bar but only a quarter up as a
    // point of the line.
    auto barYOf = [&](double percent) { return plot.bottom() - percent / barTop * plot.height(); };
    // Both axes have the same number of steps, so each grid line serves a label on either side:
    // with barTop at 50, i = 2 reads 40 on the left and 20 on the right.
    for (int i = 0; i <= kAxisSteps; ++i) {
        const double y = yOf(100.0 * i / kAxisSteps);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(line, y - line / 2.0, left - line - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(100.0 * i / kAxisSteps));
        painter.drawText(QRectF(plot.right() + 6, y - line / 2.0, barLabels, line),
                         Qt::AlignLeft | Qt::AlignVCenter, tickText(barTop * i / kAxisSteps));
    }
    // Turning about a point on the widget's edge lays the text inwards: -90 at x = 0 fills the
    // first line height from the left, 90 at width() the last one on the right.
    auto axisTitle = [&](int x, double angle, const QString& text) {
        painter.save();
        painter.translate(x, plot.center().y());
        painter.rotate(angle);
        painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter, text);
        painter.restore();
    };
    axisTitle(0, -90, tr("At least (%)"));
    axisTitle(width(), 90, tr("Exactly (%)"));

    // A value axis of the counts: count k stands at the middle of its slot.
    const CountRange range = countRange(view, pinned);
    const int count = range.size();
    const double slot = static_cast<double>(plot.width()) / std::max(1, count);
    auto xOf = [&](int k) { return plot.left() + (k - range.first + 0.5) * slot; };
    const int step = axisLabelStep(count);
    for (int k = range.first; k <= range.last; k += step) {
        painter.drawText(QRectF(xOf(k) - slot * step / 2.0, plot.bottom() + 4, slot * step, line),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(k));
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + 4 + line, plot.width(), line),
                     Qt::AlignCenter, view.measure);

    // Bars side by side when a pool is pinned: the live one filled, the
    // pinned one outlined; lines the same, the pinned one dashed.
    const double barWidth = pinned ? 0.45 : 0.9;
    auto draw = [&](const OddsView& v, bool isPinned) {
        const double shift = pinned ? (isPinned ? 0.225 : -0.225) : 0.0;
        QPainterPath atLeast;
        bool first = true;
        for (const OddsRow& row : v.rows) {
            const double y = barYOf(row.exactly * 100.0);
            const QRectF bar(xOf(row.k) + (shift - barWidth / 2) * slot, y, barWidth * slot,
                             plot.bottom() - y);
            if (isPinned) {
                painter.setPen(QPen(kBarColour, 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(bar);
            } else {
                painter.fillRect(bar, kBarColour);
            }
            const QPointF point(xOf(row.k), yOf(row.atLeast * 100.0));
            if (first) {
                atLeast.moveTo(point);
                first = false;
            } else {
                atLeast.lineTo(point);
            }
        }
        painter.setPen(QPen(kLineColour, 2, isPinned ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(atLeast);
    };
    draw(view, false);
    if (pinned) draw(*pinned, true);
    // The axes are drawn after the bars, which would otherwise cover the base line.
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomRight(), plot.topRight());

    // The legend: a swatch and a name for each series, centred; a pinned
    // pool is one entry, by its name, its outlined bar standing for both.
    QStringList names = {exactlyName(), atLeastName()};
    if (pinned) names << pinned->pool;
    const QColor colours[] = {kBarColour, kLineColour, kBarColour};
    const int swatch = line * 2 / 3;
    int legendWidth = 0;
    for (const QString& name : names) {
        // Must add up the same widths by which x advances in the drawing loop, or the row would
        // sit off centre.
        legendWidth += swatch + 6 + metrics.horizontalAdvance(name) + 16;
    }
    int x = std::max(0, (width() - legendWidth) / 2);
    const int y = height() - 2 * line;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRect box(x, y + (line - swatch) / 2, swatch, swatch);
        if (i < 2) {
            painter.fillRect(box, colours[i]);
        } else {
            painter.setPen(QPen(colours[i], 1));
            painter.drawRect(box);
            painter.setPen(palette().color(QPalette::Text));
        }
        x += swatch + 6;
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(names[i]), line),
                         Qt::AlignLeft | Qt::AlignVCenter, names[i]);
        x += metrics.horizontalAdvance(names[i]) + 16;
    }
}

}  // namespace odds_window
