// What the learner waits for on pages 5-7: one wrong answer with its verdict, feedback and the
// next exercise; and one full repaint of the page with the feedback on it.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "wronganswer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AnswerCycle(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(page);
    for (auto _ : state) {
        answerWrongly(d);
    }
    state.counters["answers"] = d->session.scores().Right_Count[asPage(page)] +
                                d->session.scores().Wrong_Count[asPage(page)];
}

void BM_FullRepaint(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(page);
    answerWrongly(d); // the feedback is part of every repaint from now on
    for (auto _ : state) {
        d.repaint();
    }
}

BENCHMARK(BM_AnswerCycle)
    ->DenseRange(number(Page::Determinant), number(Page::Special))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)
    ->DenseRange(number(Page::Determinant), number(Page::Special))
    ->Unit(benchmark::kMicrosecond);

} // namespace
