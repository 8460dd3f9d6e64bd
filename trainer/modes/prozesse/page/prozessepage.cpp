/*
 * Runs one exercise at a time on the board: edit fields take the answer, the host has it judged,
 * and painting shows whatever the host's model then holds. Opening, changing the kind and going on
 * after a verdict follow one order: the host changes the exercise, createFields builds fields for
 * its answer's shape, paint draws. check either hands in the cells or, once a verdict stands,
 * fetches the next exercise. Whether the first cell's field exists serves as the sign that the
 * page is shown.
 */
#include "modes/prozesse/page/prozessepage.h"

#include "core/fieldnames.h"
#include "core/picturebuttons.h"
#include "drawing/buttondrawing.h"
#include "drawing/ownpagefonts.h"
#include "drawingcontext.h"
#include "exercise/colours.h"
#include "modes/prozesse/drawing/graphpainter.h"
#include "modes/prozesse/page/prozesselayout.h"
#include "modes/prozesse/rules/graph.h"
#include "modes/prozesse/rules/numbertext.h"
#include "modes/prozesse/rules/spokenprozesse.h"
#include "words.h"

#include <QImage>
#include <QPainter>

#include <cmath>

using words::Word;

namespace prozessepage {

namespace {

using platform::DrawingContext;
using platform::Point;
using platform::Rect;
using platform::Smoothing;
using platform::TextAlign;
using prozesse::EntryMark;
using prozesse::Kind;
using prozesse::Outcome;
using prozesselayout::cellCentre;
using prozesselayout::kLayout;
using prozesselayout::TablePlace;

constexpr platform::FontSpec kConventionFont{"Verdana", 13, 0, 0, 400};
// The verdict in the other pages' face; a refused cell's reason needs two or three lines.
constexpr platform::FontSpec kMessageFont{"Verdana", 17, 0, 0, 400};

// Stride of cells_ and of the control ids, whatever the answer's shape: row 1, column 0 of a 2 by
// 2 answer sits in slot 3, not 2. Marks and cell texts are packed by the shape's own columns
// instead, so the two indices must not be mixed.
constexpr int kMaxColumns = prozesse::kMostStates;

// Brackets around `rows` × `columns` cells placed by `place`.
void drawBrackets(DrawingContext& ctx, const TablePlace& place, int rows, int columns) {
    // Cells are placed by their centres, so the outer two give the whole frame. A 3 by 3 answer
    // runs from (700, 170) to (832, 250), which puts the brackets at x 664 and 868, from y 150 to
    // 270.
    const Point first = cellCentre(place, 0, 0);
    const Point last = cellCentre(place, rows - 1, columns - 1);
    const int top = first.y - kLayout.bracketOverhang;
    const int bottom = last.y + kLayout.bracketOverhang;
    const int left = first.x - kLayout.bracketReach;
    const int right = last.x + kLayout.bracketReach;
    for (const auto& [x, serif] :
         {std::pair{left, kLayout.bracketSerif}, std::pair{right, -kLayout.bracketSerif}}) {
        ctx.drawLine({x, top}, {x, bottom}, colour::kWhite, 2);
        ctx.drawLine({x, top}, {x + serif, top}, colour::kWhite, 2);
        ctx.drawLine({x, bottom}, {x + serif, bottom}, colour::kWhite, 2);
    }
}

// "name =" before the middle row of a table.
void drawName(DrawingContext& ctx, const ProcessFonts& fonts, const TablePlace& place, int rows,
              const std::string& name) {
    // With three rows from 170 to 250 this is 210, the second row; with two rows it is 190,
    // between them.
    const int middle = (cellCentre(place, 0, 0).y + cellCentre(place, rows - 1, 0).y) / 2;
    ctx.selectFont(fonts.value);
    ctx.setTextAlign(TextAlign::Right);
    ctx.drawText(place.label, middle + kLayout.valueTop, name + " =");
}

void drawTable(DrawingContext& ctx, const ProcessFonts& fonts, const TablePlace& place,
               const std::string& name, const prozesse::Table& table) {
    drawName(ctx, fonts, place, table.rows, name);
    // drawName has left the value font selected, which the numbers use too, but also right
    // alignment, which would pull them off their columns' centres.
    ctx.setTextAlign(TextAlign::Centre);
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            const Point at = cellCentre(place, r, c);
            ctx.drawText(at.x, at.y + kLayout.valueTop, prozesse::germanNumber(table.at(r, c)));
        }
    }
    drawBrackets(ctx, place, table.rows, table.columns);
}

