/*
 * Puts the engine's luck figures into translated words, with percentText writing each percentage.
 */
#include "ui_common/luck_text.h"

#include <QCoreApplication>

#include "ui_common/percent_text.h"

namespace ui_common {

// `certain` stays false, so a luck of 0.997 reads ">99%", not "100%".
QString luckText(double luck) { return percentText(luck, {.decimals = 0}); }

LuckSummary luckSummary(std::span<const engine::RollLuck> rolls) {
    const engine::SessionLuck session = engine::sessionLuck(rolls);
    const int count = static_cast<int>(session.rolls);
    LuckSummary summary;
    // English loads no translation, so %n has no plural forms there and one roll would read "1
    // rolls".
    summary.rolls = count == 1
                        ? QCoreApplication::translate("ui_common", "1 roll")
                        : QCoreApplication::translate("ui_common", "%n rolls", nullptr, count);
    summary.meanLuck = luckText(session.meanLuck);
    // Tests whether there is a chance at all, not its size; it is dereferenced only then.
    summary.chance =
        session.asLowOrLower
            ? QCoreApplication::translate("ui_common", "as low or lower in %1 of sessions")
                  .arg(percentText(*session.asLowOrLower, {.decimals = 0}))
            : QCoreApplication::translate("ui_common", "too few rolls to tell");
    return summary;
}

}  // namespace ui_common
