#pragma once

// Between the learner's session and the answer log: notes when an exercise appears, and turns
// each judged answer into a recorded row with its time and duration. Without a log (tests that
// drive the window, the benches) it records nothing.

#include "exercise/session.h"
#include "progress/sqliteanswerlog.h"

#include <QElapsedTimer>

#include <memory>

namespace progress {

class ProgressRecorder final : public SessionListener {
  public:
    void attach(std::unique_ptr<SqliteAnswerLog> log);
    // Null when nothing is recorded.
    SqliteAnswerLog* log() const { return log_.get(); }

    // Opens the file; the window calls this after its first frame.
    void openLog();

    void exerciseShown(const Exercise& shown) override;
    void answerJudged(const Exercise& judged) override;
    void rowReductionShown() override;
    void rowReductionFinished(const gausspage::FinishedExercise& finished) override;
    // The worked solution of the answer judged last is on the screen.
    void solutionShown();

  private:
    double secondsShown() const;

    std::unique_ptr<SqliteAnswerLog> log_;
    QElapsedTimer shownClock_;
    bool solutionMarked_ = false;
};

} // namespace progress
