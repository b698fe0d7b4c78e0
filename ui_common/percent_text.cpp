#include "ui_common/percent_text.h"

#include <algorithm>
#include <cmath>

namespace ui_common {

QString percentText(double chance, PercentStyle style) {
    const int decimals = std::max(0, style.decimals);
    const double step = std::pow(10.0, -decimals);  // the smallest percentage shown
    auto written = [&](double percent) {
        QString text = QString::number(percent, 'f', decimals);
        if (style.trimmed && text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0'))) text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        }
        return text + QLatin1Char('%');
    };
    if (!(chance > 0.0)) return written(0.0);
    const double percent = std::round(chance * 100.0 * 1e8) / 1e8;
    if (percent > 100.0 - step) {
        return style.certain ? written(100.0) : QLatin1Char('>') + written(100.0 - step);
    }
    const double steps = std::floor(percent / step + 0.5);
    if (steps == 0.0) return QLatin1Char('<') + written(step);
    return written(steps * step);
}

}  // namespace ui_common
