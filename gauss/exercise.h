#pragma once

// One row-reduction exercise as a value: its kind, the matrix on the board and what the
// generator built it to have.

#include "rowmatrix.h"

#include <cstdint>

namespace stufenwerk {

enum class ExerciseKind { System, Rank, Inverse };

// The sizes the kinds come in: a system of 3 equations in 3 unknowns as [A | b]; a rank of a 3×3
// or 3×4 matrix; an inverse of a 2×2 or 3×3 matrix as [A | I].
inline constexpr int kUnknowns = 3;
inline constexpr int kRankRows = 3;
inline constexpr int kRankFewestColumns = 3;
inline constexpr int kRankMostColumns = 4;
inline constexpr int kInverseSmallest = 2;
inline constexpr int kInverseLargest = 3;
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
