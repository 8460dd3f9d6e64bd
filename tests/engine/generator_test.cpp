/*
 * Compares the engine's random numbers with ReferenceLcg, an independent generator started from
 * the same seed. The checks climb from raw draws to signed matrix entries and then to the exported
 * Matrix_Format, so the first failing test shows at which level the streams part. Lcg objects
 * carry their own state, while Matrix_Format draws from state that the engine keeps and that has
 * to be seeded first. The last test needs no randomness and compares the format table with a
 * written-out copy.
 */
#include "engine_test_support.h"
#include "formats.h"
#include "generator.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine_test;
using matwerk::internal::Lcg;

TEST(Generator, FirstValuesMatchTheRuntimeRecurrence) {
    struct Case {
        std::uint32_t seed;
        std::vector<int> first_values;
    };
    // For seed 0 the first state is 0 * 214013 + 2531011 = 2531011, and its bits from 16 up give
    // 38. Seed 0xffffffff acts as -1 in 32-bit arithmetic: 2531011 - 214013 = 2316998, which gives
    // 35.
    const Case cases[] = {
        {0, {38, 7719, 21238, 2437, 8855}},
        // The well-known first values of rand() after srand(1).
        {1, {41, 18467, 6334, 26500, 19169}},
        {0xffffffffu, {35, 29739}},
    };
    for (const Case& c : cases) {
        Lcg generator(c.seed);
        for (const int expected : c.first_values) {
            EXPECT_EQ(generator.next(), expected) << "seed " << c.seed;
        }
    }
}

TEST(Generator, AgreesWithReferenceOverLongRuns) {
    for (const std::uint32_t seed : {0u, 1u, 1700000000u, 0x89abcdefu}) {
        Lcg generator(seed);
        ReferenceLcg ref{seed};
        for (int i = 0; i < 10000; ++i) {
            ASSERT_EQ(generator.next(), ref.next()) << "seed " << seed << " draw " << i;
        }
    }
}

// An entry is built from two draws, sign first; the nth entry depends only on the seed.
TEST(RandomEntry, ConsumesExactlyTwoDrawsSignFirst) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Lcg generator(seed);
        ReferenceLcg ref{seed};
        for (int i = 0; i < 5; ++i) {
            const int sign_draw = ref.next();
            const int magnitude = ref.next() % 9 + 1;
            // Residues 6, 7 and 8 make the entry negative. Seed 1 draws 41 and 18467: 41 % 9 = 5
            // keeps the sign, 18467 % 9 + 1 = 9, so the entry is 9. The next pair, 6334 and 26500,
            // gives -5.
            const int expected = sign_draw % 9 >= 6 ? -magnitude : magnitude;
            ASSERT_EQ(matwerk::internal::random_entry(generator), expected) << "seed " << seed;
        }
        // After five entries both generators must stand at the eleventh draw; an extra or missing
        // draw shows up here.
        EXPECT_EQ(generator.next(), ref.next()) << "seed " << seed;
    }
}

TEST(RandomEntry, CoversAllEighteenValuesAndIsNegativeAboutOneThird) {
    Lcg generator(12345);
    std::map<int, int> counts;
    constexpr int draws = 36000;
    int negative = 0;
    for (int i = 0; i < draws; ++i) {
        const int e = matwerk::internal::random_entry(generator);
        ASSERT_TRUE(e != 0 && e >= -9 && e <= 9) << e;
        ++counts[e];
        negative += e < 0;
    }
    EXPECT_EQ(counts.size(), 18u);
    // Of the 32768 possible draws, 3641 leave residue 6, 3641 leave 7 and 3640 leave 8, together
    // 10922.
    EXPECT_NEAR(static_cast<double>(negative) / draws, 10922.0 / 32768.0, 0.02);
}

// The exported generator reaches the same stream once the test fixes its seed.
TEST(EngineGenerator, SeedFixesTheExportedSequence) {
    for (const std::uint32_t seed : {0u, 1u, 99u}) {
        matwerk::internal::seed(seed);
        ReferenceLcg ref{seed};
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(Matrix_Format(), ref.next() % 8) << "seed " << seed;
        }
    }
}

TEST(FormatTable, ShapesCellsAndTransposition) {
    struct Expected {
        int rows;
        int columns;
        std::vector<std::size_t> cells;
        int transposed;
    };
    const Expected table[] = {
        {1, 2, {a11, a12}, 2},
        {1, 3, {a11, a12, a13}, 5},
        {2, 1, {a11, a21}, 0},
        {2, 2, {a11, a12, a21, a22}, 3},
        {2, 3, {a11, a12, a13, a21, a22, a23}, 6},
        {3, 1, {a11, a21, a31}, 1},
        {3, 2, {a11, a12, a21, a22, a31, a32}, 4},
        {3, 3, {a11, a12, a13, a21, a22, a23, a31, a32, a33}, 7},
    };
    for (int code = 0; code < 8; ++code) {
        SCOPED_TRACE(code);
        const auto* format = matwerk::internal::find_format(code);
        ASSERT_NE(format, nullptr);
        // The row number in the table is the format code, so the order of the rows matters.
        const Expected& e = table[code];
        EXPECT_EQ(format->rows, e.rows);
        EXPECT_EQ(format->columns, e.columns);
        const auto used = format->used_cells();
        EXPECT_EQ(std::vector<std::size_t>(used.begin(), used.end()), e.cells);
        EXPECT_EQ(format->transposed, e.transposed);
        const auto* transposed = matwerk::internal::find_format(format->transposed);
        // Transposing twice must lead back to the start: 1x2 (code 0) points to 2x1 (code 2) and
        // back, while the square formats 3 and 7 point to themselves.
        EXPECT_EQ(transposed->transposed, code);
        EXPECT_EQ(transposed->rows, format->columns);
    }
    for (const int bad : {-1, 8, 1000}) {
        EXPECT_EQ(matwerk::internal::find_format(bad), nullptr) << bad;
    }
}

} // namespace
