#pragma once

// One row-reduction exercise as a value: its kind, the matrix on the board and what the
// generator built it to have.

#include "rowmatrix.h"

#include <cstdint>

namespace stufenwerk {

enum class ExerciseKind { System, Rank, Inverse };
// What the learner picks; "gemischt" draws the kind from the seed.
enum class KindChoice { Mixed, System, Rank, Inverse };
enum class SolutionSet { Unique, Empty, Line };

struct Exercise {
    ExerciseKind kind = ExerciseKind::System;
    // [A | b] for a system, A for a rank, [A | I] for an inverse.
    Matrix start;
    // Columns of A; the bar of [A | b] and [A | I] stands after them.
    int leftColumns = 0;
    SolutionSet solutions = SolutionSet::Unique; // systems only
    int rank = 0;                                // of A
    // Reduced form asked (the inverse asks for I on the left); otherwise row-echelon form.
    bool reducedAsked = false;
    bool fromFallback = false;

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

} // namespace stufenwerk
