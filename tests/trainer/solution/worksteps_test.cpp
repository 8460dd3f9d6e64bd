// The worked solution of every page against values worked out by hand: each row gives an
// exercise and the lines its solution must contain, written as the plain text a screen reader
// hears (true minus signs, subscripts, negative factors in parentheses).

#include "solution/worksteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::Not;
using worksteps::Mark;
using worksteps::plainText;
using worksteps::workedSolution;

constexpr int at(int row, int column) {
    return row * 3 + column;
}

std::string stepsText(const worksteps::WorkedSolution& w) {
    std::string text;
    for (const worksteps::Step& step : w.steps) {
        text += plainText(step) + "\n";
    }
    return text;
}

std::string notesText(const worksteps::WorkedSolution& w) {
    std::string text;
    for (const worksteps::Formula& note : w.learner.notes) {
        text += plainText(note) + "\n";
    }
    return text;
}

struct Case {
    const char* name;
    Exercise exercise;
    std::vector<std::string> steps; // each must occur in the steps
    std::string answer;             // the learner's answer as plain text
    std::vector<std::string> notes; // each must occur in the notes; none when empty
};

void expectCase(const Case& c) {
    SCOPED_TRACE(c.name);
    const worksteps::WorkedSolution w = workedSolution(c.exercise);
    const std::string steps = stepsText(w);
    for (const std::string& line : c.steps) {
        EXPECT_THAT(steps, HasSubstr(line));
    }
    EXPECT_EQ(plainText(w.learner.answer), c.answer);
    EXPECT_EQ(w.learner.right, c.exercise.answerRight);
    const std::string notes = notesText(w);
    if (c.notes.empty()) {
        EXPECT_EQ(notes, "");
    }
    for (const std::string& note : c.notes) {
        EXPECT_THAT(notes, HasSubstr(note));
    }
    // The window reads the whole of it to screen readers.
    EXPECT_THAT(plainText(w), HasSubstr(c.answer));
}

Exercise matrixExercise(int page, Cells a, int formatA, Cells b, int formatB, int form,
                        Cells answer, bool right) {
    Exercise e;
    e.page = page;
    e.matrixA = a;
    e.formatA = formatA;
    e.matrixB = b;
    e.formatB = formatB;
    e.resultForm = form;
    e.answer = answer;
    e.answerRight = right;
    return e;
}

