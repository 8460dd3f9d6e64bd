#pragma once

// What a page asks of the learner, decided from its code and the exercise on the board: whether
// it is an exercise page, whether it is answered with answer buttons or the check button. The
// dialog, the screen reader's tree, the tests and the fuzz targets all ask here.

#include "exercise/exercise.h"

constexpr bool isExercisePage(int page) {
    return page >= kPageTranspose && page <= kLastExercisePage;
}

// An exercise page whose exercises and verdicts come from the engine.
constexpr bool isEnginePage(int page) {
    return page >= kPageTranspose && page <= kLastEnginePage;
}

// A determinant kind that names a reason why the value is zero (not a value to compute).
constexpr bool isZeroReason(int detKind) {
    return detKind >= kDetZeroRow && detKind < kFirstComputedDetKind;
}

// A determinant exercise answered with the buttons: its kind names a reason.
constexpr bool isButtonExercise(int page, int detKind) {
    return page == kPageDeterminant && isZeroReason(detKind);
}

// Answered by a click on an answer button instead of the check button or Enter.
constexpr bool isAnsweredByButtons(int page, int detKind) {
    return page == kPageSpecial || isButtonExercise(page, detKind);
}

// The check button stands on every exercise page answered in fields.
constexpr bool isCheckButtonShown(int page, int detKind) {
    return isExercisePage(page) && !isAnsweredByButtons(page, detKind);
}
