#pragma once

// The judging rules of the exercise pages as plain functions of values: the dialog gathers the
// matrices, formats and the chosen result form, and these decide right or wrong. Nothing here
// knows of windows, so a test can feed a table of cases straight in.

#include "exercise/codes.h"
#include "exercise/exercise.h"
#include "exercise/shapes.h"

#include <array>
#include <optional>
#include <string_view>

namespace judging {

using ::Cells;

// Operation codes of the engine's answer checkers.
inline constexpr int kAddition = 0;
inline constexpr int kSubtraction = 1;
inline constexpr int kElementwiseProduct = -1;

// The shapes of the formats, used here as elsewhere under their old names.
using shapes::cellIndex;
using shapes::formatOf;
using shapes::isFormat;
using shapes::kFormatCount;
using shapes::kFormatShapes;
using shapes::productForm;
using shapes::Shape;
using shapes::shapeOf;
using shapes::transposed;
using shapes::transposedFormat;

// A grid cell's text as a number, read as C's atoi reads it: leading white space, one optional
// sign, then digits up to the first other character; no digits gives 0. Values beyond the
// 32-bit range are clamped to it instead of being undefined.
int parseCellText(std::string_view text);

// Page 1: right only with the transposed format chosen and u(j, i) = a(i, j).
bool judgeTranspose(const Cells& a, Format formatA, ResultForm resultForm, const Cells& answer);

// Page 2: operands of different formats have no sum; only "nicht definiert" is right then.
// Otherwise the cells of the format must hold a + b (op 0) or a - b (op 1), entered in any
// matrix form that covers them.
bool judgeSum(const Cells& a, Format formatA, const Cells& b, Format formatB, int op,
              ResultForm resultForm, const Cells& answer);

// Page 3: every cell of A's format must hold scalar * a, in any matrix form that covers them.
bool judgeScalarMultiple(const Cells& a, Format formatA, int scalar, ResultForm resultForm,
                         const Cells& answer);

// Page 4: right only with productForm chosen and, for a defined product, every cell of the
// product entered. The product's cells (s11 alone for a scalar) are written into `solution`;
// its other cells, and all of them for an undefined product, are left as they were.
bool judgeProduct(const Cells& a, Format formatA, const Cells& b, Format formatB,
                  ResultForm resultForm, const Cells& answer, Cells& solution);

// Page 5 with a value to compute: the determinant goes into s11; right when u11 equals it.
bool judgeDeterminantValue(const Cells& a, Format formatA, const Cells& answer, Cells& solution);

// Page 2's solution line: a + b or a - b in all nine cells, whatever the format.
Cells combineCells(const Cells& a, const Cells& b, int op);

// Page 3's solution line: scalar * a in all nine cells, whatever the format.
Cells scaleCells(const Cells& a, int scalar);

} // namespace judging
