#include "generator.h"
#include "stepcheck.h"

#include <gtest/gtest.h>

namespace stufenwerk {
namespace {

Rational q(std::int64_t n, std::int64_t d = 1) {
    return *Rational::fraction(n, d);
}

// Z2 − 3·Z1 gives −7/2 in the third column.
Matrix previousMatrix() {
    Matrix m = Matrix::fromIntegers({{1, 0, 0}, {2, 1, 1}, {4, 1, 5}});
    m.at(0, 2) = q(3, 2);
    return m;
}

Matrix after(const Matrix& m, const RowOperation& op) {
    return *apply(m, op);
}

TEST(StepCheck, EveryLegalOperationIsAcceptedWithOrWithoutItsCommand) {
    const Matrix p = previousMatrix();
    const RowOperation ops[] = {
        RowOperation::swap(0, 2),
        RowOperation::scale(2, q(1, 2)),
        RowOperation::combine(1, whole(1), 0, whole(-3)),
        RowOperation::combine(1, whole(2), 0, whole(-3)),
    };
    for (const auto& op : ops) {
        SCOPED_TRACE(op.text());
        const Matrix next = after(p, op);
        EXPECT_EQ(checkStep(p, next, op).message, "Richtig umgeformt");
        EXPECT_TRUE(checkStep(p, next, std::nullopt).accepted());
    }
    // Several at once, in one matrix typed without a command.
    Matrix several = p;
    for (const auto& op : ops) {
        several = after(several, op);
    }
    EXPECT_TRUE(checkStep(p, several, std::nullopt).accepted());
    // A path of its own: the same reduced form reached another way is as good.
    EXPECT_TRUE(checkStep(p, *reducedRowEchelon(p), std::nullopt).accepted());
}

TEST(StepCheck, ACommandNamesTheFirstWrongCellAndMarksEveryOne) {
    const Matrix p = previousMatrix();
    const RowOperation op = RowOperation::combine(1, whole(1), 0, whole(-3));
    Matrix typed = after(p, op);
    typed.at(1, 2) = q(7, 2); // sign lost
    StepVerdict v = checkStep(p, typed, op);
    EXPECT_EQ(v.outcome, StepOutcome::WrongCells);
    EXPECT_EQ(v.message, "Rechenfehler in Zeile 2, Spalte 3: Z2 \u2212 3\u00B7Z1 ergibt \u22127/2");
    EXPECT_EQ(v.marks, (std::vector<CellMark>{{1, 2, false}}));

    // A valid step that is not what the command says is still a wrong cell for that command.
    typed = after(p, op);
    typed.at(1, 0) = whole(5);
    typed.at(2, 1) = whole(0);
    v = checkStep(p, typed, op);
    EXPECT_EQ(v.marks, (std::vector<CellMark>{{1, 0, false}, {2, 1, false}}));
    EXPECT_EQ(v.message, "Rechenfehler in Zeile 2, Spalte 1: Z2 \u2212 3\u00B7Z1 ergibt \u22121");

    // After a swap the moved row is named by where it came from.
    typed = after(p, RowOperation::swap(0, 2));
    typed.at(0, 0) = whole(9);
    EXPECT_EQ(checkStep(p, typed, RowOperation::swap(0, 2)).message,
              "Rechenfehler in Zeile 1, Spalte 1: Z3 ergibt 4");
}

TEST(StepCheck, WithoutACommandTheCellThatBreaksTheFitIsLikelyWrong) {
    const Matrix p =
        Matrix::fromIntegers({{1, 2, 0, 1, 0, 0}, {3, 7, 1, 0, 1, 0}, {0, 2, 5, 0, 0, 1}});
    Matrix typed = after(p, RowOperation::combine(1, whole(1), 0, whole(-3)));
    typed.at(1, 3) = whole(3); // should be −3
    const StepVerdict v = checkStep(p, typed, std::nullopt);
    EXPECT_EQ(v.outcome, StepOutcome::NotEquivalent);
    EXPECT_EQ(v.marks, (std::vector<CellMark>{{1, 3, true}}));
    EXPECT_EQ(v.message,
              "Die neue Matrix folgt nicht aus der alten: vermutlich falsch in Zeile 2, Spalte 4");
}

TEST(StepCheck, LosingARowIsNoRowOperation) {
    const Matrix p = previousMatrix();
    Matrix copied = p;
    for (int c = 0; c < 3; ++c) {
        copied.at(2, c) = p.at(0, c);
    }
    Matrix zeroed = p;
    for (int c = 0; c < 3; ++c) {
        zeroed.at(1, c) = kZero;
    }
    for (const Matrix& typed : {copied, zeroed}) {
        const StepVerdict v = checkStep(p, typed, std::nullopt);
        EXPECT_EQ(v.outcome, StepOutcome::RankLost);
        EXPECT_TRUE(v.marks.empty());
        EXPECT_EQ(v.message,
                  "Die neue Matrix hat Rang 2 statt 3: diese Umformung lässt sich nicht umkehren");
    }
}

TEST(Attempt, ARejectedStepChangesNothing) {
    const Matrix start = previousMatrix();
    Attempt attempt(start);
    const RowOperation op = RowOperation::combine(1, whole(1), 0, whole(-3));
    Matrix wrong = after(start, op);
    wrong.at(1, 1) = whole(4);
    EXPECT_FALSE(attempt.tryStep(wrong, op).accepted());
    EXPECT_EQ(attempt.current(), start);
    EXPECT_TRUE(attempt.tryStep(after(start, op), op).accepted());
    EXPECT_EQ(attempt.current(), after(start, op));
    ASSERT_EQ(attempt.history().size(), 2U);
    EXPECT_EQ(attempt.history()[0].proposed, wrong);
    EXPECT_EQ(attempt.rejectedSteps(), 1);
}

// Random legal operations with small factors, as a learner might choose them.
RowOperation randomOperation(SplitMix64& random, int rows) {
    const int i = random.between(0, rows - 1);
    int j = random.between(0, rows - 2);
    j += j >= i ? 1 : 0;
    switch (random.between(0, 2)) {
    case 0:
        return RowOperation::swap(i, j);
    case 1: {
        const int n = random.between(1, 5) * (random.oneIn(2) ? 1 : -1);
        return RowOperation::scale(i, q(n, random.between(1, 4)));
    }
    default: {
        const int a = random.between(1, 3) * (random.oneIn(2) ? 1 : -1);
        return RowOperation::combine(i, whole(a), j,
                                     q(random.between(-6, 6), random.between(1, 3)));
    }
    }
}

// Matrices of full row rank (inverses' [A | I] and uniquely solvable systems), where every
// one of the faults below must change the row space.
Matrix fullRowRank(std::uint64_t seed) {
    return generateExercise(seed, seed % 2 == 0 ? KindChoice::Inverse : KindChoice::System).start;
}

bool hasFullRowRank(const Matrix& m) {
    return rank(m) == m.rows();
}

TEST(StepCheckProperties, RandomLegalOperationsAreAlwaysAccepted) {
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        SplitMix64 random(seed);
        Matrix m = generateExercise(seed).start;
        const int count = random.between(1, 3);
        Matrix next = m;
        for (int k = 0; k < count; ++k) {
            const RowOperation op = randomOperation(random, m.rows());
            const auto stepped = apply(next, op);
            ASSERT_TRUE(stepped);
            if (k == 0) {
                ASSERT_TRUE(checkStep(m, *stepped, op).accepted()) << seed;
            }
            next = *stepped;
        }
        ASSERT_TRUE(checkStep(m, next, std::nullopt).accepted()) << seed;
    }
}

TEST(StepCheckProperties, FaultsThatChangeTheRowSpaceAreAlwaysRejected) {
    int checked = 0;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        SplitMix64 random(seed);
        Matrix m = fullRowRank(seed);
        if (!hasFullRowRank(m)) {
            continue;
        }
        ++checked;
        m = *apply(m, randomOperation(random, m.rows()));
        const int rows = m.rows();
        const int i = random.between(0, rows - 1);
        int j = random.between(0, rows - 2);
        j += j >= i ? 1 : 0;

        Matrix zeroed = m;
        Matrix replaced = m;
        Matrix singular = m;
        Matrix oneCell = m;
        const int c = random.between(0, m.columns() - 1);
        // Any other value in one cell of [A | I] or [A | b] with A invertible leaves the row
        // space: it holds no vector with a single non-zero entry.
        const bool inverseLike = m.columns() == 2 * rows;
        int delta = random.between(-5, 4);
        delta += delta >= 0 ? 1 : 0;
        oneCell.at(i, c) = *add(m.at(i, c), whole(delta));
        // Row i becomes a combination of the others (itself left out): rank drops.
        const Rational a = whole(random.between(-3, 3));
        for (int k = 0; k < m.columns(); ++k) {
            zeroed.at(i, k) = kZero;
            replaced.at(i, k) = m.at(j, k);
            singular.at(i, k) = *addMultiple(*multiply(a, m.at(j, k)), whole(1),
                                             m.at(3 - i - j < rows ? 3 - i - j : j, k));
        }
        for (const Matrix* typed : {&zeroed, &replaced, &singular}) {
            const StepVerdict v = checkStep(m, *typed, std::nullopt);
            ASSERT_FALSE(v.accepted()) << seed;
            ASSERT_EQ(v.outcome, StepOutcome::RankLost) << seed;
        }
        // Scaling by 0 as a command never gets as far as a step.
        ASSERT_FALSE(isLegal(RowOperation::scale(i, kZero), rows));

        if (inverseLike) {
            const StepVerdict v = checkStep(m, oneCell, std::nullopt);
            ASSERT_FALSE(v.accepted()) << seed;
            ASSERT_EQ(v.marks.size(), 1U) << seed;
            ASSERT_EQ(v.marks[0].row, i) << seed;
            ASSERT_TRUE(v.marks[0].likely);
        }
        const StepVerdict commanded = checkStep(m, oneCell, RowOperation::scale(i, whole(1)));
        ASSERT_EQ(commanded.marks, (std::vector<CellMark>{{i, c, false}})) << seed;
    }
    EXPECT_GT(checked, 8000);
}

} // namespace
} // namespace stufenwerk
