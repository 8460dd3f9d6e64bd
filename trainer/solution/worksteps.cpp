#include "solution/worksteps.h"
#include "exercise/textlines.h"

#include "matrixpages/judging.h"
#include "squarepages/answerbuttons.h"
#include "textwerk.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace worksteps {

namespace {

// ---- Arithmetic. Cells are 32-bit values that wrap: an exercise value may hold anything, and
// nothing here may become undefined because of it.

int wrapAdd(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
}
int wrapSub(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(y));
}
int wrapMul(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y));
}
int wrapNeg(int x) {
    return wrapSub(0, x);
}

using judging::Shape;

using judging::kFormatCount;
using judging::kFormatShapes;
constexpr int kSpecialKindCount = 8;

constexpr bool isFormat(int code) {
    return code >= 0 && code < kFormatCount;
}
constexpr int at(int row, int column) {
    return row * 3 + column;
}

// ---- Building formulas.

std::string indexText(int row, int column) {
    return std::to_string(row + 1) + std::to_string(column + 1);
}

std::string shapeText(Shape shape) {
    return std::to_string(shape.rows) + "×" + std::to_string(shape.columns);
}

// The labels of the result-form boxes, as the learner saw them.
std::string formLabel(int form) {
    if (isFormat(form)) {
        const Shape s = kFormatShapes[form];
        return std::to_string(s.rows) + "x" + std::to_string(s.columns) + "-Matrix";
    }
    if (form == kFormNotDefined) {
        return "nicht definiert";
    }
    if (form == kFormScalar) {
        return "Skalar";
    }
    return "keine";
}

std::string quoted(const std::string& text) {
    return "„" + text + "“";
}

class Build {
  public:
    Build& text(std::string s, Mark mark = Mark::None) {
        items_.emplace_back(std::in_place_type<Text>, Text{std::move(s), mark});
        return *this;
    }
    Build& number(int value, bool bracketed = false, Mark mark = Mark::None) {
        items_.emplace_back(std::in_place_type<Number>, Number{value, bracketed, mark});
        return *this;
    }
    Build& symbol(Symbol s) {
        items_.emplace_back(std::in_place_type<Symbol>, s);
        return *this;
    }
    Build& equals() { return symbol(Symbol::Equals); }
    Build& sup(std::string s) {
        items_.emplace_back(std::in_place_type<Script>, Script{std::move(s), true});
        return *this;
    }
    Build& sub(std::string s) {
        items_.emplace_back(std::in_place_type<Script>, Script{std::move(s), false});
        return *this;
    }
    // a₁₂ and its kin, by zero-based row and column.
    Build& entry(std::string_view letter, int row, int column) {
        return text(std::string(letter)).sub(indexText(row, column));
    }
    Build& matrix(Matrix m) {
        items_.emplace_back(std::in_place_type<Matrix>, std::move(m));
        return *this;
    }
    Build& fraction(Fraction f) {
        items_.emplace_back(std::in_place_type<Fraction>, std::move(f));
        return *this;
    }
    Build& append(const Formula& more) {
        items_.insert(items_.end(), more.begin(), more.end());
        return *this;
    }
    Formula done() { return std::move(items_); }
    operator Formula() { return done(); }

  private:
    Formula items_;
};

Matrix matrixOf(const Cells& cells, Shape shape, Delimiter delimiter = Delimiter::Parentheses) {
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

Cells transposed(const Cells& a, Shape shape) {
    Cells t{};
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            t[at(j, i)] = a[at(i, j)];
        }
    }
    return t;
}

// One term of a sum of products, with its sign.
struct Term {
    bool negative = false;
    std::vector<int> factors;
};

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
            b.symbol(Symbol::Minus).number(value, true);
        } else if (k == 0) {
            b.number(value);
        } else if (value < 0 && value != wrapNeg(value)) {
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
    if (terms.size() > 1 && anyProduct) {
        lines.push_back(productLine(terms));
    }
    return lines;
}

// ---- The learner's answer against a matrix result.

struct Expected {
    bool defined = true;
    bool scalar = false;
    Shape shape;
    Cells cells{};
    int scalarValue = 0;
    // Pages 1 and 4 ask for exactly the result's form; pages 2 and 3 take any matrix form whose
    // grid holds the result.
    bool exactForm = true;
};

int expectedForm(const Expected& x) {
    if (!x.defined) {
        return kFormNotDefined;
    }
    if (x.scalar) {
        return kFormScalar;
    }
    return judging::formatOf(x.shape).value_or(kFormNone);
}

Mark compare(int entered, int correct) {
    return entered == correct ? Mark::Right : Mark::Wrong;
}

LearnerAnswer matrixAnswer(const Exercise& e, const Expected& x, Formula lhs) {
    LearnerAnswer learner;
    learner.right = e.answerRight;
    Build answer;
    answer.append(lhs).equals();
    const int form = e.resultForm;
    const int rightForm = expectedForm(x);
    bool formFits = false;
    if (isFormat(form)) {
        const Shape chosen = kFormatShapes[form];
        Matrix m = matrixOf(e.answer, chosen);
        const bool matrixResult = x.defined && !x.scalar;
        for (int i = 0; i < chosen.rows; ++i) {
            for (int j = 0; j < chosen.columns; ++j) {
                const bool inResult = matrixResult && i < x.shape.rows && j < x.shape.columns;
                m.marks[at(i, j)] =
                    inResult ? compare(e.answer[at(i, j)], x.cells[at(i, j)]) : Mark::NotCounted;
            }
        }
        answer.matrix(m);
        if (matrixResult) {
            formFits = x.exactForm
                           ? form == rightForm
                           : chosen.rows >= x.shape.rows && chosen.columns >= x.shape.columns;
            if (formFits && form != rightForm) {
                learner.notes.push_back(Build()
                                            .text("Die Felder außerhalb der " + shapeText(x.shape) +
                                                  "-Ergebnismatrix zählen nicht.")
                                            .done());
            }
        }
    } else if (form == kFormNotDefined) {
        formFits = !x.defined;
        answer.text("nicht definiert", formFits ? Mark::Right : Mark::Wrong);
    } else if (form == kFormScalar) {
        formFits = x.defined && x.scalar;
        answer.number(e.answer[0], false,
                      formFits ? compare(e.answer[0], x.scalarValue) : Mark::NotCounted);
    } else {
        answer.text("keine Ergebnisform", Mark::Wrong);
    }
    if (!formFits) {
        const std::string chosenText =
            isFormat(form) || form == kFormNotDefined || form == kFormScalar
                ? "Als Ergebnisform hast du " + quoted(formLabel(form)) + " gewählt"
                : "Du hast keine Ergebnisform gewählt";
        learner.notes.push_back(
            Build()
                .text(chosenText + "; richtig ist " + quoted(formLabel(rightForm)) + ".")
                .done());
    }
    learner.answer = answer.done();
    return learner;
}

