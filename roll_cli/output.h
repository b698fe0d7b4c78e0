// What korvessan-roll prints: a roll as the window's result text or as
// JSON, and the exact odds as text or JSON. Built whole before anything is
// printed; line ends as the platform writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/odds.h"
#include "engine/planner.h"
#include "engine/roll.h"
#include "history/pool.h"
#include "history/roll_record.h"

namespace roll_cli {

// `text` with each of its line breaks (CR LF, as the result text has them,
// or LF, as the help has them) written as `lineEnd`.
std::string withLineEnds(const std::string& text, const std::string& lineEnd);

// One roll as JSON: dice, target, mode, totals (and with `faces` the
// faces of each, an array of arrays), successes, highest and all_lowest
// (and luck, when given), on one line.
std::string rollJson(const engine::RollRequest& request, const engine::RollResult& result,
                     std::optional<double> luck = std::nullopt, bool faces = false);

// A roll's faces on one line, each total's joined by "+", the totals by a
// blank: "6+6+2 5 3". Empty for no dice.
std::string facesLine(engine::DieMode mode, const std::vector<std::uint8_t>& faces);

// A roll's luck line: "luck 0.656250".
std::string luckLine(double luck);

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

// The fewest dice for a goal: "dice 7" and "chance 0.937500000000000" on two
// lines, the chance with the digits the odds know; "dice none" alone when no
// pool reaches it. As JSON: {"dice":7,"chance":0.9375...}, null for none.
std::string planText(const engine::FewestDice& answer, const std::string& lineEnd);
std::string planJson(const engine::FewestDice& answer);

// `text` with its control characters shown as "\xNN", so that nothing a
// player typed (a label, a pool's name, an argument) can steer the terminal.
std::string escapedControls(std::string_view text);

// The saved pools, one a line: name, dice, target, D6 or D8, Open Test 0
// or 1, separated by tabs.
std::string poolsText(const std::vector<history::Pool>& pools, const std::string& lineEnd);

// Logged rolls oldest first, one a line: local time, label, pool, what it
// counted and its luck, separated by tabs; with `faces`, the faces line
// after another tab (empty for a roll that kept none). Control characters
// of a label are shown escaped ("\x1b"), so that no label can steer the
// terminal.
std::string historyText(const std::vector<history::RollRecord>& rolls, const std::string& lineEnd,
                        bool faces = false);

// The same as one JSON array of objects; with `faces`, each with "faces"
// (null for a roll that kept none).
std::string historyJson(const std::vector<history::RollRecord>& rolls, const std::string& lineEnd,
                        bool faces = false);

}  // namespace roll_cli
