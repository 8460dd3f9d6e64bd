#include "exercise/pagerules.h"
#include "exercise/textlines.h"
#include "links.h"
#include "squarepages/answerbuttons.h"
#include "textwerk.h"
#include "window/buttondrawing.h"
#include "window/colours.h"
#include "window/keyactions.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

namespace {

using buttondrawing::drawButton;
using buttondrawing::drawPicture;
using buttondrawing::Look;
using buttondrawing::placeOf;
using picturebuttons::Button;
using picturebuttons::pictureButton;
using picturebuttons::PictureButton;
using platform::Point;
using platform::Rect;

// What the large pictures of the main menu and the information page covered.
constexpr Rect kLargePictureArea{175, 80, 735, 505};
// The strip above the board where the label of the result-form box stands. It reaches further
// left than the original's 200 pixels, because the stand-in face writes the label wider.
constexpr Rect kFormLabelArea{450, 80, 300, 15};
constexpr Point kNowhere{0, 0};
constexpr const char* kMailSubject = "Korvina";

Rect hitRectOf(const PictureButton& b) {
    Rect r = placeOf(b);
    r.w = b.hitWidth;
    return r;
}

bool checkButtonShown(const CTrainerDlg& dialog) {
    return isCheckButtonShown(dialog.session.page(), dialog.session.exercise().detKind);
}

bool reacts(const CTrainerDlg& dialog, const PictureButton& b) {
    if (b.ownPage == dialog.session.page()) {
        return false;
    }
    if (b.onlyPage != picturebuttons::kAnyPage && b.onlyPage != dialog.session.page()) {
        return false;
    }
    return b.button != Button::Check || checkButtonShown(dialog);
}

void fillWhite(CTrainerDlg& dialog, const Rect& r) {
    platform::DrawingContext ctx(dialog);
    ctx.fillRect(r, colour::kWhite);
}

// The shared first steps of every page switch.
void leavePage(CTrainerDlg& dialog) {
    dialog.session.leavePage();
    dialog.solutionControl.setShown(false);
    dialog.worksheetControl.setShown(false);
    dialog.Reset_Answer_Input();
}

bool leavesLargePicture(int page) {
    return page == kPageMainMenu || page == kPageInfo;
}

// Lines of a page's texts in the catalogue.

enum class FormBox { None, Form, Product };
enum class InstructionTime { BeforeExercise, AfterExercise };

// How opening an exercise page differs from page to page.
struct ExercisePageSettings {
    int page;
    FormBox formBox; // the box with which the learner chooses the result's form
    bool clearsFormLabel;
    InstructionTime instruction;
    // Page 1 paints its board before the buttons, the others after them.
    bool boardBeforeButtons;
    bool answerButtonsWithBoard;
    // A page answered with buttons (or, on page 5, one field of its own) has no answer grid.
    bool withoutGrid;
};

constexpr ExercisePageSettings kExercisePages[] = {
    {kPageTranspose, FormBox::Form, false, InstructionTime::BeforeExercise, true, false, false},
    {kPageSum, FormBox::Form, false, InstructionTime::BeforeExercise, false, false, false},
    {kPageScalar, FormBox::Form, false, InstructionTime::BeforeExercise, false, false, false},
    {kPageProduct, FormBox::Product, false, InstructionTime::BeforeExercise, false, false, false},
    {kPageDeterminant, FormBox::None, true, InstructionTime::AfterExercise, false, false, true},
    {kPageInverse, FormBox::None, true, InstructionTime::AfterExercise, false, false, false},
    {kPageSpecial, FormBox::None, true, InstructionTime::AfterExercise, false, true, true},
};

const ExercisePageSettings& exercisePageSettings(int page) {
    for (const ExercisePageSettings& settings : kExercisePages) {
        if (settings.page == page) {
            return settings;
        }
    }
    return kExercisePages[0];
}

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

void runFormBoxHandler(CTrainerDlg& dialog, FormBox box) {
    if (box == FormBox::Form) {
        dialog.On_Form_Box_Change();
    } else if (box == FormBox::Product) {
        dialog.On_Product_Form_Box_Change();
    }
}

} // namespace

void CTrainerDlg::onLeftButtonDown(Point p) {
    Press_Point = p;
    Point at = p;
    auto press = [&](const PictureButton& b) {
        if (reacts(*this, b) && platform::hits(hitRectOf(b), at)) {
            drawButton(*this, b, Look::Pressed);
            at = kNowhere;
        }
    };
    for (int page = kPageTranspose; page <= kLastExercisePage; ++page) {
        press(pictureButton(picturebuttons::columnButton(page)));
    }
    Press_Answer_Button(at);
    for (Button b : {Button::Quit, Button::Check, Button::Hints, Button::Evaluation, Button::Info,
                     Button::WebLink, Button::MailLink}) {
        press(pictureButton(b));
    }
}

