#pragma once

#include "cells.h"
#include "generator.h"

#include <string>

namespace matwerk::internal {

inline constexpr int operator_addition = 0;
inline constexpr int operator_subtraction = 1;

// Random entries into the cells of `format`, in row order; an unknown code draws nothing.
void fill_matrix(Lcg& generator, const CellRefs& matrix, int format);

int draw_format(Lcg& generator);

// True about two times in three.
bool draw_equal_formats(Lcg& generator);

// Draws a new operator code when `choose` is set, otherwise normalises the code to 0 or 1.
// Returns the operator's label, "+" or " - ".
std::string choose_operator(Lcg& generator, int& code, bool choose);

} // namespace matwerk::internal
