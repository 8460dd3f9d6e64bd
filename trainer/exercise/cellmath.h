#pragma once

// The arithmetic of a trainer matrix: judging, the worked steps, the square layouts and the board
// in words all compute with these, so a value is the same wherever the learner meets it.
// Cells are plain 32-bit values that wrap: an exercise value may hold anything, and nothing here
// may become undefined because a cell was set to something unusual.

#include "exercise/exercise.h"

#include <cstdint>
#include <optional>

namespace cellmath {

constexpr int wrapAdd(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
}
constexpr int wrapSub(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(y));
}
constexpr int wrapMul(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y));
}
constexpr int wrapNeg(int x) {
    return wrapSub(0, x);
}

// The determinant of a 2x2 (Format::Matrix2x2) or 3x3 (Format::Matrix3x3) matrix; nullopt for other
// formats.
std::optional<int> determinant(const Cells& a, Format format);

// The adjugate of a 2x2 or 3x3 matrix in the upper-left cells, zero elsewhere; all zeros for
// other formats.
Cells adjugate(const Cells& a, Format format);

} // namespace cellmath
