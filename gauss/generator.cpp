/*
 * Builds row-reduction exercises from a seed, backwards from the answer. A variant is drawn first,
 * then a reduced form that has it, which is hidden under reversible integer row operations. Each
 * try must pass a check that runs the elimination in every row order to keep the numbers small; if
 * no try passes, a fixed table supplies a matrix of the same variant. One random source goes by
 * reference through all steps, so the same seed, choice and number of tries give the same
 * exercise, and adding or reordering a draw shifts the later ones.
 */
#include "generator.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace stufenwerk {

// The odd increment, wrapping at 2^64, takes the state through all 2^64 values before it repeats.
// The mixing works on a copy, so it never feeds back into the state.
std::uint64_t SplitMix64::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Both ends are included. If highest does not exceed lowest, lowest comes back without using up a
// draw; pivotColumns meets this case when only one column is possible.
int SplitMix64::between(int lowest, int highest) {
    if (highest <= lowest) {
        return lowest;
    }
    // Widened before subtracting, because the difference of two ints can overflow an int; the
    // largest range, 2^32, fits easily.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(highest) - lowest) + 1;
    // limit is a multiple of range, and values from it upwards are drawn again; otherwise the low
    // remainders would come up slightly more often. For -3 to 3 the range is 7 and UINT64_MAX % 7
    // is 1, so just the two topmost values are rejected.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = next();
    while (value >= limit) {
        value = next();
    }
    return static_cast<int>(static_cast<std::int64_t>(lowest) +
                            static_cast<std::int64_t>(value % range));
}

namespace {

// The small numbers of a nice reduced form and of the scrambling.
constexpr int kMaxFreeEntry = 3;
// In a system with one solution the b column of the reduced form is the solution, so each unknown
// lies between -4 and 4.
constexpr int kMaxSolutionEntry = 4;
constexpr int kMaxScrambleFactor = 2;
// One inverse in six is singular, one rank exercise in six has rank 1.
constexpr int kSingularOneIn = 6;
// The other five in six are shared evenly between rank 2 and rank 3.
constexpr int kRankOneOneIn = 6;

int freeEntry(SplitMix64& random) {
    return random.between(-kMaxFreeEntry, kMaxFreeEntry);
}

// A reduced form of the given size whose steps stand in `pivots` (increasing, first 0); the
// other entries right of a step are small integers.
Matrix reducedForm(SplitMix64& random, int rows, int columns, const std::vector<int>& pivots) {
    // Rows below the last step are never written and count on a new Matrix holding zeros; they
    // keep the rank equal to the number of pivots.
    Matrix m(rows, columns);
    for (std::size_t r = 0; r < pivots.size(); ++r) {
        const int row = static_cast<int>(r);
        for (int c = pivots[r]; c < columns; ++c) {
            // A column with another row's step must stay zero in this row. Pivots 0 and 2 in four
            // columns give the rows 1 a 0 b and 0 0 1 c, with a, b and c drawn.
            const bool isPivotColumn = std::find(pivots.begin(), pivots.end(), c) != pivots.end();
            if (c == pivots[r]) {
                m.at(row, c) = whole(1);
            } else if (!isPivotColumn) {
                m.at(row, c) = whole(freeEntry(random));
            }
        }
    }
    return m;
}

// Steps in increasing columns, the first in column 0 so that no column of A is all zero.
std::vector<int> pivotColumns(SplitMix64& random, int count, int columns) {
    std::vector<int> pivots{0};
    while (static_cast<int>(pivots.size()) < count) {
        const int left = count - static_cast<int>(pivots.size());
        const int from = pivots.back() + 1;
        // The upper end leaves room for the steps still to come: with 3 steps in 4 columns the
        // second is drawn from columns 1 to 2. With 3 steps in 3 columns the result is always 0,
        // 1, 2. count must not exceed columns.
        pivots.push_back(random.between(from, columns - left));
    }
    return pivots;
}

// Every row takes integer multiples of the others, first downwards, then upwards, and the rows
// are shuffled: a few invertible integer row operations that leave no row as it was.
Matrix scramble(SplitMix64& random, Matrix m) {
    // Each operation can be undone, so the rank survives, and for [A | b] the solution set too.
    // The target row keeps factor 1, so a square matrix also keeps its determinant up to sign.
    const int n = m.rows();
    const auto mix = [&random, &m](int target, int source) {
        const int factor = random.between(-kMaxScrambleFactor, kMaxScrambleFactor);
        if (factor != 0) {
            // If apply gives no result, the matrix stays as it was; the step is lost but the
            // variant still holds.
            m = apply(m, RowOperation::combine(target, whole(1), source, whole(factor)))
                    .value_or(m);
        }
    };
    for (int i = 1; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            mix(i, j);
        }
    }
    // The first pass used row 0 only as a source; this one lets it take on multiples of the rows
    // below.
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            mix(i, j);
        }
    }
    // A Fisher-Yates shuffle: row i trades places with one of the rows 0 to i, itself included,
    // which makes every order equally likely.
    for (int i = n - 1; i > 0; --i) {
        const int j = random.between(0, i);
        if (j != i) {
            m = *apply(m, RowOperation::swap(i, j));
        }
    }
    return m;
}

