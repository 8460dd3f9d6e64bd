// The top of painting: what a full repaint draws for each page, and which routine runs a page.
// Apart from the drawing routines every page calls, so that those call no page.

#include "core/picturebuttons.h"
#include "drawing/buttondrawing.h"
#include "exercise/codes.h"
#include "exercise/textlines.h"
#include "modes/pagerules.h"
#include "modes/registry.h"
#include "modes/square/rules/answerbuttons.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

using buttondrawing::drawPicture;

void CTrainerDlg::Paint_Page() {
    const auto& quit = picturebuttons::pictureButton(picturebuttons::Button::Quit);
    // At start this is the first picture, whose binding may turn the page into the error page.
    Draw_Bitmap(quit.normal, quit.place.x, quit.place.y, quit.place.w, quit.place.h);
    if (session.page() != Page::MainMenu) {
        // Only the main menu can be painted before the window is complete.
        completeWindow();
        drawPicture(painting(), picturebuttons::Header_Picture);
    }
    if (const modes::Mode* mode = modes::find(session.page())) {
        Paint_Exercise_Page(*mode);
        return;
    }
    switch (session.page()) {
    case Page::MainMenu:
        Draw_Button_Column(kNoSelectedPage);
        Draw_Bottom_Row(kNoSelectedPage);
        drawPicture(painting(), picturebuttons::kMainMenuPicture);
        break;
    case Page::ResourceError:
        controls.Instruction_Edit.setText(
            Text(textSection(Page::ResourceError), kErrorMessageLine));
        Reset_Answer_Input();
        controls.Exit_Button.setVisible(true);
        worksheetControl.setShown(false);
        progressControl.hide();
        break;
    case Page::Hints:
    case Page::Info:
    case Page::Evaluation:
        Draw_Bottom_Row(session.page());
        Draw_Button_Column(kNoSelectedPage);
        if (session.page() == Page::Hints) {
            Show_Hints_Page();
        } else if (session.page() == Page::Info) {
            Show_Info_Page();
        } else {
            Show_Evaluation_Page();
        }
        break;
    default:
        break;
    }
}

void CTrainerDlg::Paint_Exercise_Page(const modes::Mode& mode) {
    const Page page = mode.page();
    if (mode.hasOwnPage()) {
        // Its texts, board and fields are its own.
        Draw_Button_Column(page);
        Draw_Bottom_Row(kNoSelectedPage);
        Run_Page_Routine(page);
        return;
    }
    controls.Title_Edit.setText(Text(textSection(page), kTitleLine));
    controls.Instruction_Edit.setText(
        Text(textSection(page), instructionLine(page, session.exercise().detKind)));
    Draw_Button_Column(page);
    Draw_Bottom_Row(kNoSelectedPage);
    Draw_Board();
    if (pageButtons(page, session.exercise().detKind).specialAnswers) {
        Draw_Special_Answer_Buttons();
    }
    Run_Page_Routine(page);
    if (session.feedbackShown()) {
        Draw_Feedback();
    }
}

void CTrainerDlg::Run_Page_Routine(Page page) {
    if (page == Page::Prozesse) {
        prozessePage.paint();
        return;
    }
    if (modes::of(page).hasOwnPage()) {
        gaussPage.paint();
        return;
    }
    switch (page) {
    case Page::Transpose:
        Show_Transpose_Page();
        break;
    case Page::Sum:
        Show_Sum_Page();
        break;
    case Page::Scalar:
        Show_Scalar_Page();
        break;
    case Page::Product:
        Show_Product_Page();
        break;
    case Page::Determinant:
        Show_Determinant_Page();
        break;
    case Page::Inverse:
        Show_Inverse_Page();
        break;
    case Page::Special:
        Show_Special_Page();
        break;
    default:
        break;
    }
}
