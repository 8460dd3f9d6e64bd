#include "matrixpages/judging.h"
#include "matwerk.h"
#include "window/boarddrawing.h"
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

constexpr int Check_Button_Picture = 105;
constexpr platform::Rect Check_Button_Place{755, 500, 150, 25};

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
    ctx.selectFont(dialog.Font_Verdana20);
    boarddrawing::drawCells(ctx, m, shape, x0, y0, Operand_Columns, Operand_Row_Tops,
                            TextAlign::Right);
    boarddrawing::drawBrackets(ctx, dialog, shape.rows, x0 + Operand_Open_Bracket,
                               x0 + Operand_Close_Bracket[shape.columns - 1],
                               y0 + Operand_Bracket_Tops[shape.rows - 1]);
}

void drawQuestionMark(platform::DrawingContext& ctx, const CTrainerDlg& dialog, TextAlign align,
                      platform::Point at) {
    ctx.selectFont(dialog.Font_Verdana64);
    ctx.setTextColour(boarddrawing::Wrong_Red);
    drawAligned(ctx, align, Exercise_Origin.x + at.x, Exercise_Origin.y + at.y, "?");
    ctx.setTextColour(boarddrawing::White);
    ctx.selectFont(dialog.Font_Verdana20);
}

void drawOperandLabel(platform::DrawingContext& ctx, const char* label, int v) {
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + Operand_Label.x,
                Exercise_Origin.y + Operand_Label.y + v, label);
}

// Steps shared by the four pages: clear the exercise area, score box, prompt, the answer grid
// on top with the caret in its first cell. Returns with white board text selected.
void beginExercisePainting(CTrainerDlg& dialog, platform::DrawingContext& ctx,
                           const platform::Rect& area) {
    ctx.fillRect(area, boarddrawing::Board_Green);
    dialog.Draw_Score_Box();

    ctx.setBackgroundTransparent(true);
    ctx.selectFont(dialog.Font_Sans12);
    ctx.setTextColour(boarddrawing::Black);
    drawAligned(ctx, TextAlign::Right, Prompt_Point.x, Prompt_Point.y, Prompt_Text);

    dialog.Draw_Result_Brackets();
    // The board was painted over the cells; bring them back on top.
    for (platform::EditField& cell : dialog.Grid_Cell) {
        if (cell.exists()) {
            cell.bringAboveCanvas();
        }
    }
    if (dialog.Result_Form != Form_Not_Defined) {
        // Past the end of any short entry, so the learner types straight on.
        constexpr int Caret_Position = 16;
        dialog.Grid_Cell[0].setSelection(Caret_Position, Caret_Position);
        dialog.Grid_Cell[0].setFocus();
    }

    ctx.selectFont(dialog.Font_Verdana20);
    ctx.setTextColour(boarddrawing::White);
}

void drawCheckButton(CTrainerDlg& dialog) {
    dialog.Draw_Bitmap(Check_Button_Picture, Check_Button_Place.x, Check_Button_Place.y,
                       Check_Button_Place.w, Check_Button_Place.h);
}

// Pages 2 and 4 show the same two operands with a result label between them.
void drawTwoOperands(CTrainerDlg& dialog, platform::DrawingContext& ctx, const char* label) {
    drawOperandLabel(ctx, "A =", 0);
    drawOperandLabel(ctx, "B =", Second_Operand_Shift);
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + Two_Operand_Label.x,
                Exercise_Origin.y + Two_Operand_Label.y, label);
    drawQuestionMark(ctx, dialog, TextAlign::Right, Right_Question_Mark);
    drawOperand(ctx, dialog, dialog.Matrix_A, dialog.Format_A, 0);
    drawOperand(ctx, dialog, dialog.Matrix_B, dialog.Format_B, Second_Operand_Shift);
}

} // namespace

void CTrainerDlg::Show_Transpose_Page() {
    if (New_Exercise) {
        Format_A = Matrix_Format();
        generateMatrix(Matrix_A, Format_A);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Transpose_Exercise_Area);

    const judging::Shape shape = shapeOf(Format_A);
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
    drawOperand(ctx, *this, Matrix_A, Format_A, 0);

    drawCheckButton(*this);
}

void CTrainerDlg::Show_Sum_Page() {
    // Runs on every call: without a new exercise it draws nothing and only keeps the code 0 or 1.
    Operatorwahl(&Operator, New_Exercise);
    if (New_Exercise) {
        Same_Format = Matrix_Gleichheit();
        Format_A = Matrix_Format();
        if (Same_Format) {
            Format_B = Format_A;
        } else {
            do {
                Format_B = Matrix_Format();
            } while (Format_B == Format_A);
        }
        generateMatrix(Matrix_A, Format_A);
        generateMatrix(Matrix_B, Format_B);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Exercise_Area);
    drawTwoOperands(*this, ctx, Operator == judging::Addition ? "A + B =" : "A - B =");
    drawCheckButton(*this);
}

void CTrainerDlg::Show_Scalar_Page() {
    if (New_Exercise) {
        Format_A = Matrix_Format();
        generateMatrix(Matrix_A, Format_A);
        // The engine's entries are the scalar's range; a factor of 1 would be no exercise.
        do {
            Matrix_erstellen(&Scalar, &Matrix_B[1], &Matrix_B[2], &Matrix_B[3], &Matrix_B[4],
                             &Matrix_B[5], &Matrix_B[6], &Matrix_B[7], &Matrix_B[8], Format_A);
        } while (Scalar == 1);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Exercise_Area);

    const judging::Shape shape = shapeOf(Format_A);
    const int x0 = Exercise_Origin.x;
    const int y0 = Exercise_Origin.y;
    drawAligned(ctx, TextAlign::Right, x0 + Scalar_Point.x, y0 + Scalar_Point.y,
                boarddrawing::numberText(Scalar));
    drawAligned(ctx, TextAlign::Right, x0 + Scalar_Dot.x, y0 + Scalar_Dot.y, ".");
    if (shape.columns > 0) {
        drawAligned(ctx, TextAlign::Centre, x0 + Scalar_Equals[shape.columns - 1],
                    y0 + Operand_Label.y, "=");
    }
    drawQuestionMark(ctx, *this, TextAlign::Centre, Centred_Question_Mark);
    drawOperand(ctx, *this, Matrix_A, Format_A, 0);

    drawCheckButton(*this);
}

void CTrainerDlg::Show_Product_Page() {
    if (New_Exercise) {
        Format_A = Matrix_Format();
        Same_Format = Matrix_Gleichheit();
        Format_B =
            Same_Format ? judging::transposedFormat(Format_A).value_or(Format_A) : Matrix_Format();
        generateMatrix(Matrix_A, Format_A);
        generateMatrix(Matrix_B, Format_B);
        New_Exercise = false;
    }

    platform::DrawingContext ctx(*this);
    beginExercisePainting(*this, ctx, Exercise_Area);
    drawAligned(ctx, TextAlign::Right, Exercise_Origin.x + Product_Dot.x,
                Exercise_Origin.y + Product_Dot.y, ".");
    drawTwoOperands(*this, ctx, "A   B =");
    drawCheckButton(*this);
}
