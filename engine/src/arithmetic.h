#pragma once

#include "cells.h"

#include <cstdint>

namespace matwerk::internal {

// 32-bit two's-complement arithmetic that wraps instead of overflowing, so the exports stay
// defined for any int a caller passes; within the exercise ranges nothing ever wraps.
constexpr int wrapping_add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int wrapping_sub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int wrapping_mul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// a*d - b*c
constexpr int cross_difference(int a, int b, int c, int d) {
    return wrapping_sub(wrapping_mul(a, d), wrapping_mul(b, c));
}

// Determinant of the upper-left 2x2 block.
constexpr int determinant_2x2(const Cells& a) {
    using namespace cell;
    return cross_difference(a[a11], a[a12], a[a21], a[a22]);
}

// Determinant of the 3x3 matrix by the rule of Sarrus.
constexpr int determinant_3x3(const Cells& a) {
    using namespace cell;
    const auto product = [](int x, int y, int z) { return wrapping_mul(wrapping_mul(x, y), z); };
    int sum = product(a[a11], a[a22], a[a33]);
    sum = wrapping_add(sum, product(a[a12], a[a23], a[a31]));
    sum = wrapping_add(sum, product(a[a13], a[a21], a[a32]));
    sum = wrapping_sub(sum, product(a[a13], a[a22], a[a31]));
    sum = wrapping_sub(sum, product(a[a11], a[a23], a[a32]));
    sum = wrapping_sub(sum, product(a[a12], a[a21], a[a33]));
    return sum;
}

// Adjugate of the upper-left 2x2 block, in the same cells; the other five cells are 0.
constexpr Cells adjugate_2x2(const Cells& a) {
    using namespace cell;
    Cells u{};
    u[a11] = a[a22];
    u[a12] = wrapping_sub(0, a[a12]);
    u[a21] = wrapping_sub(0, a[a21]);
    u[a22] = a[a11];
    return u;
}

// Adjugate (transposed cofactor matrix) of the 3x3 matrix.
constexpr Cells adjugate_3x3(const Cells& a) {
    using namespace cell;
    return {
        cross_difference(a[a22], a[a23], a[a32], a[a33]),
        cross_difference(a[a13], a[a12], a[a33], a[a32]),
        cross_difference(a[a12], a[a13], a[a22], a[a23]),
        cross_difference(a[a23], a[a21], a[a33], a[a31]),
        cross_difference(a[a11], a[a13], a[a31], a[a33]),
        cross_difference(a[a13], a[a11], a[a23], a[a21]),
        cross_difference(a[a21], a[a22], a[a31], a[a32]),
        cross_difference(a[a12], a[a11], a[a32], a[a31]),
        cross_difference(a[a11], a[a12], a[a21], a[a22]),
    };
}

} // namespace matwerk::internal
