/*
 * Nothing is drawn here; the two functions with a result return the given x unchanged.
 */
#include "trainerdlg.h"

void CTrainerDlg::Draw_Answer(int, int) {}
int CTrainerDlg::Draw_Operand_B(int x, int) {
    return x;
}
int CTrainerDlg::Draw_Sum_Solution(int x, int) {
    return x;
}
