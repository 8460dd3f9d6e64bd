/*
 * Writes the worked solutions for transposing, adding or subtracting, scaling and multiplying
 * matrices. Each function fills the WorkedSolution in the same order: the exercise line, the
 * steps, then the learner's answer, which matrixAnswer builds from an Expected result. An invalid
 * format ends a function before it has touched the solution. Where the formats do not allow a sum
 * or product, a single format step explains why and no entries are calculated. Matrices are held
 * in flat Cells indexed through at(i, j), so a shape has to travel with them to say which entries
 * count.
 */
#include "exercise/pagesteps.h"
#include "exercise/stepbuilding.h"

using words::Word;

namespace worksteps::detail {

// ---- Page 1.

void transposeSteps(const Exercise& e, WorkedSolution& w) {
    if (!isFormat(e.formatA)) {
        return;
    }
    const Shape shape = shapeOf(e.formatA);
    // Rows and columns change places: a 2x3 matrix becomes 3x2.
    const Shape turned{shape.columns, shape.rows};
    const Cells t = transposed(e.matrixA, shape);
    w.exercise = Build()
                     .append(named("A", matrixOf(e.matrixA, shape)))
                     .symbol(Symbol::Semicolon)
                     .append(transposeName())
                     .equals()
                     .text("?")
                     .done();

    // The values of this step are separate lines, one per row of A, and not a calculation that
    // follows from the formula, so no link is set for them.
    Step rule;
    rule.caption = words::word(Word::RuleCaption);
    rule.formula = Build().text(words::word(Word::TransposeRule)).sup("T").done();
    rule.valueLink = Link::None;
    const Shape rowShape{1, shape.columns};
    // Each row is copied into row 0 of its own Cells and transposed alone as a one-row matrix. For
    // A with rows (1 2 3) and (4 5 6), i = 1 shows 4 5 6 lying as row 2 and then standing as
    // column 2; the text counts from one, hence i + 1.
    for (int i = 0; i < shape.rows; ++i) {
        Cells row{};
        for (int j = 0; j < shape.columns; ++j) {
            row[at(0, j)] = e.matrixA[at(i, j)];
        }
        rule.values.push_back(Build()
                                  .text(words::fill(Word::RowOf, {std::to_string(i + 1)}))
                                  .matrix(matrixOf(row, rowShape))
                                  .text(words::fill(Word::BecomesColumn, {std::to_string(i + 1)}))
                                  .matrix(matrixOf(transposed(row, rowShape), {shape.columns, 1}))
                                  .done());
    }
    w.steps.push_back(std::move(rule));

    Step format;
    format.caption = words::word(Word::FormCaption);
    format.formula = Build()
                         .text(words::fill(Word::TransposeShapeBefore, {shapeText(shape)}))
                         .sup("T")
                         .text(words::fill(Word::TransposeShapeAfter, {shapeText(turned)}))
                         .done();
    w.steps.push_back(std::move(format));
    w.steps.push_back(resultStep(transposeName(), matrixOf(t, turned)));

    // The exactForm flag keeps its default here, whereas sumSteps and scalarSteps clear it.
    Expected x;
    x.shape = turned;
    x.cells = t;
    w.learner = matrixAnswer(e, x, transposeName());
}

// ---- Page 2.

namespace {

// "A = (…), B = (…); A + B = ?"; the formats are known to be valid.
Formula twoOperands(const Exercise& e, const Formula& lhs) {
    return Build()
        .append(named("A", matrixOf(e.matrixA, shapeOf(e.formatA))))
        .symbol(Symbol::Comma)
        .append(named("B", matrixOf(e.matrixB, shapeOf(e.formatB))))
        .symbol(Symbol::Semicolon)
        .append(lhs)
        .equals()
        .text("?")
        .done();
}

} // namespace

// Handles both operations of the page. The subtract flag picks the sign that is shown, the sign of
// the second term and the wording for an undefined result, so these three cannot disagree.
void sumSteps(const Exercise& e, WorkedSolution& w) {
    if (!isFormat(e.formatA) || !isFormat(e.formatB)) {
        return;
    }
    const bool subtract = e.operatorCode != 0;
    const Symbol op = subtract ? Symbol::Minus : Symbol::Plus;
    const Shape shapeA = shapeOf(e.formatA);
    const Shape shapeB = shapeOf(e.formatB);
    const Formula lhs = Build().text("A").symbol(op).text("B").done();
    w.exercise = twoOperands(e, lhs);

    // Declared ahead of the branch because the defined and the undefined path both hand it to
    // matrixAnswer.
    Expected x;
    x.exactForm = false;
    Step format;
    format.caption = words::word(Word::FormCaption);
    // Unequal formats end the solution here: the entry loops below use shapeA for both matrices,
    // which holds only when the formats match. The learner's answer is still added, measured
    // against an undefined result.
    if (e.formatA != e.formatB) {
        format.formula =
            Build()
                .text(words::fill(Word::TwoShapes, {shapeText(shapeA), shapeText(shapeB)}))
                .done();
        format.resultLink = Link::Implies;
        format.result =
            Build()
                .append(lhs)
                .text(subtract ? words::word(Word::NoDifference) : words::word(Word::NoSum))
                .done();
        w.steps.push_back(std::move(format));
        x.defined = false;
        w.learner = matrixAnswer(e, x, lhs);
        return;
    }
    format.formula = Build()
                         .text(words::fill(Word::SameShapes, {shapeText(shapeA)}))
                         .append(lhs)
                         .text(words::fill(Word::EntryByEntry, {shapeText(shapeA)}))
                         .done();
    w.steps.push_back(std::move(format));

    Cells c{};
    for (int i = 0; i < shapeA.rows; ++i) {
        for (int j = 0; j < shapeA.columns; ++j) {
            const int k = at(i, j);
            // The same terms give both the stored value and the numbers shown, so the two stay in
            // step. With subtract set, entries 2 and 5 give 2 - 5 = -3.
            const std::vector<Term> terms{{false, {e.matrixA[k]}}, {subtract, {e.matrixB[k]}}};
            c[k] = sumValue(terms);
            Step cell;
            cell.formula =
                Build().entry("c", i, j).equals().entry("a", i, j).symbol(op).entry("b", i, j);
            cell.values = sumValues(terms);
            cell.result = Build().number(c[k]).done();
            // One step per entry, row by row, so a 2x2 sum has four of these between the format
            // step and the result step.
            w.steps.push_back(std::move(cell));
        }
    }
    w.steps.push_back(resultStep(lhs, matrixOf(c, shapeA)));
    x.shape = shapeA;
    x.cells = c;
    w.learner = matrixAnswer(e, x, lhs);
}

// ---- Page 3.

void scalarSteps(const Exercise& e, WorkedSolution& w) {
    if (!isFormat(e.formatA)) {
        return;
    }
    const Shape shape = shapeOf(e.formatA);
    // Carries the factor itself instead of k; it heads the result step and goes to matrixAnswer,
    // while the entry steps keep to k.
    const Formula lhs = Build().number(e.scalar, true).symbol(Symbol::Times).text("A").done();
    // The steps speak of k and A, so the exercise names them.
    w.exercise = Build()
                     .text("k")
                     .equals()
                     .number(e.scalar)
                     .symbol(Symbol::Comma)
                     .append(named("A", matrixOf(e.matrixA, shape)))
                     .symbol(Symbol::Semicolon)
                     .text("k")
                     .symbol(Symbol::Times)
                     .text("A")
                     .equals()
                     .text("?")
                     .done();
    // The rule's sentence comes in two pieces so that the factor can stand between them as a
    // number.
    Step rule;
    rule.caption = words::word(Word::RuleCaption);
    rule.formula = Build()
                       .text(words::word(Word::ScalarRule))
                       .number(e.scalar)
                       .text(words::word(Word::ScalarRuleEnd))
                       .done();
    w.steps.push_back(std::move(rule));

    Cells c{};
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            const int k = at(i, j);
            // One term with two factors, which are multiplied: a factor of 3 and an entry of -2
            // give -6. The sums above use two terms of one factor each instead.
            const std::vector<Term> terms{{false, {e.scalar, e.matrixA[k]}}};
            c[k] = sumValue(terms);
            Step cell;
            cell.formula =
                Build().entry("c", i, j).equals().text("k").symbol(Symbol::Times).entry("a", i, j);
            cell.values = sumValues(terms);
            cell.result = Build().number(c[k]).done();
            w.steps.push_back(std::move(cell));
        }
    }
    w.steps.push_back(resultStep(lhs, matrixOf(c, shape)));
    Expected x;
    x.exactForm = false;
    x.shape = shape;
    x.cells = c;
    w.learner = matrixAnswer(e, x, lhs);
}

