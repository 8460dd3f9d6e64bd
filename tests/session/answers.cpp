/*
 * Works out what to enter for an exercise so that it is judged right, or deliberately wrong. Both
 * directions switch on the page; the wrong answer mostly starts from the right one and shifts a
 * single number, or else picks a result form or button that does not fit. The two acceptance
 * functions say which buttons count as right, and the wrong answers step past those.
 */
#include "answers.h"

#include <vector>

namespace answers {

using reference::cell;
using reference::Cells;
using reference::Exercise;

namespace {

constexpr int kFormat2x2 = 3;
constexpr int kFormat3x2 = 6;

// Cells keep a row stride of three in every format, so a 1x2 matrix in cells 0 and 1 moves to
// cells 0 and 3.
Cells transposeOf(const Cells& a, int format) {
    const reference::Shape s = reference::shapeOf(format);
    Cells t{};
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.columns; ++j) {
            t[cell(j, i)] = a[cell(i, j)];
        }
    }
    return t;
}

// The inner sizes must agree, which is not checked here; rightAnswer asks productForm first. A 1x1
// result lands in cell 0.
Cells productOf(const Cells& a, int formatA, const Cells& b, int formatB) {
    const reference::Shape left = reference::shapeOf(formatA);
    const reference::Shape right = reference::shapeOf(formatB);
    Cells p{};
    for (int i = 0; i < left.rows; ++i) {
        for (int j = 0; j < right.columns; ++j) {
            for (int k = 0; k < left.columns; ++k) {
                p[cell(i, j)] += a[cell(i, k)] * b[cell(k, j)];
            }
        }
    }
    return p;
}

// The adjugate is not divided by the determinant. For rows 1 2 and 3 4 it gives 4 -2 and -3 1.
Cells adjugateOf(const Cells& a, int format) {
    if (format == kFormat2x2) {
        return {a[4], -a[1], 0, -a[3], a[0], 0, 0, 0, 0};
    }
    // A negative cofactor is had by swapping the two products: m(2, 7, 1, 8) is a13*a32 - a12*a33.
    const auto m = [&](int p, int q, int r, int s) { return a[p] * a[q] - a[r] * a[s]; };
    return {m(4, 8, 5, 7), m(2, 7, 1, 8), m(1, 5, 2, 4), m(5, 6, 3, 8), m(0, 8, 2, 6),
            m(2, 3, 0, 5), m(3, 7, 4, 6), m(1, 6, 0, 7), m(0, 4, 1, 3)};
}

// The button stays -1, which tells the session to type the answer instead of pressing a number
// key.
Answer ofForm(int form, const Cells& grid) {
    Answer answer;
    answer.form = form;
    answer.grid = grid;
    return answer;
}

// Cell 0 belongs to every form that has cells, so the changed number really gets typed. Under
// kNotDefined the change would go unseen.
Answer withFirstCellOff(Answer answer) {
    answer.grid[0] += 1;
    return answer;
}

// An example is 1x2 times 2x3: the product is defined, but B is not the 2x1 transpose shape of A.
bool isOpenProduct(const Exercise& e) {
    return reference::productForm(e.formatA, e.formatB) != reference::kNotDefined &&
           e.formatB != reference::transposedFormat(e.formatA);
}

} // namespace

bool determinantButtonAccepted(int button, int kind, int format) {
    if (format != kFormat2x2 || button < 2) {
        return button == kind;
    }
    // A 2x2 matrix with two equal lines also has two proportional ones, and rows and columns
    // are interchangeable there.
    const bool equalLines = kind == 2 || kind == 3;
    const bool proportionalLines = kind == 4 || kind == 5;
    // Equal lines are proportional with factor 1, but not the other way round: button 5 accepts
    // kind 2, while button 3 refuses kind 4.
    return button <= 3 ? equalLines : equalLines || proportionalLines;
}

// The overlap runs one way: button 2 also passes for kind 1, but button 1 does not pass for kind
// 2.
bool specialButtonAccepted(int button, int kind) {
    constexpr int Identity = 1;
    constexpr int Diagonal = 2;
    return button == kind || (button == Diagonal && kind == Identity);
}

