/*
 * Runs the learner's session over three sources of exercises: the engine's, held in exercise_, and
 * the models of the row-reduction and process pages. Each way of answering judges first, then
 * counts under its page, sets its own flag for the solution and only then tells the listeners, so
 * they see a settled session. On the engine's pages newExerciseDue_ links the steps:
 * showExercise() draws only while it is set, and answer() sets it again.
 */
#include "core/session.h"

#include "exercise/codes.h"
#include "exercise/nextexercise.h"
#include "modes/pagerules.h"
#include "modes/registry.h"

// The two models, the listeners and the wishes stay as they are.
void Session::start(Page page) {
    page_ = page;
    newExerciseDue_ = true;
    feedbackShown_ = false;
    rowReductionFinishedHere_ = false;
    processAnsweredHere_ = false;
    exercise_.resultForm = ResultForm::None;
    scores_ = {};
}

void Session::leavePage() {
    feedbackShown_ = false;
    rowReductionFinishedHere_ = false;
    processAnsweredHere_ = false;
}

void Session::openExercisePage(Page page) {
    page_ = page;
    // The row-reduction page has an exercise of its own at all times.
    newExerciseDue_ = isEnginePage(page);
    exercise_.chosenKind = std::nullopt;
}

void Session::openPage(Page page) {
    page_ = page;
}

bool Session::showExercise() {
    if (page_ == Page::Sum) {
        operatorChoice(exercise_, newExerciseDue_);
    }
    if (!newExerciseDue_) {
        return false;
    }
    bool sameFormat = makeNextExercise(page_, exercise_);
    // The draw above counts as the first, so at most kMostWishDraws exercises are looked at. If
    // the wish takes none of them, the last one drawn stays on the board.
    for (int looked = 1; wish_ && !wish_(exercise_) && looked < kMostWishDraws; ++looked) {
        if (page_ == Page::Sum) {
            operatorChoice(exercise_, true);
        }
        sameFormat = makeNextExercise(page_, exercise_);
    }
    if (page_ == Page::Sum || page_ == Page::Product) {
        sameFormat_ = sameFormat;
    }
    if (page_ == Page::Inverse) {
        // The inverse page has no form box: its grid is the matrix's own format.
        exercise_.resultForm = resultFormOf(exercise_.formatA);
    }
    newExerciseDue_ = false;
    for (SessionListener* listener : listeners_) {
        listener->exerciseShown(exercise_);
    }
    return true;
}

void Session::chooseResultForm(ResultForm form) {
    exercise_.resultForm = form;
}

bool Session::answer(const FieldAnswer& fields) {
    // Only the engine's pages are judged here; the row-reduction page judges its own steps.
    if (!isEnginePage(page_)) {
        return false;
    }
    exercise_.answer = fields.cells;
    if (page_ == Page::Inverse) {
        // judge() gets nothing but exercise_, so the determinant has to be stored there
        // beforehand.
        exercise_.solution[0] = fields.determinantField;
    }
    judge();
    // The page must be set before the copy below, because JudgedAnswer::of reads it from
    // lastExercise_.
    exercise_.page = page_;
    if (exercise_.answerRight) {
        ++scores_.Right_Count[page_];
    } else {
        ++scores_.Wrong_Count[page_];
    }
    // Copied before chosenKind is cleared, so the last exercise still names the button the learner
    // clicked.
    lastExercise_ = exercise_;
    // The next exercise names no button until the learner chooses one.
    exercise_.chosenKind = std::nullopt;
    feedbackShown_ = true;
    newExerciseDue_ = true;
    tellAnswerJudged(JudgedAnswer::of(lastExercise_));
    return true;
}

void Session::resumeRowReduction(const gausspage::KeptExercise& kept) {
    if (!rowReduction_.resume(kept)) {
        giveUpRowReduction();
    }
}

void Session::showRowReduction() {
    // Has to be read before the wish is followed: tries before and an empty path afterwards show
    // that the exercise was replaced.
    const bool hadTries = !rowReduction_.path().empty();
    rowReduction_.followWish(rowReductionWish_);
    if (hadTries && rowReduction_.path().empty()) {
        giveUpRowReduction();
    }
    tellRowReductionShown();
}

