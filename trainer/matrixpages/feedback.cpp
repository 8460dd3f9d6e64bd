/*
 * Paints the response to a checked answer on the board, and empties the answer fields.
 * Draw_Feedback erases the current page's band, then passes the snapshot lastExercise to a local
 * function for pages 1 to 4, or calls the dialog's own method for the determinant, inverse and
 * special pages. The local functions all begin with drawVerdict and add a solution line only after
 * a wrong answer. They share the font and text colour selected in the drawing context, so a helper
 * that changes these has to put them back.
 */
#include "matrixpages/judging.h"
#include "squarepages/squarelayout.h"
#include "textwerk.h"
#include "window/boarddrawing.h"
#include "window/colours.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

#include <array>
#include <optional>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

// Bands are x, y, width and height. Those of pages 1 to 4 all end at y 453: 210 + 243 for page 1,
// 300 + 153 for the others.
struct PageBand {
    int page;
    platform::Rect band;
};

// The part of the board each page's feedback owns.
constexpr std::array<PageBand, 7> Feedback_Bands{{
    {Page_Transpose, {195, 210, 690, 243}},
    {Page_Sum, {195, 300, 690, 153}},
    {Page_Scalar, {195, 300, 690, 153}},
    {Page_Product, {195, 300, 690, 153}},
    {Page_Determinant, Determinant_Feedback_Band},
    {Page_Inverse, Inverse_Feedback_Band},
    {Page_Special, Special_Feedback_Band},
}};

constexpr int Verdict_Left = 205;
constexpr int Transpose_Verdict_Top = 232;
constexpr int Line_Verdict_Top = 303; // pages 2, 3 and 4

// Pages 2, 3 and 4 write their solution line from here.
constexpr platform::Point Solution_Line{205, 330};
// Page 2's line is the longest: A's "(" stands a little left of the verdict to make room.
constexpr int Sum_Line_Start = 200;

// ---- Page 1: the operand and its transpose, then the learner's claimed transpose.

struct TransposeLayout {
    // An absolute board height, unlike the x offsets below. For format 0 the operand's opening
    // bracket lands at x 240 + 10 = 250 and y 280 + 0 = 280.
    int y0;
    int label;
    int operandOpen;
    int operandClose;
    int separator;
    int transposeOpen;
    int transposeClose;
    int nicht;
};
// By A's format; x values are offsets from Transpose_Line_X.
constexpr std::array<TransposeLayout, 8> Transpose_Layouts{{
    {280, 180, 10, 75, 90, 205, 240, 290},
    {290, 190, 10, 105, 120, 205, 240, 290},
    {280, 180, 10, 45, 60, 205, 275, 320},
    {280, 180, 10, 80, 90, 205, 275, 320},
    {290, 190, 10, 110, 120, 205, 270, 310},
    {290, 180, 10, 45, 60, 205, 305, 350},
    {290, 185, 10, 75, 90, 205, 305, 350},
    {290, 190, 10, 110, 125, 205, 305, 350},
}};
constexpr int Transpose_Line_X = 240;
constexpr std::array<int, 3> Transpose_Operand_Columns{35, 65, 95};
constexpr std::array<int, 3> Transpose_Result_Columns{230, 260, 290};
// One entry per row count, spread evenly around y0: with y0 at 280, the two rows of a 2 x 1
// operand stand at 270 and 290.
constexpr boarddrawing::RowTops Transpose_Row_Tops{{{0, 0, 0}, {-10, 10, 0}, {-20, 0, 20}}};
constexpr std::array<int, 3> Transpose_Bracket_Tops{0, -16, -37}; // by rows
constexpr int Format_1x2 = 0;
constexpr int Format_1x3 = 1;
// The column made from a 1 x 3 row has its parentheses a pixel lower.
constexpr int Column_Of_Three_Bracket_Top = -36;
// Room for a minus sign in the column of a transposed 1 x 2 row.
constexpr int Negative_Row_Open = 200;
constexpr int Exponent_Left = 20;
constexpr int Exponent_Raise = 10;

