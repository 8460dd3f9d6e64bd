/*
 * Turns a finished exercise into captions, lines and a result string for display. workedSolution
 * picks a builder by the kind of exercise, and the builder appends its steps in reading order to
 * the solution it receives by reference. The final answer is not worked out here but read from the
 * exercise; matrix products are formed again only to write out their terms. plainText then
 * flattens the finished structure, so both forms carry the same captions and lines.
 */
#include "workedsolution.h"

#include "numbertext.h"
#include "words.h"

namespace prozesse {

namespace {

constexpr std::string_view kTimes = " \u00B7 ";
constexpr std::string_view kPlus = " + ";
constexpr std::string_view kMinusOperator = " \u2212 ";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kEquals = " = ";
constexpr std::string_view kApprox = " \u2248 ";

// Indexes the word table without a range check, so k must be a valid state index, counted from 0.
std::string_view stateName(int k) {
    return words::word(words::kProzesseStates[static_cast<std::size_t>(k)]);
}
std::string_view unknown(int k) {
    return words::word(words::kProzesseUnknowns[static_cast<std::size_t>(k)]);
}

// A factor after "·" or an operator: a negative one in parentheses.
std::string factor(Rational value) {
    const std::string text = germanNumber(value);
    return value.sign() < 0 ? "(" + text + ")" : text;
}

// "0,7 · 500 + 0,2 · 300 = 410": row `row` of a · b at column `column`.
std::string productLine(const Table& a, const Table& b, int row, int column, Rational result) {
    std::string out;
    for (int k = 0; k < a.columns; ++k) {
        if (k > 0) {
            out += kPlus;
        }
        out += factor(a.at(row, k));
        out += kTimes;
        out += factor(b.at(k, column));
    }
    out += kEquals;
    // The result is the caller's value and is not summed here, so it has to be the entry that a ·
    // b really has at this row and column.
    out += germanNumber(result);
    return out;
}

// "−0,3 · a + 0,2 · b = 0": zero terms left out, a coefficient 1 not written.
std::string equation(const std::vector<Rational>& coefficients, Rational right) {
    std::string out;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        const Rational c = coefficients[k];
        if (c.isZero()) {
            continue;
        }
        // Whether a term is the first is judged by the text so far, not by k, because leading zero
        // coefficients are skipped. The first term written gets its minus sign attached, later
        // ones get a spaced operator. With 0, −0,3 and 0,2 the line opens with "−0,3 · " and goes
        // on with " + 0,2 · ".
        if (!out.empty()) {
            out += c.sign() < 0 ? kMinusOperator : kPlus;
        } else if (c.sign() < 0) {
            out += kMinusSign;
        }
        // The sign is already written, so only the magnitude may follow; otherwise a negative
        // coefficient would show two minus signs.
        const Rational magnitude = c.sign() < 0 ? -c : c;
        if (magnitude != stufenwerk::whole(1)) {
            out += germanNumber(magnitude);
            out += kTimes;
        }
        out += unknown(static_cast<int>(k));
    }
    // With all coefficients zero the left side still needs a term. This happens in stationarySteps
    // for a state whose row has 1 on the diagonal and 0 elsewhere: the line reads "0 = 0".
    if (out.empty()) {
        out = "0";
    }
    out += kEquals;
    out += germanNumber(right);
    return out;
}

std::string vectorName(int step) {
    return "x" + std::string(subscript(step));
}

// The state after each of `steps` products with m, one step each.
void productSteps(WorkedSolution& out, const Table& m, Table x, int steps, std::string_view name) {
    for (int s = 1; s <= steps; ++s) {
        // Dereferenced without a test, so callers must pass shapes that can be multiplied. x has
        // to be a column vector, since the lines below show column 0 alone.
        const Table next = *product(m, x);
        WorkStep step;
        step.caption =
            words::fill(words::Word::ProzesseProductRows, {subscript(s), name, subscript(s - 1)});
        for (int r = 0; r < m.rows; ++r) {
            step.lines.push_back(std::string(stateName(r)) + ": " +
                                 productLine(m, x, r, 0, next.at(r, 0)));
        }
        out.steps.push_back(step);
        // x is this function's own copy, so the exercise keeps its given vector while each round
        // multiplies the state of the round before.
        x = next;
    }
}

// Reads the matrix column by column, because column c holds what leaves state c: the entry at row
// r is the arrow from c to r. Each column becomes one step, closed by a line that lists its
// entries as a sum.
void graphSteps(WorkedSolution& out, const Table& m) {
    for (int c = 0; c < m.columns; ++c) {
        WorkStep step;
        step.caption = words::fill(words::Word::ProzesseColumnOf, {stateName(c)});
        std::string sum;
        for (int r = 0; r < m.rows; ++r) {
            step.lines.push_back(
                words::fill(words::Word::ProzesseArrow,
                            {stateName(c), stateName(r), germanNumber(m.at(r, c))}));
            if (r > 0) {
                sum += kPlus;
            }
            sum += germanNumber(m.at(r, c));
        }
        step.lines.push_back(words::fill(words::Word::ProzesseColumnSum, {sum}));
        out.steps.push_back(step);
    }
}

// Needs a square m, since it is multiplied by itself. All entries go into a single step, one line
// each, so a 3x3 matrix gives nine lines.
void powerSteps(WorkedSolution& out, const Table& m) {
    const Table square = *product(m, m);
    WorkStep step;
    step.caption = std::string(words::word(words::Word::ProzessePowerEntries));
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.columns; ++c) {
            // Indices count from 0 in the table and from 1 in the notation: r = 0 and c = 1 are
            // written with the subscripts 1 and 2.
            step.lines.push_back("(M\u00B2)" + std::string(subscript(r + 1)) +
                                 std::string(subscript(c + 1)) + std::string(kEquals) +
                                 productLine(m, m, r, c, square.at(r, c)));
        }
    }
    out.steps.push_back(step);
}

