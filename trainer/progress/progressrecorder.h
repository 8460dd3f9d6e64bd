#pragma once

// Between the learner's session and the answer log: notes when an exercise appears, turns each
// judged answer into a recorded row with its time and duration, and keeps page 8's exercise in
// progress. Without a log (tests that drive the window, the benches) it records nothing.
//
// The file is opened when it is first needed: right after the first exercise has appeared (so
// that the page does not wait for it), and at the latest before the first answer is written, so
// that no answer waits in memory while the file can be used; page 8 reads it when first opened,
// for the exercise kept in progress. On the main menu, SQLite is not even loaded.

#include "core/session.h"
#include "progress/progresslog.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <optional>

namespace progress {

class ProgressRecorder final : public SessionListener {
  public:
    void attach(std::unique_ptr<ProgressLog> log);
    // Null when nothing is recorded.
    ProgressLog* log() const { return log_.get(); }

    // Opens the file now, unless it is open; the progress window and the review call this before
    // they read it.
    void openLog();

    void exerciseShown(const Exercise& shown) override;
    void answerJudged(const JudgedAnswer& judged) override;
    void rowReductionShown() override;
    void rowReductionTried(const gausspage::KeptExercise& kept) override;
    void rowReductionGivenUp() override;
    // The row-reduction exercise kept in progress by an earlier sitting, if the file holds one
    // and recording is on; opens the file first.
    std::optional<gausspage::KeptExercise> keptRowReduction();
    // The worked solution of the answer judged last is on the screen.
    void solutionShown();

  private:
    double secondsShown() const;
    // Opens the file once the handler that showed an exercise has returned and its page is drawn.
    void openSoon();

    std::unique_ptr<ProgressLog> log_;
    // Ends the queued opening together with the recorder.
    QObject queue_;
    bool openQueued_ = false;
    QElapsedTimer shownClock_;
    bool solutionMarked_ = false;
};

} // namespace progress