// What an exercise is to have, drawn once from the seed; the tries only vary the matrix, so
// the shares of the variants are exactly as drawn (one inverse in six singular).
Exercise variantOf(ExerciseKind kind, SplitMix64& random) {
    // solutions keeps its default Unique for ranks and inverses. The fallback table stores the
    // same value there, so sameVariant can compare the field for every kind.
    Exercise e;
    e.kind = kind;
    switch (kind) {
    case ExerciseKind::System:
        e.leftColumns = kUnknowns;
        // The cast needs SolutionSet to run from 0 to 2 without gaps.
        e.solutions = static_cast<SolutionSet>(random.between(0, 2));
        e.rank = e.solutions == SolutionSet::Unique ? kUnknowns : kUnknowns - 1;
        break;
    case ExerciseKind::Rank:
        e.leftColumns = random.between(kRankFewestColumns, kRankMostColumns);
        e.rank = random.oneIn(kRankOneOneIn) ? 1 : random.between(2, kRankRows);
        break;
    case ExerciseKind::Inverse:
        e.reducedAsked = true;
        e.leftColumns = random.between(kInverseSmallest, kInverseLargest);
        // One below full rank makes A singular: rank 1 for 2×2, rank 2 for 3×3.
        e.rank = random.oneIn(kSingularOneIn) ? e.leftColumns - 1 : e.leftColumns;
        break;
    }
    return e;
}

// b is filled in before the scrambling so that it goes through the same row operations as A.
// pivotColumns is given only the columns of A, so it puts no step in b.
Matrix systemTry(const Exercise& e, SplitMix64& random) {
    constexpr int right = kUnknowns; // the column of b
    Matrix r =
        reducedForm(random, kUnknowns, kUnknowns + 1, pivotColumns(random, e.rank, kUnknowns));
    // Replaces the free entries that reducedForm left in the b column. For Line the last row stays
    // zero throughout, so the equations agree and one unknown is free.
    for (int row = 0; row < e.rank; ++row) {
        r.at(row, right) = e.solutions == SolutionSet::Empty
                               ? kZero
                               : whole(random.between(-kMaxSolutionEntry, kMaxSolutionEntry));
    }
    if (e.solutions == SolutionSet::Empty) {
        // A has rank 2 here, so its last row is zero and this entry makes the row say 0 = 1.
        r.at(kUnknowns - 1, right) = whole(1);
    }
    return scramble(random, r);
}

Matrix rankTry(const Exercise& e, SplitMix64& random) {
    const int columns = e.leftColumns;
    return scramble(random,
                    reducedForm(random, kRankRows, columns, pivotColumns(random, e.rank, columns)));
}

Matrix inverseTry(const Exercise& e, SplitMix64& random) {
    const int n = e.leftColumns;
    const Matrix a = scramble(random, reducedForm(random, n, n, pivotColumns(random, e.rank, n)));
    Matrix start(n, 2 * n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            start.at(r, c) = a.at(r, c);
        }
        start.at(r, n + r) = whole(1);
    }
    return start;
}

