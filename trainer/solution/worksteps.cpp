/*
 * Builds the worked solution of one exercise: the fields common to the pages are filled first,
 * then one page-specific function adds its steps to the same object.
 */
#include "solution/worksteps.h"

#include "exercise/modename.h"
#include "exercise/pagerules.h"
#include "solution/pagesteps.h"

namespace worksteps {

WorkedSolution workedSolution(const Exercise& exercise) {
    WorkedSolution w;
    w.page = exercise.page;
    w.learner.right = exercise.answerRight;
    // The row-reduction page's worked solution has a heading of its own (gausspage::gaussSolution).
    if (isEnginePage(exercise.page)) {
        w.heading = modeName(exercise.page);
    }
    switch (exercise.page) {
    case Page::Transpose:
        detail::transposeSteps(exercise, w);
        break;
    case Page::Sum:
        detail::sumSteps(exercise, w);
        break;
    case Page::Scalar:
        detail::scalarSteps(exercise, w);
        break;
    case Page::Product:
        detail::productSteps(exercise, w);
        break;
    case Page::Determinant:
        detail::determinantSteps(exercise, w);
        break;
    case Page::Inverse:
        detail::inverseSteps(exercise, w);
        break;
    case Page::Special:
        detail::specialSteps(exercise, w);
        break;
    // A page without a case above is not an error: its solution comes back with the page, the
    // verdict and, on an engine page, the heading, but with no steps added here.
    default:
        break;
    }
    return w;
}

} // namespace worksteps
