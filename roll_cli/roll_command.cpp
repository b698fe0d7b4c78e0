#include "roll_cli/roll_command.h"

#include <optional>
#include <vector>

#include "engine/conversions.h"
#include "engine/luck.h"
#include "history/roll_log.h"
#include "history/roll_record.h"
#include "roll_cli/output.h"

namespace roll_cli {

Output runRoll(const Options& options, const engine::RollRequest& request,
               engine::UniformSource& dice, history::RollLog* log, const std::string& lineEnd) {
    const std::string diceText = engine::numberText(options.dice);
    const std::string targetText = engine::numberText(options.target);
    // The pool's distribution, once for every roll, when luck is wanted.
    const std::optional<engine::PoolLuck> pool =
        options.luck || log ? engine::PoolLuck::of(request, options.openTest) : std::nullopt;
    std::vector<history::RollRecord> made;
    std::string out;
    for (long roll = 0; roll < options.repeat; ++roll) {
        // The log keeps every roll's faces; a roll that shows none and keeps
        // none does not pay for them.
        const engine::RollOutcome outcome = engine::evaluateRoll(
            request, dice, options.faces || log ? engine::KeepFaces::Yes : engine::KeepFaces::No);
        // Nothing of the earlier rolls is printed when a later one fails.
        if (!outcome.ok()) return refused(1, engine::rollErrorMessage(outcome.error), lineEnd);
        // Without a distribution (never, for a roll that was counted) the
        // roll is taken as ordinary.
        const engine::RollLuck luck = pool ? pool->luckOf(outcome.result) : engine::RollLuck{};
        const std::optional<double> shownLuck =
            options.luck ? std::optional(luck.luck) : std::nullopt;
        if (options.json) {
            out += rollJson(request, outcome.result, shownLuck, options.faces) + lineEnd;
        } else {
            // Blocks of a repeated roll are set apart by an empty line.
            if (roll > 0) out += lineEnd;
            out += rollText(outcome.result, diceText, targetText, options.synopsis,
                            options.openTest, lineEnd) +
                   lineEnd;
            if (options.faces) out += facesLine(request.mode, outcome.result.faces) + lineEnd;
            if (shownLuck) out += luckLine(*shownLuck) + lineEnd;
        }
        if (log) {
            made.push_back({.source = history::Source::Terminal,
                            .label = options.label.value_or(""),
                            .request = request,
                            .openTest = options.openTest,
                            .synopsis = options.synopsis,
                            .result = outcome.result,
                            .facesKept = true,
                            .luck = luck.luck,
                            .luckVariance = luck.variance});
        }
    }
    Output output = printed(std::move(out));
    if (!log) return output;
    // The log never costs a roll: what could not be logged is said, and the
    // rolls stand.
    for (history::RollRecord& record : made) {
        if (!log->append(record)) {
            output.err =
                "korvessan-roll: " + log->pausedReason() + " The roll was not logged." + lineEnd;
            break;
        }
    }
    return output;
}

}  // namespace roll_cli
