/*
 * Paints the window's pictures, the board and the parentheses around the result, and clears away
 * the answer input.
 */
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "window/boarddrawing.h"
#include "window/resultbrackets.h"
#include "window/trainerdlg.h"

namespace {

using platform::Rect;
using platform::Rgb;

// The rectangles adjoin, so moving one means moving its neighbours. The inner left bar at x 190 is
// 5 wide, so the green field starts at 195; being 690 wide, it ends at 885, where the right bar
// begins.
struct BoardFill {
    Rect rect;
    Rgb colour;
};

// The board: a black, a brown and a black frame around the green field.
constexpr BoardFill kBoard[] = {
    {{175, 100, 730, 5}, colour::kBlack},        {{175, 475, 730, 5}, colour::kBlack},
    {{175, 105, 5, 370}, colour::kBlack},        {{900, 105, 5, 370}, colour::kBlack},
    {{180, 105, 720, 10}, colour::kFrameBrown},  {{180, 465, 720, 10}, colour::kFrameBrown},
    {{180, 110, 10, 355}, colour::kFrameBrown},  {{890, 110, 10, 355}, colour::kFrameBrown},
    {{190, 115, 700, 5}, colour::kBlack},        {{190, 460, 700, 5}, colour::kBlack},
    {{190, 115, 5, 350}, colour::kBlack},        {{885, 115, 5, 350}, colour::kBlack},
    {{195, 120, 690, 340}, colour::kBoardGreen},
};

constexpr Rect kScoreBoxPlace{12, 492, 226, 124};

// The x is the centre of the opening parenthesis, and y is the base to which the format's dy is
// added. On the sum page the closing one is centred at 535 + closeOther.
platform::Point bracketAnchor(Page page) {
    switch (page) {
    case Page::Transpose:
    case Page::Scalar:
        return {435, 150};
    case Page::Sum:
    case Page::Product:
        return {535, 192};
    case Page::Inverse:
        return {500, 151};
    default:
        return {0, 0};
    }
}

} // namespace

void CTrainerDlg::Draw_Bitmap(int number, int x, int y, int width, int height) {
    const auto shown = painting().drawBitmap(number, x, y, width, height);
    if (!pictureLibraryTested) {
        // Set before session.start(), so a picture drawn as a result of the page change does not
        // start the error page again.
        pictureLibraryTested = true;
        if (shown == platform::PictureLibrary::Shown::NoLibrary) {
            session.start(Page::ResourceError);
        }
    }
}

void CTrainerDlg::Draw_Board() {
    platform::DrawingContext ctx(*this);
    for (const auto& fill : kBoard) {
        ctx.fillRect(fill.rect, fill.colour);
    }
}

void CTrainerDlg::Draw_Result_Brackets() {
    const std::optional<Format> format = formatOf(session.exercise().resultForm);
    // Without a format there is no kBrackets entry to look up, so nothing is drawn.
    if (!format) {
        return;
    }
    const BracketPlace& place = kBrackets[tableIndex(*format)];
    const platform::Point anchor = bracketAnchor(session.page());
    const int close = session.page() == Page::Product ? place.closeProduct : place.closeOther;

    platform::DrawingContext ctx(*this);
    ctx.setBackgroundTransparent(true);
    ctx.setTextColour(colour::kWhite);
    boarddrawing::drawBrackets(ctx, fonts, place.rows, anchor.x, anchor.x + close,
                               anchor.y + place.dy);
}

// Removes the input of the row-reduction and Prozesse pages too, whichever page is shown. The grid
// fields are destroyed, not hidden, so code that uses them later must test exists().
void CTrainerDlg::Reset_Answer_Input() {
    controls.Form_Box.setVisible(false);
    controls.Product_Form_Box.setVisible(false);
    for (auto& cell : controls.Grid_Cell) {
        cell.destroy();
    }
    gaussPage.removeInput();
    prozessePage.removeInput();
    session.chooseResultForm(ResultForm::None);
    platform::DrawingContext ctx(*this);
    ctx.fillRect(kScoreBoxPlace, colour::kWhite);
}
