/*
 * Serves a page's mode by passing each request on: making, judging and explaining go to the page's
 * rules_ functions, wording to the text catalogue and spokenboard. No exercise is kept here; each
 * call works on the exercise or session handed in.
 */
#include "exercise/enginemode.h"

#include "core/spokenboard.h"
#include "exercise/codes.h"
#include "exercise/textlines.h"
#include "textwerk.h"

namespace modes {

bool EngineMode::makeExercise(Exercise& exercise, ExerciseEngine& engine) const {
    return rules_.make(exercise, engine);
}

void EngineMode::judge(Exercise& exercise) const {
    rules_.judge(exercise);
}

void EngineMode::judgeButton(Exercise& exercise, AnswerKind kind) const {
    // Only this entry of rules_ may be null; make, judge and steps are called untested. Without a
    // button rule, any button counts as a wrong answer.
    if (rules_.judgeButton != nullptr) {
        rules_.judgeButton(exercise, kind);
    } else {
        exercise.answerRight = false;
    }
}

std::string EngineMode::name() const {
    return Text(kModeNamesSection, modeNameLine(page()));
}

std::string EngineMode::boardWords(const SessionView& session) const {
    // Stays empty unless feedback is showing, so an earlier answer is not passed along while a new
    // exercise is open.
    std::optional<Exercise> judged;
    if (session.feedbackShown) {
        judged = session.lastExercise;
    }
    return spokenboard::boardInWords(page(), session.exercise, judged);
}

std::string EngineMode::exerciseWords(const SessionView& session) const {
    return spokenboard::exerciseInWords(page(), session.exercise);
}

std::optional<worksteps::WorkedSolution>
EngineMode::workedSolution(const SessionView& session) const {
    return worksteps::workedSolution(session.lastExercise);
}

void EngineMode::addWorkedSteps(const Exercise& answered, worksteps::WorkedSolution& worked) const {
    rules_.steps(answered, worked);
}

} // namespace modes
