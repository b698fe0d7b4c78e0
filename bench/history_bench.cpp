// The roll log's speed: a roll appended as Roll appends it, and
// korvessan-roll's --history --csv over a full log. Run:
//   build/release/bench/history_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/dice.h"
#include "fill_log.h"
#include "history/roll_log.h"
#include "roll_cli/roll_cli.h"
#include "startup/file_layer.h"
#include "startup/settings_store.h"

namespace {

// A folder of the benchmark's own, removed afterwards.
struct Folder {
    std::filesystem::path path;
    Folder() {
        path = std::filesystem::temp_directory_path() /
               ("korvessan-bench-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const char* name) const { return (path / name).string(); }
};

// One roll of 10 dice appended to a log already holding 10,000: luck,
// one transaction, and the caps kept.
void BM_AppendOneRoll(benchmark::State& state) {
    Folder folder;
    history::RollLog log(folder.file("history.sqlite3"));
    if (!bench_support::fillLog(log, 10'000)) state.SkipWithError("the log could not be filled");
    history::RollRecord roll;
    roll.request = {.diceCount = 10, .targetNumber = 4};
    roll.result.totals = std::vector<std::int16_t>(10, 4);
    for (auto _ : state) benchmark::DoNotOptimize(log.append(roll));
}
BENCHMARK(BM_AppendOneRoll)->Unit(benchmark::kMillisecond);

// korvessan-roll --history --csv over a log of 100,000 rolls, in-process
// (the process's own start-up is bench/startup_bench.sh's).
void BM_HistoryCsvOfAFullLog(benchmark::State& state) {
    Folder folder;
    const std::string logPath = folder.file("history.sqlite3");
    {
        history::RollLog log(logPath);
        if (!bench_support::fillLog(log, 100'000)) {
            state.SkipWithError("the log could not be filled");
            return;
        }
    }
    engine::ClockSeededSource dice(1);
    const auto files = startup::makePlatformFileLayer();
    startup::SettingsStore settings({"", folder.path.string(), folder.path.string()}, *files);
    const roll_cli::Environment environment{.dice = dice,
                                            .settings = settings,
                                            .files = *files,
                                            .workingFolder = folder.path.string(),
                                            .logPath = logPath};
    for (auto _ : state) {
        const roll_cli::Output output = roll_cli::run({"--history", "--csv"}, environment);
        if (output.status != 0) state.SkipWithError(output.err.c_str());
        benchmark::DoNotOptimize(output.out.size());
    }
}
BENCHMARK(BM_HistoryCsvOfAFullLog)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