void CTrainerDlg::onLeftButtonUp(Point p) {
    if (session.page() == kPageResourceError) {
        return;
    }
    Point at = p;
    // A click counts when the press and the release both fall on the button.
    auto clicked = [&](Button button) {
        const PictureButton& b = pictureButton(button);
        if (reacts(*this, b) && platform::hits(hitRectOf(b), at) &&
            platform::hits(hitRectOf(b), Press_Point)) {
            at = kNowhere;
            return true;
        }
        return false;
    };
    for (int page = kPageTranspose; page <= kLastExercisePage; ++page) {
        if (clicked(picturebuttons::columnButton(page))) {
            Open_Exercise_Page(page);
        }
    }
    if (Release_Answer_Button(at)) {
        at = kNowhere;
    }
    if (clicked(Button::Quit)) {
        endDialog(platform::DialogResult::Cancel);
    }
    if (clicked(Button::Check)) {
        Evaluate_Answer();
        Run_Page_Routine(session.page());
    }
    if (clicked(Button::Hints)) {
        Open_Hints_Page();
    }
    if (clicked(Button::Info)) {
        Open_Info_Page();
    }
    // The link buttons open another program and stay on this page, so they are shown at rest
    // again at once (nothing else would redraw them).
    if (clicked(Button::WebLink)) {
        platform::openWebAddress(KORVINA_WEB_ADDRESS);
        drawButton(*this, Button::WebLink, Look::Normal);
    }
    if (clicked(Button::MailLink)) {
        platform::openMailMessage(KORVINA_MAIL_ADDRESS, kMailSubject);
        drawButton(*this, Button::MailLink, Look::Normal);
    }
    if (clicked(Button::Evaluation)) {
        Open_Evaluation_Page();
    }
    if (at.x != 0) {
        Restore_Buttons();
    }
}

bool CTrainerDlg::preTranslateKey(const platform::KeyMessage& message) {
    if (keyactions::handleKey(*this, message)) {
        return true;
    }
    const bool down = message.kind == platform::KeyMessage::Kind::Down;
    if (down && (message.key == Qt::Key_Return || message.key == Qt::Key_Enter)) {
        switch (session.page()) {
        case kPageTranspose:
        case kPageSum:
        case kPageScalar:
        case kPageProduct:
        case kPageInverse:
            Evaluate_Answer();
            Run_Page_Routine(session.page());
            return true;
        case kPageGauss:
            gaussPage.enter(*this);
            return true;
        case kPageDeterminant:
            if (!isZeroReason(session.exercise().detKind)) {
                Evaluate_Answer();
                Show_Determinant_Page();
            }
            return true;
        case kPageResourceError:
        case kPageEvaluation:
            return false; // the dialog ends, as it always has here
        default:
            // The main menu, page 7, the hints and the information page, and any page added
            // later: Enter does nothing rather than end the program.
            return true;
        }
    }

    const bool pageDown = message.key == Qt::Key_PageDown;
    if (down || !(pageDown || message.key == Qt::Key_PageUp)) {
        return false;
    }
    const bool formPage = session.page() >= kPageTranspose && session.page() <= kPageScalar;
    if (!formPage && session.page() != kPageProduct) {
        return false;
    }
    const int last = formPage ? kFormNotDefined : kFormScalar;
    if (pageDown ? session.exercise().resultForm >= last : session.exercise().resultForm <= 0) {
        return false;
    }
    session.chooseResultForm(session.exercise().resultForm + (pageDown ? 1 : -1));
    if (formPage) {
        controls.Form_Box.setCurrentIndex(session.exercise().resultForm);
        On_Form_Box_Change();
    } else {
        controls.Product_Form_Box.setCurrentIndex(session.exercise().resultForm);
        On_Product_Form_Box_Change();
    }
    return true;
}

void CTrainerDlg::Restore_Buttons() {
    Draw_Button_Set(session.page());
}

