/*
 * Supplies empty hints and info page methods, which show nothing.
 */
#include "trainerdlg.h"

void CTrainerDlg::Show_Hints_Page() {}
void CTrainerDlg::Show_Info_Page() {}
