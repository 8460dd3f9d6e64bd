// What the feedback of the determinant, inverse and special-matrix pages says, read from the
// sketches without a window.

#include "modes/square/rules/squarelayout.h"

#include "codenumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The texts of one row of a sketch, left to right.
std::vector<std::string> rowTexts(const Sketch& sketch, int y) {
    // Only texts with exactly this y count, so the raised and lowered matrix rows are asked for
    // separately. The stable sort keeps sketch order for texts with the same x.
    std::vector<SketchText> row;
    for (const SketchText& t : sketch.texts()) {
        if (t.y == y) {
            row.push_back(t);
        }
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const SketchText& p, const SketchText& q) { return p.x < q.x; });
    std::vector<std::string> texts;
    for (const SketchText& t : row) {
        texts.push_back(t.text);
    }
    return texts;
}

// Compares whole texts, not parts of them. Leading spaces matter, and "!" is not found inside
// "Leider falsch!".
bool contains(const Sketch& sketch, const std::string& text) {
    const auto texts = sketch.texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const SketchText& t) { return t.text == text; });
}

// Picture numbers in the order in which the sketch holds them, which the board test below relies
// on.
std::vector<int> picturesOf(const Sketch& sketch) {
    std::vector<int> numbers;
    for (const SketchItem& item : sketch.items()) {
        if (const auto* p = std::get_if<SketchPicture>(&item)) {
            numbers.push_back(p->number);
        }
    }
    return numbers;
}

// Relies on the verdict being the first text put into the sketch. The sketch must hold at least
// one text.
SketchText verdictOf(const Sketch& sketch) {
    return sketch.texts().front();
}

// The y of the text beside a matrix. A 2x2 matrix has its rows 10 above and 10 below it.
constexpr int kFeedbackRow5 = 392;

TEST(DeterminantFeedback, AWrongValueShowsTheDeterminantBesideTheLearnersValue) {
    // det A = 3 * 2 - 1 * 4 = 2, the solution passed in next to the learner's -5. The matrix
    // entries are expected with two leading spaces, the learner's value without any.
    const Cells a{3, 1, 0, 4, 2, 0, 0, 0, 0};
    const DeterminantFeedback f{
        false, a, Format::Matrix2x2, asReason(7), 2, -5, "Leider falsch!", "", ", nicht"};
    const Sketch sketch = determinantFeedbackSketch(f);
    EXPECT_EQ(rowTexts(sketch, kFeedbackRow5),
              (std::vector<std::string>{"A =", ";      det A =", "  2", ", nicht", "-5"}));
    EXPECT_EQ(rowTexts(sketch, kFeedbackRow5 - 10), (std::vector<std::string>{"  3", "  1"}));
    EXPECT_TRUE(contains(sketch, "!"));
    // Picture 108 goes with a wrong answer and 107 with a right one, as the test of the right
    // answer shows.
    EXPECT_EQ(picturesOf(sketch), std::vector<int>{108});
    EXPECT_EQ(verdictOf(sketch).colour, colour::kWrongRed);
    EXPECT_EQ(verdictOf(sketch).y, kDeterminantFeedbackBand.y + 3);
}

// A button answer has no learner's number to set against the solution, so neither ", nicht" nor
// the closing "!" may appear. The reason is joined to "det A = 0" in one text, which is why the
// whole string is compared.
TEST(DeterminantFeedback, AWrongButtonNamesTheReasonThatWasBuilt) {
    const Cells a{1, 2, 3, 1, 2, 3, 4, 5, 6};
    const DeterminantFeedback f{false,    a, Format::Matrix3x3, DeterminantKind::EqualRows,
                                0,        0, "Leider falsch!",  ", da zwei Zeilen gleich sind.",
                                ", nicht"};
    const Sketch sketch = determinantFeedbackSketch(f);
    EXPECT_TRUE(contains(sketch, "   ;   det A = 0, da zwei Zeilen gleich sind."));
    EXPECT_FALSE(contains(sketch, ", nicht"));
    EXPECT_FALSE(contains(sketch, "!"));
}

