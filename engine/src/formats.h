#pragma once

#include "cells.h"

#include <array>
#include <cstddef>
#include <span>

namespace matwerk::internal {

inline constexpr int format_2x2 = 3;
inline constexpr int format_3x3 = 7;

struct Format {
    int rows;
    int columns;
    std::size_t size;
    // The cells that belong to the matrix, in row order; only the first `size` count.
    std::array<std::size_t, cell_count> cells;
    int transposed;

    constexpr std::span<const std::size_t> used_cells() const { return {cells.data(), size}; }
};

namespace detail {
using namespace cell;
// Indexed by format code.
inline constexpr std::array<Format, 8> format_table{{
    {1, 2, 2, {a11, a12}, 2},
    {1, 3, 3, {a11, a12, a13}, 5},
    {2, 1, 2, {a11, a21}, 0},
    {2, 2, 4, {a11, a12, a21, a22}, 3},
    {2, 3, 6, {a11, a12, a13, a21, a22, a23}, 6},
    {3, 1, 3, {a11, a21, a31}, 1},
    {3, 2, 6, {a11, a12, a21, a22, a31, a32}, 4},
    {3, 3, 9, {a11, a12, a13, a21, a22, a23, a31, a32, a33}, 7},
}};
} // namespace detail

inline constexpr int format_count = static_cast<int>(detail::format_table.size());

// Null for a code outside 0..7.
constexpr const Format* find_format(int code) {
    if (code < 0 || code >= format_count) {
        return nullptr;
    }
    return &detail::format_table[static_cast<std::size_t>(code)];
}

} // namespace matwerk::internal
