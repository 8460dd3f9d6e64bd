/*
 * Draws one line of a solved matrix exercise as separate pieces: the learner's answer, the
 * operands and the correct result. The operand and result members take the piece's left x and
 * return where the next one starts, so a caller chains them from left to right; Draw_Answer
 * returns nothing. They read the exercise from session.lastExercise() and open a drawing context
 * of their own, which beginPiece must set up before text is drawn. Brackets, cells and text are
 * placed by offsets from the x and y passed in, partly from the layout tables and partly from the
 * constants below.
 */
#include "core/picturebuttons.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/textlines.h"
#include "modes/matrix/page/solutionlayouts.h"
#include "modes/matrix/rules/judging.h"
#include "textwerk.h"
#include "window/boarddrawing.h"
#include "window/trainerdlg.h"

#include <array>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

// Row tops relative to the line's y, by number of rows.
constexpr boarddrawing::RowTops kLineRowTops{{{28, 0, 0}, {15, 40, 0}, {8, 28, 48}}};
// Same offset as the single row and as the middle one of three rows, so signs and words stand
// level with the matrix's centre. With two rows at 15 and 40 the middle is 27.5, which is close
// enough.
constexpr int kLineTextTop = 28;

// Where the "not defined" picture stands, relative to the piece.
constexpr platform::Point kUndefinedPictureOffset{15, 15};
using picturebuttons::kUndefinedPicture;

// Draw_Answer: the learner's answer in the chosen form, closed by a large blue "!".
constexpr std::array<int, 3> kAnswerColumns{60, 100, 140};
constexpr int kAnswerOpenBracket = 25;
// Indexed by rows - 1. The bracket starts higher as rows are added: with three rows it begins 8
// above the line's y.
constexpr std::array<int, 3> kAnswerBracketTops{28, 8, -8}; // by rows
constexpr platform::Point kNotDefinedExclamation{90, 8};
constexpr int kScalarAnswerColumn = 30;
constexpr platform::Point kScalarExclamation{60, 8};

// Draw_Operand_B: the second operand, then "=".
constexpr std::array<int, 3> kOperandColumns{50, 80, 110};
constexpr int kOperandOpenBracket = 20;

// Draw_Operand_A: the first operand with B's spacing, but starting at its "(" and closed by the
// sign instead of "=", so that a line of four three-column pieces stays inside the board.
constexpr std::array<int, 3> kOperandAColumns{30, 60, 90};
// B's "(" stands at 20 and A's at 0, so the whole piece moves left by 20. kOperandAColumns follows
// the same shift: 50, 80, 110 become 30, 60, 90. Change one of them and the others must move too.
constexpr int kOperandACloseShift = -20; // its ")" relative to B's table
constexpr int kOperandASign = 16;        // centre of the sign after ")"
// Smaller than kOperandASign on purpose: B's "(" stands another 20 to the right of its start, at
// 34 after A's ")", which leaves the sign at 16 near the middle of the gap.
constexpr int kOperandANext = 14;        // after ")"

// Draw_Sum_Solution and the product: the result, then ", nicht".
constexpr std::array<int, 3> kResultColumns{60, 100, 140};
constexpr int kSingleColumnResult = 55; // the 2 x 1 result's one column
constexpr int kResultOpenBracket = 20;
constexpr int kUndefinedNotText = 80;
constexpr int kUndefinedNext = 130;

// The product: entries reach three digits and a sign, so its columns stand wider apart than
// those of a sum.
constexpr std::array<int, 3> kProductColumns{70, 115, 160};
constexpr int kProductCloseAfter = 20;                       // ")" after the last column
constexpr int kProductNotAfter = 12;                         // ", nicht" after ")"
constexpr int kProductNextAfter = 60;                        // the next piece after ", nicht"
constexpr std::array<int, 3> kProductBracketTops{28, 8, -8}; // by rows
constexpr int kScalarProductColumn = 70;
// Leaves 12 after the number, the same gap as kProductNotAfter leaves after a ")".
constexpr int kScalarProductNot = 82;

// Every piece starts the same way, on its own drawing context.
void beginPiece(platform::DrawingContext& ctx, const DialogFonts& fonts) {
    ctx.setBackgroundTransparent(true);
    ctx.selectFont(fonts.Font_Verdana20);
    ctx.setTextColour(colour::kWhite);
}

