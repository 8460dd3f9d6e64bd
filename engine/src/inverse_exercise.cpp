/*
 * Builds and judges exercises on the inverse of a square matrix. Creation draws into a local grid,
 * adjusts it and copies it out through the cell pointers; judging recomputes adjugate and
 * determinant and compares them exactly. Both return early for non-square formats, which the
 * helpers rely on.
 */
#include "inverse_exercise.h"

#include "arithmetic.h"
#include "formats.h"

namespace matwerk::internal {

namespace {

bool is_square_format(int format) {
    return format == format_2x2 || format == format_3x3;
}

// Treats anything but 2x2 as 3x3, so callers check is_square_format first.
int determinant_of(const Cells& matrix, int format) {
    return format == format_2x2 ? determinant_2x2(matrix) : determinant_3x3(matrix);
}

} // namespace

void make_inverse_exercise(Lcg& generator, const CellRefs& matrix, int format) {
    if (!is_square_format(format)) {
        return;
    }
    const auto cells = find_format(format)->used_cells();
    Cells values{};
    for (const std::size_t position : cells) {
        values[position] = random_entry(generator);
    }
    // Raising a11 by 1 adds its cofactor to the determinant: rows (2, 4) and (1, 2) give 0, rows
    // (3, 4) and (1, 2) give 3*2 - 4*1 = 2.
    if (determinant_of(values, format) == 0) {
        ++values[cell::a11];
    }
    for (const std::size_t position : cells) {
        *matrix[position] = values[position];
    }
}

bool check_inverse_answer(const Cells& matrix, const Cells& adjugate, int determinant, int format) {
    if (!is_square_format(format)) {
        return true;
    }
    const Cells expected = format == format_2x2 ? adjugate_2x2(matrix) : adjugate_3x3(matrix);
    bool right = determinant == determinant_of(matrix, format);
    for (const std::size_t position : find_format(format)->used_cells()) {
        right = right && adjugate[position] == expected[position];
    }
    return right;
}

} // namespace matwerk::internal
