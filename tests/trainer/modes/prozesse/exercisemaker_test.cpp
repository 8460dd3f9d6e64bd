/*
 * Makes exercises from a fixed run of seeds and recomputes each answer from the exercise's own
 * matrix and given state. The shared check is expectHolds, which serves the seeded, the mixed and
 * the fallback exercises alike, so a new promise belongs there. Around it, the tests count how
 * often variants and fallbacks come up, compare repeated calls with the same seed, and try the
 * matrix predicates on small hand-made cases. As the seeds are fixed, the counts are the same on
 * each run as long as the generator stays unchanged.
 */
#include "exercisemaker.h"

#include "rowmatrix.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace prozesse {
namespace {

using stufenwerk::whole;

// Also the base of two limits below: fewer than 30 fallbacks for each kind, and more than 150 hits
// for each variant.
constexpr int kSeeds = 3000;

// Multiplies by m from the left once per step, so the result is m^steps · x; with 0 steps x comes
// back unchanged. The product is dereferenced unchecked, so m must be square with as many columns
// as x has rows.
Table power(const Table& m, Table x, int steps) {
    for (int k = 0; k < steps; ++k) {
        x = *product(m, x);
    }
    return x;
}

bool allWhole(const Table& t) {
    // One index walks the table row by row: with 3 columns, k = 5 is row 1, column 2.
    for (int k = 0; k < t.rows * t.columns; ++k) {
        if (!t.at(k / t.columns, k % t.columns).isInteger()) {
            return false;
        }
    }
    return true;
}

bool noneNegative(const Table& t) {
    for (int k = 0; k < t.rows * t.columns; ++k) {
        if (t.at(k / t.columns, k % t.columns).sign() < 0) {
            return false;
        }
    }
    return true;
}

// Adds up column 0 only, so x has to be a column vector.
Rational sumOf(const Table& x) {
    Rational s;
    for (int r = 0; r < x.rows; ++r) {
        s = *stufenwerk::add(s, x.at(r, 0));
    }
    return s;
}

// Every probability a multiple of 1/10 or of one of ½, ⅓, ¼, ⅕.
bool friendlyProbabilities(const Table& m) {
    for (int k = 0; k < m.rows * m.columns; ++k) {
        const auto d = m.at(k / m.columns, k % m.columns).denominator();
        // Divisors of 10 allow 1, 2, 5 and 10; the other two tests add 3 and 4. A denominator of
        // 6, 8 or 20 divides none of the three and fails.
        if (10 % d != 0 && 3 % d != 0 && 4 % d != 0) {
            return false;
        }
    }
    return true;
}

// rank(M − E), counted by row reduction, apart from the generator's own solving.
int rankOfMMinusE(const Table& m) {
    stufenwerk::Matrix a(m.rows, m.columns);
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.columns; ++c) {
            a.at(r, c) = r == c ? *stufenwerk::subtract(m.at(r, c), whole(1)) : m.at(r, c);
        }
    }
    return *stufenwerk::rank(a);
}