WorkStep reductionStep(const stufenwerk::Matrix& system) {
    WorkStep step;
    step.caption = std::string(words::word(words::Word::GaussModeName));
    // The starting matrix goes in with an empty operation, and plainText relies on that to print
    // no operation line for it. If reduce yields nothing, this matrix stays the only entry.
    step.reduction.push_back({std::string(), system});
    if (const auto steps = reduce(system)) {
        step.reduction.insert(step.reduction.end(), steps->begin(), steps->end());
    }
    return step;
}

std::vector<Rational> rowOf(const Table& m, int row) {
    std::vector<Rational> out;
    for (int c = 0; c < m.columns; ++c) {
        out.push_back(m.at(row, c));
    }
    return out;
}

// Finds the earlier state from the later one: the equations matrix · x = given, their reduction,
// then a check that multiplies the answer forward again. The check prints the given vector as its
// right side, so its lines are true only if the answer solves the system.
void beforeSteps(WorkedSolution& out, const Exercise& e) {
    WorkStep system;
    system.caption = std::string(words::word(words::Word::ProzesseBeforeSystem));
    for (int r = 0; r < e.states; ++r) {
        system.lines.push_back(equation(rowOf(e.matrix, r), e.given.at(r, 0)));
    }
    out.steps.push_back(system);
    out.steps.push_back(reductionStep(beforeSystem(e.matrix, e.given)));
    WorkStep check;
    check.caption = std::string(words::word(words::Word::ProzesseCheck));
    for (int r = 0; r < e.states; ++r) {
        check.lines.push_back(std::string(stateName(r)) + ": " +
                              productLine(e.matrix, e.answer, r, 0, e.given.at(r, 0)));
    }
    out.steps.push_back(check);
}

