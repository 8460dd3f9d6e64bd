#pragma once

#include "cells.h"
#include "generator.h"

namespace matwerk::internal {

namespace special_kind {
inline constexpr int zero_matrix = 0;
inline constexpr int identity = 1;
inline constexpr int diagonal = 2;
inline constexpr int triangular = 3;
inline constexpr int symmetric = 4;
inline constexpr int skew_symmetric = 5;
inline constexpr int column_matrix = 6;
inline constexpr int row_matrix = 7;
inline constexpr int count = 8;
} // namespace special_kind

// Draws a kind, fills the 3x3 grid accordingly and returns the kind. Column and row matrices
// occupy only the middle column or middle row and leave the other six cells alone.
int make_special_exercise(Lcg& generator, const CellRefs& matrix);

} // namespace matwerk::internal
