#pragma once

#include "cells.h"
#include "generator.h"

namespace matwerk::internal {

// Why a determinant exercise's matrix has determinant 0; kinds from `first_random_kind` on are
// random matrices whose value the learner computes.
namespace determinant_kind {
inline constexpr int zero_row = 0;
inline constexpr int zero_column = 1;
inline constexpr int equal_rows = 2;
inline constexpr int equal_columns = 3;
inline constexpr int proportional_rows = 4;
inline constexpr int proportional_columns = 5;
inline constexpr int first_random_kind = 6;
inline constexpr int count = 10;
} // namespace determinant_kind

// Draws the kind and stores it through `kind` first, then builds a 2x2 (format 3) or 3x3
// (format 7) matrix of that kind. Other formats get only the kind.
void make_determinant_exercise(Lcg& generator, const CellRefs& matrix, int format, int* kind);

// A factor for proportional lines: 2, 3, 4 or 5 for t = 1..6 of nine, -2 or -3 otherwise.
int draw_factor(Lcg& generator);

} // namespace matwerk::internal