// The learner's line.
constexpr platform::Point Claim_Label{255, 390};
constexpr platform::Point Claim_Exponent{235, 380};
constexpr std::array<int, 3> Claim_Columns{295, 335, 375};
// These are absolute board positions, not offsets like Transpose_Row_Tops, which is why drawCells
// gets 0, 0 as the origin for the learner's matrix.
constexpr boarddrawing::RowTops Claim_Row_Tops{{{390, 0, 0}, {380, 400, 0}, {370, 390, 410}}};
constexpr int Claim_Open = 275;
constexpr std::array<int, 3> Claim_Close{325, 365, 405};         // by columns
constexpr std::array<int, 3> Claim_Bracket_Tops{390, 374, 353};  // by rows
constexpr std::array<int, 3> Claim_Exclamation_X{345, 385, 425}; // by columns
constexpr int Claim_Exclamation_Top = 370;
constexpr platform::Point Claim_Undefined{315, 390};
constexpr int Claim_Undefined_Exclamation_X = 385;

// ---- Page 3: scalar times operand equals product.

struct ScalarLayout {
    int operandClose;
    int equals;
    // Columns the format does not have stay 0. Format 2 (2 x 1) has its single product column at
    // 205 + 160 = 365 on the board.
    std::array<int, 3> productColumns;
    int productOpen;
    int productClose;
    int nicht;
    int answer;
};
// By A's format; offsets from Solution_Line.
constexpr std::array<ScalarLayout, 8> Scalar_Layouts{{
    {115, 155, {195, 240, 0}, 175, 270, 290, 350},
    {145, 185, {225, 275, 325}, 205, 355, 370, 430},
    {85, 120, {160, 0, 0}, 140, 190, 210, 260},
    {115, 155, {195, 240, 0}, 175, 270, 290, 350},
    {145, 175, {205, 250, 295}, 185, 330, 350, 410},
    {85, 120, {160, 0, 0}, 140, 190, 210, 260},
    {115, 145, {205, 250, 0}, 165, 270, 280, 330},
    {145, 175, {235, 280, 325}, 195, 350, 365, 420},
}};
constexpr platform::Point Scalar_Value{20, 28};
constexpr platform::Point Scalar_Dot{35, 23};
constexpr std::array<int, 3> Scalar_Operand_Columns{75, 105, 135};
constexpr boarddrawing::RowTops Scalar_Row_Tops{{{28, 0, 0}, {15, 40, 0}, {8, 28, 48}}};
constexpr std::array<int, 3> Scalar_Bracket_Tops{28, 10, -8};
constexpr int Scalar_Open = 50;
constexpr int Last_Centred_Product_Format = 5; // wider products are right-aligned
constexpr int Line_Text_Top = 28;

// ---- Page 4: "A . B =" before the product.
constexpr int Product_Label_End = 75;
// The dot is a text of its own, placed in the gap inside "A   B =" and five pixels higher than
// that label (23 against 28).
constexpr platform::Point Product_Dot{38, 23};

// A page missing from the table gives nullopt, and Draw_Feedback then erases nothing.
std::optional<platform::Rect> bandOf(int page) {
    for (const PageBand& entry : Feedback_Bands) {
        if (entry.page == page) {
            return entry.band;
        }
    }
    return std::nullopt;
}

// Verdict text and picture; true when the answer was wrong and a solution line follows.
bool drawVerdict(CTrainerDlg& dialog, platform::DrawingContext& ctx, const Exercise& judged,
                 int top) {
    // This font stays selected after the return; the callers write their first solution texts
    // without choosing one.
    ctx.selectFont(dialog.fonts.Font_Verdana20);
    const picturebuttons::Picture& verdict =
        judged.answerRight ? picturebuttons::kRightPicture : picturebuttons::kWrongPicture;
    dialog.Draw_Bitmap(verdict.number, verdict.place.x, verdict.place.y, verdict.place.w,
                       verdict.place.h);
    ctx.setTextColour(judged.answerRight ? colour::kRightGreen : colour::kWrongRed);
    drawAligned(ctx, TextAlign::Left, Verdict_Left, top, Text_berechnen(1, judged.answerRight));
    // Back to white before returning, because the solution line is written in whatever colour is
    // left here.
    ctx.setTextColour(colour::kWhite);
    return !judged.answerRight;
}

