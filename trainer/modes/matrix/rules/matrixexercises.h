#pragma once

// Pages 1 to 4: making an exercise from the engine, in the order these pages have always asked
// it, and judging the answer in the grid.

#include "exercise/exercise.h"
#include "exercise/nextexercise.h"

namespace matrixexercises {

// Each returns the engine's choice of compatible formats (pages 2 and 4), otherwise false.
bool makeTranspose(Exercise& e, ExerciseEngine& engine);
bool makeSum(Exercise& e, ExerciseEngine& engine);
bool makeScalar(Exercise& e, ExerciseEngine& engine);
bool makeProduct(Exercise& e, ExerciseEngine& engine);

void judgeTranspose(Exercise& e);
void judgeSum(Exercise& e);
void judgeScalar(Exercise& e);
void judgeProduct(Exercise& e);

} // namespace matrixexercises
