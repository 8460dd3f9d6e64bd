/*
 * Builds the worked solutions of row-reduction exercises as captions and formulas. gaussSolution
 * retells the learner's finished path and continues from the last matrix, while gaussJordanWay
 * starts from the exercise itself and gaussJordanSteps and resultFormula lay its result out for a
 * key. Both ways get their operations from gaussJordanMoves and differ in the matrix and the
 * column limit they hand it. A GaussJordanWay has to be computed first and passed on with the same
 * exercise, because the layout functions take the column split from the exercise and the matrices
 * from the way.
 */
#include "modes/gauss/rules/gausssteps.h"

#include "exercise/exercise.h"
#include "words.h"

#include <algorithm>
#include <array>

using words::Word;

namespace gausspage {

namespace {

using stufenwerk::ExerciseKind;
using stufenwerk::kUnknowns;
using stufenwerk::RowOperation;
using words::fill;
using worksteps::Formula;
using worksteps::Step;

// Plain Gauß-Jordan ends within this many operations on a 3-row matrix; the cap only guards.
constexpr int kMostWayOnSteps = 3 * (1 + 1 + 2) + 3;

// Semicolons keep the entries apart, so 1, 2 and 0 read "(1; 2; 0)".
std::string vectorText(const stufenwerk::Vector3& v) {
    return "(" + v[0].text() + "; " + v[1].text() + "; " + v[2].text() + ")";
}

// Plain Gauß-Jordan from `from` over the columns before columnLimit: each operation with the
// matrix after it, until the matrix is reduced there (or a value leaves the 64-bit range).
std::vector<GaussJordanWay::Move> gaussJordanMoves(const Matrix& from, int columnLimit) {
    std::vector<GaussJordanWay::Move> moves;
    Matrix m = from;
    // The cap works out to 3 * 4 + 3 = 15 passes; the usual end is the break below.
    for (int guard = 0; guard < kMostWayOnSteps; ++guard) {
        const auto op = stufenwerk::nextGaussJordanStep(m, columnLimit);
        // `next` is empty both when no operation is left and when apply cannot give a matrix.
        // Either way the moves gathered so far are returned, so a caller gets a shorter way and no
        // error.
        const auto next = op ? stufenwerk::apply(m, *op) : std::nullopt;
        if (!next) {
            break;
        }
        m = *next;
        moves.push_back({*op, *next});
    }
    return moves;
}

// The right block of [I | A⁻¹].
Matrix rightBlock(const Matrix& m, int leftColumns) {
    // With [I | A⁻¹] of size 2x4 and leftColumns 2 the block is 2x2, and column 3 of the source
    // lands in column 1.
    Matrix block(m.rows(), m.columns() - leftColumns);
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = leftColumns; c < m.columns(); ++c) {
            block.at(r, c - leftColumns) = m.at(r, c);
        }
    }
    return block;
}

// The goal check reads a system and a rank over every column, an inverse over A's.
int wayColumns(const Exercise& e) {
    // For a system this takes in the b column, so that a row 0 = c can get its pivot there, which
    // systemClaim then recognises.
    return e.kind == ExerciseKind::Inverse ? e.leftColumns : e.start.columns();
}

