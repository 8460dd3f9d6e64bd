/*
 * Checks how the engine builds determinant exercises, both by exact draws and by the mathematical
 * result. A table of scripts lists the cells in draw order for each construction; replaying one on
 * the reference generator predicts the matrix the engine must produce from the same seed.
 * Independently of those scripts, a second test computes the determinant by cofactors and looks
 * for the zero, equal or proportional line that the reported kind promises. The remaining tests
 * cover formats that get no matrix and cells outside the 2x2 block.
 */
#include "engine_test_support.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using namespace engine_test;

constexpr int kFormat2x2 = 3;
constexpr int kFormat3x3 = 7;
// Kinds below this force a determinant of 0; from here up to 9 the cells are plain random entries,
// whose determinant may take any value.
constexpr int kFirstRandomKind = 6;

// Rows count from 1, as in matrix notation: row(2) gives the indices 3, 4 and 5.
std::vector<std::size_t> row(int r) {
    const std::size_t first = static_cast<std::size_t>(r - 1) * 3;
    return {first, first + 1, first + 2};
}
// Also counted from 1, stepping by the grid width: column(2) gives 1, 4 and 7.
std::vector<std::size_t> column(int c) {
    const std::size_t first = static_cast<std::size_t>(c - 1);
    return {first, first + 3, first + 6};
}
Script rows_of(int r) {
    return entries(row(r));
}
Script column_of(int c) {
    return entries(column(c));
}

// The constructions, written out in draw order. Key: format, kind, v (-1 where no v is drawn).
using Key = std::tuple<int, int, int>;
// Built once, on the first call. A change in the engine's draw order has to be repeated here, even
// where the finished matrix would look equally valid.
const std::map<Key, Script>& constructions() {
    static const std::map<Key, Script> table = [] {
        std::map<Key, Script> t;
        // 2x2
        t[{3, 0, 0}] = zeros({a11, a12}) + entries({a21, a22});
        // The free row is drawn from right to left here, unlike for v = 0. Writing a11 first would
        // swap the two expected values.
        t[{3, 0, 1}] = zeros({a21, a22}) + entries({a12, a11});
        t[{3, 1, 0}] = zeros({a11, a21}) + entries({a12, a22});
        t[{3, 1, 1}] = zeros({a12, a22}) + entries({a11, a21});
        // The second entry must differ from the first. With two equal entries the copy would make
        // all four cells the same, and the columns would be equal as well as the rows.
        t[{3, 2, -1}] = entries({a11}) + Script{{Action::entry_unlike, a12, a11}} +
                        derived(Action::copy, {a21, a22}, {a11, a12});
        t[{3, 3, -1}] = entries({a11}) + Script{{Action::entry_unlike, a21, a11}} +
                        derived(Action::copy, {a12, a22}, {a11, a21});
        // The factor is drawn after both entries and before the scaling that uses it. Entries 4
        // and -3 with factor 2 give the second row 8 and -6.
        t[{3, 4, -1}] = entries({a11}) + Script{{Action::entry_unlike, a12, a11}} + factor() +
                        derived(Action::scale, {a21, a22}, {a11, a12});
        t[{3, 5, -1}] = entries({a11}) + Script{{Action::entry_unlike, a21, a11}} + factor() +
                        derived(Action::scale, {a12, a22}, {a11, a21});
        // 3x3, zero line v+1, then the other two lines
        t[{7, 0, 0}] = zeros(row(1)) + rows_of(2) + rows_of(3);
        t[{7, 0, 1}] = zeros(row(2)) + rows_of(1) + rows_of(3);
        t[{7, 0, 2}] = zeros(row(3)) + rows_of(1) + rows_of(2);
        t[{7, 1, 0}] = zeros(column(1)) + column_of(2) + column_of(3);
        t[{7, 1, 1}] = zeros(column(2)) + column_of(1) + column_of(3);
        t[{7, 1, 2}] = zeros(column(3)) + column_of(1) + column_of(2);
        // 3x3, equal lines
        t[{7, 2, 0}] = rows_of(1) + derived(Action::copy, row(3), row(1)) + rows_of(2);
        t[{7, 2, 1}] = rows_of(1) + derived(Action::copy, row(2), row(1)) + rows_of(3);
        // The source row is drawn first and the unrelated row last, so for v = 2 the draws fill
        // row 2 and then row 1; row 3 costs none.
        t[{7, 2, 2}] = rows_of(2) + derived(Action::copy, row(3), row(2)) + rows_of(1);
        t[{7, 3, 0}] = column_of(1) + derived(Action::copy, column(3), column(1)) + column_of(2);
        t[{7, 3, 1}] = column_of(1) + derived(Action::copy, column(2), column(1)) + column_of(3);
        t[{7, 3, 2}] = column_of(2) + derived(Action::copy, column(3), column(2)) + column_of(1);
        // 3x3, proportional lines
        t[{7, 4, 0}] = rows_of(1) + factor() + derived(Action::scale, row(3), row(1)) + rows_of(2);
        t[{7, 4, 1}] = rows_of(1) + factor() + derived(Action::scale, row(2), row(1)) + rows_of(3);
        t[{7, 4, 2}] = rows_of(2) + factor() + derived(Action::scale, row(3), row(2)) + rows_of(1);
        // This kind has no variants: column 3 is a multiple of column 2, whatever the seed.
        t[{7, 5, -1}] =
            column_of(2) + factor() + derived(Action::scale, column(3), column(2)) + column_of(1);
        // random kinds: the format's cells in row order
        for (int kind = kFirstRandomKind; kind < 10; ++kind) {
            t[{3, kind, -1}] = entries({a11, a12, a21, a22});
            t[{7, kind, -1}] = rows_of(1) + rows_of(2) + rows_of(3);
        }
        return t;
    }();
    return table;
}

