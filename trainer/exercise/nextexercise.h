#pragma once

// Making an exercise apart from painting it: the page routines ask for the next exercise here,
// then paint what the value holds. The engine is asked in the order the pages have always asked
// it, so a seeded engine gives the same exercises as before.

#include "exercise/exercise.h"

// The next exercise of exercise page page (1 .. 7) into exercise; any other page leaves it alone.
// Page 2's operator is not chosen here: the engine is asked for it on every repaint of that
// page, before this runs (see operatorChoice).
// Returns the engine's choice of compatible formats on pages 2 and 4, otherwise false.
bool makeNextExercise(int page, Exercise& exercise);

// Page 2's operator. The engine keeps the last one unless a new exercise is due.
void operatorChoice(Exercise& exercise, bool newExercise);