// The graph in chalk on a picture of the board's green, so that the window's own drawing
// takes it unchanged at any pixel ratio.
void drawGraphOnBoard(Painting& painting, const prozesse::Table& matrix) {
    const Rect& r = kLayout.graph;
    const qreal ratio = painting.window.canvasPixelRatio();
    QImage picture(static_cast<int>(std::lround(r.w * ratio)),
                   static_cast<int>(std::lround(r.h * ratio)), QImage::Format_RGB32);
    // With the ratio set, the painter below works in the layout's units, and its 380 by 276
    // rectangle covers the picture whole, even if that has 570 by 414 pixels at a ratio of 1.5.
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(colour::kBoardGreen.r, colour::kBoardGreen.g, colour::kBoardGreen.b));
    {
        // The block ends the painter before the picture is handed on; a QImage should not be read
        // while a painter is still active on it.
        QPainter painter(&picture);
        prozesse::drawGraph(painter, QRectF(0, 0, r.w, r.h), prozesse::graphOf(matrix),
                            prozesse::GraphLook::Board);
    }
    DrawingContext ctx(painting.window);
    ctx.drawPicture(picture, r.x, r.y, r.w, r.h);
}

} // namespace

ProzessePage::ProzessePage(ProcessHost& host)
    : host_(host), fonts_{platform::Font(ownpagefonts::kValue, Smoothing::Always),
                          platform::Font(ownpagefonts::kField, Smoothing::Always),
                          platform::Font(kConventionFont, Smoothing::Always),
                          platform::Font(kMessageFont, Smoothing::Always)} {}

// No bounds check: row and column must each stay below kMaxColumns, or the index reaches another
// cell or leaves the array. Row 1, column 2 is slot 5.
platform::EditField& ProzessePage::cellField(int row, int column) {
    return cells_[static_cast<std::size_t>(row * kMaxColumns + column)];
}

// Empty before the first try. A refusal stands alone, while a verdict gets the hint to go on,
// because the next check then brings a new exercise.
std::string ProzessePage::message() const {
    const std::optional<prozesse::Judgement>& last = model().lastTry();
    if (!last) {
        return {};
    }
    if (last->outcome == Outcome::Refused) {
        return last->message;
    }
    return last->message + " " + std::string(words::word(Word::ProzesseGoOn));
}

void ProzessePage::open() {
    // An empty box marks the first opening. Later page switches only hide it, so it is filled and
    // connected once.
    if (kindBox_.count() == 0) {
        platform::DialogWindow& window = host_.painting().window;
        kindBox_.create(window, kLayout.kindBox, kKindBoxId, false);
        kindBox_.addItem(words::word(Word::GaussKindMixed));
        for (const Word name : words::kProzesseKindNames) {
            kindBox_.addItem(words::word(name));
        }
        kindBox_.setFont(host_.painting().fonts.Font_Sans12);
        kindBox_.setAccessibleName(words::word(Word::KindBoxName));
        kindBox_.onSelectionChanged([this] {
            const int index = kindBox_.currentIndex();
            if (index >= 0 && index < prozesse::kKindChoiceCount) {
                chooseKind(prozesse::ProzesseModel::choiceAt(index));
            }
        });
    }
    // The exercise has to stand before its fields are built, and the fields before paint, which
    // lifts the existing ones above the canvas.
    host_.showProcess();
    createFields();
    paint();
}

void ProzessePage::chooseKind(std::optional<Kind> kind) {
    // Without fields the host is not even asked. If it turns the choice down, the fields stay with
    // what was typed in them, and the box goes back to the model's choice.
    if (cells_[0].exists() && host_.chooseProcessKind(kind)) {
        createFields();
    }
    kindBox_.setCurrentIndex(model().choiceIndex());
    paint();
    if (host_.isHeard()) {
        host_.announce(prozesse::spokenExercise(model().exercise()));
    }
}

bool ProzessePage::stepKind(int step) {
    const int index = model().choiceIndex() + step;
    // Also false while the page is not shown. The sum is tested before choiceAt sees it: at the
    // first choice, step -1 gives -1 and nothing changes.
    if (index < 0 || index >= prozesse::kKindChoiceCount || !cells_[0].exists()) {
        return false;
    }
    chooseKind(prozesse::ProzesseModel::choiceAt(index));
    return true;
}

