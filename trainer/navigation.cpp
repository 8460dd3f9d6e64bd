/*
 * Gives the mouse, page-opening and button-drawing methods of CTrainerDlg empty bodies, so calling
 * them changes nothing; preTranslateKey returns false without looking at its message.
 */
#include "trainerdlg.h"

void CTrainerDlg::onLeftButtonDown(platform::Point) {}
void CTrainerDlg::onLeftButtonUp(platform::Point) {}
bool CTrainerDlg::preTranslateKey(const platform::KeyMessage&) {
    return false;
}
void CTrainerDlg::Restore_Buttons() {}
void CTrainerDlg::Open_Exercise_Page(int) {}
void CTrainerDlg::Open_Hints_Page() {}
void CTrainerDlg::Open_Info_Page() {}
void CTrainerDlg::Open_Evaluation_Page() {}
void CTrainerDlg::Run_Page_Routine(int) {}
void CTrainerDlg::Draw_Button_Set(int) {}
void CTrainerDlg::Draw_Button_Column(int) {}
