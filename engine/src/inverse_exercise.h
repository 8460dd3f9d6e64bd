#pragma once

#include "cells.h"
#include "generator.h"

namespace matwerk::internal {

// Random 2x2 (format 3) or 3x3 (format 7) matrix; a zero determinant is corrected once by adding
// 1 to a11. A 3x3 matrix may stay singular after that single correction. Other formats: no-op.
void make_inverse_exercise(Lcg& generator, const CellRefs& matrix, int format);

// True if `adjugate` and `determinant` are the adjugate and determinant of `matrix` within the
// format's cells; true without comparing for formats other than 3 and 7.
bool check_inverse_answer(const Cells& matrix, const Cells& adjugate, int determinant, int format);

} // namespace matwerk::internal
