#pragma once

#include <array>
#include <cstddef>

namespace matwerk::internal {

inline constexpr std::size_t cell_count = 9;

// The nine cells of a matrix as the caller holds them; generators write only through these.
using CellRefs = std::array<int*, cell_count>;
// Nine cell values, row-major.
using Cells = std::array<int, cell_count>;

// Positions of the cells in row-major order.
namespace cell {
inline constexpr std::size_t a11 = 0, a12 = 1, a13 = 2;
inline constexpr std::size_t a21 = 3, a22 = 4, a23 = 5;
inline constexpr std::size_t a31 = 6, a32 = 7, a33 = 8;
} // namespace cell

// Rows and columns of the 3x3 grid, each in reading order (left to right, top to bottom).
using Line = std::array<std::size_t, 3>;
inline constexpr std::array<Line, 3> grid_rows{{
    {cell::a11, cell::a12, cell::a13},
    {cell::a21, cell::a22, cell::a23},
    {cell::a31, cell::a32, cell::a33},
}};
inline constexpr std::array<Line, 3> grid_columns{{
    {cell::a11, cell::a21, cell::a31},
    {cell::a12, cell::a22, cell::a32},
    {cell::a13, cell::a23, cell::a33},
}};

} // namespace matwerk::internal
