/*
 * Works out what shape a transpose or a product has, going from the format code to rows and
 * columns and back.
 */
#include "exercise/shapes.h"

namespace shapes {

std::optional<Format> transposedFormat(Format format) {
    if (!isFormat(format)) {
        return std::nullopt;
    }
    const Shape shape = shapeOf(format);
    return formatOf({shape.columns, shape.rows});
}

Cells transposed(const Cells& a, Shape shape) {
    Cells t{};
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            t[cellIndex(j, i)] = a[cellIndex(i, j)];
        }
    }
    return t;
}

ResultForm productForm(Format formatA, Format formatB) {
    if (!isFormat(formatA) || !isFormat(formatB)) {
        return ResultForm::NotDefined;
    }
    const Shape left = shapeOf(formatA);
    const Shape right = shapeOf(formatB);
    if (left.columns != right.rows) {
        return ResultForm::NotDefined;
    }
    const std::optional<Format> product = formatOf({left.rows, right.columns});
    // With sides of 1 to 3, the one shape without a format is 1 x 1: a 1 x 3 times a 3 x 1 gives
    // Scalar.
    return product ? resultFormOf(*product) : ResultForm::Scalar;
}

} // namespace shapes
