#pragma once

// The steps of each engine page, one unit per group of pages in its mode's rules; each mode names
// its own in the registry, and workedSolution (modes/worksteps.cpp) asks the page's mode.

#include "exercise/worksteps.h"

namespace worksteps::detail {

// Pages 1 to 4: a result matrix, entry by entry.
void transposeSteps(const Exercise& e, WorkedSolution& w);
void sumSteps(const Exercise& e, WorkedSolution& w);
void scalarSteps(const Exercise& e, WorkedSolution& w);
void productSteps(const Exercise& e, WorkedSolution& w);

// Pages 5 and 6: the determinant, its reasons for being zero, and the inverse by cofactors.
void determinantSteps(const Exercise& e, WorkedSolution& w);
void inverseSteps(const Exercise& e, WorkedSolution& w);

// Page 7: the kind of a special matrix, and why the learner's kind does or does not fit.
void specialSteps(const Exercise& e, WorkedSolution& w);

} // namespace worksteps::detail