std::vector<int> cellsOfForm(int form) {
    // Must come before the range test, since kScalarForm lies above kNotDefined and would
    // otherwise yield no cells.
    if (form == reference::kScalarForm) {
        return {0};
    }
    if (form < 0 || form >= reference::kNotDefined) {
        return {};
    }
    const reference::Shape s = reference::shapeOf(form);
    std::vector<int> cells;
    // A 3x2 form gives 0, 3, 6, 1, 4, 7, where row order would give 0, 1, 3, 4, 6, 7. Tab typing
    // depends on this order.
    if (form == kFormat3x2) { // built column by column
        for (int j = 0; j < s.columns; ++j) {
            for (int i = 0; i < s.rows; ++i) {
                cells.push_back(cell(i, j));
            }
        }
        return cells;
    }
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.columns; ++j) {
            cells.push_back(cell(i, j));
        }
    }
    return cells;
}

std::optional<Answer> rightAnswer(const Exercise& e) {
    switch (e.page) {
    case 1:
        return ofForm(reference::transposedFormat(e.formatA), transposeOf(e.a, e.formatA));
    case 2: {
        if (e.formatA != e.formatB) {
            return ofForm(reference::kNotDefined, {});
        }
        Cells sum{};
        // Running over all nine cells is harmless: those outside the format are 0 in both
        // operands.
        for (std::size_t k = 0; k < sum.size(); ++k) {
            sum[k] = e.op == 0 ? e.a[k] + e.b[k] : e.a[k] - e.b[k];
        }
        return ofForm(e.formatA, sum);
    }
    case 3: {
        Cells product{};
        for (std::size_t k = 0; k < product.size(); ++k) {
            product[k] = e.scalar * e.a[k];
        }
        return ofForm(e.formatA, product);
    }
    case 4: {
        if (isOpenProduct(e)) {
            return std::nullopt;
        }
        const int form = reference::productForm(e.formatA, e.formatB);
        return ofForm(form, form == reference::kNotDefined
                                ? Cells{}
                                : productOf(e.a, e.formatA, e.b, e.formatB));
    }
    case 5: {
        Answer answer;
        // Kinds 0 to 5 are answered with a reason button, the higher ones with the computed value.
        if (e.kind <= 5) {
            answer.button = e.kind;
        } else {
            answer.value = reference::determinant(e.a, e.formatA);
        }
        return answer;
    }
    case 6: {
        Answer answer = ofForm(-1, adjugateOf(e.a, e.formatA));
        answer.value = reference::determinant(e.a, e.formatA);
        return answer;
    }
    case 7: {
        Answer answer;
        answer.button = e.kind;
        return answer;
    }
    default:
        return std::nullopt;
    }
}

Answer wrongAnswer(const Exercise& e) {
    switch (e.page) {
    case 1:
        // A non-square operand copied as it stands has the wrong shape for its transpose.
        if (reference::transposedFormat(e.formatA) != e.formatA) {
            return ofForm(e.formatA, e.a);
        }
        return withFirstCellOff(*rightAnswer(e));
    case 2:
        if (e.formatA != e.formatB) {
            return ofForm(e.formatA, e.a);
        }
        return withFirstCellOff(*rightAnswer(e));
    case 3:
        return withFirstCellOff(*rightAnswer(e));
    case 4: {
        const int form = reference::productForm(e.formatA, e.formatB);
        if (form == reference::kNotDefined) {
            return ofForm(0, {});
        }
        if (isOpenProduct(e)) {
            // Neither the product's shape nor "nicht definiert": wrong whichever rule applies.
            return ofForm(form == 0 ? 1 : 0, {});
        }
        // Undefined and open products have returned by now, so rightAnswer holds a value to
        // dereference.
        return withFirstCellOff(*rightAnswer(e));
    }
    case 5: {
        Answer answer = *rightAnswer(e);
        if (e.kind <= 5) {
            answer.button = 0;
            // Ends at button 1 for kind 0 and at button 0 for every other kind.
            while (determinantButtonAccepted(answer.button, e.kind, e.formatA)) {
                ++answer.button;
            }
        } else {
            answer.value += 1;
        }
        return answer;
    }
    case 6: {
        Answer answer = *rightAnswer(e);
        // Only the determinant is off; the adjugate stays right.
        answer.value += 1;
        return answer;
    }
    default: {
        Answer answer;
        answer.button = 0;
        while (specialButtonAccepted(answer.button, e.kind)) {
            ++answer.button;
        }
        return answer;
    }
    }
}

} // namespace answers
