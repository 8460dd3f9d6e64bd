/*
 * Draws the verdict on the last judged exercise and, after a wrong answer, the solution and the
 * learner's own answer. Draw_Feedback first clears the page's band, then draws pages 1 to 4
 * through one shared context; the determinant, inverse and special pages have their own methods,
 * called once that context is gone. A solution line is built from left to right, with one piece
 * giving the x at which the next starts. Clear_Answer_Fields stands apart and only resets the
 * answer cells.
 */
#include "core/picturebuttons.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/textlines.h"
#include "modes/matrix/page/feedbacklayouts.h"
#include "modes/matrix/rules/gridgeometry.h"
#include "modes/matrix/rules/judging.h"
#include "modes/square/rules/squarelayout.h"
#include "textwerk.h"
#include "window/boarddrawing.h"
#include "window/trainerdlg.h"
#include "words.h"

#include <array>
#include <optional>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

constexpr int kVerdictLeft = 205;
// Higher than on the other pages, because two lines follow here: the solution at about 280 and the
// learner's claim at 390.
constexpr int kTransposeVerdictTop = 232;
constexpr int kLineVerdictTop = 303; // pages 2, 3 and 4

// Pages 2, 3 and 4 write their solution line from here.
constexpr platform::Point kSolutionLine{205, 330};
// Page 2's line is the longest: A's "(" stands a little left of the verdict to make room.
constexpr int kSumLineStart = 200;

// ---- Page 1: the operand and its transpose, then the learner's claimed transpose.

constexpr int kTransposeLineX = 240;
constexpr std::array<int, 3> kTransposeOperandColumns{35, 65, 95};
constexpr std::array<int, 3> kTransposeResultColumns{230, 260, 290};
// The outer index is the number of rows less one, the inner one the row. Two rows stand 10 above
// and 10 below the line; the zeros after them are fillers.
constexpr boarddrawing::RowTops kTransposeRowTops{{{0, 0, 0}, {-10, 10, 0}, {-20, 0, 20}}};
constexpr std::array<int, 3> kTransposeBracketTops{0, -16, -37}; // by rows
// The column made from a 1 x 3 row has its parentheses a pixel lower.
constexpr int kColumnOfThreeBracketTop = -36;
// Room for a minus sign in the column of a transposed 1 x 2 row.
constexpr int kNegativeRowOpen = 200;
// The label "A   =" leaves a gap for the T, which is drawn on its own. With a label offset of 180
// the label ends at 240 + 180 = 420 and the T at 400, 10 higher.
constexpr int kExponentLeft = 20;
constexpr int kExponentRaise = 10;

// The learner's line.
constexpr platform::Point kClaimLabel{255, 390};
// The claim's positions are absolute board coordinates, unlike the offsets above, so its cells are
// drawn with the origin 0, 0.
constexpr platform::Point kClaimExponent{235, 380};
constexpr std::array<int, 3> kClaimColumns{295, 335, 375};
constexpr boarddrawing::RowTops kClaimRowTops{{{390, 0, 0}, {380, 400, 0}, {370, 390, 410}}};
constexpr int kClaimOpen = 275;
constexpr std::array<int, 3> kClaimClose{325, 365, 405};        // by columns
constexpr std::array<int, 3> kClaimBracketTops{390, 374, 353};  // by rows
// Each mark stands 20 to the right of the closing bracket in kClaimClose, so a change to one table
// needs the same change in the other.
constexpr std::array<int, 3> kClaimExclamationX{345, 385, 425}; // by columns
constexpr int kClaimExclamationTop = 370;
constexpr platform::Point kClaimUndefined{315, 390};
constexpr int kClaimUndefinedExclamationX = 385;

// ---- Page 3: scalar times operand equals product.

constexpr platform::Point kScalarValue{20, 28};
// Like the other positions of page 3, an offset from kSolutionLine.
constexpr platform::Point kScalarDot{35, 23};
constexpr std::array<int, 3> kScalarOperandColumns{75, 105, 135};
constexpr boarddrawing::RowTops kScalarRowTops{{{28, 0, 0}, {15, 40, 0}, {8, 28, 48}}};
constexpr std::array<int, 3> kScalarBracketTops{28, 10, -8};
constexpr int kScalarOpen = 50;
constexpr Format kLastCentredProductFormat = Format::Matrix3x1; // wider products are right-aligned
constexpr int kLineTextTop = 28;

