// Page 7: the kind of a special matrix, and why the learner's kind does or does not fit.

#include "codenumbers.h"
#include "workstepscases.h"

namespace {

using namespace workstepscases;

// Builds one question from the kind A was made as (kind) and the kind the learner picked (chosen).
// The verdict is passed in as right and not worked out here; expectCase then checks that the
// solution hands the same verdict back.
Exercise specialExercise(Cells a, int kind, std::optional<int> chosen, bool right) {
    Exercise e;
    e.page = Page::Special;
    e.matrixA = a;
    e.specialKind = asKind(kind);
    // Tests whether a kind was given, not whether it is nonzero: kind 0, the zero matrix, is a
    // real choice and must be stored. With std::nullopt, chosenKind keeps its default.
    if (chosen) {
        e.chosenKind = asKind(*chosen);
    }
    e.answerRight = right;
    e.resultForm = ResultForm::None;
    return e;
}

TEST(WorkedSolution, SpecialKindsRightAndWrong) {
    const Cells zero{};
    const Cells identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Cells diagonal{2, 0, 0, 0, -3, 0, 0, 0, 5};
    // Fails symmetry at the first mirrored pair, a₂₁ = 0 against a₁₂ = 2, which is the pair the
    // note has to quote.
    const Cells upper{1, 2, 3, 0, 4, 5, 0, 0, 6};
    const Cells symmetric{1, 2, 3, 2, 5, 6, 3, 6, 9};
    // The signs above the diagonal are mixed so that the negation shows both ways: a₂₁ = −2 comes
    // from 2, and a₃₁ = 3 comes from −3.
    const Cells skew{0, 2, -3, -2, 0, 4, 3, -4, 0};
    // Only the middle column or row belongs to a column or row matrix; the rest is left over.
    const Cells column{99, 4, 99, 99, -5, 99, 99, 6, 99};
    const Cells row{99, 99, 99, 7, 0, -8, 99, 99, 99};
    // Kinds go by number: 0 zero, 1 identity, 2 diagonal, 3 triangular, 4 symmetric, 5
    // skew-symmetric, 6 column, 7 row. An empty steps list checks no steps, while an empty notes
    // list demands that there are no notes. The identity matrix is used as kind 1 and as kind 2,
    // and each time the other name is accepted without a note. The zero matrix called diagonal is
    // also true, but comes in as wrong and so needs its note.
    const Case cases[] = {
        {"zero, right",
         specialExercise(zero, 0, 0, true),
         {"Alle Elemente von A sind 0 ⇒ A ist eine Nullmatrix."},
         "A ist eine Nullmatrix [richtig]",
         {}},
        {"zero called diagonal",
         specialExercise(zero, 0, 2, false),
         {},
         "A ist eine Diagonalmatrix [falsch]",
         {"A ist zwar auch eine Diagonalmatrix: a₁₂ = a₁₃ = a₂₁ = a₂₃ = a₃₁ = a₃₂ = 0. Gefragt "
          "ist aber die Art, die A am genauesten beschreibt: A ist eine Nullmatrix."}},
        {"identity called diagonal is right",
         specialExercise(identity, 1, 2, true),
         {"a₁₁ = a₂₂ = a₃₃ = 1, alle anderen Elemente sind 0 ⇒ A ist eine Einheitsmatrix."},
         "A ist eine Diagonalmatrix [richtig]",
         {}},
        {"diagonal called identity",
         specialExercise(diagonal, 2, 1, false),
         {"a₁₂ = a₁₃ = a₂₁ = a₂₃ = a₃₁ = a₃₂ = 0 ⇒ A ist eine Diagonalmatrix."},
         "A ist eine Einheitsmatrix [falsch]",
         {"A ist keine Einheitsmatrix: a₁₁ = 2 ≠ 1."}},
        {"diagonal of ones is the identity too",
         specialExercise(identity, 2, 1, true),
         {"A ist sogar die Einheitsmatrix"},
         "A ist eine Einheitsmatrix [richtig]",
         {}},
        {"triangular called symmetric",
         specialExercise(upper, 3, 4, false),
         {"a₂₁ = a₃₁ = a₃₂ = 0 (obere Dreiecksmatrix) ⇒ A ist eine Dreiecksmatrix."},
         "A ist eine symmetrische Matrix [falsch]",
         {"A ist keine symmetrische Matrix: a₂₁ = 0 ≠ 2 = a₁₂."}},
        {"symmetric, right",
         specialExercise(symmetric, 4, 4, true),
         {"a₂₁ = a₁₂ = 2, a₃₁ = a₁₃ = 3, a₃₂ = a₂₃ = 6\n⇒ Aᵀ = ((1, 2, 3), (2, 5, 6), (3, 6, 9)) = "
          "A\n⇒ A ist eine symmetrische Matrix."},
         "A ist eine symmetrische Matrix [richtig]",
         {}},
        {"symmetric called skew-symmetric",
         specialExercise(symmetric, 4, 5, false),
         {},
         "A ist eine schiefsymmetrische Matrix [falsch]",
         {"A ist keine schiefsymmetrische Matrix: a₁₁ = 1 ≠ 0 auf der Hauptdiagonale."}},
        {"skew-symmetric called symmetric",
         specialExercise(skew, 5, 4, false),
         {"a₁₁ = a₂₂ = a₃₃ = 0, a₂₁ = −a₁₂ = −2, a₃₁ = −a₁₃ = 3, a₃₂ = −a₂₃ = −4\n⇒ Aᵀ = ((0, "
          "−2, 3), (2, 0, −4), (−3, 4, 0)) = −A"},
         "A ist eine symmetrische Matrix [falsch]",
         {"A ist keine symmetrische Matrix: a₂₁ = −2 ≠ 2 = a₁₂."}},
        {"column called row",
         specialExercise(column, 6, 7, false),
         {"A hat 3 Zeilen und 1 Spalte ⇒ A ist eine Spaltenmatrix."},
         "A ist eine Zeilenmatrix [falsch]",
         {"A ist keine Zeilenmatrix: A hat 3 Zeilen, eine Zeilenmatrix nur eine."}},
        {"row called triangular",
         specialExercise(row, 7, 3, false),
         {"A hat 1 Zeile und 3 Spalten ⇒ A ist eine Zeilenmatrix."},
         "A ist eine Dreiecksmatrix [falsch]",
         {"A ist keine Dreiecksmatrix: A ist eine 1×3-Matrix und nicht quadratisch."}},
    };
    // The order of the rows matters after this loop, where the column matrix is fetched again as
    // cases[9]; a row inserted before it shifts that index.
    for (const Case& c : cases) {
        expectCase(c);
    }
    // The board shows a column matrix as its middle column alone.
    EXPECT_EQ(plainText(workedSolution(cases[9].exercise).exercise),
              "A = ((4), (−5), (6)) — welche spezielle Matrix ist A?");
}

} // namespace