// ---- Page 4.

void productSteps(const Exercise& e, WorkedSolution& w) {
    if (!isFormat(e.formatA) || !isFormat(e.formatB)) {
        return;
    }
    const Shape left = shapeOf(e.formatA);
    const Shape right = shapeOf(e.formatB);
    const Formula lhs = Build().text("A").symbol(Symbol::Times).text("B").done();
    w.exercise = twoOperands(e, lhs);
    Expected x;
    Step format;
    format.caption = words::word(Word::FormCaption);
    // Both outcomes open with this text, so it is made before the branch.
    const std::string shapes =
        words::fill(Word::TwoShapesThen, {shapeText(left), shapeText(right)});
    // Each entry pairs a row of A with a column of B, so their lengths must agree. For 2x3 times
    // 2x2 the step shows 3 and 2 as unequal and the function stops before the loops, whose k runs
    // over the columns of A and the rows of B alike.
    if (left.columns != right.rows) {
        format.formula = Build()
                             .text(shapes + std::string(words::word(Word::ColumnsOfA)))
                             .symbol(Symbol::NotEquals)
                             .text(words::word(Word::RowsOfBThen))
                             .number(left.columns)
                             .symbol(Symbol::NotEquals)
                             .number(right.rows)
                             .done();
        format.resultLink = Link::Implies;
        format.result = Build().append(lhs).text(words::word(Word::NotDefinedEnd)).done();
        w.steps.push_back(std::move(format));
        x.defined = false;
        w.learner = matrixAnswer(e, x, lhs);
        return;
    }
    // The outer sizes remain: 2x3 times 3x2 gives 2x2, and 1x3 times 3x1 gives 1x1.
    const Shape result{left.rows, right.columns};
    // A result size without a format of its own is taken to be a scalar. This holds only as long
    // as 1x1 is the one such size the formats can produce; any other would be reduced to its first
    // entry below.
    const bool scalar = !shapes::formatOf(result).has_value();
    format.formula = Build()
                         .text(shapes + std::string(words::word(Word::ColumnsMatchRows)))
                         .number(left.columns)
                         .done();
    format.resultLink = Link::Implies;
    format.result = Build()
                        .append(lhs)
                        .text(scalar ? std::string(words::word(Word::IsScalar))
                                     : words::fill(Word::ProductShape, {shapeText(result)}))
                        .done();
    w.steps.push_back(std::move(format));

    Cells c{};
    for (int i = 0; i < result.rows; ++i) {
        for (int j = 0; j < result.columns; ++j) {
            std::vector<Term> terms;
            // The symbolic rule and the numeric terms grow in the same loop, so their order
            // matches. Row (1 2) and column (3 4) give the terms 1 times 3 and 2 times 4, hence
            // 11.
            Build rule;
            rule.entry("c", i, j).equals();
            for (int k = 0; k < left.columns; ++k) {
                terms.push_back({false, {e.matrixA[at(i, k)], e.matrixB[at(k, j)]}});
                // The plus goes before each term but the first, so the rule neither starts nor
                // ends with one.
                if (k > 0) {
                    rule.symbol(Symbol::Plus);
                }
                rule.entry("a", i, k).symbol(Symbol::Times).entry("b", k, j);
            }
            c[at(i, j)] = sumValue(terms);
            Step cell;
            cell.formula = rule.done();
            cell.values = sumValues(terms);
            cell.result = Build().number(c[at(i, j)]).done();
            w.steps.push_back(std::move(cell));
        }
    }
    // A scalar is shown as a plain number with its own wording, not as a matrix. Its only entry
    // was stored for i = j = 0 and is read back as c[0]; the expected shape and cells stay at
    // their defaults.
    if (scalar) {
        Step step;
        step.caption = words::word(Word::ResultWord);
        step.formula = lhs;
        step.result = Build().number(c[0]).text(words::word(Word::AScalar)).done();
        w.steps.push_back(std::move(step));
        x.scalar = true;
        x.scalarValue = c[0];
    } else {
        w.steps.push_back(resultStep(lhs, matrixOf(c, result)));
        x.shape = result;
        x.cells = c;
    }
    w.learner = matrixAnswer(e, x, lhs);
}

} // namespace worksteps::detail
