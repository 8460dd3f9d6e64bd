/*
 * Brings clicks and keys to the picture buttons and moves the window from page to page. A press
 * stores its point and draws the button pressed; the release must hit the same button before
 * Click_Button runs the action, and keys arrive there too. The page openers keep one order: leave
 * the old page, clear its large picture while the session still names it, switch the session, then
 * draw the new page. What differs between exercise pages stands in a table, except for modes with
 * a page of their own.
 */
#include "core/picturebuttons.h"
#include "drawing/buttondrawing.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/resultforms.h"
#include "exercise/textlines.h"
#include "links.h"
#include "modes/pagerules.h"
#include "modes/registry.h"
#include "modes/square/rules/answerbuttons.h"
#include "textwerk.h"
#include "window/hintspage.h"
#include "window/keyactions.h"
#include "window/trainerdlg.h"

namespace {

using buttondrawing::drawButton;
using buttondrawing::drawPicture;
using buttondrawing::Look;
using picturebuttons::Button;
using picturebuttons::hitRectOf;
using picturebuttons::pictureButton;
using picturebuttons::PictureButton;
using platform::Point;
using platform::Rect;

// What the large pictures of the main menu and the information page covered.
constexpr Rect kLargePictureArea{175, 80, 735, 505};
// The strip above the board where the label of the result-form box stands. It reaches further
// left than the original's 200 pixels, because the stand-in face writes the label wider.
constexpr Rect kFormLabelArea{450, 80, 300, 15};
// Replaces the mouse point once a button has taken it. The table's buttons begin at x = 10 or
// further right, so later tests in the same pass find nothing here.
constexpr Point kNowhere{0, 0};
constexpr const char* kMailSubject = "Korvina";

bool reacts(const Session& session, const PictureButton& b) {
    return picturebuttons::reactsOn(b, session.page(), session.exercise().detKind);
}

void fillWhite(platform::DialogWindow& dialog, const Rect& r) {
    platform::DrawingContext ctx(dialog);
    ctx.fillRect(r, colour::kWhite);
}

bool leavesLargePicture(Page page) {
    return page == Page::MainMenu || page == Page::Info;
}

// Lines of a page's texts in the catalogue.

enum class FormBox { None, Form, Product };
// AfterExercise is for pages whose instruction may depend on the exercise, which is known only
// once the page routine has run.
enum class InstructionTime { BeforeExercise, AfterExercise };

// How opening an exercise page differs from page to page.
struct ExercisePageSettings {
    Page page;
    FormBox formBox; // the box with which the learner chooses the result's form
    // Set for pages without a form box, where a label left by the page before would otherwise stay
    // above the board.
    bool clearsFormLabel;
    InstructionTime instruction;
    // Page 1 paints its board before the buttons, the others after them.
    bool boardBeforeButtons;
    // Has an effect only where boardBeforeButtons is false, because the opener asks for it inside
    // that branch.
    bool answerButtonsWithBoard;
    // A page answered with buttons (or, on page 5, one field of its own) has no answer grid.
    bool withoutGrid;
};

constexpr ExercisePageSettings kExercisePageSettings[] = {
    {Page::Transpose, FormBox::Form, false, InstructionTime::BeforeExercise, true, false, false},
    {Page::Sum, FormBox::Form, false, InstructionTime::BeforeExercise, false, false, false},
    {Page::Scalar, FormBox::Form, false, InstructionTime::BeforeExercise, false, false, false},
    {Page::Product, FormBox::Product, false, InstructionTime::BeforeExercise, false, false, false},
    {Page::Determinant, FormBox::None, true, InstructionTime::AfterExercise, false, false, true},
    {Page::Inverse, FormBox::None, true, InstructionTime::AfterExercise, false, false, false},
    {Page::Special, FormBox::None, true, InstructionTime::AfterExercise, false, true, true},
};

// A page without a row gets the first row, that of Transpose. Modes with a page of their own do
// not come here, as Open_Exercise_Page returns before the lookup.
const ExercisePageSettings& exercisePageSettings(Page page) {
    for (const ExercisePageSettings& settings : kExercisePageSettings) {
        if (settings.page == page) {
            return settings;
        }
    }
    return kExercisePageSettings[0];
}

// Returns a pointer to a box owned by the controls, or null for a page without one; the caller
// tests it before each use.
platform::DropDownList* formBoxOf(DialogControls& controls, FormBox box) {
    switch (box) {
    case FormBox::Form:
        return &controls.Form_Box;
    case FormBox::Product:
        return &controls.Product_Form_Box;
    case FormBox::None:
        break;
    }
    return nullptr;
}

} // namespace

