#include "ui_common/texts.h"

#include <QCoreApplication>

#include "korvessan/build_info.h"

namespace ui_common {

QString appTitle() { return QString::fromUtf8(korvessan::kAppTitle); }

QString lowestFacesWarning(engine::DieMode mode) {
    return mode == engine::DieMode::D8 ? QCoreApplication::translate("ui_common", "Rule of Zero!")
                                       : QCoreApplication::translate("ui_common", "Rule of One!");
}

}  // namespace ui_common
