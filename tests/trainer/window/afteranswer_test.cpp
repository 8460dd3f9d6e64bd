// What follows a judged answer, in the window: the solution button and the form box are views of
// the session, so no learner action can leave either apart from what the session holds.

#include "gaussscenesupport.h"
#include "windowtesting.h"
#include "wronganswer.h"

#include "modes/pagerules.h"
#include "solution/solutionwindow.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// One row of a sequence, not an independent case: the rows run in order on one driver, so each act
// starts from the page, form and answer the rows before it left.
struct LearnerAction {
    const char* name;
    std::function<void(DialogDriver&)> act;
    // The result form the action leaves, where it sets one.
    std::optional<ResultForm> form = std::nullopt;
};

// Picks the box by the page the session holds at the moment of the call, so an action must open
// its page before it asks for the box. Page::Product has a box of its own; all other pages share
// Form_Box.
platform::DropDownList& pageBox(DialogDriver& d) {
    return d->session.page() == Page::Product ? d->controls.Product_Form_Box : d->controls.Form_Box;
}

TEST(AfterAnswer, TheSolutionButtonAndTheFormBoxShowWhatTheSessionHoldsAfterEveryAction) {
    // The order of the rows is part of the test. Picking index 3 gives 2x2, Page Down gives 2x3,
    // and the Page Up after the wrong answer must return to 2x2, which holds only if judging an
    // answer keeps the form. Moving or dropping a row changes what the later rows expect.
    const LearnerAction actions[] = {
        {"page 1 opened", [](DialogDriver& d) { d.openPage(Page::Transpose); },
         ResultForm::Matrix1x2},
        {"2x2 picked", [](DialogDriver& d) { d.choose(pageBox(d), 3); }, ResultForm::Matrix2x2},
        {"next form by key", [](DialogDriver& d) { d.pressKey(Qt::Key_PageDown); },
         ResultForm::Matrix2x3},
        {"answered wrongly", [](DialogDriver& d) { answerWrongly(d); }},
        {"form before by key", [](DialogDriver& d) { d.pressKey(Qt::Key_PageUp); },
         ResultForm::Matrix2x2},
        {"answered by the check button", [](DialogDriver& d) { d.enter(); }},
        {"page 4 opened", [](DialogDriver& d) { d.openPage(Page::Product); },
         ResultForm::Matrix1x2},
        {"largest form picked", [](DialogDriver& d) { chooseLargestForm(d); },
         ResultForm::Matrix3x3},
        {"product answered", [](DialogDriver& d) { answerWrongly(d); }},
        {"next form by key on page 4", [](DialogDriver& d) { d.pressKey(Qt::Key_PageDown); },
         ResultForm::NotDefined},
        {"page 5 opened", [](DialogDriver& d) { d.openPage(Page::Determinant); }},
        {"determinant answered", [](DialogDriver& d) { answerWrongly(d); }},
        {"hints opened", [](DialogDriver& d) { d.openPage(Page::Hints); }},
        {"page 7 opened", [](DialogDriver& d) { d.openPage(Page::Special); }},
        {"special matrix answered", [](DialogDriver& d) { answerWrongly(d); }},
        {"page 8 opened",
         [](DialogDriver& d) { gaussscenes::open(d, stufenwerk::KindChoice::System); }},
        {"page 8 step",
         [](DialogDriver& d) { gaussscenes::eliminate(d, gaussscenes::Slip::OneCell); }},
        {"page 8 finished", [](DialogDriver& d) { gaussscenes::solve(d); }},
        {"page 2 opened", [](DialogDriver& d) { d.openPage(Page::Sum); }},
        {"sum answered", [](DialogDriver& d) { answerWrongly(d); }},
        {"evaluation opened", [](DialogDriver& d) { d.openPage(Page::Evaluation); }},
    };
    DialogDriver d;
    int offered = 0;
    for (const LearnerAction& action : actions) {
        action.act(d);
        d.flush();
        SCOPED_TRACE(action.name);
        // Rows without a form skip only this check; the comparison of box and session further down
        // still runs for them.
        if (action.form) {
            EXPECT_EQ(d->session.exercise().resultForm, *action.form);
        }
        // No row states whether a solution is due. The button is compared with the session itself,
        // so the check holds for whichever answer the action left.
        EXPECT_EQ(d->solutionControl.isShown(), d->session.solutionOffered());
        offered += d->session.solutionOffered() ? 1 : 0;
        // Pages without a form box have no index to compare. Where there is one, the form is
        // turned into its index, because the two boxes hold different lists.
        if (hasFormBox(d->session.page())) {
            EXPECT_EQ(pageBox(d).currentIndex(), boxIndexOf(d->session.exercise().resultForm));
        }
    }
    // The table reaches both sides of the comparison.
    EXPECT_GT(offered, 0);
    // With 21 rows the count must lie between 1 and 20. A session that offered a solution after no
    // action, or after all of them, would satisfy the equality in the loop without the button ever
    // having to change.
    EXPECT_LT(offered, static_cast<int>(std::size(actions)));
}

// Ctrl+L opens the worked solution exactly where the session offers one, on every page.
TEST(AfterAnswer, TheSolutionKeyOpensWhatTheSessionOffers) {
    DialogDriver d;
    gaussscenes::open(d, stufenwerk::KindChoice::System);
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
    // On a page 8 exercise that is open but not yet solved the key must do nothing; the same key
    // is pressed again after solving.
    EXPECT_FALSE(d->solutionControl.isWindowOpen());
    gaussscenes::solve(d);
    ASSERT_TRUE(d->session.solutionOffered());
    EXPECT_FALSE(d->session.feedbackShown()) << "page 8 paints its own feedback";
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(d->solutionControl.isWindowOpen());
    // Closed here so that the last check of the test can only see a window opened by the last key
    // press.
    d->solutionControl.window()->close();

    // Opening another exercise page withdraws the offer, so the key that worked a moment ago finds
    // nothing to open.
    d.openPage(Page::Scalar);
    EXPECT_FALSE(d->session.solutionOffered());
    d.pressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(d->solutionControl.isWindowOpen());
}

} // namespace