// Page openers call this first and afterwards still ask session.page() which page is being left.
// The page may therefore change only in their later openPage or openExercisePage call. The hints
// area is cleared here because its lines stand on white that the next page need not repaint.
void CTrainerDlg::Leave_Page() {
    if (session.page() == Page::Hints) {
        fillWhite(*this, hintspage::kOwnHintsArea);
    }
    session.leavePage();
    answerFollower.showButtonAsOffered();
    worksheetControl.setShown(false);
    progressControl.hide();
    Reset_Answer_Input();
}

void CTrainerDlg::onLeftButtonDown(Point p) {
    // Kept for the release, which compares it with the button under the mouse.
    Press_Point = p;
    Point at = p;
    auto press = [&](const PictureButton& b) {
        if (reacts(session, b) && platform::hits(hitRectOf(b), at)) {
            drawButton(painting(), b, Look::Pressed);
            at = kNowhere;
        }
    };
    for (const Page page : kExercisePages) {
        press(pictureButton(picturebuttons::columnButton(page)));
    }
    // Takes the point as the column left it: if a column button was hit, this is kNowhere and no
    // answer button is pressed as well.
    Press_Answer_Button(at);
    for (Button b : {Button::Quit, Button::Check, Button::Hints, Button::Evaluation, Button::Info,
                     Button::WebLink, Button::MailLink}) {
        press(pictureButton(b));
    }
}

void CTrainerDlg::onLeftButtonUp(Point p) {
    if (session.page() == Page::ResourceError) {
        return;
    }
    Point at = p;
    // A click counts when the press and the release both fall on the button.
    auto clicked = [&](Button button) {
        const PictureButton& b = pictureButton(button);
        // Both points must lie in the same button. Pressing on Hints and letting go on Info
        // satisfies neither, so nothing is opened.
        if (reacts(session, b) && platform::hits(hitRectOf(b), at) &&
            platform::hits(hitRectOf(b), Press_Point)) {
            // Click_Button may change the page while the loops are still running. With the point
            // used up, a button that starts to react on the new page cannot take the same click.
            at = kNowhere;
            return true;
        }
        return false;
    };
    for (const Page page : kExercisePages) {
        if (clicked(picturebuttons::columnButton(page))) {
            Click_Button(picturebuttons::columnButton(page));
        }
    }
    if (Release_Answer_Button(at)) {
        at = kNowhere;
    }
    for (Button b : {Button::Quit, Button::Check, Button::Hints, Button::Info, Button::WebLink,
                     Button::MailLink, Button::Evaluation}) {
        if (clicked(b)) {
            Click_Button(b);
        }
    }
    // No button took the release, for instance after dragging off a pressed one, so the set is
    // drawn again to remove the pressed look.
    if (at.x != 0) {
        Restore_Buttons();
    }
}

// Does not ask whether the button reacts on this page; the mouse release and clickButton test that
// before calling.
void CTrainerDlg::Click_Button(Button button) {
    if (picturebuttons::isColumnButton(button)) {
        Open_Exercise_Page(picturebuttons::columnPage(button));
        return;
    }
    switch (button) {
    case Button::Quit:
        endDialog(platform::DialogResult::Cancel);
        break;
    case Button::Check:
        Check_Answer();
        break;
    case Button::Hints:
        Open_Hints_Page();
        break;
    case Button::Info:
        Open_Info_Page();
        break;
    // The link buttons open another program and stay on this page, so they are shown at rest
    // again at once (nothing else would redraw them).
    case Button::WebLink:
        platform::openWebAddress(KORVINA_WEB_ADDRESS);
        drawButton(painting(), Button::WebLink, Look::Normal);
        break;
    case Button::MailLink:
        platform::openMailMessage(KORVINA_MAIL_ADDRESS, kMailSubject);
        drawButton(painting(), Button::MailLink, Look::Normal);
        break;
    case Button::Evaluation:
        Open_Evaluation_Page();
        break;
    default:
        break;
    }
}