// Number of choices v a construction draws (0: none).
int choices(int format, int kind) {
    // The result is also the modulus for the draw of v, and 0 means that no such draw takes place.
    if (kind >= kFirstRandomKind) {
        return 0;
    }
    if (format == kFormat2x2) {
        return kind <= 1 ? 2 : 0;
    }
    return kind == 5 ? 0 : 3;
}

TEST(DeterminanteErstellen, DrawsEveryConstructionExactlyAsScripted) {
    std::set<Key> seen;
    std::map<int, int> redraws_by_kind;
    std::map<Key, std::set<int>> factors;
    for (const int format : {kFormat2x2, kFormat3x3}) {
        for (std::uint32_t seed = 0; seed < 3000; ++seed) {
            // The reference follows the engine's order: first the kind, then v if the kind has
            // variants, then the script. Drawing v needlessly would shift all later values.
            ReferenceLcg ref{seed};
            const int kind = ref.next() % 10;
            const int n = choices(format, kind);
            const int v = n > 0 ? ref.next() % n : -1;
            const Key key{format, kind, v};
            // The replay advances ref past the script, which the draw count check below relies on.
            // A key without a script makes at() throw and the test fail.
            const Replay expected = replay(ref, constructions().at(key), kUntouchedGrid);

            matwerk::internal::seed(seed);
            Grid m = kUntouchedGrid;
            int got_kind = -1;
            create_determinant(m, format, got_kind);
            ASSERT_EQ(got_kind, kind) << "seed " << seed;
            ASSERT_EQ(m, expected.cells)
                << "format " << format << " kind " << kind << " v " << v << " seed " << seed;
            // This draws further values from the engine, so the matrix has to be compared before
            // it. The next round seeds again.
            ASSERT_TRUE(engine_continues_with(ref)) << "draw count, seed " << seed;

            seen.insert(key);
            if (format == kFormat2x2) {
                // Only the 2x2 scripts contain entry_unlike steps, so 3x3 replays have no redraws
                // to count.
                redraws_by_kind[kind] += expected.redraws;
            }
            if (kind == 4 || kind == 5) {
                factors[key].insert(expected.factor);
            }
        }
    }
    // The table holds 12 constructions for 2x2 and 20 for 3x3, and the seeds must reach all 32.
    EXPECT_EQ(seen.size(), constructions().size()) << "every construction is exercised";
    // Without at least one redraw per kind, the rule that the first two entries differ would go
    // untested.
    for (const int kind : {2, 3, 4, 5}) {
        EXPECT_GT(redraws_by_kind[kind], 0) << "2x2 kind " << kind << " never redrew";
    }
    const std::set<int> all_factors{-3, -2, 2, 3, 4, 5};
    // The factors are collected per construction, so a variant that misses one of the six values
    // fails even if other variants produce it.
    for (const auto& [key, values] : factors) {
        EXPECT_EQ(values, all_factors)
            << "format " << std::get<0>(key) << " kind " << std::get<1>(key);
    }
}

