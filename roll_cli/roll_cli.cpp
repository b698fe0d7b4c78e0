#include "roll_cli/roll_cli.h"

#include <filesystem>

#include "engine/conversions.h"
#include "engine/luck.h"
#include "engine/odds.h"
#include "engine/planner.h"
#include "history/csv.h"
#include "history/pool_store.h"
#include "history/pools_file.h"
#include "history/roll_log.h"
#include "korvessan/build_info.h"
#include "roll_cli/options.h"
#include "roll_cli/output.h"
#include "storage/database.h"

namespace roll_cli {

namespace {

std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

std::string absolutePath(const std::string& file, const std::string& workingFolder) {
    std::filesystem::path path(file);
    if (path.is_absolute() || workingFolder.empty()) return path.string();
    return (std::filesystem::path(workingFolder) / path).string();
}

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

Output printed(std::string out) { return {.status = 0, .out = std::move(out), .err = {}}; }

Output refused(int status, const std::string& sentence, const std::string& lineEnd) {
    return {.status = status, .out = {}, .err = "korvessan-roll: " + sentence + lineEnd};
}

Output printOdds(const Options& o, const engine::RollRequest& request, const std::string& eol) {
    const engine::OddsOutcome outcome = engine::computeOdds(request);
    if (!outcome.ok()) return refused(1, engine::rollErrorMessage(outcome.error), eol);
    // Open Test reads the highest total.
    const std::optional<engine::HighestTotalOdds> highest =
        o.openTest ? engine::computeHighestTotalOdds(request) : std::nullopt;
    const engine::HighestTotalOdds* shown = highest ? &*highest : nullptr;
    return printed(o.json ? oddsJson(request, outcome.odds, shown, eol)
                          : oddsText(outcome.odds, shown, eol));
}

storage::DatabaseLimits terminalLimits() {
    // A terminal run starts quickly: SQLite notices damage as it reads.
    storage::DatabaseLimits limits;
    limits.checkOnOpen = false;
    return limits;
}

Output printRolls(const Options& o, const engine::RollRequest& request, const Environment& env,
                  history::RollLog& log) {
    const std::string& eol = env.lineEnd;
    const std::string diceText = engine::numberText(o.dice);
    const std::string targetText = engine::numberText(o.target);
    // The pool's distribution, once for every roll, when luck is wanted.
    const std::optional<engine::PoolLuck> pool =
        o.luck || o.log ? engine::PoolLuck::of(request, o.openTest) : std::nullopt;
    std::vector<history::RollRecord> made;
    std::string out;
    for (long roll = 0; roll < o.repeat; ++roll) {
        const engine::RollOutcome outcome = engine::evaluateRoll(request, env.dice);
        // Nothing of the earlier rolls is printed when a later one fails.
        if (!outcome.ok()) return refused(1, engine::rollErrorMessage(outcome.error), eol);
        // Without a distribution (never, for a roll that was counted) the
        // roll is taken as ordinary.
        const engine::RollLuck luck = pool ? pool->luckOf(outcome.result) : engine::RollLuck{};
        const std::optional<double> shownLuck = o.luck ? std::optional(luck.luck) : std::nullopt;
        if (o.json) {
            out += rollJson(request, outcome.result, shownLuck) + eol;
        } else {
            // Blocks of a repeated roll are set apart by an empty line.
            if (roll > 0) out += eol;
            out +=
                rollText(outcome.result, diceText, targetText, o.synopsis, o.openTest, eol) + eol;
            if (shownLuck) out += luckLine(*shownLuck) + eol;
        }
        if (o.log) {
            made.push_back({.source = history::Source::Terminal,
                            .label = o.label.value_or(""),
                            .request = request,
                            .openTest = o.openTest,
                            .synopsis = o.synopsis,
                            .result = outcome.result,
                            .luck = luck.luck,
                            .luckVariance = luck.variance});
        }
    }
    Output output = printed(std::move(out));
    if (!made.empty()) {
        // The log never costs a roll: what could not be logged is said, and
        // the rolls stand.
        for (history::RollRecord& record : made) {
            if (!log.append(record)) {
                output.err =
                    "korvessan-roll: " + log.pausedReason() + " The roll was not logged." + eol;
                break;
            }
        }
    }
    return output;
}

// The refusal of a name no saved pool has, with the names there are.
Output noPoolNamed(const std::string& name, history::PoolStore& store, const std::string& eol) {
    const std::vector<history::Pool> pools = store.list();
    std::string choices = pools.empty() ? "there are no saved pools" : "the saved pools are: ";
    for (std::size_t i = 0; i < pools.size(); ++i) {
        choices += (i > 0 ? ", " : "") + pools[i].name;
    }
    return refused(2, "no saved pool is named " + shownQuoted(name) + "; " + choices, eol);
}

// The commands that keep the saved pools.
Output keepPools(const Options& o, const Environment& env, history::RollLog& log) {
    const std::string& eol = env.lineEnd;
    history::PoolStore store(log.database());
    if (o.pools) {
        const std::vector<history::Pool> pools = store.list();
        if (!log.available()) return refused(1, log.pausedReason(), eol);
        if (o.json) return printed(history::writePoolsFile(pools));
        return printed(poolsText(pools, eol));
    }
    if (o.savePool) {
        history::Pool pool{.name = *o.savePool,
                           .dice = o.dice,
                           .target = static_cast<std::int16_t>(o.target),
                           .mode = o.d8 ? engine::DieMode::D8 : engine::DieMode::D6,
                           .openTest = o.openTest};
        if (std::string refusal = store.save(pool); !refusal.empty())
            return refused(1, refusal, eol);
        return printed({});
    }
    if (o.deletePool) {
        const std::optional<history::Pool> pool = store.find(*o.deletePool);
        if (!log.available()) return refused(1, log.pausedReason(), eol);
        if (!pool) return noPoolNamed(*o.deletePool, store, eol);
        if (std::string refusal = store.remove(pool->id); !refusal.empty())
            return refused(1, refusal, eol);
        return printed({});
    }
    if (o.importPools) {
        const std::string path = absolutePath(*o.importPools, env.workingFolder);
        history::PoolsFileLoad load = history::loadPoolsFile(path);
        if (!load.readError.empty()) return refused(2, "cannot read " + path, eol);
        history::PoolsFileReading& reading = load.reading;
        if (!reading.refusal.empty()) return refused(2, path + ": " + reading.refusal, eol);
        if (std::string refusal = store.importPools(std::move(reading.pools)); !refusal.empty()) {
            return refused(1, refusal, eol);
        }
        return printed({});
    }
    // --export-pools
    const std::vector<history::Pool> pools = store.list();
    if (!log.available()) return refused(1, log.pausedReason(), eol);
    const std::string path = absolutePath(*o.exportPools, env.workingFolder);
    if (std::string error =
            startup::replaceFileContents(env.files, path, history::writePoolsFile(pools));
        !error.empty()) {
        return refused(1, "the pools could not be written to " + path + ": " + error, eol);
    }
    return printed({});
}

Output printPlan(const Options& o, const engine::RollRequest& request, const std::string& eol) {
    const engine::FewestDice answer = engine::fewestDice({.targetNumber = request.targetNumber,
                                                          .mode = request.mode,
                                                          .allowSuccess = request.allowSuccess,
                                                          .overNum = request.overNum,
                                                          .openTest = o.openTest,
                                                          .atLeast = *o.need,
                                                          .chance = *o.chance});
    Output output = printed(o.json ? planJson(answer) + eol : planText(answer, eol));
    // No pool reaching the chance is an answer, told by the status too.
    if (!answer.dice) output.status = 1;
    return output;
}

Output printHistory(const Options& o, const Environment& env, history::RollLog& log) {
    const std::string& eol = env.lineEnd;
    if (o.csv) {
        std::string out = history::logCsv(log);
        if (!log.available()) return refused(1, log.pausedReason(), eol);
        return printed(std::move(out));
    }
    const std::vector<history::RollRecord> rolls = log.latest(*o.history);
    if (!log.available()) return refused(1, log.pausedReason(), eol);
    return printed(o.json ? historyJson(rolls, eol) : historyText(rolls, eol));
}

// What the options ask for, with the one log of the run.
Output command(Options& o, const Environment& env, history::RollLog& log) {
    if (o.history) return printHistory(o, env, log);
    if (o.pools || o.savePool || o.deletePool || o.importPools || o.exportPools) {
        return keepPools(o, env, log);
    }
    if (o.pool) {
        // The saved pool takes the place of DICE and TARGET, and names the
        // rolls it logs unless --label does.
        history::PoolStore store(log.database());
        const std::optional<history::Pool> pool = store.find(*o.pool);
        if (!log.available()) return refused(1, log.pausedReason(), env.lineEnd);
        if (!pool) return noPoolNamed(*o.pool, store, env.lineEnd);
        o.dice = pool->dice;
        o.target = pool->target;
        o.d8 = pool->mode == engine::DieMode::D8;
        o.openTest = pool->openTest;
        if (!o.label) o.label = pool->name;
    }
    const engine::RollRequest request = requestOf(o, env);
    if (o.need) return printPlan(o, request, env.lineEnd);
    return o.odds ? printOdds(o, request, env.lineEnd) : printRolls(o, request, env, log);
}

}  // namespace

Output run(const std::vector<std::string>& args, const Environment& env) {
    Options o;
    if (std::string error = parseArguments(args, o); !error.empty()) {
        return refused(2, error, env.lineEnd);
    }
    if (o.help) return printed(withLineEnds(helpText(), env.lineEnd));
    if (o.version) return printed(korvessan::kVersionLine + env.lineEnd);
    // One log for the run, opened only when a command uses it. A damaged
    // file it set aside is said once, before anything else on standard
    // error, as the window says it.
    storage::Database database(env.logPath, history::logFormat(), terminalLimits());
    history::RollLog log(database);
    Output output = command(o, env, log);
    if (const std::string notice = log.takeNotice(); !notice.empty()) {
        output.err = "korvessan-roll: " + notice + env.lineEnd + output.err;
    }
    return output;
}

}  // namespace roll_cli
