// What the learner waits for on pages 5-7: one wrong answer with its verdict, feedback and the
// next exercise; and one full repaint of the page with the feedback on it.

#include "dialogdriver.h"

#include "answerbuttons.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

platform::Point Centre_Of(const AnswerButton& b) {
    return {b.origin.x + Answer_Button_Width / 2, b.origin.y + Answer_Button_Height / 2};
}

// A wrong answer draws the most: the solution beside the learner's answer. Long values give the
// inverse page its widest second line.
void Answer_Wrongly(DialogDriver& d) {
    switch (d->Current_Page) {
    case Page_Determinant:
        if (d->Det_Kind >= First_Computed_Det_Kind) {
            DialogDriver::setText(d->Grid_Cell[0], "-123456");
            d.enter();
        } else {
            const int button = (d->Det_Kind + 1) % 6;
            d.click(Centre_Of(Determinant_Answer_Buttons[static_cast<std::size_t>(button)]));
        }
        break;
    case Page_Inverse:
        for (auto& cell : d->Grid_Cell) {
            if (cell.exists()) {
                DialogDriver::setText(cell, "-1234567");
            }
        }
        d.enter();
        break;
    default:
        d.click(
            Centre_Of(Special_Answer_Buttons[static_cast<std::size_t>((d->Special_Kind + 3) % 8)]));
        break;
    }
}

void BM_AnswerCycle(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(page);
    for (auto _ : state) {
        Answer_Wrongly(d);
    }
    state.counters["answers"] = d->Right_Count[page] + d->Wrong_Count[page];
}

void BM_FullRepaint(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    DialogDriver d;
    d.openPage(page);
    Answer_Wrongly(d); // the feedback is part of every repaint from now on
    for (auto _ : state) {
        d.repaint();
    }
}

BENCHMARK(BM_AnswerCycle)
    ->DenseRange(Page_Determinant, Page_Special)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)
    ->DenseRange(Page_Determinant, Page_Special)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
