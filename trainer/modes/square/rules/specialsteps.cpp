/*
 * Builds the worked solution for an exercise that asks which special kind a matrix is.
 * specialSteps takes the shown matrix from the nine exercise cells, lets checkKind test it against
 * the exercise's kind and writes the outcome as a step with its evidence. The same checkKind then
 * tests the kind the learner chose, so the proof and the note on a wrong answer follow one set of
 * rules. The verdict is not worked out here: answerRight has to be set in the exercise before the
 * call.
 */
#include "exercise/pagesteps.h"
#include "exercise/stepbuilding.h"

#include "modes/square/rules/answerbuttons.h"

#include <array>
#include <optional>

using words::Word;

namespace worksteps::detail {

namespace {

// specialSteps reads both tables at tableIndex(kind), so a kind added without its name and
// definition has to stop the build rather than read past the end.
static_assert(words::kKindNames.size() == kSpecialKindCount &&
              words::kKindDefinitions.size() == kSpecialKindCount);

// The matrix as the page shows it: a column or row matrix is the middle column or row.
Matrix shownMatrix(const Exercise& e) {
    // Starts as zeros, and the middle column or row moves to index 0. For a column matrix the
    // cells (0,1), (1,1), (2,1) become (0,0), (1,0), (2,0), so checkKind can count from 0 for each
    // shape.
    Cells cells{};
    if (e.specialKind == SpecialKind::Column) {
        for (int i = 0; i < 3; ++i) {
            cells[at(i, 0)] = e.matrixA[at(i, 1)];
        }
        return matrixOf(cells, {3, 1});
    }
    if (e.specialKind == SpecialKind::Row) {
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

// Appends a counterexample to b: a value of 5 in the first row, second column, where 0 is wanted,
// reads a₁₂ = 5 ≠ 0. Returns b so that the caller can go on writing.
Build& notEqual(Build& b, std::string_view letter, int i, int j, int value, int wanted) {
    return b.entry(letter, i, j).equals().number(value).symbol(Symbol::NotEquals).number(wanted);
}

// "a₁₂ = a₁₃ = … = 0" for the cells where `select` holds.
Build& allZero(Build& b, int size, bool (*select)(int, int)) {
    // Keeps the equals sign from standing before the first entry. With size 3 and isBelow the
    // chain is a₂₁ = a₃₁ = a₃₂ = 0.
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

// Tests the property itself and not whether `kind` is the best name for m: an identity matrix also
// fits Diagonal, Triangular and Symmetric. A failed test returns the first counterexample in the
// order of the loops. Column, Row and Zero are settled first because they also make sense for a
// matrix that is not square.
Finding checkKind(const Matrix& m, SpecialKind kind) {
    const Cells& a = m.cells;
    const bool square = m.rows == m.columns;
    const int n = m.rows;
    Build b;
    if (kind == SpecialKind::Column || kind == SpecialKind::Row) {
        const bool column = kind == SpecialKind::Column;
        // A column matrix has one column and a row matrix one row, so just that count decides. A
        // 3x3 matrix tested as Column has count 3 and fails with that number in the text.
        const int count = column ? m.columns : m.rows;
        if (count == 1) {
            return {true, b.text(words::fill(Word::RowsAndColumns,
                                             {std::to_string(m.rows),
                                              m.rows == 1 ? words::word(Word::RowWord)
                                                          : words::word(Word::RowsWord),
                                              std::to_string(m.columns),
                                              m.columns == 1 ? words::word(Word::ColumnWord)
                                                             : words::word(Word::ColumnsWord)}))
                              .done()};
        }
        return {false, b.text(words::fill(column ? words::word(Word::TooManyColumns)
                                                 : words::word(Word::TooManyRows),
                                          {std::to_string(count)}))
                           .done()};
    }
    if (kind == SpecialKind::Zero) {
        for (int i = 0; i < m.rows; ++i) {
            for (int j = 0; j < m.columns; ++j) {
                if (a[at(i, j)] != 0) {
                    return {false, notEqual(b, "a", i, j, a[at(i, j)], 0).done()};
                }
            }
        }
        return {true, b.text(words::word(Word::AllZero)).done()};
    }
    // The kinds below speak of a diagonal or compare an entry with its mirror image, which needs
    // as many rows as columns. The shown shapes are 3x1, 1x3 and 3x3, so n is 3 from here on, and
    // the proofs may name the third diagonal entry outright.
    if (!square) {
        return {false,
                b.text(words::fill(Word::NotSquare, {shapeText({m.rows, m.columns})})).done()};
    }
    switch (kind) {
    case SpecialKind::Identity:
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const int wanted = i == j ? 1 : 0;
                if (a[at(i, j)] != wanted) {
                    return {false, notEqual(b, "a", i, j, a[at(i, j)], wanted).done()};
                }
            }
        }
        b.entry("a", 0, 0).equals().entry("a", 1, 1).equals().entry("a", 2, 2).equals().number(1);
        return {true, b.text(words::word(Word::AllOthersZero)).done()};
    case SpecialKind::Diagonal:
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i != j && a[at(i, j)] != 0) {
                    notEqual(b, "a", i, j, a[at(i, j)], 0);
                    return {false, b.text(words::word(Word::OffDiagonal)).done()};
                }
            }
        }
        return {true, allZero(b, n, isOffDiagonal).done()};
    case SpecialKind::Triangular: {
        // The first nonzero entry on each side of the diagonal. One side without any is enough for
        // the kind; with both found, the formula has to quote both, since either alone would still
        // allow a triangular matrix.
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
        // A matrix with zeros on both sides, such as a diagonal one, ends here and is called upper
        // triangular, because this side is asked first.
        if (!below) {
            return {true, allZero(b, n, isBelow).text(words::word(Word::UpperTriangular)).done()};
        }
        if (!above) {
            return {true, allZero(b, n, isAbove).text(words::word(Word::LowerTriangular)).done()};
        }
        notEqual(b, "a", below->first, below->second, a[at(below->first, below->second)], 0);
        b.text(words::word(Word::BelowAnd));
        notEqual(b, "a", above->first, above->second, a[at(above->first, above->second)], 0);
        return {false, b.text(words::word(Word::Above)).done()};
    }
    case SpecialKind::Symmetric:
    case SpecialKind::SkewSymmetric: {
        const bool skew = kind == SpecialKind::SkewSymmetric;
        // A skew-symmetric matrix needs a zero diagonal, as each diagonal entry has to equal its
        // own negative. The pair loop below starts at j = i + 1 and would miss a nonzero one.
        if (skew) {
            for (int i = 0; i < n; ++i) {
                if (a[at(i, i)] != 0) {
                    notEqual(b, "a", i, i, a[at(i, i)], 0);
                    return {false, b.text(words::word(Word::OnDiagonal)).done()};
                }
            }
        }
        // Visits each mirrored pair once, from its upper entry. With a₁₂ = 4 a symmetric matrix
        // wants a₂₁ = 4 and a skew one -4; if a₂₁ is 3, the skew formula reads a₂₁ = 3 ≠ -4 =
        // -a₁₂.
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
                // The pairs come as (0,1), (0,2), (1,2). The first has i + j = 1 and takes no
                // comma in the symmetric proof, but the skew proof has already written its
                // diagonal and needs one there too.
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
    // A kind without a rule of its own counts as not fitting, with nothing written as evidence.
    default:
        return {false, b.done()};
    }
}

} // namespace

