#include "core/picturebuttons.h"
#include "exercise/colours.h"
#include "modes/matrix/rules/gridgeometry.h"
#include "modes/matrix/rules/judging.h"
#include "window/boarddrawing.h"
#include "window/trainerdlg.h"
#include "words.h"

#include <array>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

// Everything on these boards is placed relative to this point.
constexpr platform::Point Exercise_Origin{250, 122};

// Offsets of an operand from the origin (plus its vertical shift).
constexpr std::array<int, 3> kOperandColumns{25, 55, 85};
constexpr boarddrawing::RowTops kOperandRowTops{{{28, 0, 0}, {18, 38, 0}, {8, 28, 48}}};
constexpr std::array<int, 3> kOperandBracketTops{28, 10, -8}; // by rows
constexpr int kOperandOpenBracket = 0;
constexpr std::array<int, 3> kOperandCloseBracket{35, 65, 95}; // by columns

// The second operand of pages 2 and 4 stands this far below the first.
constexpr int kSecondOperandShift = 80;

// The board area each page clears before drawing its exercise.
constexpr platform::Rect kTransposeExerciseArea{195, 120, 690, 110};
constexpr platform::Rect kExerciseArea{195, 120, 690, 170};

constexpr platform::Point kPromptPoint{750, 80};
constexpr std::string_view kPromptText = words::word(words::Word::FormPrompt);

// Where the label "A =" / "B =" ends, relative to the origin.
constexpr platform::Point kOperandLabel{-10, 28};

// Page 1: ";" after A and the raised "T" of the label.
constexpr std::array<int, 3> kTransposeSeparator{50, 80, 110}; // by columns of A
constexpr platform::Point kTransposeLabel{170, 28};
constexpr platform::Point kTransposeExponent{150, 18};
constexpr platform::Point kCentredQuestionMark{340, 5};

// Pages 2 and 4.
constexpr platform::Point kTwoOperandLabel{275, 70};
constexpr platform::Point kProductDot{238, 65};
constexpr platform::Point kRightQuestionMark{460, 50};

// Page 3: the scalar, its dot, and "=" after A.
constexpr platform::Point kScalarPoint{-30, 28};
constexpr platform::Point kScalarDot{-13, 23};
constexpr std::array<int, 3> kScalarEquals{110, 125, 140}; // by columns of A

judging::Shape shapeOf(Format format) {
    return judging::isFormat(format) ? judging::shapeOf(format) : judging::Shape{};
}

// An operand in its parentheses, shifted down by v.
void drawOperand(platform::DrawingContext& ctx, const DialogFonts& fonts, const judging::Cells& m,
                 Format format, int v) {
    const judging::Shape shape = shapeOf(format);
    if (shape.rows == 0) {
        return;
    }
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y + v;
    ctx.selectFont(fonts.Font_Verdana20);
    boarddrawing::drawCells(ctx, m, shape, x0, y0, kOperandColumns, kOperandRowTops,
                            TextAlign::Right);
    boarddrawing::drawBrackets(ctx, fonts, shape.rows, x0 + kOperandOpenBracket,
                               x0 + kOperandCloseBracket[shape.columns - 1],
                               y0 + kOperandBracketTops[shape.rows - 1]);
}

void drawQuestionMark(platform::DrawingContext& ctx, const DialogFonts& fonts, TextAlign align,
                      platform::Point at) {
    ctx.selectFont(fonts.Font_Verdana64);
    ctx.setTextColour(colour::kWrongRed);
    drawAligned(ctx, align, Exercise_Origin.x + at.x, Exercise_Origin.y + at.y, "?");
    ctx.setTextColour(colour::kWhite);
    ctx.selectFont(fonts.Font_Verdana20);
}

void drawOperandLabel(platform::DrawingContext& ctx, const char* label, int v) {
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + kOperandLabel.x,
                Exercise_Origin.y + kOperandLabel.y + v, label);
}

void drawCheckButton(const Painting& paint) {
    const auto& check = picturebuttons::pictureButton(picturebuttons::Button::Check);
    paint.drawBitmap(check.normal, check.place.x, check.place.y, check.place.w, check.place.h);
}

// Pages 2 and 4 show the same two operands with a result label between them.
void drawTwoOperands(const DialogFonts& fonts, platform::DrawingContext& ctx, const Exercise& e,
                     const char* label) {
    drawOperandLabel(ctx, "A =", 0);
    drawOperandLabel(ctx, "B =", kSecondOperandShift);
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + kTwoOperandLabel.x,
                Exercise_Origin.y + kTwoOperandLabel.y, label);
    drawQuestionMark(ctx, fonts, TextAlign::Right, kRightQuestionMark);
    drawOperand(ctx, fonts, e.matrixA, e.formatA, 0);
    drawOperand(ctx, fonts, e.matrixB, e.formatB, kSecondOperandShift);
}

} // namespace

