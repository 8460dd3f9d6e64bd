/*
 * Exact arithmetic on the small tables of an exercise, where a shape that does not fit or a value
 * out of range ends in an empty result, and where the inverse comes from row-reducing [M | E].
 */
#include "processexercise.h"

#include "rowmatrix.h"
#include "systems.h"

namespace prozesse {

std::optional<Table> product(const Table& a, const Table& b) {
    if (a.columns != b.rows) {
        return std::nullopt;
    }
    Table out = Table::zero(a.rows, b.columns);
    for (int r = 0; r < a.rows; ++r) {
        for (int c = 0; c < b.columns; ++c) {
            Rational sum;
            for (int k = 0; k < a.columns; ++k) {
                const auto term = stufenwerk::multiply(a.at(r, k), b.at(k, c));
                // A failed multiplication and a failed addition both leave next empty, so one test
                // covers either overflow.
                const auto next = term ? stufenwerk::add(sum, *term) : std::nullopt;
                if (!next) {
                    return std::nullopt;
                }
                sum = *next;
            }
            out.at(r, c) = sum;
        }
    }
    return out;
}

std::optional<Table> inverse(const Table& m) {
    const int n = m.rows;
    if (n != m.columns || n < kFewestStates || n > kMostStates) {
        return std::nullopt;
    }
    // For n = 2 this is a 2 × 4 matrix; once its left half has become E, its right half is the
    // inverse.
    stufenwerk::Matrix wide(n, 2 * n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            wide.at(r, c) = m.at(r, c);
        }
        wide.at(r, n + r) = stufenwerk::whole(1);
    }
    const auto reduced = stufenwerk::reducedRowEchelon(wide);
    if (!reduced) {
        return std::nullopt;
    }
    return rightOfIdentity(*reduced);
}

} // namespace prozesse
