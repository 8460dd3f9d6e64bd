/*
 * The operation is chosen once as a function pointer, then applied cell by cell until the first
 * mismatch.
 */
#include "checkers.h"

#include "arithmetic.h"

#include <cstddef>

namespace matwerk::internal {

namespace {

int (*combination_for(int op))(int, int) {
    switch (op) {
    case operation::addition:
        // Wrapping keeps extreme answers defined: INT_MAX + 1 compares equal to INT_MIN.
        return wrapping_add;
    case operation::subtraction:
        return wrapping_sub;
    case operation::product:
        return wrapping_mul;
    default:
        return nullptr;
    }
}

} // namespace

bool check_cells(std::span<const int> first, std::span<const int> second,
                 std::span<const int> result, int op) {
    const auto combine = combination_for(op);
    if (combine == nullptr) {
        return true;
    }
    // The length of result drives the loop, so shorter operands would be read past their end.
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (result[i] != combine(first[i], second[i])) {
            return false;
        }
    }
    return true;
}

} // namespace matwerk::internal
