/*
 * Decides whether an answer is right and computes the correct cells. Transpose, sum and scalar
 * multiple gather the cells of the task's format and let one of the engine's Berechnen_Var
 * checkers compare them; product and determinant are calculated here and also written to the
 * caller's solution. The chosen result form counts as well as the numbers. Cells use the fixed
 * three-column numbering of cellIndex whatever the format, so smaller matrices leave gaps.
 */
#include "modes/matrix/rules/judging.h"

#include "exercise/cellmath.h"

#include "matwerk.h"

#include <cstdint>
#include <limits>

namespace judging {

using cellmath::wrapAdd;
using cellmath::wrapMul;
using cellmath::wrapSub;

namespace {

// Up to nine cells gathered for one of the engine's checkers.
struct CheckerCells {
    std::array<int, 9> first{};
    std::array<int, 9> second{};
    std::array<int, 9> result{};
    int count = 0;

    // Packs the triples without gaps, so count is also the matrix's size, by which runChecker
    // picks the checker. There is room for nine.
    void add(int x, int y, int z) {
        first[count] = x;
        second[count] = y;
        result[count] = z;
        ++count;
    }
};

// Hands the gathered cells to the engine's checker of their size.
bool runChecker(const CheckerCells& c, int op) {
    const auto& x = c.first;
    const auto& y = c.second;
    const auto& z = c.result;
    switch (c.count) {
    case 2:
        return Berechnen_Var2(x[0], x[1], y[0], y[1], z[0], z[1], op);
    case 3:
        return Berechnen_Var3(x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2], op);
    case 4:
        return Berechnen_Var4(x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], z[0], z[1], z[2],
                              z[3], op);
    case 6:
        return Berechnen_Var6(x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4],
                              y[5], z[0], z[1], z[2], z[3], z[4], z[5], op);
    case 9:
        return Berechnen_Var9(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], y[0], y[1],
                              y[2], y[3], y[4], y[5], y[6], y[7], y[8], z[0], z[1], z[2], z[3],
                              z[4], z[5], z[6], z[7], z[8], op);
    // A count without a checker, such as 0 or 5, is judged wrong.
    default:
        return false;
    }
}

// A matrix form (not "nicht definiert", not a scalar) whose grid holds every cell of `shape`.
bool formCovers(ResultForm resultForm, Shape shape) {
    const std::optional<Format> format = formatOf(resultForm);
    if (!format) {
        return false;
    }
    // The form may be larger than the task: a 2 x 2 result fits into Matrix3x2, but a 2 x 3 result
    // does not, as it lacks a column.
    const Shape form = shapeOf(*format);
    return form.rows >= shape.rows && form.columns >= shape.columns;
}

// The cells of a format, row by row, combined element-wise with `second` and checked by the
// engine against the learner's cells.
bool checkElementwise(const Cells& a, const Cells& second, Format format, int op,
                      const Cells& answer) {
    // The loop follows the task's format and not the chosen form. For 2 x 2 it gathers the cells
    // 0, 1, 3 and 4, and whatever a larger form holds beyond them is ignored.
    const Shape shape = shapeOf(format);
    CheckerCells cells;
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            const int k = cellIndex(i, j);
            cells.add(a[k], second[k], answer[k]);
        }
    }
    return runChecker(cells, op);
}

} // namespace

// " -12a" gives -12, while "+-5" gives 0 because a second sign is no digit. Text after the number
// is ignored, not rejected.
int parseCellText(std::string_view text) {
    constexpr std::int64_t Largest = std::numeric_limits<int>::max();
    constexpr std::int64_t Smallest = std::numeric_limits<int>::min();

    std::size_t pos = 0;
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The magnitude saturates just past the range, so any number of digits stays cheap and exact.
    std::int64_t magnitude = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Digits are added while the magnitude is at most 2147483648, so it cannot grow past
        // 21474836489, far inside 64 bits. Further digits are skipped, and the result is already
        // out of range for the clamping below.
        if (magnitude <= Largest + 1) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
        ++pos;
    }
    // Negating in 64 bits keeps -2147483648 exact, whose magnitude does not fit into an int.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > Largest) {
        return static_cast<int>(Largest);
    }
    if (value < Smallest) {
        return static_cast<int>(Smallest);
    }
    return static_cast<int>(value);
}

