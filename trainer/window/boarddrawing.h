#pragma once

// Small pieces shared by the exercise pages, the feedback and the solution line: the number
// formats and the hand-drawn matrices with their tall parentheses.

#include "drawing/painting.h"
#include "exercise/colours.h"
#include "exercise/shapes.h"

#include "drawingcontext.h"

#include <array>
#include <string>

namespace boarddrawing {

// Row tops of a one-, two- and three-row matrix, as offsets; unused entries are 0.
using RowTops = std::array<std::array<int, 3>, 3>;

// A matrix cell: two blanks, then the value.
std::string cellText(int value);
// A plain number, such as the scalar.
std::string numberText(int value);

// Font_Verdana20, 48 or 80 for the parentheses of one, two or three rows.
const platform::Font& bracketFont(const DialogFonts& fonts, int rows);

// The cells of a matrix of `shape`: cell (i, j) at (x + columns[j], y + rowTops[rows - 1][i]).
void drawCells(platform::DrawingContext& ctx, const Cells& cells, shapes::Shape shape, int x, int y,
               const std::array<int, 3>& columns, const RowTops& rowTops,
               platform::TextAlign align);

// "(" and ")" centred at (openX, top) and (closeX, top) in the font for `rows`; Font_Verdana20
// is selected again afterwards.
void drawBrackets(platform::DrawingContext& ctx, const DialogFonts& fonts, int rows, int openX,
                  int closeX, int top);

// One line of text with the given alignment.
void drawAligned(platform::DrawingContext& ctx, platform::TextAlign align, int x, int y,
                 const std::string& text);

} // namespace boarddrawing
