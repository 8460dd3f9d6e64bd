/*
 * Draws the pieces of one board line about the last exercise: its operands, the correct result
 * followed by ", nicht", and the learner's answer closed by "!". The pieces take the x where they
 * start and the line's y; those that return an int give back the x for the next piece, so a caller
 * can chain them from left to right. They read the lastExercise snapshot and change none of it.
 * Layouts are tables indexed by format number, with positions relative to the piece's x and the
 * line's y.
 */
#include "matrixpages/judging.h"
#include "textwerk.h"
#include "window/boarddrawing.h"
#include "window/colours.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

#include <array>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

// Row tops relative to the line's y, by number of rows.
constexpr boarddrawing::RowTops Line_Row_Tops{{{28, 0, 0}, {15, 40, 0}, {8, 28, 48}}};
// The same height as a one-row matrix and as the middle row of three rows (8, 28, 48), so signs
// and words line up with the entries.
constexpr int Line_Text_Top = 28;

// Where the "not defined" picture stands, relative to the piece.
constexpr platform::Point Undefined_Picture_Offset{15, 15};
constexpr const picturebuttons::Picture& Undefined_Picture = picturebuttons::kUndefinedPicture;

// Draw_Answer: the learner's answer in the chosen form, closed by a large blue "!".
constexpr std::array<int, 3> Answer_Columns{60, 100, 140};
constexpr int Answer_Open_Bracket = 25;
// Indexed by rows - 1: a two-row answer takes 8, a three-row answer starts above the line at -8.
constexpr std::array<int, 3> Answer_Bracket_Tops{28, 8, -8}; // by rows
struct AnswerLayout {
    int closeX;
    platform::Point exclamation;
};
// Indexed by format number like judging::Format_Shapes, so both tables must keep the same order.
// The "!" is drawn right-aligned, so its x is the right edge.
constexpr std::array<AnswerLayout, 8> Answer_Layouts{{
    {120, {150, 8}},
    {160, {190, 8}},
    {85, {120, 8}},
    {120, {155, 5}},
    {160, {200, 8}},
    {80, {120, -5}},
    {120, {160, -5}},
    {160, {200, -5}},
}};
constexpr platform::Point Not_Defined_Exclamation{90, 8};
constexpr int Scalar_Answer_Column = 30;
constexpr platform::Point Scalar_Exclamation{60, 8};

// Draw_Operand_B: the second operand, then "=".
constexpr std::array<int, 3> Operand_Columns{50, 80, 110};
constexpr int Operand_Open_Bracket = 20;
struct OperandLayout {
    platform::Point close;
    // The right edge of "=", not its centre.
    int equals;
    // This may be smaller than equals, because the next piece brings its own left margin. In the
    // first entry "=" ends at 117 and the next piece starts at 110, but a result's bracket stands
    // 20 further in, at 130.
    int next;
};
// Draw_Operand_A reads this table too, so a change here also moves the first operand's closing
// bracket, sign and successor.
constexpr std::array<OperandLayout, 8> Operand_B_Layouts{{
    {{90, 28}, 117, 110},
    {{120, 28}, 147, 140},
    {{70, 9}, 97, 90},
    {{100, 9}, 127, 120},
    {{120, 9}, 147, 140},
    {{60, -8}, 87, 80},
    {{90, -8}, 117, 110},
    {{120, -8}, 147, 140},
}};

// Draw_Operand_A: the first operand with B's spacing, but starting at its "(" and closed by the
// sign instead of "=", so that a line of four three-column pieces stays inside the board.
constexpr std::array<int, 3> Operand_A_Columns{30, 60, 90};
// Operand A has its opening bracket at x instead of x + 20, and its columns (30, 60, 90) are
// likewise 20 less than B's. The shift keeps the closing bracket at the same distance from the
// last column.
constexpr int Operand_A_Close_Shift = -20; // its ")" relative to B's table
constexpr int Operand_A_Sign = 16;         // centre of the sign after ")"
// Smaller than the sign's centre at 16, since the next operand's bracket stands another 20 in, 34
// after this ")".
constexpr int Operand_A_Next = 14;         // after ")"

// Draw_Sum_Solution and the product: the result, then ", nicht".
constexpr std::array<int, 3> Result_Columns{60, 100, 140};
constexpr int Single_Column_Result = 55; // the 2 x 1 result's one column
constexpr int Result_Open_Bracket = 20;
struct ResultLayout {
    platform::Point close;
    int notText;
    int next;
};
// Indexed by format number. notText is the left edge of ", nicht", and next counts from the
// piece's x, not from the text.
constexpr std::array<ResultLayout, 8> Result_Layouts{{
    {{120, 28}, 130, 180},
    {{160, 28}, 170, 220},
    {{75, 8}, 90, 145},
    {{120, 8}, 130, 190},
    {{160, 8}, 170, 220},
    {{80, -8}, 90, 140},
    {{120, -8}, 130, 180},
    {{160, -8}, 170, 220},
}};
constexpr int Undefined_Not_Text = 80;
constexpr int Undefined_Next = 130;