// The exercise's matrix operand as "A = (…)".
Formula named(std::string_view name, const Matrix& m) {
    return Build().text(std::string(name)).equals().matrix(m).done();
}

Formula transposeName() {
    return Build().text("A").sup("T").done();
}

Step resultStep(Formula lhs, Matrix result) {
    Step step;
    step.caption = "Ergebnis";
    step.formula = std::move(lhs);
    step.result = Build().matrix(std::move(result)).done();
    return step;
}

// ---- Page 1.

void transposeSteps(const Exercise& e, WorkedSolution& w) {
    if (!isFormat(e.formatA)) {
        return;
    }
    const Shape shape = kFormatShapes[e.formatA];
    const Shape turned{shape.columns, shape.rows};
    const Cells t = transposed(e.matrixA, shape);
    w.exercise = Build()
                     .append(named("A", matrixOf(e.matrixA, shape)))
                     .symbol(Symbol::Semicolon)
                     .append(transposeName())
                     .equals()
                     .text("?")
                     .done();

    Step rule;
    rule.caption = "Regel";
    rule.formula = Build().text("Zeile i von A wird Spalte i von A").sup("T").done();
    rule.valueLink = Link::None;
    const Shape rowShape{1, shape.columns};
    for (int i = 0; i < shape.rows; ++i) {
        Cells row{};
        for (int j = 0; j < shape.columns; ++j) {
            row[at(0, j)] = e.matrixA[at(i, j)];
        }
        rule.values.push_back(Build()
                                  .text("Zeile " + std::to_string(i + 1) + ": ")
                                  .matrix(matrixOf(row, rowShape))
                                  .text(" wird Spalte " + std::to_string(i + 1) + ": ")
                                  .matrix(matrixOf(transposed(row, rowShape), {shape.columns, 1}))
                                  .done());
    }
    w.steps.push_back(std::move(rule));

    Step format;
    format.caption = "Form";
    format.formula = Build()
                         .text("A ist eine " + shapeText(shape) + "-Matrix, also ist A")
                         .sup("T")
                         .text(" eine " + shapeText(turned) + "-Matrix.")
                         .done();
    w.steps.push_back(std::move(format));
    w.steps.push_back(resultStep(transposeName(), matrixOf(t, turned)));

    Expected x;
    x.shape = turned;
    x.cells = t;
    w.learner = matrixAnswer(e, x, transposeName());
}

// ---- Page 2.

