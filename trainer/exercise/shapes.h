#pragma once

// The shapes of the matrix formats: rows and columns, the cell of a row and column, a format
// turned and the form of a product. The board, the worked steps, the skills and the judging all
// measure matrices with these.

#include "exercise/codes.h"
#include "exercise/exercise.h"

#include <array>
#include <optional>

namespace shapes {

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

// The result form of A * B: a matrix form, ResultForm::Scalar for a 1 x 1 product, or
// ResultForm::NotDefined when the columns of A differ from the rows of B (or a format is invalid).
ResultForm productForm(Format formatA, Format formatB);

} // namespace shapes
