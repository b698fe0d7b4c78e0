// What korvessan-roll prints: a roll as the window's result text or as
// JSON, and the exact odds as text or JSON. Built whole before anything is
// printed; line ends as the platform writes them.
#pragma once

#include <string>

#include "engine/odds.h"
#include "engine/roll.h"

namespace roll_cli {

// One roll as JSON: dice, target, mode, totals, successes, highest and
// all_lowest, on one line.
std::string rollJson(const engine::RollRequest& request, const engine::RollResult& result);

// The window's result text with its CR LF line breaks as `lineEnd`.
std::string rollText(const engine::RollResult& result, const std::string& diceText,
                     const std::string& targetText, bool synopsis, bool openTest,
                     const std::string& lineEnd);

// The odds of a request that can be counted: of the successes, or with
// `highest` of the highest total. Text: lines "k exactly at-least", then
// fail, mean and all_lowest; JSON: one object.
std::string oddsText(const engine::Odds& odds, const engine::HighestTotalOdds* highest,
                     const std::string& lineEnd);
std::string oddsJson(const engine::RollRequest& request, const engine::Odds& odds,
                     const engine::HighestTotalOdds* highest, const std::string& lineEnd);

}  // namespace roll_cli