void CTrainerDlg::Check_Answer() {
    // The answer is evaluated first because the page routine then runs on the state this leaves in
    // the session.
    Evaluate_Answer();
    Run_Page_Routine(session.page());
}

bool CTrainerDlg::preTranslateKey(const platform::KeyMessage& message) {
    return keyactions::handleKey(*this, message);
}

bool CTrainerDlg::Step_Result_Form(int step) {
    const std::optional<ResultForm> form =
        steppedResultForm(session.page(), session.exercise().resultForm, step);
    // No form lies in that direction. Session and box stay as they are, and false lets the key go
    // on.
    if (!form) {
        return false;
    }
    // The session gets the new form before the box is shown and its change handler runs.
    session.chooseResultForm(*form);
    Show_Result_Form();
    // Pages 1 to 3 share the box of the formats; the product's box offers the scalar as well.
    if (session.page() != Page::Product) {
        On_Form_Box_Change();
    } else {
        On_Product_Form_Box_Change();
    }
    return true;
}

void CTrainerDlg::Restore_Buttons() {
    Draw_Button_Set(session.page());
}

// Draws the buttons that belong to a page, at rest. An exercise page has its button selected in
// the column; Hints, Info and Evaluation have theirs selected in the bottom row; the main menu has
// none selected and stops after Quit.
void CTrainerDlg::Draw_Button_Set(Page page) {
    const PageButtons shown = pageButtons(page, session.exercise().detKind);
    if (!shown.common) {
        return;
    }
    const bool exercisePage = isExercisePage(page);
    const bool ownButton = !exercisePage && page != Page::MainMenu;
    Draw_Button_Column(exercisePage ? std::optional(page) : kNoSelectedPage);
    Draw_Bottom_Row(ownButton ? std::optional(page) : kNoSelectedPage);
    drawButton(painting(), Button::Quit, Look::Normal);
    if (page == Page::MainMenu) {
        return; // its large picture takes the header's place
    }
    drawPicture(painting(), picturebuttons::Header_Picture);
    // At most one of the three is drawn: determinant answers win over special answers, and the
    // check button comes only when neither applies.
    if (shown.determinantAnswers) {
        Draw_Determinant_Answer_Buttons();
    } else if (shown.specialAnswers) {
        Draw_Special_Answer_Buttons();
    } else if (shown.check) {
        drawButton(painting(), Button::Check, Look::Normal);
    }
    if (shown.links) {
        drawButton(painting(), Button::WebLink, Look::Normal);
        drawButton(painting(), Button::MailLink, Look::Normal);
    }
}

