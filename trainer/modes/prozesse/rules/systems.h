#pragma once

// The linear systems of the mode, as row reduction sees them: the state before, M · x₀ = x₁
// as [M | x₁]; the stationary distribution, (M − E) · x = 0 with its last row replaced by the
// sum (that row follows from the others, since every column of M sums to 1), as
// [M − E | 0; 1 … 1 | total]. Both fit the row-reduction library's 3 × 6 at once.

#include "processexercise.h"
#include "rowmatrix.h"

#include <optional>
#include <string>
#include <vector>

namespace prozesse {

stufenwerk::Matrix beforeSystem(const Table& m, const Table& after);
// Empty only on overflow.
std::optional<stufenwerk::Matrix> stationarySystem(const Table& m, Rational total);

// One line of plain Gauß-Jordan: the operation ("Z2 = Z2 − 3/10·Z1") and the matrix after it.
struct ReductionStep {
    std::string operation;
    stufenwerk::Matrix matrix;
};
// Every step to the reduced form of the columns left of the bar; empty on overflow.
std::optional<std::vector<ReductionStep>> reduce(const stufenwerk::Matrix& system);

// The columns right of A in a reduced [A | B] with A square, as a table: the solution of a
// system, or an inverse; empty when A did not reduce to E.
std::optional<Table> rightOfIdentity(const stufenwerk::Matrix& reduced);
// The unique solution of a reduced [A | b] with A square, as a column; empty when A did not
// reduce to E.
std::optional<Table> uniqueSolution(const stufenwerk::Matrix& reduced);

} // namespace prozesse
