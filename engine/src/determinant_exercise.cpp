#include "determinant_exercise.h"

#include "basic_exercises.h"
#include "cell_drawing.h"
#include "formats.h"

#include <array>

namespace matwerk::internal {

namespace {

using namespace cell;

// Whether a kind speaks of rows or of columns, and whether copied lines are scaled.
struct KindShape {
    bool columns;
    bool proportional;
};
constexpr std::array<KindShape, determinant_kind::first_random_kind> kind_shapes{{
    {false, false}, // zero row
    {true, false},  // zero column
    {false, false}, // equal rows
    {true, false},  // equal columns
    {false, true},  // proportional rows
    {true, true},   // proportional columns
}};

bool is_zero_kind(int kind) {
    return kind == determinant_kind::zero_row || kind == determinant_kind::zero_column;
}

// 2x2, zero line: the two zeroed cells, then the two drawn cells in draw order; by [columns][v].
struct ZeroPlan2x2 {
    std::array<std::size_t, 2> zeroed;
    std::array<std::size_t, 2> drawn;
};
constexpr std::array<std::array<ZeroPlan2x2, 2>, 2> zero_plans_2x2{{
    {{{{a11, a12}, {a21, a22}}, {{a21, a22}, {a12, a11}}}},
    {{{{a11, a21}, {a12, a22}}, {{a12, a22}, {a11, a21}}}},
}};

// 2x2, repeated line: a11 is drawn first, then `second` (drawn again while equal to a11); the
// other line is `copies` = factor * (a11, second). Indexed by [columns].
struct CopyPlan2x2 {
    std::size_t second;
    std::array<std::size_t, 2> copies;
};
constexpr std::array<CopyPlan2x2, 2> copy_plans_2x2{{
    {a12, {a21, a22}},
    {a21, {a12, a22}},
}};

// 3x3, repeated line: line indices of the drawn source, its copy and the remaining random line,
// by v. Proportional columns make no choice and always take the last plan.
struct CopyPlan3x3 {
    std::size_t source;
    std::size_t copy;
    std::size_t other;
};
constexpr std::array<CopyPlan3x3, 3> copy_plans_3x3{{{0, 2, 1}, {0, 1, 2}, {1, 2, 0}}};
constexpr std::size_t fixed_proportional_columns_plan = 2;

void make_2x2(Lcg& generator, const CellRefs& matrix, int kind) {
    const KindShape shape = kind_shapes[static_cast<std::size_t>(kind)];
    if (is_zero_kind(kind)) {
        const auto v = static_cast<std::size_t>(generator.next_mod(2));
        const ZeroPlan2x2& plan = zero_plans_2x2[shape.columns][v];
        set_cells(matrix, plan.zeroed, 0);
        draw_entries_into(generator, matrix, plan.drawn);
        return;
    }
    // Redrawing keeps equal or proportional rows from also making equal columns, and vice versa.
    const CopyPlan2x2& plan = copy_plans_2x2[shape.columns];
    const int first = draw_entry_into(generator, matrix, a11);
    int second = draw_entry_into(generator, matrix, plan.second);
    while (second == first) {
        second = draw_entry_into(generator, matrix, plan.second);
    }
    const int factor = shape.proportional ? draw_factor(generator) : 1;
    *matrix[plan.copies[0]] = factor * first;
    *matrix[plan.copies[1]] = factor * second;
}

std::array<int, 3> draw_line(Lcg& generator, const CellRefs& matrix, const Line& line) {
    std::array<int, 3> values{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        values[i] = draw_entry_into(generator, matrix, line[i]);
    }
    return values;
}

void make_3x3(Lcg& generator, const CellRefs& matrix, int kind) {
    const KindShape shape = kind_shapes[static_cast<std::size_t>(kind)];
    const std::array<Line, 3>& lines = shape.columns ? grid_columns : grid_rows;
    if (is_zero_kind(kind)) {
        const auto zeroed = static_cast<std::size_t>(generator.next_mod(3));
        set_cells(matrix, lines[zeroed], 0);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (line != zeroed) {
                draw_entries_into(generator, matrix, lines[line]);
            }
        }
        return;
    }
    const std::size_t plan_index = kind == determinant_kind::proportional_columns
                                       ? fixed_proportional_columns_plan
                                       : static_cast<std::size_t>(generator.next_mod(3));
    const CopyPlan3x3& plan = copy_plans_3x3[plan_index];
    const std::array<int, 3> source = draw_line(generator, matrix, lines[plan.source]);
    const int factor = shape.proportional ? draw_factor(generator) : 1;
    for (std::size_t i = 0; i < source.size(); ++i) {
        *matrix[lines[plan.copy][i]] = factor * source[i];
    }
    draw_entries_into(generator, matrix, lines[plan.other]);
}

} // namespace

int draw_factor(Lcg& generator) {
    constexpr int last_positive_draw = 6;
    const int t = generator.next_mod(9) + 1;
    if (t <= last_positive_draw) {
        return generator.next_mod(4) + 2;
    }
    return -(generator.next_mod(2) + 2);
}

void make_determinant_exercise(Lcg& generator, const CellRefs& matrix, int format, int* kind) {
    const int drawn_kind = generator.next_mod(determinant_kind::count);
    *kind = drawn_kind;
    if (format != format_2x2 && format != format_3x3) {
        return;
    }
    if (drawn_kind >= determinant_kind::first_random_kind) {
        fill_matrix(generator, matrix, format);
    } else if (format == format_2x2) {
        make_2x2(generator, matrix, drawn_kind);
    } else {
        make_3x3(generator, matrix, drawn_kind);
    }
}

} // namespace matwerk::internal
