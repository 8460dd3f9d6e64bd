#include "window/afteranswer.h"

#include "accessibility/spokenverdict.h"
#include "modes/gauss/rules/gausssteps.h"
#include "solution/solutioncontrol.h"

void AnswerFollower::answerJudged(const JudgedAnswer& judged) {
    // Worked out only for an open window; the key that opens one works it out then.
    if (judged.rowReduction) {
        if (shown_.isWindowOpen()) {
            shown_.follow(gausspage::gaussSolution(*judged.rowReduction));
        }
    } else {
        shown_.follow(*judged.exercise);
    }
    showButtonAsOffered();
    if (!judged.rowReduction) {
        spokenverdict::answerJudged(dialog_, session_);
    }
}

void AnswerFollower::showButtonAsOffered() {
    shown_.setShown(session_.solutionOffered());
}
