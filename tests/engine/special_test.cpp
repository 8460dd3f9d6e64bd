/*
 * Checks create_special in two independent ways. The first test replays a written script for each
 * kind of matrix with the reference generator and demands the same cells and the same number of
 * draws. The second ignores how a matrix was drawn and tests only the properties that its kind
 * promises. Both start from kUntouchedGrid, so a cell that the engine leaves alone can be told
 * from one it sets to zero.
 */
#include "engine_test_support.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine_test;

const Script& construction(int kind, int v) {
    // Built once, on the first call, so the returned references stay valid. The key is the kind
    // and its variant, with -1 for kinds that have none; at() throws for any other pair.
    static const std::map<std::pair<int, int>, Script> table = [] {
        std::map<std::pair<int, int>, Script> t;
        const std::vector<std::size_t> off_diagonal{a12, a13, a21, a23, a31, a32};
        t[{0, -1}] = zeros({a11, a12, a13, a21, a22, a23, a31, a32, a33});
        t[{1, -1}] = zeros(off_diagonal) + each(Action::one, {a11, a22, a33});
        t[{2, -1}] = zeros(off_diagonal) + entries({a11, a22, a33});
        // Variant 0 has its zeros above the diagonal, variant 1 below it.
        t[{3, 0}] = zeros({a12, a13, a23}) + entries({a11, a21, a22, a31, a32, a33});
        t[{3, 1}] = zeros({a21, a31, a32}) + entries({a11, a12, a13, a22, a23, a33});
        // The order of the steps is part of the expectation: the diagonal is drawn first, then
        // a12, a13 and a23, each followed by its mirror cell. Another order would give the same
        // shape with different numbers.
        t[{4, -1}] = entries({a11, a22, a33}) + entries({a12}) +
                     derived(Action::copy, {a21}, {a12}) + entries({a13}) +
                     derived(Action::copy, {a31}, {a13}) + entries({a23}) +
                     derived(Action::copy, {a32}, {a23});
        t[{5, -1}] = zeros({a11, a22, a33}) + entries({a12}) +
                     derived(Action::negate, {a21}, {a12}) + entries({a13}) +
                     derived(Action::negate, {a31}, {a13}) + entries({a23}) +
                     derived(Action::negate, {a32}, {a23});
        t[{6, -1}] = entries({a12, a22, a32});
        t[{7, -1}] = entries({a21, a22, a23});
        return t;
    }();
    return table.at({kind, v});
}

TEST(SpezialErstellen, DrawsEveryKindExactlyAsScripted) {
    std::map<std::pair<int, int>, int> seen;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        ReferenceLcg ref{seed};
        const int kind = ref.next() % 8;
        // Kind 3 alone spends a second draw, on its variant, before any entry. Seed 0xffffffff
        // draws 35 and 29739: 35 % 8 = 3 and 29739 % 2 = 1, so the zeros lie below the diagonal.
        const int v = kind == 3 ? ref.next() % 2 : -1;
        const Replay expected = replay(ref, construction(kind, v), kUntouchedGrid);

        matwerk::internal::seed(seed);
        Grid m = kUntouchedGrid;
        ASSERT_EQ(create_special(m), kind) << "seed " << seed;
        ASSERT_EQ(m, expected.cells) << "kind " << kind << " seed " << seed;
        ASSERT_TRUE(engine_continues_with(ref)) << "draw count, seed " << seed;
        ++seen[{kind, v}];
    }
    // Seven kinds with one form and kind 3 with two make nine; fewer would mean that a script was
    // never tried.
    EXPECT_EQ(seen.size(), 9u);
}

bool nonzero_entry(int v) {
    return v != 0 && v >= -9 && v <= 9;
}

TEST(SpezialErstellen, EveryKindHasItsProperties) {
    std::map<int, int> counts;
    for (std::uint32_t seed = 0; seed < 16000; ++seed) {
        matwerk::internal::seed(seed * 40503u + 11);
        Grid m = kUntouchedGrid;
        const int kind = create_special(m);
        ASSERT_TRUE(kind >= 0 && kind < 8);
        ++counts[kind];
        SCOPED_TRACE(::testing::Message() << "kind " << kind << " seed " << seed);
        // Row and column count from 1 as in the cell names: at(2, 3) reads index 5, which is a23.
        auto at = [&](int r, int c) { return m[static_cast<std::size_t>((r - 1) * 3 + c - 1)]; };
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c) {
                switch (kind) {
                case 0:
                    ASSERT_EQ(at(r, c), 0);
                    break;
                case 1:
                    ASSERT_EQ(at(r, c), r == c ? 1 : 0);
                    break;
                case 2:
                    ASSERT_TRUE(r == c ? nonzero_entry(at(r, c)) : at(r, c) == 0);
                    break;
                case 3: {
                    // Zero strictly on one side; no zero on the diagonal or the other side.
                    const bool lower = at(1, 2) == 0;
                    // a12 can decide the side because it is a nonzero entry whenever the zeros lie
                    // below the diagonal.
                    const bool zero_side = lower ? c > r : r > c;
                    ASSERT_TRUE(zero_side ? at(r, c) == 0 : nonzero_entry(at(r, c)));
                    break;
                }
                case 4:
                    ASSERT_EQ(at(r, c), at(c, r));
                    ASSERT_TRUE(nonzero_entry(at(r, c)));
                    break;
                case 5:
                    ASSERT_EQ(at(r, c), -at(c, r));
                    ASSERT_TRUE(r == c ? at(r, c) == 0 : nonzero_entry(at(r, c)));
                    break;
                case 6:
                    // Only the middle column is written; the other six cells must still hold the
                    // filler.
                    ASSERT_TRUE(c == 2 ? nonzero_entry(at(r, c)) : at(r, c) == kUntouched);
                    break;
                case 7:
                    ASSERT_TRUE(r == 2 ? nonzero_entry(at(r, c)) : at(r, c) == kUntouched);
                    break;
                }
            }
        }
    }
    for (int kind = 0; kind < 8; ++kind) {
        // 16000 seeds over eight kinds give 2000 each, with ten percent allowed either way. A kind
        // that never came up counts as 0 and fails.
        EXPECT_NEAR(counts[kind], 2000, 200) << kind;
    }
}

} // namespace
