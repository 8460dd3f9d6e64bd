// Cost of making one row-reduction exercise (mean and the worst single one) and of judging one
// step on the widest matrix, [A | I] of a 3×3 inverse.

#include "generator.h"
#include "stepcheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace stufenwerk {
namespace {

// The thread's own CPU time: the worst single exercise should not count the time other
// programs on the machine took from it.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_GenerateExercise(benchmark::State& state) {
    const auto choice = static_cast<KindChoice>(state.range(0));
    std::uint64_t seed = 0;
    double worst = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        Exercise e = generateExercise(seed++, choice);
        worst = std::max(worst, threadMilliseconds() - start);
        benchmark::DoNotOptimize(e);
    }
    state.counters["worst_cpu_ms"] = worst;
    state.SetLabel(choice == KindChoice::Mixed ? "gemischt" : "");
}
BENCHMARK(BM_GenerateExercise)
    ->Arg(static_cast<int>(KindChoice::Mixed))
    ->Arg(static_cast<int>(KindChoice::System))
    ->Arg(static_cast<int>(KindChoice::Rank))
    ->Arg(static_cast<int>(KindChoice::Inverse))
    ->Unit(benchmark::kMicrosecond);

// A 3×3 inverse exercise and one legal step on it.
struct WideStep {
    Matrix previous;
    RowOperation op;
    Matrix next;
};

WideStep wideStep() {
    std::uint64_t seed = 0;
    Exercise e = generateExercise(seed, KindChoice::Inverse);
    while (e.start.rows() != 3) {
        e = generateExercise(++seed, KindChoice::Inverse);
    }
    const RowOperation op = RowOperation::combine(1, whole(2), 0, whole(-3));
    return {e.start, op, *apply(e.start, op)};
}

void BM_CheckStep3x6(benchmark::State& state) {
    const WideStep step = wideStep();
    const bool withCommand = state.range(0) != 0;
    for (auto _ : state) {
        StepVerdict v = checkStep(step.previous, step.next,
                                  withCommand ? std::optional(step.op) : std::nullopt);
        benchmark::DoNotOptimize(v);
    }
    state.SetLabel(withCommand ? "with command" : "whole matrix, no command");
}
BENCHMARK(BM_CheckStep3x6)->Arg(0)->Arg(1);

// The slow way out: a wrong cell without a command, fitted against every choice of columns.
void BM_RejectStep3x6(benchmark::State& state) {
    WideStep step = wideStep();
    step.next.at(1, 4) = *add(step.next.at(1, 4), whole(1));
    for (auto _ : state) {
        StepVerdict v = checkStep(step.previous, step.next, std::nullopt);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_RejectStep3x6);

} // namespace
} // namespace stufenwerk
BENCHMARK_MAIN();
