/*
 * Checks the engine's matrix filling, format choice, equality choice and operator choice draw by
 * draw against ReferenceLcg. Engine and reference start from the same seed, the test repeats on
 * the reference the draws it expects of the engine, and both results must agree. Most tests end by
 * checking that the two generators still stand at the same place, which catches a surplus or
 * missing draw even when the visible result is right.
 */
#include "engine_test_support.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

using namespace engine_test;

// This moves the engine on by a whole 3x3 matrix, so it has to come last after a seeding. The
// reference is taken by value and the caller's copy stays where it was.
void expect_generator_at(ReferenceLcg ref) {
    EXPECT_TRUE(engine_continues_with(ref)) << "the call drew a different number of values";
}

// The order of the cells is the expected draw order, not just a set of positions.
struct FormatCells {
    int format;
    std::vector<std::size_t> cells;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in failure
// messages.
void PrintTo(const FormatCells& p, std::ostream* os) {
    *os << "format " << p.format;
}

class MatrixErstellen : public ::testing::TestWithParam<FormatCells> {};

TEST_P(MatrixErstellen, WritesEntriesInRowOrderIntoTheFormatCellsOnly) {
    const FormatCells& p = GetParam();
    for (const std::uint32_t seed : {0u, 1u, 4711u, 1700000000u}) {
        matwerk::internal::seed(seed);
        ReferenceLcg ref{seed};
        // Cells outside the format keep 777 here, so a stray write by the engine shows up in the
        // comparison. Format 2, for example, changes only indices 0 and 3.
        Grid expected = kUntouchedGrid;
        for (const std::size_t c : p.cells) {
            expected[c] = ref.entry();
        }
        Grid m = kUntouchedGrid;
        create_matrix(m, p.format);
        EXPECT_EQ(m, expected) << "seed " << seed;
        expect_generator_at(ref);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllFormats, MatrixErstellen,
    ::testing::Values(FormatCells{0, {a11, a12}}, FormatCells{1, {a11, a12, a13}},
                      FormatCells{2, {a11, a21}}, FormatCells{3, {a11, a12, a21, a22}},
                      FormatCells{4, {a11, a12, a13, a21, a22, a23}},
                      FormatCells{5, {a11, a21, a31}},
                      FormatCells{6, {a11, a12, a21, a22, a31, a32}},
                      FormatCells{7, {a11, a12, a13, a21, a22, a23, a31, a32, a33}}),
    [](const ::testing::TestParamInfo<FormatCells>& info) {
        return "Format" + std::to_string(info.param.format);
    });

TEST(MatrixErstellenOutOfRange, WritesNothingAndDrawsNothing) {
    // Valid formats run from 0 to 7, so -1 and 8 are the nearest values outside.
    for (const int format : {-1, 8, 9, 100, INT_MIN, INT_MAX}) {
        matwerk::internal::seed(42);
        Grid m = kUntouchedGrid;
        create_matrix(m, format);
        EXPECT_EQ(m, kUntouchedGrid) << format;
        expect_generator_at(ReferenceLcg{42});
    }
}

TEST(MatrixFormatAndGleichheit, FollowTheReferenceDraws) {
    matwerk::internal::seed(2024);
    ReferenceLcg ref{2024};
    for (int i = 0; i < 200; ++i) {
        // The two calls share one stream, so swapping these lines would compare each with the
        // other's draw. Residues 3 to 8 mean equality, six of nine.
        ASSERT_EQ(Matrix_Format(), ref.next() % 8) << i;
        ASSERT_EQ(Matrix_Gleichheit(), ref.next() % 9 >= 3) << i;
    }
}

TEST(MatrixFormatAndGleichheit, Frequencies) {
    matwerk::internal::seed(7);
    constexpr int draws = 24000;
    std::array<int, 8> formats{};
    int equal = 0;
    for (int i = 0; i < draws; ++i) {
        ++formats[static_cast<std::size_t>(Matrix_Format())];
        equal += Matrix_Gleichheit();
    }
    // Each format is expected 3000 times, give or take 300.
    for (const int count : formats) {
        EXPECT_NEAR(count, draws / 8, draws / 80);
    }
    // A draw has 32768 possible values. Residues 3 to 7 mod 9 occur 3641 times each and residue 8
    // occurs 3640 times, which makes 21845.
    EXPECT_NEAR(static_cast<double>(equal) / draws, 21845.0 / 32768.0, 0.02);
}

TEST(Operatorwahl, KeepsOrNormalisesTheCodeWithoutDrawing) {
    struct Case {
        int code_in;
        int code_out;
        const char* label;
    };
    // With false as second argument only code 1 survives; the other codes tried, negative ones
    // included, become 0.
    const Case cases[] = {{0, 0, "+"}, {1, 1, " - "}, {7, 0, "+"}, {-1, 0, "+"}, {2, 0, "+"}};
    for (const Case& c : cases) {
        matwerk::internal::seed(99);
        int code = c.code_in;
        EXPECT_EQ(Operatorwahl(&code, false), c.label) << c.code_in;
        EXPECT_EQ(code, c.code_out) << c.code_in;
        expect_generator_at(ReferenceLcg{99});
    }
}

TEST(Operatorwahl, ChoosesFromOneDrawWhateverTheOldCode) {
    bool seen[2] = {false, false};
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        matwerk::internal::seed(seed);
        ReferenceLcg ref{seed};
        const bool subtraction = ref.next() % 9 >= 5;
        // Starting from the opposite of the expected code makes a call that leaves it unchanged
        // fail.
        int code = subtraction ? 0 : 1;
        const std::string label = Operatorwahl(&code, true);
        EXPECT_EQ(code, subtraction ? 1 : 0) << "seed " << seed;
        EXPECT_EQ(label, subtraction ? " - " : "+") << "seed " << seed;
        expect_generator_at(ref);
        seen[subtraction] = true;
    }
    // Guards against a seed range that exercises only one of the two operators.
    EXPECT_TRUE(seen[0] && seen[1]);
}

} // namespace
