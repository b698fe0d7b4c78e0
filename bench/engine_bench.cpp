// Engine speed. Run: build/release/bench/engine_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/luck.h"
#include "engine/planner.h"

namespace {

// The floor: drawing and summing the faces of N open-ended D6 dice from the
// program's own source, with nothing else. evaluateRoll is judged against it.
void BM_FloorDrawAndSum(benchmark::State& state) {
    engine::ClockSeededSource source(1);
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int sum = 0;
        for (int die = 0; die < n; ++die) {
            int face = 0;
            do {
                face = engine::rollD6(source);
                sum += face;
            } while (face == 6);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorDrawAndSum)->Arg(10)->Arg(32767);

void EvaluateRollIn(benchmark::State& state, engine::DieMode mode, bool bonus,
                    engine::KeepFaces keep = engine::KeepFaces::No) {
    engine::ClockSeededSource source(1);
    engine::RollRequest request;
    request.diceCount = static_cast<std::int16_t>(state.range(0));
    request.targetNumber = 4;
    request.mode = mode;
    request.allowSuccess = bonus;
    request.overNum = 6;
    for (auto _ : state) {
        auto outcome = engine::evaluateRoll(request, source, keep);
        benchmark::DoNotOptimize(outcome);
    }
}
// With the settings a new installation has: bonus successes off.
void BM_EvaluateRoll_D6(benchmark::State& state) {
    EvaluateRollIn(state, engine::DieMode::D6, false);
}
void BM_EvaluateRoll_D8(benchmark::State& state) {
    EvaluateRollIn(state, engine::DieMode::D8, false);
}
BENCHMARK(BM_EvaluateRoll_D6)->Arg(10)->Arg(32767);
BENCHMARK(BM_EvaluateRoll_D8)->Arg(10)->Arg(32767);

// The same rolls keeping every face, beside them: what the roll log, the
// table and --faces pay for.
void BM_EvaluateRollKeepingFaces_D6(benchmark::State& state) {
    EvaluateRollIn(state, engine::DieMode::D6, false, engine::KeepFaces::Yes);
}
void BM_EvaluateRollKeepingFaces_D8(benchmark::State& state) {
    EvaluateRollIn(state, engine::DieMode::D8, false, engine::KeepFaces::Yes);
}
BENCHMARK(BM_EvaluateRollKeepingFaces_D6)->Arg(10)->Arg(32767);
BENCHMARK(BM_EvaluateRollKeepingFaces_D8)->Arg(10)->Arg(32767);

// Bonus successes on add a division per die (six-sided dice).
void BM_RollWithBonusSuccesses(benchmark::State& state) {
    EvaluateRollIn(state, engine::DieMode::D6, true);
}
BENCHMARK(BM_RollWithBonusSuccesses)->Arg(10)->Arg(32767);

void BM_BuildResultText(benchmark::State& state) {
    engine::ClockSeededSource source(1);
    engine::RollRequest request;
    request.diceCount = static_cast<std::int16_t>(state.range(0));
    request.targetNumber = 4;
    auto outcome = engine::evaluateRoll(request, source);
    for (auto _ : state) {
        auto text = engine::buildResultText(outcome.result, "32767", "4", true, false);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BuildResultText)->Arg(32767);

// Exact odds of the largest pool, bonus successes off (the binomial case)
// and on (points per bonus success 1 and 6: a wide and a narrow per-die
// distribution).
void OddsFor(benchmark::State& state, bool bonus, int overNum) {
    engine::RollRequest request;
    request.diceCount = static_cast<std::int16_t>(state.range(0));
    request.targetNumber = 4;
    request.allowSuccess = bonus;
    request.overNum = static_cast<std::int16_t>(overNum);
    for (auto _ : state) {
        auto odds = engine::computeOdds(request);
        benchmark::DoNotOptimize(odds);
    }
}
void BM_OddsBonusOff(benchmark::State& state) { OddsFor(state, false, 6); }
void BM_OddsBonusOn(benchmark::State& state) { OddsFor(state, true, 6); }
void BM_OddsBonusOnOverOne(benchmark::State& state) { OddsFor(state, true, 1); }
BENCHMARK(BM_OddsBonusOff)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsBonusOn)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsBonusOnOverOne)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The fewest dice, worst cases: bonus successes on with 1 point each, where
// a count can pass 32767 and fail the roll, so that the chance rises and
// falls again; in both die modes. The goals are korvessan-roll's --need K
// --chance P against the target: no pool at all (32767 at 1%), answers
// near the top (32700 at 30%, 32000 at 50% against 1; 30000 at 90%
// against 4), and with 6 points against 12 an answer of 31,435 dice (1000
// at 90%) and none (2000 at 90%).
struct FewestCase {
    const char* name;
    int atLeast;
    double chance;
    double target;
    int overNum;
};
constexpr FewestCase kFewestCases[] = {
    {.name = "None32767At1Pct", .atLeast = 32767, .chance = 0.01, .target = 1, .overNum = 1},
    {.name = "Top32700At30Pct", .atLeast = 32700, .chance = 0.3, .target = 1, .overNum = 1},
    {.name = "Top32000At50Pct", .atLeast = 32000, .chance = 0.5, .target = 1, .overNum = 1},
    {.name = "Top30000At90PctVs4", .atLeast = 30000, .chance = 0.9, .target = 4, .overNum = 1},
    {.name = "Points6Vs12_1000At90Pct", .atLeast = 1000, .chance = 0.9, .target = 12, .overNum = 6},
    {.name = "Points6Vs12_2000None", .atLeast = 2000, .chance = 0.9, .target = 12, .overNum = 6},
};

void BM_FewestDice(benchmark::State& state, FewestCase c, engine::DieMode mode) {
    const engine::PlanGoal goal{.targetNumber = c.target,
                                .mode = mode,
                                .allowSuccess = true,
                                .overNum = static_cast<std::int16_t>(c.overNum),
                                .atLeast = c.atLeast,
                                .chance = c.chance};
    for (auto _ : state) {
        auto answer = engine::fewestDice(goal);
        benchmark::DoNotOptimize(answer);
    }
    const auto answer = engine::fewestDice(goal);
    state.SetLabel(answer.dice ? "dice " + std::to_string(*answer.dice) : "dice none");
}

// One screenful of the plan's table, as the odds window asks for it: 40
// dice counts from the first row given, against every target number 2 to 20,
// bonus successes on with 1 point each (the worst: a count can pass 32767),
// at least k successes. The rows at 1 are the table a new window shows;
// those at 32,728 the last rows with 32,767 dice in the main window.
void BM_PlanTableRows(benchmark::State& state) {
    const auto first = static_cast<int>(state.range(0));
    const auto k = static_cast<int>(state.range(1));
    for (auto _ : state) {
        for (int target = 2; target <= 20; ++target) {
            auto chances = engine::chancesByDice(
                {.targetNumber = static_cast<double>(target), .allowSuccess = true, .overNum = 1},
                false, k, first, first + 39);
            benchmark::DoNotOptimize(chances);
        }
    }
}
BENCHMARK(BM_PlanTableRows)
    ->ArgNames({"first", "k"})
    ->ArgsProduct({{1, 1000, 10000, 32728}, {1, 2, 1000, 32767}})
    ->Unit(benchmark::kMillisecond);

// An Open Test pool's luck, worked out once a pool (bonus successes on,
// 1 point each, against 4): 10,000 dice, whose successes never pass 32767;
// 19,000, where about half the rolls pass it and every highest total takes
// a convolution of its own; 32,767, where none can be counted.
void BM_OpenTestPoolLuck(benchmark::State& state) {
    const engine::RollRequest request{.diceCount = static_cast<std::int16_t>(state.range(0)),
                                      .targetNumber = 4,
                                      .allowSuccess = true,
                                      .overNum = 1};
    for (auto _ : state) {
        auto luck = engine::PoolLuck::of(request, true);
        benchmark::DoNotOptimize(luck);
    }
}
BENCHMARK(BM_OpenTestPoolLuck)->Arg(10000)->Arg(19000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (const FewestCase& c : kFewestCases) {
        for (const auto mode : {engine::DieMode::D6, engine::DieMode::D8}) {
            const std::string name = std::string("BM_FewestDice/") +
                                     (mode == engine::DieMode::D8 ? "D8/" : "D6/") + c.name;
            benchmark::RegisterBenchmark(name.c_str(), BM_FewestDice, c, mode)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