// What the exercise promises, checked from its own numbers.
void expectHolds(const Exercise& e) {
    const Table& m = e.matrix;
    // The sizes are asserted first because the loops below index the tables by e.states.
    ASSERT_GE(e.states, kFewestStates);
    ASSERT_LE(e.states, kMostStates);
    ASSERT_EQ(m.rows, e.states);
    ASSERT_EQ(m.columns, e.states);
    // Population is left out because its columns need not sum to 1; its matrix has a shape check
    // of its own at the end.
    if (e.kind != Kind::Population) {
        EXPECT_TRUE(columnsSumToOne(m));
        EXPECT_TRUE(friendlyProbabilities(m));
        EXPECT_TRUE(noneNegative(m));
    }
    EXPECT_TRUE(!e.roundTo || e.kind == Kind::Stationary) << "only shares of a fixed vector round";
    switch (e.kind) {
    case Kind::GraphToMatrix:
        EXPECT_EQ(e.answer, m);
        break;
    case Kind::NextState:
    case Kind::AfterSteps:
    case Kind::Population:
        // Here the answer is the matrix M² and not a state, so the break skips the checks on steps
        // and on the given state.
        if (e.asksPower) {
            ASSERT_EQ(e.kind, Kind::AfterSteps);
            EXPECT_EQ(e.answer, *product(m, m));
            break;
        }
        // Each line reads as "if it is this kind, then these step counts", so the other two kinds
        // pass it untouched.
        EXPECT_TRUE(e.kind != Kind::AfterSteps || e.steps == 2 || e.steps == 3);
        EXPECT_TRUE(e.kind != Kind::NextState || e.steps == 1);
        EXPECT_TRUE(e.kind != Kind::Population || e.steps == 1 || e.steps == 2);
        EXPECT_EQ(e.answer, power(m, e.given, e.steps));
        // Counts end as counts; shares (sum 1) end as short decimals.
        if (sumOf(e.given) == whole(1)) {
            for (int r = 0; r < e.states; ++r) {
                EXPECT_TRUE(isShortDecimal(e.answer.at(r, 0), kShortDecimalPlaces));
            }
        } else {
            EXPECT_TRUE(allWhole(e.given));
            EXPECT_TRUE(allWhole(e.answer));
        }
        break;
    case Kind::StateBefore:
        // An inverse makes the earlier state unique. The next two lines check it both ways,
        // forward from the answer and backward from the given state.
        EXPECT_TRUE(inverse(m).has_value());
        EXPECT_EQ(*product(m, e.answer), e.given);
        EXPECT_EQ(*product(*inverse(m), e.given), e.answer);
        EXPECT_TRUE(allWhole(e.answer));
        EXPECT_TRUE(allWhole(e.given));
        break;
    case Kind::Stationary:
        EXPECT_TRUE(isRegular(m));
        EXPECT_EQ(rankOfMMinusE(m), e.states - 1) << "the fixed vector is not unique";
        EXPECT_EQ(*product(m, e.answer), e.answer);
        EXPECT_EQ(sumOf(e.answer), e.total);
        EXPECT_TRUE(noneNegative(e.answer));
        if (e.total == whole(1)) {
            bool shortShares = true;
            // Works in both directions: shares 3/10 and 7/10 must not ask for rounding, while 2/7
            // and 5/7 must, since neither ends within 2 places.
            for (int r = 0; r < e.states; ++r) {
                shortShares = shortShares && isShortDecimal(e.answer.at(r, 0), 2);
            }
            EXPECT_EQ(!e.roundTo.has_value(), shortShares) << "round exactly where needed";
        } else {
            EXPECT_TRUE(allWhole(e.answer));
            // Asserted first, because the numerator alone is the total only when the total is
            // whole.
            ASSERT_TRUE(e.total.isInteger());
            // A whole population of 100 to 6000.
            EXPECT_GE(e.total.numerator(), 100);
            EXPECT_LE(e.total.numerator(), 6000);
        }
        break;
    }
    if (e.kind == Kind::Population) {
        ASSERT_EQ(e.states, kAgeClasses);
        // With columns as "from" and rows as "to", these zeros leave row 1 only its entry from
        // class 0 and row 2 only its entry from class 1. Row 0 is not restricted here.
        for (const auto& [r, c] : {std::pair{1, 1}, {1, 2}, {2, 0}, {2, 2}}) {
            EXPECT_TRUE(m.at(r, c).isZero()) << r << "," << c;
        }
        EXPECT_FALSE(m.at(1, 0).isZero());
        EXPECT_FALSE(m.at(2, 1).isZero());
    }
}

class ProzesseEveryKind : public testing::TestWithParam<Kind> {};

TEST_P(ProzesseEveryKind, KeepsItsPromisesOverManySeedsRarelyFallingBack) {
    int fallbacks = 0;
    std::set<int> sizes;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        const Exercise e = makeExercise(GetParam(), seed);
        ASSERT_EQ(e.kind, GetParam());
        SCOPED_TRACE(seed);
        expectHolds(e);
        // Stops at the first bad seed, which the trace names, instead of repeating a failure up to
        // 3000 times.
        if (testing::Test::HasFailure()) {
            return;
        }
        fallbacks += e.fromFallback ? 1 : 0;
        sizes.insert(e.states);
    }
    EXPECT_LT(fallbacks, kSeeds / 100);
    // Population has the fixed size kAgeClasses; the other kinds must show two different sizes
    // over the seeds.
    EXPECT_EQ(sizes.size(), GetParam() == Kind::Population ? 1u : 2u);
}

// Written out by hand, so a new Kind is tested over the seeds only once it is added here.
INSTANTIATE_TEST_SUITE_P(Kinds, ProzesseEveryKind,
                         testing::Values(Kind::GraphToMatrix, Kind::NextState, Kind::AfterSteps,
                                         Kind::StateBefore, Kind::Stationary, Kind::Population));