void sumSteps(const Exercise& e, WorkedSolution& w) {
    if (!isFormat(e.formatA) || !isFormat(e.formatB)) {
        return;
    }
    const bool subtract = e.operatorCode != 0;
    const Symbol op = subtract ? Symbol::Minus : Symbol::Plus;
    const Shape shapeA = kFormatShapes[e.formatA];
    const Shape shapeB = kFormatShapes[e.formatB];
    const Formula lhs = Build().text("A").symbol(op).text("B").done();
    w.exercise = Build()
                     .append(named("A", matrixOf(e.matrixA, shapeA)))
                     .symbol(Symbol::Comma)
                     .append(named("B", matrixOf(e.matrixB, shapeB)))
                     .symbol(Symbol::Semicolon)
                     .append(lhs)
                     .equals()
                     .text("?")
                     .done();

    Expected x;
    x.exactForm = false;
    Step format;
    format.caption = "Form";
    if (e.formatA != e.formatB) {
        format.formula = Build()
                             .text("A ist eine " + shapeText(shapeA) + "-Matrix, B ist eine " +
                                   shapeText(shapeB) + "-Matrix.")
                             .done();
        format.resultLink = Link::Implies;
        format.result =
            Build()
                .append(lhs)
                .text(subtract ? " ist nicht definiert: Nur Matrizen gleicher Form lassen sich "
                                 "voneinander subtrahieren."
                               : " ist nicht definiert: Nur Matrizen gleicher Form lassen sich "
                                 "addieren.")
                .done();
        w.steps.push_back(std::move(format));
        x.defined = false;
        w.learner = matrixAnswer(e, x, lhs);
        return;
    }
    format.formula =
        Build()
            .text("A und B sind beide " + shapeText(shapeA) + "-Matrizen, also ist ")
            .append(lhs)
            .text(" eine " + shapeText(shapeA) + "-Matrix, Element für Element berechnet.")
            .done();
    w.steps.push_back(std::move(format));

    Cells c{};
    for (int i = 0; i < shapeA.rows; ++i) {
        for (int j = 0; j < shapeA.columns; ++j) {
            const int k = at(i, j);
            const std::vector<Term> terms{{false, {e.matrixA[k]}}, {subtract, {e.matrixB[k]}}};
            c[k] = sumValue(terms);
            Step cell;
            cell.formula =
                Build().entry("c", i, j).equals().entry("a", i, j).symbol(op).entry("b", i, j);
            cell.values = sumValues(terms);
            cell.result = Build().number(c[k]).done();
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
    const Shape shape = kFormatShapes[e.formatA];
    const Formula lhs = Build().number(e.scalar, true).symbol(Symbol::Times).text("A").done();
    w.exercise = Build()
                     .number(e.scalar, true)
                     .symbol(Symbol::Times)
                     .matrix(matrixOf(e.matrixA, shape))
                     .equals()
                     .text("?")
                     .done();
    Step rule;
    rule.caption = "Regel";
    rule.formula = Build()
                       .text("Jedes Element von A wird mit k = ")
                       .number(e.scalar)
                       .text(" multipliziert.")
                       .done();
    w.steps.push_back(std::move(rule));

    Cells c{};
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            const int k = at(i, j);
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
    const Shape left = kFormatShapes[e.formatA];
    const Shape right = kFormatShapes[e.formatB];
    const Formula lhs = Build().text("A").symbol(Symbol::Times).text("B").done();
    w.exercise = Build()
                     .append(named("A", matrixOf(e.matrixA, left)))
                     .symbol(Symbol::Comma)
                     .append(named("B", matrixOf(e.matrixB, right)))
                     .symbol(Symbol::Semicolon)
                     .append(lhs)
                     .equals()
                     .text("?")
                     .done();
    Expected x;
    Step format;
    format.caption = "Form";
    const std::string shapes =
        "A ist eine " + shapeText(left) + "-Matrix, B ist eine " + shapeText(right) + "-Matrix: ";
    if (left.columns != right.rows) {
        format.formula = Build()
                             .text(shapes + "Spaltenzahl von A")
                             .symbol(Symbol::NotEquals)
                             .text("Zeilenzahl von B, ")
                             .number(left.columns)
                             .symbol(Symbol::NotEquals)
                             .number(right.rows)
                             .text(".")
                             .done();
        format.resultLink = Link::Implies;
        format.result = Build().append(lhs).text(" ist nicht definiert.").done();
        w.steps.push_back(std::move(format));
        x.defined = false;
        w.learner = matrixAnswer(e, x, lhs);
        return;
    }
    const Shape result{left.rows, right.columns};
    const bool scalar = !judging::formatOf(result).has_value();
    format.formula = Build()
                         .text(shapes + "Spaltenzahl von A = Zeilenzahl von B = ")
                         .number(left.columns)
                         .text(".")
                         .done();
    format.resultLink = Link::Implies;
    format.result =
        Build()
            .append(lhs)
            .text(scalar ? " ist eine 1×1-Matrix, also ein Skalar."
                         : " ist eine " + shapeText(result) +
                               "-Matrix; Element cᵢⱼ ist Zeile i von A mal Spalte j von B.")
            .done();
    w.steps.push_back(std::move(format));

    Cells c{};
    for (int i = 0; i < result.rows; ++i) {
        for (int j = 0; j < result.columns; ++j) {
            std::vector<Term> terms;
            Build rule;
            rule.entry("c", i, j).equals();
            for (int k = 0; k < left.columns; ++k) {
                terms.push_back({false, {e.matrixA[at(i, k)], e.matrixB[at(k, j)]}});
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
    if (scalar) {
        Step step;
        step.caption = "Ergebnis";
        step.formula = lhs;
        step.result = Build().number(c[0]).text(" (ein Skalar)").done();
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

// ---- Determinants (pages 5 and 6).

int determinantOf(const Cells& a, int size) {
    if (size == 2) {
        return wrapSub(wrapMul(a[0], a[4]), wrapMul(a[1], a[3]));
    }
    if (size == 3) {
        const auto p = [&](int x, int y, int z) { return wrapMul(wrapMul(a[x], a[y]), a[z]); };
        int d = p(0, 4, 8);
        d = wrapAdd(d, p(1, 5, 6));
        d = wrapAdd(d, p(2, 3, 7));
        d = wrapSub(d, p(2, 4, 6));
        d = wrapSub(d, p(0, 5, 7));
        return wrapSub(d, p(1, 3, 8));
    }
    return 0;
}

Formula detName() {
    return Build().text("det A").done();
}

Step determinantStep(const Cells& a, int size) {
    Step step;
    std::vector<Term> terms;
    Build rule;
    rule.append(detName()).equals();
    if (size == 2) {
        step.caption = "Determinante einer 2×2-Matrix";
        terms = {{false, {a[0], a[4]}}, {true, {a[1], a[3]}}};
        rule.entry("a", 0, 0).symbol(Symbol::Times).entry("a", 1, 1);
        rule.symbol(Symbol::Minus).entry("a", 0, 1).symbol(Symbol::Times).entry("a", 1, 0);
    } else {
        step.caption = "Regel von Sarrus: drei Produkte der Diagonalen nach rechts unten, minus "
                       "drei Produkte der Diagonalen nach links unten";
        struct Diagonal {
            bool negative;
            std::array<int, 3> cells;
        };
        constexpr std::array<Diagonal, 6> kDiagonals{{
            {false, {0, 4, 8}},
            {false, {1, 5, 6}},
            {false, {2, 3, 7}},
            {true, {2, 4, 6}},
            {true, {0, 5, 7}},
            {true, {1, 3, 8}},
        }};
        for (std::size_t k = 0; k < kDiagonals.size(); ++k) {
            const Diagonal& d = kDiagonals[k];
            if (k > 0 || d.negative) {
                rule.symbol(d.negative ? Symbol::Minus : Symbol::Plus);
            }
            Term term{d.negative, {}};
            for (int cell : d.cells) {
                rule.entry("a", cell / 3, cell % 3);
                term.factors.push_back(a[cell]);
            }
            terms.push_back(term);
        }
    }
    step.formula = rule.done();
    step.values = sumValues(terms);
    step.result = Build().number(sumValue(terms)).done();
    return step;
}

// A row or column of a square matrix, zero-based.
struct LineRef {
    bool column = false;
    int index = 0;
};

std::array<int, 3> lineOf(const Cells& a, int size, LineRef line) {
    std::array<int, 3> v{};
    for (int k = 0; k < size; ++k) {
        v[k] = line.column ? a[at(k, line.index)] : a[at(line.index, k)];
    }
    return v;
}

std::string lineName(LineRef line) {
    return (line.column ? "Spalte " : "Zeile ") + std::to_string(line.index + 1);
}

Matrix lineMatrix(const std::array<int, 3>& v, int size, bool column) {
    Cells cells{};
    for (int k = 0; k < size; ++k) {
        cells[column ? at(k, 0) : at(0, k)] = v[k];
    }
    return matrixOf(cells, column ? Shape{size, 1} : Shape{1, size});
}

constexpr std::array<std::string_view, kFirstComputedDetKind> kReasonNames{
    "eine Nullzeile",       "eine Nullspalte",           "zwei gleiche Zeilen",
    "zwei gleiche Spalten", "zwei proportionale Zeilen", "zwei proportionale Spalten",
};

// What shows a reason on the matrix: one zero line, or two lines with `second` = factor ·
// `first` (factor 1 for equal lines), the factor as numerator / denominator.
struct Witness {
    LineRef first;
    LineRef second;
    bool pair = false;
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
};

std::int64_t gcd(std::int64_t x, std::int64_t y) {
    x = x < 0 ? -x : x;
    y = y < 0 ? -y : y;
    while (y != 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    return x == 0 ? 1 : x;
}

// Proportional lines are multiples by a factor other than 1 of a line that is not all zeros;
// equal lines are a reason of their own.
std::optional<Witness> findReason(const Cells& a, int size, int reason) {
    if (reason < 0 || reason >= kFirstComputedDetKind || size == 0) {
        return std::nullopt;
    }
    const bool columns = reason % 2 == 1;
    if (reason == kDetZeroRow || reason == kDetZeroColumn) {
        for (int i = 0; i < size; ++i) {
            if (isZeroLine(lineOf(a, size, {columns, i}), size)) {
                return Witness{{columns, i}, {columns, i}};
            }
        }
        return std::nullopt;
    }
    const bool equal = reason == kDetEqualRows || reason == kDetEqualColumns;
    for (int i = 0; i < size; ++i) {
        for (int j = i + 1; j < size; ++j) {
            const auto p = lineOf(a, size, {columns, i});
            const auto q = lineOf(a, size, {columns, j});
            if (equal) {
                if (areEqualLines(p, q, size)) {
                    return Witness{{columns, i}, {columns, j}, true};
                }
                continue;
            }
            if (isZeroLine(p, size) || isZeroLine(q, size) || areEqualLines(p, q, size) ||
                !areParallelLines(p, q, size)) {
                continue;
            }
            int t = 0;
            while (p[t] == 0) {
                ++t;
            }
            // q = (q[t] / p[t]) · p; written the way round that gives a whole factor if one does.
            std::int64_t num = q[t];
            std::int64_t den = p[t];
            LineRef first{columns, i};
            LineRef second{columns, j};
            if (num % den != 0 && den % num == 0) {
                std::swap(num, den);
                std::swap(first, second);
            }
            const std::int64_t g = gcd(num, den);
            num /= g;
            den /= g;
            if (den < 0) {
                num = -num;
                den = -den;
            }
            return Witness{first, second, true, num, den};
        }
    }
    return std::nullopt;
}

// "Zeile 3 = (2  4  6) = 2 · (1  2  3) = 2 · Zeile 1", or "Zeile 2 = (0  0  0)".
Formula witnessFormula(const Cells& a, int size, const Witness& w) {
    Build b;
    const auto second = lineOf(a, size, w.second);
    b.text(lineName(w.second)).equals().matrix(lineMatrix(second, size, w.second.column));
    if (!w.pair) {
        return b.done();
    }
    const auto first = lineOf(a, size, w.first);
    const auto factor = [&](Build& f) {
        if (w.denominator == 1 && w.numerator == 1) {
            return;
        }
        if (w.denominator == 1) {
            f.number(static_cast<int>(w.numerator), true);
        } else {
            Fraction fr;
            fr.numerator = {Number{static_cast<int>(w.numerator)}};
            fr.denominator = {Number{static_cast<int>(w.denominator)}};
            f.fraction(fr);
        }
        f.symbol(Symbol::Times);
    };
    b.equals();
    factor(b);
    b.matrix(lineMatrix(first, size, w.first.column)).equals();
    factor(b);
    b.text(lineName(w.first));
    return b.done();
}

void highlight(Matrix& m, int size, LineRef line) {
    for (int k = 0; k < size; ++k) {
        m.marks[line.column ? at(k, line.index) : at(line.index, k)] = Mark::Highlight;
    }
}

// Why a reason the learner chose is not there, in words.
std::string reasonAbsent(int reason) {
    switch (reason) {
    case kDetZeroRow:
        return "Keine Zeile von A besteht nur aus Nullen.";
    case kDetZeroColumn:
        return "Keine Spalte von A besteht nur aus Nullen.";
    case kDetEqualRows:
        return "Keine zwei Zeilen von A sind gleich.";
    case kDetEqualColumns:
        return "Keine zwei Spalten von A sind gleich.";
    case kDetProportionalRows:
        return "Keine Zeile von A ist ein Vielfaches (mit einem Faktor ungleich 1) einer anderen.";
    default:
        return "Keine Spalte von A ist ein Vielfaches (mit einem Faktor ungleich 1) einer anderen.";
    }
}

void determinantSteps(const Exercise& e, WorkedSolution& w) {
    const int size = squareSize(e.formatA);
    if (size == 0) {
        return;
    }
    const Shape shape{size, size};
    Matrix a = matrixOf(e.matrixA, shape);
    const bool buttons = e.detKind >= 0 && e.detKind < kFirstComputedDetKind;
    LearnerAnswer& learner = w.learner;
    learner.right = e.answerRight;

    if (!buttons) {
        w.exercise = Build()
                         .append(named("A", a))
                         .symbol(Symbol::Semicolon)
                         .append(detName())
                         .equals()
                         .text("?")
                         .done();
        Step det = determinantStep(e.matrixA, size);
        const int value = determinantOf(e.matrixA, size);
        w.steps.push_back(std::move(det));
        learner.answer = Build().append(detName()).equals().number(e.answer[0], false,
                                                                   compare(e.answer[0], value));
        return;
    }

    const std::optional<Witness> built = findReason(e.matrixA, size, e.detKind);
    if (built) {
        highlight(a, size, built->first);
        highlight(a, size, built->second);
        Step reason;
        reason.caption = "Grund: A hat " + std::string(kReasonNames[e.detKind]);
        reason.formula = witnessFormula(e.matrixA, size, *built);
        reason.resultLink = Link::Implies;
        reason.result = Build().append(detName()).equals().number(0).done();
        w.steps.push_back(std::move(reason));
    }
    Step check = determinantStep(e.matrixA, size);
    check.caption = "Probe: " + check.caption;
    w.steps.push_back(std::move(check));
    w.exercise = Build()
                     .append(named("A", a))
                     .symbol(Symbol::Semicolon)
                     .append(detName())
                     .equals()
                     .number(0)
                     .text(" — warum?");

    const int chosen = e.chosenKind;
    if (chosen < 0 || chosen >= kFirstComputedDetKind) {
        learner.answer = Build().text("keine Antwort", Mark::Wrong);
        return;
    }
    learner.answer = Build().text("A hat ").text(std::string(kReasonNames[chosen]),
                                                 e.answerRight ? Mark::Right : Mark::Wrong);
    const std::optional<Witness> shown = findReason(e.matrixA, size, chosen);
    if (e.answerRight) {
        if (chosen != e.detKind && shown) {
            learner.notes.push_back(Build()
                                        .text("Auch das zeigt A: ")
                                        .append(witnessFormula(e.matrixA, size, *shown))
                                        .text(".")
                                        .done());
        } else if (chosen != e.detKind) {
            learner.notes.push_back(
                Build()
                    .text("Bei einer 2×2-Matrix zählen gleiche und proportionale Zeilen und "
                          "Spalten als dieselbe Antwort: sind zwei Zeilen Vielfache voneinander, "
                          "so auch die beiden Spalten.")
                    .done());
        }
        return;
    }
    if (shown) {
        learner.notes.push_back(
            Build()
                .text("Das trifft zwar zu (")
                .append(witnessFormula(e.matrixA, size, *shown))
                .text("), gefragt war aber: A hat " + std::string(kReasonNames[e.detKind]) + ".")
                .done());
        return;
    }
    learner.notes.push_back(Build().text(reasonAbsent(chosen)).done());
    const bool proportional = chosen == kDetProportionalRows || chosen == kDetProportionalColumns;
    const int equalReason = chosen == kDetProportionalRows ? kDetEqualRows : kDetEqualColumns;
    if (proportional && findReason(e.matrixA, size, equalReason)) {
        learner.notes.push_back(Build()
                                    .text("Gleiche Linien (Faktor 1) sind der Grund " +
                                          quoted(std::string(kReasonNames[equalReason])) + ".")
                                    .done());
    }
}

// ---- Page 6.

Formula inverseName() {
    return Build().text("A").sup("−1").done();
}

Fraction oneOver(std::vector<Atom> denominator) {
    Fraction f;
    f.numerator = {Number{1}};
    f.denominator = std::move(denominator);
    return f;
}

void inverseSteps(const Exercise& e, WorkedSolution& w) {
    const int size = squareSize(e.formatA);
    if (size == 0) {
        return;
    }
    const Shape shape{size, size};
    const Cells& a = e.matrixA;
    w.exercise = Build()
                     .append(named("A", matrixOf(a, shape)))
                     .symbol(Symbol::Semicolon)
                     .append(inverseName())
                     .equals()
                     .text("?")
                     .done();
    w.steps.push_back(determinantStep(a, size));
    const int det = determinantOf(a, size);
    if (det == 0) {
        Step none;
        none.caption = "Keine Inverse";
        none.formula = Build().append(detName()).equals().number(0).done();
        none.resultLink = Link::Implies;
        none.result = Build()
                          .text("A ist nicht invertierbar: 1/det A ist nicht definiert, also gibt "
                                "es kein A")
                          .sup("−1")
                          .text(".")
                          .done();
        w.steps.push_back(std::move(none));
    }

    Step rule;
    rule.caption = "Kofaktoren";
    rule.formula = Build()
                       .text("C")
                       .sub("ij")
                       .equals()
                       .text("(−1)")
                       .sup("i+j")
                       .symbol(Symbol::Times)
                       .text("M")
                       .sub("ij")
                       .done();
    rule.valueLink = Link::None;
    rule.values.push_back(
        Build()
            .text("M")
            .sub("ij")
            .text(size == 2 ? ": das Element, das ohne Zeile i und Spalte j von A übrig bleibt"
                            : ": die Determinante von A ohne Zeile i und Spalte j")
            .done());
    w.steps.push_back(std::move(rule));

    Cells cof{};
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const bool negative = (i + j) % 2 == 1;
            Step step;
            step.formula = Build().text("C").sub(indexText(i, j)).done();
            Build signAndMinor;
            signAndMinor.text("(−1)")
                .sup(std::to_string(i + 1) + "+" + std::to_string(j + 1))
                .symbol(Symbol::Times);
            int minor = 0;
            if (size == 2) {
                minor = a[at(1 - i, 1 - j)];
                signAndMinor.number(minor, true);
                step.values.push_back(signAndMinor.done());
            } else {
                int r[2];
                int c[2];
                for (int k = 0, n = 0; k < 3; ++k) {
                    if (k != i) {
                        r[n++] = k;
                    }
                }
                for (int k = 0, n = 0; k < 3; ++k) {
                    if (k != j) {
                        c[n++] = k;
                    }
                }
                Cells m{};
                for (int x = 0; x < 2; ++x) {
                    for (int y = 0; y < 2; ++y) {
                        m[at(x, y)] = a[at(r[x], c[y])];
                    }
                }
                const std::vector<Term> terms{{false, {m[at(0, 0)], m[at(1, 1)]}},
                                              {true, {m[at(0, 1)], m[at(1, 0)]}}};
                minor = sumValue(terms);
                signAndMinor.matrix(matrixOf(m, {2, 2}, Delimiter::Bars));
                step.values.push_back(signAndMinor.done());
                step.values.push_back(Build()
                                          .symbol(negative ? Symbol::Minus : Symbol::Plus)
                                          .symbol(Symbol::OpenParen)
                                          .append(factorLine(terms))
                                          .symbol(Symbol::CloseParen)
                                          .done());
            }
            cof[at(i, j)] = negative ? wrapNeg(minor) : minor;
            step.result = Build().number(cof[at(i, j)]).done();
            w.steps.push_back(std::move(step));
        }
    }
    const Cells adj = transposed(cof, shape);

    Step cofactors;
    cofactors.caption = "Kofaktormatrix";
    cofactors.formula = Build().text("C").done();
    cofactors.result = Build().matrix(matrixOf(cof, shape)).done();
    w.steps.push_back(std::move(cofactors));

    Step adjugate;
    adjugate.caption = "Adjunkte: die transponierte Kofaktormatrix";
    adjugate.formula = Build().text("adj A").equals().text("C").sup("T").done();
    adjugate.result = Build().matrix(matrixOf(adj, shape)).done();
    w.steps.push_back(std::move(adjugate));

    Step inverse;
    inverse.caption = "Inverse";
    if (det != 0) {
        inverse.formula = Build()
                              .append(inverseName())
                              .equals()
                              .fraction(oneOver({Text{"det A"}}))
                              .symbol(Symbol::Times)
                              .text("adj A")
                              .done();
        inverse.result = Build()
                             .fraction(oneOver({Number{det}}))
                             .symbol(Symbol::Times)
                             .matrix(matrixOf(adj, shape))
                             .done();
    } else {
        inverse.caption = "Eingabe";
        inverse.formula = Build()
                              .text("Einzugeben sind det A = 0 und adj A; die Inverse selbst gibt "
                                    "es nicht.")
                              .done();
    }
    w.steps.push_back(std::move(inverse));

    LearnerAnswer& learner = w.learner;
    learner.right = e.answerRight;
    Matrix entered = matrixOf(e.answer, shape);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            entered.marks[at(i, j)] = compare(e.answer[at(i, j)], adj[at(i, j)]);
        }
    }
    learner.answer =
        Build()
            .append(inverseName())
            .equals()
            .fraction(oneOver({Number{e.solution[0], false, compare(e.solution[0], det)}}))
            .symbol(Symbol::Times)
            .matrix(entered)
            .done();
}

// ---- Page 7.

constexpr std::array<std::string_view, kSpecialKindCount> kKindNames{
    "Nullmatrix",     "Einheitsmatrix",      "Diagonalmatrix",
    "Dreiecksmatrix", "symmetrische Matrix", "schiefsymmetrische Matrix",
    "Spaltenmatrix",  "Zeilenmatrix",
};

constexpr std::array<std::string_view, kSpecialKindCount> kDefinitions{
    "Eine Nullmatrix hat nur Nullen als Elemente.",
    "Eine Einheitsmatrix hat auf der Hauptdiagonale Einsen und sonst nur Nullen.",
    "Eine Diagonalmatrix hat außerhalb der Hauptdiagonale nur Nullen.",
    "Eine Dreiecksmatrix hat unterhalb oder oberhalb der Hauptdiagonale nur Nullen.",
    "Eine symmetrische Matrix ist gleich ihrer Transponierten.",
    "Eine schiefsymmetrische Matrix ist gleich ihrer negativen Transponierten.",
    "Eine Spaltenmatrix hat genau eine Spalte.",
    "Eine Zeilenmatrix hat genau eine Zeile.",
};

// The matrix as the page shows it: a column or row matrix is the middle column or row.
Matrix shownMatrix(const Exercise& e) {
    Cells cells{};
    if (e.specialKind == kSpecialColumn) {
        for (int i = 0; i < 3; ++i) {
            cells[at(i, 0)] = e.matrixA[at(i, 1)];
        }
        return matrixOf(cells, {3, 1});
    }
    if (e.specialKind == kSpecialRow) {
        for (int j = 0; j < 3; ++j) {
            cells[at(0, j)] = e.matrixA[at(1, j)];
        }
        return matrixOf(cells, {1, 3});
    }
    return matrixOf(e.matrixA, {3, 3});
}

// Whether the shown matrix has the property of `kind`, with the entries that show it.
struct Finding {
    bool fits = false;
    Formula detail;
};

Build& notEqual(Build& b, std::string_view letter, int i, int j, int value, int wanted) {
    return b.entry(letter, i, j).equals().number(value).symbol(Symbol::NotEquals).number(wanted);
}

// "a₁₂ = a₁₃ = … = 0" for the cells where `select` holds.
Build& allZero(Build& b, int size, bool (*select)(int, int)) {
    bool first = true;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            if (select(i, j)) {
                if (!first) {
                    b.equals();
                }
                b.entry("a", i, j);
                first = false;
            }
        }
    }
    return b.equals().number(0);
}

bool isBelow(int i, int j) {
    return i > j;
}
bool isAbove(int i, int j) {
    return i < j;
}
bool isOffDiagonal(int i, int j) {
    return i != j;
}

Finding checkKind(const Matrix& m, int kind) {
    const Cells& a = m.cells;
    const bool square = m.rows == m.columns;
    const int n = m.rows;
    Build b;
    if (kind == kSpecialColumn || kind == kSpecialRow) {
        const bool column = kind == kSpecialColumn;
        const int count = column ? m.columns : m.rows;
        if (count == 1) {
            return {true, b.text("A hat " + std::to_string(m.rows) + " Zeile" +
                                 (m.rows == 1 ? "" : "n") + " und " + std::to_string(m.columns) +
                                 " Spalte" + (m.columns == 1 ? "" : "n") + ".")
                              .done()};
        }
        return {false, b.text("A hat " + std::to_string(count) +
                              (column ? " Spalten, eine Spaltenmatrix nur eine."
                                      : " Zeilen, eine Zeilenmatrix nur eine."))
                           .done()};
    }
    if (kind == kSpecialZero) {
        for (int i = 0; i < m.rows; ++i) {
            for (int j = 0; j < m.columns; ++j) {
                if (a[at(i, j)] != 0) {
                    return {false, notEqual(b, "a", i, j, a[at(i, j)], 0).done()};
                }
            }
        }
        return {true, b.text("Alle Elemente von A sind 0.").done()};
    }
    if (!square) {
        return {false, b.text("A ist eine " + shapeText({m.rows, m.columns}) +
                              "-Matrix und nicht quadratisch.")
                           .done()};
    }
    switch (kind) {
    case kSpecialIdentity:
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const int wanted = i == j ? 1 : 0;
                if (a[at(i, j)] != wanted) {
                    return {false, notEqual(b, "a", i, j, a[at(i, j)], wanted).done()};
                }
            }
        }
        b.entry("a", 0, 0).equals().entry("a", 1, 1).equals().entry("a", 2, 2).equals().number(1);
        return {true, b.text(", alle anderen Elemente sind 0.").done()};
    case kSpecialDiagonal:
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i != j && a[at(i, j)] != 0) {
                    notEqual(b, "a", i, j, a[at(i, j)], 0);
                    return {false, b.text(" außerhalb der Hauptdiagonale.").done()};
                }
            }
        }
        return {true, allZero(b, n, isOffDiagonal).done()};
    case kSpecialTriangular: {
        std::optional<std::pair<int, int>> below;
        std::optional<std::pair<int, int>> above;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (a[at(i, j)] == 0) {
                    continue;
                }
                if (i > j && !below) {
                    below = {i, j};
                }
                if (i < j && !above) {
                    above = {i, j};
                }
            }
        }
        if (!below) {
            return {true, allZero(b, n, isBelow).text(": obere Dreiecksmatrix.").done()};
        }
        if (!above) {
            return {true, allZero(b, n, isAbove).text(": untere Dreiecksmatrix.").done()};
        }
        notEqual(b, "a", below->first, below->second, a[at(below->first, below->second)], 0);
        b.text(" unterhalb und ");
        notEqual(b, "a", above->first, above->second, a[at(above->first, above->second)], 0);
        return {false, b.text(" oberhalb der Hauptdiagonale.").done()};
    }
    case kSpecialSymmetric:
    case kSpecialSkewSymmetric: {
        const bool skew = kind == kSpecialSkewSymmetric;
        if (skew) {
            for (int i = 0; i < n; ++i) {
                if (a[at(i, i)] != 0) {
                    notEqual(b, "a", i, i, a[at(i, i)], 0);
                    return {false, b.text(" auf der Hauptdiagonale.").done()};
                }
            }
        }
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const int upper = a[at(i, j)];
                const int lower = a[at(j, i)];
                const int wanted = skew ? wrapNeg(upper) : upper;
                if (lower != wanted) {
                    b.entry("a", j, i).equals().number(lower).symbol(Symbol::NotEquals);
                    if (skew) {
                        b.number(wanted).equals().symbol(Symbol::Minus).entry("a", i, j);
                    } else {
                        b.number(wanted).equals().entry("a", i, j);
                    }
                    return {false, b.done()};
                }
            }
        }
        if (skew) {
            b.entry("a", 0, 0).equals().entry("a", 1, 1).equals().entry("a", 2, 2).equals();
            b.number(0);
        }
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (skew || i + j > 1) {
                    b.symbol(Symbol::Comma);
                }
                b.entry("a", j, i).equals();
                if (skew) {
                    b.symbol(Symbol::Minus);
                }
                b.entry("a", i, j).equals().number(a[at(j, i)]);
            }
        }
        return {true, b.done()};
    }
    default:
        return {false, b.done()};
    }
}

