#pragma once

// The row-reduction page without a window: the exercise on the board, the learner's path through
// it, what the last try earned, and the exercise finished last. The dialog hands in the texts of
// the command field, the cells and the result field, and paints what this holds. It asks only
// stufenwerk, never the engine, so the other pages' seeded sequence does not move.

#include "commandparser.h"
#include "generator.h"
#include "goalcheck.h"
#include "stepcheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

enum class Outcome {
    None,         // nothing tried since the exercise came on the board or was taken up again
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

// One try on the learner's path, in the order tried. Tries that could not be read (a typing
// slip, an empty cell) and a result stated too early are not on it: they count for nothing.
enum class TryKind {
    Step,           // a step judged, accepted or rejected
    RefusedCommand, // a command that is not allowed, such as "Z3 = 0*Z3"
    WrongResult,    // "Ziel erreicht" with a wrong result
};

struct PathTry {
    TryKind kind = TryKind::Step;
    // As the learner typed it: the command (may be empty for a step) or the result.
    std::string typed;
    stufenwerk::StepRecord step; // of a Step
    GoalClaim claim;             // of a WrongResult
    std::string message;         // why a RefusedCommand or WrongResult was turned down

    // Against the exercise: everything but an accepted step.
    bool counted() const { return kind != TryKind::Step || !step.verdict.accepted(); }
};

// A finished exercise, for the feedback and the worked solution.
struct FinishedExercise {
    Exercise exercise;
    std::vector<PathTry> path;
    Matrix result;
    GoalClaim claim; // the accepted result
    int faults = 0;  // the counted tries of the path
    bool right = false;
};

// An exercise in progress as the learner's file keeps it: the exercise and each try of the path
// as typed, so that taking it up again replays the same judgements.
struct KeptTry {
    TryKind kind = TryKind::Step;
    bool counted = false; // as it was judged then
    std::string typed;
    std::vector<std::string> cells; // of a Step: every cell of the new matrix, row by row
    friend bool operator==(const KeptTry&, const KeptTry&) = default;
};
struct KeptExercise {
    Exercise exercise;
    std::vector<KeptTry> tries;
    friend bool operator==(const KeptExercise&, const KeptExercise&) = default;
};
// One line of text per part; nullopt for text that is not such a record (or from a later
// version of it).
std::string encodeKept(const KeptExercise& kept);
std::optional<KeptExercise> decodeKept(std::string_view text);

// The kinds the learner chooses from, in the order of the choice ("gemischt" first).
using stufenwerk::KindChoice;
inline constexpr std::array<KindChoice, 4> kKindChoices{KindChoice::Mixed, KindChoice::System,
                                                        KindChoice::Rank, KindChoice::Inverse};
// The place of `choice` in kKindChoices: its item in the page's box, its name in the texts.
constexpr std::size_t kindIndex(KindChoice choice) {
    return static_cast<std::size_t>(std::find(kKindChoices.begin(), kKindChoices.end(), choice) -
                                    kKindChoices.begin());
}
// Page Up (-1) and Page Down (+1) from `choice`; nullopt past either end, as the form boxes do.
std::optional<KindChoice> steppedKind(KindChoice choice, int step);
// Whether an exercise of `kind` is one the choice asks for.
bool fitsChoice(stufenwerk::ExerciseKind kind, KindChoice choice);

// Enter with the focus in "Ergebnis" states the result only when one is typed; otherwise, as
// everywhere else on the page, it checks the step.
bool enterStatesResult(bool resultHasFocus, std::string_view result);

// Rows from 0; true for each row the command changes.
using RowSet = std::array<bool, stufenwerk::kMaxRows>;

class GaussModel {
  public:
    // The exercises follow one another from this seed.
    explicit GaussModel(std::uint64_t seed);

    const Exercise& exercise() const { return exercise_; }
    const Matrix& current() const { return attempt_.current(); }
    // Every try so far that is judged or counted, in order.
    const std::vector<PathTry>& path() const { return path_; }
    const Feedback& feedback() const { return feedback_; }
    const std::optional<FinishedExercise>& lastFinished() const { return lastFinished_; }
    // The exercise so far has a counted try: a rejected step, a refused command, a wrong result.
    bool faulted() const;

    // The next exercise of the sequence, of the chosen kind, on the board; the path starts anew.
    void newExercise();
    KindChoice kindChoice() const { return kindChoice_; }
    // The learner's choice of kind; a new exercise comes unless the one on the board fits it.
    // True when the exercise on the board changed.
    bool chooseKind(KindChoice choice);
    // The review's wish: draws on through the sequence, of any kind, until `wish` takes the
    // exercise on the board, the one there counted among the kMostWishDraws looked at; nothing
    // when it takes the one there already.
    void followWish(const std::function<bool(const Exercise&)>& wish);
    // A new sequence from `seed`, its first exercise on the board; nothing finished yet.
    void restart(std::uint64_t seed);
    // Places a chosen exercise on the board instead (tests and scenes).
    void placeExercise(const Exercise& exercise);

    // The exercise on the board and its path, to keep.
    KeptExercise kept() const;
    // Takes a kept exercise up again: its tries replayed, each judged as it was. False, with the
    // board as it was, when a try is judged otherwise now.
    bool resume(const KeptExercise& kept);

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
    void draw(KindChoice choice);
    // The counted tries of the exercise so far.
    int faultCount() const;

    stufenwerk::SplitMix64 seeds_;
    KindChoice kindChoice_ = KindChoice::Mixed;
    Exercise exercise_;
    stufenwerk::Attempt attempt_{Matrix()};
    std::vector<PathTry> path_;
    Feedback feedback_;
    std::optional<FinishedExercise> lastFinished_;
};

} // namespace gausspage
