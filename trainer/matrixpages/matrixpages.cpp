#include "matrixpages/judging.h"
#include "matwerk.h"
#include "window/boarddrawing.h"
#include "window/colours.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

#include <array>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

// Everything on these boards is placed relative to this point.
constexpr platform::Point Exercise_Origin{250, 122};

// Offsets of an operand from the origin (plus its vertical shift).
constexpr std::array<int, 3> Operand_Columns{25, 55, 85};
constexpr boarddrawing::RowTops Operand_Row_Tops{{{28, 0, 0}, {18, 38, 0}, {8, 28, 48}}};
constexpr std::array<int, 3> Operand_Bracket_Tops{28, 10, -8}; // by rows
constexpr int Operand_Open_Bracket = 0;
constexpr std::array<int, 3> Operand_Close_Bracket{35, 65, 95}; // by columns

// The second operand of pages 2 and 4 stands this far below the first.
constexpr int Second_Operand_Shift = 80;

// The board area each page clears before drawing its exercise.
constexpr platform::Rect Transpose_Exercise_Area{195, 120, 690, 110};
constexpr platform::Rect Exercise_Area{195, 120, 690, 170};

constexpr platform::Point Prompt_Point{750, 80};
constexpr const char* Prompt_Text = "Form der Ergebnismatrix wählen  (Zeile x Spalte):";

// Where the label "A =" / "B =" ends, relative to the origin.
constexpr platform::Point Operand_Label{-10, 28};

// Page 1: ";" after A and the raised "T" of the label.
constexpr std::array<int, 3> Transpose_Separator{50, 80, 110}; // by columns of A
constexpr platform::Point Transpose_Label{170, 28};
constexpr platform::Point Transpose_Exponent{150, 18};
constexpr platform::Point Centred_Question_Mark{340, 5};

// Pages 2 and 4.
constexpr platform::Point Two_Operand_Label{275, 70};
constexpr platform::Point Product_Dot{238, 65};
constexpr platform::Point Right_Question_Mark{460, 50};

// Page 3: the scalar, its dot, and "=" after A.
constexpr platform::Point Scalar_Point{-30, 28};
constexpr platform::Point Scalar_Dot{-13, 23};
constexpr std::array<int, 3> Scalar_Equals{110, 125, 140}; // by columns of A

void generateMatrix(judging::Cells& m, int format) {
    Matrix_erstellen(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], format);
}

judging::Shape shapeOf(int format) {
    return judging::isFormat(format) ? judging::Format_Shapes[format] : judging::Shape{};
}

// An operand in its parentheses, shifted down by v.
void drawOperand(platform::DrawingContext& ctx, const CTrainerDlg& dialog, const judging::Cells& m,
                 int format, int v) {
    const judging::Shape shape = shapeOf(format);
    if (shape.rows == 0) {
        return;
    }
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y + v;
    ctx.selectFont(dialog.fonts.Font_Verdana20);
    boarddrawing::drawCells(ctx, m, shape, x0, y0, Operand_Columns, Operand_Row_Tops,
                            TextAlign::Right);
    boarddrawing::drawBrackets(ctx, dialog, shape.rows, x0 + Operand_Open_Bracket,
                               x0 + Operand_Close_Bracket[shape.columns - 1],
                               y0 + Operand_Bracket_Tops[shape.rows - 1]);
}

void drawQuestionMark(platform::DrawingContext& ctx, const CTrainerDlg& dialog, TextAlign align,
                      platform::Point at) {
    ctx.selectFont(dialog.fonts.Font_Verdana64);
    ctx.setTextColour(colour::kWrongRed);
    drawAligned(ctx, align, Exercise_Origin.x + at.x, Exercise_Origin.y + at.y, "?");
    ctx.setTextColour(colour::kWhite);
    ctx.selectFont(dialog.fonts.Font_Verdana20);
}

void drawOperandLabel(platform::DrawingContext& ctx, const char* label, int v) {
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + Operand_Label.x,
                Exercise_Origin.y + Operand_Label.y + v, label);
}

// Steps shared by the four pages: clear the exercise area, score box, prompt, the answer grid
// on top with the caret in its first cell. Returns with white board text selected.
void beginExercisePainting(CTrainerDlg& dialog, platform::DrawingContext& ctx,
                           const platform::Rect& area) {
    ctx.fillRect(area, colour::kBoardGreen);
    dialog.Draw_Score_Box();

    ctx.setBackgroundTransparent(true);
    ctx.selectFont(dialog.fonts.Font_Sans12);
    ctx.setTextColour(colour::kBlack);
    drawAligned(ctx, TextAlign::Right, Prompt_Point.x, Prompt_Point.y, Prompt_Text);

    dialog.Draw_Result_Brackets();
    // The board was painted over the cells; bring them back on top.
    for (platform::EditField& cell : dialog.controls.Grid_Cell) {
        if (cell.exists()) {
            cell.bringAboveCanvas();
        }
    }
    if (dialog.exercise.resultForm != Form_Not_Defined) {
        // Past the end of any short entry, so the learner types straight on.
        constexpr int Caret_Position = 16;
        dialog.controls.Grid_Cell[0].setSelection(Caret_Position, Caret_Position);
        dialog.controls.Grid_Cell[0].setFocus();
    }

    ctx.selectFont(dialog.fonts.Font_Verdana20);
    ctx.setTextColour(colour::kWhite);
}

