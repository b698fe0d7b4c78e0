/*
 * Computes a request's odds and prints them as JSON or text, refusing a request the engine rejects
 * before anything else is computed.
 */
#include "roll_cli/odds_command.h"

#include <optional>

#include "engine/odds.h"
#include "roll_cli/output.h"

namespace roll_cli {

Output runOdds(const Options& options, const engine::RollRequest& request,
               const std::string& lineEnd) {
    const engine::OddsOutcome outcome = engine::computeOdds(request);
    if (!outcome.ok()) return refused(1, engine::rollErrorMessage(outcome.error), lineEnd);
    // Open Test reads the highest total.
    const std::optional<engine::HighestTotalOdds> highest =
        options.openTest ? engine::computeHighestTotalOdds(request) : std::nullopt;
    // Null without Open Test, or when no such odds were given. It points into the local above, so
    // it is valid only within this call.
    const engine::HighestTotalOdds* shown = highest ? &*highest : nullptr;
    return printed(options.json ? oddsJson(request, outcome.odds, shown, lineEnd)
                                : oddsText(outcome.odds, shown, lineEnd));
}

}  // namespace roll_cli
