/*
 * Paints the odds with a single scale: bars and line both run over 0 to 100 %, read off one axis
 * on the left. odds_chart.cpp defines the same OddsChart members, so only one of the two
 * definitions can go into a program. setViews copies the views into Parts and requests a repaint,
 * and paintEvent derives margins, slots and heights from those copies, the font and the widget's
 * size. Title, count range and label step come from functions declared in the header.
 */
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "odds_window/odds_chart.h"

namespace odds_window {

namespace {

// The colours of Qt Charts' light theme, so that both builds look alike.
const QColor kBarColour(0x20, 0x9f, 0xdf);
const QColor kLineColour(0x99, 0xca, 0x53);
const QColor kGridColour(0xd8, 0xd8, 0xd8);

}  // namespace

struct OddsChart::Parts {
    OddsView view;
    std::optional<OddsView> pinned;
};

// The attribute promises Qt a fully painted widget; the white fill at the start of paintEvent
// keeps that promise even when the plot is left out.
OddsChart::OddsChart(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defaulted where Parts is complete, as unique_ptr cannot delete a type that is only declared.
OddsChart::~OddsChart() = default;

// The new views are not compared with the old ones; each call replaces both and queues a repaint.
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

    // Title above, legend and the x axis's labels and title below, the y
    // axis's title and labels to the left.
    const int left = line + metrics.horizontalAdvance(QStringLiteral("100")) + 14;
    const int top = 2 * line;
    const int right = width() - 12;
    const int bottom = height() - 4 * line - 8;
    if (right - left < 20 || bottom - top < 20) return;
    const QRect plot(QPoint(left, top), QPoint(right, bottom));

    painter.setFont(titleFont);
    painter.drawText(QRect(0, 0, width(), top), Qt::AlignCenter, chartTitle(view));
    painter.setFont(font());

    // Serves bars and line alike: in a plot 200 pixels high, a chance of 25 % lies 50 pixels above
    // the bottom for both.
    auto yOf = [&](double percent) { return plot.bottom() - percent / 100.0 * plot.height(); };
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = yOf(percent);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(line, y - line / 2.0, left - line - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(percent));
    }
    painter.save();
    // With the origin at the middle of the plot's height, a rectangle from minus half to plus half
    // that height centres the turned title on the axis.
    painter.translate(0, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                     tr("Chance (%)"));
    painter.restore();

    // A value axis of the counts: count k stands at the middle of its slot.
    const CountRange range = countRange(view, pinned);
    const int count = range.size();
    const double slot = static_cast<double>(plot.width()) / std::max(1, count);
    // For counts 3 to 12 in a plot 500 pixels wide a slot is 50 pixels, and count 5 stands at (5 -
    // 3 + 0.5) * 50 = 125 from the left.
    auto xOf = [&](int k) { return plot.left() + (k - range.first + 0.5) * slot; };
    // Those ten counts give (10 + 7) / 8 = 2, so 3, 5, 7, 9 and 11 are labelled.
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
    // Both pools go through the same xOf and yOf, so their bars and lines compare directly. The
    // points are joined in the order of the rows.
    auto draw = [&](const OddsView& v, bool isPinned) {
        const double shift = pinned ? (isPinned ? 0.225 : -0.225) : 0.0;
        QPainterPath atLeast;
        bool first = true;
        for (const OddsRow& row : v.rows) {
            const double y = yOf(row.exactly * 100.0);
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
            // The first point has to open the path: a QPainterPath that begins with lineTo draws
            // from (0, 0).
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
    // Drawn second, so the pinned pool lies on top; its bars have no fill and leave the live ones
    // visible.
    if (pinned) draw(*pinned, true);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // The legend: a swatch and a name for each series, centred; a pinned
    // pool is one entry, by its name, its outlined bar standing for both.
    QStringList names = {tr("Exactly"), tr("At least")};
    if (pinned) names << pinned->pool;
    // Matched to names by index; the third entry is used only with a pinned pool.
    const QColor colours[] = {kBarColour, kLineColour, kBarColour};
    const int swatch = line * 2 / 3;
    int legendWidth = 0;
    for (const QString& name : names) {
        legendWidth += swatch + 6 + metrics.horizontalAdvance(name) + 16;
    }
    // A legend wider than the widget starts at the left edge and is cut off on the right only.
    int x = std::max(0, (width() - legendWidth) / 2);
    const int y = height() - 2 * line;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRect box(x, y + (line - swatch) / 2, swatch, swatch);
        if (i < 2) {
            painter.fillRect(box, colours[i]);
        } else {
            painter.setPen(QPen(colours[i], 1));
            painter.drawRect(box);
            // Puts the text colour back, or the pool's name would be written in the outline's
            // colour.
            painter.setPen(palette().color(QPalette::Text));
        }
        x += swatch + 6;
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(names[i]), line),
                         Qt::AlignLeft | Qt::AlignVCenter, names[i]);
        x += metrics.horizontalAdvance(names[i]) + 16;
    }
}

}  // namespace odds_window
