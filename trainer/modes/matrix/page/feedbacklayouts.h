#pragma once

// The tables of the feedback of pages 1 to 4 whose rows the exercise chooses: the band of each
// page, and the solution lines of pages 1 and 3 by A's format. In a header so that the screenshot
// scenes can be checked to draw every row.

#include "exercise/exercise.h"
#include "geometry.h"
#include "modes/square/rules/squarelayout.h"

#include <array>

struct PageBand {
    Page page;
    platform::Rect band;
};

// The part of the board each page's feedback owns.
inline constexpr std::array<PageBand, 7> kFeedbackBands{{
    {Page::Transpose, {195, 210, 690, 243}},
    {Page::Sum, {195, 300, 690, 153}},
    {Page::Scalar, {195, 300, 690, 153}},
    {Page::Product, {195, 300, 690, 153}},
    {Page::Determinant, kDeterminantFeedbackBand},
    {Page::Inverse, kInverseFeedbackBand},
    {Page::Special, kSpecialFeedbackBand},
}};

// ---- Page 1: the operand and its transpose.

struct TransposeLayout {
    int y0;
    int label;
    int operandOpen;
    int operandClose;
    int separator;
    int transposeOpen;
    int transposeClose;
    int nicht;
};
// By A's format; x values are offsets from kTransposeLineX.
inline constexpr std::array<TransposeLayout, 8> kTransposeLayouts{{
    {280, 180, 10, 75, 90, 205, 240, 290},
    {290, 190, 10, 105, 120, 205, 240, 290},
    {280, 180, 10, 45, 60, 205, 275, 320},
    {280, 180, 10, 80, 90, 205, 275, 320},
    {290, 190, 10, 110, 120, 205, 270, 310},
    {290, 180, 10, 45, 60, 205, 305, 350},
    {290, 185, 10, 75, 90, 205, 305, 350},
    {290, 190, 10, 110, 125, 205, 305, 350},
}};

// ---- Page 3: scalar times operand equals product.

struct ScalarLayout {
    int operandClose;
    int equals;
    std::array<int, 3> productColumns;
    int productOpen;
    int productClose;
    int nicht;
    int answer;
};
// By A's format; offsets from kSolutionLine.
inline constexpr std::array<ScalarLayout, 8> kScalarLayouts{{
    {115, 155, {195, 240, 0}, 175, 270, 290, 350},
    {145, 185, {225, 275, 325}, 205, 355, 370, 430},
    {85, 120, {160, 0, 0}, 140, 190, 210, 260},
    {115, 155, {195, 240, 0}, 175, 270, 290, 350},
    {145, 175, {205, 250, 295}, 185, 330, 350, 410},
    {85, 120, {160, 0, 0}, 140, 190, 210, 260},
    {115, 145, {205, 250, 0}, 165, 270, 280, 330},
    {145, 175, {235, 280, 325}, 195, 350, 365, 420},
}};
