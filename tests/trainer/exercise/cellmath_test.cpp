// The determinant and the adjugate that judging, the worked steps, the square layouts and the
// board in words share, checked against algebra and against what the engine accepts.

#include "codenumbers.h"
#include "exercise/cellmath.h"

#include "matwerk.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Expansion along the first row, independent of the rule under test.
long long expandedDeterminant(const Cells& a, Format format) {
    const auto at = [&](int i, int j) { return static_cast<long long>(a[i * 3 + j]); };
    if (format == Format::Matrix2x2) {
        return at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0);
    }
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
           at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
           at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

// A times its adjugate must be det A times the identity.
void expectAdjugateIdentity(const Cells& a, Format format) {
    const int n = format == Format::Matrix3x3 ? 3 : 2;
    const long long det = expandedDeterminant(a, format);
    ASSERT_EQ(cellmath::determinant(a, format), det);
    const Cells adj = cellmath::adjugate(a, format);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int sum = 0;
            for (int k = 0; k < n; ++k) {
                sum += a[i * 3 + k] * adj[k * 3 + j];
            }
            ASSERT_EQ(sum, i == j ? det : 0) << "row " << i << " column " << j;
        }
    }
    // What the engine accepts as the answer is exactly this adjugate and determinant.
    const Cells& u = adj;
    ASSERT_TRUE(InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1],
                                 u[2], u[3], u[4], u[5], u[6], u[7], u[8], static_cast<int>(det),
                                 engineCode(format)));
}

} // namespace

TEST(SquareAlgebra, AdjugateAndDeterminantOfTheEnginesInverseExercises) {
    matwerk::internal::seed(99);
    for (int n = 0; n < 500; ++n) {
        const Format format = n % 2 == 0 ? Format::Matrix2x2 : Format::Matrix3x3;
        Cells a{};
        Inverse_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8],
                          engineCode(format));
        SCOPED_TRACE("exercise " + std::to_string(n));
        expectAdjugateIdentity(a, format);
    }
}

TEST(SquareAlgebra, KnownAdjugatesAndDeterminants) {
    const Cells a2{3, 4, 0, 1, 2, 0, 0, 0, 0};
    EXPECT_EQ(cellmath::adjugate(a2, Format::Matrix2x2), (Cells{2, -4, 0, -1, 3, 0, 0, 0, 0}));
    EXPECT_EQ(cellmath::determinant(a2, Format::Matrix2x2), 2);
    const Cells singular{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(cellmath::determinant(singular, Format::Matrix3x3), 0);
    EXPECT_EQ(cellmath::adjugate(singular, Format::Matrix3x3),
              (Cells{-3, 6, -3, 6, -12, 6, -3, 6, -3}));
    expectAdjugateIdentity(singular, Format::Matrix3x3);
    // Only square formats have either.
    EXPECT_EQ(cellmath::adjugate(singular, Format::Matrix3x2), Cells{});
    EXPECT_EQ(cellmath::determinant(singular, Format::Matrix3x2), std::nullopt);
}

// Cells set to anything at all wrap instead of overflowing (UBSan would stop the test).
TEST(SquareAlgebra, ExtremeCellsWrap) {
    const Cells huge{INT_MAX, INT_MIN, 0, INT_MIN, INT_MAX, 0, 0, 0, 0};
    EXPECT_EQ(cellmath::determinant(huge, Format::Matrix2x2), 1);
    EXPECT_EQ(cellmath::adjugate(huge, Format::Matrix2x2),
              (Cells{INT_MAX, INT_MIN, 0, INT_MIN, INT_MAX}));
    // det diag(2^16, 2^16, 1) is 2^32, which wraps to 0.
    const Cells wide{65536, 0, 0, 0, 65536, 0, 0, 0, 1};
    EXPECT_EQ(cellmath::determinant(wide, Format::Matrix3x3), 0);
    EXPECT_EQ(cellmath::adjugate(wide, Format::Matrix3x3)[8], 0);
}
