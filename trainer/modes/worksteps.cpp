#include "exercise/worksteps.h"

#include "exercise/modename.h"
#include "modes/pagerules.h"
#include "modes/registry.h"

namespace worksteps {

WorkedSolution workedSolution(const Exercise& exercise) {
    WorkedSolution w;
    w.page = exercise.page;
    w.learner.right = exercise.answerRight;
    // The row-reduction page's worked solution has a heading of its own (gausspage::gaussSolution).
    if (isEnginePage(exercise.page)) {
        w.heading = modeName(exercise.page);
    }
    if (const modes::Mode* mode = modes::find(exercise.page)) {
        mode->addWorkedSteps(exercise, w);
    }
    return w;
}

} // namespace worksteps
