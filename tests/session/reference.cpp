/*
 * Replays how exercises are drawn from a seeded generator, one draw after another. nextExercise
 * picks formats, operator, kind and entries for a page, and all helpers advance the same
 * Generator. The order and number of draws are therefore part of the result: one draw more or less
 * shifts everything after it. Matrices of every format sit in nine cells with a row stride of
 * three.
 */
#include "reference.h"

#include <utility>

namespace reference {

namespace {

// The position is the format code, so code 4 is 2x3. Reordering the table would change which shape
// each draw yields.
constexpr std::array<Shape, 8> kShapes{
    {{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}};
constexpr int kFormat2x2 = 3;
constexpr int kFormat3x3 = 7;

void fillRow(Generator& g, Cells& m, int row) {
    for (int j = 0; j < 3; ++j) {
        m[cell(row, j)] = g.entry();
    }
}

void fillColumn(Generator& g, Cells& m, int column) {
    for (int i = 0; i < 3; ++i) {
        m[cell(i, column)] = g.entry();
    }
}

void copyRow(Cells& m, int from, int to, int factor) {
    for (int j = 0; j < 3; ++j) {
        m[cell(to, j)] = factor * m[cell(from, j)];
    }
}

void copyColumn(Cells& m, int from, int to, int factor) {
    for (int i = 0; i < 3; ++i) {
        m[cell(i, to)] = factor * m[cell(i, from)];
    }
}

// Multiplies the row by 0 in place, which takes no draw from the generator.
void zeroRow(Cells& m, int row) {
    copyRow(m, row, row, 0);
}
void zeroColumn(Cells& m, int column) {
    copyColumn(m, column, column, 0);
}

// Takes exactly two draws on either branch. The result is 2 to 5, or -2 or -3, so a scaled line
// never equals its source.
int factor(Generator& g) {
    const int t = g.next() % 9 + 1;
    return t < 7 ? g.next() % 4 + 2 : -(g.next() % 2 + 2);
}

// An entry drawn again as long as it equals the one it must differ from.
int entryOtherThan(Generator& g, int other) {
    int value = g.entry();
    while (value == other) {
        value = g.entry();
    }
    return value;
}

// Even kinds below 6 tie or clear rows, odd ones columns: 0 and 1 zero a line, 2 and 3 repeat one,
// 4 and 5 scale one. The rest are drawn freely.
void determinant2x2(Generator& g, Cells& m, int kind) {
    int& a11 = m[0];
    int& a12 = m[1];
    int& a21 = m[3];
    int& a22 = m[4];
    switch (kind) {
    case 0:
        if (g.next() % 2 == 0) {
            a11 = a12 = 0;
            a21 = g.entry();
            a22 = g.entry();
        } else {
            a21 = a22 = 0;
            // Here a12 is drawn before a11; swapping the two lines would exchange their values.
            a12 = g.entry();
            a11 = g.entry();
        }
        return;
    case 1:
        if (g.next() % 2 == 0) {
            a11 = a21 = 0;
            a12 = g.entry();
            a22 = g.entry();
        } else {
            a12 = a22 = 0;
            a11 = g.entry();
            a21 = g.entry();
        }
        return;
    case 2:
    case 4: {
        a11 = g.entry();
        a12 = entryOtherThan(g, a11);
        // Kind 2 must not call factor, as that would use up two draws. With a11 = 3, a12 = -2 and
        // k = 2 the second row becomes 6 -4.
        const int k = kind == 4 ? factor(g) : 1;
        a21 = k * a11;
        a22 = k * a12;
        return;
    }
    case 3:
    case 5: {
        a11 = g.entry();
        a21 = entryOtherThan(g, a11);
        const int k = kind == 5 ? factor(g) : 1;
        a12 = k * a11;
        a22 = k * a21;
        return;
    }
    default:
        a11 = g.entry();
        a12 = g.entry();
        a21 = g.entry();
        a22 = g.entry();
    }
}

void determinant3x3(Generator& g, Cells& m, int kind) {
    if (kind >= 6) {
        fillMatrix(g, m, kFormat3x3);
        return;
    }
    // Leaves before v is drawn: this kind has no variants, and column 2 is always the multiple of
    // column 1.
    if (kind == 5) {
        fillColumn(g, m, 1);
        copyColumn(m, 1, 2, factor(g));
        fillColumn(g, m, 0);
        return;
    }
    const int v = g.next() % 3;
    // The two lines that kinds 2 and 4 tie together, and the line drawn freely afterwards.
    constexpr std::array<std::array<int, 3>, 3> Tied{{{0, 2, 1}, {0, 1, 2}, {1, 2, 0}}};
    const auto [source, copy, free] = Tied[v];
    switch (kind) {
    case 0:
        zeroRow(m, v);
        for (int row = 0; row < 3; ++row) {
            if (row != v) {
                fillRow(g, m, row);
            }
        }
        return;
    case 1:
        zeroColumn(m, v);
        for (int column = 0; column < 3; ++column) {
            if (column != v) {
                fillColumn(g, m, column);
            }
        }
        return;
    case 2:
        fillRow(g, m, source);
        copyRow(m, source, copy, 1);
        fillRow(g, m, free);
        return;
    case 3:
        fillColumn(g, m, source);
        copyColumn(m, source, copy, 1);
        fillColumn(g, m, free);
        return;
    default: // 4
        fillRow(g, m, source);
        // The factor is drawn between the source row and the free row.
        copyRow(m, source, copy, factor(g));
        fillRow(g, m, free);
    }
}

// Each rejected format still costs a draw.
int drawSquareFormat(Generator& g) {
    int format = matrixFormat(g);
    while (format != kFormat2x2 && format != kFormat3x3) {
        format = matrixFormat(g);
    }
    return format;
}

} // namespace

// Takes codes 0 to 7 only; kNotDefined and kScalarForm have no table entry.
Shape shapeOf(int format) {
    return kShapes[static_cast<std::size_t>(format)];
}

int transposedFormat(int format) {
    const Shape s = shapeOf(format);
    return formatOf({s.columns, s.rows});
}

// With sides of 1 to 3, 1x1 is the one shape missing from the table.
int formatOf(Shape shape) {
    for (int f = 0; f < 8; ++f) {
        if (kShapes[static_cast<std::size_t>(f)].rows == shape.rows &&
            kShapes[static_cast<std::size_t>(f)].columns == shape.columns) {
            return f;
        }
    }
    return kScalarForm;
}

int Generator::next() {
    // Unsigned arithmetic wraps modulo 2^32, which the recurrence relies on. From seed 0 the state
    // becomes 2531011, and its bits from 16 up give 38.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 32767u);
}

int Generator::entry() {
    // Remainders 6 to 8 make the entry negative. The two draws are separate statements so that the
    // sign surely comes first.
    const bool negative = next() % 9 >= 6;
    const int magnitude = next() % 9 + 1;
    return negative ? -magnitude : magnitude;
}

int matrixFormat(Generator& g) {
    return g.next() % 8;
}

// Draws row by row and leaves cells outside the format untouched.
void fillMatrix(Generator& g, Cells& m, int format) {
    const Shape s = shapeOf(format);
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.columns; ++j) {
            m[cell(i, j)] = g.entry();
        }
    }
}

