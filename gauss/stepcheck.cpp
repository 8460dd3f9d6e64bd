#include "stepcheck.h"

#include "words.h"

#include <algorithm>

using words::Word;

namespace stufenwerk {

namespace {

StepVerdict tooLarge() {
    return StepVerdict{StepOutcome::TooLarge, {}, std::string(words::word(Word::TooLarge))};
}

StepVerdict checkAgainstCommand(const Matrix& previous, const Matrix& proposed,
                                const RowOperation& command) {
    if (!isLegal(command, previous.rows())) {
        return StepVerdict{
            StepOutcome::NotEquivalent, {}, words::fill(Word::NotAllowed, {command.text()})};
    }
    const auto expected = apply(previous, command);
    if (!expected) {
        return tooLarge();
    }
    StepVerdict verdict;
    for (int r = 0; r < proposed.rows(); ++r) {
        for (int c = 0; c < proposed.columns(); ++c) {
            if (proposed.at(r, c) == expected->at(r, c)) {
                continue;
            }
            if (verdict.marks.empty()) {
                verdict.outcome = StepOutcome::WrongCells;
                verdict.message =
                    words::fill(Word::WrongCell, {std::to_string(r + 1), std::to_string(c + 1),
                                                  command.rowText(r), expected->at(r, c).text()});
            }
            verdict.marks.push_back(CellMark{r, c, false});
        }
    }
    return verdict;
}

// The non-zero rows of a reduced form and their pivot columns: a basis of the row space.
struct Basis {
    Matrix rows;
    int size = 0;
};

Basis basisOf(const Matrix& reduced) {
    Basis basis{reduced, 0};
    while (basis.size < reduced.rows() && !reduced.rowIsZero(basis.size)) {
        ++basis.size;
    }
    return basis;
}

// Solves c·B[:, columns] = w[columns] for the coefficients c; empty when that square block is
// singular or a value leaves the range.
std::optional<std::array<Rational, kMaxRows>> solveOn(const Basis& basis, const Matrix& proposed,
                                                      int row,
                                                      const std::array<int, kMaxRows>& cols) {
    const int k = basis.size;
    // Augmented system: unknown c_j, equation per chosen column i: Σ_j c_j·B[j][cols[i]] = w.
    Matrix system(k, k + 1);
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            system.at(i, j) = basis.rows.at(j, cols[static_cast<std::size_t>(i)]);
        }
        system.at(i, k) = proposed.at(row, cols[static_cast<std::size_t>(i)]);
    }
    const auto reduced = reducedRowEchelon(system);
    if (!reduced) {
        return std::nullopt;
    }
    std::array<Rational, kMaxRows> c{};
    for (int i = 0; i < k; ++i) {
        if (reduced->at(i, i) != whole(1)) {
            return std::nullopt;
        }
        c[static_cast<std::size_t>(i)] = reduced->at(i, k);
    }
    return c;
}

// The cells of a row that the best-fitting combination of the old rows disagrees with.
std::vector<int> disagreeingCells(const Basis& basis, const Matrix& proposed, int row) {
    const int columns = proposed.columns();
    const int k = basis.size;
    std::vector<int> best;
    bool found = false;
    std::array<int, kMaxRows> cols{};
    // Every choice of k columns, in increasing order; the first best fit wins.
    // A row of the old row space fits every block exactly; any other row misses at least one
    // cell. So a fit that misses at most one cell cannot be beaten, and the search stops there.
    const auto settled = [&] { return found && best.size() <= 1; };
    const auto visit = [&](auto&& self, int depth, int from) -> void {
        if (settled()) {
            return;
        }
        if (depth == k) {
            const auto c = solveOn(basis, proposed, row, cols);
            if (!c) {
                return;
            }
            std::vector<int> wrong;
            for (int col = 0; col < columns; ++col) {
                Rational predicted;
                for (int j = 0; j < k; ++j) {
                    const auto next = addMultiple(predicted, (*c)[static_cast<std::size_t>(j)],
                                                  basis.rows.at(j, col));
                    if (!next) {
                        return;
                    }
                    predicted = *next;
                }
                if (predicted != proposed.at(row, col)) {
                    wrong.push_back(col);
                }
            }
            if (!found || wrong.size() < best.size()) {
                best = std::move(wrong);
                found = true;
            }
            return;
        }
        for (int col = from; col <= columns - (k - depth); ++col) {
            cols[static_cast<std::size_t>(depth)] = col;
            self(self, depth + 1, col + 1);
        }
    };
    if (k > 0) {
        visit(visit, 0, 0);
    }
    if (!found) {
        // No column block determines a combination: only the zero row fits.
        for (int col = 0; col < columns; ++col) {
            if (!proposed.at(row, col).isZero()) {
                best.push_back(col);
            }
        }
    }
    return best;
}

StepVerdict checkWithoutCommand(const Matrix& previous, const Matrix& proposed) {
    const auto before = reducedRowEchelon(previous);
    const auto after = reducedRowEchelon(proposed);
    if (!before || !after) {
        return tooLarge();
    }
    if (*before == *after) {
        return StepVerdict{};
    }
    const Basis basis = basisOf(*before);
    StepVerdict verdict;
    for (int r = 0; r < proposed.rows(); ++r) {
        if (proposed.rowEquals(r, previous, r)) {
            continue;
        }
        for (const int c : disagreeingCells(basis, proposed, r)) {
            verdict.marks.push_back(CellMark{r, c, true});
        }
    }
    if (verdict.marks.empty()) {
        // Every row still lies in the old row space, so the space itself shrank.
        verdict.outcome = StepOutcome::RankLost;
        verdict.message =
            words::fill(words::word(Word::RankLost),
                        {std::to_string(nonZeroRows(*after)), std::to_string(basis.size)});
        return verdict;
    }
    verdict.outcome = StepOutcome::NotEquivalent;
    verdict.message =
        words::fill(Word::LikelyWrongCell, {std::to_string(verdict.marks.front().row + 1),
                                            std::to_string(verdict.marks.front().column + 1)});
    return verdict;
}

} // namespace

StepVerdict checkStep(const Matrix& previous, const Matrix& proposed,
                      const std::optional<RowOperation>& command) {
    if (previous.rows() != proposed.rows() || previous.columns() != proposed.columns()) {
        return StepVerdict{StepOutcome::NotEquivalent, {}, {}};
    }
    StepVerdict verdict = command ? checkAgainstCommand(previous, proposed, *command)
                                  : checkWithoutCommand(previous, proposed);
    if (verdict.accepted()) {
        verdict.message = std::string(words::word(Word::StepAccepted));
    }
    return verdict;
}

int Attempt::rejectedSteps() const {
    return static_cast<int>(
        std::count_if(history_.begin(), history_.end(),
                      [](const StepRecord& s) { return !s.verdict.accepted(); }));
}

StepVerdict Attempt::tryStep(const Matrix& proposed, const std::optional<RowOperation>& command) {
    StepVerdict verdict = checkStep(current_, proposed, command);
    history_.push_back(StepRecord{command, proposed, verdict});
    if (verdict.accepted()) {
        current_ = proposed;
    }
    return verdict;
}

} // namespace stufenwerk
