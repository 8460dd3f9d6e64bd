#include "trainerdlg.h"

void CTrainerDlg::Evaluate_Answer() {}