// The product: entries reach three digits and a sign, so its columns stand wider apart than
// those of a sum.
constexpr std::array<int, 3> Product_Columns{70, 115, 160};
// These three distances add up from the last column. With two columns it stands at 115, so ")"
// comes at 135, ", nicht" at 147 and the next piece at 207.
constexpr int Product_Close_After = 20;                       // ")" after the last column
constexpr int Product_Not_After = 12;                         // ", nicht" after ")"
constexpr int Product_Next_After = 60;                        // the next piece after ", nicht"
constexpr std::array<int, 3> Product_Bracket_Tops{28, 8, -8}; // by rows
constexpr int Scalar_Product_Column = 70;
constexpr int Scalar_Product_Not = 82;

// Every piece starts the same way, on its own drawing context.
void beginPiece(platform::DrawingContext& ctx, const CTrainerDlg& dialog) {
    ctx.setBackgroundTransparent(true);
    ctx.selectFont(dialog.fonts.Font_Verdana20);
    ctx.setTextColour(colour::kWhite);
}

// Takes the line's y and moves down to the text row itself, so callers pass y unshifted.
void drawNicht(platform::DrawingContext& ctx, int x, int y) {
    drawAligned(ctx, TextAlign::Left, x, y + Line_Text_Top, Text_nicht(99));
}

// A result matrix of `format` from `cells`, then ", nicht"; returns where the next piece starts.
int drawResult(platform::DrawingContext& ctx, const CTrainerDlg& dialog, const Cells& cells,
               int format, int x, int y) {
    // The format indexes both tables unchecked; the caller must have tested it with
    // judging::isFormat first.
    const judging::Shape shape = judging::Format_Shapes[format];
    const ResultLayout& layout = Result_Layouts[format];
    std::array<int, 3> columns = Result_Columns;
    // A 3 x 1 result keeps its column at 60. The array is a copy, so the shared Result_Columns
    // stays as it is.
    if (shape.columns == 1 && shape.rows == 2) {
        columns[0] = Single_Column_Result;
    }
    boarddrawing::drawCells(ctx, cells, shape, x, y, columns, Line_Row_Tops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, dialog, shape.rows, x + Result_Open_Bracket, x + layout.close.x,
                               y + layout.close.y);
    drawNicht(ctx, x + layout.notText, y);
    return x + layout.next;
}

// The picture goes through the dialog and the text through the caller's context. Sum and product
// share this piece, so an undefined result takes the same width, 130, in both.
int drawUndefinedResult(CTrainerDlg& dialog, platform::DrawingContext& ctx, int x, int y) {
    dialog.Draw_Bitmap(Undefined_Picture.number, x + Undefined_Picture_Offset.x,
                       y + Undefined_Picture_Offset.y, Undefined_Picture.place.w,
                       Undefined_Picture.place.h);
    drawNicht(ctx, x + Undefined_Not_Text, y);
    return x + Undefined_Next;
}

} // namespace

// Chooses by resultForm between a matrix, the "not defined" picture and a single number. A form
// outside these three draws nothing.
void CTrainerDlg::Draw_Answer(int x, int y) {
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, *this);

    // Restores the white standard font afterwards, so the context is left as beginPiece set it up.
    const auto drawExclamation = [&](const platform::Font& font, platform::Point at) {
        ctx.selectFont(font);
        ctx.setTextColour(colour::kExclamationBlue);
        drawAligned(ctx, TextAlign::Right, x + at.x, y + at.y, "!");
        ctx.selectFont(fonts.Font_Verdana20);
        ctx.setTextColour(colour::kWhite);
    };

    if (judging::isFormat(lastExercise.resultForm)) {
        const judging::Shape shape = judging::Format_Shapes[lastExercise.resultForm];
        const AnswerLayout& layout = Answer_Layouts[lastExercise.resultForm];
        boarddrawing::drawCells(ctx, lastExercise.answer, shape, x, y, Answer_Columns,
                                Line_Row_Tops, TextAlign::Right);
        boarddrawing::drawBrackets(ctx, *this, shape.rows, x + Answer_Open_Bracket,
                                   x + layout.closeX, y + Answer_Bracket_Tops[shape.rows - 1]);
        // Three rows are taller than the other answers and get the larger "!".
        drawExclamation(shape.rows == 3 ? fonts.Font_Verdana84 : fonts.Font_Verdana64,
                        layout.exclamation);
    } else if (lastExercise.resultForm == Form_Not_Defined) {
        Draw_Bitmap(Undefined_Picture.number, x + Undefined_Picture_Offset.x,
                    y + Undefined_Picture_Offset.y, Undefined_Picture.place.w,
                    Undefined_Picture.place.h);
        drawExclamation(fonts.Font_Verdana64, Not_Defined_Exclamation);
    } else if (lastExercise.resultForm == Form_Scalar) {
        // A scalar answer is kept in the first cell of the same array as a matrix answer.
        drawAligned(ctx, TextAlign::Right, x + Scalar_Answer_Column, y + Line_Text_Top,
                    boarddrawing::cellText(lastExercise.answer[0]));
        drawExclamation(fonts.Font_Verdana64, Scalar_Exclamation);
    }
}

