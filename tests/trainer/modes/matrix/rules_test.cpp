// The judging rules and the answer-grid layout, without a window.

#include "exercise/cellmath.h"
#include "modes/matrix/rules/gridgeometry.h"
#include "modes/matrix/rules/judging.h"

#include "codenumbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

using judging::Cells;

// The cases below name formats and forms by their numbers; these hand them to the rules typed.
namespace rules {

// The shim takes the raw number so that tables and loops can run over plain ints. Numbers outside
// the formats, such as -1 and 8, pass through asFormat as well, because the tests also check how
// the rules answer those.
judging::Shape shapeOf(int format) {
    return judging::shapeOf(asFormat(format));
}
// An empty optional must stay empty on the way back to int. Dereferencing it without the check
// would be undefined behaviour for -1 and 8, which the tests pass in.
std::optional<int> transposedFormat(int format) {
    const std::optional<Format> turned = judging::transposedFormat(asFormat(format));
    return turned ? std::optional<int>(number(*turned)) : std::nullopt;
}
std::optional<int> formatOf(judging::Shape shape) {
    const std::optional<Format> format = judging::formatOf(shape);
    return format ? std::optional<int>(number(*format)) : std::nullopt;
}
bool judgeTranspose(const Cells& a, int format, int form, const Cells& answer) {
    return judging::judgeTranspose(a, asFormat(format), asForm(form), answer);
}
bool judgeSum(const Cells& a, int formatA, const Cells& b, int formatB, int op, int form,
              const Cells& answer) {
    return judging::judgeSum(a, asFormat(formatA), b, asFormat(formatB), op, asForm(form), answer);
}
bool judgeScalarMultiple(const Cells& a, int format, int scalar, int form, const Cells& answer) {
    return judging::judgeScalarMultiple(a, asFormat(format), scalar, asForm(form), answer);
}
// The result is a form, not a format, so it can also be kFormScalar or kFormNotDefined. An
// undefined product is therefore an ordinary return value here rather than an empty optional.
int productForm(int formatA, int formatB) {
    return number(judging::productForm(asFormat(formatA), asFormat(formatB)));
}
// The solution is an output of the call: for a defined product the cells of the result are written
// into it, whether or not the answer is right, and for an undefined product it keeps its old
// contents.
bool judgeProduct(const Cells& a, int formatA, const Cells& b, int formatB, int form,
                  const Cells& answer, Cells& solution) {
    return judging::judgeProduct(a, asFormat(formatA), b, asFormat(formatB), asForm(form), answer,
                                 solution);
}
bool judgeDeterminantValue(const Cells& a, int format, const Cells& answer, Cells& solution) {
    return judging::judgeDeterminantValue(a, asFormat(format), answer, solution);
}
std::optional<int> determinant(const Cells& a, int format) {
    return cellmath::determinant(a, asFormat(format));
}
gridgeometry::CellList gridCells(gridgeometry::Handler handler, int page, int form) {
    return gridgeometry::gridCells(handler, asPage(page), asForm(form));
}

// These two results have no matrix format behind them. They are constants so that the case tables
// below can name them next to the plain format numbers.
constexpr int kFormNotDefined = number(ResultForm::NotDefined);
constexpr int kFormScalar = number(ResultForm::Scalar);

} // namespace rules

using rules::kFormNotDefined;
using rules::kFormScalar;

namespace {

// A matrix of the format with distinct nonzero entries, and the other cells filled with junk
// that no rule may read.
Cells sample(int format, int base = 1) {
    // The grid is stored row by row with a fixed stride of 3, whatever the format. A 2x2 sample
    // with base 1 is thus {1, -2, 77, 3, -4, 77, 77, 77, 77}. The sum and scalar tests use 77 to
    // recognise cells outside the format, so the base must stay low enough that no entry reaches
    // it.
    Cells m;
    m.fill(77);
    const judging::Shape s = rules::shapeOf(format);
    int v = base;
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.columns; ++j) {
            // Alternating signs give entries such as 1, -2, 3, so a rule that lost a sign or took
            // absolute values would not pass unnoticed.
            m[i * 3 + j] = (v % 2 == 0) ? -v : v;
            ++v;
        }
    }
    return m;
}