// Starts from none, since the new shape may have fewer cells than the old and leftover fields
// would stay on the board. The shape needs at least one cell, as the first gets the focus.
void ProzessePage::createFields() {
    destroyFields();
    platform::DialogWindow& window = host_.painting().window;
    const prozesse::Exercise& exercise = model().exercise();
    const prozesse::Shape shape = prozesse::answerShape(exercise);
    platform::EditField::Style style;
    style.align = TextAlign::Centre;
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            platform::EditField& cell = cellField(r, c);
            cell.create(window, prozesselayout::fieldRect(r, c),
                        kFirstCellFieldId + r * kMaxColumns + c, style);
            cell.setFont(fonts_.field);
            cell.setAccessibleName(prozesse::fieldName(exercise, r, c));
            cell.setAccessibleEmptyValue(fieldnames::kEmptyValue);
        }
    }
    kindBox_.setCurrentIndex(model().choiceIndex());
    kindBox_.setVisible(true);
    cellField(0, 0).setFocus();
}

void ProzessePage::destroyFields() {
    // Goes through all slots, not the current shape, because the model may already hold the next
    // exercise when this runs.
    for (auto& cell : cells_) {
        cell.destroy();
    }
    kindBox_.setVisible(false);
}

void ProzessePage::removeInput() {
    // Tested before the fields go: without them the page is not on show, and the white would wipe
    // areas that may belong to another page.
    if (cells_[0].exists()) {
        DrawingContext ctx(host_.painting().window);
        ctx.fillRect(kLayout.message, colour::kWhite);
        ctx.fillRect(kLayout.verdictPicture, colour::kWhite);
        ctx.fillRect(kLayout.kindLabel, colour::kWhite);
    }
    destroyFields();
}

std::vector<std::string> ProzessePage::cellTexts() {
    const prozesse::Shape shape = prozesse::answerShape(model().exercise());
    std::vector<std::string> texts;
    // Row by row and without gaps, the order in which the judgement's marks are read back: in a 2
    // by 2 answer row 1, column 0 is entry 2.
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            texts.push_back(cellField(r, c).text());
        }
    }
    return texts;
}

void ProzessePage::colourFields() {
    const prozesse::Shape shape = prozesse::answerShape(model().exercise());
    const std::optional<prozesse::Judgement>& last = model().lastTry();
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            const std::size_t k = static_cast<std::size_t>(r * shape.columns + c);
            // A refusal marks only the cells it could not read; a verdict every wrong entry.
            const bool refused = last && last->outcome == Outcome::Refused;
            // A cell without a mark turns black, as does one that has become readable, so red from
            // an earlier refusal does not linger.
            const bool marked = last && k < last->marks.size() &&
                                (refused ? last->marks[k] == EntryMark::Unread
                                         : last->marks[k] != EntryMark::Right);
            cellField(r, c).setColours(marked ? colour::kWrongRed : colour::kBlack, colour::kWhite);
        }
    }
}

void ProzessePage::check() {
    if (!cells_[0].exists()) {
        return;
    }
    // Asked before anything is handed in, so a second Enter on a judged answer does not have it
    // judged again.
    if (model().answered()) {
        // The verdict stood; Enter goes on to the next exercise.
        host_.showProcess();
        createFields();
        paint();
        if (host_.isHeard()) {
            host_.announce(prozesse::spokenExercise(model().exercise()));
        }
        return;
    }
    const prozesse::Judgement& judgement = host_.answerProcess(cellTexts());
    // paint leaves the fields' colours alone, so they are set here from the model's last try.
    colourFields();
    if (judgement.outcome == Outcome::Refused) {
        // The learner lands on the cell that could not be read.
        const prozesse::Shape shape = prozesse::answerShape(model().exercise());
        for (std::size_t k = 0; k < judgement.marks.size(); ++k) {
            if (judgement.marks[k] == EntryMark::Unread) {
                const int index = static_cast<int>(k);
                // Marks count by the shape's columns: in an answer three wide, mark 4 is row 1,
                // column 1. The search stops at the first unread cell.
                cellField(index / shape.columns, index % shape.columns).setFocus();
                break;
            }
        }
    }
    paint();
    if (host_.isHeard()) {
        host_.announce(prozesse::spokenVerdict(model()));
    }
}

