/*
 * Feeds checkGoal() an exercise, the learner's current matrix and a claim about the answer, and
 * compares the verdict's outcome and its German message. Exercises are assembled by hand, so rank
 * and solution set are inputs here and are not computed. The cases show two stages: an unfinished
 * matrix is answered with what is left to do even if the claim is right, and a finished one has
 * its claim judged. How far a matrix must be reduced depends on reducedAsked.
 */
#include "goalcheck.h"

#include <gtest/gtest.h>

namespace stufenwerk {
namespace {

// The fraction must be representable and d must not be 0, because the optional is dereferenced
// unchecked.
Rational q(std::int64_t n, std::int64_t d = 1) {
    return *Rational::fraction(n, d);
}
Vector3 v3(int a, int b, int c) {
    return {whole(a), whole(b), whole(c)};
}

// The left width and the rank are taken on trust from the caller and have to suit the matrix. For
// kinds other than System the default solution set is just a filler.
Exercise exercise(ExerciseKind kind, const Matrix& start, int left, int rankOfA,
                  SolutionSet solutions = SolutionSet::Unique) {
    Exercise e;
    e.kind = kind;
    e.start = start;
    e.leftColumns = left;
    e.rank = rankOfA;
    e.solutions = solutions;
    // Inverses must be carried on to the reduced form, while systems and ranks are finished at
    // plain echelon form unless a test sets the flag itself.
    e.reducedAsked = kind == ExerciseKind::Inverse;
    return e;
}

// x + y + z = 6, x − y = −1, 2y + z = 7: x = 1, y = 2, z = 3.
const Matrix kUniqueSystem = Matrix::fromIntegers({{1, 1, 1, 6}, {1, -1, 0, -1}, {0, 2, 1, 7}});

TEST(Goal, TooEarlySaysWhatIsLeft) {
    const Exercise e = exercise(ExerciseKind::System, kUniqueSystem, 3, 3);
    // The claim below is the one accepted later in this test, so the refusal comes from the form
    // alone: the 4 in the third row still stands under the step of the first column.
    const Matrix current = Matrix::fromIntegers({{1, 2, 3, 4}, {0, 1, 1, 1}, {4, 1, 0, 2}});
    const GoalVerdict v = checkGoal(e, current, GoalClaim::unique(v3(1, 2, 3)));
    EXPECT_EQ(v.outcome, GoalOutcome::TooEarly);
    EXPECT_EQ(v.message, "In Spalte 1 steht unter der Stufe noch 4 (Zeile 3)");
    // Marks count rows and columns from 0, messages from 1: row 2, column 0 is \"Zeile 3, Spalte
    // 1\".
    EXPECT_EQ(v.mark, (CellMark{2, 0, false}));

    Exercise reduced = e;
    reduced.reducedAsked = true;
    // One matrix, two verdicts: its steps 1, −2, 1 satisfy echelon form, but the reduced form also
    // wants each step to be 1, so the −2 is reported.
    const Matrix echelon = Matrix::fromIntegers({{1, 1, 1, 6}, {0, -2, -1, -7}, {0, 0, 1, 3}});
    EXPECT_EQ(checkGoal(e, echelon, GoalClaim::unique(v3(1, 2, 3))).outcome, GoalOutcome::Reached);
    EXPECT_EQ(checkGoal(reduced, echelon, GoalClaim::unique(v3(1, 2, 3))).message,
              "Die Stufe in Zeile 2 ist noch \u22122, nicht 1");
    // Columns 2 and 3 both still have a 1 above their step. The message names the leftmost one.
    const Matrix stepsOne = Matrix::fromIntegers({{1, 1, 1, 6}, {0, 1, 0, 2}, {0, 0, 1, 3}});
    EXPECT_EQ(checkGoal(reduced, stepsOne, GoalClaim::unique(v3(1, 2, 3))).message,
              "In Spalte 2 steht über der Stufe noch 1 (Zeile 1)");
}

TEST(Goal, SystemSolutions) {
    const Matrix echelon = Matrix::fromIntegers({{1, 1, 1, 6}, {0, -2, -1, -7}, {0, 0, 1, 3}});
    const Exercise unique = exercise(ExerciseKind::System, kUniqueSystem, 3, 3);
    EXPECT_EQ(checkGoal(unique, echelon, GoalClaim::unique(v3(1, 2, 3))).message, "Ziel erreicht");
    // In the first row 1 + 2 + 4 = 7 instead of 6, which is why that row is named.
    EXPECT_EQ(checkGoal(unique, echelon, GoalClaim::unique(v3(1, 2, 4))).message,
              "x erfüllt die Gleichung in Zeile 1 nicht");
    EXPECT_EQ(checkGoal(unique, echelon, GoalClaim::noSolution()).message,
              "\u201Ekeine Lösung\u201C stimmt nicht");

    // x + z = 1, y − z = 2: x = (1, 2, 0) + t·(−1, 1, 1).
    const Matrix lineStart = Matrix::fromIntegers({{1, 0, 1, 1}, {1, 1, 0, 3}, {2, 1, 1, 4}});
    // The third start row is the sum of the first two, 4 = 1 + 3 on the right side included, so it
    // vanishes and one unknown stays free.
    const Matrix lineEchelon = Matrix::fromIntegers({{1, 0, 1, 1}, {0, 1, -1, 2}, {0, 0, 0, 0}});
    const Exercise line = exercise(ExerciseKind::System, lineStart, 3, 2, SolutionSet::Line);
    // Any point and any non-zero multiple of the direction is a valid parametrisation.
    for (const GoalClaim& claim :
         {GoalClaim::line(v3(1, 2, 0), v3(-1, 1, 1)), GoalClaim::line(v3(0, 3, 1), v3(2, -2, -2)),
          GoalClaim::line({q(1, 2), q(5, 2), q(1, 2)}, {q(1, 3), q(-1, 3), q(-1, 3)})}) {
        // The second claim starts at t = 1 and uses −2 times the direction; the third starts at t
        // = 1/2 and uses −1/3 of it. Comparing vectors with one stored answer would refuse both.
        EXPECT_EQ(checkGoal(line, lineEchelon, claim).outcome, GoalOutcome::Reached);
    }
    // Three unknowns and rank 2 leave one parameter, so a lone point is incomplete although it
    // solves the system.
    EXPECT_EQ(checkGoal(line, lineEchelon, GoalClaim::unique(v3(1, 2, 0))).message,
              "Die Lösungsmenge braucht 1 Parameter, nicht 0");
    // A direction must give 0 in every row of the left part. Here the first row gives 1 + 1 = 2.
    EXPECT_EQ(checkGoal(line, lineEchelon, GoalClaim::line(v3(1, 2, 0), v3(1, 1, 1))).message,
              "Richtung 1 löst das homogene System in Zeile 1 nicht");
    // The zero vector does solve the homogeneous system, so it has to be caught by the separate
    // independence check.
    EXPECT_EQ(checkGoal(line, lineEchelon, GoalClaim::line(v3(1, 2, 0), v3(0, 0, 0))).message,
              "Die Richtungen sind linear abhängig");

    const Matrix emptyStart = Matrix::fromIntegers({{1, 0, 1, 1}, {1, 1, 0, 3}, {2, 1, 1, 5}});
    // With 5 in place of 4 on the right, subtracting the first two rows leaves 5 − 1 − 3 = 1, and
    // the last row reads 0 = 1.
    const Matrix emptyEchelon = Matrix::fromIntegers({{1, 0, 1, 1}, {0, 1, -1, 2}, {0, 0, 0, 1}});
    const Exercise none = exercise(ExerciseKind::System, emptyStart, 3, 2, SolutionSet::Empty);
    EXPECT_EQ(checkGoal(none, emptyEchelon, GoalClaim::noSolution()).outcome, GoalOutcome::Reached);
    // The matrix is finished, so the verdict is Wrong and not TooEarly. The point (1, 2, 0) gives
    // 4 in the third start row, where 5 is needed.
    EXPECT_EQ(checkGoal(none, emptyEchelon, GoalClaim::line(v3(1, 2, 0), v3(-1, 1, 1))).outcome,
              GoalOutcome::Wrong);
}

TEST(Goal, Rank) {
    const Matrix start = Matrix::fromIntegers({{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 0, 1, 0}});
    const Exercise e = exercise(ExerciseKind::Rank, start, 4, 2);
    // The second start row is twice the first and vanishes; the third minus the first gives (0,
    // −2, −2, −4). A step of −2 is acceptable because no reduced form is asked.
    const Matrix echelon = Matrix::fromIntegers({{1, 2, 3, 4}, {0, -2, -2, -4}, {0, 0, 0, 0}});
    EXPECT_EQ(checkGoal(e, echelon, GoalClaim::rankIs(2)).outcome, GoalOutcome::Reached);
    EXPECT_EQ(checkGoal(e, echelon, GoalClaim::rankIs(3)).message,
              "\u201ERang = 3\u201C stimmt nicht");
    // The right rank does not help while the 2 below the first step is still there.
    EXPECT_EQ(checkGoal(e, start, GoalClaim::rankIs(2)).outcome, GoalOutcome::TooEarly);
    EXPECT_EQ(checkGoal(e, echelon, GoalClaim::notInvertible()).message,
              "Diese Angabe passt nicht zu dieser Aufgabe");
}

TEST(Goal, Inverse) {
    const Matrix start = Matrix::fromIntegers({{2, 1, 1, 0}, {1, 1, 0, 1}});
    const Exercise e = exercise(ExerciseKind::Inverse, start, 2, 2);
    // The left half is the identity, so the right half holds the inverse: (2, 1) times the columns
    // (1, −1) and (−1, 2) gives 1 and 0.
    const Matrix done = Matrix::fromIntegers({{1, 0, 1, -1}, {0, 1, -1, 2}});
    EXPECT_EQ(checkGoal(e, done, GoalClaim::inverse()).outcome, GoalOutcome::Reached);
    EXPECT_EQ(checkGoal(e, done, GoalClaim::notInvertible()).message,
              "\u201Enicht invertierbar\u201C stimmt nicht");
    // Column 2 also has a 1 above its step, but the step's own value is what gets reported.
    const Matrix halfway = Matrix::fromIntegers({{1, 1, 0, 1}, {0, -1, 1, -2}});
    EXPECT_EQ(checkGoal(e, halfway, GoalClaim::inverse()).message,
              "Die Stufe in Zeile 2 ist noch \u22121, nicht 1");

    const Matrix singularStart = Matrix::fromIntegers({{1, 2, 1, 0}, {2, 4, 0, 1}});
    const Exercise singular = exercise(ExerciseKind::Inverse, singularStart, 2, 1);
    EXPECT_EQ(checkGoal(singular, singularStart, GoalClaim::notInvertible()).message,
              "In Spalte 1 steht unter der Stufe noch 2 (Zeile 2)");
    // The second row is zero in its left two columns only. Its −2 lies in the right half and does
    // not count as a step, so the left part is already in reduced form.
    const Matrix zeroRow = Matrix::fromIntegers({{1, 2, 1, 0}, {0, 0, -2, 1}});
    EXPECT_EQ(checkGoal(singular, zeroRow, GoalClaim::notInvertible()).outcome,
              GoalOutcome::Reached);
    // Nothing is left to reduce, so the claim itself is refused: the left part is (1, 2), (0, 0)
    // and can no longer become the identity.
    EXPECT_EQ(checkGoal(singular, zeroRow, GoalClaim::inverse()).message,
              "Links steht noch nicht die Einheitsmatrix");
}

} // namespace
} // namespace stufenwerk
