// What the feedback of the determinant, inverse and special-matrix pages says, read from the
// sketches without a window, and the algebra it rests on.

#include "squarepages/squarelayout.h"

#include "matwerk.h"
#include "matwerk_seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sarrus' rule, independent of the cofactor expansion under test.
int Sarrus(const MatrixCells& a) {
    // Cells run row by row, so a[4] is the centre. For 1 to 9 in order this gives 45 + 84 + 96 −
    // 105 − 48 − 72 = 0, the singular matrix used further down.
    return a[0] * a[4] * a[8] + a[1] * a[5] * a[6] + a[2] * a[3] * a[7] - a[2] * a[4] * a[6] -
           a[0] * a[5] * a[7] - a[1] * a[3] * a[8];
}

// A times its adjugate must be det A times the identity.
void Expect_Adjugate_Identity(const MatrixCells& a, int format) {
    // Every format other than Format_3x3 is treated as 2×2 here.
    const int n = format == Format_3x3 ? 3 : 2;
    // A 2×2 matrix keeps the row width of three, so its second row starts at a[3] and a[2] is
    // skipped.
    const int det = n == 3 ? Sarrus(a) : a[0] * a[4] - a[1] * a[3];
    // A failed ASSERT leaves only this helper. The calling test goes on, so one bad exercise does
    // not stop the ones after it.
    ASSERT_EQ(Square_Determinant(a, format), det);
    const MatrixCells adj = Adjugate(a, format);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int sum = 0;
            for (int k = 0; k < n; ++k) {
                // The step from row to row is 3 even when n is 2. For ((3, 4), (1, 2)) with
                // adjugate ((2, −4), (−1, 3)), the first row gives 3 · 2 + 4 · (−1) = 2 = det A
                // and 3 · (−4) + 4 · 3 = 0.
                sum += a[i * 3 + k] * adj[k * 3 + j];
            }
            ASSERT_EQ(sum, i == j ? det : 0) << "row " << i << " column " << j;
        }
    }
    // What the engine accepts as the answer is exactly this adjugate and determinant.
    const MatrixCells& u = adj;
    ASSERT_TRUE(InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1],
                                 u[2], u[3], u[4], u[5], u[6], u[7], u[8], det, format));
}

TEST(SquareAlgebra, AdjugateAndDeterminantOfTheEnginesInverseExercises) {
    // A fixed seed makes the run repeatable, so the exercise number in the trace is enough to find
    // a failing matrix again.
    matwerk::internal::seed(99);
    for (int n = 0; n < 500; ++n) {
        const int format = n % 2 == 0 ? Format_2x2 : Format_3x3;
        // Starts at zero so that cells the engine might not write for a 2×2 exercise still have a
        // defined value when all nine are passed on.
        MatrixCells a{};
        Inverse_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], format);
        SCOPED_TRACE("exercise " + std::to_string(n));
        Expect_Adjugate_Identity(a, format);
    }
}

// Hand-worked values catch an error that the product check could share with the code. For the
// singular matrix, the second entry of the first row is −(2 · 9 − 3 · 8) = 6.
TEST(SquareAlgebra, KnownAdjugates) {
    const MatrixCells a2{3, 4, 0, 1, 2, 0, 0, 0, 0};
    EXPECT_EQ(Adjugate(a2, Format_2x2), (MatrixCells{2, -4, 0, -1, 3, 0, 0, 0, 0}));
    EXPECT_EQ(Square_Determinant(a2, Format_2x2), 2);
    const MatrixCells singular{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Square_Determinant(singular, Format_3x3), 0);
    EXPECT_EQ(Adjugate(singular, Format_3x3), (MatrixCells{-3, 6, -3, 6, -12, 6, -3, 6, -3}));
    // With det A = 0 the product of A and its adjugate has to be zero in every cell, the diagonal
    // included.
    Expect_Adjugate_Identity(singular, Format_3x3);
    // A format that is neither of the two gives all zeros.
    EXPECT_EQ(Adjugate(singular, 5), MatrixCells{});
}