// Switches to the large font and blue for one sign, then restores white and Verdana 20, the same
// state drawVerdict leaves behind.
void drawBlueExclamation(CTrainerDlg& dialog, platform::DrawingContext& ctx, int x) {
    ctx.selectFont(dialog.fonts.Font_Verdana64);
    ctx.setTextColour(colour::kExclamationBlue);
    drawAligned(ctx, TextAlign::Centre, x, Claim_Exclamation_Top, "!");
    ctx.setTextColour(colour::kWhite);
    ctx.selectFont(dialog.fonts.Font_Verdana20);
}

void drawTransposeFeedback(CTrainerDlg& dialog, platform::DrawingContext& ctx,
                           const Exercise& judged) {
    if (!drawVerdict(dialog, ctx, judged, Transpose_Verdict_Top)) {
        return;
    }
    // The layout and shape tables may only be indexed with a valid format. Without one the correct
    // solution is skipped, but the learner's own line further down is still drawn.
    if (judging::isFormat(judged.formatA)) {
        const int format = judged.formatA;
        const TransposeLayout& layout = Transpose_Layouts[format];
        const judging::Shape shape = judging::Format_Shapes[format];
        const judging::Shape turned{shape.columns, shape.rows};
        const Cells& a = judged.matrixA;
        Cells transposed{};
        for (int i = 0; i < shape.rows; ++i) {
            for (int j = 0; j < shape.columns; ++j) {
                // The index step between rows is 3 for every shape, so the second number of a 1 x
                // 2 row moves from index 1 to index 3, which is row 1, column 0.
                transposed[judging::cellIndex(j, i)] = a[judging::cellIndex(i, j)];
            }
        }
        const int x0 = Transpose_Line_X;
        const int y0 = layout.y0;

        drawAligned(ctx, TextAlign::Right, x0, y0, "A =");
        drawAligned(ctx, TextAlign::Right, x0 + layout.label, y0, "A   =");
        // The raised T is placed from the label's right edge: for format 0 at x 240 + 180 - 20 =
        // 400 and y 280 - 10 = 270.
        drawAligned(ctx, TextAlign::Right, x0 + layout.label - Exponent_Left, y0 - Exponent_Raise,
                    "T");
        boarddrawing::drawCells(ctx, a, shape, x0, y0, Transpose_Operand_Columns,
                                Transpose_Row_Tops, TextAlign::Right);
        boarddrawing::drawCells(ctx, transposed, turned, x0, y0, Transpose_Result_Columns,
                                Transpose_Row_Tops, TextAlign::Right);
        boarddrawing::drawBrackets(ctx, dialog, shape.rows, x0 + layout.operandOpen,
                                   x0 + layout.operandClose,
                                   y0 + Transpose_Bracket_Tops[shape.rows - 1]);
        int open = layout.transposeOpen;
        // Only cells 0 and 1 belong to a 1 x 2 row. One negative entry is enough to move the
        // opening bracket from x 445 to 440.
        if (format == Format_1x2 && (a[0] < 0 || a[1] < 0)) {
            open = Negative_Row_Open;
        }
        // Chosen by the rows of the turned matrix, not of A: a 1 x 3 row becomes three rows, and
        // its brackets start at y 290 - 36 = 254.
        const int turnedTop = format == Format_1x3 ? Column_Of_Three_Bracket_Top
                                                   : Transpose_Bracket_Tops[turned.rows - 1];
        boarddrawing::drawBrackets(ctx, dialog, turned.rows, x0 + open, x0 + layout.transposeClose,
                                   y0 + turnedTop);
        drawAligned(ctx, TextAlign::Centre, x0 + layout.separator, y0, ";");
        drawAligned(ctx, TextAlign::Centre, x0 + layout.nicht, y0, Text_nicht(99));
    }

    // Only a matrix form or "not defined" can be written out as the learner's claim; with another
    // form the feedback ends after the correct line.
    const int form = judged.resultForm;
    if (!judging::isFormat(form) && form != Form_Not_Defined) {
        return;
    }
    drawAligned(ctx, TextAlign::Right, Claim_Label.x, Claim_Label.y, "A   =");
    drawAligned(ctx, TextAlign::Right, Claim_Exponent.x, Claim_Exponent.y, "T");
    if (form == Form_Not_Defined) {
        drawAligned(ctx, TextAlign::Centre, Claim_Undefined.x, Claim_Undefined.y, "undefiniert");
        drawBlueExclamation(dialog, ctx, Claim_Undefined_Exclamation_X);
        return;
    }
    // The shape comes from the form the learner chose, not from A, so a wrongly chosen form is
    // shown as it was entered. For a 2 x 2 claim the closing bracket is at x 365 and the
    // exclamation mark at 385.
    const judging::Shape shape = judging::Format_Shapes[form];
    boarddrawing::drawCells(ctx, judged.answer, shape, 0, 0, Claim_Columns, Claim_Row_Tops,
                            TextAlign::Centre);
    boarddrawing::drawBrackets(ctx, dialog, shape.rows, Claim_Open, Claim_Close[shape.columns - 1],
                               Claim_Bracket_Tops[shape.rows - 1]);
    drawBlueExclamation(dialog, ctx, Claim_Exclamation_X[shape.columns - 1]);
}