// x read off the reduced [A | b]: the pivots' values with every free unknown 0, and one direction
// per free unknown; none where a row says 0 = 1.
GoalClaim systemClaim(const Matrix& end, int unknowns) {
    // Needs `end` reduced, with pivots of 1 and zeros above and below them, because values are
    // read without dividing. Rows (1 0 -1 | 1), (0 1 -1 | 2) and (0 0 0 | 0) have pivots in
    // columns 0 and 1, which gives the point (1; 2; 0). Column 2 is free and gives the direction
    // (1; 1; 0).
    std::array<int, stufenwerk::kMaxRows> pivotColumn{};
    std::array<bool, kUnknowns> isPivot{};
    GoalClaim claim;
    for (int r = 0; r < end.rows(); ++r) {
        // The search runs over the b column as well; a lead found there means that all
        // coefficients of the row are 0 while its right side is not.
        const int lead = stufenwerk::leadingColumn(end, r, end.columns());
        pivotColumn[static_cast<std::size_t>(r)] = lead;
        if (lead >= unknowns) {
            return GoalClaim::noSolution();
        }
        // A negative lead marks a row of zeros, which is no condition on x.
        if (lead >= 0) {
            isPivot[static_cast<std::size_t>(lead)] = true;
            claim.point[static_cast<std::size_t>(lead)] = end.at(r, unknowns);
        }
    }
    for (int free = 0; free < unknowns; ++free) {
        if (isPivot[static_cast<std::size_t>(free)]) {
            continue;
        }
        stufenwerk::Vector3 direction{};
        direction[static_cast<std::size_t>(free)] = stufenwerk::whole(1);
        for (int r = 0; r < end.rows(); ++r) {
            const int lead = pivotColumn[static_cast<std::size_t>(r)];
            if (lead >= 0) {
                // The sign turns because the free unknown moves to the other side: x0 - x2 = 1
                // becomes x0 = 1 + x2, so the entry -1 contributes +1 to the direction.
                direction[static_cast<std::size_t>(lead)] = -end.at(r, free);
            }
        }
        claim.directions.push_back(direction);
    }
    return claim;
}

GoalClaim claimOf(const Exercise& e, const Matrix& end) {
    switch (e.kind) {
    case ExerciseKind::System:
        return systemClaim(end, e.leftColumns);
    case ExerciseKind::Rank:
        // Counting non-zero rows gives the rank only because `end` has been reduced first.
        return GoalClaim::rankIs(stufenwerk::nonZeroRows(end));
    case ExerciseKind::Inverse:
        // Row operations leave the rank of A's columns unchanged, so this test on the reduced
        // matrix also answers for the start matrix.
        return stufenwerk::rank(end, e.leftColumns) == e.leftColumns ? GoalClaim::inverse()
                                                                     : GoalClaim::notInvertible();
    }
    return {};
}

// A plain matrix in brackets, without the row labels: a result, not a step of the way.
worksteps::WideMatrix unlabelled(const Matrix& m) {
    // A result has no split into left and right block, hence 0 left columns.
    worksteps::WideMatrix w = wideMatrix(m, 0);
    w.rowLabels.clear();
    return w;
}

// A vector of x as a column in brackets.
worksteps::WideMatrix column(const stufenwerk::Vector3& v) {
    Matrix m(kUnknowns, 1);
    for (int r = 0; r < kUnknowns; ++r) {
        m.at(r, 0) = v[static_cast<std::size_t>(r)];
    }
    return unlabelled(m);
}

} // namespace

std::string commandText(const stufenwerk::StepRecord& record) {
    return record.command ? record.command->text() : std::string(words::word(Word::WithoutCommand));
}

// The kinds of claim with a fixed wording return from the switch; a solution leaves it and is put
// together below as the point plus one term per direction.
std::string claimText(const GoalClaim& claim) {
    using Type = GoalClaim::Type;
    switch (claim.type) {
    case Type::NoSolution:
        return std::string(words::word(Word::NoSolution));
    case Type::Rank:
        return fill(words::word(Word::RankIs), {std::to_string(claim.rank)});
    case Type::Inverse:
        return std::string(words::word(Word::Invertible));
    case Type::NotInvertible:
        return std::string(words::word(Word::NotInvertibleClaim));
    case Type::Solution:
        break;
    }
    std::string text = std::string(words::word(Word::SolutionIs)) + " " + vectorText(claim.point);
    const char* parameters[] = {"t", "s"};
    for (std::size_t k = 0; k < claim.directions.size(); ++k) {
        // The first direction takes t and the second s; min keeps the index inside the two names
        // for a longer list.
        text += std::string(" + ") + parameters[std::min<std::size_t>(k, 1)] + "\u00B7" +
                vectorText(claim.directions[k]);
    }
    return text;
}

