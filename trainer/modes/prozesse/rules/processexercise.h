#pragma once

// One "Prozesse" exercise as a value: a transition matrix M (or a Leslie matrix) of 2 or 3
// states A, B, C, what is given beside it and the result it asks for, all exact. Column j of M
// holds the probabilities of moving from state j, so every column sums to 1 and x₁ = M · x₀.

#include "rational.h"

#include <array>
#include <cstdint>
#include <optional>

namespace prozesse {

using stufenwerk::Rational;

inline constexpr int kFewestStates = 2;
inline constexpr int kMostStates = 3;
// A Leslie matrix always has three age classes.
inline constexpr int kAgeClasses = 3;

enum class Kind { GraphToMatrix, NextState, AfterSteps, StateBefore, Stationary, Population };
inline constexpr int kKindCount = 6;
constexpr int kindIndex(Kind kind) {
    return static_cast<int>(kind);
}

// A matrix or a column vector of at most 3 × 3 exact entries.
struct Table {
    int rows = 0;
    int columns = 0;
    std::array<Rational, kMostStates * kMostStates> cells{};

    static Table zero(int rows, int columns) { return Table{rows, columns, {}}; }
    const Rational& at(int row, int column) const { return cells[index(row, column)]; }
    Rational& at(int row, int column) { return cells[index(row, column)]; }
    int size() const { return rows * columns; }

    friend bool operator==(const Table&, const Table&) = default;

  private:
    static std::size_t index(int row, int column) {
        return static_cast<std::size_t>(row * kMostStates + column);
    }
};

// a · b; empty when the shapes do not fit or a value leaves the 64-bit range.
std::optional<Table> product(const Table& a, const Table& b);
// Empty for a singular matrix (or on overflow); only 2 × 2 and 3 × 3.
std::optional<Table> inverse(const Table& m);

struct Exercise {
    Kind kind = Kind::GraphToMatrix;
    int states = kFewestStates;
    // M, or the Leslie matrix L of a population.
    Table matrix;
    // x₀ for the forward kinds, x₁ for the state before; empty (0 × 0) otherwise.
    Table given;
    // How often M is applied: 1 for the next state, 2 or 3 after n steps, 1 or 2 generations.
    int steps = 1;
    // After n steps: M² itself instead of a state.
    bool asksPower = false;
    // The sum of the stationary distribution: 1 for shares, or the whole population.
    Rational total;
    // Where the exercise says to round: the decimal places a rounded answer must have.
    std::optional<int> roundTo;
    Table answer;
    bool fromFallback = false;

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

} // namespace prozesse