TEST(ProzesseExerciseMaker, VariantsOfTheKindsAllCome) {
    std::map<std::string, int> seen;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        const Exercise after = makeExercise(Kind::AfterSteps, seed);
        seen[after.asksPower ? "M²" : "x" + std::to_string(after.steps)]++;
        const Exercise next = makeExercise(Kind::NextState, seed);
        seen[sumOf(next.given) == whole(1) ? "shares" : "counts"]++;
        const Exercise fixed = makeExercise(Kind::Stationary, seed);
        // The total is asked first, so "rounded" and "exact shares" count only exercises whose
        // total is 1.
        seen[fixed.total != whole(1) ? "population" : fixed.roundTo ? "rounded" : "exact shares"]++;
        seen["generation " + std::to_string(makeExercise(Kind::Population, seed).steps)]++;
    }
    for (const char* variant : {"M²", "x2", "x3", "shares", "counts", "population", "rounded",
                                "exact shares", "generation 1", "generation 2"}) {
        // A variant that never came up is created here with count 0 and fails like a rare one.
        EXPECT_GT(seen[variant], kSeeds / 20) << variant;
    }
}

TEST(ProzesseExerciseMaker, IsAPureFunctionOfTheSeedAndMixesEveryKind) {
    std::set<Kind> kinds;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        // Without a kind the seed has to choose one, and 200 seeds must be enough to meet each
        // kind.
        const Exercise e = makeExercise(std::nullopt, seed);
        EXPECT_EQ(e, makeExercise(std::nullopt, seed));
        expectHolds(e);
        kinds.insert(e.kind);
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kKindCount));
    EXPECT_NE(makeExercise(Kind::NextState, 1), makeExercise(Kind::NextState, 2));
}

TEST(ProzesseExerciseMaker, FallbacksKeepThePromisesToo) {
    ASSERT_EQ(fallbackExercises().size(), static_cast<std::size_t>(kKindCount));
    for (int k = 0; k < kKindCount; ++k) {
        const Exercise& e = fallbackExercises()[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        // The list must be ordered by kindIndex, because callers pick a fallback by that index.
        EXPECT_EQ(kindIndex(e.kind), k);
        EXPECT_TRUE(e.fromFallback);
        expectHolds(e);
        // With 0 as the third argument, the call must return the stored fallback.
        EXPECT_EQ(makeExercise(e.kind, 7, 0), e);
    }
}

TEST(ProzesseExerciseMaker, ChecksOfRegularityAndUniqueness) {
    // Takes the entries row by row in tenths, so 3 means 3/10. The list needs n · n numbers, as
    // the iterator is not checked against its end.
    const auto tenths = [](std::initializer_list<int> t, int n) {
        Table m = Table::zero(n, n);
        auto it = t.begin();
        for (int k = 0; k < n * n; ++k) {
            m.at(k / n, k % n) = *Rational::fraction(*it++, 10);
        }
        return m;
    };
    // Swapping A and B for ever: periodic, no limit, though its fixed vector is unique.
    EXPECT_FALSE(isRegular(tenths({0, 10, 10, 0}, 2)));
    // A and B each absorbing: every mix of them is fixed.
    const Table absorbing = tenths({10, 0, 3, 0, 10, 3, 0, 0, 4}, 3);
    EXPECT_FALSE(isRegular(absorbing));
    // Without a unique fixed vector there must be no result rather than an arbitrary one.
    EXPECT_FALSE(stationaryDistribution(absorbing, whole(1)).has_value());
    // Zeros, but its square has none.
    const Table sparse = tenths({0, 5, 10, 10, 0, 0, 0, 5, 0}, 3);
    // State 0 can return to itself in 2 steps (0, 1, 0) or in 3 (0, 1, 2, 0). These lengths share
    // no divisor above 1, so some power of the matrix has no zeros.
    EXPECT_TRUE(isRegular(sparse));
    EXPECT_TRUE(stationaryDistribution(sparse, whole(1)).has_value());
    // Two equal columns: the determinant is 0.25 − 0.25 = 0, so no inverse exists.
    EXPECT_FALSE(inverse(tenths({5, 5, 5, 5}, 2)).has_value());
}

TEST(ProzesseExerciseMaker, ShortDecimals) {
    struct Case {
        std::int64_t numerator, denominator;
        int places;
        bool expected;
    };
    // 1/8 = 0.125 passes with 3 places and fails with 2, −1/40 = −0.025 needs 3, and 1/3 never
    // ends.
    for (const Case& c : {Case{41, 1, 0, true}, Case{1, 8, 3, true}, Case{1, 8, 2, false},
                          Case{1, 3, 6, false}, Case{-1, 40, 3, true}, Case{7, 20, 2, true}}) {
        EXPECT_EQ(isShortDecimal(*Rational::fraction(c.numerator, c.denominator), c.places),
                  c.expected)
            << c.numerator << "/" << c.denominator;
    }
}

} // namespace
} // namespace prozesse