// The texts of one row of a sketch, left to right.
std::vector<std::string> Row_Texts(const Sketch& sketch, int y) {
    std::vector<SketchText> row;
    for (const SketchText& t : sketch.texts()) {
        // The height must match exactly. Raised or lowered pieces, such as the parts of a
        // fraction, belong to a row of their own, which is why the tests ask for heights like the
        // middle line minus 10.
        if (t.y == y) {
            row.push_back(t);
        }
    }
    // Sorting by x makes the result independent of the drawing order; texts at the same x keep
    // that order because the sort is stable.
    std::stable_sort(row.begin(), row.end(),
                     [](const SketchText& p, const SketchText& q) { return p.x < q.x; });
    std::vector<std::string> texts;
    for (const SketchText& t : row) {
        texts.push_back(t.text);
    }
    return texts;
}

bool Contains(const Sketch& sketch, const std::string& text) {
    // Keeps one list so that begin and end belong to the same container. The comparison takes the
    // whole text with its leading blanks: "  9" finds a padded matrix cell but not a bare "9".
    const auto texts = sketch.texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const SketchText& t) { return t.text == text; });
}

std::vector<int> Pictures(const Sketch& sketch) {
    std::vector<int> numbers;
    for (const SketchItem& item : sketch.items()) {
        if (const auto* p = std::get_if<SketchPicture>(&item)) {
            numbers.push_back(p->number);
        }
    }
    return numbers;
}

// Relies on the verdict being the first text drawn, and needs a sketch with at least one text.
SketchText Verdict_Of(const Sketch& sketch) {
    return sketch.texts().front();
}

// The middle height of the feedback line. The two rows of a 2×2 matrix lie 10 above and 10 below
// it.
constexpr int Feedback_Row_5 = 392;

TEST(DeterminantFeedback, AWrongValueShowsTheDeterminantBesideTheLearnersValue) {
    const MatrixCells a{3, 1, 0, 4, 2, 0, 0, 0, 0};
    // The true determinant, 3 · 2 − 1 · 4 = 2, stands before the learner's −5. The fields are
    // filled by position, so swapping these two would still compile.
    const DeterminantFeedback f{false, a, Format_2x2, 7, 2, -5, "Leider falsch!", "", ", nicht"};
    const Sketch sketch = Determinant_Feedback_Sketch(f);
    EXPECT_EQ(Row_Texts(sketch, Feedback_Row_5),
              (std::vector<std::string>{"A =", ";      det A =", "  2", ", nicht", "-5"}));
    EXPECT_EQ(Row_Texts(sketch, Feedback_Row_5 - 10), (std::vector<std::string>{"  3", "  1"}));
    EXPECT_TRUE(Contains(sketch, "!"));
    EXPECT_EQ(Pictures(sketch), std::vector<int>{108});
    EXPECT_EQ(Verdict_Of(sketch).colour, colour::kWrongRed);
    EXPECT_EQ(Verdict_Of(sketch).y, Determinant_Feedback_Band.y + 3);
}

TEST(DeterminantFeedback, AWrongButtonNamesTheReasonThatWasBuilt) {
    const MatrixCells a{1, 2, 3, 1, 2, 3, 4, 5, 6};
    // Kind 2 is answered with a button, so there is no learner's number to show: the sentence with
    // the reason takes the place of ", nicht" and the value after it.
    const DeterminantFeedback f{false,    a, Format_3x3,       2,
                                0,        0, "Leider falsch!", ", da zwei Zeilen gleich sind.",
                                ", nicht"};
    const Sketch sketch = Determinant_Feedback_Sketch(f);
    EXPECT_TRUE(Contains(sketch, "   ;   det A = 0, da zwei Zeilen gleich sind."));
    EXPECT_FALSE(Contains(sketch, ", nicht"));
    EXPECT_FALSE(Contains(sketch, "!"));
}

