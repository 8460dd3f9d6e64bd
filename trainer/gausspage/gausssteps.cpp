/*
 * Turns a finished exercise into the worked solution that the solution window shows. It lists the
 * learner's tries in order, goes on by Gauß-Jordan from the matrix where the learner stopped, and
 * closes with the result and the verdict on the learner. Matrices pass through wideMatrix and
 * stated results through claimText, so that both look alike in all parts of the solution.
 */
#include "gausspage/gausssteps.h"

#include "exercise/exercise.h"
#include "exercise/trainertexts.h"
#include "gausspage/gausspagetexts.h"
#include "gausstexts.h"

#include <algorithm>

namespace gausspage {

namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::RowOperation;
using stufenwerk::texts::fill;
using worksteps::Formula;
using worksteps::Step;

// Plain Gauß-Jordan ends within this many operations on a 3-row matrix; the cap only guards.
constexpr int kMostWayOnSteps = 3 * (1 + 1 + 2) + 3;

// Written with semicolons, in the same form as a vector in the result field: (1; 0; 2).
std::string vectorText(const stufenwerk::Vector3& v) {
    return "(" + v[0].text() + "; " + v[1].text() + "; " + v[2].text() + ")";
}

// The right block of [I | A⁻¹].
Matrix rightBlock(const Matrix& m, int leftColumns) {
    // A 3 × 6 matrix with three left-hand columns gives a 3 × 3 block; its column 0 is column 3 of
    // the whole.
    Matrix block(m.rows(), m.columns() - leftColumns);
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = leftColumns; c < m.columns(); ++c) {
            block.at(r, c - leftColumns) = m.at(r, c);
        }
    }
    return block;
}

} // namespace

std::string commandText(const stufenwerk::StepRecord& record) {
    // A step may have been entered through the cells alone; a fixed text then stands where the
    // command would be.
    return record.command ? record.command->text() : std::string(texts::kWithoutCommand);
}

std::string claimText(const GoalClaim& claim) {
    using Type = GoalClaim::Type;
    // All types but Solution return a complete text here. For an inverse that is just the word;
    // the matrix itself is added by gaussSolution.
    switch (claim.type) {
    case Type::NoSolution:
        return std::string(stufenwerk::texts::kNoSolution);
    case Type::Rank:
        return fill(stufenwerk::texts::kRankIs, {std::to_string(claim.rank)});
    case Type::Inverse:
        return std::string(texts::kInvertible);
    case Type::NotInvertible:
        return std::string(stufenwerk::texts::kNotInvertible);
    case Type::Solution:
        break;
    }
    std::string text = std::string(texts::kSolutionIs) + " " + vectorText(claim.point);
    const char* parameters[] = {"t", "s"};
    // Without directions the point stands alone, a single solution. With the point (1; 0; 2) and
    // one direction (1; 1; 0), " + t·(1; 1; 0)" follows it.
    for (std::size_t k = 0; k < claim.directions.size(); ++k) {
        // The index is held to the two names: k = 0 gives t, k = 1 gives s, and a higher k would
        // stay at s, not read past the array.
        text += std::string(" + ") + parameters[std::min<std::size_t>(k, 1)] + "\u00B7" +
                vectorText(claim.directions[k]);
    }
    return text;
}

// wordsOf uses the kind's value as an index without a check. This ties the table's length to
// Inverse as the last kind, so a kind put in before it does not compile until the table has its
// entry.
static_assert(texts::kKindWords.size() == static_cast<std::size_t>(ExerciseKind::Inverse) + 1);

const texts::KindWords& wordsOf(ExerciseKind kind) {
    return texts::kKindWords[static_cast<std::size_t>(kind)];
}

worksteps::WideMatrix wideMatrix(const Matrix& matrix, int leftColumns,
                                 const std::vector<CellMark>& marks) {
    worksteps::WideMatrix w;
    w.rows = matrix.rows();
    w.columns = matrix.columns();
    w.leftColumns = leftColumns;
    for (int r = 0; r < matrix.rows(); ++r) {
        w.rowLabels.push_back(stufenwerk::rowName(r));
        // The cells go into one flat list, row by row, so the loops must keep this order. A mark
        // that names no cell of the matrix has no effect.
        for (int c = 0; c < matrix.columns(); ++c) {
            const bool marked = std::any_of(marks.begin(), marks.end(), [&](const CellMark& m) {
                return m.row == r && m.column == c;
            });
            w.cells.push_back({matrix.at(r, c).numerator(), matrix.at(r, c).denominator(),
                               marked ? worksteps::Mark::Wrong : worksteps::Mark::None});
        }
    }
    return w;
}