// The visible reason each kind names, checked on the produced n x n block.
bool has_reason(const std::vector<std::vector<long long>>& m, int kind) {
    const std::size_t n = m.size();
    // Reads element j of line i, where a line is a row or a column. This lets one search serve
    // both directions.
    auto line = [&](bool columns, std::size_t i, std::size_t j) {
        return columns ? m[j][i] : m[i][j];
    };
    // Some line q equals k times another line p, for one of the allowed factors.
    auto lines_related = [&](bool columns, const std::vector<long long>& factors) {
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = 0; q < n; ++q) {
                for (const long long k : factors) {
                    // Starting from p != q keeps a line from counting as a copy of itself, which
                    // would always succeed for factor 1.
                    bool all = p != q;
                    for (std::size_t j = 0; j < n; ++j) {
                        all = all && line(columns, q, j) == k * line(columns, p, j);
                    }
                    if (all) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // Even kinds speak of rows and odd ones of columns. The default branch is meant for kinds 4
    // and 5 only, since the caller leaves out the random ones.
    switch (kind) {
    case 0:
    case 1:
        for (std::size_t i = 0; i < n; ++i) {
            bool zero = true;
            for (std::size_t j = 0; j < n; ++j) {
                zero = zero && line(kind == 1, i, j) == 0;
            }
            if (zero) {
                return true;
            }
        }
        return false;
    case 2:
    case 3:
        return lines_related(kind == 3, {1});
    default:
        // Rows 2, -3, 1 and -4, 6, -2 match with factor -2. Both directions are tried, because the
        // multiple may stand above or below its source.
        return lines_related(kind == 5, {-3, -2, 2, 3, 4, 5});
    }
}

TEST(DeterminanteErstellen, ZeroKindsHaveDeterminantZeroAndShowTheirReason) {
    std::map<int, int> zero_by_kind;
    for (const int format : {kFormat2x2, kFormat3x3}) {
        const std::size_t n = format == kFormat2x2 ? 2 : 3;
        for (std::uint32_t seed = 0; seed < 20000; ++seed) {
            // The product wraps at 32 bits, and the odd multiplier keeps different loop values
            // different. Failure messages print the loop value, so multiply it again to reproduce
            // a case.
            matwerk::internal::seed(seed * 2654435761u);
            Grid m = kUntouchedGrid;
            int kind = -1;
            create_determinant(m, format, kind);
            ASSERT_TRUE(kind >= 0 && kind <= 9);
            const auto block_n = block(m, n);
            if (kind < kFirstRandomKind) {
                ++zero_by_kind[kind];
                ASSERT_EQ(cofactor_determinant(block_n), 0) << "kind " << kind << " seed " << seed;
                ASSERT_TRUE(has_reason(block_n, kind)) << "kind " << kind << " seed " << seed;
            } else {
                // Random kinds promise no particular determinant, only entries from -9 to 9
                // without 0.
                for (const auto& r : block_n) {
                    for (const long long v : r) {
                        ASSERT_TRUE(v != 0 && v >= -9 && v <= 9);
                    }
                }
            }
            if (format == kFormat2x2 && (kind == 2 || kind == 4)) {
                // Looking at the first row is enough, because the second is a copy or a multiple
                // of it.
                ASSERT_NE(m[a11], m[a12]) << "equal rows must not also give equal columns";
            }
            if (format == kFormat2x2 && (kind == 3 || kind == 5)) {
                ASSERT_NE(m[a11], m[a21]) << "equal columns must not also give equal rows";
            }
        }
    }
    // Shows that each of the six zero kinds came up, so none of the checks above was skipped
    // throughout.
    EXPECT_EQ(zero_by_kind.size(), 6u);
}

TEST(DeterminanteErstellen, OtherFormatsGetOnlyTheKind) {
    // These are the other valid formats and one value beyond either end of the range.
    for (const int format : {0, 1, 2, 4, 5, 6, 8, -1}) {
        matwerk::internal::seed(31337);
        ReferenceLcg ref{31337};
        Grid m = kUntouchedGrid;
        int kind = -1;
        create_determinant(m, format, kind);
        // The kind is drawn even when no matrix is built, so the reference has to take this one
        // step before the generators are compared.
        EXPECT_EQ(kind, ref.next() % 10) << format;
        EXPECT_EQ(m, kUntouchedGrid) << format;
        EXPECT_TRUE(engine_continues_with(ref)) << "exactly one draw, format " << format;
    }
}

TEST(DeterminanteErstellen, TwoByTwoLeavesTheOuterCellsAlone) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        matwerk::internal::seed(seed);
        Grid m = kUntouchedGrid;
        int kind = -1;
        create_determinant(m, kFormat2x2, kind);
        // These five cells lie outside the upper-left 2x2 block and must still hold the marker
        // value.
        for (const std::size_t c : {a13, a23, a31, a32, a33}) {
            ASSERT_EQ(m[c], kUntouched) << "cell " << c << " seed " << seed;
        }
    }
}

} // namespace
