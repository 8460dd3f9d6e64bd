/*
 * Finds the answer button under a point and judges whether a chosen button is right. Rows and
 * columns are first copied into the same form, so one set of line tests serves both. The verdicts
 * come in two layers: one compares only the kinds, the other calls it and then also accepts what
 * the matrix itself shows. Nothing here keeps state.
 */
#include "modes/square/rules/answerbuttons.h"

#include <algorithm>
#include <cstdint>

namespace {

// Up to three rows or columns of a square matrix, each with `size` valid entries.
struct Lines {
    int size = 0;
    std::array<std::array<int, 3>, 3> line{};
};

// Cells are stored three to a row whatever the size, so entry (1, 0) of a 2x2 matrix is a[3], not
// a[2]. Entries beyond size stay 0 and are not compared.
Lines rowsOf(const Cells& a, int size) {
    Lines rows{size, {}};
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            rows.line[i][j] = a[i * 3 + j];
        }
    }
    return rows;
}

// Stores column j as line j, so the tests for rows work on columns unchanged.
Lines columnsOf(const Cells& a, int size) {
    Lines columns{size, {}};
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            columns.line[j][i] = a[i * 3 + j];
        }
    }
    return columns;
}

bool hasZeroLine(const Lines& lines) {
    for (int i = 0; i < lines.size; ++i) {
        if (isZeroLine(lines.line[i], lines.size)) {
            return true;
        }
    }
    return false;
}

template <typename PairTest> bool hasPair(const Lines& lines, PairTest test) {
    for (int i = 0; i < lines.size; ++i) {
        // Starting at i + 1 visits each pair once and keeps a line from being compared with
        // itself. For size 3 the pairs are 0-1, 0-2 and 1-2.
        for (int k = i + 1; k < lines.size; ++k) {
            if (test(lines.line[i], lines.line[k], lines.size)) {
                return true;
            }
        }
    }
    return false;
}

bool hasEqualPair(const Lines& lines) {
    return hasPair(lines, areEqualLines);
}

bool hasProportionalPair(const Lines& lines) {
    return hasPair(lines, [](const auto& p, const auto& q, int size) {
        // areParallelLines also holds for zero lines and equal lines, which are reasons of their
        // own and are ruled out first. So 1, 2 and 2, 4 count as proportional, but 0, 0 and 2, 4
        // do not.
        return !isZeroLine(p, size) && !isZeroLine(q, size) && !areEqualLines(p, q, size) &&
               areParallelLines(p, q, size);
    });
}

// Compares all nine cells, so it holds for the 3x3 identity alone.
bool isIdentity(const Cells& a) {
    return a == Cells{1, 0, 0, 0, 1, 0, 0, 0, 1};
}

} // namespace

bool isZeroLine(const std::array<int, 3>& line, int size) {
    return std::all_of(line.begin(), line.begin() + size, [](int v) { return v == 0; });
}

bool areEqualLines(const std::array<int, 3>& p, const std::array<int, 3>& q, int size) {
    return std::equal(p.begin(), p.begin() + size, q.begin());
}

// In 64 bits: two products of 32-bit entries cannot overflow there.
bool areParallelLines(const std::array<int, 3>& p, const std::array<int, 3>& q, int size) {
    for (int j = 0; j < size; ++j) {
        for (int l = j + 1; l < size; ++l) {
            // Cross products avoid dividing by a zero entry. For 1, 2, 3 and 2, 4, 6 they agree
            // each time: 1 * 4 = 2 * 2, 1 * 6 = 3 * 2 and 2 * 6 = 3 * 4.
            if (static_cast<std::int64_t>(p[j]) * q[l] != static_cast<std::int64_t>(p[l]) * q[j]) {
                return false;
            }
        }
    }
    return true;
}

int squareSize(Format format) {
    if (format == Format::Matrix2x2) {
        return 2;
    }
    if (format == Format::Matrix3x3) {
        return 3;
    }
    return 0;
}

