// Engine speed. Run: build/release/bench/engine_bench
#include <benchmark/benchmark.h>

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

void EvaluateRollIn(benchmark::State& state, engine::DieMode mode, bool bonus) {
    engine::ClockSeededSource source(1);
    engine::RollRequest request;
    request.diceCount = static_cast<std::int16_t>(state.range(0));
    request.targetNumber = 4;
    request.mode = mode;
    request.allowSuccess = bonus;
    request.overNum = 6;
    for (auto _ : state) {
        auto outcome = engine::evaluateRoll(request, source);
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

// The fewest dice with bonus successes on (points 6, against 12): at least
// 1,000 successes at 90% takes 31,435 dice; at least 2,000 no pool reaches.
void FewestDiceFor(benchmark::State& state, int atLeast) {
    const engine::PlanGoal goal{
        .targetNumber = 12, .allowSuccess = true, .overNum = 6, .atLeast = atLeast, .chance = 0.9};
    for (auto _ : state) {
        auto answer = engine::fewestDice(goal);
        benchmark::DoNotOptimize(answer);
    }
}
void BM_FewestDiceNearTheLimit(benchmark::State& state) { FewestDiceFor(state, 1000); }
void BM_FewestDiceNone(benchmark::State& state) { FewestDiceFor(state, 2000); }
BENCHMARK(BM_FewestDiceNearTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FewestDiceNone)->Unit(benchmark::kMillisecond);

// The chances of the plan's table: 30 dice counts against each target 2 to
// 20, bonus successes on with 1 point each, at least 2 successes.
void BM_PlanTableColumns(benchmark::State& state) {
    for (auto _ : state) {
        for (int target = 2; target <= 20; ++target) {
            auto chances = engine::chancesByDice(
                {.targetNumber = static_cast<double>(target), .allowSuccess = true, .overNum = 1},
                false, 2, 30);
            benchmark::DoNotOptimize(chances);
        }
    }
}
BENCHMARK(BM_PlanTableColumns)->Unit(benchmark::kMillisecond);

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

BENCHMARK_MAIN();
