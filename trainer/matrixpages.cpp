/*
 * Supplies empty bodies for four page methods, which show nothing.
 */
#include "trainerdlg.h"

void CTrainerDlg::Show_Transpose_Page() {}
void CTrainerDlg::Show_Sum_Page() {}
void CTrainerDlg::Show_Scalar_Page() {}
void CTrainerDlg::Show_Product_Page() {}