// Steps shared by the four pages: clear the exercise area, score box, prompt, the answer grid
// on top with the caret in its first cell. Returns with white board text selected.
void CTrainerDlg::Begin_Exercise_Painting(platform::DrawingContext& ctx,
                                          const platform::Rect& area) {
    ctx.fillRect(area, colour::kBoardGreen);
    Draw_Score_Box();

    ctx.setBackgroundTransparent(true);
    ctx.selectFont(fonts.Font_Sans12);
    ctx.setTextColour(colour::kBlack);
    drawAligned(ctx, TextAlign::Right, kPromptPoint.x, kPromptPoint.y, std::string(kPromptText));

    Draw_Result_Brackets();
    // The board was painted over the cells; bring them back on top.
    for (platform::EditField& cell : controls.Grid_Cell) {
        if (cell.exists()) {
            cell.bringAboveCanvas();
        }
    }
    if (session.exercise().resultForm != ResultForm::NotDefined) {
        controls.Grid_Cell[0].setSelection(gridgeometry::kCaretPosition,
                                           gridgeometry::kCaretPosition);
        controls.Grid_Cell[0].setFocus();
    }

    ctx.selectFont(fonts.Font_Verdana20);
    ctx.setTextColour(colour::kWhite);
}

void CTrainerDlg::Show_Transpose_Page() {
    session.showExercise();

    platform::DrawingContext ctx(*this);
    Begin_Exercise_Painting(ctx, kTransposeExerciseArea);

    const judging::Shape shape = shapeOf(session.exercise().formatA);
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y;
    drawOperandLabel(ctx, "A =", 0);
    if (shape.columns > 0) {
        drawAligned(ctx, TextAlign::Centre, x0 + kTransposeSeparator[shape.columns - 1],
                    y0 + kOperandLabel.y, ";");
    }
    drawAligned(ctx, TextAlign::Right, x0 + kTransposeLabel.x, y0 + kTransposeLabel.y, "A   =");
    drawAligned(ctx, TextAlign::Right, x0 + kTransposeExponent.x, y0 + kTransposeExponent.y, "T");
    drawQuestionMark(ctx, fonts, TextAlign::Centre, kCentredQuestionMark);
    drawOperand(ctx, fonts, session.exercise().matrixA, session.exercise().formatA, 0);

    drawCheckButton(painting());
}

void CTrainerDlg::Show_Sum_Page() {
    // Runs on every call: without a new exercise it draws nothing and only keeps the code 0 or 1.
    session.showExercise();

    platform::DrawingContext ctx(*this);
    Begin_Exercise_Painting(ctx, kExerciseArea);
    drawTwoOperands(fonts, ctx, session.exercise(),
                    session.exercise().operatorCode == judging::kAddition ? "A + B =" : "A - B =");
    drawCheckButton(painting());
}

void CTrainerDlg::Show_Scalar_Page() {
    session.showExercise();

    platform::DrawingContext ctx(*this);
    Begin_Exercise_Painting(ctx, kExerciseArea);

    const judging::Shape shape = shapeOf(session.exercise().formatA);
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y;
    drawAligned(ctx, TextAlign::Right, x0 + kScalarPoint.x, y0 + kScalarPoint.y,
                boarddrawing::numberText(session.exercise().scalar));
    drawAligned(ctx, TextAlign::Right, x0 + kScalarDot.x, y0 + kScalarDot.y, ".");
    if (shape.columns > 0) {
        drawAligned(ctx, TextAlign::Centre, x0 + kScalarEquals[shape.columns - 1],
                    y0 + kOperandLabel.y, "=");
    }
    drawQuestionMark(ctx, fonts, TextAlign::Centre, kCentredQuestionMark);
    drawOperand(ctx, fonts, session.exercise().matrixA, session.exercise().formatA, 0);

    drawCheckButton(painting());
}

void CTrainerDlg::Show_Product_Page() {
    session.showExercise();

    platform::DrawingContext ctx(*this);
    Begin_Exercise_Painting(ctx, kExerciseArea);
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + kProductDot.x,
                Exercise_Origin.y + kProductDot.y, ".");
    drawTwoOperands(fonts, ctx, session.exercise(), "A   B =");
    drawCheckButton(painting());
}