void CTrainerDlg::Open_Exercise_Page(Page page) {
    // These pages skip the settings table, the form boxes and the page routine. Their own object
    // draws the rest after the common buttons.
    if (modes::of(page).hasOwnPage()) {
        // Its own fields and texts, and nothing asked of the engine.
        Leave_Page();
        // Still the page being left, since the session is switched only further down. Asked after
        // the switch, this would test the new page and leave the old picture standing.
        if (leavesLargePicture(session.page())) {
            fillWhite(*this, kLargePictureArea);
        }
        fillWhite(*this, kFormLabelArea);
        session.openExercisePage(page);
        fillWhite(*this, picturebuttons::kRightPicture.place);
        Draw_Button_Set(page);
        if (page == Page::Prozesse) {
            prozessePage.open();
        } else {
            gaussPage.open();
        }
        return;
    }
    const ExercisePageSettings& settings = exercisePageSettings(page);
    platform::DropDownList* formBox = formBoxOf(controls, settings.formBox);
    Leave_Page();
    if (formBox) {
        formBox->setVisible(true);
        // Empties the box until Show_Result_Form runs for the starting form chosen below.
        formBox->setCurrentIndex(-1);
    }
    if (leavesLargePicture(session.page())) {
        fillWhite(*this, kLargePictureArea);
    }
    if (settings.clearsFormLabel) {
        fillWhite(*this, kFormLabelArea);
    }
    session.openExercisePage(page);
    controls.Title_Edit.setText(Text(textSection(page), kTitleLine));
    if (settings.instruction == InstructionTime::BeforeExercise) {
        controls.Instruction_Edit.setText(Text(textSection(page), kInstructionLine));
    }
    // The right and wrong pictures share this place, so one fill removes either verdict.
    fillWhite(*this, picturebuttons::kRightPicture.place);
    if (settings.boardBeforeButtons) {
        Draw_Board();
    }
    Draw_Button_Column(page);
    Draw_Bottom_Row(kNoSelectedPage);
    drawButton(painting(), Button::Quit, Look::Normal);
    drawPicture(painting(), picturebuttons::Header_Picture);
    if (formBox) {
        // Every page with a form box opens on the 1x2 matrix, whatever form was chosen before. The
        // session is set first, then the box, then the handler that belongs to it.
        session.chooseResultForm(ResultForm::Matrix1x2);
        Show_Result_Form();
        if (settings.formBox == FormBox::Form) {
            On_Form_Box_Change();
        } else {
            On_Product_Form_Box_Change();
        }
    }
    if (!settings.boardBeforeButtons) {
        Draw_Board();
        if (settings.answerButtonsWithBoard) {
            Draw_Special_Answer_Buttons();
        }
    }
    // Such a page has no form box, yet it runs the product box's handler, with the form None set
    // beforehand.
    if (settings.withoutGrid) {
        session.chooseResultForm(ResultForm::None);
        On_Product_Form_Box_Change();
    }
    // Runs after form and board are in place. Feedback is drawn on top of its result, and a late
    // instruction reads the exercise as it stands after this call.
    Run_Page_Routine(page);
    if (session.feedbackShown()) {
        Draw_Feedback();
    }
    if (settings.instruction == InstructionTime::AfterExercise) {
        // Page 5 asks for a value or for a reason, as its new exercise needs.
        controls.Instruction_Edit.setText(
            Text(textSection(page), instructionLine(page, session.exercise().detKind)));
    }
}

void CTrainerDlg::Open_Hints_Page() {
    Leave_Page();
    if (leavesLargePicture(session.page())) {
        fillWhite(*this, kLargePictureArea);
    }
    // Has to come before Show_Hints_Page, which takes title and instruction from the session's
    // page.
    session.openPage(Page::Hints);
    // The verdict's place, x 470 to 535 and y 500 to 566, lies inside the area of the trainer's
    // own hints. Cleared after the page is drawn, it would cut a hole in those lines.
    fillWhite(*this, picturebuttons::kRightPicture.place);
    Show_Hints_Page();
    Draw_Button_Set(Page::Hints);
}

void CTrainerDlg::Open_Info_Page() {
    Leave_Page();
    // Cleared whichever page is left, because this page puts a large picture of its own there.
    fillWhite(*this, kLargePictureArea);
    session.openPage(Page::Info);
    // The page's picture reaches down to y = 541 and the verdict's place starts at 500, so this
    // fill must come before the picture.
    fillWhite(*this, picturebuttons::kRightPicture.place);
    Show_Info_Page();
    Draw_Button_Set(Page::Info);
}

void CTrainerDlg::Open_Evaluation_Page() {
    Leave_Page();
    if (leavesLargePicture(session.page())) {
        fillWhite(*this, kLargePictureArea);
    }
    fillWhite(*this, kFormLabelArea);
    session.openPage(Page::Evaluation);
    fillWhite(*this, picturebuttons::kRightPicture.place);
    Show_Evaluation_Page();
    Draw_Button_Set(Page::Evaluation);
    // Follows once the session is on the page and its contents and buttons are drawn; Leave_Page
    // had hidden the progress control.
    progressControl.follow(Page::Evaluation);
}