// ---- Page 4: "A . B =" before the product.
constexpr int kProductLabelEnd = 75;
constexpr platform::Point kProductDot{38, 23};

// Empty for a page without a band; Draw_Feedback then clears nothing.
std::optional<platform::Rect> bandOf(Page page) {
    for (const PageBand& entry : kFeedbackBands) {
        if (entry.page == page) {
            return entry.band;
        }
    }
    return std::nullopt;
}

// Verdict text and picture; true when the answer was wrong and a solution line follows.
bool drawVerdict(const Painting& paint, platform::DrawingContext& ctx, const Exercise& judged,
                 int top) {
    ctx.selectFont(paint.fonts.Font_Verdana20);
    const picturebuttons::Picture& verdict =
        judged.answerRight ? picturebuttons::kRightPicture : picturebuttons::kWrongPicture;
    paint.drawBitmap(verdict.number, verdict.place.x, verdict.place.y, verdict.place.w,
                     verdict.place.h);
    ctx.setTextColour(judged.answerRight ? colour::kRightGreen : colour::kWrongRed);
    drawAligned(ctx, TextAlign::Left, kVerdictLeft, top, Text_berechnen(1, judged.answerRight));
    // The callers go straight on with the solution line, which needs white text and the font
    // selected above.
    ctx.setTextColour(colour::kWhite);
    return !judged.answerRight;
}

// Changes font and colour for a single character, then selects the 20 font and white again, the
// state drawVerdict leaves behind.
void drawBlueExclamation(const DialogFonts& fonts, platform::DrawingContext& ctx, int x) {
    ctx.selectFont(fonts.Font_Verdana64);
    ctx.setTextColour(colour::kExclamationBlue);
    drawAligned(ctx, TextAlign::Centre, x, kClaimExclamationTop, "!");
    ctx.setTextColour(colour::kWhite);
    ctx.selectFont(fonts.Font_Verdana20);
}

// After a wrong answer this draws two separate lines: the correct transpose, if A has a real
// format, and below it what the learner claimed. The first can be missing while the second is
// still drawn.
void drawTransposeFeedback(const Painting& paint, platform::DrawingContext& ctx,
                           const Exercise& judged) {
    if (!drawVerdict(paint, ctx, judged, kTransposeVerdictTop)) {
        return;
    }
    if (judging::isFormat(judged.formatA)) {
        const Format format = judged.formatA;
        // Chosen by A's own format, not by that of its transpose; one row places both matrices.
        const TransposeLayout& layout = kTransposeLayouts[tableIndex(format)];
        const judging::Shape shape = judging::shapeOf(format);
        // The right-hand side uses this swapped shape for its cells and brackets, the left-hand
        // side the original one: a 1 x 3 row on the left becomes three rows on the right.
        const judging::Shape turned{shape.columns, shape.rows};
        const Cells& a = judged.matrixA;
        const Cells transposed = judging::transposed(a, shape);
        const int x0 = kTransposeLineX;
        const int y0 = layout.y0;

        drawAligned(ctx, TextAlign::Right, x0, y0, "A =");
        drawAligned(ctx, TextAlign::Right, x0 + layout.label, y0, "A   =");
        drawAligned(ctx, TextAlign::Right, x0 + layout.label - kExponentLeft, y0 - kExponentRaise,
                    "T");
        boarddrawing::drawCells(ctx, a, shape, x0, y0, kTransposeOperandColumns, kTransposeRowTops,
                                TextAlign::Right);
        boarddrawing::drawCells(ctx, transposed, turned, x0, y0, kTransposeResultColumns,
                                kTransposeRowTops, TextAlign::Right);
        boarddrawing::drawBrackets(ctx, paint.fonts, shape.rows, x0 + layout.operandOpen,
                                   x0 + layout.operandClose,
                                   y0 + kTransposeBracketTops[shape.rows - 1]);
        int open = layout.transposeOpen;
        // Both entries end up in one column, so one negative entry is enough to need the room. For
        // A = (-3 5) the bracket opens at 240 + 200 = 440 instead of 445.
        if (format == Format::Matrix1x2 && (a[0] < 0 || a[1] < 0)) {
            open = kNegativeRowOpen;
        }
        const int turnedTop = format == Format::Matrix1x3 ? kColumnOfThreeBracketTop
                                                          : kTransposeBracketTops[turned.rows - 1];
        boarddrawing::drawBrackets(ctx, paint.fonts, turned.rows, x0 + open,
                                   x0 + layout.transposeClose, y0 + turnedTop);
        drawAligned(ctx, TextAlign::Centre, x0 + layout.separator, y0, ";");
        drawAligned(ctx, TextAlign::Centre, x0 + layout.nicht, y0, Text_nicht(kNegationReason));
    }

    const ResultForm form = judged.resultForm;
    const std::optional<Format> claimed = formatOf(form);
    // A form without a format is either the claim "not defined", which still gets its line, or no
    // usable claim, which gets none. After this check and the return below, claimed holds a value
    // and may be dereferenced.
    if (!claimed && form != ResultForm::NotDefined) {
        return;
    }
    drawAligned(ctx, TextAlign::Right, kClaimLabel.x, kClaimLabel.y, "A   =");
    drawAligned(ctx, TextAlign::Right, kClaimExponent.x, kClaimExponent.y, "T");
    if (form == ResultForm::NotDefined) {
        drawAligned(ctx, TextAlign::Centre, kClaimUndefined.x, kClaimUndefined.y,
                    std::string(words::word(words::Word::ClaimUndefined)));
        drawBlueExclamation(paint.fonts, ctx, kClaimUndefinedExclamationX);
        return;
    }
    const judging::Shape shape = judging::shapeOf(*claimed);
    boarddrawing::drawCells(ctx, judged.answer, shape, 0, 0, kClaimColumns, kClaimRowTops,
                            TextAlign::Centre);
    // The closing bracket follows the number of columns, the top the number of rows: a claimed 2 x
    // 3 matrix closes at 405 with its brackets at 374.
    boarddrawing::drawBrackets(ctx, paint.fonts, shape.rows, kClaimOpen,
                               kClaimClose[shape.columns - 1], kClaimBracketTops[shape.rows - 1]);
    drawBlueExclamation(paint.fonts, ctx, kClaimExclamationX[shape.columns - 1]);
}

