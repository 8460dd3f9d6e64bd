#pragma once

// Pages 5 to 7: making an exercise from the engine, in the order these pages have always asked
// it, and judging an answer in fields (an answer button is judged before, by answerbuttons.h).

#include "exercise/exercise.h"
#include "exercise/nextexercise.h"

namespace squareexercises {

// Each returns false: these pages draw no compatible formats.
bool makeDeterminant(Exercise& e, ExerciseEngine& engine);
bool makeInverse(Exercise& e, ExerciseEngine& engine);
bool makeSpecial(Exercise& e, ExerciseEngine& engine);

void judgeDeterminant(Exercise& e);
void judgeInverse(Exercise& e);
// Page 7 is answered by its buttons only: the button has set the verdict.
void judgeSpecial(Exercise& e);

// The answer buttons of page 5 (a reason of a zero determinant) and page 7 (a kind of special
// matrix); a button of the other page's table is wrong.
void judgeReasonButton(Exercise& e, AnswerKind kind);
void judgeKindButton(Exercise& e, AnswerKind kind);

} // namespace squareexercises
