#pragma once

// The exercise as a value: what the engine made, what the learner answered, and the verdict.
// The dialog holds the current exercise and the last answered one; everything that explains an
// answer after the fact (feedback, the board in words, the worked solution) reads the latter.
// Plain data without Qt, so rules and tests take it without a window.

#include <array>
#include <optional>
#include <variant>

// Nine cells in row-major order a11, a12, a13, a21, ... a33; a smaller matrix occupies the
// upper-left block of its format.
using Cells = std::array<int, 9>;

// The trainer's pages; the value is the page code and, except for the row-reduction page, whose
// texts are its own, the section of the page's texts.
enum class Page : int {
    MainMenu = 0,
    Transpose = 1,
    Sum = 2,
    Scalar = 3,
    Product = 4,
    Determinant = 5,
    Inverse = 6,
    Special = 7,
    Gauss = 8,
    Prozesse = 9,
    ResourceError = 100,
    Hints = 101,
    Info = 102,
    Evaluation = 103,
};

// The exercise pages run from Page::Transpose to kLastExercisePage; those up to kLastEnginePage
// take their exercises from the engine, the row-reduction and process pages make their own.
inline constexpr Page kLastEnginePage = Page::Special;
inline constexpr Page kLastExercisePage = Page::Prozesse;

// The format of a matrix, rows x columns; the value is the engine's format code.
enum class Format : int {
    Matrix1x2 = 0,
    Matrix1x3 = 1,
    Matrix2x1 = 2,
    Matrix2x2 = 3,
    Matrix2x3 = 4,
    Matrix3x1 = 5,
    Matrix3x2 = 6,
    Matrix3x3 = 7,
};

// What the learner picks in a form box: a matrix of one of the formats, or no matrix at all.
// The matrix forms share their order (and value) with Format, which the form boxes list first.
enum class ResultForm : int {
    None = -1,
    Matrix1x2 = 0,
    Matrix1x3 = 1,
    Matrix2x1 = 2,
    Matrix2x2 = 3,
    Matrix2x3 = 4,
    Matrix3x1 = 5,
    Matrix3x2 = 6,
    Matrix3x3 = 7,
    NotDefined = 8,
    Scalar = 9,
};

constexpr ResultForm resultFormOf(Format format) {
    return static_cast<ResultForm>(static_cast<int>(format));
}

// The format of a matrix form; nothing for None, NotDefined and Scalar.
constexpr std::optional<Format> formatOf(ResultForm form) {
    if (form >= ResultForm::Matrix1x2 && form <= ResultForm::Matrix3x3) {
        return static_cast<Format>(static_cast<int>(form));
    }
    return std::nullopt;
}

// Why a determinant exercise is zero, as the engine reports it; kinds from FirstComputed on (the
// engine makes 6 .. 9) are random matrices whose value the learner computes.
enum class DeterminantKind : int {
    ZeroRow = 0,
    ZeroColumn = 1,
    EqualRows = 2,
    EqualColumns = 3,
    ProportionalRows = 4,
    ProportionalColumns = 5,
    FirstComputed = 6,
};

// A determinant kind that names a reason why the value is zero (not a value to compute).
constexpr bool isZeroReason(DeterminantKind detKind) {
    return detKind >= DeterminantKind::ZeroRow && detKind < DeterminantKind::FirstComputed;
}

enum class SpecialKind : int {
    Zero = 0,
    Identity = 1,
    Diagonal = 2,
    Triangular = 3,
    Symmetric = 4,
    SkewSymmetric = 5,
    Column = 6,
    Row = 7,
};

// What an answer button names: a reason for a zero determinant (page 5) or a special kind
// (page 7).
using AnswerKind = std::variant<DeterminantKind, SpecialKind>;

struct Exercise {
    Page page = Page::MainMenu;
    Cells matrixA{};
    Cells matrixB{};
    Format formatA = Format::Matrix1x2;
    Format formatB = Format::Matrix1x2;
    // Page 2: 0 addition, any other value subtraction.
    int operatorCode = 0;
    // Page 3.
    int scalar = 0;
    // Page 5: 0 .. 5 the reason why the determinant is zero, 6 .. 9 a value to compute.
    DeterminantKind detKind = DeterminantKind::ZeroRow;
    // Page 7: the kind of special matrix, 0 .. 7.
    SpecialKind specialKind = SpecialKind::Zero;
    // The form the learner chose in the form box.
    ResultForm resultForm = ResultForm::None;
    // The learner's cells, converted as the judge reads them.
    Cells answer{};
    // As the judge leaves it: page 4 the product (a 1x1 product in s11), page 5 a computed
    // determinant in s11, page 6 the learner's determinant from the field under the fraction bar
    // in s11. Other cells keep earlier values.
    Cells solution{};
    // Pages 5 and 7: the kind named by the answer button the learner chose; nothing when the
    // exercise is answered in fields.
    std::optional<AnswerKind> chosenKind;
    bool answerRight = false;
};

// The kind that the chosen answer button names, when it is one of that type.
template <class Kind> constexpr std::optional<Kind> chosenKindAs(const Exercise& e) {
    if (e.chosenKind) {
        if (const Kind* kind = std::get_if<Kind>(&*e.chosenKind)) {
            return *kind;
        }
    }
    return std::nullopt;
}
