/*
 * Gives CTrainerDlg's score box and evaluation page methods empty bodies.
 */
#include "trainerdlg.h"

void CTrainerDlg::Draw_Score_Box() {}
void CTrainerDlg::Show_Evaluation_Page() {}