// Without a valid format B nothing is drawn and x comes back unchanged, so the next piece moves
// into its place.
int CTrainerDlg::Draw_Operand_B(int x, int y) {
    if (!judging::isFormat(lastExercise.formatB)) {
        return x;
    }
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, *this);
    const judging::Shape shape = judging::Format_Shapes[lastExercise.formatB];
    const OperandLayout& layout = Operand_B_Layouts[lastExercise.formatB];
    boarddrawing::drawCells(ctx, lastExercise.matrixB, shape, x, y, Operand_Columns, Line_Row_Tops,
                            TextAlign::Right);
    boarddrawing::drawBrackets(ctx, *this, shape.rows, x + Operand_Open_Bracket, x + layout.close.x,
                               y + layout.close.y);
    drawAligned(ctx, TextAlign::Right, x + layout.equals, y + Line_Text_Top, "=");
    return x + layout.next;
}

int CTrainerDlg::Draw_Sum_Solution(int x, int y) {
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, *this);
    // A sum or difference needs equal formats. This test comes first, so past it one check of
    // formatA covers both operands.
    if (lastExercise.formatA != lastExercise.formatB) {
        return drawUndefinedResult(*this, ctx, x, y);
    }
    if (!judging::isFormat(lastExercise.formatA)) {
        return x;
    }
    // Recomputed from the snapshot on every repaint; nothing is stored.
    const Cells sum = judging::combineCells(lastExercise.matrixA, lastExercise.matrixB,
                                            lastExercise.operatorCode);
    return drawResult(ctx, *this, sum, lastExercise.formatA, x, y);
}

// Borrows B's layout entry and shifts it. For a closing x of 120, the bracket stands at x + 100,
// the sign is centred on x + 116 and the next piece starts at x + 114.
int CTrainerDlg::Draw_Operand_A(int x, int y) {
    if (!judging::isFormat(lastExercise.formatA)) {
        return x;
    }
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, *this);
    const judging::Shape shape = judging::Format_Shapes[lastExercise.formatA];
    const OperandLayout& layout = Operand_B_Layouts[lastExercise.formatA];
    const int close = x + layout.close.x + Operand_A_Close_Shift;
    boarddrawing::drawCells(ctx, lastExercise.matrixA, shape, x, y, Operand_A_Columns,
                            Line_Row_Tops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, *this, shape.rows, x, close, y + layout.close.y);
    // An operator code other than Addition is shown as minus.
    drawAligned(ctx, TextAlign::Centre, close + Operand_A_Sign, y + Line_Text_Top,
                lastExercise.operatorCode == judging::Addition ? "+" : "-");
    return close + Operand_A_Next;
}

// Takes the entries from lastExercise.solution, whereas Draw_Sum_Solution recomputes them. The
// form follows from the two operand formats alone.
int CTrainerDlg::Draw_Product_Solution(int x, int y) {
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, *this);
    const int form = judging::productForm(lastExercise.formatA, lastExercise.formatB);
    // The undefined and scalar forms must be handled before form is used as an index into
    // Format_Shapes below.
    if (form == Form_Not_Defined) {
        return drawUndefinedResult(*this, ctx, x, y);
    }
    if (form == Form_Scalar) {
        drawAligned(ctx, TextAlign::Right, x + Scalar_Product_Column, y + Line_Text_Top,
                    boarddrawing::cellText(lastExercise.solution[0]));
        drawNicht(ctx, x + Scalar_Product_Not, y);
        // Counted from the text: ", nicht" starts at x + 82 and the next piece at x + 142.
        return x + Scalar_Product_Not + Product_Next_After;
    }
    const judging::Shape shape = judging::Format_Shapes[form];
    // The bracket follows the last column in use: with three columns it stands at 160 + 20 = 180,
    // whatever the number of rows.
    const int close = x + Product_Columns[shape.columns - 1] + Product_Close_After;
    boarddrawing::drawCells(ctx, lastExercise.solution, shape, x, y, Product_Columns, Line_Row_Tops,
                            TextAlign::Right);
    boarddrawing::drawBrackets(ctx, *this, shape.rows, x + Result_Open_Bracket, close,
                               y + Product_Bracket_Tops[shape.rows - 1]);
    drawNicht(ctx, close + Product_Not_After, y);
    return close + Product_Not_After + Product_Next_After;
}
