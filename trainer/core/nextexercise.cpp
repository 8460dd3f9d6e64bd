/*
 * Starts the next exercise through the page's mode. Pages without an engine are turned away before
 * the mode lookup, leaving the exercise untouched.
 */
#include "exercise/nextexercise.h"
#include "modes/pagerules.h"

#include "modes/registry.h"

bool makeNextExercise(Page page, Exercise& e, ExerciseEngine& engine) {
    if (!isEnginePage(page)) {
        return false;
    }
    // Set before the mode runs, so its rules already see the new page.
    e.page = page;
    return modes::of(page).makeExercise(e, engine);
}

void operatorChoice(Exercise& e, bool newExercise, ExerciseEngine& engine) {
    engine.chooseOperator(e.operatorCode, newExercise);
}
