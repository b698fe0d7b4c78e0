/*
 * Turns the goal on the command line and the success rule into one search for the smallest pool,
 * and gives back its answer as text or JSON.
 */
#include "roll_cli/plan_command.h"

#include "engine/planner.h"
#include "roll_cli/output.h"

namespace roll_cli {

Output runPlan(const Options& options, const engine::RollRequest& rule,
               const std::string& lineEnd) {
    // The need and the chance are read without a check, so both options must be set before this is
    // called.
    const engine::FewestDice answer = engine::fewestDice({.targetNumber = rule.targetNumber,
                                                          .mode = rule.mode,
                                                          .allowSuccess = rule.allowSuccess,
                                                          .overNum = rule.overNum,
                                                          .openTest = options.openTest,
                                                          .atLeast = *options.need,
                                                          .chance = *options.chance});
    // Only planText is given the line end to place, so the JSON gets its one here.
    Output output = printed(options.json ? planJson(answer) + lineEnd : planText(answer, lineEnd));
    // No pool reaching the chance is an answer, told by the status too.
    if (!answer.dice) output.status = 1;
    return output;
}

}  // namespace roll_cli
