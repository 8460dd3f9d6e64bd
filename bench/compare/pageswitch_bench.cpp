// Opening the pages that the answer-cycle benchmarks of pages 1-4 do not switch to: the square
// pages 5-7 and the three pages behind the buttons at the bottom.

#include "dialogdriver.h"
#include "pagebefore.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// The learner's first click on the main menu: the window completes itself (the template's
// controls, their fonts and names) and then opens the page. With the second argument 1 the window
// was completed before, untimed, so the difference is what the completion adds to the click.
void BM_FirstClickOnTheMainMenu(benchmark::State& state) {
    const Page page = asPage(static_cast<int>(state.range(0)));
    const bool completedBefore = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<DialogDriver>();
        if (completedBefore) {
            d->complete();
        }
        state.ResumeTiming();
        d->openPage(page);
        state.PauseTiming();
        if (!(*d)->isComplete()) {
            state.SkipWithError("the first click left the window incomplete");
        }
        d.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PageSwitch)
    ->DenseRange(number(Page::Determinant), number(Page::Special))
    ->DenseRange(number(Page::Hints), number(Page::Evaluation))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstClickOnTheMainMenu)
    ->ArgsProduct({{number(Page::Transpose), number(Page::Determinant)}, {0, 1}})
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

} // namespace
