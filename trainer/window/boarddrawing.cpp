/*
 * Formats numbers and draws matrices, parentheses and text lines into a context the caller
 * provides. The helpers set the text alignment and leave it set, so later drawing on the same
 * context must choose its own. Text colour, and the font for cells and lines, are whatever the
 * caller selected.
 */
#include "window/boarddrawing.h"

namespace boarddrawing {

std::string cellText(int value) {
    return "  " + std::to_string(value);
}

std::string numberText(int value) {
    return std::to_string(value);
}

const platform::Font& bracketFont(const DialogFonts& fonts, int rows) {
    if (rows >= 3) {
        return fonts.Font_Verdana80;
    }
    if (rows == 2) {
        return fonts.Font_Verdana48;
    }
    return fonts.Font_Verdana20;
}

void drawCells(platform::DrawingContext& ctx, const Cells& cells, shapes::Shape shape, int x, int y,
               const std::array<int, 3>& columns, const RowTops& rowTops,
               platform::TextAlign align) {
    ctx.setTextAlign(align);
    // The shape needs one to three rows, since zero would index before the table. In a two-row
    // matrix the second row lies at y + rowTops[1][1].
    const auto& tops = rowTops[shape.rows - 1];
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            ctx.drawText(x + columns[j], y + tops[i], cellText(cells[shapes::cellIndex(i, j)]));
        }
    }
}

void drawBrackets(platform::DrawingContext& ctx, const DialogFonts& fonts, int rows, int openX,
                  int closeX, int top) {
    ctx.selectFont(bracketFont(fonts, rows));
    ctx.setTextAlign(platform::TextAlign::Centre);
    ctx.drawText(openX, top, "(");
    ctx.drawText(closeX, top, ")");
    ctx.selectFont(fonts.Font_Verdana20);
}

void drawAligned(platform::DrawingContext& ctx, platform::TextAlign align, int x, int y,
                 const std::string& text) {
    ctx.setTextAlign(align);
    ctx.drawText(x, y, text);
}

} // namespace boarddrawing
