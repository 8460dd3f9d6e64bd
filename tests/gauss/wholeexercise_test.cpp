// Whole exercises as a learner types them: every step a written command, read by the parser,
// judged by the step check, and the result stated at the end. Plain Gauß-Jordan must always
// get through without a rejected step and reach the goal.

#include "commandparser.h"
#include "generator.h"
#include "goalcheck.h"

#include <gtest/gtest.h>

namespace stufenwerk {
namespace {

// The commands of plain Gauß-Jordan elimination, as text.
std::vector<std::string> gaussJordanCommands(Matrix m) {
    // The matrix comes by value, so the elimination works on a copy. Each step is applied before
    // the next is asked for, because the next step is chosen from the matrix the last one left.
    // The loop ends when the returned optional is empty.
    std::vector<std::string> commands;
    while (const auto op = nextGaussJordanStep(m, m.columns())) {
        commands.push_back(op->text());
        m = *apply(m, *op);
    }
    return commands;
}

// The result read off a reduced form, as the learner would state it.
GoalClaim claimFrom(const Exercise& e, const Matrix& reduced) {
    switch (e.kind) {
    case ExerciseKind::Rank: {
        int r = 0;
        // Counts rows up to the first zero row, which is the rank only because a reduced form
        // keeps its zero rows at the bottom. The bound is tested first, so a matrix of full rank
        // does not ask for a row past the end.
        while (r < reduced.rows() && !reduced.rowIsZero(r)) {
            ++r;
        }
        return GoalClaim::rankIs(r);
    }
    case ExerciseKind::Inverse:
        // Only the left block counts here: if the last row has no leading entry within the first
        // leftColumns columns, the left block did not reduce to the identity.
        return leadingColumn(reduced, reduced.rows() - 1, e.leftColumns) < 0
                   ? GoalClaim::notInvertible()
                   : GoalClaim::inverse();
    case ExerciseKind::System:
        break;
    }
    Vector3 point{};
    std::vector<Vector3> directions;
    std::array<bool, 3> pivot{};
    for (int r = 0; r < reduced.rows(); ++r) {
        const int lead = leadingColumn(reduced, r, 4);
        // Column 3 is the right-hand side. A row leading there, such as 0 0 0 | 1, reads 0 = 1.
        if (lead == 3) {
            return GoalClaim::noSolution();
        }
        if (lead >= 0) {
            pivot[static_cast<std::size_t>(lead)] = true;
            point[static_cast<std::size_t>(lead)] = reduced.at(r, 3);
        }
    }
    for (int free = 0; free < 3; ++free) {
        if (pivot[static_cast<std::size_t>(free)]) {
            continue;
        }
        Vector3 v{};
        v[static_cast<std::size_t>(free)] = whole(1);
        for (int r = 0; r < reduced.rows(); ++r) {
            const int lead = leadingColumn(reduced, r, 3);
            if (lead >= 0) {
                // With the free unknown set to 1, its column changes sides and so changes sign.
                // The row 1 0 2 | 5 with unknown 2 free puts 5 in point[0] and -2 in v[0], next to
                // v[2] = 1.
                v[static_cast<std::size_t>(lead)] = -reduced.at(r, free);
            }
        }
        directions.push_back(v);
    }
    GoalClaim claim = GoalClaim::unique(point);
    claim.directions = directions;
    return claim;
}

TEST(WholeExercise, GaussJordanTypedAsCommandsReachesEveryGoal) {
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        const Exercise e = generateExercise(seed);
        Attempt attempt(e.start);
        for (const std::string& typed : gaussJordanCommands(e.start)) {
            const CommandReading reading = parseCommand(typed, e.start.rows());
            ASSERT_TRUE(reading.operation) << typed << ": " << reading.message;
            const Matrix next = *apply(attempt.current(), *reading.operation);
            ASSERT_TRUE(attempt.tryStep(next, reading.operation).accepted()) << typed;
        }
        EXPECT_EQ(attempt.rejectedSteps(), 0);
        const GoalVerdict verdict =
            checkGoal(e, attempt.current(), claimFrom(e, attempt.current()));
        ASSERT_EQ(verdict.outcome, GoalOutcome::Reached) << verdict.message;
    }
}

TEST(WholeExercise, ARejectedTryIsRecordedAndTheWayGoesOnFromTheLastGoodMatrix) {
    const Exercise e = generateExercise(3, KindChoice::Inverse);
    Attempt attempt(e.start);
    const auto commands = gaussJordanCommands(e.start);
    ASSERT_FALSE(commands.empty());
    const RowOperation first = *parseCommand(commands.front(), e.start.rows()).operation;
    Matrix slip = *apply(e.start, first);
    // Adding one to a single entry of the target row is enough to make the result wrong for the
    // stated operation.
    slip.at(first.target, 0) = *add(slip.at(first.target, 0), whole(1));
    EXPECT_FALSE(attempt.tryStep(slip, first).accepted());
    // The replay begins with the first command again, so it passes only if the rejected try left
    // the current matrix at the start.
    for (const std::string& typed : commands) {
        const RowOperation op = *parseCommand(typed, e.start.rows()).operation;
        ASSERT_TRUE(attempt.tryStep(*apply(attempt.current(), op), op).accepted());
    }
    EXPECT_EQ(checkGoal(e, attempt.current(), claimFrom(e, attempt.current())).outcome,
              GoalOutcome::Reached);
    EXPECT_EQ(attempt.rejectedSteps(), 1);
    EXPECT_EQ(attempt.history().size(), commands.size() + 1);
}

} // namespace
} // namespace stufenwerk