TEST(DeterminantFeedback, ARightAnswerShowsOnlyTheVerdictAndItsPicture) {
    const DeterminantFeedback f{true, {}, Format_3x3, 7, 0, 0, "Richtig!", "", ", nicht"};
    const Sketch sketch = Determinant_Feedback_Sketch(f);
    ASSERT_EQ(sketch.texts().size(), 1u);
    EXPECT_EQ(Verdict_Of(sketch).text, "Richtig!");
    EXPECT_EQ(Verdict_Of(sketch).colour, colour::kRightGreen);
    EXPECT_EQ(Pictures(sketch), std::vector<int>{107});
}

// Middle heights of the two feedback lines. The rows of a 3×3 matrix lie 20 apart around them,
// those of a 2×2 matrix at 10 above and below.
constexpr int Line_1_Row_6 = 323;
constexpr int Line_2_Row_6 = 413;

TEST(InverseFeedback, AWrongAnswerShowsOneOverDetTimesTheAdjugateAndTheLearnersForm) {
    const MatrixCells a{3, 4, 0, 1, 2, 0, 0, 0, 0};
    // Only the sign of the second entry is wrong, 4 instead of −4, so the two lines can be told
    // apart by that cell.
    const MatrixCells u{2, 4, 0, -1, 3, 0, 0, 0, 0};
    const InverseFeedback f{false, a, Format_2x2, 2, u, "Leider falsch!", ", nicht"};
    const Sketch sketch = Inverse_Feedback_Sketch(f);
    // Line 1: A, "A^-1 =", the adjugate's first row and ", nicht"; the fraction's "1" is raised.
    EXPECT_EQ(Row_Texts(sketch, Line_1_Row_6 - 10),
              (std::vector<std::string>{"  3", "  4", "-1", "1", "  2", "  -4"}));
    EXPECT_EQ(Row_Texts(sketch, Line_1_Row_6),
              (std::vector<std::string>{"A =", "; A     =", ", nicht"}));
    EXPECT_EQ(Row_Texts(sketch, Line_1_Row_6 + 21), std::vector<std::string>{"2"});
    // Line 2: the learner's 1 / 2 times (2 4; -1 3).
    EXPECT_EQ(Row_Texts(sketch, Line_2_Row_6 - 10), (std::vector<std::string>{"1", "  2", "  4"}));
    EXPECT_EQ(Row_Texts(sketch, Line_2_Row_6 + 10), (std::vector<std::string>{"  -1", "  3"}));
    EXPECT_FALSE(Contains(sketch, "det A = 0: A ist nicht invertierbar"));
}

