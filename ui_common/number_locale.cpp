/*
 * Takes the default QLocale afresh on each call, swapping C for United States English.
 */
#include "ui_common/number_locale.h"

namespace ui_common {

QLocale numberLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

}  // namespace ui_common
