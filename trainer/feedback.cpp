/*
 * Supplies an empty Draw_Feedback, so calling it draws nothing.
 */
#include "trainerdlg.h"

void CTrainerDlg::Draw_Feedback() {}