worksteps::WorkedSolution gaussSolution(const FinishedExercise& finished) {
    const Exercise& e = finished.exercise;
    const int left = e.leftColumns;
    worksteps::WorkedSolution solution;
    solution.page = Page::Gauss;
    solution.heading = std::string(wordsOf(e.kind).heading);
    solution.exercise = {worksteps::Text{std::string(texts::kStartLabel)},
                         wideMatrix(e.start, left)};

    // One count runs through all kinds of tries: an accepted step, a refused command and a wrong
    // result become 1, 2 and 3.
    int number = 0;
    for (const PathTry& t : finished.path) {
        const std::string n = std::to_string(++number);
        Step step;
        switch (t.kind) {
        case TryKind::Step: {
            const std::string command = commandText(t.step);
            step.caption = t.step.verdict.accepted() ? fill(texts::kYourStep, {n, command})
                                                     : fill(texts::kYourRejectedStep,
                                                            {n, command, t.step.verdict.message});
            // Shows the matrix the learner proposed, also when it was rejected; the verdict's
            // marks then point out the wrong cells.
            step.formula = {wideMatrix(t.step.proposed, left, t.step.verdict.marks)};
            break;
        }
        case TryKind::RefusedCommand:
            // Nothing was judged: the command as typed and why it is not allowed.
            step.caption = fill(texts::kYourRejectedStep, {n, t.typed, t.message});
            break;
        case TryKind::WrongResult:
            step.caption = fill(texts::kYourRejectedResult, {n, t.message});
            step.formula = {worksteps::Text{claimText(t.claim), worksteps::Mark::Wrong}};
            break;
        }
        solution.steps.push_back(std::move(step));
    }

    // Starts where the learner stopped, so the operations shown are those still lacking and not
    // the whole reduction again. If nothing is left to do, no step is added.
    Matrix way = finished.result;
    // The cap comes to 3 · 4 + 3 = 15 rounds. Normally the loop ends earlier, when no operation is
    // left or one cannot be applied.
    for (int guard = 0; guard < kMostWayOnSteps; ++guard) {
        const auto op = stufenwerk::nextGaussJordanStep(way, left);
        const auto next = op ? stufenwerk::apply(way, *op) : std::nullopt;
        if (!next) {
            break;
        }
        // Replaced before the step is written, so the caption names the operation and the formula
        // shows the matrix after it.
        way = *next;
        Step step;
        step.caption = fill(texts::kWayOn, {op->text()});
        step.formula = {wideMatrix(way, left)};
        solution.steps.push_back(std::move(step));
    }

    Step result;
    result.caption = std::string(trainertexts::kResultCaption);
    // The block is taken from `way`, not from the learner's last matrix: the right side is the
    // inverse once the left side has been reduced to the identity. Cut out, it has no left-hand
    // part, hence the 0, and its rows are no longer rows of the exercise, so the labels go.
    if (finished.claim.type == GoalClaim::Type::Inverse) {
        worksteps::WideMatrix block = wideMatrix(rightBlock(way, left), 0);
        block.rowLabels.clear();
        result.formula = {worksteps::Text{std::string(texts::kInverseIs)},
                          worksteps::Symbol::Equals, block};
    } else {
        result.formula = {worksteps::Text{claimText(finished.claim)}};
    }
    solution.steps.push_back(std::move(result));

    // The result stated last was accepted; the exercise still counts wrong after a counted try.
    solution.learner.right = finished.right;
    solution.learner.answer = {worksteps::Text{claimText(finished.claim), worksteps::Mark::Right}};
    // After one rejected step and a correct result, the answer is marked right,
    // solution.learner.right is false, and this note gives the count 1 as the reason.
    if (finished.faults > 0) {
        solution.learner.notes.push_back(
            {worksteps::Text{fill(texts::kRejectedCount, {std::to_string(finished.faults)})}});
    }
    return solution;
}

} // namespace gausspage
