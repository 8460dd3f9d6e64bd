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
    Page_Main_Menu = 0,
    Page_Transpose = 1,
    Page_Sum = 2,
    Page_Scalar = 3,
    Page_Product = 4,
    Page_Determinant = 5,
    Page_Inverse = 6,
    Page_Special = 7,
    Page_Resource_Error = 100,
    Page_Hints = 101,
    Page_Info = 102,
    Page_Evaluation = 103,
};

// Values of Result_Form beyond the format codes 0 .. 7.
enum ResultFormCode : int {
    Form_None = -1,
    Form_Not_Defined = 8,
    Form_Scalar = 9,
    Form_Special_Page = 10,
    Form_Determinant_Page = 11,
};

// No answer button was chosen (the exercise is answered in fields).
inline constexpr int No_Chosen_Kind = -1;

struct Exercise {
    int page = Page_Main_Menu;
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
    int resultForm = Form_None;
    // The learner's cells, converted as the judge reads them.
    Cells answer{};
    // As the judge leaves it: page 4 the product (a 1x1 product in s11), page 5 a computed
    // determinant in s11, page 6 the learner's determinant from the field under the fraction bar
    // in s11. Other cells keep earlier values.
    Cells solution{};
    // Pages 5 and 7: the kind named by the answer button the learner chose.
    int chosenKind = No_Chosen_Kind;
    bool answerRight = false;
};
