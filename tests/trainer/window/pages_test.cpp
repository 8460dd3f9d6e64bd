/*
 * Opens pages of the trainer in a window and checks the painted canvas pixel by pixel: the board
 * and its frame, the lines of the hints page, what a page change wipes out, and that a repaint
 * gives the same picture. Each test drives its own DialogDriver to a page, or calls a drawing
 * method itself, and then asks helpers such as allPixels and countPixels about rectangles. Where a
 * test needs a certain exercise kind or result form, it writes that into the session first,
 * because the drawing and the answer handling go by the session.
 */
#include "codenumbers.h"
#include "core/spokenboard.h"
#include "exercise/colours.h"
#include "windowtesting.h"
#include "words.h"

#include <QApplication>

namespace {

using platform::Rect;
using platform::Rgb;

struct BoardFill {
    Rect rect;
    Rgb colour;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBrown{100, 52, 4};

// From outside in: a black edge 5 wide, a brown band 10 wide, a black edge 5 wide, then the green
// field from (195, 120) up to, but not including, (885, 460). The other tests here take their
// green areas from that last rectangle.
const BoardFill kBoardFills[] = {
    {{175, 100, 730, 5}, kBlack},        {{175, 475, 730, 5}, kBlack},
    {{175, 105, 5, 370}, kBlack},        {{900, 105, 5, 370}, kBlack},
    {{180, 105, 720, 10}, kBrown},       {{180, 465, 720, 10}, kBrown},
    {{180, 110, 10, 355}, kBrown},       {{890, 110, 10, 355}, kBrown},
    {{190, 115, 700, 5}, kBlack},        {{190, 460, 700, 5}, kBlack},
    {{190, 115, 5, 350}, kBlack},        {{885, 115, 5, 350}, kBlack},
    {{195, 120, 690, 340}, kBoardGreen},
};

TEST(Board, EveryRectangleHasItsColour) {
    DialogDriver d;
    {
        platform::DrawingContext ctx(d.dialog());
        // A known white ground is laid first, so that the checks around the frame can tell whether
        // Draw_Board painted beyond it.
        ctx.fillRect({0, 0, 917, 629}, kWhite);
    }
    d->Draw_Board();
    for (const auto& fill : kBoardFills) {
        EXPECT_TRUE(allPixels(d, fill.rect, fill.colour));
    }
    // Nothing around it.
    EXPECT_TRUE(allPixels(d, {175, 99, 730, 1}, kWhite));
    // The frame ends at x = 175 + 730 = 905 and y = 475 + 5 = 480, so this column and the row
    // below are the first pixels outside it.
    EXPECT_TRUE(allPixels(d, {905, 100, 1, 380}, kWhite));
    EXPECT_TRUE(allPixels(d, {175, 480, 730, 1}, kWhite));
}

TEST(HintsPage, TwelveWhiteLinesOnTheBoardAndNoCheckButton) {
    DialogDriver d;
    d.openPage(2);
    // Something typed into the grid must not survive the change to the hints page, where no grid
    // cell may exist.
    d.type(d->controls.Grid_Cell[0], "7");
    d.openPage(Page::Hints);
    EXPECT_EQ(d->controls.Title_Edit.text(), Text(101, 0));
    EXPECT_EQ(d->controls.Instruction_Edit.text(), Text(101, 1));
    // The page's own lines run where the check button stands on an exercise page.
    EXPECT_FALSE(showsPicture(d, 105, kCheckPlace));
    EXPECT_EQ(existingGridCells(d.inside()), 0);
    EXPECT_FALSE(d->controls.Form_Box.isVisible());
    for (int line = 0; line < 12; ++line) {
        SCOPED_TRACE(line);
        // The lines are 28 apart and 17 high: the first starts at 130, the twelfth at 130 + 28 *
        // 11 = 438 and ends before 455, still above the frame at 460.
        const int y = 130 + 28 * line;
        EXPECT_GT(countPixels(d, {200, y, 685, 17}, kWhite), 300);
        // Only the board between the lines, and nothing left of their start.
        EXPECT_TRUE(allPixels(d, {195, y + 18, 690, std::min(10, 460 - y - 18)}, kBoardGreen));
        EXPECT_TRUE(allPixels(d, {195, y, 5, 17}, kBoardGreen));
    }
    EXPECT_TRUE(allPixels(d, {195, 120, 690, 10}, kBoardGreen));

    // A repaint must rebuild the hints exactly, so the canvas is copied before it can be painted
    // over.
    const QImage before = d->canvas().copy();
    d.repaint();
    EXPECT_TRUE(sameCanvas(d->canvas(), before));
}

TEST(HintsPage, ItsOwnLinesStandBelowTheBoardAndGoWithIt) {
    constexpr platform::Rect kBelowBoard{175, 481, 735, 104};
    DialogDriver d;
    const int ratio = static_cast<int>(d->canvasPixelRatio());
    // QImage::copy counts in the image's own pixels while the rectangle is in window coordinates.
    // With a ratio of 2 the area becomes (350, 962) with size 1470 x 208.
    const QRect below(kBelowBoard.x * ratio, kBelowBoard.y * ratio, kBelowBoard.w * ratio,
                      kBelowBoard.h * ratio);
    d.openPage(Page::Hints);
    for (int line = 0; line < static_cast<int>(words::kOwnHints.size()); ++line) {
        SCOPED_TRACE(line);
        EXPECT_GT(countPixels(d, {180, 486 + 19 * line, 720, 17}, colour::kBoardGreen), 100);
    }
    EXPECT_TRUE(allPixels(d, {175, 481, 5, 104}, kWhite)) << "nothing left of them";

    // Left for any page, the white below the board is what that page shows when opened from
    // an exercise page.
    for (const Page to : {Page::Sum, Page::Special, Page::Gauss, Page::Info, Page::Evaluation}) {
        SCOPED_TRACE(to);
        DialogDriver fromHints;
        fromHints.openPage(Page::Hints);
        fromHints.openPage(to);
        // The reference is the same page reached from an exercise page, not plain white, so
        // whatever the page itself paints below the board is allowed and only remains of the hints
        // make the two differ.
        DialogDriver fromExercise;
        fromExercise.openPage(Page::Transpose);
        fromExercise.openPage(to);
        EXPECT_TRUE(
            sameCanvas(fromHints->canvas().copy(below), fromExercise->canvas().copy(below)));
    }
    // Read out with the catalogue's lines.
    EXPECT_NE(spokenboard::hintsInWords().find("Strg+L: Lösungsweg"), std::string::npos);
}

TEST(InfoPage, ClearsEverythingOfThePageBefore) {
    for (Page from : std::initializer_list<Page>{Page::Sum, Page::Determinant, Page::Special,
                                                 Page::Hints, Page::Evaluation}) {
        SCOPED_TRACE(from);
        DialogDriver d;
        d.openPage(from);
        d.openPage(Page::Info);
        // Outside picture 124 the area from (175, 80) to (910, 585) is white.
        EXPECT_TRUE(allPixels(d, {175, 80, 5, 505}, kWhite));
        // With the strip before and the one after, this frames the picture on the left, right and
        // bottom, where remains of the earlier page would show.
        EXPECT_TRUE(allPixels(d, {861, 80, 49, 505}, kWhite));
        EXPECT_TRUE(allPixels(d, {175, 541, 735, 44}, kWhite));
        // The link buttons lie on it.
        EXPECT_TRUE(showsPicture(d, 124, {180, 60, 450, 481}));
        // Both link buttons start at x = 638, to the right of the part of picture 124 compared
        // above, which ends at 180 + 450 = 630.
        EXPECT_TRUE(showsPicture(d, 125, {638, 195, 150, 25}));
        EXPECT_TRUE(showsPicture(d, 127, {638, 141, 150, 25}));
        EXPECT_EQ(existingGridCells(d.inside()), 0);
    }
}

TEST(PageSwitch, LeavesNoFormLabelBehindOnPagesWithoutTheBox) {
    for (Page to : std::initializer_list<Page>{Page::Determinant, Page::Inverse, Page::Special,
                                               Page::Evaluation}) {
        SCOPED_TRACE(to);
        DialogDriver d;
        d.openPage(4);
        // Without this check the test would also pass if page 4 had never painted a label, since
        // the strip would be white from the start.
        EXPECT_LT(countPixels(d, {175, 80, 575, 15}, kWhite), 575 * 15); // the label is there
        d.openPage(to);
        EXPECT_TRUE(allPixels(d, {175, 80, 575, 15}, kWhite));
        EXPECT_TRUE(allPixels(d, {470, 500, 65, 66}, kWhite));
        if (to == Page::Evaluation) {
            EXPECT_TRUE(allPixels(d, kCheckPlace, kWhite));
        }
    }
}

TEST(Repaint, ShowsTheSameExerciseAndFeedbackAgain) {
    for (const Page page : kExercisePages) {
        SCOPED_TRACE(page);
        DialogDriver d;
        d.openPage(page);
        // On the other exercise pages Enter brings up feedback, which then has to survive the
        // repaint too. On these two the exercise alone is compared.
        if (page != Page::Determinant && page != Page::Special) {
            d.enter();
        }
        // Kept as a copy: a repaint that quietly drew a new exercise would change the numbers
        // under the learner's answer.
        const Cells exercise = d->session.exercise().matrixA;
        const QImage before = d->canvas().copy();
        d.repaint();
        EXPECT_EQ(d->session.exercise().matrixA, exercise);
        EXPECT_TRUE(sameCanvas(d->canvas(), before));

        // Restored from the task bar: the window comes back blank and is painted anew.
        d->setWindowState(Qt::WindowMinimized);
        d.flush();
        d->setWindowState(Qt::WindowNoState);
        d.flush();
        EXPECT_EQ(d->session.exercise().matrixA, exercise);
        EXPECT_TRUE(sameCanvas(d->canvas(), before));
    }
}

TEST(DeterminantPage, AnswerButtonExercisesIgnoreEnterAndTheCheckButtonPlace) {
    DialogDriver d;
    d.openPage(5);
    // Set directly, since the exercise that the page drew may be of either sort.
    d->session.editBoard().detKind =
        DeterminantKind::EqualRows; // an exercise answered with the answer buttons
    d.enter();
    d.click(DialogDriver::Check_Button);
    EXPECT_FALSE(d.ended());
    // Right and wrong counts are added because only the fact that an answer was judged matters
    // here, not the verdict.
    EXPECT_EQ(d->session.scores().Right_Count[Page::Determinant] +
                  d->session.scores().Wrong_Count[Page::Determinant],
              0.0);
    d->session.editBoard().detKind = asReason(7); // an exercise whose value is typed
    // The same click now counts once. A sum of 1 also confirms that the earlier Enter and click
    // left nothing behind.
    d.click(DialogDriver::Check_Button);
    EXPECT_EQ(d->session.scores().Right_Count[Page::Determinant] +
                  d->session.scores().Wrong_Count[Page::Determinant],
              1.0);
}

struct BracketCase {
    int page;
    int form;
    // Centre of "(", checked in the same way as closeX.
    int x0;
    int closeX; // centre of ")"
    int top;    // top of the cell of both parentheses
};

class ResultBrackets : public ::testing::TestWithParam<BracketCase> {};

// Calls the drawing on a bare board with only page and form set, then finds each parenthesis by
// looking for pixels that are not green and measures their bounding box.
TEST_P(ResultBrackets, StandAroundTheGridOfTheChosenForm) {
    const BracketCase& c = GetParam();
    DialogDriver d;
    d->Draw_Board();
    d->session.showAs(asPage(c.page));
    d->session.editBoard().resultForm = asForm(c.form);
    d->Draw_Result_Brackets();
    // The height follows the rows of the form: codes 0 and 1 have one row, 2 to 4 two rows, 5 to 7
    // three rows.
    const int height = c.form <= 1 ? 20 : c.form <= 4 ? 48 : 80;
    // Each parenthesis is a narrow white mark centred on its x within its cell.
    for (int x : {c.x0, c.closeX}) {
        SCOPED_TRACE(x);
        // Within the green field only; the tallest ones reach up to the frame.
        const int aroundTop = std::max(120, c.top - 10);
        const Rect around{x - 8, aroundTop, 17, c.top + height + 10 - aroundTop};
        const int ink = around.w * around.h - countPixels(d, around, kBoardGreen);
        EXPECT_GT(ink, height / 2);
        // Start values beyond any pixel of the window, so the first ink pixel replaces all four.
        int left = 9999, right = -1, top = 9999, bottom = -1;
        for (int y = around.y; y < around.y + around.h; ++y) {
            for (int px = around.x; px < around.x + around.w; ++px) {
                if (d.pixel(px, y) != kBoardGreen) {
                    left = std::min(left, px);
                    right = std::max(right, px);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Compares doubled values to avoid halves: left + right is twice the middle, so a
        // difference of 4 allows the mark to sit 2 pixels off its centre.
        EXPECT_LE(std::abs(left + right - 2 * x), 4);
        EXPECT_GE(top, c.top);
        EXPECT_LE(bottom, c.top + height + 2);
        // A dot or short dash could pass the checks above; the mark must also span more than half
        // the height.
        EXPECT_GT(bottom - top, height / 2);
    }
    // Nothing else: all ink lies around the two parentheses.
    const int total = countPixels(d, {195, 120, 690, 340}, kBoardGreen);
    // The allowance is twice the two search areas. With height 20 it is 4 * 40 * 17 = 2720 pixels,
    // so a further drawing of any size on the field would break it.
    EXPECT_GT(total, 690 * 340 - 4 * (height + 20) * 17);
}

// All eight matrix forms occur. Form 7 comes twice because the place depends on the page as well,
// and forms 2, 3 and 4 show ")" moving right as columns are added.
INSTANTIATE_TEST_SUITE_P(
    Forms, ResultBrackets,
    ::testing::Values(BracketCase{1, 0, 435, 525, 150}, BracketCase{3, 1, 435, 565, 150},
                      BracketCase{2, 2, 535, 583, 175}, BracketCase{4, 3, 535, 627, 175},
                      BracketCase{2, 4, 535, 663, 175}, BracketCase{4, 5, 535, 588, 158},
                      BracketCase{6, 7, 500, 630, 117}, BracketCase{4, 7, 535, 670, 158},
                      BracketCase{1, 6, 435, 523, 116}));

// Forms without a grid, and two codes above Scalar, must leave the green field untouched.
TEST(ResultBrackets, OtherFormsDrawNothing) {
    for (int form : std::initializer_list<int>{
             number(ResultForm::None), number(ResultForm::NotDefined), number(ResultForm::Scalar),
             number(ResultForm::Scalar) + 1, number(ResultForm::Scalar) + 2}) {
        DialogDriver d;
        d->Draw_Board();
        d->session.showAs(Page::Product);
        d->session.editBoard().resultForm = asForm(form);
        d->Draw_Result_Brackets();
        EXPECT_TRUE(allPixels(d, {195, 120, 690, 340}, kBoardGreen));
    }
}

} // namespace
