/*
 * Builds the augmented matrices of the two kinds of system, reduces them step by step and reads
 * the solution off the result. A system goes through reduce first; the matrix of its last step, or
 * the system itself if no step was needed, is what uniqueSolution expects. Overflow and a left
 * part that is not the identity both end in an empty result.
 */
#include "systems.h"

namespace prozesse {

using stufenwerk::Matrix;
using stufenwerk::whole;

Matrix beforeSystem(const Table& m, const Table& after) {
    const int n = m.rows;
    Matrix system(n, n + 1);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            system.at(r, c) = m.at(r, c);
        }
        system.at(r, n) = after.at(r, 0);
    }
    return system;
}

std::optional<Matrix> stationarySystem(const Table& m, Rational total) {
    const int n = m.rows;
    Matrix system(n, n + 1);
    // The last row is left out here and filled with the sum below. For columns (0,7; 0,3) and
    // (0,2; 0,8) and total 1 the rows are −3/10, 1/5 | 0 and 1, 1 | 1, which gives x = (2/5; 3/5).
    // The zeros right of the bar are never written, so they rely on a new Matrix starting at zero.
    for (int r = 0; r + 1 < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const auto entry =
                r == c ? stufenwerk::subtract(m.at(r, c), whole(1)) : std::optional(m.at(r, c));
            if (!entry) {
                return std::nullopt;
            }
            system.at(r, c) = *entry;
        }
    }
    for (int c = 0; c < n; ++c) {
        system.at(n - 1, c) = whole(1);
    }
    system.at(n - 1, n) = total;
    return system;
}

std::optional<std::vector<ReductionStep>> reduce(const Matrix& system) {
    std::vector<ReductionStep> steps;
    Matrix current = system;
    const int limit = system.columns() - 1;
    // Gauß-Jordan on at most 3 rows ends within a few dozen steps; the bound only guards a loop.
    constexpr int kMostSteps = 64;
    for (int k = 0; k < kMostSteps; ++k) {
        const auto op = stufenwerk::nextGaussJordanStep(current, limit);
        if (!op) {
            // No next step either means done or an overflow on the way to it.
            if (stufenwerk::firstReducedFault(current, limit)) {
                return std::nullopt;
            }
            // A system that is already reduced gives an empty list, which differs from the empty
            // optional of a failure.
            return steps;
        }
        auto next = stufenwerk::apply(current, *op);
        if (!next) {
            return std::nullopt;
        }
        current = *next;
        steps.push_back({op->text(), current});
    }
    return std::nullopt;
}

std::optional<Table> rightOfIdentity(const Matrix& reduced) {
    const int n = reduced.rows();
    const int right = reduced.columns() - n;
    if (n > kMostStates || right < 1 || right > kMostStates) {
        return std::nullopt;
    }
    Table out = Table::zero(n, right);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // A singular left part cannot reach the identity, so this comparison is also the test
            // for a unique solution.
            if (reduced.at(r, c) != (r == c ? whole(1) : stufenwerk::kZero)) {
                return std::nullopt;
            }
        }
        for (int c = 0; c < right; ++c) {
            out.at(r, c) = reduced.at(r, n + c);
        }
    }
    return out;
}

std::optional<Table> uniqueSolution(const Matrix& reduced) {
    // Exactly one column may stand right of the bar; a reduced [A | E] is turned away here.
    if (reduced.columns() != reduced.rows() + 1) {
        return std::nullopt;
    }
    return rightOfIdentity(reduced);
}

} // namespace prozesse
