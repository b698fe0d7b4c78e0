/*
 * Builds the shared texts from translated patterns and the engine's values. poolText() puts the
 * die's name from dieName() between two numbers worded by engine::numberText(), so a translated
 * die name shows up in pools as well. rollErrorText() gives each error one complete sentence. The
 * functions keep nothing between calls, and the translated ones look their text up anew each time,
 * so they follow a change of language.
 */
#include "ui_common/texts.h"

#include <QCoreApplication>

#include "engine/conversions.h"
#include "korvessan/build_info.h"

namespace ui_common {

QString appTitle() { return QString::fromUtf8(korvessan::kAppTitle); }

// Any mode other than D8 is treated as D6, here and in dieName(); a third die would need its own
// branch in both.
QString lowestFacesWarning(engine::DieMode mode) {
    return mode == engine::DieMode::D8 ? QCoreApplication::translate("ui_common", "Rule of Zero!")
                                       : QCoreApplication::translate("ui_common", "Rule of One!");
}

QString dieName(engine::DieMode mode) {
    return mode == engine::DieMode::D8
               ? QCoreApplication::translate("ui_common", "D8", "eight-sided dice")
               : QCoreApplication::translate("ui_common", "D6", "six-sided dice");
}

QString poolText(const engine::RollRequest& request, bool openTest) {
    // Four eight-sided dice against 6 become "4 D8 vs 6". The numbered places let a translation
    // change the order.
    const QString pool =
        QCoreApplication::translate("ui_common", "%1 %2 vs %3",
                                    "a pool: the number of dice, the die (D6), the target number")
            .arg(fromStd(engine::numberText(request.diceCount)), dieName(request.mode),
                 fromStd(engine::numberText(request.targetNumber)));
    // The finished pool goes into a second pattern, so a translation can put its word for "open"
    // before or after it.
    return openTest ? QCoreApplication::translate("ui_common", "%1 open", "a pool for an Open Test")
                          .arg(pool)
                    : pool;
}

// The limits are spelled out in the sentences, not passed in: if the engine's range changes, these
// texts and their translations must change with it.
QString rollErrorText(engine::RollError error) {
    switch (error) {
        case engine::RollError::None:
            // No error gives an empty text, which a caller can test for before showing a message.
            return {};
        case engine::RollError::NegativeDiceCount:
            return QCoreApplication::translate(
                "ui_common",
                "The number of dice cannot be negative. Enter 0 or more dice and roll again.");
        case engine::RollError::DieTotalOverflow:
            return QCoreApplication::translate(
                "ui_common",
                "A die exploded past 32767, the largest total that can be counted. Roll again.");
        case engine::RollError::SuccessesOverflow:
            return QCoreApplication::translate(
                "ui_common",
                "The roll earned more than 32767 successes, the most that can be counted. Roll "
                "fewer dice, raise the target number, or raise the points per bonus success in "
                "About and Options.");
        case engine::RollError::BonusOutOfRange:
            return QCoreApplication::translate(
                "ui_common",
                "A bonus success count came out beyond -32768 to 32767, the range that can be "
                "counted. Change the target number or the points per bonus success in About and "
                "Options.");
        case engine::RollError::OverNumZero:
            return QCoreApplication::translate(
                "ui_common",
                "Bonus successes are allowed, but the points per bonus success are 0. Set them to "
                "another number in About and Options, or turn bonus successes off.");
    }
    // Reached only by a value that has no case above.
    return {};
}

}  // namespace ui_common
