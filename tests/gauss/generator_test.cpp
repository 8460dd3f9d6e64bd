/*
 * Recomputes from the produced matrices what generateExercise() and the fallback table declare
 * about their exercises. Two void helpers carry most of this: one compares the declared kind, rank
 * and solution set with ranks taken from the start matrix, the other checks entry sizes and
 * elimination bounds. Both the seed loop and the fallback table go through this pair. Further
 * tests pin the output to the seed, allow zero tries to reach the fallbacks, and hand isFriendly()
 * starts that it must refuse. A failing ASSERT leaves only the helper it stands in, so the calling
 * test carries on with its next statement.
 */
#include "generator.h"

#include <gtest/gtest.h>

#include <map>

namespace stufenwerk {
namespace {

// The tallies of a rank check done without the generator's knowledge.
int rankOfLeft(const Exercise& e) {
    // Limits the rank to the first leftColumns columns, so the right side of a system or the
    // identity half of an inverse does not count. The dereference needs rank() to deliver a value.
    return *rank(e.start, e.leftColumns);
}

// What the exercise claims to be, checked from its matrix alone.
void expectVariantHolds(const Exercise& e) {
    ASSERT_EQ(rankOfLeft(e), e.rank);
    switch (e.kind) {
    case ExerciseKind::System: {
        ASSERT_EQ(e.start.rows(), 3);
        ASSERT_EQ(e.start.columns(), 4);
        // This rank includes the right side. If it exceeds the rank of the left part, some
        // combination of rows reads 0 = non-zero: left 2 and augmented 3 means Empty, 3 and 3
        // Unique, 2 and 2 Line.
        const int augmented = *rank(e.start);
        const SolutionSet expected = augmented > e.rank ? SolutionSet::Empty
                                     : e.rank == 3      ? SolutionSet::Unique
                                                        : SolutionSet::Line;
        ASSERT_EQ(e.solutions, expected);
        // The limit is 4 for a unique solution and 3 otherwise, so rank 3 is accepted only
        // together with Unique.
        ASSERT_LT(e.rank, 3 + (e.solutions == SolutionSet::Unique ? 1 : 0));
        break;
    }
    case ExerciseKind::Rank:
        ASSERT_EQ(e.start.rows(), 3);
        ASSERT_EQ(e.start.columns(), e.leftColumns);
        ASSERT_TRUE(e.leftColumns == 3 || e.leftColumns == 4);
        break;
    case ExerciseKind::Inverse: {
        // For an inverse the left part is the square matrix itself, so leftColumns is also the
        // number of rows. The rank may be below n here, because singular matrices are a valid
        // variant.
        const int n = e.leftColumns;
        ASSERT_TRUE(n == 2 || n == 3);
        ASSERT_EQ(e.start.rows(), n);
        ASSERT_EQ(e.start.columns(), 2 * n);
        ASSERT_TRUE(e.reducedAsked);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // The right half must start as the identity. For n = 2, columns 2 and 3 hold 1, 0
                // in the first row and 0, 1 in the second.
                ASSERT_EQ(e.start.at(r, n + c), whole(r == c ? 1 : 0));
            }
        }
        break;
    }
    }
}

void expectFriendly(const Exercise& e) {
    // Asks the predicate first and then repeats its conditions by hand, so that a predicate that
    // became too lenient would still be caught.
    ASSERT_TRUE(isFriendly(e));
    for (int r = 0; r < e.start.rows(); ++r) {
        ASSERT_FALSE(e.start.rowIsZero(r));
        for (int c = 0; c < e.start.columns(); ++c) {
            const Rational& v = e.start.at(r, c);
            ASSERT_TRUE(v.isInteger());
            ASSERT_LE(std::abs(v.numerator()), kMaxStartEntry);
        }
    }
    // The bounds come back as an optional, so their presence is asserted before they are read.
    // They cover the numbers met during elimination, which can be far larger than the start
    // entries.
    const auto bounds = eliminationBounds(e.start);
    ASSERT_TRUE(bounds);
    ASSERT_LE(bounds->numerator, kMaxNumerator);
    ASSERT_LE(bounds->denominator, kMaxDenominator);
}

TEST(Generator, ExercisesMeetTheirBoundsAndVariants) {
    std::map<ExerciseKind, int> kinds;
    int singular = 0;
    int inverses = 0;
    int fallbacks = 0;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        // Adds the seed to each failure message inside the loop, which is enough to rebuild the
        // failing exercise.
        SCOPED_TRACE(seed);
        const Exercise e = generateExercise(seed);
        expectFriendly(e);
        expectVariantHolds(e);
        ++kinds[e.kind];
        if (e.kind == ExerciseKind::Inverse) {
            ++inverses;
            singular += e.rank < e.leftColumns ? 1 : 0;
        }
        fallbacks += e.fromFallback ? 1 : 0;
    }
    // "gemischt" gives each kind about a third; one inverse in six is singular.
    for (const auto& [kind, count] : kinds) {
        // Integer division gives 3333, so counts from 3033 to 3633 pass. A kind that never occurs
        // has no map entry, yet it is still noticed: two kinds sharing 10000 seeds would put at
        // least one of them at 5000 or more.
        EXPECT_NEAR(count, 10000 / 3, 300);
    }
    // Accepts shares between about 0.137 and 0.197. The divisor is the number of inverses, not of
    // seeds.
    EXPECT_NEAR(static_cast<double>(singular) / inverses, 1.0 / 6.0, 0.03);
    EXPECT_LT(fallbacks, 10);
}

