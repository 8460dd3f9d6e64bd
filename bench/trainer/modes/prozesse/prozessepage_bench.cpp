// One answer cycle of the process page, as the learner waits for it: the cells typed, Enter
// with its verdict, the solution under the fields and the page painted again, then Enter for the
// next exercise. Graph exercises (the board's picture drawn anew each time) and the mixed kinds.
// It must fit in one frame of a 120 Hz screen.

#include "dialogdriver.h"

#include "modes/prozesse/rules/numbertext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ProzesseAnswerCycle(benchmark::State& state) {
    DialogDriver d;
    d.pressKey(Qt::Key_9, Qt::AltModifier);
    for (int k = 0; k < state.range(0); ++k) {
        d.pressKey(Qt::Key_PageDown); // 0: gemischt, 1: Graph → Matrix
    }
    auto& page = d->prozessePage;
    for (auto _ : state) {
        const prozesse::Exercise& e = page.model().exercise();
        for (int r = 0; r < e.answer.rows; ++r) {
            for (int c = 0; c < e.answer.columns; ++c) {
                DialogDriver::setText(page.cellField(r, c),
                                      prozesse::germanNumber(e.answer.at(r, c)));
            }
        }
        d.enter();
        d.enter();
    }
    state.counters["answers"] = d->session.scores().Right_Count[Page::Prozesse] +
                                d->session.scores().Wrong_Count[Page::Prozesse];
}

} // namespace

BENCHMARK(BM_ProzesseAnswerCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