void drawSumFeedback(CTrainerDlg& dialog, platform::DrawingContext& ctx, const Exercise& judged) {
    if (!drawVerdict(dialog, ctx, judged, Line_Verdict_Top)) {
        return;
    }
    const int y = Solution_Line.y;
    // Each call returns the x at which the next piece starts, so the order of the four calls is
    // the order on the board and no return value may be dropped.
    int x = dialog.Draw_Operand_A(Sum_Line_Start, y);
    x = dialog.Draw_Operand_B(x, y);
    x = dialog.Draw_Sum_Solution(x, y);
    dialog.Draw_Answer(x, y);
}

void drawScalarFeedback(CTrainerDlg& dialog, platform::DrawingContext& ctx,
                        const Exercise& judged) {
    if (!drawVerdict(dialog, ctx, judged, Line_Verdict_Top)) {
        return;
    }
    const int x0 = Solution_Line.x;
    const int y0 = Solution_Line.y;
    drawAligned(ctx, TextAlign::Right, x0 + Scalar_Value.x, y0 + Scalar_Value.y,
                boarddrawing::numberText(judged.scalar));
    drawAligned(ctx, TextAlign::Right, x0 + Scalar_Dot.x, y0 + Scalar_Dot.y, ".");
    const int format = judged.formatA;
    // The scalar and its dot are already on the board by now; what follows needs a valid format to
    // index the layout and shape tables.
    if (!judging::isFormat(format)) {
        return;
    }
    const ScalarLayout& layout = Scalar_Layouts[format];
    const judging::Shape shape = judging::Format_Shapes[format];
    const int bracketTop = y0 + Scalar_Bracket_Tops[shape.rows - 1];

    // The operand's columns and opening bracket are the same for all formats; only the closing
    // bracket moves with the format.
    boarddrawing::drawCells(ctx, judged.matrixA, shape, x0, y0, Scalar_Operand_Columns,
                            Scalar_Row_Tops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, dialog, shape.rows, x0 + Scalar_Open, x0 + layout.operandClose,
                               bracketTop);
    drawAligned(ctx, TextAlign::Right, x0 + layout.equals, y0 + Line_Text_Top, "=");

    // Recomputed on every repaint from the snapshot; nothing is stored.
    Cells product{};
    // Multiplying as unsigned keeps an overflow defined: the result wraps modulo 2^32, where a
    // signed overflow would be undefined behaviour. All nine cells are computed, whatever the
    // shape.
    for (int k = 0; k < 9; ++k) {
        product[k] = static_cast<int>(static_cast<unsigned>(judged.matrixA[k]) *
                                      static_cast<unsigned>(judged.scalar));
    }
    // Formats 0 to 5 are centred on their columns, 6 (3 x 2) and 7 (3 x 3) right-aligned. The x
    // values in Scalar_Layouts are meant for that alignment, so changing one means changing the
    // other.
    const TextAlign productAlign =
        format <= Last_Centred_Product_Format ? TextAlign::Centre : TextAlign::Right;
    boarddrawing::drawCells(ctx, product, shape, x0, y0, layout.productColumns, Scalar_Row_Tops,
                            productAlign);
    // These brackets are drawn one by one so that they follow productAlign like the cells. The
    // bracket font depends on the row count, and Verdana 20 has to be selected again for the text
    // after it.
    ctx.selectFont(boarddrawing::bracketFont(dialog, shape.rows));
    drawAligned(ctx, productAlign, x0 + layout.productOpen, bracketTop, "(");
    drawAligned(ctx, productAlign, x0 + layout.productClose, bracketTop, ")");
    ctx.selectFont(dialog.fonts.Font_Verdana20);

    drawAligned(ctx, TextAlign::Left, x0 + layout.nicht, y0 + Line_Text_Top, Text_nicht(99));
    // Takes the line's base height without Line_Text_Top, as the sum and product pages also pass
    // it.
    dialog.Draw_Answer(x0 + layout.answer, y0);
}

