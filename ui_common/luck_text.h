// How lucky rolls were, in the words the Roll Log's session line and the
// Table window's room's luck share: one roll's luck as a whole percentage,
// and a run of rolls as how many, their mean luck and how unusual that is
// ("as low or lower in 12% of sessions", or "too few rolls to tell" below
// engine::kSessionRollsToTell rolls).
#pragma once

#include <QString>
#include <span>

#include "engine/luck.h"

namespace ui_common {

// A luck as a whole percentage: "73%"; never "0%" or "100%", which no
// luck is.
QString luckText(double luck);

struct LuckSummary {
    QString rolls;     // "1 roll", "12 rolls"
    QString meanLuck;  // "41%"
    QString chance;    // "as low or lower in 12% of sessions"
};

// The summary of one or more rolls' lucks.
LuckSummary luckSummary(std::span<const engine::RollLuck> rolls);

}  // namespace ui_common
