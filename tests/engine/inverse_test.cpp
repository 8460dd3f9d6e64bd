/*
 * Checks both halves of the inverse exercise: create_inverse, which draws a matrix, and
 * check_inverse, which judges an adjugate and a determinant given as the answer. Expected matrices
 * are rebuilt from ReferenceLcg with the engine's seed, and expected answers come from adjugate
 * and determinant below, which work by cofactors. Tests that draw must seed the engine first,
 * because its state carries over from call to call; the judging tests pass in everything they
 * need. A Grid has nine cells with three to a row in both formats, so a 2x2 matrix sits in the
 * upper left corner.
 */
#include "engine_test_support.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine_test;

constexpr int kFormat2x2 = 3;
constexpr int kFormat3x3 = 7;

// Any format other than 2x2 counts as 3x3, so callers must pass one of the two square formats.
std::size_t order(int format) {
    return format == kFormat2x2 ? 2 : 3;
}

// adj(A)[i][j] = (-1)^(i+j) * minor of A without row j and column i.
Grid adjugate(const Grid& a, int format) {
    const std::size_t n = order(format);
    // Cells outside a 2x2 answer stay zero.
    Grid u{};
    const auto m = block(a, n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            std::vector<std::vector<long long>> minor;
            for (std::size_t r = 0; r < n; ++r) {
                // Leaving out row j and column i, not row i and column j, builds the transposition
                // in. For (3, 4; 1, 2) with i = 0 and j = 1 only the 4 remains, and the odd sign
                // makes u12 = -4.
                if (r == j) {
                    continue;
                }
                std::vector<long long> row;
                for (std::size_t c = 0; c < n; ++c) {
                    if (c != i) {
                        row.push_back(m[r][c]);
                    }
                }
                minor.push_back(row);
            }
            const long long sign = (i + j) % 2 == 0 ? 1 : -1;
            u[i * 3 + j] = static_cast<int>(sign * cofactor_determinant(minor));
        }
    }
    return u;
}

int determinant(const Grid& a, int format) {
    return static_cast<int>(cofactor_determinant(block(a, order(format))));
}

// Guards the test's own answer: A * adj(A) must be det(A) * I.
void expect_adjugate_identity(const Grid& a, const Grid& u, int format) {
    const std::size_t n = order(format);
    const int d = determinant(a, format);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            long long sum = 0;
            for (std::size_t k = 0; k < n; ++k) {
                sum += static_cast<long long>(a[i * 3 + k]) * u[k * 3 + j];
            }
            // A fatal failure here leaves only this helper; the calling test goes on. For (3, 4;
            // 1, 2) and (2, -4; -1, 3) the first row gives 3*2 - 4*1 = 2 and -3*4 + 4*3 = 0.
            ASSERT_EQ(sum, i == j ? d : 0);
        }
    }
}

// Row order matters here, because the tests assign successive draws to the cells in this order.
std::vector<std::size_t> format_cells(int format) {
    if (format == kFormat2x2) {
        return {a11, a12, a21, a22};
    }
    return {a11, a12, a13, a21, a22, a23, a31, a32, a33};
}

TEST(InverseErstellen, DrawsInRowOrderAndCorrectsAZeroDeterminantOnce) {
    // Counts the corrected matrices, index 0 for 2x2 and index 1 for 3x3.
    int corrected[2] = {0, 0};
    for (const int format : {kFormat2x2, kFormat3x3}) {
        for (std::uint32_t seed = 0; seed < 20000; ++seed) {
            ReferenceLcg ref{seed};
            Grid expected = kUntouchedGrid;
            for (const std::size_t c : format_cells(format)) {
                expected[c] = ref.entry();
            }
            if (determinant(expected, format) == 0) {
                // Adding 1 to a11 raises the determinant by the cofactor of a11. In a 2x2 matrix
                // that is a22, which is never zero as drawn, so one step is enough; in a 3x3
                // matrix the cofactor can itself be zero.
                ++expected[a11];
                ++corrected[format == kFormat3x3];
            }
            matwerk::internal::seed(seed);
            Grid m = kUntouchedGrid;
            create_inverse(m, format);
            ASSERT_EQ(m, expected) << "format " << format << " seed " << seed;
            // The correction must not cost a draw: after four or nine entries the engine has to go
            // on exactly where the reference stands.
            ASSERT_TRUE(engine_continues_with(ref)) << "draw count, seed " << seed;
            // Only 2x2 can promise a nonzero determinant; a 3x3 matrix may stay singular after its
            // one correction.
            if (format == kFormat2x2) {
                ASSERT_NE(determinant(m, format), 0) << "seed " << seed;
            }
        }
    }
    // Without a singular draw in each format the loop would pass without having tested the
    // correction.
    EXPECT_GT(corrected[0], 0);
    EXPECT_GT(corrected[1], 0);
}

