/*
 * Judges the learner's final claim in two stages: the form of the current matrix, then the stated
 * result. checkGoal picks the path by the kind of exercise, and the first check that fails decides
 * the verdict. The form is read from the current matrix, while a solution is put back into the
 * rows of exercise.start and a rank is compared with the one stored in the exercise. No state is
 * kept between calls.
 */
#include "goalcheck.h"

#include "words.h"

using words::Word;

namespace stufenwerk {

namespace {

// Carries no mark, since the fault lies in the claim and not in a cell of the matrix.
GoalVerdict wrong(std::string message) {
    return GoalVerdict{GoalOutcome::Wrong, std::move(message), std::nullopt};
}

GoalVerdict reached() {
    return GoalVerdict{GoalOutcome::Reached, std::string(words::word(Word::GoalReached)), {}};
}

// Empty when the columns before columnLimit already have the asked form. Otherwise the first fault
// becomes the verdict; its message counts rows and columns from 1, while the mark keeps them from
// 0.
std::optional<GoalVerdict> formLeft(const Matrix& current, int columnLimit, bool reduced) {
    const auto fault =
        reduced ? firstReducedFault(current, columnLimit) : firstEchelonFault(current, columnLimit);
    if (!fault) {
        return std::nullopt;
    }
    const std::string row = std::to_string(fault->row + 1);
    const std::string column = std::to_string(fault->column + 1);
    const std::string value = fault->value.text();
    std::string message;
    // With reduced false only BelowStep can come up; the other two kinds are found by the reduced
    // test alone.
    switch (fault->kind) {
    case EchelonFault::Kind::BelowStep:
        message = words::fill(Word::BelowStep, {column, value, row});
        break;
    case EchelonFault::Kind::AboveStep:
        message = words::fill(Word::AboveStep, {column, value, row});
        break;
    case EchelonFault::Kind::StepNotOne:
        message = words::fill(Word::StepNotOne, {row, value});
        break;
    }
    return GoalVerdict{GoalOutcome::TooEarly, std::move(message),
                       CellMark{fault->row, fault->column, false}};
}

// Row i of A·x − t·b, with t = 1 for the point and 0 for a direction; empty on overflow.
std::optional<Rational> residual(const Matrix& system, int row, const Vector3& x, bool withRight) {
    // A row 2 1 | 5 with its other coefficients zero, at an x that starts 2, 1, gives 4 + 1 − 5 =
    // 0, so the row holds.
    Rational sum;
    for (int c = 0; c < kUnknowns; ++c) {
        const auto next = addMultiple(sum, system.at(row, c), x[static_cast<std::size_t>(c)]);
        if (!next) {
            return std::nullopt;
        }
        sum = *next;
    }
    return withRight ? subtract(sum, system.at(row, kUnknowns)) : sum;
}

// A point and its directions describe the whole solution set only if the point solves every row,
// each direction solves the homogeneous rows, and there are as many independent directions as free
// parameters.
GoalVerdict checkSolution(const Exercise& exercise, const GoalClaim& claim) {
    const Matrix& system = exercise.start;
    const bool solvable = exercise.solutions != SolutionSet::Empty;
    if (claim.type == GoalClaim::Type::NoSolution) {
        return solvable ? wrong(words::fill(Word::ClaimIsWrong, {words::word(Word::NoSolution)}))
                        : reached();
    }
    // A point stated for an unsolvable system needs no test of its own, because at least one row
    // must fail here. A value that overflows counts as a failed row.
    for (int r = 0; r < system.rows(); ++r) {
        const auto rest = residual(system, r, claim.point, true);
        if (!rest || !rest->isZero()) {
            return wrong(words::fill(Word::RowNotSatisfied, {std::to_string(r + 1)}));
        }
    }
    // Each unknown without a step is free: 3 left columns with rank 2 leave 1 parameter, so one
    // direction is expected.
    const int parameters = exercise.leftColumns - exercise.rank;
    const int given = static_cast<int>(claim.directions.size());
    if (given != parameters) {
        return wrong(
            words::fill(Word::ParameterCount, {std::to_string(parameters), std::to_string(given)}));
    }
    if (given == 0) {
        return reached();
    }
    Matrix directions(given, kUnknowns);
    for (int k = 0; k < given; ++k) {
        // The point plus any multiple of a direction stays a solution only if the direction adds 0
        // to each row, so the right-hand side is left out.
        for (int r = 0; r < system.rows(); ++r) {
            const auto rest =
                residual(system, r, claim.directions[static_cast<std::size_t>(k)], false);
            if (!rest || !rest->isZero()) {
                return wrong(words::fill(Word::DirectionNotHomogeneous,
                                         {std::to_string(k + 1), std::to_string(r + 1)}));
            }
        }
        for (int c = 0; c < kUnknowns; ++c) {
            directions.at(k, c) =
                claim.directions[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
        }
    }
    // Directions v and 2·v have rank 1, not 2, and describe only a line. An overflow gives an
    // empty rank, which also differs from given.
    if (rank(directions) != given) {
        return wrong(std::string(words::word(Word::DirectionsDependent)));
    }
    return reached();
}

bool leftIsIdentity(const Matrix& current, int n) {
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (current.at(r, c) != whole(r == c ? 1 : 0)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

GoalVerdict checkGoal(const Exercise& exercise, const Matrix& current, const GoalClaim& claim) {
    switch (exercise.kind) {
    case ExerciseKind::System: {
        // The right-hand column counts too: with 0 0 0 | 5 above 0 0 0 | 3, the 3 must still be
        // cleared before the claim is judged.
        if (auto left = formLeft(current, current.columns(), exercise.reducedAsked)) {
            return *left;
        }
        if (claim.type != GoalClaim::Type::Solution && claim.type != GoalClaim::Type::NoSolution) {
            return wrong(std::string(words::word(Word::ClaimDoesNotFit)));
        }
        return checkSolution(exercise, claim);
    }
    case ExerciseKind::Rank: {
        if (auto left = formLeft(current, current.columns(), exercise.reducedAsked)) {
            return *left;
        }
        if (claim.type != GoalClaim::Type::Rank) {
            return wrong(std::string(words::word(Word::ClaimDoesNotFit)));
        }
        if (claim.rank != exercise.rank) {
            return wrong(words::fill(Word::ClaimIsWrong,
                                     {words::fill(Word::RankIs, {std::to_string(claim.rank)})}));
        }
        return reached();
    }
    case ExerciseKind::Inverse: {
        const int n = exercise.leftColumns;
        const bool invertible = exercise.rank == n;
        if (claim.type != GoalClaim::Type::Inverse &&
            claim.type != GoalClaim::Type::NotInvertible) {
            return wrong(std::string(words::word(Word::ClaimDoesNotFit)));
        }
        // This claim needs only row-echelon form on the left, whatever reducedAsked says.
        if (claim.type == GoalClaim::Type::NotInvertible) {
            // A singular left block shows its zero row once it is in row-echelon form.
            if (auto left = formLeft(current, n, false)) {
                return *left;
            }
            return invertible ? wrong(words::fill(Word::ClaimIsWrong,
                                                  {words::word(Word::NotInvertibleClaim)}))
                              : reached();
        }
        // A singular left block can pass the reduced test, for example 1 2 over 0 0, and is then
        // stopped by the identity test. That is why this path never reads invertible.
        if (auto left = formLeft(current, n, true)) {
            return *left;
        }
        if (!leftIsIdentity(current, n)) {
            return GoalVerdict{
                GoalOutcome::TooEarly, std::string(words::word(Word::LeftNotIdentity)), {}};
        }
        return reached();
    }
    }
    return wrong({});
}

} // namespace stufenwerk
