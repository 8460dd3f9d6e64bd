#include "trainerdlg.h"

void CTrainerDlg::On_Form_Box_Change() {}
void CTrainerDlg::On_Product_Form_Box_Change() {}