bool sameFormat(Generator& g) {
    return g.next() % 9 >= 3;
}

int chooseOperator(Generator& g) {
    return g.next() % 9 <= 4 ? 0 : 1;
}

// The kind is drawn for any format, but only 2x2 and 3x3 matrices are filled.
int makeDeterminant(Generator& g, Cells& m, int format) {
    const int kind = g.next() % 10;
    if (format == kFormat2x2) {
        determinant2x2(g, m, kind);
    } else if (format == kFormat3x3) {
        determinant3x3(g, m, kind);
    }
    return kind;
}

void makeInverse(Generator& g, Cells& m, int format) {
    fillMatrix(g, m, format);
    if (determinant(m, format) == 0) {
        // In a singular 2x2 matrix this makes the determinant equal to a22, which entry never
        // draws as 0.
        m[0] += 1;
    }
}

int makeSpecial(Generator& g, Cells& m) {
    const int kind = g.next() % 8;
    const auto fill = [&](std::initializer_list<int> cells) {
        for (int k : cells) {
            m[static_cast<std::size_t>(k)] = g.entry();
        }
    };
    switch (kind) {
    case 0:
        m.fill(0);
        break;
    case 1:
        m = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        break;
    case 2:
        m.fill(0);
        fill({0, 4, 8});
        break;
    case 3:
        // One extra draw chooses between a lower and an upper triangular matrix.
        if (g.next() % 2 == 0) {
            m[1] = m[2] = m[5] = 0;
            fill({0, 3, 4, 6, 7, 8});
        } else {
            m[3] = m[6] = m[7] = 0;
            fill({0, 1, 2, 4, 5, 8});
        }
        break;
    case 4:
    case 5: {
        const int mirror = kind == 4 ? 1 : -1;
        if (kind == 4) {
            fill({0, 4, 8});
        } else {
            m[0] = m[4] = m[8] = 0;
        }
        // Each upper entry is drawn once and mirrored, with its sign flipped for kind 5: a12 = 4
        // gives a21 = -4.
        for (const auto& [upper, lower] : {std::pair{1, 3}, std::pair{2, 6}, std::pair{5, 7}}) {
            m[static_cast<std::size_t>(upper)] = g.entry();
            m[static_cast<std::size_t>(lower)] = mirror * m[static_cast<std::size_t>(upper)];
        }
        break;
    }
    case 6:
        // Writes the middle column only; the other cells keep the zeros of the new Exercise.
        fill({1, 4, 7});
        break;
    default:
        fill({3, 4, 5});
    }
    return kind;
}