// Sets neither font nor colour, so it relies on what beginPiece left in the context. It takes the
// line's y and adds the text offset itself.
void drawNicht(platform::DrawingContext& ctx, int x, int y) {
    drawAligned(ctx, TextAlign::Left, x, y + kLineTextTop, Text_nicht(kNegationReason));
}

// A result matrix of `format` from `cells`, then ", nicht"; returns where the next piece starts.
int drawResult(platform::DrawingContext& ctx, const DialogFonts& fonts, const Cells& cells,
               Format format, int x, int y) {
    // The format must be a real one, because it picks the entry of kResultLayouts.
    // Draw_Sum_Solution checks isFormat before it comes here.
    const judging::Shape shape = judging::shapeOf(format);
    const ResultLayout& layout = kResultLayouts[tableIndex(format)];
    std::array<int, 3> columns = kResultColumns;
    // A 2 x 1 result has its column at 55 instead of 60. Changing the first entry is enough, since
    // no other column is drawn for this shape.
    if (shape.columns == 1 && shape.rows == 2) {
        columns[0] = kSingleColumnResult;
    }
    boarddrawing::drawCells(ctx, cells, shape, x, y, columns, kLineRowTops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, fonts, shape.rows, x + kResultOpenBracket, x + layout.close.x,
                               y + layout.close.y);
    drawNicht(ctx, x + layout.notText, y);
    return x + layout.next;
}

// A free function cannot call the dialog's Draw_Bitmap, so the picture goes through the Painting,
// while the text uses the caller's context, which must already be set up.
int drawUndefinedResult(const Painting& paint, platform::DrawingContext& ctx, int x, int y) {
    paint.drawBitmap(kUndefinedPicture.number, x + kUndefinedPictureOffset.x,
                     y + kUndefinedPictureOffset.y, kUndefinedPicture.place.w,
                     kUndefinedPicture.place.h);
    drawNicht(ctx, x + kUndefinedNotText, y);
    return x + kUndefinedNext;
}

} // namespace

// Shows what the learner entered, not the right result. The chosen result form decides the case: a
// matrix form gives cells in brackets, NotDefined gives the picture, Scalar gives the first cell
// alone. A form that is none of these draws nothing.
void CTrainerDlg::Draw_Answer(int x, int y) {
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, fonts);

    // Takes its position relative to the piece, then puts back the small font and white, so that
    // text drawn later on this context is not left large and blue.
    const auto drawExclamation = [&](const platform::Font& font, platform::Point at) {
        ctx.selectFont(font);
        ctx.setTextColour(colour::kExclamationBlue);
        drawAligned(ctx, TextAlign::Right, x + at.x, y + at.y, "!");
        ctx.selectFont(fonts.Font_Verdana20);
        ctx.setTextColour(colour::kWhite);
    };

    if (const std::optional<Format> format = formatOf(session.lastExercise().resultForm)) {
        const judging::Shape shape = judging::shapeOf(*format);
        const AnswerLayout& layout = kAnswerLayouts[tableIndex(*format)];
        boarddrawing::drawCells(ctx, session.lastExercise().answer, shape, x, y, kAnswerColumns,
                                kLineRowTops, TextAlign::Right);
        boarddrawing::drawBrackets(ctx, fonts, shape.rows, x + kAnswerOpenBracket,
                                   x + layout.closeX, y + kAnswerBracketTops[shape.rows - 1]);
        // Three rows need a taller mark to match the taller brackets; one and two rows share the
        // smaller font.
        drawExclamation(shape.rows == 3 ? fonts.Font_Verdana84 : fonts.Font_Verdana64,
                        layout.exclamation);
    } else if (session.lastExercise().resultForm == ResultForm::NotDefined) {
        Draw_Bitmap(kUndefinedPicture.number, x + kUndefinedPictureOffset.x,
                    y + kUndefinedPictureOffset.y, kUndefinedPicture.place.w,
                    kUndefinedPicture.place.h);
        drawExclamation(fonts.Font_Verdana64, kNotDefinedExclamation);
    } else if (session.lastExercise().resultForm == ResultForm::Scalar) {
        drawAligned(ctx, TextAlign::Right, x + kScalarAnswerColumn, y + kLineTextTop,
                    boarddrawing::cellText(session.lastExercise().answer[0]));
        drawExclamation(fonts.Font_Verdana64, kScalarExclamation);
    }
}

