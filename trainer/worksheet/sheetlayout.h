#pragma once

// Where everything of a worksheet stands, in points (1/72 inch) on A4 portrait pages with
// margins of 20 mm. First each exercise, its result and its worked steps are typeset with the
// "Lösungsweg" window's typesetting; then a pure page flow stacks them under the header of each
// page: each group's exercises from a new page, then each group's key from a new page, an
// exercise never split across two pages, a worked solution taller than a page broken between
// its steps.

#include "solution/typesetting.h"
#include "worksheet/sheet.h"

#include <QRectF>
#include <QSizeF>

#include <optional>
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
    Graph,      // a process's transition graph, drawn
    KeyResult,  // number and result
    KeyStep,    // one step of the worked solution
};

// The answer room's kinds, each with its height. A row reduction's holds blank matrices of the
// exercise's shape for the steps and a line for the result.
enum class AnswerRoom { Matrix, Value, Inverse, RowReduction };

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
    // The ink of the exercise number an exercise or a key result starts with; empty otherwise.
    QRectF number;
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

// The blank matrices of a row reduction's room: the start's rows and columns, the bar before
// column `leftColumns` (none where it is the column count).
struct RoomShape {
    int rows = 0;
    int columns = 0;
    int leftColumns = 0;
};

// What is printed for one exercise.
struct ExerciseMaterial {
    Typeset exercise;
    std::vector<std::string> ticks;
    // The matrix whose transition graph stands between the exercise and its room.
    std::optional<prozesse::Table> graph;
    AnswerRoom room = AnswerRoom::Matrix;
    RoomShape shape;         // AnswerRoom::RowReduction
    std::string answerLabel; // before the result's line, AnswerRoom::RowReduction
    Typeset result;
    std::vector<Typeset> steps;
};

struct SheetLayout {
    Sheet sheet;
    std::vector<std::vector<ExerciseMaterial>> material; // by group, then exercise
    std::vector<SheetPage> pages;
    // The number column before each exercise and key result: kNumberWidth, wider where the
    // sheet's largest number and kNumberClearance do not fit in it.
    qreal numberWidth = 0;
};

// Typesets every exercise (and the key as far as the sheet asks for it) and flows the pages.
// Needs a QGuiApplication for the fonts.
SheetLayout layoutSheet(const Sheet& sheet);

// Sizes the painter shares with the layout.
inline constexpr qreal kNumberWidth = 24;    // the exercise number's column, up to "99."
inline constexpr qreal kNumberClearance = 5; // at least between a number and its exercise
inline constexpr qreal kFormulaScale = 0.7;  // the typesetting's 16 px body font at 11.2 pt
inline constexpr qreal kStepScale = 0.6;
inline constexpr qreal kTickPitch = 16; // between the rows of tick boxes
// A transition graph's row, and the widest it is drawn (its layout keeps its proportions).
inline constexpr qreal kGraphHeight = 130;
inline constexpr qreal kGraphWidth = 190;
inline constexpr int kTickColumns = 2;

qreal answerRoomHeight(AnswerRoom room);

// The exercise number of the exercise at `index` from 0, "12.".
QString exerciseNumber(int index);
// Where the number of a row starts on its baseline: level with the middle of what follows it,
// where a matrix has its axis.
QPointF numberOrigin(const QRectF& row);
// The box its ink fills.
QRectF numberInk(const QRectF& row, int index);

} // namespace worksheet
