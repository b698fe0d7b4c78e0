// Engine speed. Run: build/release/bench/engine_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"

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

}  // namespace

BENCHMARK_MAIN();
