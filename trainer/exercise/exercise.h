#pragma once

// The exercise as a value: what the engine made, what the learner answered, and the verdict.
// The dialog holds the current exercise and the last answered one; everything that explains an
// answer after the fact (feedback, the board in words, the worked solution) reads the latter.
// Plain data without Qt, so rules and tests take it without a window.

#include <array>

// Nine cells in row-major order a11, a12, a13, a21, ... a33; a smaller matrix occupies the
// upper-left block of its format.
using Cells = std::array<int, 9>;

// Page numbers of Current_Page.
enum Page : int {
    kPageMainMenu = 0,
    kPageTranspose = 1,
    kPageSum = 2,
    kPageScalar = 3,
    kPageProduct = 4,
    kPageDeterminant = 5,
    kPageInverse = 6,
    kPageSpecial = 7,
    kPageGauss = 8,
    kPageResourceError = 100,
    kPageHints = 101,
    kPageInfo = 102,
    kPageEvaluation = 103,
};

// The exercise pages run from kPageTranspose to kLastExercisePage; those up to kLastEnginePage
// take their exercises from the engine, the row-reduction page makes its own.
inline constexpr int kLastEnginePage = kPageSpecial;
inline constexpr int kLastExercisePage = kPageGauss;

// Format codes of Matrix_Format, formatA, formatB and resultForm: rows x columns.
enum FormatCode : int {
    kFormat1x2 = 0,
    kFormat1x3 = 1,
    kFormat2x1 = 2,
    kFormat2x2 = 3,
    kFormat2x3 = 4,
    kFormat3x1 = 5,
    kFormat3x2 = 6,
    kFormat3x3 = 7,
};

// Values of Result_Form beyond the format codes 0 .. 7.
enum ResultFormCode : int {
    kFormNone = -1,
    kFormNotDefined = 8,
    kFormScalar = 9,
};

// Why a determinant exercise is zero, as the engine reports it; kinds from kFirstComputedDetKind
// on are random matrices whose value the learner computes.
enum DeterminantKind : int {
    kDetZeroRow = 0,
    kDetZeroColumn = 1,
    kDetEqualRows = 2,
    kDetEqualColumns = 3,
    kDetProportionalRows = 4,
    kDetProportionalColumns = 5,
    kFirstComputedDetKind = 6,
};

enum SpecialKind : int {
    kSpecialZero = 0,
    kSpecialIdentity = 1,
    kSpecialDiagonal = 2,
    kSpecialTriangular = 3,
    kSpecialSymmetric = 4,
    kSpecialSkewSymmetric = 5,
    kSpecialColumn = 6,
    kSpecialRow = 7,
};

// No answer button was chosen (the exercise is answered in fields).
inline constexpr int kNoChosenKind = -1;

struct Exercise {
    int page = kPageMainMenu;
    Cells matrixA{};
    Cells matrixB{};
    int formatA = 0;
    int formatB = 0;
    // Page 2: 0 addition, any other value subtraction.
    int operatorCode = 0;
    // Page 3.
    int scalar = 0;
    // Page 5: 0 .. 5 the reason why the determinant is zero, 6 .. 9 a value to compute.
    int detKind = 0;
    // Page 7: the kind of special matrix, 0 .. 7.
    int specialKind = 0;
    // The form the learner chose in the form box (a format code or a ResultFormCode).
    int resultForm = kFormNone;
    // The learner's cells, converted as the judge reads them.
    Cells answer{};
    // As the judge leaves it: page 4 the product (a 1x1 product in s11), page 5 a computed
    // determinant in s11, page 6 the learner's determinant from the field under the fraction bar
    // in s11. Other cells keep earlier values.
    Cells solution{};
    // Pages 5 and 7: the kind named by the answer button the learner chose.
    int chosenKind = kNoChosenKind;
    bool answerRight = false;
};