// Mixed uses up one draw and a fixed choice none, so one seed can give different matrices for the
// same kind. The cast needs ExerciseKind to run from 0 to 2.
ExerciseKind kindOf(KindChoice choice, SplitMix64& random) {
    switch (choice) {
    case KindChoice::System:
        return ExerciseKind::System;
    case KindChoice::Rank:
        return ExerciseKind::Rank;
    case KindChoice::Inverse:
        return ExerciseKind::Inverse;
    case KindChoice::Mixed:
        break;
    }
    return static_cast<ExerciseKind>(random.between(0, 2));
}

Matrix attempt(const Exercise& e, SplitMix64& random) {
    switch (e.kind) {
    case ExerciseKind::System:
        return systemTry(e, random);
    case ExerciseKind::Rank:
        return rankTry(e, random);
    case ExerciseKind::Inverse:
        break;
    }
    return inverseTry(e, random);
}

// Plain elimination in one row order, noting the largest values on the way.
bool eliminate(Matrix m, EliminationBounds& bounds) {
    // Only ever raises the bounds, so they gather the maximum over all runs that share them.
    const auto note = [&bounds](const Rational& v) {
        bounds.numerator =
            std::max(bounds.numerator, v.sign() < 0 ? -v.numerator() : v.numerator());
        bounds.denominator = std::max(bounds.denominator, v.denominator());
    };
    std::vector<std::pair<int, int>> steps;
    int row = 0;
    for (int c = 0; c < m.columns() && row < m.rows(); ++c) {
        int found = row;
        while (found < m.rows() && m.at(found, c).isZero()) {
            ++found;
        }
        // Nothing to divide by in this column: it gets no step, and the same row tries the next
        // column.
        if (found == m.rows()) {
            continue;
        }
        if (found != row) {
            m = *apply(m, RowOperation::swap(found, row));
        }
        for (int r = row + 1; r < m.rows(); ++r) {
            if (m.at(r, c).isZero()) {
                continue;
            }
            // For the rows 2 1 1 0 and 5 2 0 1, f is 5/2 and the second row becomes 0, -1/2, -5/2,
            // 1.
            const auto f = divide(m.at(r, c), m.at(row, c));
            const auto next =
                f ? apply(m, RowOperation::combine(r, whole(1), row, -*f)) : std::nullopt;
            if (!next) {
                return false;
            }
            m = *next;
            for (int k = 0; k < m.columns(); ++k) {
                note(m.at(r, k));
            }
        }
        steps.emplace_back(row, c);
        ++row;
    }
    // Working from the last step back, each row is already zero in the later step columns, so
    // subtracting it undoes nothing there. In the example the second row is scaled by -2 to 0, 1,
    // 5, -2, and the first becomes 2, 0, -4, 2.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const auto [r, c] = *it;
        const auto inverse = divide(whole(1), m.at(r, c));
        const auto scaled = inverse ? apply(m, RowOperation::scale(r, *inverse)) : std::nullopt;
        if (!scaled) {
            return false;
        }
        m = *scaled;
        for (int above = 0; above < r; ++above) {
            const auto next = apply(m, RowOperation::combine(above, whole(1), r, -m.at(above, c)));
            if (!next) {
                return false;
            }
            m = *next;
        }
        for (int rr = 0; rr < m.rows(); ++rr) {
            for (int k = 0; k < m.columns(); ++k) {
                note(m.at(rr, k));
            }
        }
    }
    return true;
}

} // namespace

// The largest values over all row orders, since the learner may swap rows freely; one failed run
// makes the whole result empty. The rows 2 1 1 0 and 5 2 0 1 reach numerator 5 and denominator 2
// in this order, 10 and 5 when swapped, so the result is 10 and 5.
std::optional<EliminationBounds> eliminationBounds(const Matrix& start) {
    EliminationBounds bounds;
    // Must start in ascending order: next_permutation ends after the last arrangement, so a sorted
    // start is what covers all of them, 2 for two rows and 6 for three.
    std::array<int, kMaxRows> order{0, 1, 2};
    const auto n = static_cast<std::size_t>(start.rows());
    do {
        Matrix permuted = start;
        for (int r = 0; r < start.rows(); ++r) {
            for (int c = 0; c < start.columns(); ++c) {
                permuted.at(r, c) = start.at(order[static_cast<std::size_t>(r)], c);
            }
        }
        if (!eliminate(permuted, bounds)) {
            return std::nullopt;
        }
    } while (std::next_permutation(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n)));
    return bounds;
}

