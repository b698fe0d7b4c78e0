// The roll log's speed: a roll appended as Roll appends it,
// korvessan-roll's --history --csv over a full log, and the import of the
// worst pools files within the limits. Run:
//   build/release/bench/history_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/dice.h"
#include "fill_log.h"
#include "history/pool_store.h"
#include "history/pools_file.h"
#include "history/roll_log.h"
#include "roll_cli/roll_cli.h"
#include "startup/file_layer.h"
#include "startup/settings_store.h"
#include "storage/database.h"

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
    storage::Database database(folder.file("history.sqlite3"), history::logFormat());
    history::RollLog log(database);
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
        storage::Database database(logPath, history::logFormat());
        history::RollLog log(database);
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

// The pools files that cost the most within the limits (1 MB, 1,000
// pools), each read and imported into an empty database as Import does.
enum class WorstPoolsFile {
    // One pool and as many unknown members as fit.
    UnknownMembers,
    // One pool whose members are all one name, given again and again.
    RepeatedMember,
    // 1,000 pools of one 60-character name, each numbered past the others.
    OneNameThousandTimes,
};

std::string worstPoolsFile(WorstPoolsFile which) {
    const std::string head = R"({"format": "korvessan-pools", "version": 1, "pools": [)";
    const std::string fields =
        R"("name": "Sneak", "dice": 7, "target": 5, "mode": "D6", "openTest": false)";
    std::string pools;
    if (which == WorstPoolsFile::OneNameThousandTimes) {
        const std::string pool = R"({"name": ")" + std::string(60, 'y') +
                                 R"(", "dice": 7, "target": 5, "mode": "D6", "openTest": false})";
        for (std::size_t i = 0; i < history::kMaxPoolsInFile; ++i) {
            pools += (i == 0 ? "" : ",") + pool;
        }
        return head + pools + "]}";
    }
    std::string members;
    for (int i = 0; head.size() + members.size() + fields.size() + 40 < history::kMaxPoolsFileBytes;
         ++i) {
        members += which == WorstPoolsFile::UnknownMembers ? "\"u" + std::to_string(i) + "\":0,"
                                                           : std::string("\"same\":0,");
    }
    return head + "{" + members + fields + "}]}";
}

void BM_ImportWorstPoolsFile(benchmark::State& state) {
    const auto which = static_cast<WorstPoolsFile>(state.range(0));
    const std::string text = worstPoolsFile(which);
    if (text.size() > history::kMaxPoolsFileBytes) state.SkipWithError("the file is too large");
    std::size_t imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Folder folder;
            storage::Database database(folder.file("history.sqlite3"), history::logFormat());
            history::PoolStore store(database);
            store.list();  // the database made before the clock runs
            state.ResumeTiming();
            history::PoolsFileReading reading = history::readPoolsFile(text);
            if (reading.refusal) {
                state.SkipWithError(history::poolsFileRefusalText(reading.refusal).c_str());
            }
            if (store.importPools(std::move(reading.pools), &imported)) {
                state.SkipWithError("the import failed");
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["pools"] = static_cast<double>(imported);
}
BENCHMARK(BM_ImportWorstPoolsFile)
    ->ArgName("file")
    ->Arg(static_cast<int>(WorstPoolsFile::UnknownMembers))
    ->Arg(static_cast<int>(WorstPoolsFile::RepeatedMember))
    ->Arg(static_cast<int>(WorstPoolsFile::OneNameThousandTimes))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