TEST(InverseFeedback, ASingularMatrixIsNamedInsteadOfOneOverZero) {
    const MatrixCells singular{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const InverseFeedback wrong{false, singular, Format_3x3, 1, {}, "Leider falsch!", ", nicht"};
    const Sketch sketch = Inverse_Feedback_Sketch(wrong);
    EXPECT_TRUE(Contains(sketch, "det A = 0: A ist nicht invertierbar"));
    EXPECT_TRUE(Contains(sketch, "; adj A ="));
    EXPECT_FALSE(Contains(sketch, "; A     ="));
    // The only "1" over a fraction bar is the learner's own, on line 2.
    for (const SketchText& t : sketch.texts()) {
        // Matches only the unpadded numerator; the matrix cell 1 is drawn as "  1" and passes by.
        if (t.text == "1") {
            EXPECT_GT(t.y, Line_1_Row_6 + 40);
        }
    }
    EXPECT_EQ(Row_Texts(sketch, Line_1_Row_6 - 20),
              (std::vector<std::string>{"  1", "  2", "  3", "  -3", "  6", "  -3"}));

    // A right answer normally shows the verdict alone. For a singular matrix the notice that A has
    // no inverse stays as a second text.
    const InverseFeedback right{true, singular, Format_3x3, 0, {}, "Richtig!", ", nicht"};
    const Sketch rightSketch = Inverse_Feedback_Sketch(right);
    EXPECT_TRUE(Contains(rightSketch, "det A = 0: A ist nicht invertierbar"));
    EXPECT_EQ(rightSketch.texts().size(), 2u);
}

TEST(InverseFeedback, LongLearnerValuesMoveTheLearnersLineLeftInsideTheBand) {
    MatrixCells u;
    // With its sign this value is 11 characters long, as long as an int can get, so the line is as
    // wide as it can become.
    u.fill(-2147483647);
    const MatrixCells a{2, 1, 1, 1, 2, 1, 1, 1, 2};
    const InverseFeedback f{false, a, Format_3x3, -2147483647, u, "Leider falsch!", ", nicht"};
    int leftmost = 1000;
    int rightmost = 0;
    for (const SketchText& t : Inverse_Feedback_Sketch(f).texts()) {
        if (t.y >= Line_2_Row_6 - 40) {
            const int width = static_cast<int>(t.text.size()) * Digit_Advance;
            // x is the left edge, the right edge or the middle of the text, depending on its
            // alignment, so each case is brought back to a left edge before comparing.
            const int left = t.align == SketchAlign::Left    ? t.x
                             : t.align == SketchAlign::Right ? t.x - width
                                                             : t.x - width / 2;
            leftmost = std::min(leftmost, left);
            rightmost = std::max(rightmost, left + width);
        }
    }
    EXPECT_GE(leftmost, Inverse_Feedback_Band.x);
    EXPECT_LE(rightmost, Inverse_Feedback_Band.x + Inverse_Feedback_Band.w);
}

TEST(SpecialFeedback, AWrongAnswerNamesTheKindBuiltBesideTheMatrix) {
    const MatrixCells a{9, 9, 9, 1, 2, 3, 9, 9, 9};
    // Only the middle row, 1 2 3, belongs to this matrix; the nines are filler that would show up
    // if the wrong cells were drawn.
    const SpecialFeedback f{false, a, Special_Row, "Leider falsch!", "ist eine Zeilenmatrix!"};
    const Sketch sketch = Special_Feedback_Sketch(f);
    EXPECT_EQ(Row_Texts(sketch, 398), (std::vector<std::string>{"A ist eine Zeilenmatrix!", "A =",
                                                                "(", "  1", "  2", "  3", ")"}));
    // The row matrix's other cells are never shown.
    EXPECT_FALSE(Contains(sketch, "  9"));
}

TEST(SpecialBoard, AColumnMatrixShowsItsMiddleColumnOnly) {
    const MatrixCells a{9, 1, 9, 9, 2, 9, 9, 3, 9};
    const Sketch sketch = Special_Board(a, Special_Column);
    EXPECT_TRUE(Contains(sketch, "  1"));
    EXPECT_TRUE(Contains(sketch, "  3"));
    EXPECT_FALSE(Contains(sketch, "  9"));
}

TEST(DeterminantBoard, TheKindDecidesBetweenAnswerButtonsAndTheCheckButton) {
    const MatrixCells a{1, 2, 0, 2, 4, 0, 0, 0, 0};
    const std::vector<int> buttons{141, 142, 143, 144, 145, 146};
    // The same matrix is used for all kinds, so only the kind can change the outcome: 0 to 5 bring
    // the six reason buttons, in this order, and 6 to 9 the check button alone.
    for (int kind = 0; kind < 10; ++kind) {
        const std::vector<int> pictures = Pictures(Determinant_Board(a, Format_2x2, kind));
        EXPECT_EQ(pictures, kind < 6 ? buttons : std::vector<int>{Check_Button_Picture})
            << "kind " << kind;
    }
}

} // namespace
