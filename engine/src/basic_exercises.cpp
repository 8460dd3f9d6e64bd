/*
 * The generators here take their values from the Lcg passed in, so the number and order of draws
 * are part of the result: one draw more or less shifts everything that later comes from the same
 * seed.
 */
#include "basic_exercises.h"

#include "cell_drawing.h"
#include "formats.h"

namespace matwerk::internal {

void fill_matrix(Lcg& generator, const CellRefs& matrix, int format) {
    if (const Format* shape = find_format(format)) {
        draw_entries_into(generator, matrix, shape->used_cells());
    }
}

int draw_format(Lcg& generator) {
    return generator.next_mod(format_count);
}

bool draw_equal_formats(Lcg& generator) {
    constexpr int first_equal_residue = 3;
    return generator.next_mod(9) >= first_equal_residue;
}

std::string choose_operator(Lcg& generator, int& code, bool choose) {
    if (choose) {
        // Residues 0..4 of nine give addition, 5..8 subtraction.
        constexpr int first_subtraction_residue = 5;
        code = generator.next_mod(9) >= first_subtraction_residue ? operator_subtraction
                                                                  : operator_addition;
    } else if (code != operator_subtraction) {
        // Any code except 1 ends up here, so 7 or -1 becomes 0, and the generator does not move.
        code = operator_addition;
    }
    return code == operator_subtraction ? " - " : "+";
}

} // namespace matwerk::internal