TEST(InverseErstellen, KnownDraws) {
    struct Case {
        std::uint32_t seed;
        int format;
        Grid drawn;
        Grid offered;
        int determinant;
    };
    constexpr int x = kUntouched;
    const Case cases[] = {
        // (2, 4; 1, 2) is singular and becomes (3, 4; 1, 2).
        {41582, 3, {2, 4, x, 1, 2, x, x, x, x}, {3, 4, x, 1, 2, x, x, x, x}, 2},
        // (-1, 2; 1, -2) becomes (0, 2; 1, -2): a zero entry is allowed.
        {2022, 3, {-1, 2, x, 1, -2, x, x, x, x}, {0, 2, x, 1, -2, x, x, x, x}, -2},
        // Singular 3x3 whose corrected determinant is the minor a22*a33 - a23*a32 = -25.
        {152, 7, {9, 7, -9, -4, 3, 4, 7, 1, -7}, {10, 7, -9, -4, 3, 4, 7, 1, -7}, -25},
        // a22 = a23 and a32 = a33: still singular after the one correction, offered anyway.
        {2491, 7, {5, 5, 5, 1, -9, -9, -3, -7, -7}, {6, 5, 5, 1, -9, -9, -3, -7, -7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        ReferenceLcg ref{c.seed};
        for (const std::size_t cell : format_cells(c.format)) {
            // Checks the premise first, so a changed drawing rule is not mistaken for a faulty
            // correction.
            ASSERT_EQ(ref.entry(), c.drawn[cell]) << "the seed no longer draws this case";
        }
        matwerk::internal::seed(c.seed);
        Grid m = kUntouchedGrid;
        create_inverse(m, c.format);
        EXPECT_EQ(m, c.offered);
        EXPECT_EQ(determinant(m, c.format), c.determinant);
        // The answer is built from the corrected matrix, not from the drawn one. An adjugate
        // exists for a singular matrix too, so the last case has a right answer with determinant
        // 0.
        const Grid u = adjugate(m, c.format);
        EXPECT_TRUE(check_inverse(m, u, c.determinant, c.format));
    }
}

TEST(InverseErstellen, RegularThreeByThreeIsUnchanged) {
    matwerk::internal::seed(5);
    ReferenceLcg ref{5};
    Grid drawn{};
    for (int& v : drawn) {
        v = ref.entry();
    }
    // The test means something only if seed 5 draws a regular matrix; otherwise a11 would rightly
    // differ.
    ASSERT_NE(determinant(drawn, kFormat3x3), 0);
    Grid m{};
    create_inverse(m, kFormat3x3);
    EXPECT_EQ(m, drawn);
}

TEST(InverseErstellen, OtherFormatsWriteAndDrawNothing) {
    for (const int format : {0, 1, 2, 4, 5, 6, 8, -1}) {
        matwerk::internal::seed(77);
        Grid m = kUntouchedGrid;
        create_inverse(m, format);
        EXPECT_EQ(m, kUntouchedGrid) << format;
        // A fresh reference with the same seed matches only if the engine has not drawn at all.
        EXPECT_TRUE(engine_continues_with(ReferenceLcg{77})) << format;
    }
}

// Right answers from A * adj(A) = det(A) * I; every single-cell change and every determinant
// change must turn them wrong, while cells outside a 2x2 answer do not count.
TEST(InverseBerechnen, AcceptsOnlyTheExactAdjugateAndDeterminant) {
    for (const int format : {kFormat2x2, kFormat3x3}) {
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            ReferenceLcg ref{seed * 7919u + 1};
            Grid a{};
            // All nine cells are filled even for 2x2, so the unused cells of the matrix hold
            // nonzero numbers that must not influence the verdict.
            for (int& v : a) {
                v = ref.entry();
            }
            if (seed % 5 == 0) {
                a[a11] = 10; // the largest value a corrected exercise can hold
            }
            const Grid u = adjugate(a, format);
            expect_adjugate_identity(a, u, format);
            const int d = determinant(a, format);
            ASSERT_TRUE(check_inverse(a, u, d, format)) << "seed " << seed;

            for (const int delta : {-1, 1}) {
                EXPECT_FALSE(check_inverse(a, u, d + delta, format)) << "seed " << seed;
            }
            for (std::size_t c = 0; c < 9; ++c) {
                Grid wrong = u;
                wrong[c] += 1;
                const auto cells = format_cells(format);
                const bool counts = std::find(cells.begin(), cells.end(), c) != cells.end();
                // For 2x2 the five cells in the third row and third column may hold anything, so
                // changing one of them must leave the answer right.
                EXPECT_EQ(check_inverse(a, wrong, d, format), !counts)
                    << "format " << format << " cell " << c << " seed " << seed;
            }
        }
    }
}

TEST(InverseBerechnen, TwoByTwoExamples) {
    constexpr int x = 123;
    // The determinant is 3*2 - 4*1 = 2 and the adjugate is (2, -4; -1, 3). The filler x stands in
    // the unused cells of the matrix and of the answers.
    const Grid a{3, 4, x, 1, 2, x, x, x, x};
    struct Case {
        Grid u;
        int d;
        bool right;
    };
    const Case cases[] = {
        {{2, -4, x, -1, 3, x, x, x, x}, 2, true},  {{2, -4, 0, -1, 3, 0, 0, 0, 0}, 2, true},
        {{2, -4, x, -1, 3, x, x, x, x}, 3, false}, {{2, -4, x, -1, 3, x, x, x, x}, 1, false},
        {{2, 4, x, -1, 3, x, x, x, x}, 2, false},  // u12 = a12 instead of -a12
        {{3, -4, x, -1, 2, x, x, x, x}, 2, false}, // diagonal not swapped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_inverse(a, c.u, c.d, kFormat2x2), c.right) << "d " << c.d;
    }
}

TEST(InverseBerechnen, OtherFormatsAreAlwaysRight) {
    // This matrix has determinant 0, so neither 4242 nor the garbage cells could pass a real
    // check.
    const Grid a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Grid garbage{-5, 17, 0, 99, -1, 3, 8, 8, 8};
    for (const int format : {0, 1, 2, 4, 5, 6, 8, -1, 1000}) {
        EXPECT_TRUE(check_inverse(a, garbage, 4242, format)) << format;
    }
}

} // namespace