// The format is that of a, not of the result. Cells outside the transpose get -55 rather than the
// 77 of sample(), so a rule that compared them would see a mismatch instead of two equal fillers.
Cells transposeOf(const Cells& a, int format) {
    Cells t;
    t.fill(-55);
    const judging::Shape s = rules::shapeOf(format);
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.columns; ++j) {
            // Swapping i and j while keeping the stride of 3 moves cell 1 to cell 3 and cell 5 to
            // cell 7, which holds for non-square formats too.
            t[j * 3 + i] = a[i * 3 + j];
        }
    }
    return t;
}

// ---------------------------------------------------------------------------------------------
// Text of a grid cell to a number.

struct ParseCase {
    std::string text;
    int value;
};

// GoogleTest finds this overload by the argument's type, so it has to live in the same namespace
// as ParseCase. Long texts are printed as their length, for example 100000_chars, to keep the test
// output readable.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << (c.text.size() > 24 ? std::to_string(c.text.size()) + "_chars" : "'" + c.text + "'");
}

class MatrixCellText : public testing::TestWithParam<ParseCase> {};

TEST_P(MatrixCellText, ReadsAsAtoiWithClamping) {
    // The failure message is cut to 60 characters because two of the cases are 100000 characters
    // long.
    EXPECT_EQ(judging::parseCellText(GetParam().text), GetParam().value)
        << "text: \"" << GetParam().text.substr(0, 60) << "\"";
}

// Leading whitespace and a single sign are accepted, then digits up to the first other character,
// so "3 4" gives 3 and "0x1F" gives 0. Values beyond int stop at INT_MAX or INT_MIN. It is the
// value that counts and not the number of digits: the long run of zeros before 17 still gives 17.
// The literal with \xA4 is split because the 5 would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, MatrixCellText,
    testing::Values(ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"+7", 7}, ParseCase{" 7", 7},
                    ParseCase{"7x", 7}, ParseCase{"-3", -3}, ParseCase{"\t\n -12abc", -12},
                    ParseCase{"0042", 42}, ParseCase{"- 3", 0}, ParseCase{"+-3", 0},
                    ParseCase{"--3", 0}, ParseCase{"3 4", 3}, ParseCase{"0x1F", 0},
                    ParseCase{"x7", 0}, ParseCase{"nicht definiert", 0},
                    ParseCase{"\xC3\xA4"
                              "5",
                              0},
                    ParseCase{"2147483647", INT_MAX}, ParseCase{"2147483648", INT_MAX},
                    ParseCase{"-2147483648", INT_MIN}, ParseCase{"-2147483649", INT_MIN},
                    ParseCase{std::string(40, '9'), INT_MAX},
                    ParseCase{"-" + std::string(40, '9'), INT_MIN},
                    ParseCase{"000000000000000000000000000000000000000017", 17},
                    ParseCase{std::string(100000, '7'), INT_MAX},
                    ParseCase{std::string(100000, ' '), 0}));

// ---------------------------------------------------------------------------------------------
// MatrixFormats.

TEST(MatrixFormats, TransposedCodesAndShapes) {
    // The index is the format and the entry its transpose: 0 (1x2) pairs with 2 (2x1), 1 (1x3)
    // with 5 (3x1), and 4 (2x3) with 6 (3x2). The square formats 3 and 7 map to themselves.
    const int transposed[] = {2, 5, 0, 3, 6, 1, 4, 7};
    for (int f = 0; f < judging::kFormatCount; ++f) {
        // This is an ASSERT because the next line uses the same pairing in the other direction,
        // and together they show that transposing twice leads back to the start.
        ASSERT_EQ(rules::transposedFormat(f), transposed[f]) << "format " << f;
        EXPECT_EQ(rules::transposedFormat(transposed[f]), f);
        EXPECT_EQ(rules::formatOf(rules::shapeOf(f)), f);
    }
    EXPECT_FALSE(rules::transposedFormat(-1));
    EXPECT_FALSE(rules::transposedFormat(8));
    // A 1x1 shape has no format number. A product of that shape is reported through the separate
    // scalar form instead.
    EXPECT_FALSE(rules::formatOf({1, 1}));
}

// ---------------------------------------------------------------------------------------------
// Page 1: transposed matrix.

class MatrixTransposeRule : public testing::TestWithParam<int> {};

