/*
 * Turns numbers and cells into the formulas a worked solution shows, and sets the learner's matrix
 * answer against the expected one. Sums of products go from Term lists through factorLine and
 * productLine, which sumValues puts together; the values are computed with wrapping arithmetic, so
 * an overflowing product still has a defined value. matrixAnswer derives the right form from
 * Expected, marks the entered cells and adds notes about the form. The functions keep no state
 * between calls.
 */
#include "exercise/stepbuilding.h"

#include "exercise/resultforms.h"
#include "exercise/textlines.h"

using words::Word;

namespace worksteps::detail {

// Zero-based indexes become one-based digits side by side: row 0, column 1 gives "12".
std::string indexText(int row, int column) {
    return std::to_string(row + 1) + std::to_string(column + 1);
}

std::string shapeText(Shape shape) {
    return words::fill(Word::Shape, {std::to_string(shape.rows), std::to_string(shape.columns)});
}

std::string formLabel(ResultForm form) {
    if (const std::optional<Format> format = formatOf(form)) {
        // Sizes are written with "×" everywhere in the solution, also where the box has "x".
        return words::fill(Word::SizedMatrix, {shapeText(shapeOf(*format))});
    }
    // These two forms have no format but do have a box label; any other code falls through to the
    // word for no form.
    if (form == ResultForm::NotDefined || form == ResultForm::Scalar) {
        return std::string(resultFormLabel(form));
    }
    return std::string(words::word(Word::NoneWord));
}

std::string quoted(std::string_view text) {
    return words::fill(Word::Quoted, {text});
}

Matrix matrixOf(const Cells& cells, Shape shape, Delimiter delimiter) {
    Matrix m;
    m.rows = shape.rows;
    m.columns = shape.columns;
    m.delimiter = delimiter;
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            m.cells[at(i, j)] = cells[at(i, j)];
        }
    }
    return m;
}

// The factors 6 and −2 give −12; an empty factor list gives 1, the start value.
int termValue(const Term& term) {
    int product = 1;
    for (int f : term.factors) {
        product = wrapMul(product, f);
    }
    return product;
}

int sumValue(const std::vector<Term>& terms) {
    int sum = 0;
    for (const Term& term : terms) {
        sum = term.negative ? wrapSub(sum, termValue(term)) : wrapAdd(sum, termValue(term));
    }
    return sum;
}

// "1 · 9 + 6 · (−2)": negative factors of a product, and negative terms after an operator, in
// parentheses.
Formula factorLine(const std::vector<Term>& terms) {
    Build b;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const Term& term = terms[k];
        // A first term gets no leading plus, but its minus is written.
        if (k > 0 || term.negative) {
            b.symbol(term.negative ? Symbol::Minus : Symbol::Plus);
        }
        const bool product = term.factors.size() > 1;
        for (std::size_t f = 0; f < term.factors.size(); ++f) {
            if (f > 0) {
                b.symbol(Symbol::Times);
            }
            b.number(term.factors[f], product || k > 0 || term.negative);
        }
    }
    return b;
}

// "9 − 12": the products evaluated. An added negative product is written as its subtraction,
// a subtracted one keeps its parentheses so that it still matches the rule above it.
Formula productLine(const std::vector<Term>& terms) {
    Build b;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const Term& term = terms[k];
        const int value = termValue(term);
        if (term.negative) {
            // Subtracting a product of −6 reads "− (−6)".
            b.symbol(Symbol::Minus).number(value, true);
        } else if (k == 0) {
            b.number(value);
        } else if (value < 0 && value != wrapNeg(value)) {
            // An added −12 becomes "− 12". The lowest int is its own wrapped negative, so it fails
            // the test above and is written after a plus instead.
            b.symbol(Symbol::Minus).number(wrapNeg(value));
        } else {
            b.symbol(Symbol::Plus).number(value, true);
        }
    }
    return b;
}

// The values of a sum of products: the factors, then the products when there is more than one
// and they are not single numbers already.
std::vector<Formula> sumValues(const std::vector<Term>& terms) {
    std::vector<Formula> lines{factorLine(terms)};
    bool anyProduct = false;
    for (const Term& term : terms) {
        anyProduct = anyProduct || term.factors.size() > 1;
    }
    // For 4 + 5 a second line would repeat the first, and for 2 · 3 alone it would already be the
    // finished value.
    if (terms.size() > 1 && anyProduct) {
        lines.push_back(productLine(terms));
    }
    return lines;
}

