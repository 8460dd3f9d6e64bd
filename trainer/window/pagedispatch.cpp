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
    if (session.page() != kPageMainMenu) {
        drawPicture(*this, picturebuttons::Header_Picture);
    }
    switch (session.page()) {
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
        controls.Title_Edit.setText(Text(session.page(), kTitleLine));
        controls.Instruction_Edit.setText(
            Text(session.page(), isButtonExercise(session.page(), session.exercise().detKind)
                                     ? kButtonInstructionLine
                                     : kInstructionLine));
        Draw_Button_Column(session.page());
        Draw_Bottom_Row(kNoSelectedPage);
        Draw_Board();
        if (session.page() == kPageSpecial) {
            Draw_Special_Answer_Buttons();
        }
        Run_Page_Routine(session.page());
        if (session.feedbackShown()) {
            Draw_Feedback();
        }
        break;
    case kPageGauss:
        Draw_Button_Column(session.page());
        Draw_Bottom_Row(kNoSelectedPage);
        Run_Page_Routine(session.page());
        break;
    case kPageResourceError:
        controls.Instruction_Edit.setText(Text(kPageResourceError, kErrorMessageLine));
        Reset_Answer_Input();
        controls.Exit_Button.setVisible(true);
        break;
    case kPageHints:
    case kPageInfo:
    case kPageEvaluation:
        Draw_Bottom_Row(session.page());
        Draw_Button_Column(kNoSelectedPage);
        if (session.page() == kPageHints) {
            Show_Hints_Page();
        } else if (session.page() == kPageInfo) {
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
    case kPageGauss:
        gaussPage.paint(*this);
        break;
    default:
        break;
    }
}