TEST(WorkedSolution, TransposeTurnsRowsIntoColumns) {
    // A 2x3 with a negative and a zero entry; its transpose is 3x2.
    const Cells a{1, -2, 0, 4, 5, -6, 0, 0, 0};
    const Cells right{1, 4, 0, -2, 5, 0, 0, -6, 0};
    Cells oneWrong = right;
    oneWrong[at(2, 1)] = 6;
    const std::vector<std::string> steps{
        "Regel: Zeile i von A wird Spalte i von Aᵀ; Zeile 1: (1, −2, 0) wird Spalte 1: (1; −2; 0)",
        "A ist eine 2×3-Matrix, also ist Aᵀ eine 3×2-Matrix.",
        "Ergebnis: Aᵀ = (1, 4; −2, 5; 0, −6)",
    };
    const Case cases[] = {
        {"right",
         matrixExercise(kPageTranspose, a, 4, {}, 0, 6, right, true),
         steps,
         "Aᵀ = (1 [richtig], 4 [richtig]; −2 [richtig], 5 [richtig]; 0 [richtig], −6 [richtig])",
         {}},
        {"one entry wrong",
         matrixExercise(kPageTranspose, a, 4, {}, 0, 6, oneWrong, false),
         steps,
         "Aᵀ = (1 [richtig], 4 [richtig]; −2 [richtig], 5 [richtig]; 0 [richtig], 6 [falsch])",
         {}},
        {"form of A instead of its transpose",
         matrixExercise(kPageTranspose, a, 4, {}, 0, 4, {1, -2, 0, 4, 5, -6}, false),
         steps,
         "Aᵀ = (1 [richtig], −2 [falsch], 0 [zählt nicht]; 4 [falsch], 5 [richtig], −6 [zählt "
         "nicht])",
         {"Als Ergebnisform hast du „2x3-Matrix“ gewählt; richtig ist „3x2-Matrix“."}},
        {"not defined chosen",
         matrixExercise(kPageTranspose, a, 4, {}, 0, kFormNotDefined, {}, false),
         steps,
         "Aᵀ = nicht definiert [falsch]",
         {"richtig ist „3x2-Matrix“"}},
        {"no form",
         matrixExercise(kPageTranspose, a, 4, {}, 0, kFormNone, {}, false),
         steps,
         "Aᵀ = keine Ergebnisform [falsch]",
         {"Du hast keine Ergebnisform gewählt; richtig ist „3x2-Matrix“."}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

TEST(WorkedSolution, SumAndDifferenceCellByCell) {
    const Cells a{3, -2, 0, 5};
    const Cells b{-4, -2, 7, 0};
    // As 2x2 cells: a = (3, -2; 0, 5), b = (-4, -2; 7, 0) in the upper-left block.
    const Cells a2{3, -2, 0, 0, 5, 0};
    const Cells b2{-4, -2, 0, 7, 0, 0};
    Exercise difference = matrixExercise(kPageSum, a2, 3, b2, 3, 3, {7, 0, 0, -7, 5}, true);
    difference.operatorCode = 1;
    Exercise sum = matrixExercise(kPageSum, a2, 3, b2, 3, 7, {-1, -4, 9, 7, 5, 0, 1, 1, 1}, false);
    const Case cases[] = {
        {"difference with negative operands",
         difference,
         {"c₁₁ = a₁₁ − b₁₁ = 3 − (−4) = 7", "c₁₂ = a₁₂ − b₁₂ = −2 − (−2) = 0",
          "c₂₁ = a₂₁ − b₂₁ = 0 − 7 = −7", "Ergebnis: A − B = (7, 0; −7, 5)"},
         "A − B = (7 [richtig], 0 [richtig]; −7 [richtig], 5 [richtig])",
         {}},
        {"sum typed into a larger form",
         sum,
         {"c₁₁ = a₁₁ + b₁₁ = 3 + (−4) = −1", "c₂₁ = a₂₁ + b₂₁ = 0 + 7 = 7",
          "Ergebnis: A + B = (−1, −4; 7, 5)"},
         "A + B = (−1 [richtig], −4 [richtig], 9 [zählt nicht]; 7 [richtig], 5 [richtig], 0 "
         "[zählt nicht]; 1 [zählt nicht], 1 [zählt nicht], 1 [zählt nicht])",
         {"Die Felder außerhalb der 2×2-Ergebnismatrix zählen nicht."}},
        {"no sum of a row and a column, rightly said",
         matrixExercise(kPageSum, a, 0, b, 2, kFormNotDefined, {}, true),
         {"A ist eine 1×2-Matrix, B ist eine 2×1-Matrix. ⇒ A + B ist nicht definiert"},
         "A + B = nicht definiert [richtig]",
         {}},
        {"no sum, but a matrix entered",
         matrixExercise(kPageSum, a, 0, b, 2, 0, {1, 2}, false),
         {"A + B ist nicht definiert"},
         "A + B = (1 [zählt nicht], 2 [zählt nicht])",
         {"Als Ergebnisform hast du „1x2-Matrix“ gewählt; richtig ist „nicht definiert“."}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

TEST(WorkedSolution, ScalarMultipleBracketsNegativeFactors) {
    Exercise e = matrixExercise(kPageScalar, {3, 0, -4}, 1, {}, 0, 1, {-6, 0, -8}, false);
    e.scalar = -2;
    expectCase({"negative scalar",
                e,
                {"Jedes Element von A wird mit k = −2 multipliziert.",
                 "c₁₁ = k · a₁₁ = (−2) · 3 = −6", "c₁₂ = k · a₁₂ = (−2) · 0 = 0",
                 "c₁₃ = k · a₁₃ = (−2) · (−4) = 8", "Ergebnis: (−2) · A = (−6, 0, 8)"},
                "(−2) · A = (−6 [richtig], 0 [richtig], −8 [falsch])",
                {}});
}

TEST(WorkedSolution, ProductRowTimesColumn) {
    const Case cases[] = {
        {"1x1 product is a scalar",
         matrixExercise(kPageProduct, {1, 6}, 0, {9, 0, 0, -2}, 2, kFormScalar, {-3}, true),
         {"Spaltenzahl von A = Zeilenzahl von B = 2. ⇒ A · B ist eine 1×1-Matrix, also ein Skalar.",
          "c₁₁ = a₁₁ · b₁₁ + a₁₂ · b₂₁ = 1 · 9 + 6 · (−2) = 9 − 12 = −3",
          "Ergebnis: A · B = −3 (ein Skalar)"},
         "A · B = −3 [richtig]",
         {}},
        {"1x1 product entered as a matrix",
         matrixExercise(kPageProduct, {1, 6}, 0, {9, 0, 0, -2}, 2, 3, {-3}, false),
         {"= −3"},
         "A · B = (−3 [zählt nicht], 0 [zählt nicht]; 0 [zählt nicht], 0 [zählt nicht])",
         {"richtig ist „Skalar“"}},
        {"columns of A differ from rows of B",
         matrixExercise(kPageProduct, {1, 2, 0, 3, 4}, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 7, 7, {},
                        false),
         {"Spaltenzahl von A ≠ Zeilenzahl von B, 2 ≠ 3. ⇒ A · B ist nicht definiert."},
         "A · B = (0 [zählt nicht], 0 [zählt nicht], 0 [zählt nicht]; 0 [zählt nicht], 0 [zählt "
         "nicht], 0 [zählt nicht]; 0 [zählt nicht], 0 [zählt nicht], 0 [zählt nicht])",
         {"richtig ist „nicht definiert“"}},
        {"a row times a 2x3 matrix",
         matrixExercise(kPageProduct, {2, -1}, 0, {1, 0, 3, 4, -5, 6}, 4, 1, {-2, 5, 1}, false),
         {"c₁₁ = a₁₁ · b₁₁ + a₁₂ · b₂₁ = 2 · 1 + (−1) · 4 = 2 − 4 = −2",
          "c₁₂ = a₁₁ · b₁₂ + a₁₂ · b₂₂ = 2 · 0 + (−1) · (−5) = 0 + 5 = 5",
          "c₁₃ = a₁₁ · b₁₃ + a₁₂ · b₂₃ = 2 · 3 + (−1) · 6 = 6 − 6 = 0",
          "Ergebnis: A · B = (−2, 5, 0)"},
         "A · B = (−2 [richtig], 5 [richtig], 1 [falsch])",
         {}},
        {"a column times a row: single products",
         matrixExercise(kPageProduct, {2, 0, 0, -3}, 2, {4, 5}, 0, 3, {8, 10, 0, -12, -15}, true),
         {"c₂₁ = a₂₁ · b₁₁ = (−3) · 4 = −12", "Ergebnis: A · B = (8, 10; −12, −15)"},
         "A · B = (8 [richtig], 10 [richtig]; −12 [richtig], −15 [richtig])",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

Exercise determinantExercise(Cells a, int format, int detKind, int chosen, bool right) {
    Exercise e;
    e.page = kPageDeterminant;
    e.matrixA = a;
    e.formatA = format;
    e.detKind = detKind;
    e.chosenKind = chosen;
    e.answerRight = right;
    return e;
}

TEST(WorkedSolution, DeterminantValues) {
    Exercise twoByTwo = determinantExercise({3, 1, 0, 4, 2}, 3, 7, kNoChosenKind, true);
    twoByTwo.answer[0] = 2;
    Exercise sarrus = determinantExercise({1, 2, 3, 4, 5, 6, 7, 8, 10}, 7, 9, kNoChosenKind, false);
    sarrus.answer[0] = 3;
    const Case cases[] = {
        {"2x2",
         twoByTwo,
         {"det A = a₁₁ · a₂₂ − a₁₂ · a₂₁ = 3 · 2 − 1 · 4 = 6 − 4 = 2"},
         "det A = 2 [richtig]",
         {}},
        {"3x3 by Sarrus",
         sarrus,
         {"det A = a₁₁a₂₂a₃₃ + a₁₂a₂₃a₃₁ + a₁₃a₂₁a₃₂ − a₁₃a₂₂a₃₁ − a₁₁a₂₃a₃₂ − a₁₂a₂₁a₃₃ = "
          "1 · 5 · 10 + 2 · 6 · 7 + 3 · 4 · 8 − 3 · 5 · 7 − 1 · 6 · 8 − 2 · 4 · 10 = "
          "50 + 84 + 96 − 105 − 48 − 80 = −3"},
         "det A = 3 [falsch]",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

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
         {"Spalte 1 = (0; 0; 0) ⇒ det A = 0"},
         "A hat eine Nullspalte [richtig]",
         {}},
        {"equal rows",
         determinantExercise({1, 2, 3, 4, 5, 6, 1, 2, 3}, 7, 2, 2, true),
         {"Zeile 3 = (1, 2, 3) = (1, 2, 3) = Zeile 1 ⇒ det A = 0"},
         "A hat zwei gleiche Zeilen [richtig]",
         {}},
        {"equal columns",
         determinantExercise({1, 2, 1, 3, 4, 3, 5, 6, 5}, 7, 3, 3, true),
         {"Spalte 3 = (1; 3; 5) = (1; 3; 5) = Spalte 1 ⇒ det A = 0"},
         "A hat zwei gleiche Spalten [richtig]",
         {}},
        {"proportional rows",
         determinantExercise({1, 2, 3, 4, 5, 6, 2, 4, 6}, 7, 4, 4, true),
         {"Zeile 3 = (2, 4, 6) = 2 · (1, 2, 3) = 2 · Zeile 1 ⇒ det A = 0",
          // The check by Sarrus comes to 0 as well.
          "= 30 + 24 + 48 − 30 − 24 − 48 = 0"},
         "A hat zwei proportionale Zeilen [richtig]",
         {}},
        {"proportional columns with a negative factor",
         determinantExercise({1, 2, -4, 3, -1, 2, 5, 3, -6}, 7, 5, 5, true),
         {"Spalte 3 = (−4; 2; −6) = (−2) · (2; −1; 3) = (−2) · Spalte 2 ⇒ det A = 0"},
         "A hat zwei proportionale Spalten [richtig]",
         {}},
        {"2x2 equal rows",
         determinantExercise({4, -7, 0, 4, -7}, 3, 2, 2, true),
         {"Zeile 2 = (4, −7) = (4, −7) = Zeile 1 ⇒ det A = 0",
          "det A = a₁₁ · a₂₂ − a₁₂ · a₂₁ = 4 · (−7) − (−7) · 4 = −28 − (−28) = 0"},
         "A hat zwei gleiche Zeilen [richtig]",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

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
         {"Spalte 2 = (3; 5) = (3; 5) = Spalte 1"},
         "A hat zwei proportionale Zeilen [richtig]",
         {"Auch das zeigt A: Zeile 2 = (5, 5) = 5/3 · (3, 3) = 5/3 · Zeile 1."}},
        {"2x2 equal columns answered as equal rows",
         determinantExercise({3, 3, 0, 5, 5}, 3, 3, 2, true),
         {},
         "A hat zwei gleiche Zeilen [richtig]",
         {"Bei einer 2×2-Matrix zählen gleiche und proportionale Zeilen und Spalten"}},
        {"no button chosen",
         determinantExercise({1, 2, 3, 0, 0, 0, 4, 5, 6}, 7, 0, kNoChosenKind, false),
         {},
         "keine Antwort [falsch]",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

Exercise inverseExercise(Cells a, int format, int learnerDet, Cells adjugate, bool right) {
    Exercise e;
    e.page = kPageInverse;
    e.matrixA = a;
    e.formatA = format;
    e.resultForm = format;
    e.solution[0] = learnerDet;
    e.answer = adjugate;
    e.answerRight = right;
    return e;
}

TEST(WorkedSolution, InverseByCofactorsAndAdjugate) {
    const Case cases[] = {
        {"2x2 with a wrong determinant",
         inverseExercise({3, 4, 0, 1, 2}, 3, 3, {2, -4, 0, -1, 3}, false),
         {"det A = a₁₁ · a₂₂ − a₁₂ · a₂₁ = 3 · 2 − 4 · 1 = 6 − 4 = 2", "C₁₁ = (−1)¹⁺¹ · 2 = 2",
          "C₁₂ = (−1)¹⁺² · 1 = −1", "C₂₁ = (−1)²⁺¹ · 4 = −4", "C₂₂ = (−1)²⁺² · 3 = 3",
          "Kofaktormatrix: C = (2, −1; −4, 3)",
          "Adjunkte: die transponierte Kofaktormatrix: adj A = Cᵀ = (2, −4; −1, 3)",
          "Inverse: A⁻¹ = 1/(det A) · adj A = 1/2 · (2, −4; −1, 3)"},
         "A⁻¹ = 1/3 [falsch] · (2 [richtig], −4 [richtig]; −1 [richtig], 3 [richtig])",
         {}},
        {"3x3 with determinant 1",
         inverseExercise({1, 2, 3, 0, 1, 4, 5, 6, 0}, 7, 1, {-24, 18, 5, 20, -15, -4, -5, 4, 1},
                         true),
         {"= 0 + 40 + 0 − 15 − 24 − 0 = 1", "C₁₁ = (−1)¹⁺¹ · |1, 4; 6, 0| = +(1 · 0 − 4 · 6) = −24",
          "C₂₃ = (−1)²⁺³ · |1, 2; 5, 6| = −(1 · 6 − 2 · 5) = 4",
          "adj A = Cᵀ = (−24, 18, 5; 20, −15, −4; −5, 4, 1)",
          "A⁻¹ = 1/(det A) · adj A = 1/1 · (−24, 18, 5; 20, −15, −4; −5, 4, 1)"},
         "A⁻¹ = 1/1 [richtig] · (−24 [richtig], 18 [richtig], 5 [richtig]; 20 [richtig], −15 "
         "[richtig], −4 [richtig]; −5 [richtig], 4 [richtig], 1 [richtig])",
         {}},
        {"singular 3x3",
         inverseExercise({2, 0, 1, 1, 3, 2, 1, 1, 1}, 7, 1, {1, 1, -3, 1, 1, -3, -2, -2, 6}, false),
         {"= 6 + 0 + 1 − 3 − 4 − 0 = 0", "Keine Inverse: det A = 0 ⇒ A ist nicht invertierbar",
          "C₁₂ = (−1)¹⁺² · |1, 2; 1, 1| = −(1 · 1 − 2 · 1) = 1",
          "adj A = Cᵀ = (1, 1, −3; 1, 1, −3; −2, −2, 6)", "Einzugeben sind det A = 0 und adj A"},
         "A⁻¹ = 1/1 [falsch] · (1 [richtig], 1 [richtig], −3 [richtig]; 1 [richtig], 1 [richtig], "
         "−3 [richtig]; −2 [richtig], −2 [richtig], 6 [richtig])",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
    // A singular matrix has no 1/det A step at all.
    const std::string singular = stepsText(workedSolution(cases[2].exercise));
    EXPECT_THAT(singular, Not(HasSubstr("1/0")));
}

Exercise specialExercise(Cells a, int kind, int chosen, bool right) {
    Exercise e;
    e.page = kPageSpecial;
    e.matrixA = a;
    e.specialKind = kind;
    e.chosenKind = chosen;
    e.answerRight = right;
    e.resultForm = kFormNone;
    return e;
}

TEST(WorkedSolution, SpecialKindsRightAndWrong) {
    const Cells zero{};
    const Cells identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Cells diagonal{2, 0, 0, 0, -3, 0, 0, 0, 5};
    const Cells upper{1, 2, 3, 0, 4, 5, 0, 0, 6};
    const Cells symmetric{1, 2, 3, 2, 5, 6, 3, 6, 9};
    const Cells skew{0, 2, -3, -2, 0, 4, 3, -4, 0};
    // Only the middle column or row belongs to a column or row matrix; the rest is left over.
    const Cells column{99, 4, 99, 99, -5, 99, 99, 6, 99};
    const Cells row{99, 99, 99, 7, 0, -8, 99, 99, 99};
    const Case cases[] = {
        {"zero, right",
         specialExercise(zero, 0, 0, true),
         {"Alle Elemente von A sind 0. ⇒ A ist eine Nullmatrix."},
         "A ist eine Nullmatrix [richtig]",
         {}},
        {"zero called diagonal",
         specialExercise(zero, 0, 2, false),
         {},
         "A ist eine Diagonalmatrix [falsch]",
         {"A ist zwar auch eine Diagonalmatrix (a₁₂ = a₁₃ = a₂₁ = a₂₃ = a₃₁ = a₃₂ = 0), gefragt "
          "ist aber die Art, die A am genauesten beschreibt: Nullmatrix."}},
        {"identity called diagonal is right",
         specialExercise(identity, 1, 2, true),
         {"a₁₁ = a₂₂ = a₃₃ = 1, alle anderen Elemente sind 0. ⇒ A ist eine Einheitsmatrix."},
         "A ist eine Diagonalmatrix [richtig]",
         {}},
        {"diagonal called identity",
         specialExercise(diagonal, 2, 1, false),
         {"a₁₂ = a₁₃ = a₂₁ = a₂₃ = a₃₁ = a₃₂ = 0 ⇒ A ist eine Diagonalmatrix."},
         "A ist eine Einheitsmatrix [falsch]",
         {"A ist keine Einheitsmatrix: a₁₁ = 2 ≠ 1"}},
        {"diagonal of ones is the identity too",
         specialExercise(identity, 2, 1, true),
         {"A ist sogar die Einheitsmatrix"},
         "A ist eine Einheitsmatrix [richtig]",
         {}},
        {"triangular called symmetric",
         specialExercise(upper, 3, 4, false),
         {"a₂₁ = a₃₁ = a₃₂ = 0: obere Dreiecksmatrix. ⇒ A ist eine Dreiecksmatrix."},
         "A ist eine symmetrische Matrix [falsch]",
         {"A ist keine symmetrische Matrix: a₂₁ = 0 ≠ 2 = a₁₂"}},
        {"symmetric, right",
         specialExercise(symmetric, 4, 4, true),
         {"a₂₁ = a₁₂ = 2, a₃₁ = a₁₃ = 3, a₃₂ = a₂₃ = 6 ⇒ Aᵀ = (1, 2, 3; 2, 5, 6; 3, 6, 9) = A ⇒ "
          "A ist eine symmetrische Matrix."},
         "A ist eine symmetrische Matrix [richtig]",
         {}},
        {"symmetric called skew-symmetric",
         specialExercise(symmetric, 4, 5, false),
         {},
         "A ist eine schiefsymmetrische Matrix [falsch]",
         {"A ist keine schiefsymmetrische Matrix: a₁₁ = 1 ≠ 0 auf der Hauptdiagonale."}},
        {"skew-symmetric called symmetric",
         specialExercise(skew, 5, 4, false),
         {"a₁₁ = a₂₂ = a₃₃ = 0, a₂₁ = −a₁₂ = −2, a₃₁ = −a₁₃ = 3, a₃₂ = −a₂₃ = −4 ⇒ Aᵀ = (0, "
          "−2, 3; 2, 0, −4; −3, 4, 0) = −A"},
         "A ist eine symmetrische Matrix [falsch]",
         {"A ist keine symmetrische Matrix: a₂₁ = −2 ≠ 2 = a₁₂"}},
        {"column called row",
         specialExercise(column, 6, 7, false),
         {"A hat 3 Zeilen und 1 Spalte. ⇒ A ist eine Spaltenmatrix."},
         "A ist eine Zeilenmatrix [falsch]",
         {"A ist keine Zeilenmatrix: A hat 3 Zeilen, eine Zeilenmatrix nur eine."}},
        {"row called triangular",
         specialExercise(row, 7, 3, false),
         {"A hat 1 Zeile und 3 Spalten. ⇒ A ist eine Zeilenmatrix."},
         "A ist eine Dreiecksmatrix [falsch]",
         {"A ist keine Dreiecksmatrix: A ist eine 1×3-Matrix und nicht quadratisch."}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
    // The board shows a column matrix as its middle column alone.
    EXPECT_EQ(plainText(workedSolution(cases[9].exercise).exercise),
              "A = (4; −5; 6) — welche spezielle Matrix ist A?");
}

TEST(WorkedSolution, HighlightsTheLinesThatShowTheReason) {
    const worksteps::WorkedSolution w =
        workedSolution(determinantExercise({1, 2, 3, 4, 5, 6, 2, 4, 6}, 7, 4, 4, true));
    const auto& a = std::get<worksteps::Matrix>(w.exercise.at(2));
    const std::array<Mark, 9> expected{Mark::Highlight, Mark::Highlight, Mark::Highlight,
                                       Mark::None,      Mark::None,      Mark::None,
                                       Mark::Highlight, Mark::Highlight, Mark::Highlight};
    EXPECT_EQ(a.marks, expected);
}

TEST(WorkedSolution, ValuesOutsideTheirRangeGiveNoSteps) {
    // Formats and kinds that no page makes, and extreme cells: nothing to work out, nothing
    // undefined on the way.
    const Cells extreme{INT_MIN, INT_MAX, -1, INT_MIN, INT_MAX, 1, INT_MIN, 0, INT_MAX};
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 100, 103}) {
        for (int format : {-1, 8, 42}) {
            Exercise e =
                matrixExercise(page, extreme, format, extreme, format, format, extreme, false);
            e.detKind = 6;
            e.specialKind = format;
            SCOPED_TRACE(page);
            EXPECT_TRUE(workedSolution(e).steps.empty());
        }
        // Valid formats with extreme cells wrap instead of overflowing.
        Exercise e = matrixExercise(page, extreme, 7, extreme, 7, 7, extreme, false);
        e.detKind = 2;
        e.chosenKind = 4;
        EXPECT_FALSE(plainText(workedSolution(e)).empty());
    }
}

} // namespace