namespace {

ResultForm expectedForm(const Expected& x) {
    // Undefined is tested first, so the shape of an undefined result is not looked at.
    if (!x.defined) {
        return ResultForm::NotDefined;
    }
    if (x.scalar) {
        return ResultForm::Scalar;
    }
    const std::optional<Format> format = shapes::formatOf(x.shape);
    return format ? resultFormOf(*format) : ResultForm::None;
}

} // namespace

Mark compare(int entered, int correct) {
    return entered == correct ? Mark::Right : Mark::Wrong;
}

LearnerAnswer matrixAnswer(const Exercise& e, const Expected& x, Formula lhs) {
    LearnerAnswer learner;
    // The verdict comes from the exercise and not from the marks set below, so the exercise must
    // have been judged before this call.
    learner.right = e.answerRight;
    Build answer;
    answer.append(lhs).equals();
    const ResultForm form = e.resultForm;
    const ResultForm rightForm = expectedForm(x);
    const std::optional<Format> chosenFormat = formatOf(form);
    bool formFits = false;
    if (chosenFormat) {
        const Shape chosen = shapeOf(*chosenFormat);
        Matrix m = matrixOf(e.answer, chosen);
        const bool matrixResult = x.defined && !x.scalar;
        for (int i = 0; i < chosen.rows; ++i) {
            for (int j = 0; j < chosen.columns; ++j) {
                // Cells are compared where the chosen grid and the result overlap. A 3 x 3 grid
                // for a 2 x 3 result has its third row not counted; against a scalar or an
                // undefined result the whole grid is not counted.
                const bool inResult = matrixResult && i < x.shape.rows && j < x.shape.columns;
                m.marks[at(i, j)] =
                    inResult ? compare(e.answer[at(i, j)], x.cells[at(i, j)]) : Mark::NotCounted;
            }
        }
        answer.matrix(m);
        if (matrixResult) {
            // With exactForm off, a grid that is large enough fits: 3 x 3 holds a 2 x 3 result, 2
            // x 2 does not.
            formFits = x.exactForm
                           ? form == rightForm
                           : chosen.rows >= x.shape.rows && chosen.columns >= x.shape.columns;
            if (formFits && form != rightForm) {
                learner.notes.push_back(
                    Build().text(words::fill(Word::OutsideResult, {shapeText(x.shape)})).done());
            }
        }
    } else if (form == ResultForm::NotDefined) {
        formFits = !x.defined;
        answer.text(formLabel(ResultForm::NotDefined), formFits ? Mark::Right : Mark::Wrong);
    } else if (form == ResultForm::Scalar) {
        formFits = x.defined && x.scalar;
        // When the result is no scalar there is nothing to compare the number with, so it is shown
        // as not counted.
        answer.number(e.answer[0], false,
                      formFits ? compare(e.answer[0], x.scalarValue) : Mark::NotCounted);
    } else {
        answer.text(words::word(Word::NoFormAnswer), Mark::Wrong);
    }
    if (!formFits) {
        const std::string rightText = quoted(formLabel(rightForm));
        // False when no form was chosen, which picks the note that names just the right form.
        const bool chosen =
            chosenFormat || form == ResultForm::NotDefined || form == ResultForm::Scalar;
        learner.notes.push_back(
            Build()
                .text(chosen ? words::fill(Word::FormChosen, {quoted(formLabel(form)), rightText})
                             : words::fill(Word::NoFormChosen, {rightText}))
                .done());
    }
    // done() moves the items out, so nothing may be added to `answer` after this.
    learner.answer = answer.done();
    return learner;
}

Formula named(std::string_view name, const Matrix& m) {
    return Build().text(std::string(name)).equals().matrix(m).done();
}

Formula transposeName() {
    return Build().text("A").sup("T").done();
}

Step resultStep(Formula lhs, Matrix result) {
    Step step;
    step.caption = words::word(Word::ResultWord);
    step.formula = std::move(lhs);
    step.result = Build().matrix(std::move(result)).done();
    return step;
}

} // namespace worksteps::detail
