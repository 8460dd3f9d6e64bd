/*
 * Collects drawing commands in one list, items_, whose order is the painting order, so a later
 * item covers an earlier one where they overlap. The single-item calls add to the end, matrix is
 * built from text calls, and append copies another sketch's items behind the present ones.
 */
#include "modes/square/rules/sketch.h"

#include <cstdio>

std::string cellText(int value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "  %d", value);
    return buffer;
}

void Sketch::fill(platform::Rect rect, platform::Rgb colour) {
    items_.emplace_back(SketchFill{rect, colour});
}

void Sketch::text(SketchText text) {
    items_.emplace_back(std::move(text));
}

void Sketch::line(platform::Point from, platform::Point to, int width, platform::Rgb colour) {
    items_.emplace_back(SketchLine{from, to, width, colour});
}

void Sketch::picture(int number, platform::Rect rect) {
    items_.emplace_back(SketchPicture{number, rect});
}

// Rows and columns may be 3 at most, the size of the arrays in the placement and the entries. A
// 2x2 matrix gives six items: four cells row by row, then "(" and ")".
void Sketch::matrix(const MatrixPlacement& placement, const MatrixEntries& entries) {
    for (int i = 0; i < placement.rows; ++i) {
        for (int j = 0; j < placement.columns; ++j) {
            text({placement.columnX[j], placement.rowY[i], cellText(entries[i][j]),
                  SketchFont::Verdana20, SketchAlign::Right});
        }
    }
    text({placement.openX, placement.bracketY, "(", placement.bracketFont, SketchAlign::Centre});
    text({placement.closeX, placement.bracketY, ")", placement.bracketFont, SketchAlign::Centre});
}

void Sketch::append(const Sketch& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
}

std::vector<SketchText> Sketch::texts() const {
    std::vector<SketchText> result;
    for (const SketchItem& item : items_) {
        if (const auto* t = std::get_if<SketchText>(&item)) {
            result.push_back(*t);
        }
    }
    return result;
}