// For each format the test accepts the one correct form with correct cells, then varies the form
// alone and the cells alone, so either mistake by itself has to make the answer wrong.
TEST_P(MatrixTransposeRule, NeedsTransposedFormAndCells) {
    const int format = GetParam();
    const int right = *rules::transposedFormat(format);
    const Cells a = sample(format);
    const Cells u = transposeOf(a, format); // junk outside the result must not count

    EXPECT_TRUE(rules::judgeTranspose(a, format, right, u));
    // The range starts at -1, the value for no form chosen, and runs through the scalar form, so
    // it also takes in the not-defined form. A larger matrix form that would contain the result is
    // rejected too, unlike on the sum page.
    for (int form = -1; form <= kFormScalar; ++form) {
        if (form != right) {
            EXPECT_FALSE(rules::judgeTranspose(a, format, form, u)) << "form " << form;
        }
    }
    // Any single wrong cell of the result.
    const judging::Shape s = rules::shapeOf(right);
    // The loop follows the shape of the transpose, not that of a. With a's own shape a 2x3 matrix
    // would have its cells 6 and 7 of the result left unchecked.
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.columns; ++j) {
            Cells wrong = u;
            wrong[i * 3 + j] += 1;
            EXPECT_FALSE(rules::judgeTranspose(a, format, right, wrong))
                << "cell " << i << "," << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFormats, MatrixTransposeRule, testing::Range(0, 8));

// The sample is 1, -2, 3 over -4, 5, -6. Its transpose needs -4 in cell 1, where a still holds -2,
// so the second check fails on the values even though form 6 is the right one.
TEST(MatrixTransposeRule, TwoByThreeEnteredUntransposedIsWrong) {
    const Cells a = sample(4);
    // The six values typed in A's own layout with the 2x3 form: wrong form, wrong places.
    EXPECT_FALSE(rules::judgeTranspose(a, 4, 4, a));
    // Right form but the values left in A's layout.
    EXPECT_FALSE(rules::judgeTranspose(a, 4, 6, a));
}

