#pragma once

// Judging one step of the learner's own path. A step is valid when the new matrix has the same
// reduced row-echelon form as the one before, so every legal route is accepted. With a command,
// each cell is compared with the command's result; without one, each changed row is fitted as a
// combination of the old rows and the cells that disagree with the best fit are marked as only
// likely wrong. A rejected step leaves the path as it was.

#include "rowmatrix.h"

#include <optional>
#include <string>
#include <vector>

namespace stufenwerk {

struct CellMark {
    int row = 0;
    int column = 0;
    bool likely = false; // "vermutlich": found by fitting, not by a command

    friend bool operator==(const CellMark&, const CellMark&) = default;
};

enum class StepOutcome { Accepted, WrongCells, NotEquivalent, RankLost, TooLarge };

struct StepVerdict {
    StepOutcome outcome = StepOutcome::Accepted;
    std::vector<CellMark> marks;
    std::string message;

    bool accepted() const { return outcome == StepOutcome::Accepted; }
};

StepVerdict checkStep(const Matrix& previous, const Matrix& proposed,
                      const std::optional<RowOperation>& command);

struct StepRecord {
    std::optional<RowOperation> command;
    Matrix proposed;
    StepVerdict verdict;
};

// The learner's path through one exercise: every try, and the matrix the accepted ones lead to.
class Attempt {
  public:
    explicit Attempt(const Matrix& start) : current_(start) {}

    const Matrix& current() const { return current_; }
    const std::vector<StepRecord>& history() const { return history_; }
    int rejectedSteps() const;

    StepVerdict tryStep(const Matrix& proposed, const std::optional<RowOperation>& command);

  private:
    Matrix current_;
    std::vector<StepRecord> history_;
};

} // namespace stufenwerk