void CTrainerDlg::Draw_Button_Set(int page) {
    if (page == kPageMainMenu) {
        Draw_Button_Column(kNoSelectedPage);
        Draw_Bottom_Row(kNoSelectedPage);
        drawButton(*this, Button::Quit, Look::Normal);
        return;
    }
    if (isExercisePage(page)) {
        Draw_Button_Column(page);
        Draw_Bottom_Row(kNoSelectedPage);
    } else if (page == kPageHints || page == kPageInfo || page == kPageEvaluation) {
        Draw_Button_Column(kNoSelectedPage);
        Draw_Bottom_Row(page);
    } else {
        return;
    }
    drawButton(*this, Button::Quit, Look::Normal);
    drawPicture(*this, picturebuttons::Header_Picture);
    if (isButtonExercise(page, session.exercise().detKind)) {
        Draw_Determinant_Answer_Buttons();
    } else if (page == kPageSpecial) {
        Draw_Special_Answer_Buttons();
    } else if (isExercisePage(page)) {
        drawButton(*this, Button::Check, Look::Normal);
    } else if (page == kPageInfo) {
        drawButton(*this, Button::WebLink, Look::Normal);
        drawButton(*this, Button::MailLink, Look::Normal);
    }
}

void CTrainerDlg::Open_Exercise_Page(int page) {
    if (page == kPageGauss) {
        // Its own fields and texts, and nothing asked of the engine.
        leavePage(*this);
        if (leavesLargePicture(session.page())) {
            fillWhite(*this, kLargePictureArea);
        }
        fillWhite(*this, kFormLabelArea);
        session.openExercisePage(page);
        fillWhite(*this, picturebuttons::kRightPicture.place);
        Draw_Button_Set(page);
        gaussPage.open(*this);
        return;
    }
    const ExercisePageSettings& settings = exercisePageSettings(page);
    platform::DropDownList* formBox = formBoxOf(controls, settings.formBox);
    leavePage(*this);
    if (formBox) {
        formBox->setVisible(true);
        formBox->setCurrentIndex(-1);
    }
    if (leavesLargePicture(session.page())) {
        fillWhite(*this, kLargePictureArea);
    }
    if (settings.clearsFormLabel) {
        fillWhite(*this, kFormLabelArea);
    }
    session.openExercisePage(page);
    controls.Title_Edit.setText(Text(page, kTitleLine));
    if (settings.instruction == InstructionTime::BeforeExercise) {
        controls.Instruction_Edit.setText(Text(page, kInstructionLine));
    }
    fillWhite(*this, picturebuttons::kRightPicture.place);
    if (settings.boardBeforeButtons) {
        Draw_Board();
    }
    Draw_Button_Column(page);
    Draw_Bottom_Row(kNoSelectedPage);
    drawButton(*this, Button::Quit, Look::Normal);
    drawPicture(*this, picturebuttons::Header_Picture);
    if (formBox) {
        session.chooseResultForm(kFormat1x2);
        formBox->setCurrentIndex(0);
        runFormBoxHandler(*this, settings.formBox);
    }
    if (!settings.boardBeforeButtons) {
        Draw_Board();
        if (settings.answerButtonsWithBoard) {
            Draw_Special_Answer_Buttons();
        }
    }
    if (settings.withoutGrid) {
        session.chooseResultForm(kFormNone);
        On_Product_Form_Box_Change();
    }
    Run_Page_Routine(page);
    if (session.feedbackShown()) {
        Draw_Feedback();
    }
    if (settings.instruction == InstructionTime::AfterExercise) {
        // Page 5 asks for a value or for a reason, as its new exercise needs.
        const bool reasonAsked = isButtonExercise(page, session.exercise().detKind);
        controls.Instruction_Edit.setText(
            Text(page, reasonAsked ? kButtonInstructionLine : kInstructionLine));
    }
}

void CTrainerDlg::Open_Hints_Page() {
    leavePage(*this);
    if (leavesLargePicture(session.page())) {
        fillWhite(*this, kLargePictureArea);
    }
    session.openPage(kPageHints);
    fillWhite(*this, picturebuttons::kRightPicture.place);
    Show_Hints_Page();
    Draw_Button_Set(kPageHints);
}

void CTrainerDlg::Open_Info_Page() {
    leavePage(*this);
    fillWhite(*this, kLargePictureArea);
    session.openPage(kPageInfo);
    fillWhite(*this, picturebuttons::kRightPicture.place);
    Show_Info_Page();
    Draw_Button_Set(kPageInfo);
}

void CTrainerDlg::Open_Evaluation_Page() {
    leavePage(*this);
    if (leavesLargePicture(session.page())) {
        fillWhite(*this, kLargePictureArea);
    }
    fillWhite(*this, kFormLabelArea);
    session.openPage(kPageEvaluation);
    fillWhite(*this, picturebuttons::kRightPicture.place);
    Show_Evaluation_Page();
    Draw_Button_Set(kPageEvaluation);
}