void drawCheckButton(CTrainerDlg& dialog) {
    const auto& check = picturebuttons::pictureButton(picturebuttons::Button::Check);
    dialog.Draw_Bitmap(check.normal, check.place.x, check.place.y, check.place.w, check.place.h);
}

// Pages 2 and 4 show the same two operands with a result label between them.
void drawTwoOperands(CTrainerDlg& dialog, platform::DrawingContext& ctx, const char* label) {
    drawOperandLabel(ctx, "A =", 0);
    drawOperandLabel(ctx, "B =", Second_Operand_Shift);
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + Two_Operand_Label.x,
                Exercise_Origin.y + Two_Operand_Label.y, label);
    drawQuestionMark(ctx, dialog, TextAlign::Right, Right_Question_Mark);
    drawOperand(ctx, dialog, dialog.exercise.matrixA, dialog.exercise.formatA, 0);
    drawOperand(ctx, dialog, dialog.exercise.matrixB, dialog.exercise.formatB,
                Second_Operand_Shift);
}

} // namespace

void CTrainerDlg::Show_Transpose_Page() {
    if (New_Exercise) {
        exercise.formatA = Matrix_Format();
        generateMatrix(exercise.matrixA, exercise.formatA);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Transpose_Exercise_Area);

    const judging::Shape shape = shapeOf(exercise.formatA);
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y;
    drawOperandLabel(ctx, "A =", 0);
    if (shape.columns > 0) {
        drawAligned(ctx, TextAlign::Centre, x0 + Transpose_Separator[shape.columns - 1],
                    y0 + Operand_Label.y, ";");
    }
    drawAligned(ctx, TextAlign::Right, x0 + Transpose_Label.x, y0 + Transpose_Label.y, "A   =");
    drawAligned(ctx, TextAlign::Right, x0 + Transpose_Exponent.x, y0 + Transpose_Exponent.y, "T");
    drawQuestionMark(ctx, *this, TextAlign::Centre, Centred_Question_Mark);
    drawOperand(ctx, *this, exercise.matrixA, exercise.formatA, 0);

    drawCheckButton(*this);
}

void CTrainerDlg::Show_Sum_Page() {
    // Runs on every call: without a new exercise it draws nothing and only keeps the code 0 or 1.
    Operatorwahl(&exercise.operatorCode, New_Exercise);
    if (New_Exercise) {
        Same_Format = Matrix_Gleichheit();
        exercise.formatA = Matrix_Format();
        if (Same_Format) {
            exercise.formatB = exercise.formatA;
        } else {
            do {
                exercise.formatB = Matrix_Format();
            } while (exercise.formatB == exercise.formatA);
        }
        generateMatrix(exercise.matrixA, exercise.formatA);
        generateMatrix(exercise.matrixB, exercise.formatB);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Exercise_Area);
    drawTwoOperands(*this, ctx, exercise.operatorCode == judging::Addition ? "A + B =" : "A - B =");
    drawCheckButton(*this);
}

void CTrainerDlg::Show_Scalar_Page() {
    if (New_Exercise) {
        exercise.formatA = Matrix_Format();
        generateMatrix(exercise.matrixA, exercise.formatA);
        // The engine's entries are the scalar's range; a factor of 1 would be no exercise.
        do {
            Matrix_erstellen(&exercise.scalar, &exercise.matrixB[1], &exercise.matrixB[2],
                             &exercise.matrixB[3], &exercise.matrixB[4], &exercise.matrixB[5],
                             &exercise.matrixB[6], &exercise.matrixB[7], &exercise.matrixB[8],
                             exercise.formatA);
        } while (exercise.scalar == 1);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Exercise_Area);

    const judging::Shape shape = shapeOf(exercise.formatA);
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y;
    drawAligned(ctx, TextAlign::Right, x0 + Scalar_Point.x, y0 + Scalar_Point.y,
                boarddrawing::numberText(exercise.scalar));
    drawAligned(ctx, TextAlign::Right, x0 + Scalar_Dot.x, y0 + Scalar_Dot.y, ".");
    if (shape.columns > 0) {
        drawAligned(ctx, TextAlign::Centre, x0 + Scalar_Equals[shape.columns - 1],
                    y0 + Operand_Label.y, "=");
    }
    drawQuestionMark(ctx, *this, TextAlign::Centre, Centred_Question_Mark);
    drawOperand(ctx, *this, exercise.matrixA, exercise.formatA, 0);

    drawCheckButton(*this);
}

void CTrainerDlg::Show_Product_Page() {
    if (New_Exercise) {
        exercise.formatA = Matrix_Format();
        Same_Format = Matrix_Gleichheit();
        exercise.formatB =
            Same_Format ? judging::transposedFormat(exercise.formatA).value_or(exercise.formatA)
                        : Matrix_Format();
        generateMatrix(exercise.matrixA, exercise.formatA);
        generateMatrix(exercise.matrixB, exercise.formatB);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Exercise_Area);
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + Product_Dot.x,
                Exercise_Origin.y + Product_Dot.y, ".");
    drawTwoOperands(*this, ctx, "A   B =");
    drawCheckButton(*this);
}
