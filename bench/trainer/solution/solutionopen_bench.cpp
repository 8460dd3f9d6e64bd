// The worked solution beside the real main window: Ctrl+L until the window's content is painted
// (the first opening, which also makes the window), and the answer cycle with the window open
// beside the same cycle with it never opened, so that the difference is what following an answer
// costs.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "wronganswer.h"

#include "solution/solutionwindow.h"

#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

// Notes when the window's content has been painted.
class PaintSeen final : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void answerCycle(DialogDriver& d) {
    if (d->session.page() <= Page::Product) {
        chooseLargestForm(d);
    }
    answerWrongly(d);
}

void BM_SolutionOpen(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DialogDriver d;
        d.openPage(page);
        answerCycle(d);
        PaintSeen seen;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&d.dialog(), Qt::Key_L, Qt::ControlModifier);
        solution::SolutionWindow* window = d->solutionControl.window();
        if (!window) {
            state.SkipWithError("Ctrl+L opened no window");
            return;
        }
        window->canvas()->installEventFilter(&seen);
        // The canvas may have painted inside the key's handling already.
        while (!seen.painted && clock.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        window->canvas()->removeEventFilter(&seen);
    }
}

void BM_AnswerCycleSolution(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    const bool open = state.range(1) != 0;
    DialogDriver d;
    d.openPage(page);
    answerCycle(d);
    if (open) {
        QTest::keyClick(&d.dialog(), Qt::Key_L, Qt::ControlModifier);
        d.flush();
        d->activateWindow(); // the learner answers in the main window again
        d.flush();
    }
    if (d->solutionControl.isWindowOpen() != open) {
        state.SkipWithError("the solution window is not as asked");
        return;
    }
    for (auto _ : state) {
        answerCycle(d);
    }
}

BENCHMARK(BM_SolutionOpen)
    ->DenseRange(number(Page::Transpose), number(kLastEnginePage))
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerCycleSolution)
    ->ArgsProduct({benchmark::CreateDenseRange(number(Page::Transpose), number(kLastEnginePage), 1),
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