// wordsOf indexes the table by the enum value without a check, so the table needs one entry per
// kind in enum order. The count relies on Inverse being the last kind; a kind added after it has
// to be used here instead.
static_assert(words::kGaussKindWords.size() == static_cast<std::size_t>(ExerciseKind::Inverse) + 1);

const words::KindWords& wordsOf(ExerciseKind kind) {
    return words::kGaussKindWords[static_cast<std::size_t>(kind)];
}

// Cells go into one flat list row by row, so their order has to match w.rows and w.columns. The
// marks are searched for each cell, so a repeated mark changes nothing and one outside the matrix
// matches no cell.
worksteps::WideMatrix wideMatrix(const Matrix& matrix, int leftColumns,
                                 const std::vector<CellMark>& marks) {
    worksteps::WideMatrix w;
    w.rows = matrix.rows();
    w.columns = matrix.columns();
    w.leftColumns = leftColumns;
    for (int r = 0; r < matrix.rows(); ++r) {
        w.rowLabels.push_back(stufenwerk::rowName(r));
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

// The steps come in three stretches: the learner's tries, the operations still missing, and the
// result. `way` carries the matrix from the second stretch into the third.
worksteps::WorkedSolution gaussSolution(const FinishedExercise& finished) {
    const Exercise& e = finished.exercise;
    const int left = e.leftColumns;
    worksteps::WorkedSolution solution;
    solution.page = Page::Gauss;
    solution.heading = std::string(words::word(wordsOf(e.kind).heading));
    solution.exercise = {worksteps::Text{std::string(words::word(Word::StartLabel))},
                         wideMatrix(e.start, left)};

    // Rejected tries are numbered along with accepted ones, so a step's number is its place in the
    // path. The steps of the way on carry no number.
    int number = 0;
    for (const PathTry& t : finished.path) {
        const std::string n = std::to_string(++number);
        Step step;
        switch (t.kind) {
        case TryKind::Step: {
            const std::string command = commandText(t.step);
            step.caption = t.step.verdict.accepted()
                               ? fill(words::word(Word::YourStep), {n, command})
                               : fill(words::word(Word::YourRejectedStep),
                                      {n, command, t.step.verdict.message});
            // The matrix shown is the one the learner proposed, even if it was rejected; the
            // verdict's marks point out the wrong cells in it.
            step.formula = {wideMatrix(t.step.proposed, left, t.step.verdict.marks)};
            break;
        }
        case TryKind::RefusedCommand:
            // Nothing was judged: the command as typed and why it is not allowed.
            step.caption = fill(words::word(Word::YourRejectedStep), {n, t.typed, t.message});
            break;
        case TryKind::WrongResult:
            step.caption = fill(words::word(Word::YourRejectedResult), {n, t.message});
            // The claim is the learner's own wrong one, so it is marked as such; the result at the
            // end uses finished.claim.
            step.formula = {worksteps::Text{claimText(t.claim), worksteps::Mark::Wrong}};
            break;
        }
        solution.steps.push_back(std::move(step));
    }

    // Starts as the learner's last matrix, so that the result below has a matrix to read when no
    // operation is left to do.
    Matrix way = finished.result;
    // The limit here is the left block for a system too, whereas gaussJordanWay also reduces the b
    // column.
    for (const GaussJordanWay::Move& move : gaussJordanMoves(finished.result, left)) {
        way = move.after;
        Step step;
        step.caption = fill(words::word(Word::WayOn), {move.operation.text()});
        step.formula = {wideMatrix(way, left)};
        solution.steps.push_back(std::move(step));
    }

    Step result;
    result.caption = std::string(words::word(Word::ResultWord));
    // A⁻¹ stands in the right block once the left one has become the identity, so this has to
    // follow the loop above. Other claims are shown as text.
    if (finished.claim.type == GoalClaim::Type::Inverse) {
        result.formula = {worksteps::Text{std::string(words::word(Word::InverseIs))},
                          worksteps::Symbol::Equals, unlabelled(rightBlock(way, left))};
    } else {
        result.formula = {worksteps::Text{claimText(finished.claim)}};
    }
    solution.steps.push_back(std::move(result));

    // The result stated last was accepted; the exercise still counts wrong after a counted try.
    solution.learner.right = finished.right;
    solution.learner.answer = {worksteps::Text{claimText(finished.claim), worksteps::Mark::Right}};
    if (finished.faults > 0) {
        solution.learner.notes.push_back({worksteps::Text{
            fill(words::word(Word::RejectedCount), {std::to_string(finished.faults)})}});
    }
    return solution;
}

GaussJordanWay gaussJordanWay(const Exercise& exercise) {
    GaussJordanWay way;
    way.moves = gaussJordanMoves(exercise.start, wayColumns(exercise));
    // An exercise that needs no operation has no last move to take the matrix from, so the start
    // itself is the end.
    way.end = way.moves.empty() ? exercise.start : way.moves.back().after;
    // The claim is read off the end matrix, not off the exercise's stored rank or solutions.
    way.claim = claimOf(exercise, way.end);
    return way;
}

// Takes the claim and the end matrix from `way`, and from the exercise only the width of A, which
// says where the inverse begins. An inverse, a rank and a solution become formulas; the two
// negative results stay plain text.
worksteps::Formula resultFormula(const Exercise& exercise, const GaussJordanWay& way) {
    using Type = GoalClaim::Type;
    const GoalClaim& claim = way.claim;
    switch (claim.type) {
    case Type::Inverse: {
        return {worksteps::Text{"A"}, worksteps::Script{"\u22121", true}, worksteps::Symbol::Equals,
                unlabelled(rightBlock(way.end, exercise.leftColumns))};
    }
    case Type::Rank:
        return {worksteps::Text{std::string(words::word(Word::RankOfA))}, worksteps::Symbol::Equals,
                worksteps::Number{claim.rank}};
    case Type::NoSolution:
    case Type::NotInvertible:
        return {worksteps::Text{claimText(claim)}};
    case Type::Solution:
        break;
    }
    // Grows term by term: x = point, then + t · direction for each free unknown, with the same
    // parameter names as claimText so that both forms of a result agree.
    Formula f{worksteps::Text{"x"}, worksteps::Symbol::Equals, column(claim.point)};
    const char* parameters[] = {"t", "s"};
    for (std::size_t k = 0; k < claim.directions.size(); ++k) {
        f.emplace_back(worksteps::Symbol::Plus);
        f.emplace_back(worksteps::Text{parameters[std::min<std::size_t>(k, 1)]});
        f.emplace_back(worksteps::Symbol::Times);
        f.emplace_back(column(claim.directions[k]));
    }
    return f;
}

// Gives two steps more than the way has moves: a way of 4 operations yields the start, steps
// numbered 1 to 4 and the result, 6 in all.
std::vector<worksteps::Step> gaussJordanSteps(const Exercise& exercise, const GaussJordanWay& way) {
    const int left = exercise.leftColumns;
    std::vector<Step> steps;
    Step start;
    start.caption = std::string(words::word(Word::KeyStart));
    start.formula = {wideMatrix(exercise.start, left)};
    steps.push_back(std::move(start));
    int number = 0;
    for (const GaussJordanWay::Move& move : way.moves) {
        Step step;
        step.caption =
            fill(words::word(Word::KeyStep), {std::to_string(++number), move.operation.text()});
        step.formula = {wideMatrix(move.after, left)};
        steps.push_back(std::move(step));
    }
    Step result;
    result.caption = std::string(words::word(Word::ResultWord));
    result.formula = resultFormula(exercise, way);
    steps.push_back(std::move(result));
    return steps;
}

} // namespace gausspage