void specialSteps(const Exercise& e, WorkedSolution& w) {
    if (e.specialKind < 0 || e.specialKind >= kSpecialKindCount) {
        return;
    }
    const Matrix shown = shownMatrix(e);
    const int kind = e.specialKind;
    w.exercise = Build().append(named("A", shown)).text(" — welche spezielle Matrix ist A?").done();

    const Finding finding = checkKind(shown, kind);
    Step step;
    step.caption = std::string(kDefinitions[kind]);
    step.formula = finding.detail;
    step.valueLink = Link::Implies;
    step.resultLink = Link::Implies;
    if (kind == kSpecialSymmetric || kind == kSpecialSkewSymmetric) {
        Build property;
        property.append(transposeName())
            .equals()
            .matrix(matrixOf(transposed(shown.cells, {shown.rows, shown.columns}),
                             {shown.columns, shown.rows}))
            .equals();
        if (kind == kSpecialSkewSymmetric) {
            property.symbol(Symbol::Minus);
        }
        step.values.push_back(property.text("A").done());
    }
    step.result = Build().text("A ist eine " + std::string(kKindNames[kind]) + ".").done();
    if (!finding.fits) {
        // An exercise value that does not match its kind: say so rather than claim the kind.
        step.result = Build().text("A ist keine " + std::string(kKindNames[kind]) + ".").done();
    }
    w.steps.push_back(std::move(step));
    if (kind == kSpecialDiagonal && checkKind(shown, kSpecialIdentity).fits) {
        Step identity;
        identity.caption = "Sonderfall";
        identity.formula = checkKind(shown, kSpecialIdentity).detail;
        identity.resultLink = Link::Implies;
        identity.result =
            Build().text("A ist sogar die Einheitsmatrix, auch eine Diagonalmatrix.").done();
        w.steps.push_back(std::move(identity));
    }

    LearnerAnswer& learner = w.learner;
    learner.right = e.answerRight;
    const int chosen = e.chosenKind;
    if (chosen < 0 || chosen >= kSpecialKindCount) {
        learner.answer = Build().text("keine Antwort", Mark::Wrong);
        return;
    }
    learner.answer =
        Build()
            .text("A ist eine ")
            .text(std::string(kKindNames[chosen]), e.answerRight ? Mark::Right : Mark::Wrong);
    if (e.answerRight) {
        return;
    }
    const Finding claim = checkKind(shown, chosen);
    if (claim.fits) {
        learner.notes.push_back(
            Build()
                .text("A ist zwar auch eine " + std::string(kKindNames[chosen]) + " (")
                .append(claim.detail)
                .text("), gefragt ist aber die Art, die A am genauesten "
                      "beschreibt: " +
                      std::string(kKindNames[kind]) + ".")
                .done());
        return;
    }
    learner.notes.push_back(Build()
                                .text("A ist keine " + std::string(kKindNames[chosen]) + ": ")
                                .append(claim.detail)
                                .done());
}

