// Pages 1 to 4: a result matrix worked out entry by entry, and the learner's form and entries
// marked against it.

#include "workstepscases.h"

namespace {

using namespace workstepscases;

// The steps follow from A alone, while the marks and notes depend on the chosen form and the
// entries, so one list of steps serves all five answers.
TEST(WorkedSolution, TransposeTurnsRowsIntoColumns) {
    // A 2x3 with a negative and a zero entry; its transpose is 3x2.
    const Cells a{1, -2, 0, 4, 5, -6, 0, 0, 0};
    // Cells are stored in rows of three whatever the format, so a 3x2 matrix leaves indices 2, 5
    // and 8 unused. Packed without these gaps, -2 would land in the third column of the first row.
    const Cells right{1, 4, 0, -2, 5, 0, 0, -6, 0};
    // at(2, 1) counts from zero, so only the -6 in the third row, at index 7, loses its sign.
    Cells oneWrong = right;
    oneWrong[at(2, 1)] = 6;
    const std::vector<std::string> steps{
        // A rule with several lines is read one line each.
        "Regel:\nZeile i von A wird Spalte i von Aᵀ\nZeile 1: (1, −2, 0) wird Spalte 1: ((1), "
        "(−2), "
        "(0))\nZeile 2: (4, 5, −6) wird Spalte 2: ((4), (5), (−6))\n",
        "A ist eine 2×3-Matrix, also ist Aᵀ eine 3×2-Matrix.",
        "Ergebnis: Aᵀ = ((1, 4), (−2, 5), (0, −6))",
    };
    // With the 2x3 form, the typed 4 in row 2, column 1 is compared with -2 and is wrong, although
    // A has it there. The 5 on the diagonal stays right, and the third column lies outside 3x2, so
    // it is neither right nor wrong. NotDefined and None are both marked as a whole, but None has
    // its own note.
    const Case cases[] = {
        {"right",
         matrixExercise(Page::Transpose, a, 4, {}, 0, 6, right, true),
         steps,
         "Aᵀ = ((1 [richtig], 4 [richtig]), (−2 [richtig], 5 [richtig]), (0 [richtig], −6 "
         "[richtig]))",
         {}},
        {"one entry wrong",
         matrixExercise(Page::Transpose, a, 4, {}, 0, 6, oneWrong, false),
         steps,
         "Aᵀ = ((1 [richtig], 4 [richtig]), (−2 [richtig], 5 [richtig]), (0 [richtig], 6 "
         "[falsch]))",
         {}},
        {"form of A instead of its transpose",
         matrixExercise(Page::Transpose, a, 4, {}, 0, 4, {1, -2, 0, 4, 5, -6}, false),
         steps,
         "Aᵀ = ((1 [richtig], −2 [falsch], 0 [zählt nicht]), (4 [falsch], 5 [richtig], −6 [zählt "
         "nicht]))",
         {"Als Ergebnisform hast du „2×3-Matrix“ gewählt; richtig ist „3×2-Matrix“."}},
        {"not defined chosen",
         matrixExercise(Page::Transpose, a, 4, {}, 0, ResultForm::NotDefined, {}, false),
         steps,
         "Aᵀ = nicht definiert [falsch]",
         {"richtig ist „3×2-Matrix“"}},
        {"no form",
         matrixExercise(Page::Transpose, a, 4, {}, 0, ResultForm::None, {}, false),
         steps,
         "Aᵀ = keine Ergebnisform [falsch]",
         {"Du hast keine Ergebnisform gewählt; richtig ist „3×2-Matrix“."}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

TEST(WorkedSolution, SumAndDifferenceCellByCell) {
    // These two serve only the undefined sums below. Format 0 reads a as the 1x2 row (3, -2), and
    // format 2 reads b as a 2x1 column from indices 0 and 3, which gives -4 and 0.
    const Cells a{3, -2, 0, 5};
    const Cells b{-4, -2, 7, 0};
    // As 2x2 cells: a = (3, -2; 0, 5), b = (-4, -2; 7, 0) in the upper-left block.
    const Cells a2{3, -2, 0, 0, 5, 0};
    // The second row has to start at index 3: in b the 7 sits at index 2, which a 2x2 format does
    // not read.
    const Cells b2{-4, -2, 0, 7, 0, 0};
    // The answer leaves index 2 at 0 as a gap; its last entry, 5, is 5 − 0.
    Exercise difference = matrixExercise(Page::Sum, a2, 3, b2, 3, 3, {7, 0, 0, -7, 5}, true);
    // The code 1 makes the exercise a subtraction; the sum below leaves the field as
    // matrixExercise set it.
    difference.operatorCode = 1;
    // The upper-left 2x2 block is right, yet the answer as a whole is wrong because form 7 is 3x3.
    // The five extra cells hold nonzero values and a zero, to show that neither kind counts.
    Exercise sum = matrixExercise(Page::Sum, a2, 3, b2, 3, 7, {-1, -4, 9, 7, 5, 0, 1, 1, 1}, false);
    // Where the sum is undefined there is no result to compare with, so typed entries do not
    // count, rather than being wrong.
    const Case cases[] = {
        {"difference with negative operands",
         difference,
         {"c₁₁ = a₁₁ − b₁₁ = 3 − (−4) = 7", "c₁₂ = a₁₂ − b₁₂ = −2 − (−2) = 0",
          "c₂₁ = a₂₁ − b₂₁ = 0 − 7 = −7", "Ergebnis: A − B = ((7, 0), (−7, 5))"},
         "A − B = ((7 [richtig], 0 [richtig]), (−7 [richtig], 5 [richtig]))",
         {}},
        {"sum typed into a larger form",
         sum,
         {"c₁₁ = a₁₁ + b₁₁ = 3 + (−4) = −1", "c₂₁ = a₂₁ + b₂₁ = 0 + 7 = 7",
          "Ergebnis: A + B = ((−1, −4), (7, 5))"},
         "A + B = ((−1 [richtig], −4 [richtig], 9 [zählt nicht]), (7 [richtig], 5 [richtig], 0 "
         "[zählt nicht]), (1 [zählt nicht], 1 [zählt nicht], 1 [zählt nicht]))",
         {"Die Felder außerhalb der 2×2-Ergebnismatrix zählen nicht."}},
        {"no sum of a row and a column, rightly said",
         matrixExercise(Page::Sum, a, 0, b, 2, ResultForm::NotDefined, {}, true),
         // No full stop before the conclusion.
         {"A ist eine 1×2-Matrix, B ist eine 2×1-Matrix\n⇒ A + B ist nicht definiert"},
         "A + B = nicht definiert [richtig]",
         {}},
        {"no sum, but a matrix entered",
         matrixExercise(Page::Sum, a, 0, b, 2, 0, {1, 2}, false),
         {"A + B ist nicht definiert"},
         "A + B = (1 [zählt nicht], 2 [zählt nicht])",
         {"Als Ergebnisform hast du „1×2-Matrix“ gewählt; richtig ist „nicht definiert“."}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

// A negative factor is bracketed inside a product, also when it comes first, but neither in the
// sentence naming k nor as a result.
TEST(WorkedSolution, ScalarMultipleBracketsNegativeFactors) {
    // The last entry has a sign slip: (−2) · (−4) is 8, and -8 was typed.
    Exercise e = matrixExercise(Page::Scalar, {3, 0, -4}, 1, {}, 0, 1, {-6, 0, -8}, false);
    e.scalar = -2;
    expectCase({"negative scalar",
                e,
                {"Jedes Element von A wird mit k = −2 multipliziert.",
                 "c₁₁ = k · a₁₁ = (−2) · 3 = −6", "c₁₂ = k · a₁₂ = (−2) · 0 = 0",
                 "c₁₃ = k · a₁₃ = (−2) · (−4) = 8", "Ergebnis: (−2) · A = (−6, 0, 8)"},
                "(−2) · A = (−6 [richtig], 0 [richtig], −8 [falsch])",
                {}});
    // The exercise names k and A, as the steps do.
    EXPECT_EQ(plainText(workedSolution(e).exercise), "k = −2, A = (3, 0, −4); k · A = ?");
}

// The format of the product is settled before its entries: the columns of A must equal the rows of
// B, and a 1x1 result counts as a scalar, not as a matrix form.
TEST(WorkedSolution, ProductRowTimesColumn) {
    // A column operand takes its second entry from index 3, so {9, 0, 0, -2} is 9 above -2. In the
    // second case -3 is the correct value, but it does not count because a matrix form was chosen.
    // In the 1x3 product, a negative term is written as a subtraction, so 6 + (−6) reads 6 − 6 = 0
    // and the typed 1 is wrong. A column times a row has one product per entry, so no line of sums
    // appears.
    const Case cases[] = {
        {"1x1 product is a scalar",
         matrixExercise(Page::Product, {1, 6}, 0, {9, 0, 0, -2}, 2, ResultForm::Scalar, {-3}, true),
         {"Spaltenzahl von A = Zeilenzahl von B = 2\n⇒ A · B ist eine 1×1-Matrix, also ein Skalar.",
          "c₁₁ = a₁₁ · b₁₁ + a₁₂ · b₂₁ = 1 · 9 + 6 · (−2) = 9 − 12 = −3",
          "Ergebnis: A · B = −3 (ein Skalar)"},
         "A · B = −3 [richtig]",
         {}},
        {"1x1 product entered as a matrix",
         matrixExercise(Page::Product, {1, 6}, 0, {9, 0, 0, -2}, 2, 3, {-3}, false),
         {"= −3"},
         "A · B = ((−3 [zählt nicht], 0 [zählt nicht]), (0 [zählt nicht], 0 [zählt nicht]))",
         {"richtig ist „Skalar“"}},
        {"columns of A differ from rows of B",
         matrixExercise(Page::Product, {1, 2, 0, 3, 4}, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 7, 7, {},
                        false),
         {"Spaltenzahl von A ≠ Zeilenzahl von B, 2 ≠ 3\n⇒ A · B ist nicht definiert."},
         "A · B = ((0 [zählt nicht], 0 [zählt nicht], 0 [zählt nicht]), (0 [zählt nicht], 0 [zählt "
         "nicht], 0 [zählt nicht]), (0 [zählt nicht], 0 [zählt nicht], 0 [zählt nicht]))",
         {"richtig ist „nicht definiert“"}},
        {"a row times a 2x3 matrix",
         matrixExercise(Page::Product, {2, -1}, 0, {1, 0, 3, 4, -5, 6}, 4, 1, {-2, 5, 1}, false),
         {"c₁₁ = a₁₁ · b₁₁ + a₁₂ · b₂₁ = 2 · 1 + (−1) · 4 = 2 − 4 = −2",
          "c₁₂ = a₁₁ · b₁₂ + a₁₂ · b₂₂ = 2 · 0 + (−1) · (−5) = 0 + 5 = 5",
          "c₁₃ = a₁₁ · b₁₃ + a₁₂ · b₂₃ = 2 · 3 + (−1) · 6 = 6 − 6 = 0",
          "Ergebnis: A · B = (−2, 5, 0)"},
         "A · B = (−2 [richtig], 5 [richtig], 1 [falsch])",
         {}},
        {"a column times a row: single products",
         matrixExercise(Page::Product, {2, 0, 0, -3}, 2, {4, 5}, 0, 3, {8, 10, 0, -12, -15}, true),
         {"c₂₁ = a₂₁ · b₁₁ = (−3) · 4 = −12", "Ergebnis: A · B = ((8, 10), (−12, −15))"},
         "A · B = ((8 [richtig], 10 [richtig]), (−12 [richtig], −15 [richtig]))",
         {}},
    };
    for (const Case& c : cases) {
        expectCase(c);
    }
}

} // namespace
