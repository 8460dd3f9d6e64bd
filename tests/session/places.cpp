/*
 * Computes click targets and reading areas in client pixels from page, form, cell, kind or mode
 * numbers. A grid cell is its page's origin plus a column step and a row offset that depends on
 * the number of rows. Pages and modes count from 1, cells and kinds from 0.
 */
#include "places.h"

#include "reference.h"

#include <array>

namespace places {

namespace {

constexpr int kCellHeight = 20;
constexpr int kColumnPitch = 40;

QPoint gridOrigin(int page) {
    switch (page) {
    case 1:
    case 3:
        return {250, 132};
    case 2:
    case 4:
        return {350, 174};
    default:
        return {315, 134};
    }
}

// The zeros pad rows that do not exist. With origin 132 and two rows, row 1 starts at 132 + 35 =
// 167.
int rowTop(int origin, int rows, int row) {
    constexpr std::array<std::array<int, 3>, 3> Offsets{{{20, 0, 0}, {5, 35, 0}, {-5, 20, 45}}};
    return origin + Offsets[static_cast<std::size_t>(rows - 1)][static_cast<std::size_t>(row)];
}

} // namespace

QRect leftButton(int page) {
    return {10, 100 + 40 * (page - 1), 150, 25};
}

QRect gridCell(int page, int form, int cell) {
    const QPoint origin = gridOrigin(page);
    // Handled before shapeOf, whose table has no entry for the scalar form.
    if (form == reference::kScalarForm) {
        return {origin.x() + 230, origin.y() + 20, 35, kCellHeight};
    }
    const reference::Shape shape = reference::shapeOf(form);
    const bool wideInverse = page == 6 && shape.rows == 3;
    // Cell numbers are 3 * row + column. Cell 4 of a 2x2 form on page 1 starts at 250 + 195 + 40 =
    // 485.
    const int left = origin.x() + (wideInverse ? 193 : 195) + kColumnPitch * (cell % 3);
    const int width = wideInverse ? 36 : page == 4 ? 35 : 30;
    return {left, rowTop(origin.y(), shape.rows, cell / 3), width, kCellHeight};
}

// Even kinds stand on the left, odd ones on the right; kind 5 is at x 630, y 280.
QRect answerButton(int kind) {
    return {kind % 2 == 0 ? 200 : 630, 200 + 40 * (kind / 2), 250, 31};
}

QRect feedbackBand(int page) {
    switch (page) {
    case 1:
        return {195, 210, 690, 243};
    case 2:
    case 3:
    case 4:
        return {195, 300, 690, 153};
    case 5:
        return {195, 320, 690, 133};
    case 6:
        return {195, 260, 690, 199};
    default:
        return {195, 360, 690, 98};
    }
}

QPoint evaluationBlock(int mode) {
    constexpr std::array<QPoint, 7> Blocks{
        {{300, 130}, {535, 130}, {770, 130}, {535, 240}, {300, 350}, {535, 350}, {770, 350}}};
    return Blocks[static_cast<std::size_t>(mode - 1)];
}

} // namespace places
