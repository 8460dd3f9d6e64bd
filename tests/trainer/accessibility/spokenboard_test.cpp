// The board in words, from plain values: matrices of every shape, the exercise of each page and
// the verdict with the correct solution after a wrong answer.

#include "codenumbers.h"
#include "core/spokenboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The words are compared exactly, so the two blanks after the exclamation mark are part of the
// expectation. Being a plain pointer, it has to be wrapped in a std::string before text can be
// added with +.
constexpr const char* kWrong = "Leider falsch!  Richtig ... ";

struct MatrixCase {
    const char* name;
    Cells cells;
    // A plain number rather than the program's own type, so that the table can also hold values
    // outside the valid formats.
    int format;
    const char* words;
};

class MatrixWords : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixWords, ReadsTheCellsOfItsFormatOnly) {
    const MatrixCase& c = GetParam();
    EXPECT_EQ(spokenboard::matrixInWords(c.cells, asFormat(c.format)), c.words);
}

// The cells outside a format hold leftovers of earlier exercises; they must not be read.
constexpr Cells kNumbered{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Commas part the cells and semicolons the rows. The cells are stored three to a row whatever the
// format, so three_by_two reads the positions 0, 1, then 3, 4, then 6, 7, giving 1, 2; 4, 5; 7, 8.
// The numbers 8 and -1 name no format and must give an empty string. The case names become part of
// the test names, so they have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, MatrixWords,
    ::testing::Values(MatrixCase{"row_of_two", kNumbered, 0, "(1, 2)"},
                      MatrixCase{"row_of_three", kNumbered, 1, "(1, 2, 3)"},
                      MatrixCase{"column_of_two", kNumbered, 2, "(1; 4)"},
                      MatrixCase{"square_of_two", kNumbered, 3, "(1, 2; 4, 5)"},
                      MatrixCase{"two_by_three", kNumbered, 4, "(1, 2, 3; 4, 5, 6)"},
                      MatrixCase{"column_of_three", kNumbered, 5, "(1; 4; 7)"},
                      MatrixCase{"three_by_two", kNumbered, 6, "(1, 2; 4, 5; 7, 8)"},
                      MatrixCase{"square_of_three",
                                 {-1, 0, 9, 2, -3, 4, 5, 6, -7},
                                 7,
                                 "(-1, 0, 9; 2, -3, 4; 5, 6, -7)"},
                      MatrixCase{"no_format", kNumbered, 8, ""},
                      MatrixCase{"negative_format", kNumbered, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExerciseCase {
    const char* name;
    int page;
    Exercise exercise;
    const char* words;
};

// Checks the question alone, before any answer; the verdicts have a table of their own further
// down.
class ExerciseWords : public ::testing::TestWithParam<ExerciseCase> {};

TEST_P(ExerciseWords, NamesTheOperandsAndWhatIsAsked) {
    const ExerciseCase& c = GetParam();
    EXPECT_EQ(spokenboard::exerciseInWords(asPage(c.page), c.exercise), c.words);
}

// A smaller matrix must be written with its gaps: (3, 4; 1, 2) is {3, 4, 0, 1, 2}, where the 0
// fills the unused third column. Cells left out at the end are zero, so {5} as a column of two
// reads (5; 0).
Exercise exerciseOf(Cells a, int formatA) {
    Exercise e;
    e.matrixA = a;
    e.formatA = asFormat(formatA);
    return e;
}

// An operator code of 0 stands for plus and 1 for minus. The exercise is taken and returned by
// value, here and in the helpers below, so the calls can be nested without changing one another's
// data.
Exercise withB(Exercise e, Cells b, int formatB, int op = 0) {
    e.matrixB = b;
    e.formatB = asFormat(formatB);
    e.operatorCode = op;
    return e;
}

Exercise withScalar(Exercise e, int scalar) {
    e.scalar = scalar;
    return e;
}

// The kind decides what page 5 asks: with 2 the question is for the reason why the determinant is
// zero, with 7 for its value.
Exercise withDetKind(Exercise e, int kind) {
    e.detKind = asReason(kind);
    return e;
}

Exercise withSpecialKind(Exercise e, int kind) {
    e.specialKind = asKind(kind);
    return e;
}

// The difference of a row and a column is not defined, yet its question reads like any other sum
// or difference; only the verdict says so. A page that sets no exercises, such as 101, gives an
// empty string even though a matrix is there.
INSTANTIATE_TEST_SUITE_P(
    Pages, ExerciseWords,
    ::testing::Values(
        ExerciseCase{"transpose", 1, exerciseOf({1, 2, 0, 3, 4}, 3),
                     "A = (1, 2; 3, 4). Gesucht: die Transponierte von A."},
        ExerciseCase{"sum", 2, withB(exerciseOf({1, 2}, 0), {3, 4}, 0, 0),
                     "A = (1, 2). B = (3, 4). Gesucht: die Summe A plus B."},
        ExerciseCase{"difference_of_other_formats", 2,
                     withB(exerciseOf({1, 2}, 0), {3, 0, 0, 4}, 2, 1),
                     "A = (1, 2). B = (3; 4). Gesucht: die Differenz A minus B."},
        ExerciseCase{"negative_scalar", 3, withScalar(exerciseOf({5}, 2), -2),
                     "A = (5; 0). Gesucht: das Produkt -2 mal A."},
        ExerciseCase{"product", 4, withB(exerciseOf({1, 2}, 0), {3, 0, 0, 4}, 2),
                     "A = (1, 2). B = (3; 4). Gesucht: das Produkt A mal B."},
        ExerciseCase{"determinant_value", 5, withDetKind(exerciseOf({3, 1, 0, 4, 2}, 3), 7),
                     "A = (3, 1; 4, 2). Gesucht: die Determinante von A."},
        ExerciseCase{"determinant_reason", 5, withDetKind(exerciseOf({1, 2, 0, 1, 2}, 3), 2),
                     "A = (1, 2; 1, 2). Gesucht: der Grund, warum det A = 0 ist."},
        ExerciseCase{"inverse", 6, exerciseOf({3, 4, 0, 1, 2}, 3),
                     "A = (3, 4; 1, 2). Gesucht: die Inverse von A, als 1 / det A mal "
                     "adjunkte Matrix."},
        ExerciseCase{"special_square", 7,
                     withSpecialKind(exerciseOf({1, 0, 0, 0, 1, 0, 0, 0, 1}, 7), 1),
                     "A = (1, 0, 0; 0, 1, 0; 0, 0, 1). Gesucht: die Art dieser speziellen Matrix."},
        // Only the middle row or column is on the board; the other cells are leftovers.
        ExerciseCase{"special_row", 7, withSpecialKind(exerciseOf(kNumbered, 7), 7),
                     "A = (4, 5, 6). Gesucht: die Art dieser speziellen Matrix."},
        ExerciseCase{"special_column", 7, withSpecialKind(exerciseOf(kNumbered, 7), 6),
                     "A = (2; 5; 8). Gesucht: die Art dieser speziellen Matrix."},
        ExerciseCase{"no_exercise_page", 101, exerciseOf(kNumbered, 7), ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FeedbackCase {
    const char* name;
    int page;
    Exercise judged;
    // A std::string, unlike the words of the tables above, because these are put together from the
    // common beginning and the solution.
    std::string words;
};

class FeedbackWords : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackWords, GiveTheVerdictAndTheCorrectSolution) {
    const FeedbackCase& c = GetParam();
    EXPECT_EQ(spokenboard::feedbackInWords(asPage(c.page), c.judged), c.words);
}

Exercise rightAnswer(Exercise judged) {
    judged.answerRight = true;
    return judged;
}

// The solution is all zeros unless a case gives one. Cases such as transpose, difference, scalar
// and inverse rely on that: their expected results are not zero, so the words have to be worked
// out from the operands and not read from this field.
Exercise wrongAnswer(Exercise judged, Cells solution = {}) {
    judged.answerRight = false;
    judged.solution = solution;
    return judged;
}

// For (3, 4; 1, 2) the determinant is 3 * 2 - 4 * 1 = 2 and the adjugate (2, -4; -1, 3), which is
// spoken as 1 / 2 times that matrix. With two equal rows the determinant is 0, and the adjugate is
// still given before the matrix is called not invertible. A row times a column is spoken as a
// plain number, 1 * 3 + 2 * 4 = 11. In product_not_defined the 99 is a decoy that must not be read
// out.
INSTANTIATE_TEST_SUITE_P(
    Pages, FeedbackWords,
    ::testing::Values(
        FeedbackCase{"right_says_only_so", 1, rightAnswer(exerciseOf({1, 2, 3}, 1)), "Richtig!"},
        FeedbackCase{"transpose", 1, wrongAnswer(exerciseOf({1, 2, 3}, 1)),
                     std::string(kWrong) + "die Transponierte von (1, 2, 3) ist (1; 2; 3)."},
        FeedbackCase{"transpose_of_two_by_three", 1, wrongAnswer(exerciseOf({1, 2, 3, 4, 5, 6}, 4)),
                     std::string(kWrong) +
                         "die Transponierte von (1, 2, 3; 4, 5, 6) ist (1, 4; 2, 5; 3, 6)."},
        FeedbackCase{"difference", 2, wrongAnswer(withB(exerciseOf({1, 2}, 0), {3, 5}, 0, 1)),
                     std::string(kWrong) + "(1, 2) minus (3, 5) ist (-2, -3)."},
        FeedbackCase{"sum_not_defined", 2,
                     wrongAnswer(withB(exerciseOf({1, 2}, 0), {3, 0, 0, 4}, 2)),
                     std::string(kWrong) + "(1, 2) plus (3; 4) ist nicht definiert."},
        FeedbackCase{"scalar", 3, wrongAnswer(withScalar(exerciseOf({3, -1}, 0), -2)),
                     std::string(kWrong) + "-2 mal (3, -1) ist (-6, 2)."},
        FeedbackCase{"product_is_a_scalar", 4,
                     wrongAnswer(withB(exerciseOf({1, 2}, 0), {3, 0, 0, 4}, 2), {11}),
                     std::string(kWrong) + "(1, 2) mal (3; 4) ist 11."},
        FeedbackCase{"product_is_a_matrix", 4,
                     wrongAnswer(withB(exerciseOf({1, 0, 0, 2}, 2), {3, 4}, 0), {3, 4, 0, 6, 8}),
                     std::string(kWrong) + "(1; 2) mal (3, 4) ist (3, 4; 6, 8)."},
        FeedbackCase{"product_not_defined", 4,
                     wrongAnswer(withB(exerciseOf({1, 2}, 0), {3, 4}, 0), {99}),
                     std::string(kWrong) + "(1, 2) mal (3, 4) ist nicht definiert."},
        FeedbackCase{"determinant_value", 5,
                     wrongAnswer(withDetKind(exerciseOf({3, 1, 0, 4, 2}, 3), 7), {2}),
                     std::string(kWrong) + "det (3, 1; 4, 2) = 2."},
        FeedbackCase{"determinant_reason", 5,
                     wrongAnswer(withDetKind(exerciseOf({1, 2, 0, 1, 2}, 3), 2)),
                     std::string(kWrong) + "det (1, 2; 1, 2) = 0, da zwei Zeilen gleich sind."},
        FeedbackCase{"inverse", 6, wrongAnswer(exerciseOf({3, 4, 0, 1, 2}, 3)),
                     std::string(kWrong) +
                         "die Inverse von (3, 4; 1, 2) ist 1 / 2 mal (2, -4; -1, 3)."},
        FeedbackCase{"singular_inverse", 6, wrongAnswer(exerciseOf({1, 2, 3, 4, 5, 6, 4, 5, 6}, 7)),
                     std::string(kWrong) + "det (1, 2, 3; 4, 5, 6; 4, 5, 6) = 0, adj A = "
                                           "(0, 3, -3; 0, -6, 6; 0, 3, -3); A ist nicht "
                                           "invertierbar."},
        FeedbackCase{"special_column", 7, wrongAnswer(withSpecialKind(exerciseOf(kNumbered, 7), 6)),
                     std::string(kWrong) + "(2; 5; 8) ist eine Spaltenmatrix!"}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing judged, the board is just the question. After a right answer the judged matrix (5,
// 6) is not mentioned again; only the verdict goes before the next exercise.
TEST(BoardWords, FeedbackComesBeforeTheNextExercise) {
    const Exercise next = exerciseOf({1, 2}, 0);
    EXPECT_EQ(spokenboard::boardInWords(Page::Transpose, next, std::nullopt),
              "A = (1, 2). Gesucht: die Transponierte von A.");
    EXPECT_EQ(spokenboard::boardInWords(Page::Transpose, next, rightAnswer(exerciseOf({5, 6}, 0))),
              "Richtig! Neue Aufgabe: A = (1, 2). Gesucht: die Transponierte von A.");
}

TEST(BoardWords, HintsAndScoresReadAsRunningText) {
    const std::string hints = spokenboard::hintsInWords();
    EXPECT_EQ(hints.rfind("- Der Wechsel zwischen den Eingabefeldern", 0), 0U);
    // A continuation line joins its sentence with one blank, not its indent.
    EXPECT_NE(hints.find("RETURN bzw. ENTER - Taste"), std::string::npos);

    // Counters that are not set here are expected to start at zero, as the line for the sums
    // shows.
    Scores counts;
    counts.Right_Count[Page::Transpose] = 1;
    // One right answer out of eight is 12.5 percent, which has to be rounded up to 13. A page
    // without answers reads 0 percent, so the division by a total of zero must be avoided.
    counts.Wrong_Count[Page::Transpose] = 7;
    counts.Right_Count[Page::Special] = 2;
    const std::string scores = spokenboard::scoresInWords(counts);
    EXPECT_EQ(scores.rfind("Transponierte Matrix: 1 richtig, 7 falsch, 13 Prozent richtig. "
                           "Addition / Subtraktion: 0 richtig, 0 falsch, 0 Prozent richtig.",
                           0),
              0U);
    EXPECT_NE(scores.find("Spezielle Matrizen: 2 richtig, 0 falsch, 100 Prozent richtig."),
              std::string::npos);
}

} // namespace
