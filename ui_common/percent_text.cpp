/*
 * Fills a translated pattern with a number written by numberLocale(). percentText() snaps the
 * chance, settles both ends of the range, then rounds to whole steps; percentAffixes() cuts the
 * same pattern apart, so a spin box and a text agree.
 */
#include "ui_common/percent_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "ui_common/number_locale.h"

namespace ui_common {

namespace {

QString percentPattern() {
    return QCoreApplication::translate("ui_common", "%1%",
                                       "a percentage: %1 is the number, as in 65.63%");
}

}  // namespace

PercentAffixes percentAffixes() {
    const QString pattern = percentPattern();
    const qsizetype number = pattern.indexOf(QLatin1String("%1"));
    if (number < 0) return {{}, QStringLiteral("%")};
    return {pattern.left(number), pattern.mid(number + 2)};
}

QString percentText(double chance, PercentStyle style) {
    const int decimals = std::max(0, style.decimals);
    // Powers of ten by multiplication: exact, where some C libraries' pow()
    // (mingw-w64's among them) is off in the last bit and turns 6562.5 steps
    // of 0.01 into 6562.4999.
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    const double step = 1.0 / scale;  // the smallest percentage shown
    const QLocale locale = numberLocale();
    auto written = [&](double percent) {
        QString text = locale.toString(percent, 'f', decimals);
        const QString point = locale.decimalPoint();
        // Zeros are cut only behind a decimal point: without that check "100" would shrink to "1".
        // "90.50" ends as "90.5", and "90.00" loses its point too.
        if (style.trimmed && text.contains(point)) {
            while (text.endsWith(locale.zeroDigit())) text.chop(1);
            if (text.endsWith(point)) text.chop(point.size());
        }
        return percentPattern().arg(text);
    };
    // Put this way round, the test sends a NaN to 0 as well.
    if (!(chance > 0.0)) return written(0.0);
    const double percent = std::round(chance * 100.0 * 1e8) / 1e8;
    if (percent > 100.0 - step) {
        return style.certain ? written(100.0) : QLatin1Char('>') + written(100.0 - step);
    }
    // With two decimals, 0.65625 makes 6562.5 steps, so 6563 and "65.63%"; 0.00004 makes 0.4
    // steps, so 0 and "<0.01%".
    const double steps = std::floor(percent * scale + 0.5);
    if (steps == 0.0) return QLatin1Char('<') + written(step);
    return written(steps / scale);
}

}  // namespace ui_common