// The cheap checks come first, because the elimination at the end runs once for every row order.
bool isFriendly(const Exercise& e) {
    const Matrix& m = e.start;
    for (int r = 0; r < m.rows(); ++r) {
        bool leftZero = true;
        for (int c = 0; c < m.columns(); ++c) {
            const Rational& v = m.at(r, c);
            if (!v.isInteger() || v.numerator() < -kMaxStartEntry ||
                v.numerator() > kMaxStartEntry) {
                return false;
            }
            leftZero = leftZero && (c >= e.leftColumns || v.isZero());
        }
        // A row without A part would be a zero row of the matrix or give the answer away.
        if (leftZero) {
            return false;
        }
    }
    // Two equal rows make a rank or a system too easy to read off.
    for (int r = 0; r < m.rows(); ++r) {
        for (int other = 0; other < r; ++other) {
            if (m.rowEquals(r, m, other)) {
                return false;
            }
        }
    }
    // A column of A without an entry leaves an unknown out of the exercise.
    for (int c = 0; c < e.leftColumns; ++c) {
        bool zero = true;
        for (int r = 0; r < m.rows(); ++r) {
            zero = zero && m.at(r, c).isZero();
        }
        if (zero) {
            return false;
        }
    }
    // Nothing to do is no exercise.
    if (firstEchelonFault(m, e.leftColumns) == std::nullopt) {
        return false;
    }
    // An elimination that could not be carried through counts as unfriendly, just like one whose
    // numbers grow too large.
    const auto bounds = eliminationBounds(m);
    return bounds && bounds->numerator <= kMaxNumerator && bounds->denominator <= kMaxDenominator;
}

