/*
 * The three feedback routines have empty bodies, so a call paints nothing.
 */
#include "trainerdlg.h"

void CTrainerDlg::Draw_Determinant_Feedback() {}
void CTrainerDlg::Draw_Inverse_Feedback() {}
void CTrainerDlg::Draw_Special_Feedback() {}
