/*
 * Draws the feedback for the three kinds of square-matrix exercise. Each method gathers values and
 * catalogue texts into a plain struct, has a sketch function lay them out and paints the sketch.
 * All read lastExercise(), whereas the pages draw their task from exercise().
 */
#include "exercise/codes.h"
#include "exercise/textlines.h"
#include "modes/square/page/sketchpainter.h"
#include "modes/square/rules/squarelayout.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

void CTrainerDlg::Draw_Determinant_Feedback() {
    // The members are filled by position, so this order must follow the struct's declaration. A
    // determinant is a single number, hence cell 0 of both solution and answer.
    const DeterminantFeedback feedback{session.lastExercise().answerRight,
                                       session.lastExercise().matrixA,
                                       session.lastExercise().formatA,
                                       session.lastExercise().detKind,
                                       session.lastExercise().solution[0],
                                       session.lastExercise().answer[0],
                                       Text_berechnen(1, session.lastExercise().answerRight),
                                       Text_nicht(zeroReasonCode(session.lastExercise().detKind)),
                                       Text_nicht(kNegationReason)};
    paintSketch(painting(), determinantFeedbackSketch(feedback));
}

void CTrainerDlg::Draw_Inverse_Feedback() {
    // Only the first cell of the solution is passed on, but the answer goes in whole.
    const InverseFeedback feedback{
        session.lastExercise().answerRight, session.lastExercise().matrixA,
        session.lastExercise().formatA,     session.lastExercise().solution[0],
        session.lastExercise().answer,      Text_berechnen(1, session.lastExercise().answerRight),
        Text_nicht(kNegationReason)};
    paintSketch(painting(), inverseFeedbackSketch(feedback));
}

void CTrainerDlg::Draw_Special_Feedback() {
    const SpecialFeedback feedback{
        session.lastExercise().answerRight, session.lastExercise().matrixA,
        session.lastExercise().specialKind, Text_berechnen(1, session.lastExercise().answerRight),
        Text(textSection(Page::Special), specialKindLine(session.lastExercise().specialKind))};
    paintSketch(painting(), specialFeedbackSketch(feedback));
}
