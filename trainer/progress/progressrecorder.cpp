/*
 * Passes what happens in an exercise session on to the answer log, timing each exercise from the
 * moment it appears. Until attach() hands over a log, the handlers write nothing, though the clock
 * still runs. Handlers that write or read an answer or a kept exercise open the log first;
 * solutionShown() does not, as it follows an answer already recorded.
 */
#include "progress/progressrecorder.h"

#include "core/recordedanswer.h"

#include <QDateTime>
#include <QTimer>

#include <cstdint>

namespace progress {

namespace {
constexpr double kMillisecondsPerSecond = 1000.0;
}

void ProgressRecorder::attach(std::unique_ptr<ProgressLog> log) {
    log_ = std::move(log);
}

void ProgressRecorder::openLog() {
    if (log_) {
        log_->open();
    }
}

void ProgressRecorder::openSoon() {
    if (log_ && !openQueued_) {
        // Not set back, so one recorder queues a single opening, however many exercises appear
        // before it runs.
        openQueued_ = true;
        QTimer::singleShot(0, &queue_, [this] { openLog(); });
    }
}

void ProgressRecorder::exerciseShown(const Exercise&) {
    shownClock_.start();
    openSoon();
}

double ProgressRecorder::secondsShown() const {
    return shownClock_.isValid()
               ? static_cast<double>(shownClock_.elapsed()) / kMillisecondsPerSecond
               : 0.0;
}

void ProgressRecorder::answerJudged(const JudgedAnswer& judged) {
    // The new answer's solution has not been shown yet, so solutionShown() may mark once more.
    solutionMarked_ = false;
    if (!log_) {
        return;
    }
    log_->open();
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // Exactly one kind is recorded; with neither of the first two set, judged.exercise must be.
    if (judged.rowReduction) {
        log_->record(recordedRowReduction(*judged.rowReduction, now, secondsShown(), false));
        log_->dropKeptExercise(Page::Gauss);
    } else if (judged.process) {
        log_->record(recordedProcess(*judged.process, now, secondsShown(), false));
    } else {
        log_->record(recordedAnswer(*judged.exercise, now, secondsShown(), false));
    }
}

void ProgressRecorder::rowReductionShown() {
    shownClock_.start();
    openSoon();
}

void ProgressRecorder::rowReductionTried(const gausspage::KeptExercise& kept) {
    if (log_) {
        log_->open();
        log_->keepExercise(Page::Gauss, gausspage::encodeKept(kept));
    }
}

void ProgressRecorder::rowReductionGivenUp() {
    if (log_) {
        log_->open();
        log_->dropKeptExercise(Page::Gauss);
    }
}

std::optional<gausspage::KeptExercise> ProgressRecorder::keptRowReduction() {
    if (!log_) {
        return std::nullopt;
    }
    log_->open();
    const std::optional<std::string> state = log_->keptExercise(Page::Gauss);
    return state ? gausspage::decodeKept(*state) : std::nullopt;
}

void ProgressRecorder::solutionShown() {
    if (log_ && !solutionMarked_) {
        solutionMarked_ = true;
        log_->markLastSolutionOpened();
    }
}

} // namespace progress
