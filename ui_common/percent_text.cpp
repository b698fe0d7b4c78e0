#include "ui_common/percent_text.h"

#include <algorithm>
#include <cmath>

namespace ui_common {

QString percentText(double chance, PercentStyle style) {
    const int decimals = std::max(0, style.decimals);
    // Powers of ten by multiplication: exact, where some C libraries' pow()
    // (mingw-w64's among them) is off in the last bit and turns 6562.5 steps
    // of 0.01 into 6562.4999.
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    const double step = 1.0 / scale;  // the smallest percentage shown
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
    const double steps = std::floor(percent * scale + 0.5);
    if (steps == 0.0) return QLatin1Char('<') + written(step);
    return written(steps / scale);
}

}  // namespace ui_common
