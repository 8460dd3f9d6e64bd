/*
 * Draws the hints page and the information page, each from the texts of the page the session is
 * on. The session must therefore already stand on the page when one of these runs, or title and
 * instruction come from the wrong section. Both draw straight onto the window, so later drawing
 * covers earlier drawing.
 */
#include "core/picturebuttons.h"
#include "drawing/buttondrawing.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/textlines.h"
#include "textwerk.h"
#include "window/hintspage.h"
#include "window/trainerdlg.h"
#include "words.h"

namespace {

// The body of the hints page: lines 2 .. 13 of its texts, one below the other.
constexpr platform::Point kFirstHintAt{200, 130};
// Twelve lines from y = 130 put the last at 130 + 11 * 28 = 438, clear of the trainer's own lines,
// which start at 486.
constexpr int kHintLineSpacing = 28;

} // namespace

void CTrainerDlg::Show_Hints_Page() {
    Draw_Board();
    controls.Title_Edit.setText(Text(textSection(session.page()), kTitleLine));
    controls.Instruction_Edit.setText(Text(textSection(session.page()), kInstructionLine));
    platform::DrawingContext ctx(*this);
    // A check-button picture left behind by the page before.
    ctx.fillRect(picturebuttons::kCheckButtonPlace, colour::kWhite);
    ctx.selectFont(fonts.Font_Verdana14);
    ctx.setTextAlign(platform::TextAlign::Left);
    ctx.setBackgroundTransparent(true);
    // White shows only on the board, so Draw_Board has to come first; the lines below the board
    // switch to green.
    ctx.setTextColour(colour::kWhite);
    int y = kFirstHintAt.y;
    for (int line = kFirstHintLine; line <= kLastHintLine; ++line) {
        ctx.drawText(kFirstHintAt.x, y, Text(textSection(Page::Hints), line));
        y += kHintLineSpacing;
    }
    // Whatever the page before left below the board goes first.
    ctx.fillRect(hintspage::kOwnHintsArea, colour::kWhite);
    ctx.setTextColour(colour::kBoardGreen);
    // The cleared area ends at y = 585. Five lines start at 486 to 562 and fit; a sixth, at 581,
    // would run past the part that is wiped when the page is left.
    y = hintspage::kFirstOwnHintAt.y;
    for (const words::Word line : words::kOwnHints) {
        ctx.drawText(hintspage::kFirstOwnHintAt.x, y, words::word(line));
        y += hintspage::kOwnHintLineSpacing;
    }
}

void CTrainerDlg::Show_Info_Page() {
    controls.Title_Edit.setText(Text(textSection(session.page()), kTitleLine));
    controls.Instruction_Edit.setText(Text(textSection(session.page()), kInstructionLine));
    const auto& picture = picturebuttons::kInfoPagePicture;
    // The picture goes first because the link buttons stand on it and would be painted over.
    buttondrawing::drawPicture(painting(), picture);
    buttondrawing::drawButton(painting(), picturebuttons::Button::WebLink,
                              buttondrawing::Look::Normal);
    buttondrawing::drawButton(painting(), picturebuttons::Button::MailLink,
                              buttondrawing::Look::Normal);
}
