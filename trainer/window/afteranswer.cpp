#include "window/afteranswer.h"

#include "accessibility/spokenverdict.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/prozesse/rules/prozessesteps.h"
#include "solution/solutioncontrol.h"

void AnswerFollower::answerJudged(const JudgedAnswer& judged) {
    // Worked out only for an open window; the key that opens one works it out then.
    if (judged.rowReduction) {
        if (shown_.isWindowOpen()) {
            shown_.follow(gausspage::gaussSolution(*judged.rowReduction));
        }
    } else if (judged.process) {
        if (shown_.isWindowOpen()) {
            shown_.follow(prozesse::processSolution(*judged.process));
        }
    } else {
        shown_.follow(*judged.exercise);
    }
    showButtonAsOffered();
    // Pages of their own read out their verdicts themselves.
    if (!judged.rowReduction && !judged.process) {
        spokenverdict::answerJudged(dialog_, session_);
    }
}

void AnswerFollower::showButtonAsOffered() {
    shown_.setShown(session_.solutionOffered());
}