void specialSteps(const Exercise& e, WorkedSolution& w) {
    // Without a special kind w stays as it came, with no exercise, step or answer set.
    if (!isSpecialKind(e.specialKind)) {
        return;
    }
    const Matrix shown = shownMatrix(e);
    const SpecialKind kind = e.specialKind;
    w.exercise = Build().append(named("A", shown)).text(words::word(Word::WhichKind)).done();

    // The detail is a proof or a counterexample, depending on fits; it becomes the step's formula
    // either way, and the result below must be worded to match.
    const Finding finding = checkKind(shown, kind);
    Step step;
    step.caption = words::word(words::kKindDefinitions[tableIndex(kind)]);
    step.formula = finding.detail;
    step.valueLink = Link::Implies;
    step.resultLink = Link::Implies;
    // These two kinds are defined by the transpose, so the step also writes it out and sets it
    // equal to A, or to minus A for the skew kind.
    if (kind == SpecialKind::Symmetric || kind == SpecialKind::SkewSymmetric) {
        Build property;
        property.append(transposeName())
            .equals()
            .matrix(matrixOf(transposed(shown.cells, {shown.rows, shown.columns}),
                             {shown.columns, shown.rows}))
            .equals();
        if (kind == SpecialKind::SkewSymmetric) {
            property.symbol(Symbol::Minus);
        }
        step.values.push_back(property.text("A").done());
    }
    step.result =
        Build()
            .text(words::fill(Word::IsKind, {words::word(words::kKindNames[tableIndex(kind)])}))
            .done();
    if (!finding.fits) {
        // An exercise value that does not match its kind: say so rather than claim the kind.
        step.result = Build()
                          .text(words::fill(Word::IsNotKind,
                                            {words::word(words::kKindNames[tableIndex(kind)])}))
                          .done();
    }
    w.steps.push_back(std::move(step));
    // A diagonal matrix with ones on the diagonal gets a second step for the narrower property.
    // The diagonal step has to come first, as this one is presented as its special case.
    if (kind == SpecialKind::Diagonal && checkKind(shown, SpecialKind::Identity).fits) {
        Step identity;
        identity.caption = words::word(Word::SpecialCaseCaption);
        identity.formula = checkKind(shown, SpecialKind::Identity).detail;
        identity.resultLink = Link::Implies;
        identity.result = Build().text(words::word(Word::EvenIdentity)).done();
        w.steps.push_back(std::move(identity));
    }

    LearnerAnswer& learner = w.learner;
    learner.right = e.answerRight;
    const std::optional<SpecialKind> chosenKind = chosenKindAs<SpecialKind>(e);
    // With no usable choice there is no claim to explain, so the answer is the marked "no answer"
    // text and no note follows.
    if (!chosenKind || !isSpecialKind(*chosenKind)) {
        learner.answer = Build().text(words::word(Word::NoAnswer), Mark::Wrong);
        return;
    }
    const SpecialKind chosen = *chosenKind;
    learner.answer = Build()
                         .text(words::word(Word::AIsA))
                         .text(words::word(words::kKindNames[tableIndex(chosen)]),
                               e.answerRight ? Mark::Right : Mark::Wrong);
    if (e.answerRight) {
        return;
    }
    // A rejected choice can still be a true property. A matrix with 2, 5, 7 on the diagonal and
    // zeros elsewhere also fits Symmetric; the note then gives the proof and names the exercise's
    // kind as the narrower one. Where the choice does not fit, the detail is the counterexample
    // for the last note.
    const Finding claim = checkKind(shown, chosen);
    if (claim.fits) {
        learner.notes.push_back(
            Build()
                .text(words::fill(Word::AlsoKind,
                                  {words::word(words::kKindNames[tableIndex(chosen)])}))
                .append(claim.detail)
                .text(words::fill(Word::ButNarrowest,
                                  {words::word(words::kKindNames[tableIndex(kind)])}))
                .done());
        return;
    }
    learner.notes.push_back(
        Build()
            .text(words::fill(Word::NotKindBecause,
                              {words::word(words::kKindNames[tableIndex(chosen)])}))
            .append(claim.detail)
            .text(words::word(Word::FullStop))
            .done());
}

} // namespace worksteps::detail