namespace {

// The key by which a fallback is found. The table's braces follow this member order, and rank and
// leftColumns are both int, so swapping them would still compile.
struct FallbackVariant {
    ExerciseKind kind;
    SolutionSet solutions;
    int rank;
    int leftColumns;
};

// cells has the full size for every kind; unused places hold 0, and fromEntry reads only the top
// left part that the kind needs.
struct FallbackEntry {
    FallbackVariant variant;
    std::array<std::array<int, kMaxColumns>, kMaxRows> cells;
};

// Generated once by this generator and vetted by a test: friendly, and of the stated variant.
constexpr std::array<FallbackEntry, 13> kFallbacks{{
    {{ExerciseKind::System, SolutionSet::Unique, 3, 3},
     {{{-6, 1, 2, -3, 0, 0}, {-2, 0, 1, -1, 0, 0}, {-1, -1, 2, -1, 0, 0}}}},
    {{ExerciseKind::System, SolutionSet::Empty, 2, 3},
     {{{-2, 2, 0, 1, 0, 0}, {4, -3, -1, -2, 0, 0}, {3, -3, 0, -2, 0, 0}}}},
    {{ExerciseKind::System, SolutionSet::Line, 2, 3},
     {{{-3, 2, 3, -8, 0, 0}, {3, -1, -3, 7, 0, 0}, {2, -1, -2, 5, 0, 0}}}},
    {{ExerciseKind::Rank, SolutionSet::Unique, 3, 3},
     {{{0, 1, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {1, -2, 1, 0, 0, 0}}}},
    {{ExerciseKind::Rank, SolutionSet::Unique, 2, 3},
     {{{3, 1, -5, 0, 0, 0}, {-1, 0, 2, 0, 0, 0}, {-2, -1, 3, 0, 0, 0}}}},
    {{ExerciseKind::Rank, SolutionSet::Unique, 1, 3},
     {{{3, -6, -9, 0, 0, 0}, {-3, 6, 9, 0, 0, 0}, {2, -4, -6, 0, 0, 0}}}},
    {{ExerciseKind::Rank, SolutionSet::Unique, 3, 4},
     {{{3, 9, 2, 1, 0, 0}, {-1, -3, -1, -1, 0, 0}, {1, 3, 1, 0, 0, 0}}}},
    {{ExerciseKind::Rank, SolutionSet::Unique, 2, 4},
     {{{2, -1, -2, 3, 0, 0}, {4, -2, -4, 6, 0, 0}, {-3, 2, 2, -5, 0, 0}}}},
    {{ExerciseKind::Rank, SolutionSet::Unique, 1, 4},
     {{{-3, -6, -6, -9, 0, 0}, {2, 4, 4, 6, 0, 0}, {1, 2, 2, 3, 0, 0}}}},
    {{ExerciseKind::Inverse, SolutionSet::Unique, 2, 2},
     {{{2, 1, 1, 0, 0, 0}, {5, 2, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}}}},
    {{ExerciseKind::Inverse, SolutionSet::Unique, 1, 2},
     {{{-3, -9, 1, 0, 0, 0}, {-2, -6, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}}}},
    {{ExerciseKind::Inverse, SolutionSet::Unique, 3, 3},
     {{{1, -2, -2, 1, 0, 0}, {0, 2, 1, 0, 1, 0}, {0, 1, 1, 0, 0, 1}}}},
    {{ExerciseKind::Inverse, SolutionSet::Unique, 2, 3},
     {{{1, -1, -2, 1, 0, 0}, {2, -2, -4, 0, 1, 0}, {-3, 4, 6, 0, 0, 1}}}},
}};

Exercise fromEntry(const FallbackEntry& table) {
    const FallbackVariant& entry = table.variant;
    Exercise e;
    e.kind = entry.kind;
    e.solutions = entry.solutions;
    e.rank = entry.rank;
    e.leftColumns = entry.leftColumns;
    e.reducedAsked = entry.kind == ExerciseKind::Inverse;
    e.fromFallback = true;
    // A system is [A | b], an inverse [A | I]; a rank exercise is A alone.
    const int rows = entry.kind == ExerciseKind::Inverse  ? entry.leftColumns
                     : entry.kind == ExerciseKind::System ? kUnknowns
                                                          : kRankRows;
    // A system gets 3×4 cells, a 2×2 inverse 2×4, a rank exercise just its columns of A.
    const int columns = entry.kind == ExerciseKind::System    ? entry.leftColumns + 1
                        : entry.kind == ExerciseKind::Inverse ? 2 * entry.leftColumns
                                                              : entry.leftColumns;
    e.start = Matrix(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            e.start.at(r, c) =
                whole(table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    }
    return e;
}

} // namespace

// The table is built on the first call and not changed afterwards, so the returned span stays
// valid for later use.
std::span<const Exercise> fallbackExercises() {
    static const std::vector<Exercise> table = [] {
        std::vector<Exercise> out;
        for (const auto& entry : kFallbacks) {
            out.push_back(fromEntry(entry));
        }
        return out;
    }();
    return table;
}

namespace {

// start, reducedAsked and fromFallback are left out: the matrix is what differs, and reducedAsked
// follows from the kind.
bool sameVariant(const Exercise& a, const Exercise& b) {
    return a.kind == b.kind && a.solutions == b.solutions && a.rank == b.rank &&
           a.leftColumns == b.leftColumns;
}

} // namespace

Exercise generateExercise(std::uint64_t seed, KindChoice choice) {
    return generateExercise(seed, choice, kGenerationTries);
}

Exercise generateExercise(std::uint64_t seed, KindChoice choice, int tries) {
    SplitMix64 random(seed);
    Exercise e = variantOf(kindOf(choice, random), random);
    // The variant stays fixed while the random source runs on, so each try draws a new matrix.
    // With tries at 0 or below the table is used at once.
    for (int t = 0; t < tries; ++t) {
        e.start = attempt(e, random);
        if (isFriendly(e)) {
            return e;
        }
    }
    // The 13 entries cover what variantOf can draw: 3 systems, 6 ranks (1 to 3, with 3 or 4
    // columns) and 4 inverses (two sizes, regular or singular). A new size or rank needs its own
    // entry.
    for (const Exercise& fallback : fallbackExercises()) {
        if (sameVariant(fallback, e)) {
            return fallback;
        }
    }
    return e;
}

} // namespace stufenwerk
