/*
 * Carries out row operations on small exact matrices and finds what still separates a matrix from
 * echelon form. An operation is built by a RowOperation factory without being checked; isLegal
 * judges it, and apply asks isLegal before it computes a new matrix. The reduction, the step
 * finder and the fault finder walk the columns from left to right in the same way, with a row
 * counter that moves on only when a column yields a step. Overflow in the arithmetic travels up as
 * an empty optional.
 */
#include "rowmatrix.h"

#include <algorithm>
#include <utility>

namespace stufenwerk {

std::string rowName(int row) {
    return "Z" + std::to_string(row + 1);
}

namespace {

// "3·Z1", "Z1", "1/2·Z3": a coefficient's magnitude in front of its row.
std::string term(Rational magnitude, int row) {
    if (magnitude == whole(1)) {
        return rowName(row);
    }
    return magnitude.text() + "\u00B7" + rowName(row);
}

// The target comes first and the other rows follow in rising order, whatever their place in the
// matrix: coefficients −3, 2, 0 with target row 1 read "2·Z2 − 3·Z1".
std::string combinationText(const RowOperation& op) {
    std::vector<int> order{op.target};
    for (int k = 0; k < kMaxRows; ++k) {
        if (k != op.target) {
            order.push_back(k);
        }
    }
    std::string out;
    for (const int k : order) {
        const Rational c = op.coefficients[static_cast<std::size_t>(k)];
        if (c.isZero()) {
            continue;
        }
        // The sign is written separately, as a leading minus on the first term and as a spaced
        // operator between later ones, so term gets only the magnitude.
        const Rational magnitude = c.sign() < 0 ? -c : c;
        if (out.empty()) {
            out = (c.sign() < 0 ? "\u2212" : "") + term(magnitude, k);
        } else {
            out += (c.sign() < 0 ? " \u2212 " : " + ") + term(magnitude, k);
        }
    }
    // With no non-zero coefficient the right-hand side still reads as a zero multiple of the
    // target instead of staying blank.
    return out.empty() ? "0\u00B7" + rowName(op.target) : out;
}

// Where elimination looks for the step of a column: the first row from `from` on with a non-zero
// entry there, or the row count when there is none.
int firstNonZeroRow(const Matrix& m, int column, int from) {
    while (from < m.rows() && m.at(from, column).isZero()) {
        ++from;
    }
    return from;
}

} // namespace

Matrix::Matrix(int rows, int columns)
    : rows_(std::clamp(rows, 1, kMaxRows)), columns_(std::clamp(columns, 1, kMaxColumns)) {}

Matrix Matrix::fromIntegers(const std::vector<std::vector<int>>& rows) {
    // The first row sets the width. A shorter later row keeps zeros in its missing cells, and
    // whatever lies beyond the clamped size is dropped.
    Matrix m(static_cast<int>(rows.size()), rows.empty() ? 1 : static_cast<int>(rows[0].size()));
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.columns(); ++c) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            if (static_cast<std::size_t>(c) < row.size()) {
                m.at(r, c) = whole(row[static_cast<std::size_t>(c)]);
            }
        }
    }
    return m;
}

bool Matrix::rowIsZero(int row) const {
    for (int c = 0; c < columns_; ++c) {
        if (!at(row, c).isZero()) {
            return false;
        }
    }
    return true;
}

// Only the widths must agree; the two matrices may differ in their number of rows.
bool Matrix::rowEquals(int row, const Matrix& other, int otherRow) const {
    if (columns_ != other.columns_) {
        return false;
    }
    for (int c = 0; c < columns_; ++c) {
        if (at(row, c) != other.at(otherRow, c)) {
            return false;
        }
    }
    return true;
}

bool operator==(const Matrix& a, const Matrix& b) {
    if (a.rows_ != b.rows_ || a.columns_ != b.columns_) {
        return false;
    }
    for (int r = 0; r < a.rows_; ++r) {
        if (!a.rowEquals(r, b, r)) {
            return false;
        }
    }
    return true;
}

// The coefficients stay zero, as a swap does not use them. Since == compares field by field,
// swap(0, 1) and swap(1, 0) are different values with the same effect.
RowOperation RowOperation::swap(int a, int b) {
    RowOperation op;
    op.kind = Kind::Swap;
    op.target = a;
    op.other = b;
    return op;
}

RowOperation RowOperation::scale(int row, Rational factor) {
    RowOperation op;
    op.target = row;
    // A row out of range gets no coefficient but stays as the target, so isLegal turns the
    // operation down.
    if (row >= 0 && row < kMaxRows) {
        op.coefficients[static_cast<std::size_t>(row)] = factor;
    }
    return op;
}