// ---- Plain text.

std::string numberText(int value) {
    if (value >= 0) {
        return std::to_string(value);
    }
    // The magnitude as unsigned, so that the most negative value has one too.
    return "−" + std::to_string(0u - static_cast<unsigned>(value));
}

std::string symbolText(Symbol s) {
    switch (s) {
    case Symbol::Plus:
        return " + ";
    case Symbol::Minus:
        return " − ";
    case Symbol::Times:
        return " · ";
    case Symbol::Equals:
        return " = ";
    case Symbol::NotEquals:
        return " ≠ ";
    case Symbol::Implies:
        return " ⇒ ";
    case Symbol::OpenParen:
        return "(";
    case Symbol::CloseParen:
        return ")";
    case Symbol::Comma:
        return ", ";
    case Symbol::Semicolon:
        return "; ";
    }
    return "";
}

// Superscript and subscript forms of the characters scripts use; nullopt where one is missing.
std::optional<std::string> scriptChars(std::string_view text, bool raised) {
    struct Pair {
        std::string_view plain;
        std::string_view up;
        std::string_view down;
    };
    static constexpr std::array<Pair, 16> kChars{{
        {"0", "⁰", "₀"},
        {"1", "¹", "₁"},
        {"2", "²", "₂"},
        {"3", "³", "₃"},
        {"4", "⁴", "₄"},
        {"5", "⁵", "₅"},
        {"6", "⁶", "₆"},
        {"7", "⁷", "₇"},
        {"8", "⁸", "₈"},
        {"9", "⁹", "₉"},
        {"+", "⁺", "₊"},
        {"−", "⁻", "₋"},
        {"T", "ᵀ", ""},
        {"i", "ⁱ", "ᵢ"},
        {"j", "ʲ", "ⱼ"},
        {"-", "⁻", "₋"},
    }};
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        bool found = false;
        for (const Pair& p : kChars) {
            const std::string_view target = raised ? p.up : p.down;
            if (!target.empty() && text.substr(pos, p.plain.size()) == p.plain) {
                out += target;
                pos += p.plain.size();
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return out;
}

std::string markSuffix(Mark mark) {
    const std::string word = markWord(mark);
    return word.empty() ? "" : " [" + word + "]";
}

struct PlainVisitor {
    std::string& out;

    void operator()(const Text& t) const { out += t.text + markSuffix(t.mark); }
    void operator()(const Number& n) const {
        const bool parens = n.bracketed && n.value < 0;
        out += (parens ? "(" : "") + numberText(n.value) + (parens ? ")" : "") + markSuffix(n.mark);
    }
    void operator()(Symbol s) const { out += symbolText(s); }
    void operator()(const Script& s) const {
        if (const std::optional<std::string> chars = scriptChars(s.text, s.raised)) {
            out += *chars;
        } else {
            out += (s.raised ? "^(" : "_(") + s.text + ")";
        }
    }
    void operator()(const Matrix& m) const {
        const bool bars = m.delimiter == Delimiter::Bars;
        out += bars ? "|" : "(";
        for (int i = 0; i < m.rows; ++i) {
            if (i > 0) {
                out += "; ";
            }
            for (int j = 0; j < m.columns; ++j) {
                if (j > 0) {
                    out += ", ";
                }
                out += numberText(m.cells[at(i, j)]) + markSuffix(m.marks[at(i, j)]);
            }
        }
        out += bars ? "|" : ")";
    }
    void operator()(const Fraction& f) const {
        const auto part = [&](const std::vector<Atom>& atoms) {
            std::string text;
            PlainVisitor inner{text};
            for (const Atom& atom : atoms) {
                std::visit(inner, atom);
            }
            const bool simple = atoms.size() == 1 && std::holds_alternative<Number>(atoms[0]) &&
                                std::get<Number>(atoms[0]).value >= 0;
            return simple ? text : "(" + text + ")";
        };
        out += part(f.numerator) + "/" + part(f.denominator);
    }
};

std::string linkText(Link link) {
    switch (link) {
    case Link::Equals:
        return " = ";
    case Link::Implies:
        return " ⇒ ";
    case Link::None:
        return "; ";
    }
    return "";
}

} // namespace

std::string markWord(Mark mark) {
    switch (mark) {
    case Mark::Right:
        return "richtig";
    case Mark::Wrong:
        return "falsch";
    case Mark::NotCounted:
        return "zählt nicht";
    case Mark::None:
    case Mark::Highlight:
        break;
    }
    return "";
}

std::string plainText(const Formula& formula) {
    std::string out;
    const PlainVisitor visitor{out};
    for (std::size_t k = 0; k < formula.size(); ++k) {
        if (isSign(formula, k)) {
            out += std::get<Symbol>(formula[k]) == Symbol::Minus ? "−" : "+";
            continue;
        }
        std::visit(visitor, formula[k]);
    }
    return out;
}

bool isSign(const Formula& formula, std::size_t index) {
    const auto* symbol = std::get_if<Symbol>(&formula.at(index));
    if (symbol == nullptr || (*symbol != Symbol::Plus && *symbol != Symbol::Minus)) {
        return false;
    }
    if (index == 0) {
        return true;
    }
    const auto* before = std::get_if<Symbol>(&formula[index - 1]);
    return before != nullptr && *before != Symbol::CloseParen;
}

std::string plainText(const Step& step) {
    std::string out;
    if (!step.caption.empty()) {
        // A caption that is a sentence of its own ends in a full stop.
        out += step.caption + (step.caption.back() == '.' ? " " : ": ");
    }
    out += plainText(step.formula);
    for (const Formula& line : step.values) {
        out += (out.empty() ? "" : linkText(step.valueLink)) + plainText(line);
    }
    if (!step.result.empty()) {
        out += linkText(step.resultLink) + plainText(step.result);
    }
    return out;
}

std::string plainText(const WorkedSolution& solution) {
    std::string out = "Lösungsweg: " + solution.heading + "\n";
    if (!solution.exercise.empty()) {
        out += "Aufgabe: " + plainText(solution.exercise) + "\n";
    }
    for (const Step& step : solution.steps) {
        out += plainText(step) + "\n";
    }
    if (!solution.learner.answer.empty()) {
        out += std::string("Deine Antwort (") + (solution.learner.right ? "richtig" : "falsch") +
               "): " + plainText(solution.learner.answer) + "\n";
    }
    for (const Formula& note : solution.learner.notes) {
        out += plainText(note) + "\n";
    }
    return out;
}

WorkedSolution workedSolution(const Exercise& exercise) {
    WorkedSolution w;
    w.page = exercise.page;
    w.learner.right = exercise.answerRight;
    if (exercise.page >= kPageTranspose && exercise.page <= kPageSpecial) {
        w.heading = ::Text(kModeNamesSection, exercise.page);
    }
    switch (exercise.page) {
    case kPageTranspose:
        transposeSteps(exercise, w);
        break;
    case kPageSum:
        sumSteps(exercise, w);
        break;
    case kPageScalar:
        scalarSteps(exercise, w);
        break;
    case kPageProduct:
        productSteps(exercise, w);
        break;
    case kPageDeterminant:
        determinantSteps(exercise, w);
        break;
    case kPageInverse:
        inverseSteps(exercise, w);
        break;
    case kPageSpecial:
        specialSteps(exercise, w);
        break;
    default:
        break;
    }
    return w;
}

} // namespace worksteps
