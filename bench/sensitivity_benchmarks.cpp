// Monte Carlo against its target: 10⁶ runs of the full computation in at most 0.5 s. The
// plain computation repeated 10⁶ times is the anchor: the ratio shows what drawing, threads
// and the summary add to it.
#include "analysis/monte_carlo.h"
#include "analysis/sensitivity_model.h"
#include "analysis/sensitivity_one_at_a_time.h"
#include "results/results_for_file.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long long Runs = 1000000;

korbal::BasinState WorkedExample() {
    korbal::BasinState state;
    korbal::ComputeBasinFile(QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli"),
                             korbal::EnglishLanguage, false, state);
    return state;
}

// The anchor: the computation alone, one thread, inputs fixed.
void PlainComputationMillionTimes(benchmark::State& state) {
    korbal::BasinEvaluator evaluator(WorkedExample());
    for (auto _ : state) {
        for (long long i = 0; i < Runs; ++i) {
            evaluator.Compute();
            benchmark::DoNotOptimize(evaluator.Value(korbal::Result::GgodKm2));
        }
    }
}
BENCHMARK(PlainComputationMillionTimes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Default ranges (Y, Xa, φ, t0, Hgod), draws, computation, percentiles and categories.
void MonteCarloMillionRuns(benchmark::State& state) {
    const korbal::BasinState base = WorkedExample();
    korbal::MonteCarloSettings settings;
    settings.ranges = korbal::DefaultRanges(base);
    settings.runs = Runs;
    settings.threads = static_cast<int>(state.range(0));
    korbal::NoProgress quiet;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korbal::RunMonteCarlo(base, settings, quiet));
    }
}
// Process CPU time: with two threads it is the work of both cores, so on an idle machine the
// wall time approaches half of it.
BENCHMARK(MonteCarloMillionRuns)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void OneAtATime(benchmark::State& state) {
    const korbal::BasinState base = WorkedExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(korbal::RunOneAtATime(base, 10));
    }
}
BENCHMARK(OneAtATime)->Unit(benchmark::kMicrosecond);

} // namespace
