// A chance (0 to 1) as a percentage, the one way every window writes one: the
// odds' tables and summary, the plan's cells and answer, a roll's luck and a
// session's.
//
// Rounded to the places asked for, a half up, after noise far below them is
// snapped away (the same chance worked out two ways may differ in its last
// bits, and at a half that would show as two numbers). A chance above 0
// never reads as 0 ("<0.01%", "<1%"), and one that is not certain never as
// 100 (">99.99%", ">99%"), whatever a double rounds it to: only a caller
// that knows the event is certain gets "100.00%".
#pragma once

#include <QString>

namespace ui_common {

struct PercentStyle {
    int decimals = 2;
    // Whether the event is certain: the text may then read 100.
    bool certain = false;
    // Trailing zeros left out, as a goal the player typed reads: "90%".
    bool trimmed = false;
};

QString percentText(double chance, PercentStyle style = {});

// What stands before and after the number in a percentage of the language
// spoken ("" and "%"; "" and " %" in German), for a spin box of percents.
struct PercentAffixes {
    QString prefix;
    QString suffix;
};
PercentAffixes percentAffixes();

}  // namespace ui_common