Exercise nextExercise(Generator& g, int page) {
    Exercise e;
    e.page = page;
    switch (page) {
    case 1:
        e.formatA = matrixFormat(g);
        fillMatrix(g, e.a, e.formatA);
        break;
    case 2:
        // The operator is drawn before the formats.
        e.op = chooseOperator(g);
        if (sameFormat(g)) {
            e.formatA = e.formatB = matrixFormat(g);
        } else {
            e.formatA = matrixFormat(g);
            do {
                e.formatB = matrixFormat(g);
            } while (e.formatB == e.formatA);
        }
        fillMatrix(g, e.a, e.formatA);
        fillMatrix(g, e.b, e.formatB);
        break;
    case 3: {
        e.formatA = matrixFormat(g);
        fillMatrix(g, e.a, e.formatA);
        // The scalar is the first cell of a whole matrix drawn in A's format, redrawn while 1.
        Cells scratch{};
        // For a 2x3 operand every pass costs twelve draws, though one cell is used.
        do {
            fillMatrix(g, scratch, e.formatA);
        } while (scratch[0] == 1);
        e.scalar = scratch[0];
        break;
    }
    case 4:
        e.formatA = matrixFormat(g);
        // The second format is drawn only when sameFormat says no, and may still turn out to be
        // the transposed one.
        e.formatB = sameFormat(g) ? transposedFormat(e.formatA) : matrixFormat(g);
        fillMatrix(g, e.a, e.formatA);
        fillMatrix(g, e.b, e.formatB);
        break;
    case 5:
        e.formatA = drawSquareFormat(g);
        e.kind = makeDeterminant(g, e.a, e.formatA);
        break;
    case 6:
        e.formatA = drawSquareFormat(g);
        makeInverse(g, e.a, e.formatA);
        break;
    case 7:
        e.formatA = kFormat3x3;
        e.kind = makeSpecial(g, e.a);
        break;
    default:
        break;
    }
    return e;
}

int determinant(const Cells& a, int format) {
    if (format == kFormat2x2) {
        return a[0] * a[4] - a[1] * a[3];
    }
    // Any format but 2x2 is computed as 3x3, so callers must pass a square one.
    return a[0] * a[4] * a[8] + a[1] * a[5] * a[6] + a[2] * a[3] * a[7] - a[2] * a[4] * a[6] -
           a[0] * a[5] * a[7] - a[1] * a[3] * a[8];
}

// 1x2 times 2x1 gives 1x1 and so kScalarForm; 1x2 times 1x2 gives kNotDefined.
int productForm(int formatA, int formatB) {
    const Shape left = shapeOf(formatA);
    const Shape right = shapeOf(formatB);
    if (left.columns != right.rows) {
        return kNotDefined;
    }
    return formatOf({left.rows, right.columns});
}

} // namespace reference
