/*
 * Exercises the matrix layer in three steps: single row operations, the tests for echelon and
 * reduced form, and the full reduction with the rank. Operations, reduction and rank deliver
 * optionals, because an illegal operation or an overflow has no matrix to return. Several calls
 * take a column limit, which separates the left part of an augmented matrix from its right side.
 */
#include "rowmatrix.h"

#include <gtest/gtest.h>

namespace stufenwerk {
namespace {

using Rows = std::vector<std::vector<int>>;

TEST(RowOperations, EachKindChangesOnlyItsTarget) {
    const Matrix m = Matrix::fromIntegers({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    // Rows count from 0, and combine(i, a, j, b) replaces row i by a·row i + b·row j. The last
    // case gives 2·(7, 8, 10) − 3·(4, 5, 6) = (2, 1, 2).
    const struct {
        RowOperation op;
        Rows expected;
    } cases[] = {
        {RowOperation::swap(0, 2), {{7, 8, 10}, {4, 5, 6}, {1, 2, 3}}},
        {RowOperation::scale(1, whole(-2)), {{1, 2, 3}, {-8, -10, -12}, {7, 8, 10}}},
        {RowOperation::combine(1, whole(1), 0, whole(-4)), {{1, 2, 3}, {0, -3, -6}, {7, 8, 10}}},
        {RowOperation::combine(2, whole(2), 1, whole(-3)), {{1, 2, 3}, {4, 5, 6}, {2, 1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op.text());
        // Each case starts again from the same m, since apply() returns a new matrix.
        const auto result = apply(m, c.op);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, Matrix::fromIntegers(c.expected));
    }
    const auto half = apply(m, RowOperation::scale(0, *Rational::fraction(1, 2)));
    EXPECT_EQ(half->at(0, 0), Rational::fraction(1, 2));
}

TEST(RowOperations, IllegalOnesAreRefused) {
    const Matrix m = Matrix::fromIntegers({{1, 2}, {3, 4}});
    // Refused are a swap of a row with itself, row indices past the end, and a factor 0 on the
    // target row, which would erase its content and could not be undone.
    for (const RowOperation& op :
         {RowOperation::swap(1, 1), RowOperation::swap(0, 2), RowOperation::scale(0, kZero),
          RowOperation::combine(2, whole(1), 0, whole(1)),
          RowOperation::combine(0, kZero, 1, whole(1))}) {
        SCOPED_TRACE(op.text());
        EXPECT_FALSE(isLegal(op, m.rows()));
        EXPECT_FALSE(apply(m, op));
    }
    // The entry 2·10^9 times a factor of about 4.6·10^18 is far beyond 64 bits. The operation is
    // legal in itself, so the empty result comes from the arithmetic.
    const Matrix huge = Matrix::fromIntegers({{2000000000, 1}, {1, 1}});
    const auto big = *Rational::integer(INT64_MAX / 2);
    EXPECT_FALSE(apply(huge, RowOperation::scale(0, big))) << "overflow is reported, not wrapped";
}

// Reduced form presupposes echelon form, so a row with reduced true and echelon false would
// contradict itself.
struct FormCase {
    const char* name;
    Rows cells;
    bool echelon;
    bool reduced;
};

TEST(EchelonForms, Table) {
    // The zero matrix counts as both forms because it has no step that could break a rule. A zero
    // row above a non-zero one breaks echelon form even if no step is out of line.
    const FormCase cases[] = {
        {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, true, true},
        {"steps with free column", {{1, 2, 0, 3}, {0, 0, 1, 4}, {0, 0, 0, 0}}, true, true},
        {"echelon, steps not one", {{2, 1, 1}, {0, 3, 1}, {0, 0, 5}}, true, false},
        {"echelon, entry above a step", {{1, 1, 0}, {0, 1, 0}, {0, 0, 1}}, true, false},
        {"two steps in one column", {{1, 1, 1}, {0, 0, 1}, {0, 0, 1}}, false, false},
        {"zero row above", {{1, 2, 3}, {0, 0, 0}, {0, 0, 1}}, false, false},
        {"entry below first step", {{1, 2, 3}, {0, 1, 1}, {4, 0, 0}}, false, false},
        {"zero matrix", {{0, 0}, {0, 0}}, true, true},
        {"step in last column", {{1, 2, 0}, {0, 0, 1}, {0, 0, 0}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix m = Matrix::fromIntegers(c.cells);
        EXPECT_EQ(isRowEchelon(m), c.echelon);
        EXPECT_EQ(isReducedRowEchelon(m), c.reduced);
    }
}

TEST(EchelonForms, FirstFaultIsWhatEliminationMeetsFirst) {
    // Column 2 has no step, so the second row steps in column 3, and the 1 below it is the fault:
    // row 2, column 2 when counted from 0.
    const Matrix m = Matrix::fromIntegers({{1, 1, 1}, {0, 0, 1}, {0, 0, 1}});
    const auto fault = firstEchelonFault(m, 3);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, EchelonFault::Kind::BelowStep);
    EXPECT_EQ(fault->row, 2);
    EXPECT_EQ(fault->column, 2);

    const Matrix notOne = Matrix::fromIntegers({{1, 0, 4}, {0, 2, 6}});
    // Plain echelon form accepts the step 2 in the second row; the reduced check is the one that
    // objects to it.
    EXPECT_FALSE(firstEchelonFault(notOne, 3));
    EXPECT_EQ(firstReducedFault(notOne, 3)->kind, EchelonFault::Kind::StepNotOne);
    // Only the columns before the limit count: the right side of [A | b] may hold anything.
    EXPECT_FALSE(firstReducedFault(Matrix::fromIntegers({{1, 0, 4}, {0, 1, 6}}), 2));
}

TEST(ReducedForm, ExactAndRankOfEachPart) {
    // The third row is the sum of the first two, so the rank is 2 and the last row of the reduced
    // form is zero.
    const Matrix m = Matrix::fromIntegers({{2, 4, 1}, {1, 3, 0}, {3, 7, 1}});
    const auto r = reducedRowEchelon(m);
    ASSERT_TRUE(r);
    EXPECT_TRUE(isReducedRowEchelon(*r));
    // fromIntegers() takes whole numbers only, so the two fractions are put in afterwards.
    Matrix expected = Matrix::fromIntegers({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    expected.at(0, 2) = *Rational::fraction(3, 2);
    expected.at(1, 2) = *Rational::fraction(-1, 2);
    EXPECT_EQ(*r, expected);
    EXPECT_EQ(rank(m), 2);

    // Clearing the second row with the first passes through 1 − 3/2 = −1/2, yet the end result
    // must be exactly the identity.
    Matrix halves(2, 2);
    halves.at(0, 0) = whole(2);
    halves.at(0, 1) = whole(3);
    halves.at(1, 0) = whole(1);
    halves.at(1, 1) = whole(1);
    const auto inverse = reducedRowEchelon(halves);
    EXPECT_EQ(*inverse, Matrix::fromIntegers({{1, 0}, {0, 1}}));

    const Matrix system = Matrix::fromIntegers({{1, 1, 1}, {2, 2, 3}});
    // The left two columns have proportional rows and rank 1. The right side raises the rank to 2,
    // the mark of a system without a solution.
    EXPECT_EQ(rank(system, 2), 1);
    EXPECT_EQ(rank(system), 2);
    // The second row minus twice the first is (0, 2, 1), so y = 1/2 and x = (1 − 1/2) / 2 = 1/4.
    const auto fractions = reducedRowEchelon(Matrix::fromIntegers({{2, 1, 1}, {4, 4, 3}}));
    EXPECT_EQ(fractions->at(0, 2), Rational::fraction(1, 4));
    EXPECT_EQ(fractions->at(1, 2), Rational::fraction(1, 2));
}

} // namespace
} // namespace stufenwerk
