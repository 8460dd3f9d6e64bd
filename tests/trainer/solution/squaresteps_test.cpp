// Pages 5 and 6: determinants by formula and by Sarrus, the reasons for a zero determinant, and
// the inverse by cofactors and adjugate.

#include "codenumbers.h"
#include "workstepscases.h"

#include <array>
#include <string>

namespace {

using namespace workstepscases;
using testing::Not;
using worksteps::Mark;

// Cells are stored in rows of three whatever the format, so a 2×2 matrix fills places 0, 1, 3 and
// 4. {3, 1, 0, 4, 2} is therefore ((3, 1), (4, 2)) with an unused 0 between the rows. In these
// tables format 3 is 2×2 and format 7 is 3×3.
Exercise determinantExercise(Cells a, int format, int detKind, std::optional<int> chosen,
                             bool right) {
    Exercise e;
    e.page = Page::Determinant;
    e.matrixA = a;
    e.formatA = asFormat(format);
    e.detKind = asReason(detKind);
    // Reason 0, the zero row, is a valid button, so only a missing value counts as no choice.
    // Exercises that ask for a number pass std::nullopt and set answer[0] themselves.
    if (chosen) {
        e.chosenKind = asReason(*chosen);
    }
    e.answerRight = right;
    return e;
}

// With kinds 7 and 9 the determinant is a number to be typed in, so the learner's answer is read
// from answer[0] and no reason is expected in the notes.
TEST(WorkedSolution, DeterminantValues) {
    Exercise twoByTwo = determinantExercise({3, 1, 0, 4, 2}, 3, 7, std::nullopt, true);
    twoByTwo.answer[0] = 2;
    Exercise sarrus = determinantExercise({1, 2, 3, 4, 5, 6, 7, 8, 10}, 7, 9, std::nullopt, false);
    // The positive products add up to 230 and the negative ones to 233, so det A = −3 and this
    // answer misses only the sign.
    sarrus.answer[0] = 3;
    // The line breaks inside the expected strings are part of the check. The one after the final
    // −3 is the end that stepsText puts after each step, and it makes sure that nothing follows
    // the result.
    const Case cases[] = {
        {"2x2",
         twoByTwo,
         {"det A = a₁₁ · a₂₂ − a₁₂ · a₂₁ = 3 · 2 − 1 · 4 = 6 − 4 = 2"},
         "det A = 2 [richtig]",
         {}},
        {"3x3 by Sarrus",
         sarrus,
         // Too long for one line: caption, rule, products and sums each on a line of their own.
         {"Regel von Sarrus: drei Produkte der Diagonalen nach rechts unten, minus drei Produkte "
          "der Diagonalen nach links unten:\n"
          "det A = a₁₁a₂₂a₃₃ + a₁₂a₂₃a₃₁ + a₁₃a₂₁a₃₂ − a₁₃a₂₂a₃₁ − a₁₁a₂₃a₃₂ − a₁₂a₂₁a₃₃\n"
          "= 1 · 5 · 10 + 2 · 6 · 7 + 3 · 4 · 8 − 3 · 5 · 7 − 1 · 6 · 8 − 2 · 4 · 10\n"
          "= 50 + 84 + 96 − 105 − 48 − 80\n= −3\n"},
         "det A = 3 [falsch]",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

// Reasons 0 to 5 are zero row, zero column, equal rows, equal columns, proportional rows and
// proportional columns. The solution names the later line first and traces it back to the earlier
// one. In the column case with a negative factor, (−2) · (2, −1, 3) = (−4, 2, −6), which also
// checks the parentheses around negative numbers.
TEST(WorkedSolution, ZeroDeterminantShowsTheReason) {
    // One matrix per reason, each answered with the button of its own reason.
    const Case cases[] = {
        {"zero row",
         determinantExercise({1, 2, 3, 0, 0, 0, 4, 5, 6}, 7, 0, 0, true),
         {"Grund: A hat eine Nullzeile: Zeile 2 = (0, 0, 0) ⇒ det A = 0"},
         "A hat eine Nullzeile [richtig]",
         {}},
        {"zero column",
         determinantExercise({0, 1, 2, 0, 3, 4, 0, 5, 6}, 7, 1, 1, true),
         {"Spalte 1 = ((0), (0), (0)) ⇒ det A = 0"},
         "A hat eine Nullspalte [richtig]",
         {}},
        {"equal rows",
         determinantExercise({1, 2, 3, 4, 5, 6, 1, 2, 3}, 7, 2, 2, true),
         {"Zeile 3 = (1, 2, 3) = (1, 2, 3) = Zeile 1 ⇒ det A = 0"},
         "A hat zwei gleiche Zeilen [richtig]",
         {}},
        {"equal columns",
         determinantExercise({1, 2, 1, 3, 4, 3, 5, 6, 5}, 7, 3, 3, true),
         {"Spalte 3 = ((1), (3), (5)) = ((1), (3), (5)) = Spalte 1 ⇒ det A = 0"},
         "A hat zwei gleiche Spalten [richtig]",
         {}},
        {"proportional rows",
         determinantExercise({1, 2, 3, 4, 5, 6, 2, 4, 6}, 7, 4, 4, true),
         {"Zeile 3 = (2, 4, 6) = 2 · (1, 2, 3) = 2 · Zeile 1 ⇒ det A = 0",
          // The check by Sarrus comes to 0 as well.
          "= 30 + 24 + 48 − 30 − 24 − 48\n= 0"},
         "A hat zwei proportionale Zeilen [richtig]",
         {}},
        {"proportional columns with a negative factor",
         determinantExercise({1, 2, -4, 3, -1, 2, 5, 3, -6}, 7, 5, 5, true),
         {"Spalte 3 = ((−4), (2), (−6)) = (−2) · ((2), (−1), (3)) = (−2) · Spalte 2\n⇒ det A = 0"},
         "A hat zwei proportionale Spalten [richtig]",
         {}},
        {"2x2 equal rows",
         determinantExercise({4, -7, 0, 4, -7}, 3, 2, 2, true),
         {"Zeile 2 = (4, −7) = (4, −7) = Zeile 1 ⇒ det A = 0",
          "det A = a₁₁ · a₂₂ − a₁₂ · a₂₁\n= 4 · (−7) − (−7) · 4\n= −28 − (−28)\n= 0"},
         "A hat zwei gleiche Zeilen [richtig]",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

// Here the reason chosen differs from the one the matrix was built for. Notes are not limited to
// wrong answers: ((3, 3), (5, 5)) was built with equal columns, but its rows are proportional too,
// so that button is right and the note shows the factor as the exact fraction 5/3. Calling its
// rows equal is accepted as well, although (3, 3) and (5, 5) differ, and the note gives the rule
// for 2×2 matrices. Without a chosen button there is nothing to judge, so no note appears.
TEST(WorkedSolution, ZeroDeterminantJudgesTheChosenReason) {
    const Case cases[] = {
        {"3x3 equal rows are not called proportional",
         determinantExercise({1, 2, 3, 4, 5, 6, 1, 2, 3}, 7, 2, 4, false),
         {"Zeile 3 = (1, 2, 3) = (1, 2, 3) = Zeile 1"},
         "A hat zwei proportionale Zeilen [falsch]",
         {"Keine Zeile von A ist ein Vielfaches (mit einem Faktor ungleich 1) einer anderen.",
          "Gleiche Linien (Faktor 1) sind der Grund „zwei gleiche Zeilen“."}},
        {"a zero row is no zero column",
         determinantExercise({1, 2, 3, 0, 0, 0, 4, 5, 6}, 7, 0, 1, false),
         {"Zeile 2 = (0, 0, 0)"},
         "A hat eine Nullspalte [falsch]",
         {"Keine Spalte von A besteht nur aus Nullen."}},
        {"2x2 equal columns show proportional rows, with a fraction",
         determinantExercise({3, 3, 0, 5, 5}, 3, 3, 4, true),
         {"Spalte 2 = ((3), (5)) = ((3), (5)) = Spalte 1"},
         "A hat zwei proportionale Zeilen [richtig]",
         {"Auch das zeigt A: Zeile 2 = (5, 5) = 5/3 · (3, 3) = 5/3 · Zeile 1."}},
        {"2x2 equal columns answered as equal rows",
         determinantExercise({3, 3, 0, 5, 5}, 3, 3, 2, true),
         {},
         "A hat zwei gleiche Zeilen [richtig]",
         {"Bei einer 2×2-Matrix zählen gleiche und proportionale Zeilen und Spalten"}},
        {"no button chosen",
         determinantExercise({1, 2, 3, 0, 0, 0, 4, 5, 6}, 7, 0, std::nullopt, false),
         {},
         "keine Antwort [falsch]",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

// The learner's answer has two parts kept in different fields: the number under the fraction bar
// in solution[0] and the adjugate's entries in answer. The true determinant is not passed in; the
// solution derives it from matrixA.
Exercise inverseExercise(Cells a, int format, int learnerDet, Cells adjugate, bool right) {
    Exercise e;
    e.page = Page::Inverse;
    e.matrixA = a;
    e.formatA = asFormat(format);
    // The adjugate has the same shape as A, so one number serves as both format and result form.
    e.resultForm = asForm(format);
    e.solution[0] = learnerDet;
    e.answer = adjugate;
    e.answerRight = right;
    return e;
}

// The determinant and each adjugate entry are marked separately. In the first row the learner's 3
// is wrong, since det A = 3 · 2 − 4 · 1 = 2, yet all four entries keep their right mark. In the
// last two rows number and matrix are both scaled by the same factor, −1 or 2, which leaves the
// inverse unchanged but makes every single entry wrong.
TEST(WorkedSolution, InverseByCofactorsAndAdjugate) {
    // The checks after the loop use the singular matrix as cases[2], so its place in this table
    // must not change.
    const Case cases[] = {
        {"2x2 with a wrong determinant",
         inverseExercise({3, 4, 0, 1, 2}, 3, 3, {2, -4, 0, -1, 3}, false),
         {"det A = a₁₁ · a₂₂ − a₁₂ · a₂₁ = 3 · 2 − 4 · 1 = 6 − 4 = 2", "C₁₁ = (−1)¹⁺¹ · 2 = 2",
          "C₁₂ = (−1)¹⁺² · 1 = −1", "C₂₁ = (−1)²⁺¹ · 4 = −4", "C₂₂ = (−1)²⁺² · 3 = 3",
          "Kofaktormatrix: C = ((2, −1), (−4, 3))",
          "Adjunkte: die transponierte Kofaktormatrix: adj A = Cᵀ = ((2, −4), (−1, 3))",
          "Inverse: A⁻¹ = 1/(det A) · adj A = 1/2 · ((2, −4), (−1, 3))"},
         "A⁻¹ = 1/3 [falsch] · ((2 [richtig], −4 [richtig]), (−1 [richtig], 3 [richtig]))",
         {}},
        {"3x3 with determinant 1",
         inverseExercise({1, 2, 3, 0, 1, 4, 5, 6, 0}, 7, 1, {-24, 18, 5, 20, -15, -4, -5, 4, 1},
                         true),
         {"= 0 + 40 + 0 − 15 − 24 − 0\n= 1",
          "C₁₁ = (−1)¹⁺¹ · |(1, 4), (6, 0)| = +(1 · 0 − 4 · 6) = −24",
          "C₂₃ = (−1)²⁺³ · |(1, 2), (5, 6)| = −(1 · 6 − 2 · 5) = 4",
          "adj A = Cᵀ = ((−24, 18, 5), (20, −15, −4), (−5, 4, 1))",
          "A⁻¹ = 1/(det A) · adj A = 1/1 · ((−24, 18, 5), (20, −15, −4), (−5, 4, 1))"},
         "A⁻¹ = 1/1 [richtig] · ((−24 [richtig], 18 [richtig], 5 [richtig]), (20 [richtig], −15 "
         "[richtig], −4 [richtig]), (−5 [richtig], 4 [richtig], 1 [richtig]))",
         {}},
        {"singular 3x3",
         inverseExercise({2, 0, 1, 1, 3, 2, 1, 1, 1}, 7, 1, {1, 1, -3, 1, 1, -3, -2, -2, 6}, false),
         {"= 6 + 0 + 1 − 3 − 4 − 0\n= 0", "Keine Inverse:\ndet A = 0\n⇒ A ist nicht invertierbar",
          "C₁₂ = (−1)¹⁺² · |(1, 2), (1, 1)| = −(1 · 1 − 2 · 1) = 1",
          "adj A = Cᵀ = ((1, 1, −3), (1, 1, −3), (−2, −2, 6))",
          "Einzugeben sind det A = 0 und adj A"},
         "A⁻¹ = 1/1 [falsch] · ((1 [richtig], 1 [richtig], −3 [richtig]), (1 [richtig], 1 "
         "[richtig], "
         "−3 [richtig]), (−2 [richtig], −2 [richtig], 6 [richtig]))",
         {}},
        // The same inverse written otherwise: every entry stays marked wrong, the note says why.
        {"2x2 with −det A and −adj A",
         inverseExercise({3, 4, 0, 1, 2}, 3, -2, {-2, 4, 0, 1, -3}, false),
         {},
         "A⁻¹ = 1/(−2) [falsch] · ((−2 [falsch], 4 [falsch]), (1 [falsch], −3 [falsch]))",
         {"Deine Antwort ergibt zwar dieselbe Inverse: 1/(−det A) · (−adj A) = 1/(det A) · adj A. "
          "Gefragt sind aber det A und die Adjunkte von A selbst."}},
        {"3x3 with twice det A and twice adj A",
         inverseExercise({1, 2, 3, 0, 1, 4, 5, 6, 0}, 7, 2, {-48, 36, 10, 40, -30, -8, -10, 8, 2},
                         false),
         {},
         "A⁻¹ = 1/2 [falsch] · ((−48 [falsch], 36 [falsch], 10 [falsch]), (40 [falsch], −30 "
         "[falsch], "
         "−8 [falsch]), (−10 [falsch], 8 [falsch], 2 [falsch]))",
         {"Deine Antwort ergibt zwar dieselbe Inverse: deine Zahl und deine Matrix sind dasselbe "
          "Vielfache von det A und adj A, der Faktor kürzt sich. Gefragt sind aber det A und die "
          "Adjunkte von A selbst."}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
    // Near misses are no other way of writing it: −det A with adj A, −adj A with det A, and
    // the singular matrix with the right adjugate and any number.
    for (const Exercise& e :
         {inverseExercise({3, 4, 0, 1, 2}, 3, -2, {2, -4, 0, -1, 3}, false),
          inverseExercise({3, 4, 0, 1, 2}, 3, 2, {-2, 4, 0, 1, -3}, false),
          inverseExercise({3, 4, 0, 1, 2}, 3, -2, {-2, 4, 0, 1, 3}, false), cases[2].exercise}) {
        // In the third exercise three of the four entries are negated but the last stays 3, so the
        // note must depend on the whole matrix and not on its first entries. In the fourth the
        // adjugate is unscaled, a factor of 1, which would need the number 0 and not the learner's
        // 1.
        EXPECT_TRUE(workedSolution(e).learner.notes.empty());
    }
    // A singular matrix has no 1/det A step at all.
    const std::string singular = stepsText(workedSolution(cases[2].exercise));
    // stepsText leaves out the learner's own line, so this looks only at what the solution itself
    // writes.
    EXPECT_THAT(singular, Not(HasSubstr("1/0")));
}

// Row 3 is twice row 1, so both rows that take part in the reason are marked, not just the one
// named first, and the middle row stays plain.
TEST(WorkedSolution, HighlightsTheLinesThatShowTheReason) {
    const worksteps::WorkedSolution w =
        workedSolution(determinantExercise({1, 2, 3, 4, 5, 6, 2, 4, 6}, 7, 4, 4, true));
    // The matrix is the third piece of the exercise formula. Both at() and std::get throw if the
    // formula is shorter or holds something else there, so a changed layout fails the test instead
    // of comparing the wrong piece.
    const auto& a = std::get<worksteps::Matrix>(w.exercise.at(2));
    // Marks follow the cells row by row, so places 0 to 2 and 6 to 8 are rows 1 and 3.
    const std::array<Mark, 9> expected{Mark::Highlight, Mark::Highlight, Mark::Highlight,
                                       Mark::None,      Mark::None,      Mark::None,
                                       Mark::Highlight, Mark::Highlight, Mark::Highlight};
    EXPECT_EQ(a.marks, expected);
}

} // namespace
