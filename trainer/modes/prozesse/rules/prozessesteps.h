#pragma once

// The worked solution of an answered exercise in the worked-steps model that the solution
// window typesets: each step's caption, its lines as formulas, a system's row reduction as
// matrices, and the learner's cells with every wrong entry marked.

#include "exercise/worksteps.h"
#include "prozessemodel.h"

namespace prozesse {

worksteps::WorkedSolution processSolution(const AnsweredExercise& answered);

// What a printed sheet writes of an exercise: the instruction and the matrix and vector given,
// each a piece of its own so that a long line breaks between them; a graph it draws below.
worksteps::Formula processExerciseFormula(const Exercise& exercise);
// "x₁ =" and the answer as a matrix or column vector
worksteps::Formula processResultFormula(const Exercise& exercise);
// The worked steps, the result last.
std::vector<worksteps::Step> processSteps(const Exercise& exercise);

} // namespace prozesse
