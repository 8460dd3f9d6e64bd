/*
 * Writes the worked solutions of the determinant and inverse pages: the exercise line, the steps
 * to the result, and the learner's answer with marks and notes. determinantSteps and inverseSteps
 * fill the WorkedSolution they are given, leave it untouched if A is not square, and share
 * determinantStep for the products. For a zero determinant, findReason searches the matrix for
 * lines that show a reason and witnessFormula writes them out, both for the reason the exercise
 * was built with and for the one the learner chose. Whether the answer counts as right is read
 * from the exercise and not decided here.
 */
#include "exercise/pagesteps.h"
#include "exercise/stepbuilding.h"

#include "modes/square/rules/answerbuttons.h"

#include <array>
#include <cstdint>
#include <optional>

using words::Word;

namespace worksteps::detail {

namespace {

// Only called once the format is known to be square.
int determinantOf(const Exercise& e) {
    // The fallback 0 cannot be told from a real zero determinant, so a format that is not square
    // would look like a singular matrix.
    return cellmath::determinant(e.matrixA, e.formatA).value_or(0);
}

Formula detName() {
    return Build().text("det A").done();
}

// The determinant's rule, its products written out, and its value.
Step determinantStep(const Exercise& e, int size) {
    const Cells& a = e.matrixA;
    Step step;
    std::vector<Term> terms;
    Build rule;
    rule.append(detName()).equals();
    if (size == 2) {
        step.caption = words::word(Word::Determinant2x2Caption);
        // Cells keep three places per row in either format, so the second row of a 2x2 matrix
        // starts at index 3. For the rows (1 2) and (3 4) the terms are 1 · 4 and −(2 · 3),
        // together −2.
        terms = {{false, {a[0], a[4]}}, {true, {a[1], a[3]}}};
        rule.entry("a", 0, 0).symbol(Symbol::Times).entry("a", 1, 1);
        rule.symbol(Symbol::Minus).entry("a", 0, 1).symbol(Symbol::Times).entry("a", 1, 0);
    } else {
        step.caption = words::word(Word::SarrusCaption);
        struct Diagonal {
            bool negative;
            std::array<int, 3> cells;
        };
        // The cell indices of the six products, three falling diagonals and then three rising ones
        // with a minus. A diagonal that leaves the matrix on the right goes on in the first
        // column: 1, 5, 6 is row 0 column 1, row 1 column 2, row 2 column 0.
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
            // A positive first product gets no sign, so the rule does not begin with a plus.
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
    // The written products and the result are computed separately. A wrong index or sign in the
    // terms would show a sum that does not match the value below it.
    step.values = sumValues(terms);
    step.result = Build().number(determinantOf(e)).done();
    return step;
}

// A row or column of a square matrix, zero-based.
struct LineRef {
    bool column = false;
    int index = 0;
};

// For size 2 the third element stays 0 and is not part of the line, so whoever uses the result has
// to pass the size along.
std::array<int, 3> lineOf(const Cells& a, int size, LineRef line) {
    std::array<int, 3> v{};
    for (int k = 0; k < size; ++k) {
        v[k] = line.column ? a[at(k, line.index)] : a[at(line.index, k)];
    }
    return v;
}

// Lines are counted from 0 in LineRef but from 1 in the text, so index 2 is shown as 3.
std::string lineName(LineRef line) {
    return words::fill(line.column ? words::word(Word::ColumnName) : words::word(Word::RowName),
                       {std::to_string(line.index + 1)});
}

// Keeps the direction of the line: a column fills the first column of the cells and a row the
// first row, with a shape to match.
Matrix lineMatrix(const std::array<int, 3>& v, int size, bool column) {
    Cells cells{};
    for (int k = 0; k < size; ++k) {
        cells[column ? at(k, 0) : at(0, k)] = v[k];
    }
    return matrixOf(cells, column ? Shape{size, 1} : Shape{1, size});
}

// determinantSteps reads both tables with the index of a reason, so each needs an entry for every
// reason.
static_assert(words::kReasonNames.size() == kZeroReasonCount &&
              words::kReasonsAbsent.size() == kZeroReasonCount);

// What shows a reason on the matrix: one zero line, or two lines with `second` = factor ·
// `first` (factor 1 for equal lines), the factor as numerator / denominator.
struct Witness {
    LineRef first;
    LineRef second;
    // False for a single zero line. Then first and second name the same line, so highlighting both
    // or naming second works in either case.
    bool pair = false;
    // findReason stores the factor in lowest terms with a positive denominator, so a whole factor
    // is recognised by a denominator of 1.
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
};

// Euclid's algorithm on the absolute values, so dividing by the result keeps the signs: −4 and 6
// give 2. Two zeros give 1, which leaves the result usable as a divisor.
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
std::optional<Witness> findReason(const Cells& a, int size, DeterminantKind reason) {
    // An unsuitable kind or format gives the same empty result as a matrix that does not show the
    // reason. The test comes first because the index below is meant for zero reasons only.
    if (!isZeroReason(reason) || size == 0) {
        return std::nullopt;
    }
    // Rows and columns alternate in the order of the reasons.
    const bool columns = tableIndex(reason) % 2 == 1;
    if (reason == DeterminantKind::ZeroRow || reason == DeterminantKind::ZeroColumn) {
        for (int i = 0; i < size; ++i) {
            if (isZeroLine(lineOf(a, size, {columns, i}), size)) {
                return Witness{{columns, i}, {columns, i}};
            }
        }
        return std::nullopt;
    }
    const bool equal =
        reason == DeterminantKind::EqualRows || reason == DeterminantKind::EqualColumns;
    // Starting j after i looks at each pair once and never compares a line with itself. The first
    // pair that fits is returned, even if others fit too.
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
            // p is not all zeros here, so the loop stops inside the line. q[t] is not zero either,
            // since parallel lines without a zero line have their zeros in the same places; the
            // remainder by num below depends on that.
            int t = 0;
            while (p[t] == 0) {
                ++t;
            }
            // q = (q[t] / p[t]) · p; written the way round that gives a whole factor if one does.
            std::int64_t num = q[t];
            std::int64_t den = p[t];
            LineRef first{columns, i};
            LineRef second{columns, j};
            // For p = (2 4 6) and q = (1 2 3) the factor is 1/2. Since 2 is divisible by 1,
            // numbers and lines are swapped together and p is shown as 2 · q. For (2 4 6) and (3 6
            // 9) neither direction is whole, so 3/2 stays.
            if (num % den != 0 && den % num == 0) {
                std::swap(num, den);
                std::swap(first, second);
            }
            const std::int64_t g = gcd(num, den);
            num /= g;
            den /= g;
            // Moves the sign to the numerator: 4 / −2 is reduced to 2 / −1 and becomes −2 / 1.
            // Without this step witnessFormula would write a fraction instead of the whole number
            // −2.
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
    // A zero line is its own proof, so the formula ends after its entries.
    if (!w.pair) {
        return b.done();
    }
    const auto first = lineOf(a, size, w.first);
    // Written twice, before the entries of the first line and before its name, so both sides show
    // the same factor. Equal lines get no factor at all.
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

// Sets the mark instead of adding to it, so a second call for the same line, as happens with a
// zero line, changes nothing.
void highlight(Matrix& m, int size, LineRef line) {
    for (int k = 0; k < size; ++k) {
        m.marks[line.column ? at(k, line.index) : at(line.index, k)] = Mark::Highlight;
    }
}

} // namespace

// A value exercise gets one step and a marked number. A reason exercise gets the lines that show
// the reason, the full calculation as a check and a note on the choice. Steps and notes are
// appended, so w should arrive without any.
void determinantSteps(const Exercise& e, WorkedSolution& w) {
    const int size = squareSize(e.formatA);
    if (size == 0) {
        return;
    }
    const Shape shape{size, size};
    Matrix a = matrixOf(e.matrixA, shape);
    const bool buttons = isZeroReason(e.detKind);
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
        Step det = determinantStep(e, size);
        const int value = determinantOf(e);
        w.steps.push_back(std::move(det));
        // The mark comes from comparing the typed value with the computed one, separately from
        // learner.right.
        learner.answer = Build().append(detName()).equals().number(e.answer[0], false,
                                                                   compare(e.answer[0], value));
        return;
    }

    // The lines are searched for in the finished matrix, so the first that fit are shown. If none
    // fit, the reason step is left out and the check stands alone.
    const std::optional<Witness> built = findReason(e.matrixA, size, e.detKind);
    if (built) {
        // The marks have to be set before the exercise line is built from this matrix further
        // down, which is why that line comes after the steps here.
        highlight(a, size, built->first);
        highlight(a, size, built->second);
        Step reason;
        reason.caption = words::fill(Word::ReasonCaption,
                                     {words::word(words::kReasonNames[tableIndex(e.detKind)])});
        reason.formula = witnessFormula(e.matrixA, size, *built);
        reason.resultLink = Link::Implies;
        reason.result = Build().append(detName()).equals().number(0).done();
        w.steps.push_back(std::move(reason));
    }
    Step check = determinantStep(e, size);
    check.caption = words::fill(Word::CheckCaption, {check.caption});
    w.steps.push_back(std::move(check));
    w.exercise = Build()
                     .append(named("A", a))
                     .symbol(Symbol::Semicolon)
                     .append(detName())
                     .equals()
                     .number(0)
                     .text(words::word(Word::Why));

    const std::optional<DeterminantKind> chosenReason = chosenKindAs<DeterminantKind>(e);
    // No choice and a kind that is not a zero reason are both shown as no answer. This also keeps
    // the table lookups below to valid reasons.
    if (!chosenReason || !isZeroReason(*chosenReason)) {
        learner.answer = Build().text(words::word(Word::NoAnswer), Mark::Wrong);
        return;
    }
    const DeterminantKind chosen = *chosenReason;
    learner.answer = Build()
                         .text(words::word(Word::AHas))
                         .text(words::word(words::kReasonNames[tableIndex(chosen)]),
                               e.answerRight ? Mark::Right : Mark::Wrong);
    // Looks for the chosen reason in the same matrix, whatever it was built with. The notes depend
    // on this result: a choice can be right for another reason, true but not the one asked for, or
    // absent.
    const std::optional<Witness> shown = findReason(e.matrixA, size, chosen);
    if (e.answerRight) {
        if (chosen != e.detKind && shown) {
            learner.notes.push_back(Build()
                                        .text(words::word(Word::AlsoShown))
                                        .append(witnessFormula(e.matrixA, size, *shown))
                                        .text(".")
                                        .done());
        } else if (chosen != e.detKind) {
            // The answer was accepted although no lines can be shown for the chosen reason, so a
            // fixed sentence replaces the formula.
            learner.notes.push_back(Build().text(words::word(Word::SameAnswer2x2)).done());
        }
        return;
    }
    // The choice was judged wrong but does hold for this matrix. The note shows its lines first
    // and then names the reason that was asked for.
    if (shown) {
        learner.notes.push_back(
            Build()
                .text(words::word(Word::TrueBut))
                .append(witnessFormula(e.matrixA, size, *shown))
                .text(words::fill(Word::ButAsked,
                                  {words::word(words::kReasonNames[tableIndex(e.detKind)])}))
                .done());
        return;
    }
    learner.notes.push_back(
        Build().text(words::word(words::kReasonsAbsent[tableIndex(chosen)])).done());
    const bool proportional = chosen == DeterminantKind::ProportionalRows ||
                              chosen == DeterminantKind::ProportionalColumns;
    // For choices other than the two proportional ones this value has no meaning; the test of
    // proportional below keeps it from being used.
    const DeterminantKind equalReason = chosen == DeterminantKind::ProportionalRows
                                            ? DeterminantKind::EqualRows
                                            : DeterminantKind::EqualColumns;
    // findReason does not count equal lines as proportional. A learner who picks proportional rows
    // for two equal rows is therefore told that they are absent, and this second note points to
    // the reason that covers them.
    if (proportional && findReason(e.matrixA, size, equalReason)) {
        learner.notes.push_back(
            Build()
                .text(words::fill(
                    Word::EqualLinesReason,
                    {quoted(words::word(words::kReasonNames[tableIndex(equalReason)]))}))
                .done());
    }
}

namespace {

Formula inverseName() {
    return Build().text("A").sup("−1").done();
}

// 1/d · M is 1/det · adj when M/d = adj/det entry by entry, with another d than det: the
// same inverse written with a common factor in number and matrix.
bool isSameInverse(int learnerDet, const Cells& learnerAdj, int det, const Cells& adj, int size) {
    // A typed determinant of 0 has no reciprocal, and with the right determinant no common factor
    // is left to explain. That det is not 0 is for the caller to check.
    if (learnerDet == 0 || learnerDet == det) {
        return false;
    }
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // Multiplying crosswise avoids fractions. With det 2 and adjugate entry 3, a typed 4
            // and 6 match because 6 · 2 = 3 · 4. The wider type keeps the products from
            // overflowing.
            if (static_cast<long long>(learnerAdj[at(i, j)]) * det !=
                static_cast<long long>(adj[at(i, j)]) * learnerDet) {
                return false;
            }
        }
    }
    return true;
}

Fraction oneOver(std::vector<Atom> denominator) {
    Fraction f;
    f.numerator = {Number{1}};
    f.denominator = std::move(denominator);
    return f;
}

} // namespace

