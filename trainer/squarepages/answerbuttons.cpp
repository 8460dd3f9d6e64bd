/*
 * Finds the answer button under a click and judges whether it names a true property of the
 * exercise's matrix. The verdict functions compare the built kind with the button's kind first.
 * The overloads that also take the matrix then look at its cells, so that a property present by
 * chance counts too. For the zero-determinant reasons the cells are copied into lines, so that
 * rows and columns pass through the same tests. Nothing is stored between calls.
 */
#include "squarepages/answerbuttons.h"

#include <algorithm>

namespace {

// Up to three rows or columns of a square matrix, each with `size` valid entries.
struct Lines {
    int size = 0;
    std::array<std::array<int, 3>, 3> line{};
};

// The cells keep a stride of 3 for a 2x2 matrix as well, so its entries are cells 0, 1, 3 and 4.
// Entries beyond `size` stay 0.
Lines Rows_Of(const MatrixCells& a, int size) {
    Lines rows{size, {}};
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            rows.line[i][j] = a[i * 3 + j];
        }
    }
    return rows;
}

// Transposes while copying, so line[j] is column j and the row tests serve for columns unchanged.
Lines Columns_Of(const MatrixCells& a, int size) {
    Lines columns{size, {}};
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            columns.line[j][i] = a[i * 3 + j];
        }
    }
    return columns;
}

bool Is_Zero(const std::array<int, 3>& line, int size) {
    return std::all_of(line.begin(), line.begin() + size, [](int v) { return v == 0; });
}

bool Are_Equal(const std::array<int, 3>& p, const std::array<int, 3>& q, int size) {
    return std::equal(p.begin(), p.begin() + size, q.begin());
}

// p and q are multiples of each other when every 2x2 minor they form vanishes.
bool Are_Parallel(const std::array<int, 3>& p, const std::array<int, 3>& q, int size) {
    for (int j = 0; j < size; ++j) {
        for (int l = j + 1; l < size; ++l) {
            // Cross products avoid a division, so zero entries need no special case: (2, 4) and
            // (3, 6) give 2 * 6 == 4 * 3. A line of zeros passes against any other line, so a
            // caller that means a true multiple must exclude it.
            if (p[j] * q[l] != p[l] * q[j]) {
                return false;
            }
        }
    }
    return true;
}

bool Has_Zero_Line(const Lines& lines) {
    for (int i = 0; i < lines.size; ++i) {
        if (Is_Zero(lines.line[i], lines.size)) {
            return true;
        }
    }
    return false;
}

// Visits each unordered pair once (three pairs for size 3, one for size 2), so `test` must not
// depend on the order of its two lines.
template <typename PairTest> bool Has_Pair(const Lines& lines, PairTest test) {
    for (int i = 0; i < lines.size; ++i) {
        for (int k = i + 1; k < lines.size; ++k) {
            if (test(lines.line[i], lines.line[k], lines.size)) {
                return true;
            }
        }
    }
    return false;
}

bool Has_Equal_Pair(const Lines& lines) {
    return Has_Pair(lines, Are_Equal);
}

bool Has_Proportional_Pair(const Lines& lines) {
    return Has_Pair(lines, [](const auto& p, const auto& q, int size) {
        // Equality is excluded for the pair, not for the matrix: the rows (1, 2, 3), (1, 2, 3),
        // (2, 4, 6) still show a proportional pair through the first and the third. A factor of -1
        // counts as proportional.
        return !Is_Zero(p, size) && !Is_Zero(q, size) && !Are_Equal(p, q, size) &&
               Are_Parallel(p, q, size);
    });
}

bool Is_Identity(const MatrixCells& a) {
    // All nine cells are compared, so only a 3x3 identity passes; a 2x2 one would need a 1 in cell
    // 8 as well.
    return a == MatrixCells{1, 0, 0, 0, 1, 0, 0, 0, 1};
}

} // namespace

int Square_Size(int format) {
    if (format == Format_2x2) {
        return 2;
    }
    if (format == Format_3x3) {
        return 3;
    }
    return 0;
}

std::optional<AnswerButton> Answer_Button_At(std::span<const AnswerButton> buttons,
                                             platform::Point p) {
    for (const AnswerButton& button : buttons) {
        if (platform::hits(Button_Rect(button), p)) {
            return button;
        }
    }
    return std::nullopt;
}

std::optional<AnswerButton> Clicked_Answer_Button(std::span<const AnswerButton> buttons,
                                                  platform::Point press, platform::Point release) {
    const std::optional<AnswerButton> pressed = Answer_Button_At(buttons, press);
    // The release is tested against the pressed button's own rectangle, so dragging from one
    // button to another clicks neither.
    if (pressed && platform::hits(Button_Rect(*pressed), release)) {
        return pressed;
    }
    return std::nullopt;
}

bool Shows_Zero_Reason(const MatrixCells& a, int format, int reason) {
    const int size = Square_Size(format);
    if (size == 0) {
        return false;
    }
    const Lines rows = Rows_Of(a, size);
    const Lines columns = Columns_Of(a, size);
    switch (reason) {
    case Det_Zero_Row:
        return Has_Zero_Line(rows);
    case Det_Zero_Column:
        return Has_Zero_Line(columns);
    case Det_Equal_Rows:
        return Has_Equal_Pair(rows);
    case Det_Equal_Columns:
        return Has_Equal_Pair(columns);
    case Det_Proportional_Rows:
        return Has_Proportional_Pair(rows);
    case Det_Proportional_Columns:
        return Has_Proportional_Pair(columns);
    default:
        return false;
    }
}

bool Determinant_Button_Right(int detKind, int button, int format) {
    if (!Is_Button_Exercise(detKind) || !Is_Button_Exercise(button)) {
        return false;
    }
    if (detKind == button) {
        return true;
    }
    // In a 2x2 matrix two equal or proportional rows make the columns proportional as well.
    const auto isPairReason = [](int kind) { return kind >= Det_Equal_Rows; };
    // The rows (3, 5) and (3, 5) have the columns (3, 3) and (5, 5), which are multiples of each
    // other. Zero-line reasons stay out of this rule and accept only their own button here.
    if (format == Format_2x2 && isPairReason(detKind)) {
        const bool equalButton = button == Det_Equal_Rows || button == Det_Equal_Columns;
        const bool equalKind = detKind == Det_Equal_Rows || detKind == Det_Equal_Columns;
        // Relies on the order of DeterminantKind; the check at the top has already ruled out
        // buttons above 5. A proportional kind therefore accepts 4 and 5, an equal kind 2 to 5.
        return button >= Det_Proportional_Rows || (equalButton && equalKind);
    }
    return false;
}

bool Determinant_Button_Right(int detKind, int button, int format, const MatrixCells& a) {
    if (!Is_Button_Exercise(detKind)) {
        return false;
    }
    // The built reason is tried first and the cells decide only when it fails. A button outside
    // 0..5 is refused by both tests.
    return Determinant_Button_Right(detKind, button, format) ||
           Shows_Zero_Reason(a, format, button);
}

bool Special_Button_Right(int specialKind, int button) {
    if (button == specialKind) {
        return true;
    }
    return button == Special_Diagonal && specialKind == Special_Identity;
}

bool Special_Button_Right(int specialKind, int button, const MatrixCells& a) {
    if (Special_Button_Right(specialKind, button)) {
        return true;
    }
    // The cells matter for this one pairing only; for other kinds the verdict without the matrix
    // stands.
    return button == Special_Identity && specialKind == Special_Diagonal && Is_Identity(a);
}