// Page 3's verdict and solution line; where the learner's answer goes after it, if anywhere.
std::optional<platform::Point>
drawScalarFeedback(const Painting& paint, platform::DrawingContext& ctx, const Exercise& judged) {
    // An empty result tells Draw_Feedback not to draw the learner's answer. That happens after a
    // right answer and also when A has no real format.
    if (!drawVerdict(paint, ctx, judged, kLineVerdictTop)) {
        return std::nullopt;
    }
    const int x0 = kSolutionLine.x;
    const int y0 = kSolutionLine.y;
    drawAligned(ctx, TextAlign::Right, x0 + kScalarValue.x, y0 + kScalarValue.y,
                boarddrawing::numberText(judged.scalar));
    drawAligned(ctx, TextAlign::Right, x0 + kScalarDot.x, y0 + kScalarDot.y, ".");
    const Format format = judged.formatA;
    // Has to come before the table lookups, which need a real format for their index.
    if (!judging::isFormat(format)) {
        return std::nullopt;
    }
    const ScalarLayout& layout = kScalarLayouts[tableIndex(format)];
    const judging::Shape shape = judging::shapeOf(format);
    // Shared by the operand and the product, since scaling keeps the shape.
    const int bracketTop = y0 + kScalarBracketTops[shape.rows - 1];

    boarddrawing::drawCells(ctx, judged.matrixA, shape, x0, y0, kScalarOperandColumns,
                            kScalarRowTops, TextAlign::Right);
    boarddrawing::drawBrackets(ctx, paint.fonts, shape.rows, x0 + kScalarOpen,
                               x0 + layout.operandClose, bracketTop);
    drawAligned(ctx, TextAlign::Right, x0 + layout.equals, y0 + kLineTextTop, "=");

    // Recomputed on every repaint from the snapshot; nothing is stored.
    const Cells product = judging::scaleCells(judged.matrixA, judged.scalar);
    // The comparison depends on the order of the Format enumerators, so moving or inserting one
    // changes which products are centred. The brackets below use the same alignment as the cells,
    // because their x values come from the same table row.
    const TextAlign productAlign =
        format <= kLastCentredProductFormat ? TextAlign::Centre : TextAlign::Right;
    boarddrawing::drawCells(ctx, product, shape, x0, y0, layout.productColumns, kScalarRowTops,
                            productAlign);
    ctx.selectFont(boarddrawing::bracketFont(paint.fonts, shape.rows));
    drawAligned(ctx, productAlign, x0 + layout.productOpen, bracketTop, "(");
    drawAligned(ctx, productAlign, x0 + layout.productClose, bracketTop, ")");
    // The bracket font depends on the number of rows; the text that follows needs the normal one
    // again.
    ctx.selectFont(paint.fonts.Font_Verdana20);

    drawAligned(ctx, TextAlign::Left, x0 + layout.nicht, y0 + kLineTextTop,
                Text_nicht(kNegationReason));
    // The first row of kScalarLayouts, for example, puts the answer at 205 + 350 = 555, on the
    // same y as the line.
    return platform::Point{x0 + layout.answer, y0};
}

} // namespace