TEST(Generator, AChosenKindIsKept) {
    // The pairs tie each requested choice to the kind that must come out. Mixed is absent because
    // it fixes no single kind.
    for (const auto& [choice, kind] : {std::pair{KindChoice::System, ExerciseKind::System},
                                       std::pair{KindChoice::Rank, ExerciseKind::Rank},
                                       std::pair{KindChoice::Inverse, ExerciseKind::Inverse}}) {
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            ASSERT_EQ(generateExercise(seed, choice).kind, kind);
        }
    }
}

// A fingerprint of many exercises: any change of the random sequence or of the way an
// exercise is built shows here, on every compiler and standard library.
TEST(Generator, EachExerciseIsAPureFunctionOfItsSeed) {
    std::uint64_t fingerprint = 0;
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        const Exercise e = generateExercise(seed);
        // Building the exercise a second time from the same seed would reveal state carried over
        // between calls.
        ASSERT_EQ(e, generateExercise(seed));
        for (int r = 0; r < e.start.rows(); ++r) {
            for (int c = 0; c < e.start.columns(); ++c) {
                // The factor makes the result depend on the order of the entries, and unsigned
                // arithmetic wraps by definition. Adding 10 turns entries from −9 to 9 into 1 to
                // 19, so a zero entry contributes 10.
                fingerprint = fingerprint * 31 +
                              static_cast<std::uint64_t>(e.start.at(r, c).numerator() + 10);
            }
        }
        fingerprint = fingerprint * 7 + static_cast<std::uint64_t>(e.kind);
    }
    // A deliberate change to the random sequence or to the way exercises are built needs a new
    // constant here, and it also means that existing seeds yield different exercises.
    EXPECT_EQ(fingerprint, 4429625258204153409ULL);
    SplitMix64 random(0);
    // The published first output of SplitMix64 from state 0.
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
}

TEST(Generator, FallbacksAreVettedAndCoverEveryVariant) {
    const auto table = fallbackExercises();
    // The six ranks match two widths (3 or 4 columns) times the ranks 1 to 3.
    ASSERT_EQ(table.size(), 13U); // 3 systems, 6 ranks, 4 inverses
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const Exercise& e = table[i];
        EXPECT_TRUE(e.fromFallback);
        expectFriendly(e);
        expectVariantHolds(e);
        // Compares each entry with the earlier ones, so every pair is seen once. Two entries must
        // differ in at least one of the four fields that make up a variant.
        for (std::size_t j = 0; j < i; ++j) {
            const Exercise& other = table[j];
            EXPECT_FALSE(other.kind == e.kind && other.solutions == e.solutions &&
                         other.rank == e.rank && other.leftColumns == e.leftColumns);
        }
    }
}

TEST(Generator, WhenNoTryIsFriendlyTheFallbackOfTheSameVariantIsUsed) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        const Exercise generated = generateExercise(seed);
        // The last argument allows zero tries, which forces the fallback. The variant must
        // therefore be settled from the seed before any try is made, or the comparisons below
        // could not hold.
        const Exercise fallback = generateExercise(seed, KindChoice::Mixed, 0);
        EXPECT_TRUE(fallback.fromFallback);
        EXPECT_EQ(fallback.kind, generated.kind);
        EXPECT_EQ(fallback.solutions, generated.solutions);
        EXPECT_EQ(fallback.rank, generated.rank);
        EXPECT_EQ(fallback.leftColumns, generated.leftColumns);
    }
}

TEST(Generator, UnfriendlyStartsAreTurnedAway) {
    Exercise e;
    e.kind = ExerciseKind::Rank;
    e.leftColumns = 3;
    e.rank = 3;
    e.start = Matrix::fromIntegers({{2, 1, 1}, {1, 3, 2}, {1, 0, 0}});
    // The base matrix has to pass first, otherwise the refusals below would prove nothing about
    // the matrices that replace it.
    EXPECT_TRUE(isFriendly(e));
    const struct {
        const char* why;
        std::vector<std::vector<int>> cells;
    } cases[] = {
        {"entry beyond 9", {{2, 1, 10}, {1, 3, 2}, {1, 0, 0}}},
        {"zero row", {{2, 1, 1}, {0, 0, 0}, {1, 0, 0}}},
        {"already in echelon form", {{2, 1, 1}, {0, 3, 2}, {0, 0, 1}}},
        {"zero column", {{2, 0, 1}, {1, 0, 2}, {1, 0, 0}}},
        {"large denominators on the way", {{7, 9, 1}, {5, 9, 2}, {3, 8, 9}}},
    };
    // Only the matrix is exchanged between cases. In the last one the entries stay within 9, but
    // clearing the 5 with the first row already leaves sevenths: 9 − 5/7·9 = 18/7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        e.start = Matrix::fromIntegers(c.cells);
        EXPECT_FALSE(isFriendly(e));
    }
    e.start = Matrix::fromIntegers({{2, 1, 1}, {1, 3, 2}, {1, 0, 0}});
    // The accepted matrix is restored first, so this one small fraction is the only difference and
    // size cannot be the cause of the refusal.
    e.start.at(0, 0) = *Rational::fraction(1, 2);
    EXPECT_FALSE(isFriendly(e)) << "start entries are integers";
}

} // namespace
} // namespace stufenwerk
