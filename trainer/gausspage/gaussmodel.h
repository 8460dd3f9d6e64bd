#pragma once

// The row-reduction page without a window: the exercise on the board, the learner's path through
// it, what the last try earned, and the exercise finished last. The dialog hands in the texts of
// the command field, the cells and the result field, and paints what this holds. It asks only
// stufenwerk, never the engine, so the other pages' seeded sequence does not move.

#include "commandparser.h"
#include "generator.h"
#include "goalcheck.h"
#include "stepcheck.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gausspage {

using stufenwerk::CellMark;
using stufenwerk::Exercise;
using stufenwerk::GoalClaim;
using stufenwerk::Matrix;

// What the result field says, read for the kind of the exercise.
struct ClaimReading {
    std::optional<GoalClaim> claim;
    std::string message; // why it cannot be read
};
// System: "1; 2; -1/2", "x = (1; 0; 2) + t·(1; 1; 0)", "keine Lösung". Rank: "2", "Rang = 2".
// Inverse: empty or "invertierbar", "nicht invertierbar".
ClaimReading readClaim(std::string_view text, stufenwerk::ExerciseKind kind);

// "Z1", "Z2", "Z3" for rows from 0: the board's labels, as the commands name the rows.
std::string rowLabel(int row);

enum class Outcome {
    None,         // nothing tried yet on this exercise
    InputError,   // a command, cell or result that cannot be read; nothing judged
    StepAccepted, // the board shows the new matrix
    StepRejected, // counted against the exercise; the board is as before
    GoalTooEarly, // the form is not reached yet; not counted
    GoalWrong,    // the stated result is wrong; counted against the exercise
    GoalReached,  // the exercise is finished and counted, a new one is on the board
};

struct Feedback {
    Outcome outcome = Outcome::None;
    std::string message;
    // Cells of the new matrix (after a step) or of the board (after "Ziel erreicht").
    std::vector<CellMark> marks;
    bool commandFault = false; // the command field is what cannot be read
};

// A finished exercise, for the feedback and the worked solution.
struct FinishedExercise {
    Exercise exercise;
    std::vector<stufenwerk::StepRecord> path;
    Matrix result;
    GoalClaim claim;
    int faults = 0; // rejected steps and wrong results on the way
    bool right = false;
};

// Rows from 0; true for each row the command changes.
using RowSet = std::array<bool, stufenwerk::kMaxRows>;

class GaussModel {
  public:
    // The exercises follow one another from this seed.
    explicit GaussModel(std::uint64_t seed);

    const Exercise& exercise() const { return exercise_; }
    const Matrix& current() const { return attempt_.current(); }
    const std::vector<stufenwerk::StepRecord>& path() const { return attempt_.history(); }
    const Feedback& feedback() const { return feedback_; }
    const std::optional<FinishedExercise>& lastFinished() const { return lastFinished_; }
    // The exercise so far has a rejected step or a wrong result.
    bool faulted() const;

    // The next exercise of the sequence on the board; the path starts anew.
    void newExercise();
    // The review's wish: draws on through the sequence until `wish` takes the exercise on the
    // board, at most kMostWishDraws; nothing when it takes the one there already.
    static constexpr int kMostWishDraws = 2000;
    void followWish(const std::function<bool(const Exercise&)>& wish);
    // A new sequence from `seed`, its first exercise on the board; nothing finished yet.
    void restart(std::uint64_t seed);
    // Places a chosen exercise on the board instead (tests and scenes).
    void placeExercise(const Exercise& exercise);

    // The rows the command field's text changes; every row when it is empty or cannot be read.
    RowSet changedRows(std::string_view command) const;
    // Why a cell of `row` (from 0) takes nothing while the command field holds `command`: the
    // rows it changes named; empty when the command changes that row.
    std::string untouchedRowNotice(std::string_view command, int row) const;

    // A step: the command field's text (may be empty) and the cells of the new matrix, row by
    // row. Cells of rows the command leaves alone are not read: they stay as on the board.
    const Feedback& step(std::string_view command, const std::vector<std::string>& cells);

    // "Ziel erreicht" with the result field's text. True when the exercise was finished: it is
    // kept as lastFinished() and the next one is on the board.
    bool claimGoal(std::string_view result);

  private:
    void start(const Exercise& exercise);
    // Rejected steps and wrong results on the exercise so far.
    int faultCount() const;

    stufenwerk::SplitMix64 seeds_;
    Exercise exercise_;
    stufenwerk::Attempt attempt_{Matrix()};
    int wrongClaims_ = 0;
    Feedback feedback_;
    std::optional<FinishedExercise> lastFinished_;
};

} // namespace gausspage
