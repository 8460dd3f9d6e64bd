#pragma once

// Where everything of a worksheet stands, in points (1/72 inch) on A4 portrait pages with
// margins of 20 mm. First each exercise, its result and its worked steps are typeset with the
// "Lösungsweg" window's typesetting; then a pure page flow stacks them under the header of each
// page: each group's exercises from a new page, then each group's key from a new page, an
// exercise never split across two pages, a worked solution taller than a page broken between
// its steps.

#include "solution/solutionwindow.h"
#include "worksheet/sheet.h"

#include <QRectF>
#include <QSizeF>

#include <string>
#include <vector>

namespace worksheet {

struct PageGeometry {
    qreal width = 595.276;  // A4, 210 mm
    qreal height = 841.890; // 297 mm
    qreal margin = 56.693;  // 20 mm
    qreal headerHeight = 84;
    qreal blockGap = 16; // between exercises
    qreal rowGap = 6;    // between the rows of one exercise
};
inline constexpr PageGeometry kA4{};

// The part of the page that may be printed on.
QRectF printableArea(const PageGeometry& page = kA4);

enum class RowKind {
    Header,     // title, modes, Name and Datum, code and group, page number
    Exercise,   // number and exercise
    AnswerRoom, // room to write the answer
    Ticks,      // boxes to tick
    KeyResult,  // number and result
    KeyStep,    // one step of the worked solution
};

// The answer room's kinds, each with its height.
enum class AnswerRoom { Matrix, Value, Inverse };

// A row before it is placed: its size, how far it is indented, and what it shows.
struct Row {
    RowKind kind = RowKind::Exercise;
    QSizeF size;
    qreal indent = 0;
    int exercise = 0; // within its group
    int step = 0;     // KeyStep: which step
};

// Rows that belong together: one exercise, or one exercise's key. The first `keptRows` rows
// stand on one page (an exercise all of them; a key its result with the first step); the rest
// may go on to the next page between rows.
struct Block {
    std::vector<Row> rows;
    std::size_t keptRows = 0;
};

// A group's exercises, or its key; each starts on a new page.
struct Section {
    bool key = false;
    int group = 0;
    std::vector<Block> blocks;
};

struct PlacedRow {
    Row row;
    QRectF rect;
};

struct SheetPage {
    bool key = false;
    int group = 0;
    std::vector<PlacedRow> rows; // the header first
};

// The page flow, pure geometry: every section from a new page, the kept rows of a block on one
// page (broken between rows only where they are taller than a page), the other rows wherever
// they fit.
std::vector<SheetPage> flowPages(const std::vector<Section>& sections,
                                 const PageGeometry& page = kA4);

// A typeset formula or step at the scale it is printed at.
struct Typeset {
    solution::TypesetBlock block;
    qreal scale = 1;
    QSizeF size() const { return block.size() * scale; }
};

// What is printed for one exercise.
struct ExerciseMaterial {
    Typeset exercise;
    std::vector<std::string> ticks;
    AnswerRoom room = AnswerRoom::Matrix;
    Typeset result;
    std::vector<Typeset> steps;
};

struct SheetLayout {
    Sheet sheet;
    std::vector<std::vector<ExerciseMaterial>> material; // by group, then exercise
    std::vector<SheetPage> pages;
};

// Typesets every exercise (and the key as far as the sheet asks for it) and flows the pages.
// Needs a QGuiApplication for the fonts.
SheetLayout layoutSheet(const Sheet& sheet);

// Sizes the painter shares with the layout.
inline constexpr qreal kNumberWidth = 24;   // the exercise number's column
inline constexpr qreal kFormulaScale = 0.7; // the typesetting's 16 px body font at 11.2 pt
inline constexpr qreal kStepScale = 0.6;
inline constexpr qreal kTickPitch = 16; // between the rows of tick boxes
inline constexpr int kTickColumns = 2;

qreal answerRoomHeight(AnswerRoom room);

} // namespace worksheet
