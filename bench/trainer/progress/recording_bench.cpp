// The answer cycle of every page through the real main window, once without and once with the
// learner's file open (a fresh file in a temporary folder, growing as the bench runs): the
// difference in CPU time is what recording adds to an answer. Then the recording step alone,
// into a file that already holds 10 000 answers, and page 8's exercise in progress kept after a
// try, with paths of growing length.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "wronganswer.h"

#include "modes/gauss/rules/gaussmodel.h"
#include "progress/progresslog.h"
#include "progress/progressrecorder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilledAnswers = 10000;

void answerCycle(DialogDriver& d) {
    if (d->session.page() <= Page::Product) {
        chooseLargestForm(d);
    }
    answerWrongly(d);
}

std::unique_ptr<progress::ProgressLog> logIn(const QTemporaryDir& folder) {
    return std::make_unique<progress::ProgressLog>(
        progress::LogFiles{folder.filePath(QStringLiteral("lernstand.sqlite")), QString(), false});
}

void BM_AnswerCycleRecording(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    const bool recording = state.range(1) != 0;
    QTemporaryDir folder;
    DialogDriver d;
    if (recording) {
        d->progressRecorder.attach(logIn(folder));
        d->progressRecorder.openLog();
    }
    d.openPage(page);
    answerCycle(d);
    for (auto _ : state) {
        answerCycle(d);
    }
    if (recording && (!d->progressRecorder.log()->isOpen() ||
                      d->progressRecorder.log()->file().pendingCount() != 0)) {
        state.SkipWithError("the answers did not reach the file");
    }
}

void BM_RecordOneAnswer(benchmark::State& state) {
    QTemporaryDir folder;
    progress::ProgressRecorder recorder;
    recorder.attach(logIn(folder));
    recorder.openLog();
    Exercise judged;
    judged.page = Page::Product;
    judged.formatA = Format::Matrix2x3;
    judged.formatB = Format::Matrix3x2;
    judged.matrixA = {1, -2, 3, 4, 5, -6, 0, 0, 0};
    judged.matrixB = {7, 8, -9, 10, 11, 12, 0, 0, 0};
    judged.resultForm = asForm(Format::Matrix2x2);
    for (int n = 0; n < kFilledAnswers; ++n) {
        recorder.answerJudged(JudgedAnswer::of(judged));
    }
    for (auto _ : state) {
        recorder.exerciseShown(judged);
        recorder.answerJudged(JudgedAnswer::of(judged));
    }
    if (recorder.log()->file().pendingCount() != 0) {
        state.SkipWithError("the answers did not reach the file");
    }
}

// What keeping the exercise in progress adds to each try on page 8: its text written over the
// one kept before.
void BM_KeepRowReductionInProgress(benchmark::State& state) {
    QTemporaryDir folder;
    progress::ProgressRecorder recorder;
    recorder.attach(logIn(folder));
    recorder.openLog();
    gausspage::GaussModel model(1);
    const auto& board = model.current();
    std::vector<std::string> cells;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            cells.push_back(board.at(r, c).asciiText());
        }
    }
    for (int k = 0; k < state.range(0); ++k) {
        model.step("", cells); // the board again: a step the path keeps
    }
    const gausspage::KeptExercise kept = model.kept();
    for (auto _ : state) {
        recorder.rowReductionTried(kept);
    }
    if (!recorder.keptRowReduction()) {
        state.SkipWithError("the exercise did not reach the file");
    }
}

BENCHMARK(BM_AnswerCycleRecording)
    ->ArgsProduct({benchmark::CreateDenseRange(number(Page::Transpose), number(kLastEnginePage), 1),
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordOneAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepRowReductionInProgress)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
