#include "squarepages/sketchpainter.h"
#include "squarepages/squarelayout.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

namespace {

constexpr int Not_Reason = 99;
constexpr int First_Kind_Sentence = 2;

} // namespace

void CTrainerDlg::Draw_Determinant_Feedback() {
    const DeterminantFeedback feedback{Answer_Right,
                                       Last_Matrix_A,
                                       Last_Format_A,
                                       Last_Det_Kind,
                                       Last_Solution[0],
                                       Last_Answer[0],
                                       Text_berechnen(1, Answer_Right),
                                       Text_nicht(Last_Det_Kind),
                                       Text_nicht(Not_Reason)};
    Paint_Sketch(*this, Determinant_Feedback_Sketch(feedback));
}

void CTrainerDlg::Draw_Inverse_Feedback() {
    const InverseFeedback feedback{Answer_Right,          Last_Matrix_A,
                                   Last_Format_A,         Last_Solution[0],
                                   Last_Answer,           Text_berechnen(1, Answer_Right),
                                   Text_nicht(Not_Reason)};
    Paint_Sketch(*this, Inverse_Feedback_Sketch(feedback));
}

void CTrainerDlg::Draw_Special_Feedback() {
    const SpecialFeedback feedback{Answer_Right, Last_Matrix_A, Last_Special_Kind,
                                   Text_berechnen(1, Answer_Right),
                                   Text(Page_Special, Last_Special_Kind + First_Kind_Sentence)};
    Paint_Sketch(*this, Special_Feedback_Sketch(feedback));
}