void stationarySteps(WorkedSolution& out, const Exercise& e) {
    const int n = e.states;
    WorkStep system;
    system.caption = std::string(words::word(words::Word::ProzesseFixedSystem));
    for (int r = 0; r < n; ++r) {
        std::vector<Rational> row = rowOf(e.matrix, r);
        // M · x = x becomes an equation with right side 0 by taking 1 from the diagonal entry. A
        // first row 0,7 and 0,2 turns into −0,3 and 0,2.
        row[static_cast<std::size_t>(r)] =
            *stufenwerk::subtract(row[static_cast<std::size_t>(r)], stufenwerk::whole(1));
        system.lines.push_back(equation(row, stufenwerk::kZero));
    }
    // The equations above leave the size of x open, since every multiple of a solution solves them
    // too. This row of ones fixes it by setting the sum of the unknowns to the total.
    system.lines.push_back(equation(
        std::vector<Rational>(static_cast<std::size_t>(n), stufenwerk::whole(1)), e.total));
    out.steps.push_back(system);
    if (const auto reduced = stationarySystem(e.matrix, e.total)) {
        WorkStep replaced = reductionStep(*reduced);
        // Replaces the general caption that reductionStep has set.
        replaced.caption = std::string(words::word(words::Word::ProzesseReplaceLast));
        out.steps.push_back(replaced);
    }
    // Rounded values appear in this extra step only; the result line is still built from the
    // unrounded answer.
    if (e.roundTo) {
        WorkStep rounding;
        rounding.caption = words::fill(words::Word::ProzesseRounded, {std::to_string(*e.roundTo)});
        std::string line = "x" + std::string(kApprox) + "(";
        for (int r = 0; r < n; ++r) {
            line += (r > 0 ? "; " : "") + roundedText(e.answer.at(r, 0), *e.roundTo);
        }
        rounding.lines.push_back(line + ")");
        out.steps.push_back(rounding);
    }
}

std::string resultName(const Exercise& e) {
    switch (e.kind) {
    case Kind::GraphToMatrix:
        return "M";
    case Kind::AfterSteps:
        return e.asksPower ? "M\u00B2" : vectorName(e.steps);
    case Kind::StateBefore:
        return vectorName(0);
    case Kind::Stationary:
        return "x";
    // Both kinds leave the switch for the return below, which names the state reached after the
    // exercise's number of steps.
    case Kind::NextState:
    case Kind::Population:
        break;
    }
    return vectorName(e.steps);
}

} // namespace

std::string tableText(const Table& table) {
    std::string out = "(";
    for (int r = 0; r < table.rows; ++r) {
        if (r > 0) {
            out += table.columns == 1 ? "; " : " | ";
        }
        for (int c = 0; c < table.columns; ++c) {
            if (c > 0) {
                out += ' ';
            }
            out += germanNumber(table.at(r, c));
        }
    }
    return out + ")";
}

WorkedSolution workedSolution(const Exercise& e) {
    WorkedSolution out;
    out.heading = std::string(
        words::word(words::kProzesseKindNames[static_cast<std::size_t>(kindIndex(e.kind))]));
    switch (e.kind) {
    case Kind::GraphToMatrix:
        graphSteps(out, e.matrix);
        break;
    case Kind::NextState:
    case Kind::AfterSteps:
        // When the power itself is asked for, there is no state to follow, so the given vector and
        // the step count are not used.
        if (e.asksPower) {
            powerSteps(out, e.matrix);
        } else {
            productSteps(out, e.matrix, e.given, e.steps, "M");
        }
        break;
    case Kind::Population:
        productSteps(out, e.matrix, e.given, e.steps, "L");
        break;
    case Kind::StateBefore:
        beforeSteps(out, e);
        break;
    case Kind::Stationary:
        stationarySteps(out, e);
        break;
    }
    out.result = words::fill(words::Word::ProzesseResult,
                             {resultName(e) + std::string(kEquals) + tableText(e.answer)});
    return out;
}

std::string plainText(const WorkedSolution& solution) {
    std::string out = solution.heading + '\n';
    for (const WorkStep& step : solution.steps) {
        out += step.caption + '\n';
        for (const std::string& line : step.lines) {
            out += "  " + line + '\n';
        }
        for (const ReductionStep& r : step.reduction) {
            if (!r.operation.empty()) {
                out += "  " + r.operation + '\n';
            }
            for (int row = 0; row < r.matrix.rows(); ++row) {
                out += "    ";
                for (int c = 0; c < r.matrix.columns(); ++c) {
                    // The last column is the right side of the system, so a bar goes before it and
                    // no space after it. The row 1, 0, 5 is printed as "1 0 | 5".
                    if (c + 1 == r.matrix.columns()) {
                        out += "| ";
                    }
                    out += germanNumber(r.matrix.at(row, c));
                    out += c + 1 == r.matrix.columns() ? "" : " ";
                }
                out += '\n';
            }
        }
    }
    return out + solution.result + '\n';
}

} // namespace prozesse