void drawProductFeedback(CTrainerDlg& dialog, platform::DrawingContext& ctx,
                         const Exercise& judged) {
    if (!drawVerdict(dialog, ctx, judged, Line_Verdict_Top)) {
        return;
    }
    const int x0 = Solution_Line.x;
    const int y0 = Solution_Line.y;
    drawAligned(ctx, TextAlign::Right, x0 + Product_Label_End, y0 + Line_Text_Top, "A   B =");
    drawAligned(ctx, TextAlign::Right, x0 + Product_Dot.x, y0 + Product_Dot.y, ".");
    // The product starts where the label "A   B =" ends, at x 205 + 75 = 280, and the returned x
    // tells Draw_Answer where to go on.
    const int x = dialog.Draw_Product_Solution(x0 + Product_Label_End, y0);
    dialog.Draw_Answer(x, y0);
}

} // namespace

void CTrainerDlg::Clear_Answer_Fields() {
    // With this form the first cell holds a fixed text, not an entry, so the text is written again
    // instead of being cleared. Equal start and end set a caret without selecting anything.
    if (exercise.resultForm == Form_Not_Defined) {
        constexpr int Caret_Position = 16;
        controls.Grid_Cell[0].setText(Text(99, 0));
        controls.Grid_Cell[0].setSelection(Caret_Position, Caret_Position);
    } else if (controls.Grid_Cell[0].exists()) {
        controls.Grid_Cell[0].setText("");
    }
    // Runs over the whole array, so the determinant field is emptied as well. Which cells exist
    // depends on page and form, hence the check before each one.
    for (std::size_t k = 1; k < controls.Grid_Cell.size(); ++k) {
        if (controls.Grid_Cell[k].exists()) {
            controls.Grid_Cell[k].setText("");
        }
    }
}

void CTrainerDlg::Draw_Feedback() {
    {
        // The context lives only in this inner block, so it is gone before the determinant,
        // inverse or special page's method is called below.
        platform::DrawingContext ctx(*this);
        ctx.setBackgroundTransparent(true);
        // Erased whether the answer was right or wrong; otherwise the solution line of an earlier
        // wrong answer would stay under a new verdict.
        if (const std::optional<platform::Rect> band = bandOf(Current_Page)) {
            ctx.fillRect(*band, colour::kBoardGreen);
        }
        switch (Current_Page) {
        case Page_Transpose:
            drawTransposeFeedback(*this, ctx, lastExercise);
            break;
        case Page_Sum:
            drawSumFeedback(*this, ctx, lastExercise);
            break;
        case Page_Scalar:
            drawScalarFeedback(*this, ctx, lastExercise);
            break;
        case Page_Product:
            drawProductFeedback(*this, ctx, lastExercise);
            break;
        default:
            break;
        }
    }
    // These pages had their band cleared above but drew nothing there; pages 1 to 4 are finished
    // and fall to the default.
    switch (Current_Page) {
    case Page_Determinant:
        Draw_Determinant_Feedback();
        break;
    case Page_Inverse:
        Draw_Inverse_Feedback();
        break;
    case Page_Special:
        Draw_Special_Feedback();
        break;
    default:
        break;
    }
}