std::optional<AnswerButton> answerButtonAt(std::span<const AnswerButton> buttons,
                                           platform::Point p) {
    for (const AnswerButton& button : buttons) {
        if (platform::hits(buttonRect(button), p)) {
            return button;
        }
    }
    return std::nullopt;
}

std::optional<AnswerButton> clickedAnswerButton(std::span<const AnswerButton> buttons,
                                                platform::Point press, platform::Point release) {
    const std::optional<AnswerButton> pressed = answerButtonAt(buttons, press);
    // The release is tested against the pressed button's rectangle, so letting go over a different
    // button clicks neither.
    if (pressed && platform::hits(buttonRect(*pressed), release)) {
        return pressed;
    }
    return std::nullopt;
}

bool showsZeroReason(const Cells& a, Format format, DeterminantKind reason) {
    const int size = squareSize(format);
    if (size == 0) {
        return false;
    }
    const Lines rows = rowsOf(a, size);
    const Lines columns = columnsOf(a, size);
    switch (reason) {
    case DeterminantKind::ZeroRow:
        return hasZeroLine(rows);
    case DeterminantKind::ZeroColumn:
        return hasZeroLine(columns);
    case DeterminantKind::EqualRows:
        return hasEqualPair(rows);
    case DeterminantKind::EqualColumns:
        return hasEqualPair(columns);
    case DeterminantKind::ProportionalRows:
        return hasProportionalPair(rows);
    case DeterminantKind::ProportionalColumns:
        return hasProportionalPair(columns);
    default:
        return false;
    }
}

bool determinantButtonRight(DeterminantKind detKind, DeterminantKind button, Format format) {
    if (!isZeroReason(detKind) || !isZeroReason(button)) {
        return false;
    }
    if (detKind == button) {
        return true;
    }
    // In a 2x2 matrix two equal or proportional rows make the columns proportional as well.
    const auto isPairReason = [](DeterminantKind kind) {
        // Relies on the order of the enumeration: the two zero-line reasons come before EqualRows
        // and the proportional ones last. The check at the top has already excluded values that
        // are no reason.
        return kind >= DeterminantKind::EqualRows;
    };
    if (format == Format::Matrix2x2 && isPairReason(detKind)) {
        const bool equalButton =
            button == DeterminantKind::EqualRows || button == DeterminantKind::EqualColumns;
        const bool equalKind =
            detKind == DeterminantKind::EqualRows || detKind == DeterminantKind::EqualColumns;
        // Built with equal rows, a 2x2 matrix accepts equal columns and both proportional buttons.
        // Built with proportional rows, it accepts proportional columns but neither equal button.
        return button >= DeterminantKind::ProportionalRows || (equalButton && equalKind);
    }
    return false;
}

bool determinantButtonRight(DeterminantKind detKind, DeterminantKind button, Format format,
                            const Cells& a) {
    if (!isZeroReason(detKind)) {
        return false;
    }
    // The matrix can only add right answers, not take one away. Built with a zero row, the rows 0
    // 0 0, 4 4 1 and 2 2 5 also make the equal columns button right, since two columns are 0, 4,
    // 2.
    return determinantButtonRight(detKind, button, format) || showsZeroReason(a, format, button);
}

bool specialButtonRight(SpecialKind specialKind, SpecialKind button) {
    if (button == specialKind) {
        return true;
    }
    return button == SpecialKind::Diagonal && specialKind == SpecialKind::Identity;
}

bool specialButtonRight(SpecialKind specialKind, SpecialKind button, const Cells& a) {
    if (specialButtonRight(specialKind, button)) {
        return true;
    }
    // Reached only if the kinds alone did not settle it; the cells then decide whether the
    // diagonal matrix happens to be the identity.
    return button == SpecialKind::Identity && specialKind == SpecialKind::Diagonal && isIdentity(a);
}