TEST(DeterminantFeedback, ARightAnswerShowsOnlyTheVerdictAndItsPicture) {
    const DeterminantFeedback f{true,       {}, Format::Matrix3x3, asReason(7), 0, 0,
                                "Richtig!", "", ", nicht"};
    const Sketch sketch = determinantFeedbackSketch(f);
    // ASSERT, because the checks after it read the first text and need it to exist.
    ASSERT_EQ(sketch.texts().size(), 1u);
    EXPECT_EQ(verdictOf(sketch).text, "Richtig!");
    EXPECT_EQ(verdictOf(sketch).colour, colour::kRightGreen);
    EXPECT_EQ(picturesOf(sketch), std::vector<int>{107});
}

constexpr int kLine1Row6 = 323;
constexpr int kLine2Row6 = 413;

// For (3 4; 1 2) the determinant is 3 * 2 - 4 * 1 = 2 and the adjugate is (2 -4; -1 3). The
// learner's matrix has 4 in place of -4, so the two lines differ in one sign.
TEST(InverseFeedback, AWrongAnswerShowsOneOverDetTimesTheAdjugateAndTheLearnersForm) {
    const Cells a{3, 4, 0, 1, 2, 0, 0, 0, 0};
    const Cells u{2, 4, 0, -1, 3, 0, 0, 0, 0};
    const InverseFeedback f{false, a, Format::Matrix2x2, 2, u, "Leider falsch!", ", nicht"};
    const Sketch sketch = inverseFeedbackSketch(f);
    // Line 1: A, "A^-1 =", the adjugate's first row and ", nicht"; the fraction's "1" is raised.
    EXPECT_EQ(rowTexts(sketch, kLine1Row6 - 10),
              (std::vector<std::string>{"  3", "  4", "-1", "1", "  2", "  -4"}));
    EXPECT_EQ(rowTexts(sketch, kLine1Row6),
              (std::vector<std::string>{"A =", "; A     =", ", nicht"}));
    // The determinant under the fraction bar, 21 pixels below the middle of the line.
    EXPECT_EQ(rowTexts(sketch, kLine1Row6 + 21), std::vector<std::string>{"2"});
    // Line 2: the learner's 1 / 2 times (2 4; -1 3).
    EXPECT_EQ(rowTexts(sketch, kLine2Row6 - 10), (std::vector<std::string>{"1", "  2", "  4"}));
    EXPECT_EQ(rowTexts(sketch, kLine2Row6 + 10), (std::vector<std::string>{"  -1", "  3"}));
    EXPECT_FALSE(contains(sketch, "det A = 0: A ist nicht invertierbar"));
}