// The form must match the transposed format exactly; a larger one is refused, unlike for sums. For
// a 2 x 3 matrix, a's cell 5 (row 1, column 2) is compared with the answer's cell 7 (row 2, column
// 1).
bool judgeTranspose(const Cells& a, Format formatA, ResultForm resultForm, const Cells& answer) {
    const std::optional<Format> transposed = transposedFormat(formatA);
    if (!transposed || resultForm != resultFormOf(*transposed)) {
        return false;
    }
    // The second operand is all zeros, so the engine's addition compares u(j, i) with a(i, j).
    const Shape shape = shapeOf(formatA);
    CheckerCells cells;
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            cells.add(a[cellIndex(i, j)], 0, answer[cellIndex(j, i)]);
        }
    }
    return runChecker(cells, kAddition);
}

bool judgeSum(const Cells& a, Format formatA, const Cells& b, Format formatB, int op,
              ResultForm resultForm, const Cells& answer) {
    if (!isFormat(formatA) || formatA != formatB) {
        return resultForm == ResultForm::NotDefined;
    }
    if (!formCovers(resultForm, shapeOf(formatA))) {
        return false;
    }
    // The operator member holds 0 for plus and anything else for minus.
    return checkElementwise(a, b, formatA, op == kAddition ? kAddition : kSubtraction, answer);
}

bool judgeScalarMultiple(const Cells& a, Format formatA, int scalar, ResultForm resultForm,
                         const Cells& answer) {
    if (!isFormat(formatA) || !formCovers(resultForm, shapeOf(formatA))) {
        return false;
    }
    // All nine cells hold the factor, so the element-wise checker multiplies each gathered entry
    // by it.
    Cells scalars;
    scalars.fill(scalar);
    return checkElementwise(a, scalars, formatA, kElementwiseProduct, answer);
}

// The loops run to the end even when the form or a cell is wrong, so the solution is complete for
// display. The form is therefore compared last. A 2 x 3 by 3 x 2 product fills cells 0, 1, 3 and
// 4.
bool judgeProduct(const Cells& a, Format formatA, const Cells& b, Format formatB,
                  ResultForm resultForm, const Cells& answer, Cells& solution) {
    const ResultForm expectedForm = productForm(formatA, formatB);
    if (expectedForm == ResultForm::NotDefined) {
        return resultForm == ResultForm::NotDefined;
    }
    const Shape left = shapeOf(formatA);
    const Shape right = shapeOf(formatB);
    bool agrees = true;
    for (int i = 0; i < left.rows; ++i) {
        for (int j = 0; j < right.columns; ++j) {
            int sum = 0;
            for (int k = 0; k < left.columns; ++k) {
                sum = wrapAdd(sum, wrapMul(a[cellIndex(i, k)], b[cellIndex(k, j)]));
            }
            const int cell = cellIndex(i, j);
            solution[cell] = sum;
            agrees = agrees && answer[cell] == sum;
        }
    }
    return resultForm == expectedForm && agrees;
}

// If the format yields no determinant, the answer is wrong and the solution stays untouched.
bool judgeDeterminantValue(const Cells& a, Format formatA, const Cells& answer, Cells& solution) {
    const std::optional<int> value = cellmath::determinant(a, formatA);
    if (!value) {
        return false;
    }
    solution[0] = *value;
    return answer[0] == *value;
}

// Any op other than kAddition subtracts, as in judgeSum.
Cells combineCells(const Cells& a, const Cells& b, int op) {
    Cells result{};
    for (std::size_t k = 0; k < result.size(); ++k) {
        result[k] = op == kAddition ? wrapAdd(a[k], b[k]) : wrapSub(a[k], b[k]);
    }
    return result;
}

Cells scaleCells(const Cells& a, int scalar) {
    Cells result{};
    for (std::size_t k = 0; k < result.size(); ++k) {
        result[k] = wrapMul(scalar, a[k]);
    }
    return result;
}

} // namespace judging
