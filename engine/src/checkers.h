#pragma once

#include <span>

namespace matwerk::internal {

namespace operation {
inline constexpr int addition = 0;
inline constexpr int subtraction = 1;
inline constexpr int product = -1;
} // namespace operation

// True if every result[i] equals first[i] + second[i], first[i] - second[i] or
// first[i] * second[i] for the operation; an unknown operation compares nothing.
// The three spans have the same length.
bool check_cells(std::span<const int> first, std::span<const int> second,
                 std::span<const int> result, int operation);

} // namespace matwerk::internal