void ProzessePage::paint() {
    const prozesse::ProzesseModel& processes = model();
    const prozesse::Exercise& exercise = processes.exercise();
    host_.drawBoard();
    host_.showHeading(words::word(Word::ProzesseTitle), prozesse::instruction(exercise));
    Painting painting = host_.painting();
    if (exercise.kind == Kind::GraphToMatrix) {
        // Drawn before the text's context is opened below, as it opens and closes one of its own
        // on the same window.
        drawGraphOnBoard(painting, exercise.matrix);
    }
    const prozesse::Shape shape = prozesse::answerShape(exercise);
    const std::optional<prozesse::Judgement>& last = processes.lastTry();
    {
        DrawingContext ctx(painting.window);
        ctx.setBackgroundTransparent(true);
        ctx.setTextColour(colour::kWhite);
        // The matrix in its place, the vector beside it.
        const std::vector<prozesse::GivenTable> given = prozesse::givenTables(exercise);
        for (std::size_t k = 0; k < given.size(); ++k) {
            drawTable(ctx, fonts_, k == 0 ? kLayout.givenMatrix : kLayout.givenVector,
                      given[k].name, given[k].table);
        }
        // Only the name and the brackets: the answer's values are in the edit fields, which lie
        // above the canvas.
        drawName(ctx, fonts_, kLayout.answer, shape.rows, prozesse::answerName(exercise));
        drawBrackets(ctx, kLayout.answer, shape.rows, shape.columns);

        if (processes.answered() && last) {
            drawTable(ctx, fonts_, kLayout.solution, std::string(words::word(Word::StepsLabel)),
                      last->solution);
            ctx.selectFont(fonts_.value);
            ctx.setTextColour(colour::kWrongRed);
            ctx.setTextAlign(TextAlign::Left);
            for (std::size_t k = 0; k < last->marks.size(); ++k) {
                if (last->marks[k] == EntryMark::Right) {
                    continue;
                }
                const int index = static_cast<int>(k);
                const Rect field =
                    prozesselayout::fieldRect(index / shape.columns, index % shape.columns);
                ctx.drawText(field.x + field.w + kLayout.markOffset.x,
                             field.y + field.h / 2 + kLayout.markOffset.y, "\u2717");
            }
            // Back from the crosses' red, as the convention is written with the same context.
            ctx.setTextColour(colour::kWhite);
        }

        ctx.selectFont(fonts_.convention);
        ctx.setTextAlign(TextAlign::Left);
        ctx.drawTextInRect(kLayout.convention, words::word(Word::ProzesseConvention));

        ctx.setBackgroundTransparent(false);
        ctx.fillRect(kLayout.kindLabel, colour::kWhite);
        ctx.setBackgroundTransparent(true);
        ctx.selectFont(fonts_.field);
        ctx.setTextColour(colour::kBlack);
        ctx.setTextAlign(TextAlign::Right);
        ctx.drawText(kLayout.kindLabel.x + kLayout.kindLabel.w, kLayout.kindLabel.y,
                     words::word(Word::KindLabel));

        ctx.setBackgroundTransparent(false);
        ctx.setBackgroundColour(colour::kWhite);
        ctx.fillRect(kLayout.message, colour::kWhite);
        // Cleared even when no verdict follows, so that the picture of the last exercise does not
        // stay.
        ctx.fillRect(kLayout.verdictPicture, colour::kWhite);
        ctx.selectFont(fonts_.message);
        ctx.setTextAlign(TextAlign::Left);
        ctx.setTextColour(last && last->outcome == Outcome::Refused ? colour::kWrongRed
                                                                    : colour::kBlack);
        ctx.drawTextInRect(kLayout.message, message());
    }
    if (processes.answered() && last) {
        const picturebuttons::Picture& verdict = last->outcome == Outcome::Right
                                                     ? picturebuttons::kRightPicture
                                                     : picturebuttons::kWrongPicture;
        buttondrawing::drawPicture(painting, {verdict.number, kLayout.verdictPicture});
    }
    buttondrawing::drawButton(painting, picturebuttons::Button::Check, buttondrawing::Look::Normal);
    host_.drawScoreBox();
    // Last, since the drawing above may have covered the fields. A small answer leaves some slots
    // without a field, and these are skipped.
    for (auto& cell : cells_) {
        if (cell.exists()) {
            cell.bringAboveCanvas();
        }
    }
}

} // namespace prozessepage
