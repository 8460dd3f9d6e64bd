// Opening the pages that the answer-cycle benchmarks of pages 1-4 do not switch to: the square
// pages 5-7 and the three pages behind the buttons at the bottom.

#include "dialogdriver.h"
#include "pagebefore.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PageSwitch(benchmark::State& state) {
    const Page page = asPage(static_cast<int>(state.range(0)));
    DialogDriver d;
    d.openPage(pageBefore(page));
    // The way back is not timed.
    for (auto _ : state) {
        d.openPage(page);
        state.PauseTiming();
        d.openPage(pageBefore(page));
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PageSwitch)
    ->DenseRange(number(Page::Determinant), number(Page::Special))
    ->DenseRange(number(Page::Hints), number(Page::Evaluation))
    ->Unit(benchmark::kMicrosecond);

} // namespace
