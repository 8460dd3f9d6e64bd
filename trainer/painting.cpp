/*
 * Gives CTrainerDlg's painting methods and Reset_Answer_Input empty bodies, so calls draw nothing.
 */
#include "trainerdlg.h"

void CTrainerDlg::Paint_Page() {}
void CTrainerDlg::Draw_Bitmap(int, int, int, int, int) {}
void CTrainerDlg::Draw_Board() {}
void CTrainerDlg::Draw_Result_Brackets() {}
void CTrainerDlg::Reset_Answer_Input() {}