RowOperation RowOperation::combine(int target, Rational a, int source, Rational b) {
    RowOperation op = scale(target, a);
    // A source equal to the target is ignored; otherwise b would overwrite the a that scale has
    // just stored.
    if (source >= 0 && source < kMaxRows && source != target) {
        op.coefficients[static_cast<std::size_t>(source)] = b;
    }
    return op;
}

std::string RowOperation::text() const {
    if (kind == Kind::Swap) {
        return rowName(target) + " \u2194 " + rowName(other);
    }
    return rowName(target) + " = " + combinationText(*this);
}

std::string RowOperation::rowText(int row) const {
    if (kind == Kind::Swap) {
        // A row that the swap does not touch gives its own name, because it has to stay as it was.
        return rowName(row == target ? other : (row == other ? target : row));
    }
    return row == target ? combinationText(*this) : rowName(row);
}

bool isLegal(const RowOperation& op, int rows) {
    const auto inRange = [rows](int r) { return r >= 0 && r < rows; };
    if (!inRange(op.target)) {
        return false;
    }
    if (op.kind == RowOperation::Kind::Swap) {
        return inRange(op.other) && op.other != op.target;
    }
    // A coefficient on a row the matrix does not have makes the operation illegal: Z1 = Z1 + Z3
    // cannot be used on two rows.
    for (int k = rows; k < kMaxRows; ++k) {
        if (!op.coefficients[static_cast<std::size_t>(k)].isZero()) {
            return false;
        }
    }
    // The target must keep a share of itself, or the step could not be undone: Z1 = Z2 would lose
    // the old Z1 and might lower the rank.
    return !op.coefficients[static_cast<std::size_t>(op.target)].isZero();
}

std::optional<Matrix> apply(const Matrix& matrix, const RowOperation& op) {
    if (!isLegal(op, matrix.rows())) {
        return std::nullopt;
    }
    Matrix out = matrix;
    for (int c = 0; c < matrix.columns(); ++c) {
        if (op.kind == RowOperation::Kind::Swap) {
            std::swap(out.at(op.target, c), out.at(op.other, c));
            continue;
        }
        // Sums the old entries of one column, each times its row's coefficient. For Z2 = 2·Z2 −
        // 3·Z1 on a column 4, 6 this is −12 + 12 = 0. An overflow drops the half-filled copy, and
        // the caller's matrix is unchanged.
        Rational sum;
        for (int k = 0; k < matrix.rows(); ++k) {
            const auto next =
                addMultiple(sum, op.coefficients[static_cast<std::size_t>(k)], matrix.at(k, c));
            if (!next) {
                return std::nullopt;
            }
            sum = *next;
        }
        out.at(op.target, c) = sum;
    }
    return out;
}

// Gauß-Jordan in one pass: each step is brought up, scaled to 1 and used to clear its column both
// above and below before the next column is looked at.
std::optional<Matrix> reducedRowEchelon(const Matrix& matrix) {
    Matrix m = matrix;
    int pivotRow = 0;
    for (int c = 0; c < m.columns() && pivotRow < m.rows(); ++c) {
        const int found = firstNonZeroRow(m, c, pivotRow);
        if (found == m.rows()) {
            // A column without a step leaves pivotRow where it is, so the same row is tried in the
            // next column.
            continue;
        }
        if (found != pivotRow) {
            // The dereference needs no check: both rows are in range and different, and a swap
            // does no arithmetic that could overflow.
            m = *apply(m, RowOperation::swap(found, pivotRow));
        }
        // Must be a copy, because the first division turns this very cell into 1 and the rest of
        // the row still needs the old value. The row 2 4 becomes 1 2.
        const Rational pivot = m.at(pivotRow, c);
        for (int k = c; k < m.columns(); ++k) {
            const auto q = divide(m.at(pivotRow, k), pivot);
            if (!q) {
                return std::nullopt;
            }
            m.at(pivotRow, k) = *q;
        }
        for (int r = 0; r < m.rows(); ++r) {
            // Copied for the same reason: the loop clears this cell first. With the step row 1 2,
            // a row 3 7 has factor 3 and becomes 0 1. Starting at column c is enough, as the step
            // row is zero to its left.
            const Rational factor = m.at(r, c);
            if (r == pivotRow || factor.isZero()) {
                continue;
            }
            for (int k = c; k < m.columns(); ++k) {
                const auto v = addMultiple(m.at(r, k), -factor, m.at(pivotRow, k));
                if (!v) {
                    return std::nullopt;
                }
                m.at(r, k) = *v;
            }
        }
        ++pivotRow;
    }
    return m;
}