// With a square matrix the form cannot give the mistake away, since 3 is its own transpose. The
// verdict rests on cells 1 and 3, where 2 and 3 have to change places.
TEST(MatrixTransposeRule, SquareMatrixTypedUntransposedIsWrong) {
    const Cells a{1, 2, 0, 3, 4, 0, 0, 0, 0};
    EXPECT_FALSE(rules::judgeTranspose(a, 3, 3, a));
    EXPECT_TRUE(rules::judgeTranspose(a, 3, 3, Cells{1, 3, 0, 2, 4, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------------------------------------
// Page 2: addition and subtraction.

TEST(MatrixSumRule, EveryFormatBothOperators) {
    for (int f = 0; f < judging::kFormatCount; ++f) {
        const Cells a = sample(f, 1);
        const Cells b = sample(f, 4);
        for (int op : {judging::kAddition, judging::kSubtraction}) {
            Cells u;
            u.fill(99);
            // Cells that hold the filler 77 in a lie outside the format, so they keep 99 in the
            // answer. That matches neither 77 + 77 nor 77 - 77, and the judge still has to accept
            // the answer.
            for (int k = 0; k < 9; ++k) {
                if (a[k] != 77) {
                    u[k] = op == 0 ? a[k] + b[k] : a[k] - b[k];
                }
            }
            EXPECT_TRUE(rules::judgeSum(a, f, b, f, op, f, u)) << "format " << f << " op " << op;
            EXPECT_TRUE(rules::judgeSum(a, f, b, f, op, 7, u)) << "3x3 form covers every format";
            Cells wrong = u;
            // With bases 1 and 4 the first cells are 1 and -4. The sum -3 becomes -2, and the
            // difference 5 becomes -5, so the changed cell really differs for both operators.
            wrong[0] = op == 0 ? wrong[0] + 1 : b[0] - a[0]; // b - a instead of a - b
            EXPECT_FALSE(rules::judgeSum(a, f, b, f, op, f, wrong));
        }
    }
}

// 5 - 7 is -2, and the second cell is 1 - 1 = 0. The remaining cells of the braced answer are
// zero-initialised. The sign alone separates the right answer from the wrong one.
TEST(MatrixSumRule, SubtractionIsFirstMinusSecond) {
    const Cells a{5, 1, 0, 0, 0, 0, 0, 0, 0};
    const Cells b{7, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(rules::judgeSum(a, 0, b, 0, 1, 0, Cells{-2, 0}));
    EXPECT_FALSE(rules::judgeSum(a, 0, b, 0, 1, 0, Cells{2, 0}));
}

struct SumFormCase {
    const char* name;
    int formatA;
    int formatB;
    int resultForm;
    bool right;
};

void PrintTo(const SumFormCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixSumForms : public testing::TestWithParam<SumFormCase> {};

// The sum is defined exactly when both formats are equal. The data is then arranged so that the
// cells cannot decide the verdict, which leaves the chosen form as the deciding part.
TEST_P(MatrixSumForms, FormDecidesWhereTheCellsAllowIt) {
    const SumFormCase& c = GetParam();
    const bool defined = c.formatA == c.formatB;
    const Cells a = sample(c.formatA, 1);
    Cells b = sample(c.formatB, 3);
    if (defined) {
        // Opposite operands: every cell of the sum is 0, exactly what an empty grid reads as.
        for (int k = 0; k < 9; ++k) {
            // All nine cells are negated, the filler included, so b is only the opposite of a and
            // no longer a plain sample.
            b[k] = -a[k];
        }
    }
    std::vector<Cells> grids{Cells{}};
    if (!defined) {
        // For an undefined sum an empty grid and a filled one must get the same verdict, because
        // there is no result to compare the cells with.
        grids.push_back(sample(7, 11)); // whatever the grid holds
    }
    for (const Cells& grid : grids) {
        EXPECT_EQ(rules::judgeSum(a, c.formatA, b, c.formatB, 0, c.resultForm, grid), c.right)
            << c.name;
    }
}

// When the sum is defined, a form is accepted if it has at least as many rows and columns as the
// operands: 2x3 covers 2x2, while 2x1 is too narrow and 1x3 too short for 2x3. When it is
// undefined, the not-defined form is the right answer, and the form of either operand is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixSumForms,
    testing::Values(SumFormCase{"undefined, nicht definiert", 3, 7, kFormNotDefined, true},
                    SumFormCase{"undefined, a matrix form", 3, 7, 3, false},
                    SumFormCase{"undefined, other operand's form", 0, 2, 2, false},
                    SumFormCase{"defined, nicht definiert although all cells are 0", 3, 3,
                                kFormNotDefined, false},
                    SumFormCase{"defined, own form", 3, 3, 3, true},
                    SumFormCase{"defined, larger form covers it", 3, 3, 4, true},
                    SumFormCase{"defined, form too narrow", 3, 3, 2, false},
                    SumFormCase{"defined, form too short", 4, 4, 1, false},
                    SumFormCase{"defined, Skalar is no form here", 0, 0, kFormScalar, false},
                    SumFormCase{"defined, no form", 0, 0, -1, false}));

// Format 2 is a 2x1 column, so its values sit in cells 0 and 3: 1 + 5 = 6 and -2 - 6 = -8. The 2x2
// form also shows cells 1 and 4, whose contents must not spoil a correct answer.
TEST(MatrixSumRule, CellsOutsideTheFormatAreIgnored) {
    const Cells a = sample(2);
    const Cells b = sample(2, 5);
    Cells u{};
    u[0] = a[0] + b[0];
    u[3] = a[3] + b[3];
    u[1] = 1234; // inside the chosen 2x2 form, outside the 2x1 result
    u[4] = -9;
    EXPECT_TRUE(rules::judgeSum(a, 2, b, 2, 0, 3, u));
}

// ---------------------------------------------------------------------------------------------
// Page 3: multiplication by a scalar.

TEST(MatrixScalarRule, ProductOfEveryCell) {
    const Cells a{3, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(rules::judgeScalarMultiple(a, 0, -2, 0, Cells{-6, 0}));
    EXPECT_FALSE(rules::judgeScalarMultiple(a, 0, -2, 0, Cells{6, 0}));

    for (int f = 0; f < judging::kFormatCount; ++f) {
        const Cells m = sample(f);
        Cells u{};
        for (int k = 0; k < 9; ++k) {
            // The 5 stands in cells outside the format, where 4 * 77 would be the product, so the
            // judge passes this answer only if it leaves those cells out.
            u[k] = m[k] == 77 ? 5 : 4 * m[k];
        }
        EXPECT_TRUE(rules::judgeScalarMultiple(m, f, 4, f, u)) << "format " << f;
        // As with sums, the 3x3 form is accepted for a smaller result.
        EXPECT_TRUE(rules::judgeScalarMultiple(m, f, 4, 7, u)) << "format " << f;
        EXPECT_FALSE(rules::judgeScalarMultiple(m, f, 4, kFormNotDefined, u)) << "format " << f;
        // The first entry of each sample is 1, so the right value is 4 and a 0 is certain to be
        // wrong.
        u[0] = 0;
        EXPECT_FALSE(rules::judgeScalarMultiple(m, f, 4, f, u)) << "format " << f;
    }
}

// ---------------------------------------------------------------------------------------------
// Page 4: matrix multiplication.

struct ProductFormCase {
    int formatA;
    int formatB;
    int form;
};

void PrintTo(const ProductFormCase& c, std::ostream* os) {
    *os << c.formatA << "x" << c.formatB;
}

class MatrixProductForms : public testing::TestWithParam<ProductFormCase> {};

// The case numbers mean the format of A, the format of B and the expected form. For example, {2,
// 1, 4} is 2x1 times 1x3, which gives 2x3.
TEST_P(MatrixProductForms, ShapeOfTheProduct) {
    EXPECT_EQ(rules::productForm(GetParam().formatA, GetParam().formatB), GetParam().form);
}

// The last two cases pass -1 and 8, which are no formats. They have to come out as not defined,
// just like a pair whose inner sizes differ.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MatrixProductForms,
    testing::Values(
        // B has the transposed shape of A.
        ProductFormCase{0, 2, kFormScalar}, ProductFormCase{1, 5, kFormScalar},
        ProductFormCase{2, 0, 3}, ProductFormCase{3, 3, 3}, ProductFormCase{4, 6, 3},
        ProductFormCase{5, 1, 7}, ProductFormCase{6, 4, 7}, ProductFormCase{7, 7, 7},
        // Defined without that.
        ProductFormCase{0, 4, 1}, ProductFormCase{0, 3, 0}, ProductFormCase{3, 2, 2},
        ProductFormCase{2, 1, 4}, ProductFormCase{5, 0, 6}, ProductFormCase{6, 2, 5},
        ProductFormCase{7, 5, 5}, ProductFormCase{4, 7, 4},
        // Undefined.
        ProductFormCase{3, 7, kFormNotDefined}, ProductFormCase{0, 0, kFormNotDefined},
        ProductFormCase{7, 3, kFormNotDefined}, ProductFormCase{2, 2, kFormNotDefined},
        ProductFormCase{-1, 2, kFormNotDefined}, ProductFormCase{0, 8, kFormNotDefined}));

TEST(MatrixProductRule, CountsEveryDefinedPairOfFormats) {
    int defined = 0;
    for (int fa = 0; fa < 8; ++fa) {
        for (int fb = 0; fb < 8; ++fb) {
            // The comparison adds 1 for each defined pair, scalar results included. The expected
            // total is 4 + 9 + 9 = 22 of the 64 pairs.
            defined += rules::productForm(fa, fb) != kFormNotDefined;
        }
    }
    // Columns of A must equal rows of B. Inner size 1: two formats of A (2x1, 3x1) with two of
    // B (1x2, 1x3); inner sizes 2 and 3: three formats on either side.
    EXPECT_EQ(defined, 2 * 2 + 3 * 3 + 3 * 3);
}

TEST(MatrixProductRule, SquareProductWrittenAndCompared) {
    const Cells a{1, 2, 0, 3, 4, 0, 0, 0, 0};
    const Cells b{5, 6, 0, 7, 8, 0, 0, 0, 0};
    const Cells right{19, 22, 0, 43, 50, 0, 0, 0, 0};
    Cells solution;
    // The -1 marks cells that the judge did not write. Afterwards it must still stand in column 2
    // and row 2, so a 2x2 product fills just cells 0, 1, 3 and 4.
    solution.fill(-1);
    EXPECT_TRUE(rules::judgeProduct(a, 3, b, 3, 3, right, solution));
    EXPECT_EQ(solution, (Cells{19, 22, -1, 43, 50, -1, -1, -1, -1}));

    Cells wrong = right;
    wrong[4] = 51;
    EXPECT_FALSE(rules::judgeProduct(a, 3, b, 3, 3, wrong, solution));
    // Right cells in the wrong form.
    EXPECT_FALSE(rules::judgeProduct(a, 3, b, 3, 7, right, solution));
    // Unlike a sum, a product must be given in its exact form: the 3x3 form just above is refused
    // although the cells under it are right.
    EXPECT_FALSE(rules::judgeProduct(a, 3, b, 3, kFormNotDefined, right, solution));
}

TEST(MatrixProductRule, RowTimesColumnIsAScalar) {
    // The 9s are filler outside the 1x2 row and the 2x1 column. B keeps its second value in cell
    // 3, so the product is 1 * 3 + 2 * -4 = -5.
    const Cells a{1, 2, 9, 9, 9, 9, 9, 9, 9};
    const Cells b{3, 9, 9, -4, 9, 9, 9, 9, 9};
    Cells solution{};
    EXPECT_TRUE(rules::judgeProduct(a, 0, b, 2, kFormScalar, Cells{-5}, solution));
    EXPECT_EQ(solution[0], -5);
    // The value is right, but 1x2 is a matrix form, and a 1x1 result is accepted under the scalar
    // form.
    EXPECT_FALSE(rules::judgeProduct(a, 0, b, 2, 0, Cells{-5}, solution));
    EXPECT_FALSE(rules::judgeProduct(a, 0, b, 2, kFormScalar, Cells{5}, solution));
}

TEST(MatrixProductRule, DefinedPairWithoutTransposedShapes) {
    // 1x2 times 2x3 is a 1x3 row.
    const Cells a{2, -1, 0, 0, 0, 0, 0, 0, 0};
    // The row (2, -1) gives 2 - 4 = -2, 4 - 5 = -1 and 6 - 6 = 0. The third cell is a true zero of
    // the result and not an unused cell.
    const Cells b{1, 2, 3, 4, 5, 6, 0, 0, 0};
    Cells solution{};
    const Cells right{-2, -1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(rules::judgeProduct(a, 0, b, 4, 1, right, solution));
    EXPECT_EQ(solution, right);
    EXPECT_FALSE(rules::judgeProduct(a, 0, b, 4, kFormNotDefined, right, solution));

    // 2x2 times 2x1 is a 2x1 column.
    const Cells c{1, 2, 0, 3, 4, 0, 0, 0, 0};
    // The column lies in cells 0 and 3, and so does the result: 1 * 5 + 2 * 6 = 17 and 3 * 5 + 4 *
    // 6 = 39.
    const Cells d{5, 0, 0, 6, 0, 0, 0, 0, 0};
    EXPECT_TRUE(rules::judgeProduct(c, 3, d, 2, 2, Cells{17, 0, 0, 39}, solution));
}

TEST(MatrixProductRule, UndefinedProductOnlyNichtDefiniertWhateverTheGrid) {
    const Cells a = sample(3);
    const Cells b = sample(7);
    // Format 3 has two columns and format 7 three rows, so no product exists. The verdict must be
    // the same for an empty grid and for one full of numbers.
    for (const Cells& grid : {Cells{}, sample(7, 20)}) {
        Cells solution;
        // The solution is preset to 42 to show later that neither the accepted answer nor the
        // rejected ones wrote to it.
        solution.fill(42);
        EXPECT_TRUE(rules::judgeProduct(a, 3, b, 7, kFormNotDefined, grid, solution));
        for (int form = -1; form <= kFormScalar; ++form) {
            if (form != kFormNotDefined) {
                EXPECT_FALSE(rules::judgeProduct(a, 3, b, 7, form, grid, solution));
            }
        }
        Cells kUntouched;
        kUntouched.fill(42);
        EXPECT_EQ(solution, kUntouched);
    }
}

// ---------------------------------------------------------------------------------------------
// Page 5: the value of a determinant, and page 2's solution cells.

TEST(MatrixDeterminantRule, ValueIntoFirstSolutionCell) {
    Cells solution{};
    // The four values sit in cells 0, 1, 3 and 4, so the determinant is 3 * 2 - 1 * 4 = 2. The
    // answer is read from cell 0, and the value also goes into cell 0 of the solution.
    const Cells twoByTwo{3, 1, 0, 4, 2, 0, 0, 0, 0};
    EXPECT_TRUE(rules::judgeDeterminantValue(twoByTwo, 3, Cells{2}, solution));
    EXPECT_EQ(solution[0], 2);
    EXPECT_FALSE(rules::judgeDeterminantValue(twoByTwo, 3, Cells{-2}, solution));

    const Cells threeByThree{2, -3, 1, 2, 0, -1, 1, 4, 5};
    // Expanding along the first row gives 2 * 4 + 3 * 11 + 1 * 8 = 49. The same cells read as
    // format 5, a 3x1 column, have no determinant, which shows as an empty optional and not as 0.
    EXPECT_EQ(rules::determinant(threeByThree, 7), 49);
    EXPECT_EQ(rules::determinant(threeByThree, 5), std::nullopt);
}

// combineCells takes no format and works on the whole grid, so cells outside an operand's format
// are combined as well. An operator other than 0 subtracts, as the call with 5 shows.
TEST(MatrixSumSolution, AllNineCellsWhateverTheFormat) {
    const Cells a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Cells b{9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(judging::combineCells(a, b, 0), (Cells{10, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(judging::combineCells(a, b, 1), (Cells{-8, -6, -4, -2, 0, 2, 4, 6, 8}));
    EXPECT_EQ(judging::combineCells(a, b, 5), judging::combineCells(a, b, 1));
}

// The solution line and the worksheet's key show the same product, which wraps like the judge's.
TEST(MatrixScalarSolution, AllNineCellsWrapping) {
    const Cells a{1, -2, 3, 0, 5, 6, 7, 8, 1 << 30};
    // In the last cell -3 * 2^30 is below the range of int. Adding 2^32 brings it back to 2^30,
    // which is why the expected value equals the input.
    EXPECT_EQ(judging::scaleCells(a, -3), (Cells{-3, 6, -9, 0, -15, -18, -21, -24, 1 << 30}));
}

// ---------------------------------------------------------------------------------------------
// Answer-grid layout.

using gridgeometry::Handler;

// The rectangles keep the order of the list, so comparing the vectors checks the order of the
// cells as well as their places.
std::vector<platform::Rect> rectsOf(const gridgeometry::CellList& list) {
    std::vector<platform::Rect> rects;
    for (const auto& cell : list) {
        rects.push_back(cell.rect);
    }
    return rects;
}

// An index is a cell's position in the 3x3 storage grid, not its position in the list. The two
// differ as soon as a form has fewer than three columns.
std::vector<int> indicesOf(const gridgeometry::CellList& list) {
    std::vector<int> indices;
    for (const auto& cell : list) {
        indices.push_back(cell.index);
    }
    return indices;
}

// Columns are 40 apart and rows 30 apart, so cell 4 lies at 545 + 40, 179 + 30. The control id is
// 20000 plus the storage index, which lets an id be turned back into a cell.
TEST(MatrixGridLayout, SumPageTwoByThree) {
    const auto cells = rules::gridCells(Handler::FormBox, 2, 4);
    EXPECT_EQ(rectsOf(cells), (std::vector<platform::Rect>{{545, 179, 30, 20},
                                                           {585, 179, 30, 20},
                                                           {625, 179, 30, 20},
                                                           {545, 209, 30, 20},
                                                           {585, 209, 30, 20},
                                                           {625, 209, 30, 20}}));
    for (const auto& cell : cells) {
        EXPECT_EQ(cell.id, 20000 + cell.index);
        EXPECT_FALSE(cell.readOnly);
    }
}

// For this form the list runs down the first column and then down the second. The position in the
// list therefore does not follow the index, and code that walks the list must take the index from
// the cell.
TEST(MatrixGridLayout, ThreeByTwoGoesColumnByColumn) {
    for (Handler handler : {Handler::FormBox, Handler::ProductFormBox}) {
        const int page = handler == Handler::FormBox ? 1 : 4;
        const auto cells = rules::gridCells(handler, page, 6);
        EXPECT_EQ(indicesOf(cells), (std::vector<int>{0, 3, 6, 1, 4, 7}));
    }
    const auto rects = rectsOf(rules::gridCells(Handler::FormBox, 1, 6));
    EXPECT_EQ(rects, (std::vector<platform::Rect>{{445, 127, 30, 20},
                                                  {445, 152, 30, 20},
                                                  {445, 177, 30, 20},
                                                  {485, 127, 30, 20},
                                                  {485, 152, 30, 20},
                                                  {485, 177, 30, 20}}));
}

TEST(MatrixGridLayout, RowOrderAndRowTopsForEveryOtherForm) {
    // The outer index is the form number. The empty entry keeps form 6 in its place; the loop
    // leaves it out because its order is column by column and has its own test.
    const std::vector<std::vector<int>> order{{0, 1},
                                              {0, 1, 2},
                                              {0, 3},
                                              {0, 1, 3, 4},
                                              {0, 1, 2, 3, 4, 5},
                                              {0, 3, 6},
                                              {},
                                              {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    for (int form : {0, 1, 2, 3, 4, 5, 7}) {
        const auto cells = rules::gridCells(Handler::FormBox, 3, form);
        EXPECT_EQ(indicesOf(cells), order[form]) << "form " << form;
        const int rows = rules::shapeOf(form).rows;
        for (const auto& cell : cells) {
            const int row = cell.index / 3;
            // The rows are centred on the top 152: one row sits there, two rows lie 15 above and
            // below it, and three rows lie 25 apart around it.
            const int expectedTop = rows == 1   ? 152
                                    : rows == 2 ? (row == 0 ? 137 : 167)
                                                : 127 + 25 * row;
            EXPECT_EQ(cell.rect.y, expectedTop) << "form " << form << " cell " << cell.index;
            EXPECT_EQ(cell.rect.x, 445 + 40 * (cell.index % 3));
        }
    }
}

TEST(MatrixGridLayout, SingleFields) {
    const auto notDefined = rules::gridCells(Handler::FormBox, 2, kFormNotDefined);
    ASSERT_EQ(notDefined.count, 1);
    // The fields are index, rectangle, id and read-only flag. This single wide field stands for
    // index 0 but has the id 20004, so the rule of 20000 plus index does not hold here. It is also
    // read-only, unlike the scalar field below.
    EXPECT_EQ(notDefined.cells[0],
              (gridgeometry::CellPlacement{0, {535, 194, 125, 20}, 20004, true}));
    const auto notDefinedProduct = rules::gridCells(Handler::ProductFormBox, 4, kFormNotDefined);
    EXPECT_EQ(notDefinedProduct.cells[0], notDefined.cells[0]);

    const auto scalar = rules::gridCells(Handler::ProductFormBox, 4, kFormScalar);
    ASSERT_EQ(scalar.count, 1);
    EXPECT_EQ(scalar.cells[0], (gridgeometry::CellPlacement{0, {580, 194, 35, 20}, 20000, false}));

    // The extra cell has index 9, one past the nine cells of the grid, and its id 20009 continues
    // the same numbering.
    EXPECT_EQ(gridgeometry::extraCell(),
              (gridgeometry::CellPlacement{9, {441, 169, 42, 20}, 20009, false}));
}

// An empty list is the answer for forms that have no grid, for the scalar form in the FormBox
// handler on page 1, and for page 0 even with a valid form.
TEST(MatrixGridLayout, FormsWithoutCells) {
    EXPECT_EQ(rules::gridCells(Handler::FormBox, 1, kFormScalar).count, 0);
    for (int form : {-1, 10, 11, 12}) {
        EXPECT_EQ(rules::gridCells(Handler::FormBox, 2, form).count, 0);
        EXPECT_EQ(rules::gridCells(Handler::ProductFormBox, 4, form).count, 0);
        EXPECT_EQ(rules::gridCells(Handler::ProductFormBox, 5, form).count, 0);
    }
    EXPECT_EQ(rules::gridCells(Handler::FormBox, 0, 3).count, 0);
}

TEST(MatrixGridLayout, WidthsPerHandlerAndInversePage) {
    // The 2x2 product grid starts at the same point and has the same spacing as the sum page, but
    // its fields are 35 wide instead of 30.
    const auto product = rules::gridCells(Handler::ProductFormBox, 4, 3);
    EXPECT_EQ(rectsOf(product),
              (std::vector<platform::Rect>{
                  {545, 179, 35, 20}, {585, 179, 35, 20}, {545, 209, 35, 20}, {585, 209, 35, 20}}));
    // The 3x3 inverse has its own origin, with steps of 40 across and 25 down: cell 4 lies at 508
    // + 40, 129 + 25. The count is asserted first because the checks below index up to cell 8.
    const auto inverse3 = rules::gridCells(Handler::FormBox, 6, 7);
    ASSERT_EQ(inverse3.count, 9);
    EXPECT_EQ(inverse3.cells[0].rect, (platform::Rect{508, 129, 36, 20}));
    EXPECT_EQ(inverse3.cells[4].rect, (platform::Rect{548, 154, 36, 20}));
    EXPECT_EQ(inverse3.cells[8].rect, (platform::Rect{588, 179, 36, 20}));
    const auto inverse2 = rules::gridCells(Handler::FormBox, 6, 3);
    // The subscript 3 is a position in the list. For a 2x2 form that is the fourth field, at the
    // bottom right, whose storage index is 4.
    EXPECT_EQ(inverse2.cells[3].rect, (platform::Rect{550, 169, 30, 20}));
}

} // namespace
