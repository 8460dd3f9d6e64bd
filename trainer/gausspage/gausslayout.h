#pragma once

// Where the row-reduction page puts things on the board: the matrix so far on the left, the
// fields of the new matrix on the right, the command and result fields below them. Plain
// values, so the spoken page and the tests take them without a window.

#include "geometry.h"

namespace gausslayout {

struct MatrixPlace {
    int left;        // the centre of the first column
    int firstRow;    // the centre of the first row
    int columnPitch; // between column centres
    int rowPitch;
    int barGap; // extra room where the bar of [A | b] or [A | I] stands
};

inline constexpr MatrixPlace kBoardMatrix{226, 170, 40, 52, 16};
inline constexpr MatrixPlace kFieldMatrix{572, 170, 46, 52, 16};
// One cell field of the new matrix, centred on its place.
inline constexpr int kFieldWidth = 42;
inline constexpr int kFieldHeight = 26;
// How far the brackets stand out from the outer cells' centres, and above and below the rows.
inline constexpr int kBracketReach = 26;
inline constexpr int kBracketOverhang = 24;
inline constexpr int kBracketSerif = 6;

// The arrow's text: y from the centre of the middle row.
inline constexpr platform::Point kArrow{505, -13};
inline constexpr platform::Point kCommandLabel{215, 332};
inline constexpr platform::Rect kCommandField{320, 328, 380, 26};
inline constexpr platform::Point kResultLabel{215, 382};
inline constexpr platform::Rect kResultField{320, 378, 380, 26};
inline constexpr platform::Point kResultHint{320, 410};
inline constexpr platform::Rect kGoalButton{715, 378, 150, 26};
// The choice of kind above the board, where pages 1–4 choose the result form: the label ends at
// the point, the box (with its open list) beside it.
inline constexpr platform::Rect kKindLabelArea{600, 80, 150, 15};
inline constexpr platform::Rect kKindBox{756, 76, 150, 340};
// Below the board, between the score box and the check button.
inline constexpr platform::Rect kMessageArea{245, 483, 505, 17};
// The cross beside a marked cell, from the cell's centre.
inline constexpr platform::Point kMarkOffset{kFieldWidth / 2 + 2, -kFieldHeight / 2 - 12};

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
