// The top of painting: what a full repaint draws for each page, and which routine runs a page.
// Apart from the drawing routines every page calls, so that those call no page.

#include "textwerk.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

namespace {

void drawPicture(CTrainerDlg& dialog, const picturebuttons::Picture& picture) {
    dialog.Draw_Bitmap(picture.number, picture.place.x, picture.place.y, picture.place.w,
                       picture.place.h);
}

} // namespace

void CTrainerDlg::Paint_Page() {
    const auto& quit = picturebuttons::pictureButton(picturebuttons::Button::Quit);
    Draw_Bitmap(quit.normal, quit.place.x, quit.place.y, quit.place.w, quit.place.h);
    if (Current_Page != Page_Main_Menu) {
        drawPicture(*this, picturebuttons::Header_Picture);
    }
    switch (Current_Page) {
    case Page_Main_Menu:
        Draw_Button_Column(No_Selected_Page);
        Draw_Bottom_Row(No_Selected_Page);
        drawPicture(*this, picturebuttons::Main_Menu_Picture);
        break;
    case Page_Transpose:
    case Page_Sum:
    case Page_Scalar:
    case Page_Product:
    case Page_Determinant:
    case Page_Inverse:
    case Page_Special:
        controls.Title_Edit.setText(Text(Current_Page, 0));
        controls.Instruction_Edit.setText(
            Text(Current_Page, Current_Page == Page_Determinant && exercise.detKind <= 5 ? 2 : 1));
        Draw_Button_Column(Current_Page);
        Draw_Bottom_Row(No_Selected_Page);
        Draw_Board();
        if (Current_Page == Page_Special) {
            Draw_Special_Answer_Buttons();
        }
        Run_Page_Routine(Current_Page);
        if (Feedback_Shown) {
            Draw_Feedback();
        }
        break;
    case Page_Resource_Error:
        controls.Instruction_Edit.setText(Text(Page_Resource_Error, 0));
        Reset_Answer_Input();
        controls.Exit_Button.setVisible(true);
        break;
    case Page_Hints:
    case Page_Info:
    case Page_Evaluation:
        Draw_Bottom_Row(Current_Page);
        Draw_Button_Column(No_Selected_Page);
        if (Current_Page == Page_Hints) {
            Show_Hints_Page();
        } else if (Current_Page == Page_Info) {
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
    case Page_Transpose:
        Show_Transpose_Page();
        break;
    case Page_Sum:
        Show_Sum_Page();
        break;
    case Page_Scalar:
        Show_Scalar_Page();
        break;
    case Page_Product:
        Show_Product_Page();
        break;
    case Page_Determinant:
        Show_Determinant_Page();
        break;
    case Page_Inverse:
        Show_Inverse_Page();
        break;
    case Page_Special:
        Show_Special_Page();
        break;
    default:
        break;
    }
}
