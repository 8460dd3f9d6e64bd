/*
 * Fills a 3x3 grid with a randomly chosen special kind of matrix. The first draw picks the kind,
 * and the switch then combines fixed values and further draws over the cell lists below. How many
 * draws follow depends on the kind, so the generator's state afterwards does too.
 */
#include "special_exercise.h"

#include "cell_drawing.h"

#include <array>
#include <cstddef>

namespace matwerk::internal {

namespace {

using namespace cell;

// Together with off_diagonal_cells this names each of the nine cells once, so a case that handles
// both lists leaves no old value behind.
constexpr std::array<std::size_t, 3> diagonal_cells{a11, a22, a33};
constexpr std::array<std::size_t, 6> off_diagonal_cells{a12, a13, a21, a23, a31, a32};

// Triangular by v: the zeroed triangle, then the drawn cells in row order.
struct TrianglePlan {
    // The two lists of a plan are disjoint and cover the grid.
    std::array<std::size_t, 3> zeroed;
    std::array<std::size_t, 6> drawn;
};
constexpr std::array<TrianglePlan, 2> triangle_plans{{
    {{a12, a13, a23}, {a11, a21, a22, a31, a32, a33}}, // lower triangular
    {{a21, a31, a32}, {a11, a12, a13, a22, a23, a33}}, // upper triangular
}};

// Off-diagonal cells above the diagonal, each with its mirror image, in draw order.
struct MirrorPair {
    std::size_t drawn;
    std::size_t mirrored;
};
constexpr std::array<MirrorPair, 3> mirror_pairs{{{a12, a21}, {a13, a31}, {a23, a32}}};

// Draws the three cells above the diagonal and writes sign times each value to its mirror cell.
// With sign -1, a 4 drawn for a12 puts -4 in a21. The diagonal is left to the caller.
void draw_mirrored(Lcg& generator, const CellRefs& matrix, int sign) {
    for (const MirrorPair& pair : mirror_pairs) {
        *matrix[pair.mirrored] = sign * draw_entry_into(generator, matrix, pair.drawn);
    }
}

} // namespace

int make_special_exercise(Lcg& generator, const CellRefs& matrix) {
    const int kind = generator.next_mod(special_kind::count);
    switch (kind) {
    case special_kind::zero_matrix:
        set_cells(matrix, diagonal_cells, 0);
        set_cells(matrix, off_diagonal_cells, 0);
        break;
    case special_kind::identity:
        set_cells(matrix, diagonal_cells, 1);
        set_cells(matrix, off_diagonal_cells, 0);
        break;
    case special_kind::diagonal:
        set_cells(matrix, off_diagonal_cells, 0);
        draw_entries_into(generator, matrix, diagonal_cells);
        break;
    case special_kind::triangular: {
        // A second draw picks the plan: 0 for lower, 1 for upper triangular.
        const TrianglePlan& plan = triangle_plans[static_cast<std::size_t>(generator.next_mod(2))];
        set_cells(matrix, plan.zeroed, 0);
        draw_entries_into(generator, matrix, plan.drawn);
        break;
    }
    case special_kind::symmetric:
        draw_entries_into(generator, matrix, diagonal_cells);
        draw_mirrored(generator, matrix, 1);
        break;
    case special_kind::skew_symmetric:
        // A skew-symmetric matrix equals its negated transpose, so each diagonal entry must be its
        // own negative, which only 0 is.
        set_cells(matrix, diagonal_cells, 0);
        draw_mirrored(generator, matrix, -1);
        break;
    case special_kind::column_matrix:
        draw_entries_into(generator, matrix, grid_columns[1]);
        break;
    case special_kind::row_matrix:
        draw_entries_into(generator, matrix, grid_rows[1]);
        break;
    }
    return kind;
}

} // namespace matwerk::internal
