// A roll's faces as the windows show them, one die a line: "14 = 6 + 6 + 2
// (exploded)", "5", and in D8 mode "0 = 8". The Roll Log's detail and the
// main window's tooltip take them from here; korvessan-roll writes its own
// compact line (engine/faces.h).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/faces.h"
#include "engine/roll.h"

namespace ui_common {

// The words among the numbers ("(exploded)"): the language the windows
// speak, or English for a copy another program reads, which must not change
// with the language.
enum class FacesWords { Spoken, English };

// One die: its total, then its faces when they are more than the total
// says (an explosion, or D8's 8 that counts 0), an exploded die marked.
QString dieText(const engine::DieFaces& die, FacesWords words = FacesWords::Spoken);

struct FacesLines {
    QStringList lines;   // the first dice, in the order of the totals
    qsizetype more = 0;  // how many dice were left out
};

// The lines of at most `limit` dice (every die when `limit` is negative);
// empty when `faces` are not a roll's of `mode`.
std::optional<FacesLines> facesLines(engine::DieMode mode, std::span<const std::uint8_t> faces,
                                     qsizetype limit = -1, FacesWords words = FacesWords::Spoken);

}  // namespace ui_common
