/*
 * Turns an answered exercise into a worked solution: it records the page, the verdict and the
 * heading, then hands the same object to the one step builder that knows the page's rule.
 */
#include "solution/worksteps.h"

#include "exercise/pagerules.h"
#include "exercise/textlines.h"
#include "solution/pagesteps.h"
#include "textwerk.h"

namespace worksteps {

WorkedSolution workedSolution(const Exercise& exercise) {
    WorkedSolution w;
    w.page = exercise.page;
    w.learner.right = exercise.answerRight;
    // A page outside the exercise pages keeps an empty heading, so no mode name is looked up with
    // its number.
    if (isExercisePage(exercise.page)) {
        w.heading = ::Text(kModeNamesSection, exercise.page);
    }
    switch (exercise.page) {
    case kPageTranspose:
        detail::transposeSteps(exercise, w);
        break;
    case kPageSum:
        detail::sumSteps(exercise, w);
        break;
    case kPageScalar:
        detail::scalarSteps(exercise, w);
        break;
    case kPageProduct:
        detail::productSteps(exercise, w);
        break;
    case kPageDeterminant:
        detail::determinantSteps(exercise, w);
        break;
    case kPageInverse:
        detail::inverseSteps(exercise, w);
        break;
    case kPageSpecial:
        detail::specialSteps(exercise, w);
        break;
    // Without a builder the solution comes back with no steps, though its page and verdict are
    // already set.
    default:
        break;
    }
    return w;
}

} // namespace worksteps
