#include "roll_cli/roll_cli.h"

#include "history/log_database.h"
#include "history/roll_log.h"
#include "korvessan/build_info.h"
#include "roll_cli/history_command.h"
#include "roll_cli/odds_command.h"
#include "roll_cli/options.h"
#include "roll_cli/output.h"
#include "roll_cli/plan_command.h"
#include "roll_cli/pools_command.h"
#include "roll_cli/roll_command.h"
#include "roll_cli/table_command.h"
#include "storage/database.h"

namespace roll_cli {

namespace {

// The request the options make, with the settings of the file the window
// program would read (or --settings FILE) where no option overrides them.
engine::RollRequest requestOf(const Options& o, const Environment& env) {
    if (o.settingsFile) {
        env.settings.load(absolutePath(*o.settingsFile, env.workingFolder));
    } else {
        env.settings.load();
    }
    const startup::Settings& settings = env.settings.current();
    return {.diceCount = o.dice,
            .targetNumber = o.target,
            .mode = o.d8 ? engine::DieMode::D8 : engine::DieMode::D6,
            .allowSuccess = o.allowSuccess.value_or(settings.allowSuccess),
            .overNum = o.overNum.value_or(settings.overNum)};
}

// What the options ask for, with the one log of the run.
Output runCommand(Options& o, const Environment& env, history::RollLog& log) {
    const std::string& eol = env.lineEnd;
    if (o.savedPoolToRoll) {
        // The saved pool takes the place of DICE and TARGET, and names the
        // rolls it logs unless --label does.
        Output refusal;
        const std::optional<history::Pool> pool = findPool(*o.savedPoolToRoll, log, eol, refusal);
        if (!pool) return refusal;
        o.dice = pool->dice;
        o.target = pool->target;
        o.d8 = pool->mode == engine::DieMode::D8;
        o.openTest = pool->openTest;
        if (!o.label) o.label = pool->name;
    }
    switch (o.command) {
        case Command::Roll:
            return runRoll(o, requestOf(o, env), env.dice, o.log ? &log : nullptr, eol);
        case Command::Odds:
            return runOdds(o, requestOf(o, env), eol);
        case Command::Plan:
            return runPlan(o, requestOf(o, env), eol);
        case Command::History:
            return runHistory(o, log, eol);
        case Command::ListPools:
            return listPools(o, log, eol);
        case Command::SavePool:
            return savePool(o, log, eol);
        case Command::DeletePool:
            return deletePool(o, log, eol);
        case Command::ImportPools:
            return importPools(o, log, env);
        case Command::ExportPools:
            return exportPools(o, log, env);
        case Command::TableRoll:
            return runTableRoll(o, requestOf(o, env), env, log);
        case Command::Verify:
            return runVerify(o, env, log);
    }
    return refused(2, "no such command", eol);
}

}  // namespace

Output run(const std::vector<std::string>& args, const Environment& env) {
    const std::string& eol = env.lineEnd;
    Options o;
    if (std::string error = parseArguments(args, o); !error.empty()) return refused(2, error, eol);
    if (o.help) return printed(withLineEnds(helpText(), eol));
    if (o.version) return printed(korvessan::kVersionLine + eol);
    // The one place the tool opens the roll log, and with it the saved
    // pools: its file is opened when a command first uses it, so a plain
    // roll never touches it. A damaged file it set aside is said once,
    // before anything else on standard error, as the window says it.
    storage::Database database(env.logPath, history::logFormat(), terminalLimits());
    history::RollLog log(database);
    Output output = runCommand(o, env, log);
    if (const std::string notice = log.takeNotice(); !notice.empty()) {
        output.err = "korvessan-roll: " + notice + eol + output.err;
    }
    return output;
}

}  // namespace roll_cli
