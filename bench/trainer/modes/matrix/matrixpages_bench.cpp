// What the learner waits for on pages 1-4: Enter with its verdict, feedback and next exercise;
// opening a page; and, for scale, one full repaint of the same page. The answer cycle is measured
// also while a screen reader listens.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "wronganswer.h"

#include <QAccessible>

#include <benchmark/benchmark.h>

namespace {

constexpr Page kOtherPage[] = {Page::MainMenu, Page::Sum, Page::Transpose, Page::Product,
                               Page::Scalar};

void BM_AnswerCycle(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(page);
    chooseLargestForm(d);
    for (auto _ : state) {
        answerWrongly(d);
    }
    state.counters["answers"] = d->session.scores().Right_Count[asPage(page)] +
                                d->session.scores().Wrong_Count[asPage(page)];
}

// The same cycle while a screen reader listens: a client has asked for the window's tree, so
// every answer is also read out by a notice.
void BM_AnswerCycleHeard(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    QAccessible::setActive(true);
    {
        DialogDriver d;
        (void)QAccessible::queryAccessibleInterface(&d.dialog());
        d.openPage(page);
        chooseLargestForm(d);
        for (auto _ : state) {
            answerWrongly(d);
        }
    }
    QAccessible::setActive(false);
}

void BM_FullRepaint(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(page);
    chooseLargestForm(d);
    answerWrongly(d); // the feedback is part of every repaint from now on
    for (auto _ : state) {
        d.repaint();
    }
}

void BM_PageSwitch(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(kOtherPage[page]);
    // Each iteration opens `page` from another exercise page; the way back is not timed.
    for (auto _ : state) {
        d.openPage(page);
        state.PauseTiming();
        d.openPage(kOtherPage[page]);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AnswerCycle)
    ->DenseRange(number(Page::Transpose), number(Page::Product))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnswerCycleHeard)
    ->DenseRange(number(Page::Transpose), number(Page::Product))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)
    ->DenseRange(number(Page::Transpose), number(Page::Product))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageSwitch)
    ->DenseRange(number(Page::Transpose), number(Page::Product))
    ->Unit(benchmark::kMicrosecond);

} // namespace
