/*
 * The page and button routines do nothing when called, and the release handler reports false for
 * every point.
 */
#include "trainerdlg.h"

void CTrainerDlg::Show_Determinant_Page() {}
void CTrainerDlg::Show_Inverse_Page() {}
void CTrainerDlg::Show_Special_Page() {}
void CTrainerDlg::Draw_Determinant_Answer_Buttons() {}
void CTrainerDlg::Draw_Special_Answer_Buttons() {}
void CTrainerDlg::Press_Answer_Button(platform::Point) {}
bool CTrainerDlg::Release_Answer_Button(platform::Point) {
    return false;
}