// Without a valid format B there is nothing to look up in the layout table, so x comes back
// unchanged and the next piece takes this one's place.
int CTrainerDlg::Draw_Operand_B(int x, int y) {
    if (!judging::isFormat(session.lastExercise().formatB)) {
        return x;
    }
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, fonts);
    const judging::Shape shape = judging::shapeOf(session.lastExercise().formatB);
    const OperandLayout& layout = kOperandBLayouts[tableIndex(session.lastExercise().formatB)];
    boarddrawing::drawCells(ctx, session.lastExercise().matrixB, shape, x, y, kOperandColumns,
                            kLineRowTops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, fonts, shape.rows, x + kOperandOpenBracket, x + layout.close.x,
                               y + layout.close.y);
    drawAligned(ctx, TextAlign::Right, x + layout.equals, y + kLineTextTop, "=");
    return x + layout.next;
}

int CTrainerDlg::Draw_Sum_Solution(int x, int y) {
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, fonts);
    // This test comes first, so two different formats show the "not defined" picture even if one
    // of them is no valid format. Equal but invalid formats fall through to the next test and draw
    // nothing.
    if (session.lastExercise().formatA != session.lastExercise().formatB) {
        return drawUndefinedResult(painting(), ctx, x, y);
    }
    if (!judging::isFormat(session.lastExercise().formatA)) {
        return x;
    }
    // Recomputed from the snapshot on every repaint; nothing is stored.
    const Cells sum =
        judging::combineCells(session.lastExercise().matrixA, session.lastExercise().matrixB,
                              session.lastExercise().operatorCode);
    return drawResult(ctx, fonts, sum, session.lastExercise().formatA, x, y);
}

// Returns x unchanged when A has no valid format. Otherwise it draws the cells, the brackets and
// the sign that leads to the second operand.
int CTrainerDlg::Draw_Operand_A(int x, int y) {
    if (!judging::isFormat(session.lastExercise().formatA)) {
        return x;
    }
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, fonts);
    const judging::Shape shape = judging::shapeOf(session.lastExercise().formatA);
    // B's table is used for A as well. The entry is chosen by A's format, and kOperandACloseShift
    // corrects its bracket position.
    const OperandLayout& layout = kOperandBLayouts[tableIndex(session.lastExercise().formatA)];
    const int close = x + layout.close.x + kOperandACloseShift;
    boarddrawing::drawCells(ctx, session.lastExercise().matrixA, shape, x, y, kOperandAColumns,
                            kLineRowTops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, fonts, shape.rows, x, close, y + layout.close.y);
    // Any operator code other than kAddition shows "-", in step with combineCells, which subtracts
    // for the same codes. The sign and the result on the line therefore agree.
    drawAligned(ctx, TextAlign::Centre, close + kOperandASign, y + kLineTextTop,
                session.lastExercise().operatorCode == judging::kAddition ? "+" : "-");
    return close + kOperandANext;
}

// Unlike the sum, the product is not recomputed here: the cells come from the exercise's solution,
// which judging::judgeProduct fills. Only the form is worked out again from the two formats, and
// it decides between picture, single number and matrix.
int CTrainerDlg::Draw_Product_Solution(int x, int y) {
    platform::DrawingContext ctx(*this);
    beginPiece(ctx, fonts);
    const ResultForm form =
        judging::productForm(session.lastExercise().formatA, session.lastExercise().formatB);
    if (form == ResultForm::NotDefined) {
        return drawUndefinedResult(painting(), ctx, x, y);
    }
    if (form == ResultForm::Scalar) {
        drawAligned(ctx, TextAlign::Right, x + kScalarProductColumn, y + kLineTextTop,
                    boarddrawing::cellText(session.lastExercise().solution[0]));
        drawNicht(ctx, x + kScalarProductNot, y);
        return x + kScalarProductNot + kProductNextAfter;
    }
    // The optional can be dereferenced because NotDefined and Scalar have already returned, which
    // leaves the matrix forms. Keep this below both tests.
    const judging::Shape shape = judging::shapeOf(*formatOf(form));
    // The bracket follows the last column in use instead of a table. With three columns it stands
    // at 160 + 20 = 180, ", nicht" at 192 and the next piece at 252; with two columns these are
    // 135, 147 and 207.
    const int close = x + kProductColumns[shape.columns - 1] + kProductCloseAfter;
    boarddrawing::drawCells(ctx, session.lastExercise().solution, shape, x, y, kProductColumns,
                            kLineRowTops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, fonts, shape.rows, x + kResultOpenBracket, close,
                               y + kProductBracketTops[shape.rows - 1]);
    drawNicht(ctx, close + kProductNotAfter, y);
    return close + kProductNotAfter + kProductNextAfter;
}