bool Session::chooseRowReductionKind(gausspage::KindChoice choice) {
    const bool hadTries = !rowReduction_.path().empty();
    if (!rowReduction_.chooseKind(choice)) {
        return false;
    }
    // The old exercise is given up before the new one is announced, so a listener that drops its
    // kept state on giving up does not drop the new one's.
    if (hadTries) {
        giveUpRowReduction();
    }
    tellRowReductionShown();
    return true;
}

const gausspage::Feedback& Session::stepRowReduction(std::string_view command,
                                                     const std::vector<std::string>& cells) {
    const std::size_t tries = rowReduction_.path().size();
    const gausspage::Feedback& feedback = rowReduction_.step(command, cells);
    // A longer path is the sign that the step counted as a try; otherwise the listeners have
    // nothing new to keep.
    if (rowReduction_.path().size() > tries) {
        tellRowReductionTried();
    }
    return feedback;
}

bool Session::claimRowReductionGoal(std::string_view result) {
    const std::size_t tries = rowReduction_.path().size();
    if (!rowReduction_.claimGoal(result)) {
        // A claim turned down can still have added a try to the path.
        if (rowReduction_.path().size() > tries) {
            tellRowReductionTried();
        }
        return false;
    }
    const gausspage::FinishedExercise& finished = *rowReduction_.lastFinished();
    auto& counts = finished.right ? scores_.Right_Count : scores_.Wrong_Count;
    ++counts[Page::Gauss];
    rowReductionFinishedHere_ = true;
    tellAnswerJudged(JudgedAnswer::of(finished));
    return true;
}

void Session::showProcess() {
    // Only an answered exercise makes way here, so an open one is still on the board when the
    // learner comes back, unless the wish replaces it.
    if (processes_.answered()) {
        processes_.next();
    }
    if (processWish_) {
        processes_.followWish(*processWish_);
    }
}

bool Session::chooseProcessKind(std::optional<prozesse::Kind> kind) {
    return processes_.chooseKind(kind);
}

const prozesse::Judgement& Session::answerProcess(const std::vector<std::string>& cells) {
    const prozesse::Judgement& judgement = processes_.answer(cells);
    // Leaving here keeps a refused answer out of the counts, and lastAnswered() is read only after
    // a judged one.
    if (judgement.outcome == prozesse::Outcome::Refused) {
        return judgement;
    }
    const prozesse::AnsweredExercise& answered = *processes_.lastAnswered();
    auto& counts = answered.right() ? scores_.Right_Count : scores_.Wrong_Count;
    ++counts[Page::Prozesse];
    processAnsweredHere_ = true;
    tellAnswerJudged(JudgedAnswer::of(answered));
    return judgement;
}

void Session::tellAnswerJudged(const JudgedAnswer& judged) {
    for (SessionListener* listener : listeners_) {
        listener->answerJudged(judged);
    }
}

void Session::tellRowReductionShown() {
    for (SessionListener* listener : listeners_) {
        listener->rowReductionShown();
    }
}

void Session::tellRowReductionTried() {
    const gausspage::KeptExercise kept = rowReduction_.kept();
    for (SessionListener* listener : listeners_) {
        listener->rowReductionTried(kept);
    }
}

void Session::giveUpRowReduction() {
    for (SessionListener* listener : listeners_) {
        listener->rowReductionGivenUp();
    }
}

bool Session::answerWithButton(AnswerKind kind, const FieldAnswer& fields) {
    exercise_.chosenKind = kind;
    // The button is judged before answer(), which copies the exercise and then clears chosenKind.
    // A page without a mode skips this step.
    if (const modes::Mode* mode = modes::find(page_)) {
        mode->judgeButton(exercise_, kind);
    }
    return answer(fields);
}

void Session::judge() {
    // Reached only through answer(), after its check for an engine page.
    modes::of(page_).judge(exercise_);
}
