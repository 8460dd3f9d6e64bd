#include "judging.h"
#include "matwerk.h"
#include "spokenverdict.h"
#include "trainerdlg.h"

static_assert(judging::Not_Defined_Form == Form_Not_Defined);
static_assert(judging::Scalar_Form == Form_Scalar);

namespace {

constexpr int Extra_Cell = 9;
// Determinant exercises of these kinds are answered with the answer buttons, not the field.
constexpr int Last_Button_Det_Kind = 5;

bool isExercisePage(int page) {
    return page >= Page_Transpose && page <= Page_Special;
}

int cellValue(const platform::EditField& cell) {
    return cell.exists() ? judging::parseCellText(cell.text()) : 0;
}

constexpr int Format_2x3 = 4;
constexpr int Format_3x2 = 6;

// The snapshot keeps the exercise as the transpose check sees it: no second operand, and nothing
// left over beside or below a 2 x 3 or 3 x 2 operand. The learner's cells stay as typed.
void zeroTransposeFill(Cells& a, Cells& b, int formatA) {
    b.fill(0);
    if (formatA == Format_2x3) {
        a[6] = a[7] = a[8] = 0;
    } else if (formatA == Format_3x2) {
        a[2] = a[5] = a[8] = 0;
    }
}

} // namespace

void CTrainerDlg::Evaluate_Answer() {
    // Only the seven exercise pages have counters; anywhere else there is nothing to judge.
    if (!isExercisePage(Current_Page)) {
        return;
    }

    for (int k = 0; k < Extra_Cell; ++k) {
        Answer[k] = cellValue(Grid_Cell[k]);
    }
    if (Current_Page == Page_Inverse) {
        Solution[0] = cellValue(Grid_Cell[Extra_Cell]);
    }

    switch (Current_Page) {
    case Page_Transpose:
        zeroTransposeFill(Matrix_A, Matrix_B, Format_A);
        Answer_Right = judging::judgeTranspose(Matrix_A, Format_A, Result_Form, Answer);
        break;
    case Page_Sum:
        Answer_Right = judging::judgeSum(Matrix_A, Format_A, Matrix_B, Format_B, Operator,
                                         Result_Form, Answer);
        break;
    case Page_Scalar:
        Answer_Right =
            judging::judgeScalarMultiple(Matrix_A, Format_A, Scalar, Result_Form, Answer);
        break;
    case Page_Product:
        Answer_Right = judging::judgeProduct(Matrix_A, Format_A, Matrix_B, Format_B, Result_Form,
                                             Answer, Solution);
        break;
    case Page_Determinant:
        // Kinds 0 .. 5 were judged by the answer button before this call.
        if (Det_Kind > Last_Button_Det_Kind) {
            Answer_Right = judging::judgeDeterminantValue(Matrix_A, Format_A, Answer, Solution);
        }
        break;
    case Page_Inverse: {
        const Cells& a = Matrix_A;
        const Cells& u = Answer;
        Answer_Right =
            InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1], u[2],
                             u[3], u[4], u[5], u[6], u[7], u[8], Solution[0], Format_A);
        break;
    }
    default:
        // Page 7: the answer button has set the verdict.
        break;
    }

    Last_Matrix_A = Matrix_A;
    Last_Matrix_B = Matrix_B;
    Last_Answer = Answer;
    Last_Solution = Solution;

    if (Answer_Right) {
        Right_Count[Current_Page] += 1.0;
    } else {
        Wrong_Count[Current_Page] += 1.0;
    }

    Last_Det_Kind = Det_Kind;
    Last_Format_A = Format_A;
    Last_Format_B = Format_B;
    Last_Result_Form = Result_Form;
    Last_Operator = Operator;
    Last_Scalar = Scalar;
    Last_Special_Kind = Special_Kind;

    Feedback_Shown = true;
    // Emptied here, once: a later repaint of the feedback keeps what the learner types next.
    Clear_Answer_Fields();
    Draw_Feedback();

    New_Exercise = true;
    spokenverdict::Answer_Judged(*this);
}
