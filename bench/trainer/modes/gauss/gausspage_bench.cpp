// What the learner waits for on the row-reduction page: Enter on a step, judged, with the board,
// the fields and the message painted anew. The inverse of a 3×3 matrix is the widest board
// ([A | I], 3×6). Each row repeats one kind of try: an accepted swap of two rows (every second
// one brings the board back), a rejected slip and a claim made too early, which keep it as it
// was. Each includes the typing. A 120 Hz frame is 8.3 ms.

#include "dialogdriver.h"
#include "gaussscenesupport.h"

#include <benchmark/benchmark.h>

namespace {

using stufenwerk::KindChoice;

// The first 3×3 inverse exercise of the seeds from 1 on.
void openWideInverse(DialogDriver& d) {
    for (std::uint64_t seed = 1;; ++seed) {
        const auto e = stufenwerk::generateExercise(seed, KindChoice::Inverse);
        if (e.start.rows() == 3) {
            d->session.editRowReduction().placeExercise(e);
            d.openPage(Page::Gauss);
            return;
        }
    }
}

// Types the swap of rows 1 and 2 (and back on the next call) with the rows as they become.
void swapStep(DialogDriver& d) {
    gaussscenes::typeStep(d, stufenwerk::RowOperation::swap(0, 1), gaussscenes::Slip::None);
}

void BM_StepAccepted(benchmark::State& state) {
    DialogDriver d;
    openWideInverse(d);
    for (auto _ : state) {
        swapStep(d);
    }
    state.counters["steps"] = static_cast<double>(d->gaussPage.model().path().size());
}

void BM_StepRejected(benchmark::State& state) {
    DialogDriver d;
    openWideInverse(d);
    for (auto _ : state) {
        gaussscenes::eliminate(d, gaussscenes::Slip::OneCell);
    }
}

void BM_GoalTooEarly(benchmark::State& state) {
    DialogDriver d;
    openWideInverse(d);
    for (auto _ : state) {
        gaussscenes::claim(d, "");
    }
}

BENCHMARK(BM_StepAccepted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRejected)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoalTooEarly)->Unit(benchmark::kMicrosecond);

} // namespace
