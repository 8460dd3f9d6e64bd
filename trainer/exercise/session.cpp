#include "exercise/session.h"

#include "exercise/nextexercise.h"
#include "exercise/pagerules.h"
#include "matrixpages/judging.h"
#include "matwerk.h"
#include "squarepages/answerbuttons.h"

namespace {

// The snapshot keeps the exercise as the transpose check sees it: no second operand, and nothing
// left over beside or below a 2 x 3 or 3 x 2 operand. The learner's cells stay as typed.
void zeroTransposeFill(Cells& a, Cells& b, int formatA) {
    b.fill(0);
    if (formatA == kFormat2x3) {
        a[6] = a[7] = a[8] = 0;
    } else if (formatA == kFormat3x2) {
        a[2] = a[5] = a[8] = 0;
    }
}

} // namespace

void Session::start(int page) {
    page_ = page;
    newExerciseDue_ = true;
    feedbackShown_ = false;
    exercise_.resultForm = kFormNone;
    scores_ = {};
}

void Session::leavePage() {
    feedbackShown_ = false;
}

void Session::openExercisePage(int page) {
    page_ = page;
    // The row-reduction page has an exercise of its own at all times.
    newExerciseDue_ = isEnginePage(page);
    exercise_.chosenKind = kNoChosenKind;
}

void Session::openPage(int page) {
    page_ = page;
}

bool Session::showExercise() {
    if (page_ == kPageSum) {
        operatorChoice(exercise_, newExerciseDue_);
    }
    if (!newExerciseDue_) {
        return false;
    }
    const bool sameFormat = makeNextExercise(page_, exercise_);
    if (page_ == kPageSum || page_ == kPageProduct) {
        sameFormat_ = sameFormat;
    }
    if (page_ == kPageInverse) {
        // The inverse page has no form box: its grid is the matrix's own format.
        exercise_.resultForm = exercise_.formatA;
    }
    newExerciseDue_ = false;
    for (SessionListener* listener : listeners_) {
        listener->exerciseShown(exercise_);
    }
    return true;
}

void Session::chooseResultForm(int form) {
    exercise_.resultForm = form;
}

bool Session::answer(const FieldAnswer& fields) {
    // Only the engine's pages are judged here; the row-reduction page judges its own steps.
    if (!isEnginePage(page_)) {
        return false;
    }
    exercise_.answer = fields.cells;
    if (page_ == kPageInverse) {
        exercise_.solution[0] = fields.determinantField;
    }
    judge();
    exercise_.page = page_;
    if (exercise_.answerRight) {
        ++scores_.Right_Count[static_cast<std::size_t>(page_)];
    } else {
        ++scores_.Wrong_Count[static_cast<std::size_t>(page_)];
    }
    lastExercise_ = exercise_;
    // The next exercise names no button until the learner chooses one.
    exercise_.chosenKind = kNoChosenKind;
    feedbackShown_ = true;
    newExerciseDue_ = true;
    for (SessionListener* listener : listeners_) {
        listener->answerJudged(lastExercise_);
    }
    return true;
}

void Session::finishRowReduction(bool right) {
    auto& counts = right ? scores_.Right_Count : scores_.Wrong_Count;
    ++counts[static_cast<std::size_t>(kPageGauss)];
}

bool Session::answerWithButton(int kind, const FieldAnswer& fields) {
    exercise_.chosenKind = kind;
    exercise_.answerRight =
        page_ == kPageDeterminant
            ? determinantButtonRight(exercise_.detKind, kind, exercise_.formatA, exercise_.matrixA)
            : specialButtonRight(exercise_.specialKind, kind, exercise_.matrixA);
    return answer(fields);
}

void Session::judge() {
    Exercise& e = exercise_;
    switch (page_) {
    case kPageTranspose:
        zeroTransposeFill(e.matrixA, e.matrixB, e.formatA);
        e.answerRight = judging::judgeTranspose(e.matrixA, e.formatA, e.resultForm, e.answer);
        break;
    case kPageSum:
        e.answerRight = judging::judgeSum(e.matrixA, e.formatA, e.matrixB, e.formatB,
                                          e.operatorCode, e.resultForm, e.answer);
        break;
    case kPageScalar:
        e.answerRight =
            judging::judgeScalarMultiple(e.matrixA, e.formatA, e.scalar, e.resultForm, e.answer);
        break;
    case kPageProduct:
        e.answerRight = judging::judgeProduct(e.matrixA, e.formatA, e.matrixB, e.formatB,
                                              e.resultForm, e.answer, e.solution);
        break;
    case kPageDeterminant:
        // A reason was judged by the answer button before this call.
        if (!isZeroReason(e.detKind)) {
            e.answerRight =
                judging::judgeDeterminantValue(e.matrixA, e.formatA, e.answer, e.solution);
        }
        break;
    case kPageInverse: {
        const Cells& a = e.matrixA;
        const Cells& u = e.answer;
        e.answerRight =
            InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1], u[2],
                             u[3], u[4], u[5], u[6], u[7], u[8], e.solution[0], e.formatA);
        break;
    }
    default:
        // Page 7: the answer button has set the verdict.
        break;
    }
}
