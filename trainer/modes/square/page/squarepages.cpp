/*
 * Shows the determinant, inverse and special-matrix pages and handles their picture buttons. Each
 * page clears its area, paints the board and, where there are entry fields, raises them above the
 * canvas afterwards. Mouse and keyboard share Press_Point: a press draws the pressed picture, and
 * a release counts only if that point lies on the button. Both ways end in Answer_With_Button,
 * which hands the answer to the session and shows the page again.
 */
#include "core/fieldnames.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/textlines.h"
#include "modes/pagerules.h"
#include "modes/square/page/sketchpainter.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/squarelayout.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

#include <span>

namespace {

void fillRect(platform::DialogWindow& dialog, const platform::Rect& rect, platform::Rgb colour) {
    platform::DrawingContext ctx(dialog);
    ctx.fillRect(rect, colour);
}

// The cells of the answer grid that a 2x2 or 3x3 result uses.
constexpr std::array<int, 4> kGridCells2x2{0, 1, 3, 4};
constexpr std::array<int, 9> kGridCells3x3{0, 1, 2, 3, 4, 5, 6, 7, 8};
// The determinant's field follows the nine result cells 0 to 8 in the same array.
constexpr int kDeterminantGridCell = 9;

// Lines of the catalogue's page texts: the instruction, and page 5's second one for the buttons.

} // namespace

void CTrainerDlg::Show_Determinant_Page() {
    if (session.showExercise()) {
        controls.Instruction_Edit.setText(
            Text(textSection(Page::Determinant),
                 instructionLine(Page::Determinant, session.exercise().detKind)));
    }
    Draw_Score_Box();
    fillRect(*this, kDeterminantExerciseArea, colour::kBoardGreen);
    paintSketch(painting(), determinantBoard(session.exercise().matrixA, session.exercise().formatA,
                                             session.exercise().detKind));

    platform::EditField& field = controls.Grid_Cell[0];
    // A determinant that is zero for a visible reason is answered with buttons, so the number
    // field is removed and gets no focus. The next exercise that needs it creates it again below.
    if (isZeroReason(session.exercise().detKind)) {
        field.destroy();
        return;
    }
    // An existing field is kept but has to come back above the board that was just painted.
    if (field.exists()) {
        field.bringAboveCanvas();
    } else {
        platform::EditField::Style style;
        style.align = platform::TextAlign::Centre;
        field.create(*this, kDeterminantFieldRect, kDeterminantFieldId, style);
        field.setAccessibleName(fieldnames::kDeterminant);
        field.setAccessibleEmptyValue(fieldnames::kEmptyValue);
    }
    field.setFocus();
}

void CTrainerDlg::Show_Inverse_Page() {
    controls.Instruction_Edit.setText(Text(textSection(Page::Inverse), kInstructionLine));
    fillRect(*this, kInverseExerciseArea, colour::kBoardGreen);
    if (session.showExercise()) {
        On_Form_Box_Change();
    }
    Draw_Result_Brackets();
    // The grid is always three cells wide, so a 2x2 result uses the cells 0, 1, 3 and 4: row 1,
    // column 0 is 1 * 3 + 0 = 3.
    const std::span<const int> resultCells = session.exercise().formatA == Format::Matrix3x3
                                                 ? std::span<const int>(kGridCells3x3)
                                                 : kGridCells2x2;
    platform::EditField& determinantField = controls.Grid_Cell[kDeterminantGridCell];
    // The fields are not created in this method, so each is tested before use.
    if (determinantField.exists()) {
        determinantField.bringAboveCanvas();
    }
    for (int k : resultCells) {
        if (controls.Grid_Cell[k].exists()) {
            controls.Grid_Cell[k].bringAboveCanvas();
        }
    }
    Draw_Score_Box();
    paintSketch(painting(), inverseBoard(session.exercise().matrixA, session.exercise().formatA));
    if (determinantField.exists()) {
        determinantField.setFocus();
    }
    Draw_Bitmap(kCheckButtonPicture, kCheckButtonRect.x, kCheckButtonRect.y, kCheckButtonRect.w,
                kCheckButtonRect.h);
}

void CTrainerDlg::Show_Special_Page() {
    controls.Instruction_Edit.setText(Text(textSection(Page::Special), kInstructionLine));
    fillRect(*this, kCheckButtonRect, colour::kWhite);
    // The return value is not needed, because the instruction set above is the same for every
    // exercise of this page.
    session.showExercise();
    Draw_Score_Box();
    fillRect(*this, kSpecialExerciseArea, colour::kBoardGreen);
    paintSketch(painting(),
                specialBoard(session.exercise().matrixA, session.exercise().specialKind));
}

void CTrainerDlg::Draw_Determinant_Answer_Buttons() {
    paintSketch(painting(), answerButtonsSketch(kDeterminantAnswerButtons));
}

void CTrainerDlg::Draw_Special_Answer_Buttons() {
    paintSketch(painting(), answerButtonsSketch(kSpecialAnswerButtons));
}

// Draws the pressed picture and nothing more; Press_Point is not set here, though
// Release_Answer_Button depends on it. A point beside the buttons changes nothing.
void CTrainerDlg::Press_Answer_Button(platform::Point p) {
    const auto button =
        answerButtonAt(shownAnswerButtons(session.page(), session.exercise().detKind), p);
    if (button) {
        paintSketch(painting(), pressedAnswerButtonSketch(*button));
    }
}

// Returns false when press and release do not click the same button, which tells the caller that
// no answer was given.
bool CTrainerDlg::Release_Answer_Button(platform::Point release) {
    const auto button = clickedAnswerButton(
        shownAnswerButtons(session.page(), session.exercise().detKind), Press_Point, release);
    if (!button) {
        return false;
    }
    Answer_With_Button(*button);
    return true;
}

void CTrainerDlg::Answer_With_Button(const AnswerButton& button) {
    // Read before the answer is handed in, so that the page shown again is the one the button
    // belongs to, whatever answering does to the session.
    const bool determinantPage = session.page() == Page::Determinant;
    // A span of length one redraws just this button over its pressed picture.
    paintSketch(painting(), answerButtonsSketch(std::span(&button, 1)));
    if (session.answerWithButton(button.kind, Gather_Answer())) {
        Show_Verdict();
    }
    if (determinantPage) {
        Show_Determinant_Page();
    } else {
        Show_Special_Page();
    }
}

void CTrainerDlg::pressAnswerButton(int index) {
    // The index counts within the buttons now shown and is not checked, so it must come from that
    // same list.
    const AnswerButton& button =
        shownAnswerButtons(session.page(), session.exercise().detKind)[index];
    // The window has one press, the mouse's or a key's: a mouse press elsewhere before the key
    // is let go takes it away, and a key let go counts a press that the mouse made on its button.
    const platform::Rect r = buttonRect(button);
    // The centre stands in for a mouse position and surely hits the button. For the origin 200,
    // 200 it is 200 + 250 / 2 = 325 and 200 + 31 / 2 = 215.
    Press_Point = {r.x + r.w / 2, r.y + r.h / 2};
    paintSketch(painting(), pressedAnswerButtonSketch(button));
}

void CTrainerDlg::releaseAnswerButton(int index) {
    const AnswerButton& button =
        shownAnswerButtons(session.page(), session.exercise().detKind)[index];
    if (platform::hits(buttonRect(button), Press_Point)) {
        Answer_With_Button(button);
    } else {
        Restore_Buttons();
    }
}
