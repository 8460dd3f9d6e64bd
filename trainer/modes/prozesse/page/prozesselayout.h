#pragma once

// Where the process page puts things: what the exercise gives on the left of the board (the
// graph, or the matrix and the vector beside it), the answer's fields on the right with the
// correct solution under them once judged, the convention along the board's foot, and the
// message under the board. One table, plain values.

#include "geometry.h"

namespace prozesselayout {

struct TablePlace {
    int label;       // where the name's "… =" ends, right-aligned
    int firstColumn; // the centre of the first column
    int firstRow;    // the centre of the first row
    int columnPitch;
    int rowPitch;
};

struct Layout {
    // The given matrix, and the given vector right of it.
    TablePlace givenMatrix;
    TablePlace givenVector;
    // The graph instead of a matrix.
    platform::Rect graph;
    // The answer's fields, and the correct solution under them.
    TablePlace answer;
    TablePlace solution;
    int fieldWidth;
    int fieldHeight;
    // How far brackets stand out from the outer cells' centres.
    int bracketReach;
    int bracketOverhang;
    int bracketSerif;
    // A value's top from its row's centre.
    int valueTop;
    // The cross beside a wrong field: from the field's right edge, beyond the bracket, its top
    // from the field's centre.
    platform::Point markOffset;
    platform::Rect convention;
    platform::Rect message;
    platform::Rect verdictPicture;
    platform::Rect kindLabel;
    platform::Rect kindBox;
};

inline constexpr Layout kLayout{
    .givenMatrix = {255, 300, 170, 62, 40},
    .givenVector = {515, 560, 170, 62, 40},
    .graph = {205, 128, 380, 276},
    .answer = {655, 700, 170, 66, 40},
    .solution = {655, 700, 330, 66, 34},
    .fieldWidth = 60,
    .fieldHeight = 28,
    .bracketReach = 36,
    .bracketOverhang = 20,
    .bracketSerif = 6,
    .valueTop = -10,
    .markOffset = {12, -12},
    .convention = {205, 410, 670, 46},
    .message = {245, 486, 428, 96},
    .verdictPicture = {680, 500, 65, 66},
    .kindLabel = {600, 80, 150, 15},
    .kindBox = {756, 76, 150, 340},
};

constexpr platform::Point cellCentre(const TablePlace& place, int row, int column) {
    return {place.firstColumn + column * place.columnPitch, place.firstRow + row * place.rowPitch};
}

constexpr platform::Rect fieldRect(int row, int column) {
    const platform::Point c = cellCentre(kLayout.answer, row, column);
    return {c.x - kLayout.fieldWidth / 2, c.y - kLayout.fieldHeight / 2, kLayout.fieldWidth,
            kLayout.fieldHeight};
}

} // namespace prozesselayout
