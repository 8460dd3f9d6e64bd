// The top of painting: what a full repaint draws for each page, and which routine runs a page.
// Apart from the drawing routines every page calls, so that those call no page.

#include "exercise/pagerules.h"
#include "exercise/textlines.h"
#include "squarepages/answerbuttons.h"
#include "textwerk.h"
#include "window/buttondrawing.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

using buttondrawing::drawPicture;

void CTrainerDlg::Paint_Page() {
    const auto& quit = picturebuttons::pictureButton(picturebuttons::Button::Quit);
    Draw_Bitmap(quit.normal, quit.place.x, quit.place.y, quit.place.w, quit.place.h);
    if (Current_Page != kPageMainMenu) {
        drawPicture(*this, picturebuttons::Header_Picture);
    }
    switch (Current_Page) {
    case kPageMainMenu:
        Draw_Button_Column(kNoSelectedPage);
        Draw_Bottom_Row(kNoSelectedPage);
        drawPicture(*this, picturebuttons::kMainMenuPicture);
        break;
    case kPageTranspose:
    case kPageSum:
    case kPageScalar:
    case kPageProduct:
    case kPageDeterminant:
    case kPageInverse:
    case kPageSpecial:
        controls.Title_Edit.setText(Text(Current_Page, kTitleLine));
        controls.Instruction_Edit.setText(Text(
            Current_Page, isButtonExercise(Current_Page, exercise.detKind) ? kButtonInstructionLine
                                                                           : kInstructionLine));
        Draw_Button_Column(Current_Page);
        Draw_Bottom_Row(kNoSelectedPage);
        Draw_Board();
        if (Current_Page == kPageSpecial) {
            Draw_Special_Answer_Buttons();
        }
        Run_Page_Routine(Current_Page);
        if (Feedback_Shown) {
            Draw_Feedback();
        }
        break;
    case kPageResourceError:
        controls.Instruction_Edit.setText(Text(kPageResourceError, kErrorMessageLine));
        Reset_Answer_Input();
        controls.Exit_Button.setVisible(true);
        break;
    case kPageHints:
    case kPageInfo:
    case kPageEvaluation:
        Draw_Bottom_Row(Current_Page);
        Draw_Button_Column(kNoSelectedPage);
        if (Current_Page == kPageHints) {
            Show_Hints_Page();
        } else if (Current_Page == kPageInfo) {
            Show_Info_Page();
        } else {
            Show_Evaluation_Page();
        }
        break;
    default:
        break;
    }
}

void CTrainerDlg::Run_Page_Routine(int page) {
    switch (page) {
    case kPageTranspose:
        Show_Transpose_Page();
        break;
    case kPageSum:
        Show_Sum_Page();
        break;
    case kPageScalar:
        Show_Scalar_Page();
        break;
    case kPageProduct:
        Show_Product_Page();
        break;
    case kPageDeterminant:
        Show_Determinant_Page();
        break;
    case kPageInverse:
        Show_Inverse_Page();
        break;
    case kPageSpecial:
        Show_Special_Page();
        break;
    default:
        break;
    }
}
