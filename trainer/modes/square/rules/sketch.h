#pragma once

// What a page routine paints on the board, as plain data: fills, texts, lines and pictures in
// the order they are drawn. Layout code builds a sketch without a window, so tests can check
// where everything lands; the dialog then paints it in one go.

#include "exercise/colours.h"
#include "geometry.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

enum class SketchFont { Verdana20, Verdana48, Verdana64, Verdana80 };
enum class SketchAlign { Left, Centre, Right };

struct SketchFill {
    platform::Rect rect;
    platform::Rgb colour;
};

// One line of text; (x, y) is the reference point of the alignment at the top of the cell.
struct SketchText {
    int x;
    int y;
    std::string text;
    SketchFont font = SketchFont::Verdana20;
    SketchAlign align = SketchAlign::Left;
    platform::Rgb colour = colour::kWhite;
};

struct SketchLine {
    platform::Point from;
    platform::Point to;
    int width;
    platform::Rgb colour;
};

struct SketchPicture {
    int number;
    platform::Rect rect;
};

using SketchItem = std::variant<SketchFill, SketchText, SketchLine, SketchPicture>;

// Where a hand-drawn matrix goes: the right edges of its columns, the tops of its rows, and its
// parentheses (centred, top of the cell at bracketY) in the font for its number of rows.
struct MatrixPlacement {
    int rows;
    int columns;
    std::array<int, 3> columnX;
    std::array<int, 3> rowY;
    SketchFont bracketFont;
    int bracketY;
    int openX;
    int closeX;
};

constexpr MatrixPlacement shifted(MatrixPlacement p, int dx, int dy) {
    for (int& x : p.columnX) {
        x += dx;
    }
    for (int& y : p.rowY) {
        y += dy;
    }
    p.bracketY += dy;
    p.openX += dx;
    p.closeX += dx;
    return p;
}

// The entries of a shown matrix by displayed row and column.
using MatrixEntries = std::array<std::array<int, 3>, 3>;

// A matrix cell: two blanks, then the value.
std::string cellText(int value);

class Sketch {
  public:
    void fill(platform::Rect rect, platform::Rgb colour);
    void text(SketchText text);
    void line(platform::Point from, platform::Point to, int width, platform::Rgb colour);
    void picture(int number, platform::Rect rect);
    // The entries, right-aligned in white, and the white parentheses.
    void matrix(const MatrixPlacement& placement, const MatrixEntries& entries);
    void append(const Sketch& other);

    const std::vector<SketchItem>& items() const { return items_; }
    std::vector<SketchText> texts() const;

  private:
    std::vector<SketchItem> items_;
};
