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
};

OddsChart::OddsChart(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

OddsChart::~OddsChart() = default;

void OddsChart::setView(const OddsView& view) {
    m_parts->view = view;
    update();
}

void OddsChart::paintEvent(QPaintEvent* /*event*/) {
    const OddsView& view = m_parts->view;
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
    painter.translate(0, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                     tr("Chance (%)"));
    painter.restore();

    const auto count = static_cast<int>(view.rows.size());
    const double slot = static_cast<double>(plot.width()) / std::max(1, count);
    auto xOf = [&](int i) { return plot.left() + (i + 0.5) * slot; };
    const int step = axisLabelStep(count);
    for (int i = 0; i < count; i += step) {
        painter.drawText(QRectF(xOf(i) - slot * step / 2.0, plot.bottom() + 4, slot * step, line),
                         Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(view.rows[static_cast<std::size_t>(i)].k));
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + 4 + line, plot.width(), line),
                     Qt::AlignCenter, view.measure);

    QPainterPath atLeast;
    for (int i = 0; i < count; ++i) {
        const OddsRow& row = view.rows[static_cast<std::size_t>(i)];
        const double y = yOf(row.exactly * 100.0);
        painter.fillRect(QRectF(xOf(i) - 0.45 * slot, y, 0.9 * slot, plot.bottom() - y),
                         kBarColour);
        const QPointF point(xOf(i), yOf(row.atLeast * 100.0));
        if (i == 0) {
            atLeast.moveTo(point);
        } else {
            atLeast.lineTo(point);
        }
    }
    painter.setPen(QPen(kLineColour, 2));
    painter.drawPath(atLeast);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // The legend: a swatch and a name for each series, centred.
    const QString names[] = {tr("Exactly"), tr("At least")};
    const QColor colours[] = {kBarColour, kLineColour};
    const int swatch = line * 2 / 3;
    int legendWidth = 0;
    for (const QString& name : names)
        legendWidth += swatch + 6 + metrics.horizontalAdvance(name) + 16;
    int x = (width() - legendWidth) / 2;
    const int y = height() - 2 * line;
    for (int i = 0; i < 2; ++i) {
        painter.fillRect(QRect(x, y + (line - swatch) / 2, swatch, swatch), colours[i]);
        x += swatch + 6;
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(names[i]), line),
                         Qt::AlignLeft | Qt::AlignVCenter, names[i]);
        x += metrics.horizontalAdvance(names[i]) + 16;
    }
}

}  // namespace odds_window
