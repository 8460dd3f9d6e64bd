#pragma once

// The judging rules of the exercise pages as plain functions of values: the dialog gathers the
// matrices, formats and the chosen result form, and these decide right or wrong. Nothing here
// knows of windows, so a test can feed a table of cases straight in.

#include "exercise/codes.h"
#include "exercise/exercise.h"

#include <array>
#include <optional>
#include <string_view>

namespace judging {

using ::Cells;

struct Shape {
    int rows = 0;
    int columns = 0;
    friend constexpr bool operator==(const Shape&, const Shape&) = default;
};

inline constexpr int kFormatCount = 8;

// Rows and columns of the format codes 0 .. 7.
inline constexpr std::array<Shape, kFormatCount> kFormatShapes{{
    {1, 2},
    {1, 3},
    {2, 1},
    {2, 2},
    {2, 3},
    {3, 1},
    {3, 2},
    {3, 3},
}};

// Operation codes of the engine's answer checkers.
inline constexpr int kAddition = 0;
inline constexpr int kSubtraction = 1;
inline constexpr int kElementwiseProduct = -1;

constexpr bool isFormat(Format format) {
    return format >= Format::Matrix1x2 && format <= Format::Matrix3x3;
}
// Rows and columns of a format; the format must be valid.
constexpr Shape shapeOf(Format format) {
    return kFormatShapes[tableIndex(format)];
}
constexpr int cellIndex(int row, int column) {
    return row * 3 + column;
}

// The format code of a shape; nullopt for 1 x 1 (a scalar) or anything larger than 3 x 3.
// Inline, so that units which need no engine (the worked steps) can use it.
constexpr std::optional<Format> formatOf(Shape shape) {
    for (int code = 0; code < kFormatCount; ++code) {
        if (kFormatShapes[code] == shape) {
            return formatFromEngine(code);
        }
    }
    return std::nullopt;
}
// 0 <-> 2, 1 <-> 5, 4 <-> 6, 3 and 7 unchanged; nullopt outside 0 .. 7.
std::optional<Format> transposedFormat(Format format);
// The cells of a matrix of `shape` turned: a(i, j) goes to (j, i); the other cells are zero.
Cells transposed(const Cells& a, Shape shape);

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

// The result form of A * B: a matrix form, ResultForm::Scalar for a 1 x 1 product, or
// ResultForm::NotDefined when the columns of A differ from the rows of B (or a format is invalid).
ResultForm productForm(Format formatA, Format formatB);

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
