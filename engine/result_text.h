// The result text of one roll: the text of the result box and the
// clipboard's format.
#pragma once

#include <string>
#include <string_view>

#include "engine/roll.h"

namespace engine {

// Dice list: each total as at least two digits ("00", "07", "103") followed
// by one blank. Synopsis off: the dice list. Synopsis on, Open Test off: the
// dice list, CR LF and "#D:<dice> TN:<target> H#:<highest> S:<successes>",
// with the two entry texts copied as given. Synopsis and Open Test on:
// " H#:<highest>" alone. Never ends with a line break; cannot fail.
std::string buildResultText(const RollResult& result, std::string_view diceText,
                            std::string_view targetText, bool synopsis, bool openTest);

}  // namespace engine
