#include "accessibility/spokenverdict.h"
#include "exercise/pagerules.h"
#include "matrixpages/judging.h"
#include "matwerk.h"
#include "window/trainerdlg.h"

namespace {

constexpr int kExtraCell = 9;

int cellValue(const platform::EditField& cell) {
    return cell.exists() ? judging::parseCellText(cell.text()) : 0;
}

// The snapshot keeps the exercise as the transpose check sees it: no second operand, and nothing
// left over beside or below a 2 x 3 or 3 x 2 operand. The learner's cells stay as typed.
void zeroTransposeFill(Cells& a, Cells& b, int formatA) {
    b.fill(0);
    if (formatA == kFormat2x3) {
        a[6] = a[7] = a[8] = 0;
    } else if (formatA == kFormat3x2) {
        a[2] = a[5] = a[8] = 0;
    }
}

} // namespace

void CTrainerDlg::Evaluate_Answer() {
    // Only the seven exercise pages have counters; anywhere else there is nothing to judge.
    if (!isExercisePage(Current_Page)) {
        return;
    }

    for (int k = 0; k < kExtraCell; ++k) {
        exercise.answer[k] = cellValue(controls.Grid_Cell[k]);
    }
    if (Current_Page == kPageInverse) {
        exercise.solution[0] = cellValue(controls.Grid_Cell[kExtraCell]);
    }

    switch (Current_Page) {
    case kPageTranspose:
        zeroTransposeFill(exercise.matrixA, exercise.matrixB, exercise.formatA);
        exercise.answerRight = judging::judgeTranspose(exercise.matrixA, exercise.formatA,
                                                       exercise.resultForm, exercise.answer);
        break;
    case kPageSum:
        exercise.answerRight = judging::judgeSum(
            exercise.matrixA, exercise.formatA, exercise.matrixB, exercise.formatB,
            exercise.operatorCode, exercise.resultForm, exercise.answer);
        break;
    case kPageScalar:
        exercise.answerRight =
            judging::judgeScalarMultiple(exercise.matrixA, exercise.formatA, exercise.scalar,
                                         exercise.resultForm, exercise.answer);
        break;
    case kPageProduct:
        exercise.answerRight = judging::judgeProduct(
            exercise.matrixA, exercise.formatA, exercise.matrixB, exercise.formatB,
            exercise.resultForm, exercise.answer, exercise.solution);
        break;
    case kPageDeterminant:
        // Kinds 0 .. 5 were judged by the answer button before this call.
        if (!isZeroReason(exercise.detKind)) {
            exercise.answerRight = judging::judgeDeterminantValue(
                exercise.matrixA, exercise.formatA, exercise.answer, exercise.solution);
        }
        break;
    case kPageInverse: {
        const Cells& a = exercise.matrixA;
        const Cells& u = exercise.answer;
        exercise.answerRight = InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                                a[8], u[0], u[1], u[2], u[3], u[4], u[5], u[6],
                                                u[7], u[8], exercise.solution[0], exercise.formatA);
        break;
    }
    default:
        // Page 7: the answer button has set the verdict.
        break;
    }

    exercise.page = Current_Page;
    if (exercise.answerRight) {
        scores.Right_Count[Current_Page] += 1.0;
    } else {
        scores.Wrong_Count[Current_Page] += 1.0;
    }
    lastExercise = exercise;
    // The next exercise names no button until the learner chooses one.
    exercise.chosenKind = kNoChosenKind;

    Feedback_Shown = true;
    solutionControl.follow(lastExercise);
    solutionControl.setShown(true);
    // Emptied here, once: a later repaint of the feedback keeps what the learner types next.
    Clear_Answer_Fields();
    Draw_Feedback();

    New_Exercise = true;
    spokenverdict::answerJudged(*this);
}
