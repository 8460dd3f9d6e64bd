#pragma once

// A matrix of exact fractions, at most 3 rows and 6 columns (the [A | I] of a 3×3 inverse), and
// what row reduction does with it: the legal row operations, the reduced row-echelon form, the
// row-echelon tests and the rank. Rows and columns count from 0 here; learners see them from 1.

#include "rational.h"

#include <array>
#include <optional>
#include <vector>

namespace stufenwerk {

inline constexpr int kMaxRows = 3;
inline constexpr int kMaxColumns = 6;

class Matrix {
  public:
    Matrix() = default;
    // rows and columns are clamped to 1…kMaxRows and 1…kMaxColumns; every cell starts at 0.
    Matrix(int rows, int columns);
    // Integer rows, for exercises and tests.
    static Matrix fromIntegers(const std::vector<std::vector<int>>& rows);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    const Rational& at(int row, int column) const { return cells_[index(row, column)]; }
    Rational& at(int row, int column) { return cells_[index(row, column)]; }
    bool rowIsZero(int row) const;
    bool rowEquals(int row, const Matrix& other, int otherRow) const;

    friend bool operator==(const Matrix& a, const Matrix& b);

  private:
    static std::size_t index(int row, int column) {
        return static_cast<std::size_t>(row * kMaxColumns + column);
    }
    int rows_ = 1;
    int columns_ = 1;
    std::array<Rational, kMaxRows * kMaxColumns> cells_{};
};

// "Z1", "Z2", "Z3": a row (from 0) as the commands name it.
std::string rowName(int row);

// A legal row operation: a swap of two different rows, or "Zi = Σ c_k·Zk" with a non-zero
// coefficient on Zi itself. The plain scale (only c_i), the added multiple (c_i = 1) and the
// combined "Zi = a·Zi + b·Zj" are all of the second form.
struct RowOperation {
    enum class Kind { Swap, Combine };
    Kind kind = Kind::Combine;
    int target = 0;
    int other = 0; // the second row of a swap
    std::array<Rational, kMaxRows> coefficients{};

    static RowOperation swap(int a, int b);
    static RowOperation scale(int row, Rational factor);
    // Zi = a·Zi + b·Zj
    static RowOperation combine(int target, Rational a, int source, Rational b);

    // What the learner would write, "Z2 = 2·Z2 − 3·Z1" or "Z1 ↔ Z3" (rows from 1).
    std::string text() const;
    // The right-hand side only, "Z2 − 3·Z1"; for a swap the row that lands in `row`.
    std::string rowText(int row) const;

    friend bool operator==(const RowOperation&, const RowOperation&) = default;
};

// False for rows out of range, a swap of a row with itself or a zero coefficient on the target.
bool isLegal(const RowOperation& operation, int rows);

// Empty when the operation is not legal for the matrix or a value leaves the 64-bit range.
std::optional<Matrix> apply(const Matrix& matrix, const RowOperation& operation);

// The reduced row-echelon form; empty only when a value leaves the 64-bit range.
std::optional<Matrix> reducedRowEchelon(const Matrix& matrix);

// The next operation of plain Gauß-Jordan over the columns before columnLimit: a swap to bring a
// non-zero entry up, a scale of the step to 1, or clearing one entry above or below it; empty once
// the matrix is in reduced form there, or when a value leaves the 64-bit range.
std::optional<RowOperation> nextGaussJordanStep(const Matrix& matrix, int columnLimit);

// Column of the leading entry of a row, or -1 for a zero row.
int leadingColumn(const Matrix& matrix, int row, int columnLimit);

// The first place that keeps a matrix (its columns before columnLimit) from row-echelon form:
// a non-zero entry below the step of its column, or a zero row above a non-zero one.
struct EchelonFault {
    enum class Kind { BelowStep, AboveStep, StepNotOne };
    Kind kind = Kind::BelowStep;
    int row = 0;
    int column = 0;
    Rational value;
};
std::optional<EchelonFault> firstEchelonFault(const Matrix& matrix, int columnLimit);
// As above, and further the faults of the reduced form: a step other than 1, or a non-zero
// entry above a step.
std::optional<EchelonFault> firstReducedFault(const Matrix& matrix, int columnLimit);

bool isRowEchelon(const Matrix& matrix);
bool isReducedRowEchelon(const Matrix& matrix);

// The rows that are not all zero: the rank of a matrix in row-echelon form.
int nonZeroRows(const Matrix& matrix);
// Rank of the columns before columnLimit; empty only on overflow.
std::optional<int> rank(const Matrix& matrix, int columnLimit);
std::optional<int> rank(const Matrix& matrix);

} // namespace stufenwerk
