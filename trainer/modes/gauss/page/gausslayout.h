#pragma once

// Where the row-reduction page puts things on the board: the matrix so far on the left with its
// row labels, the fields of the new matrix on the right, the command and result fields below
// them, and the message under the board. Plain values, so the spoken page and the tests take
// them without a window.

#include "geometry.h"

namespace gausslayout {

struct MatrixPlace {
    int left;        // the centre of the first column
    int firstRow;    // the centre of the first row
    int columnPitch; // between column centres
    int rowPitch;
    int barGap; // extra room where the bar of [A | b] or [A | I] stands
};

// The board's pitch leaves room for "−12" and a stacked "−11/13" in its fonts.
inline constexpr MatrixPlace kBoardMatrix{254, 170, 44, 52, 16};
inline constexpr MatrixPlace kFieldMatrix{600, 170, 46, 52, 16};
// One cell field of the new matrix, centred on its place.
inline constexpr int kFieldWidth = 42;
inline constexpr int kFieldHeight = 26;
// How far the brackets stand out from the outer cells' centres, and above and below the rows.
inline constexpr int kBracketReach = 26;
inline constexpr int kBracketOverhang = 24;
inline constexpr int kBracketSerif = 6;

// "Z1" … "Z3", right-aligned this far left of the board's left bracket; y from the row's centre.
inline constexpr platform::Point kRowLabel{-8, -8};

// A value on the board, from its cell's centre: a whole number's cell top, and a stacked
// fraction's numerator and denominator cell tops around the fraction line, with its sign before
// the line. Each digit of the fraction's parts is kFractionDigit wide; the line reaches
// kFractionLineOverhang beyond the wider part.
inline constexpr int kIntegerTop = -10;
inline constexpr int kNumeratorTop = -19;
inline constexpr int kDenominatorTop = -1;
inline constexpr int kFractionDigit = 10;
inline constexpr int kFractionLineOverhang = 2;
inline constexpr int kFractionSignGap = 2;
inline constexpr int kFractionSignTop = -11;

// The arrow's text: y from the centre of the middle row.
inline constexpr platform::Point kArrow{545, -13};
inline constexpr platform::Point kCommandLabel{215, 331};
inline constexpr platform::Rect kCommandField{320, 328, 380, 26};
inline constexpr platform::Point kResultLabel{215, 381};
inline constexpr platform::Rect kResultField{320, 378, 380, 26};
inline constexpr platform::Point kResultHint{320, 410};
inline constexpr platform::Rect kGoalButton{715, 378, 150, 26};
// Below the board, between the score box and the check button: the message, wrapped into its
// lines, and the picture of a finished exercise's verdict beside it.
inline constexpr platform::Rect kMessageArea{245, 486, 428, 96};
inline constexpr platform::Rect kVerdictPicture{680, 500, 65, 66};

// The cross of a marked cell. Beside a field: right-aligned to its right edge, just above it, so
// that it stays inside the bracket. Beside a value on the board: left-aligned to its upper right.
inline constexpr platform::Point kFieldMarkOffset{kFieldWidth / 2, -kFieldHeight / 2 - 20};
inline constexpr platform::Point kBoardMarkOffset{6, -33};

// The choice of kind above the board, where pages 1–4 choose the result form: the label ends at
// the point, the box (with its open list) beside it.
inline constexpr platform::Rect kKindLabelArea{600, 80, 150, 15};
inline constexpr platform::Rect kKindBox{756, 76, 150, 340};

// The centre of cell (row, column) of a matrix placed by `place` whose bar follows `leftColumns`.
constexpr platform::Point cellCentre(const MatrixPlace& place, int row, int column,
                                     int leftColumns) {
    const int bar = column >= leftColumns ? place.barGap : 0;
    return {place.left + column * place.columnPitch + bar, place.firstRow + row * place.rowPitch};
}

constexpr platform::Rect fieldRect(int row, int column, int leftColumns) {
    const platform::Point c = cellCentre(kFieldMatrix, row, column, leftColumns);
    return {c.x - kFieldWidth / 2, c.y - kFieldHeight / 2, kFieldWidth, kFieldHeight};
}

} // namespace gausslayout