// Keeps no memory between calls: it walks again from the first column and returns the first thing
// still to be done. For 2 4 over 1 3, repeated calls give Z1 = 1/2·Z1, then Z2 = Z2 − Z1, then Z1
// = Z1 − 2·Z2, then empty.
std::optional<RowOperation> nextGaussJordanStep(const Matrix& m, int columnLimit) {
    int step = 0;
    for (int c = 0; c < columnLimit && step < m.rows(); ++c) {
        const int found = firstNonZeroRow(m, c, step);
        if (found == m.rows()) {
            continue;
        }
        if (found != step) {
            return RowOperation::swap(step, found);
        }
        if (m.at(step, c) != whole(1)) {
            if (const auto inverse = divide(whole(1), m.at(step, c))) {
                return RowOperation::scale(step, *inverse);
            }
            return std::nullopt;
        }
        for (int r = 0; r < m.rows(); ++r) {
            if (r != step && !m.at(r, c).isZero()) {
                return RowOperation::combine(r, whole(1), step, -m.at(r, c));
            }
        }
        // Reached only when the column holds a 1 in the step row and zeros elsewhere.
        ++step;
    }
    return std::nullopt;
}

// Entries from columnLimit on are not seen, so 0 0 0 | 5 with a limit of 3 also gives -1.
int leadingColumn(const Matrix& matrix, int row, int columnLimit) {
    for (int c = 0; c < columnLimit; ++c) {
        if (!matrix.at(row, c).isZero()) {
            return c;
        }
    }
    return -1;
}

namespace {

// Walks the columns as elimination would: the step of each column sits in the next row that
// has not got one; anything non-zero under it is still to be eliminated.
std::optional<EchelonFault> echelonFault(const Matrix& m, int limit, bool reduced) {
    limit = std::clamp(limit, 0, m.columns());
    int step = 0;
    for (int c = 0; c < limit && step < m.rows(); ++c) {
        const int first = firstNonZeroRow(m, c, step);
        if (first == m.rows()) {
            continue;
        }
        // The step belongs in row `step`; an entry found lower lies under it.
        const int from = first == step ? step + 1 : first;
        // For a column 0, 0, 5 with the step due in row 0, the fault is the 5 in row 2, not the
        // zero where the step should be. For 1, 2, 0 it is the 2.
        for (int r = from; r < m.rows(); ++r) {
            if (!m.at(r, c).isZero()) {
                return EchelonFault{EchelonFault::Kind::BelowStep, r, c, m.at(r, c)};
            }
        }
        ++step;
    }
    if (!reduced) {
        return std::nullopt;
    }
    // Runs only once the row-echelon form holds, so nothing non-zero is left under a step and only
    // the rows above need a look.
    for (int r = 0; r < m.rows(); ++r) {
        const int lead = leadingColumn(m, r, limit);
        if (lead < 0) {
            continue;
        }
        // Within a row the step itself is judged before the entries above it. For 1 2 over 0 1 the
        // step passes, and the 2 above it is reported in row 0, column 1.
        if (m.at(r, lead) != whole(1)) {
            return EchelonFault{EchelonFault::Kind::StepNotOne, r, lead, m.at(r, lead)};
        }
        for (int above = 0; above < r; ++above) {
            if (!m.at(above, lead).isZero()) {
                return EchelonFault{EchelonFault::Kind::AboveStep, above, lead, m.at(above, lead)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<EchelonFault> firstEchelonFault(const Matrix& matrix, int columnLimit) {
    return echelonFault(matrix, columnLimit, false);
}

std::optional<EchelonFault> firstReducedFault(const Matrix& matrix, int columnLimit) {
    return echelonFault(matrix, columnLimit, true);
}

bool isRowEchelon(const Matrix& matrix) {
    return !firstEchelonFault(matrix, matrix.columns()).has_value();
}

bool isReducedRowEchelon(const Matrix& matrix) {
    return !firstReducedFault(matrix, matrix.columns()).has_value();
}

// Without row-echelon form the count can exceed the rank: 1 2 over 2 4 has two non-zero rows but
// rank 1.
int nonZeroRows(const Matrix& matrix) {
    int count = 0;
    for (int r = 0; r < matrix.rows(); ++r) {
        count += matrix.rowIsZero(r) ? 0 : 1;
    }
    return count;
}

std::optional<int> rank(const Matrix& matrix, int columnLimit) {
    // The left columns are copied out first, because a row 0 0 0 | 5 reduced together with its
    // right-hand side would count as non-zero and raise the rank. A limit below 1 is treated as 1.
    Matrix left(matrix.rows(), std::clamp(columnLimit, 1, matrix.columns()));
    for (int r = 0; r < left.rows(); ++r) {
        for (int c = 0; c < left.columns(); ++c) {
            left.at(r, c) = matrix.at(r, c);
        }
    }
    const auto reduced = reducedRowEchelon(left);
    if (!reduced) {
        return std::nullopt;
    }
    return nonZeroRows(*reduced);
}

std::optional<int> rank(const Matrix& matrix) {
    return rank(matrix, matrix.columns());
}

} // namespace stufenwerk
