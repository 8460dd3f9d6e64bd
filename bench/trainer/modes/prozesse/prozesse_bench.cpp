// Cost of making one "Prozesse" exercise, per kind and mixed (mean, and the worst single one in
// the thread's CPU time), and of judging an answer and writing its worked solution.

#include "exercisemaker.h"
#include "judgement.h"
#include "workedsolution.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace prozesse {
namespace {

// The thread's own CPU time: the worst single exercise should not count the time other
// programs on the machine took from it.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// -1 is "gemischt".
std::optional<Kind> kindOf(std::int64_t arg) {
    return arg < 0 ? std::nullopt : std::optional(static_cast<Kind>(arg));
}

void BM_MakeExercise(benchmark::State& state) {
    const auto kind = kindOf(state.range(0));
    std::uint64_t seed = 0;
    double worst = 0;
    int fallbacks = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        Exercise e = makeExercise(kind, seed++);
        worst = std::max(worst, threadMilliseconds() - start);
        fallbacks += e.fromFallback ? 1 : 0;
        benchmark::DoNotOptimize(e);
    }
    state.counters["worst_cpu_ms"] = worst;
    state.counters["fallbacks"] = fallbacks;
    state.SetLabel(kind ? std::to_string(kindIndex(*kind)) : "gemischt");
}
BENCHMARK(BM_MakeExercise)->DenseRange(-1, kKindCount - 1)->Unit(benchmark::kMicrosecond);

// Judging a right answer of a 3 × 3 stationary distribution and writing its solution.
void BM_JudgeAndSolve(benchmark::State& state) {
    std::uint64_t seed = 0;
    Exercise e = makeExercise(Kind::Stationary, seed);
    while (e.states != kMostStates) {
        e = makeExercise(Kind::Stationary, ++seed);
    }
    std::vector<std::string> cells;
    for (int r = 0; r < e.states; ++r) {
        cells.push_back(e.answer.at(r, 0).asciiText());
    }
    for (auto _ : state) {
        Judgement j = judge(e, cells);
        WorkedSolution s = workedSolution(e);
        benchmark::DoNotOptimize(j);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_JudgeAndSolve)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace prozesse
BENCHMARK_MAIN();
