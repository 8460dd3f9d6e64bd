/*
 * Draws the feedback on the last exercise for the determinant, inverse and special-matrix pages.
 * Each method packs values from lastExercise and the matching sentences into a feedback record,
 * has a sketch made from it and paints that at once, so lastExercise must be filled before the
 * call.
 */
#include "exercise/textlines.h"
#include "squarepages/sketchpainter.h"
#include "squarepages/squarelayout.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

namespace {

// Offset of the kind sentences among the page's texts: special kind 0 takes text 2, kind 7 takes
// text 9.
constexpr int kFirstKindSentence = 2;

} // namespace

void CTrainerDlg::Draw_Determinant_Feedback() {
    // The values are matched to the record's fields by position, so a change of order there must
    // be repeated here.
    const DeterminantFeedback feedback{lastExercise.answerRight,
                                       lastExercise.matrixA,
                                       lastExercise.formatA,
                                       lastExercise.detKind,
                                       lastExercise.solution[0],
                                       lastExercise.answer[0],
                                       Text_berechnen(1, lastExercise.answerRight),
                                       Text_nicht(lastExercise.detKind),
                                       Text_nicht(kNegationReason)};
    paintSketch(*this, determinantFeedbackSketch(feedback));
}

void CTrainerDlg::Draw_Inverse_Feedback() {
    const InverseFeedback feedback{
        lastExercise.answerRight,   lastExercise.matrixA,
        lastExercise.formatA,       lastExercise.solution[0],
        lastExercise.answer,        Text_berechnen(1, lastExercise.answerRight),
        Text_nicht(kNegationReason)};
    paintSketch(*this, inverseFeedbackSketch(feedback));
}

void CTrainerDlg::Draw_Special_Feedback() {
    const SpecialFeedback feedback{
        lastExercise.answerRight, lastExercise.matrixA, lastExercise.specialKind,
        Text_berechnen(1, lastExercise.answerRight),
        Text(kPageSpecial, lastExercise.specialKind + kFirstKindSentence)};
    paintSketch(*this, specialFeedbackSketch(feedback));
}