void CTrainerDlg::Clear_Answer_Fields() {
    // In this form cell 0 holds the fixed "not defined" text instead of an entry, so the text is
    // put back rather than emptied.
    if (session.exercise().resultForm == ResultForm::NotDefined) {
        controls.Grid_Cell[0].setText(Text(kNotDefinedSection, kTitleLine));
        controls.Grid_Cell[0].setSelection(gridgeometry::kCaretPosition,
                                           gridgeometry::kCaretPosition);
    } else if (controls.Grid_Cell[0].exists()) {
        // How many cells exist depends on the page and form, hence the test before a cell is
        // emptied.
        controls.Grid_Cell[0].setText("");
    }
    // Runs to the end of the array and so, unlike destroyGrid, includes the extra determinant
    // field if it exists.
    for (std::size_t k = 1; k < controls.Grid_Cell.size(); ++k) {
        if (controls.Grid_Cell[k].exists()) {
            controls.Grid_Cell[k].setText("");
        }
    }
}

void CTrainerDlg::Draw_Feedback() {
    {
        // The inner block ends this context's life before the second switch calls methods that
        // work without it.
        platform::DrawingContext ctx(*this);
        ctx.setBackgroundTransparent(true);
        if (const std::optional<platform::Rect> band = bandOf(session.page())) {
            // Removes the previous verdict before anything new is drawn. The table also holds the
            // bands of the three pages drawn after this block, so theirs are cleared here too.
            ctx.fillRect(*band, colour::kBoardGreen);
        }
        switch (session.page()) {
        case Page::Transpose:
            drawTransposeFeedback(painting(), ctx, session.lastExercise());
            break;
        case Page::Sum:
            if (drawVerdict(painting(), ctx, session.lastExercise(), kLineVerdictTop)) {
                const int y = kSolutionLine.y;
                // Each call returns the x where the next piece begins, so the order of the calls
                // is the order on the line, and the width of A and B moves all that follows.
                int x = Draw_Operand_A(kSumLineStart, y);
                x = Draw_Operand_B(x, y);
                x = Draw_Sum_Solution(x, y);
                Draw_Answer(x, y);
            }
            break;
        case Page::Scalar:
            // Empty means there is no solution line for the answer to follow.
            if (const auto answerAt = drawScalarFeedback(painting(), ctx, session.lastExercise())) {
                Draw_Answer(answerAt->x, answerAt->y);
            }
            break;
        case Page::Product:
            if (drawVerdict(painting(), ctx, session.lastExercise(), kLineVerdictTop)) {
                const int x0 = kSolutionLine.x;
                const int y0 = kSolutionLine.y;
                drawAligned(ctx, TextAlign::Right, x0 + kProductLabelEnd, y0 + kLineTextTop,
                            "A   B =");
                // The dot is drawn into the gap of "A   B =", ending at 205 + 38 = 243 and 5
                // higher than the letters.
                drawAligned(ctx, TextAlign::Right, x0 + kProductDot.x, y0 + kProductDot.y, ".");
                // The product starts where the label ends, at 205 + 75 = 280.
                const int x = Draw_Product_Solution(x0 + kProductLabelEnd, y0);
                Draw_Answer(x, y0);
            }
            break;
        default:
            break;
        }
    }
    // These pages get only their cleared band from the block above; verdict and solution are left
    // to their own methods.
    switch (session.page()) {
    case Page::Determinant:
        Draw_Determinant_Feedback();
        break;
    case Page::Inverse:
        Draw_Inverse_Feedback();
        break;
    case Page::Special:
        Draw_Special_Feedback();
        break;
    default:
        break;
    }
}
