#pragma once

// The worked solution of an answered exercise in the worked-steps model that the solution
// window typesets: each step's caption, its lines as formulas, a system's row reduction as
// matrices, and the learner's cells with every wrong entry marked.

#include "prozessemodel.h"
#include "solution/worksteps.h"

namespace prozesse {

worksteps::WorkedSolution processSolution(const AnsweredExercise& answered);

} // namespace prozesse