// The steps run from the determinant through the cofactors and the adjugate to the inverse. A
// singular matrix does not end the run: its adjugate still exists and is worked out, and only the
// closing step differs.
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
    w.steps.push_back(determinantStep(e, size));
    const int det = determinantOf(e);
    if (det == 0) {
        Step none;
        none.caption = words::word(Word::NoInverseCaption);
        none.formula = Build().append(detName()).equals().number(0).done();
        none.resultLink = Link::Implies;
        none.result = Build().text(words::word(Word::NotInvertible)).sup("−1").text(".").done();
        w.steps.push_back(std::move(none));
    }

    Step rule;
    rule.caption = words::word(Word::CofactorsCaption);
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
    // The value line explains what M stands for and is not equal to the formula, so no sign joins
    // the two.
    rule.valueLink = Link::None;
    rule.values.push_back(
        Build()
            .text("M")
            .sub("ij")
            .text(size == 2 ? words::word(Word::Minor2x2) : words::word(Word::Minor3x3))
            .done());
    w.steps.push_back(std::move(rule));

    // The steps show each cofactor worked out; its value is the adjugate's entry.
    const Cells adj = cellmath::adjugate(a, e.formatA);
    // The adjugate is the transposed cofactor matrix, so transposing it again gives the cofactors.
    // For the rows (1 2) and (3 4) the adjugate is (4 −2), (−3 1) and the cofactors are (4 −3),
    // (−2 1).
    const Cells cof = transposed(adj, shape);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // Counting from 0 here and from 1 in the exponent shown gives the same sign, because
            // the sums differ by 2.
            const bool negative = (i + j) % 2 == 1;
            Step step;
            step.formula = Build().text("C").sub(indexText(i, j)).done();
            Build signAndMinor;
            signAndMinor.text("(−1)")
                .sup(std::to_string(i + 1) + "+" + std::to_string(j + 1))
                .symbol(Symbol::Times);
            if (size == 2) {
                // Without row i and column j a single entry is left, the one in the other row and
                // column: for i = 0 and j = 0 it is the last entry.
                signAndMinor.number(a[at(1 - i, 1 - j)], true);
                step.values.push_back(signAndMinor.done());
            } else {
                int r[2];
                int c[2];
                // Collects the two rows other than i in rising order, so i = 1 gives 0 and 2.
                // Exactly one k is skipped, which fits the two places of r. A reversed order would
                // change the sign of the minor.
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
                        // Moves the four remaining entries together into the top left corner. For
                        // the middle entry of A these are the four corners of A.
                        m[at(x, y)] = a[at(r[x], c[y])];
                    }
                }
                const std::vector<Term> terms{{false, {m[at(0, 0)], m[at(1, 1)]}},
                                              {true, {m[at(0, 1)], m[at(1, 0)]}}};
                signAndMinor.matrix(matrixOf(m, {2, 2}, Delimiter::Bars));
                step.values.push_back(signAndMinor.done());
                // The sign stands before a bracket because it applies to the whole difference. C12
                // is written as −(a21 · a33 − a23 · a31), with the matrix's numbers in place of
                // the names.
                step.values.push_back(Build()
                                          .symbol(negative ? Symbol::Minus : Symbol::Plus)
                                          .symbol(Symbol::OpenParen)
                                          .append(factorLine(terms))
                                          .symbol(Symbol::CloseParen)
                                          .done());
            }
            // Taken from the transposed adjugate rather than from the products above, so it agrees
            // with the matrices in the next two steps.
            step.result = Build().number(cof[at(i, j)]).done();
            w.steps.push_back(std::move(step));
        }
    }
    Step cofactors;
    cofactors.caption = words::word(Word::CofactorMatrixCaption);
    cofactors.formula = Build().text("C").done();
    cofactors.result = Build().matrix(matrixOf(cof, shape)).done();
    w.steps.push_back(std::move(cofactors));

    Step adjugate;
    adjugate.caption = words::word(Word::AdjugateCaption);
    adjugate.formula = Build().text("adj A").equals().text("C").sup("T").done();
    adjugate.result = Build().matrix(matrixOf(adj, shape)).done();
    w.steps.push_back(std::move(adjugate));

    Step inverse;
    inverse.caption = words::word(Word::InverseWord);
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
        // There is no reciprocal of 0 to write, so this step replaces the caption set above and
        // gives a sentence instead of a result.
        inverse.caption = words::word(Word::InputCaption);
        inverse.formula = Build().text(words::word(Word::SingularInput)).done();
    }
    w.steps.push_back(std::move(inverse));

    LearnerAnswer& learner = w.learner;
    learner.right = e.answerRight;
    Matrix entered = matrixOf(e.answer, shape);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // Each entry is compared with the adjugate, not with the inverse, since the answer is
            // typed as a fraction times a matrix. Entries multiplied by a common factor therefore
            // do not match, even if the inverse as a whole is the same.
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
    if (det != 0 && isSameInverse(e.solution[0], e.answer, det, adj, size)) {
        Build note;
        note.text(words::word(Word::SameInverse));
        // The factor −1 gets its own formula: with det −2, a typed 2 and an adjugate with all
        // signs changed give the same inverse. Other common factors get a general sentence.
        if (e.solution[0] == -det) {
            note.fraction(oneOver({Text{"−det A"}}))
                .symbol(Symbol::Times)
                .symbol(Symbol::OpenParen)
                .text("−adj A")
                .symbol(Symbol::CloseParen)
                .equals()
                .fraction(oneOver({Text{"det A"}}))
                .symbol(Symbol::Times)
                .text("adj A");
        } else {
            note.text(words::word(Word::SameMultiple));
        }
        learner.notes.push_back(note.text(words::word(Word::ButDetAndAdjugate)).done());
    }
}

} // namespace worksteps::detail