TEST(InverseFeedback, ASingularMatrixIsNamedInsteadOfOneOverZero) {
    // The determinant is 1 * (45 - 48) - 2 * (36 - 42) + 3 * (32 - 35) = -3 + 12 - 9 = 0, so there
    // is no inverse to show and the adjugate takes its place.
    const Cells singular{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const InverseFeedback wrong{false, singular,         Format::Matrix3x3, 1,
                                {},    "Leider falsch!", ", nicht"};
    const Sketch sketch = inverseFeedbackSketch(wrong);
    EXPECT_TRUE(contains(sketch, "det A = 0: A ist nicht invertierbar"));
    EXPECT_TRUE(contains(sketch, "; adj A ="));
    EXPECT_FALSE(contains(sketch, "; A     ="));
    // The only "1" over a fraction bar is the learner's own, on line 2.
    for (const SketchText& t : sketch.texts()) {
        // Entries of A carry leading spaces, so its "  1" does not match and only numerators are
        // examined.
        if (t.text == "1") {
            EXPECT_GT(t.y, kLine1Row6 + 40);
        }
    }
    // The first row of A, then that of the adjugate: 5 * 9 - 6 * 8 = -3, -(2 * 9 - 3 * 8) = 6 and
    // 2 * 6 - 3 * 5 = -3. Rows of a 3x3 matrix are 20 pixels apart.
    EXPECT_EQ(rowTexts(sketch, kLine1Row6 - 20),
              (std::vector<std::string>{"  1", "  2", "  3", "  -3", "  6", "  -3"}));

    const InverseFeedback right{true, singular, Format::Matrix3x3, 0, {}, "Richtig!", ", nicht"};
    const Sketch rightSketch = inverseFeedbackSketch(right);
    EXPECT_TRUE(contains(rightSketch, "det A = 0: A ist nicht invertierbar"));
    // The two texts are the verdict and the sentence that A has no inverse, which a right answer
    // shows as well.
    EXPECT_EQ(rightSketch.texts().size(), 2u);
}

TEST(InverseFeedback, LongLearnerValuesMoveTheLearnersLineLeftInsideTheBand) {
    Cells u;
    // Eleven characters in each of the nine cells and in the determinant make the learner's line
    // very wide.
    u.fill(-2147483647);
    const Cells a{2, 1, 1, 1, 2, 1, 1, 1, 2};
    const InverseFeedback f{false,    a, Format::Matrix3x3, -2147483647, u, "Leider falsch!",
                            ", nicht"};
    int leftmost = 1000;
    int rightmost = 0;
    for (const SketchText& t : inverseFeedbackSketch(f).texts()) {
        if (t.y >= kLine2Row6 - 40) {
            const int width = static_cast<int>(t.text.size()) * kDigitAdvance;
            // Finds the left edge from the anchor: x itself, x less the width, or x less half the
            // width when centred. The width is an estimate of one digit advance per character, so
            // no font is needed.
            const int left = t.align == SketchAlign::Left    ? t.x
                             : t.align == SketchAlign::Right ? t.x - width
                                                             : t.x - width / 2;
            leftmost = std::min(leftmost, left);
            rightmost = std::max(rightmost, left + width);
        }
    }
    EXPECT_GE(leftmost, kInverseFeedbackBand.x);
    EXPECT_LE(rightmost, kInverseFeedbackBand.x + kInverseFeedbackBand.w);
}

TEST(SpecialFeedback, AWrongAnswerNamesTheKindBuiltBesideTheMatrix) {
    // A row matrix lives in the middle row, cells 3 to 5. The 9s around it would show up as "  9"
    // if other cells were drawn.
    const Cells a{9, 9, 9, 1, 2, 3, 9, 9, 9};
    const SpecialFeedback f{false, a, SpecialKind::Row, "Leider falsch!", "ist eine Zeilenmatrix!"};
    const Sketch sketch = specialFeedbackSketch(f);
    EXPECT_EQ(rowTexts(sketch, 398), (std::vector<std::string>{"A ist eine Zeilenmatrix!", "A =",
                                                               "(", "  1", "  2", "  3", ")"}));
    // The row matrix's other cells are never shown.
    EXPECT_FALSE(contains(sketch, "  9"));
}

TEST(SpecialBoard, AColumnMatrixShowsItsMiddleColumnOnly) {
    // A column matrix lives in the middle column, cells 1, 4 and 7.
    const Cells a{9, 1, 9, 9, 2, 9, 9, 3, 9};
    const Sketch sketch = specialBoard(a, SpecialKind::Column);
    EXPECT_TRUE(contains(sketch, "  1"));
    EXPECT_TRUE(contains(sketch, "  3"));
    EXPECT_FALSE(contains(sketch, "  9"));
}

TEST(DeterminantBoard, TheKindDecidesBetweenAnswerButtonsAndTheCheckButton) {
    // The same matrix is used for all ten kinds, so the choice of buttons can come from the kind
    // alone. Kinds 0 to 5 get the six answer buttons in order, 6 to 9 the check button.
    const Cells a{1, 2, 0, 2, 4, 0, 0, 0, 0};
    const std::vector<int> buttons{141, 142, 143, 144, 145, 146};
    for (int kind = 0; kind < 10; ++kind) {
        const std::vector<int> pictures =
            picturesOf(determinantBoard(a, Format::Matrix2x2, asReason(kind)));
        EXPECT_EQ(pictures, kind < 6 ? buttons : std::vector<int>{kCheckButtonPicture})
            << "kind " << kind;
    }
}

} // namespace
